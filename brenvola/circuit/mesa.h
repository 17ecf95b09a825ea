#pragma once
#include <memory>
#include <vector>

#include "brenvola/chips/componentes.h"
#include "brenvola/circuit/asentamiento.h"
#include "brenvola/circuit/puerto.h"
#include "brenvola/circuit/rechazo.h"
#include "brenvola/circuit/tablero.h"
#include "brenvola/wires/cables.h"

class Ventana;

// The circuit being edited: the boards, chips and wires, the counters that
// hand out node numbers and board identifiers, and the power state. One
// instance, `mesa`. The edits a user makes on it are in operaciones.h.
struct Mesa {
  std::vector<std::unique_ptr<Tablero>> tablero;  // position 0 supply, 1 clock
  Componentes componentes;
  Cables cables;
  Tablero* fuentedc = nullptr;                               // not owning
  Tablero* reloj = nullptr;                                  // not owning
  int nodoBase = 0;                                          // next free node number
  int nIdentificador = 0;                                    // last board identifier handed out
  int x = 0, y = 0;                                          // placement point of the last board placed
  std::unique_ptr<Puerto> pin = std::make_unique<Puerto>();  // every plugged chip pin
  bool bON = false;                                          // the module is switched on
};

extern Mesa mesa;

// Puts the whole table back to its start-up state (empty lists, counters and
// placement step as at program start, a fresh `pin`). For start-up and tests.
void ReiniciaMesa();

// ---- Table operations ----
// Fills an empty table with the DC supply (position 0) and the hidden clock (1).
void InicializaMesa();
// Empties wires, chips and boards. The counters stay; the pointers to the
// supply and the clock are cleared, so nothing dangles until InicializaMesa
// or the file reader runs.
void LimpiaMesa();
// Next placement point (x, y) and identifier; the diagonal step is kept
// across circuits.
void EncuentraUbicacion();

// ---- Boards ----
// A new, undefined board of a kind code, or nullptr for an unknown code.
std::unique_ptr<Tablero> CreaTablero(int tipo);
// The menu placement of a new board: construct, EncuentraUbicacion, Define,
// pictures, advance nodoBase, append. Returns the board (owned by the list),
// or nullptr for an unknown code. The caller marks the circuit modified and
// repaints.
Tablero* ColocaTablero(int tipo);
// Node numbers a kind reserves.
int NodosReservados(int tipo);
// Sets the kind's shared pictures (background with its size, control, lamp).
void AsignaImagenes(Tablero& t);

// ---- Events ----
// The user clicked the supply's switch: switching on resets every chip and
// settles; the boards then send their levels and the circuit settles again.
// Refused (SinFuente) when the table has no supply.
Rechazo ConmutaEncendido();
// The user pressed (or released, for push-buttons) a control of board t.
void ConmutaControl(Tablero& t);
// The periodic tick: advances boards from position 2 on, and steps the clock
// when the module is on and the clock is visible. Returns true when the
// table needs a repaint.
bool Tic(Ventana* ventana, int scrollX, int scrollY);
