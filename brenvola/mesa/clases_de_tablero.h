#pragma once
#include <memory>
#include <span>
#include <string>

#include "brenvola/circuit/geometria.h"
#include "brenvola/circuit/tablero.h"
#include "plataforma/punto.h"

// Every kind of board the table knows, one row each: what the table, the
// circuit file, the net queries, the timing diagram and the main window's menu
// need of it. Adding a kind is its class and one row in clases_de_tablero.cpp.

// Command numbers of the kinds' menu entries.
enum OrdenDeTablero : int {
  kOrdenPLA = 4992,
  kOrdenSieteSegmentos = 4995,
  kOrdenLeds = 4996,
  kOrdenPulsadores = 4997,
  kOrdenInterruptores = 4998,
  kOrdenProtoboard = 4999,
};

// What a press on a board's own controls does, beyond what the board does by
// itself (see Tablero::ClickIzquierdo).
enum class Mando {
  Ninguno,      // nothing the table acts on
  Interruptor,  // a switch that stays where it is put: the circuit settles
  Pulsador,     // a push-button held while pressed: it settles on press and release
  Encendido,    // the supply's switch: the module goes on or off
};

// Where the main window lists the kind.
enum class Menu {
  Ninguno,     // placed by the table itself (the supply, the clock)
  Tableros,    // "Tableros"
  Tutoriales,  // "Tutoriales"
};

// A shared picture of the kind (a number of the picture catalogue, 0 for
// none) and the size it is drawn at.
struct ImagenDeClase {
  int numero = 0;
  Dimension tamano{};
};

struct ClaseDeTablero {
  int tipo;             // its number in circuit files (TipoDeTablero)
  Menu menu;            // where its menu entry is
  const char* texto;    // the menu entry's text
  const char* nombre;   // its short name where boards are listed ("Leds")
  int orden;            // the menu entry's command number, 0 for none
  std::unique_ptr<Tablero> (*crea)(ImagenDiferida::Cargador carga);
  ImagenDeClase fondo;    // the board; its size is the board's size
  ImagenDeClase entrada;  // a control in its "on" position
  ImagenDeClase salida;   // a lit lamp
  int nodos;              // node numbers it reserves on the table
  // The centre of port i in board coordinates (i within the board's ports);
  // nullptr for a kind whose ports are not joined by wires.
  Punto (*centroDePuerto)(int i);
  // The name the timing diagram gives port i when nothing else names it
  // ("Interruptor 3", "Riel superior 1.2"); nullptr for a kind whose points
  // are named by board and number.
  std::string (*nombreDePuerto)(int i);
  Mando mando;

  // A kind with no shared picture draws itself: it is placed with its own
  // place, pictures and nodes instead of the table's placement step, shared
  // pictures and node numbering.
  constexpr bool Propio() const { return fondo.numero == 0; }
};

// Every kind, in menu order.
std::span<const ClaseDeTablero> ClasesDeTablero();
// The row of a kind, or nullptr for a number no kind has.
const ClaseDeTablero* ClaseDe(int tipo);
// The row whose menu entry has command `orden`, or nullptr.
const ClaseDeTablero* ClaseDeOrden(int orden);
