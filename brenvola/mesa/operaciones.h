#pragma once
#include "brenvola/circuit/rechazo.h"
#include "plataforma/punto.h"

class Cable;
class Componente;
class Protoboard;
class Puerto;
class Tablero;
struct Mesa;

// The edits a user makes on the work table, as calls on the table `mesa`.
// The work-table window, the circuit file reader and the tests call these
// with their own operands; each answers Rechazo::Ninguno when the edit was
// made, or why it was refused (and then nothing changed). The joins of two
// ports themselves (PuedeConectarPuertos, ConectaPuertos) are in puerto.h.

// May the circuit be edited now: every edit below that changes what is wired
// or where it stands is refused while the module is on.
Rechazo PuedeModificarse(const Mesa& mesa);

// ---- Ports under a point ----

// The first port any board of the table has at a table point, in list order,
// with its board and its centre.
struct PuertoEnMesa {
  Puerto* puerto = nullptr;
  Tablero* tablero = nullptr;
  Punto centro;
};
PuertoEnMesa BuscaPuerto(Mesa& mesa, Punto p);

// ---- Wires ----

// Separates a and b, the two ends of one wire: each side gets a fresh node
// number and type "F", then every board other than a breadboard and every chip
// re-sends its driving types. Does nothing when either is null.
void DesconectaPuertos(Mesa& mesa, Puerto* a, Puerto* b);

// May a wire start at port a: the module is off and a is a free port.
Rechazo PuedeEmpezarCable(const Mesa& mesa, const Puerto* a);
// May a wire run from a to b: the module is off, both are free ports, not the
// same one, and RechazoDeConexion lets them be joined.
Rechazo PuedeTenderCable(const Mesa& mesa, const Puerto* a, const Puerto* b);
// Lays `cable` from a to b: when PuedeTenderCable allows it, joins the two
// nets and adds the wire's drawing to the table.
Rechazo TiendeCable(Mesa& mesa, Puerto* a, Puerto* b, const Cable& cable);
// Moves the grabbed leg of wire `indice` (the leg PasaPor last found) to the
// point; the wire's ends stay where they are.
Rechazo ReformaCable(Mesa& mesa, int indice, Punto p);
// Removes wire `indice`: its drawing, and the join of the ports under its two
// ends. Refused while the module is on.
Rechazo EliminaCable(Mesa& mesa, int indice);

// ---- Chips ----

// Where a chip would be plugged in: the hole under its reference point and
// that hole's breadboard, or why it does not fit.
struct Encaje {
  Rechazo rechazo = Rechazo::FueraDeProtoboard;
  Puerto* casilla = nullptr;
  Protoboard* protoboard = nullptr;
  explicit operator bool() const { return rechazo == Rechazo::Ninguno; }
};
// May the chip be plugged in where its reference point lies now. A chip of a
// code outside 7000 to 7999 fits on any breadboard hole.
Encaje PuedeInsertarComponente(Mesa& mesa, const Componente& chip);
// Plugs the chip into the holes of a fit PuedeInsertarComponente found just
// now, and snaps it to the reference hole. Codes outside 7000 to 7999 are
// left alone.
void OcupaComponente(Mesa& mesa, Componente& chip, const Encaje& encaje);
// Pulls the chip's pins out of their holes (an unplugged chip is left alone).
void DesocupaComponente(Componente& chip);

// Adds a chip of a catalogue code at its starting place, loose.
Rechazo CreaComponente(Mesa& mesa, int codigo);
// The user picks a chip up to move it: an inserted chip is pulled out of its
// holes. Refused while the module is on.
Rechazo LevantaComponente(Mesa& mesa, Componente& chip);
// The user drops a chip where it lies now: plugged in and numbered with its
// breadboard when it fits; otherwise it goes back to its waiting place, not
// inserted, and the answer says why.
Rechazo SueltaComponente(Mesa& mesa, Componente& chip);
// Picks the chip up, puts its top-left corner at p and drops it there.
Rechazo MueveComponente(Mesa& mesa, Componente& chip, Punto p);
// Removes chip `indice`, pulling it out of its holes first. Refused while
// the module is on.
Rechazo EliminaComponente(Mesa& mesa, int indice);

// ---- Boards ----

// Puts the board's top-left corner at p; the wire ends and the chips it holds
// move by the same distance. Refused while the module is on.
Rechazo MueveTablero(Mesa& mesa, Tablero& t, Punto p);
// Takes a board off the table: the clock board is hidden, any other board is
// destroyed. Refused while the module is on, for the supply, and for a board
// that still holds wire ends or chip pins.
Rechazo RetiraTablero(Mesa& mesa, Tablero& t);
// Shows the hidden clock board at its menu place.
Rechazo MuestraReloj(Mesa& mesa);
