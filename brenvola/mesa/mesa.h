#pragma once
#include <memory>
#include <vector>

#include "brenvola/chips/componentes.h"
#include "brenvola/mesa/asentamiento.h"
#include "brenvola/circuit/puerto.h"
#include "brenvola/circuit/rechazo.h"
#include "brenvola/circuit/tablero.h"
#include "brenvola/wires/cables.h"

// A circuit on the work table: the boards, chips and wires, the counters that
// hand out node numbers and board identifiers, the power state and the
// settle's own state. Whoever works on a circuit owns its table (the main
// window, a test, an analysis on a copy) and hands it to every operation;
// tables never share anything, so several can be worked on at once, one per
// thread. The edits a user makes on it are in operaciones.h.
struct Mesa {
  Mesa();
  ~Mesa();
  Mesa(const Mesa&) = delete;
  Mesa& operator=(const Mesa&) = delete;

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
  int di = -10;                                              // diagonal placement step, kept across circuits
  EstadoDeAsentamiento asentamiento;
};

// What an event on the table did: whether it was refused, whether the table
// needs a repaint, and the settles it ran. The table never talks to the user:
// the window shows the feedback message once for each settle that asks for it.
struct Efecto {
  Rechazo rechazo = Rechazo::Ninguno;
  bool repinta = false;
  int asentamientos = 0;  // settles run
  int avisos = 0;         // of those, the ones whose feedback message is due
  Asentamiento ultimo;    // the last settle run
  void Suma(const Asentamiento& a) {
    ++asentamientos;
    if (a.aviso) ++avisos;
    ultimo = a;
  }
};

// Puts the whole table back to the state of a new one (empty lists, counters
// and placement step as at start, a fresh `pin`).
void ReiniciaMesa(Mesa& mesa);

// ---- Table operations ----
// Fills an empty table with the DC supply (position 0) and the hidden clock (1).
void InicializaMesa(Mesa& mesa);
// Empties wires, chips and boards. The counters stay; the pointers to the
// supply and the clock are cleared, so nothing dangles until InicializaMesa
// or the file reader runs.
void LimpiaMesa(Mesa& mesa);
// Next placement point (x, y) and identifier; the diagonal step is kept
// across circuits.
void EncuentraUbicacion(Mesa& mesa);

// ---- Boards ----
// A new, undefined board of a kind code, or nullptr for an unknown code.
std::unique_ptr<Tablero> CreaTablero(int tipo);
// The menu placement of a new board: construct, EncuentraUbicacion, Define,
// pictures, advance nodoBase, append. Returns the board (owned by the list),
// or nullptr for an unknown code. The caller marks the circuit modified and
// repaints.
Tablero* ColocaTablero(Mesa& mesa, int tipo);
// Node numbers a kind reserves.
int NodosReservados(int tipo);
// Sets the kind's shared pictures (background with its size, control, lamp).
void AsignaImagenes(Tablero& t);

// ---- Events ----
// The user clicked the supply's switch: switching on resets every chip and
// settles; the boards then send their levels and the circuit settles again.
// Refused (SinFuente) when the table has no supply.
Efecto ConmutaEncendido(Mesa& mesa);
// The user pressed (or released, for push-buttons) a control of board t.
Efecto ConmutaControl(Mesa& mesa, Tablero& t);
// The clock runs: the module is on and the clock board shown, so every tick
// steps it and settles.
bool RelojEnMarcha(const Mesa& mesa);
// The periodic tick: advances boards from position 2 on, and steps the clock
// when the module is on and the clock is visible. `repinta` when the table
// needs a repaint. Does nothing while a settle of the table is running.
Efecto Tic(Mesa& mesa);
