#pragma once
// Helpers that build circuits on the work table the way a student would:
// boards from the menu, chips dropped on breadboards, wires laid with the
// same check the window applies. Shared by the circuit tests and benchmarks.
#include "brenvola/chips/componentes.h"
#include "brenvola/mesa/mesa.h"
#include "brenvola/mesa/operaciones.h"
#include "brenvola/circuit/protoboard.h"

namespace montaje {

// Hole indices of a breadboard; columns and rows count from 0.
inline int Arriba(int columna, int fila) { return 5 * columna + fila; }       // rows A..E
inline int Abajo(int columna, int fila) { return 320 + 5 * columna + fila; }  // rows F..J
inline int RielSuperior(int fila, int columna) { return 640 + 60 * fila + columna; }
inline int RielInferior(int fila, int columna) { return 760 + 60 * fila + columna; }

// Lays a wire between two ports if the table accepts it.
inline bool Cablea(Puerto* a, Puerto* b) {
  if (!PuedeConectarPuertos(a, b)) return false;
  ConectaPuertos(a, b);
  return true;
}

// Removes the wire between two ports.
inline void Descablea(Mesa& mesa, Puerto* a, Puerto* b) { DesconectaPuertos(mesa, a, b); }

// First free port among indices [desde, hasta] of a board.
inline Puerto* Libre(Tablero& t, int desde, int hasta) {
  for (int i = desde; i <= hasta; ++i)
    if (t.DireccionDePuerto(i)->EstaLibre()) return t.DireccionDePuerto(i);
  return nullptr;
}

// A breadboard from the menu, then moved to (x, y).
inline Protoboard& NuevaProtoboard(Mesa& mesa, int x, int y) {
  auto* p = static_cast<Protoboard*>(ColocaTablero(mesa, kProtoboard));
  p->UbicaEn(x, y);
  return *p;
}

// A chip from the menu dropped with its reference point over hole `hueco`.
// Returns its index in the collection, or -1 when the table refused it (the
// chip stays loose in the collection).
inline int EnchufaEn(Mesa& mesa, int codigo, Protoboard& p, int hueco) {
  mesa.componentes.Nuevo(codigo);
  const int indice = mesa.componentes.Cuantos() - 1;
  Componente& chip = mesa.componentes[indice];
  const Punto centro = Protoboard::CentroDePuerto(hueco);
  const Punto d = chip.Desplazamiento();
  chip.UbicaEn({p.EsquinaX() + centro.x - d.x, p.EsquinaY() + centro.y - d.y});
  const Encaje encaje = PuedeInsertarComponente(mesa, chip);
  if (!encaje) return -1;
  OcupaComponente(mesa, chip, encaje);
  chip.Inserta();
  chip.NumeroDeProtoboard(encaje.protoboard->Identificador());
  return indice;
}

// The same with pin n over hole E of `columna`.
inline int Enchufa(Mesa& mesa, int codigo, Protoboard& p, int columna) {
  return EnchufaEn(mesa, codigo, p, Arriba(columna, 4));
}

// A free hole on the column of a plugged pin, on the side away from the chip.
inline Puerto* JuntoAPin(const Componente& chip, int pin) {
  Puerto* casilla = chip.DireccionDeCasilla(pin);
  if (casilla == nullptr) return nullptr;
  const int i = casilla->Indice();
  Puerto* base = casilla - i;
  const int paso = i < 320 ? -1 : 1;  // row E looks up, row F looks down
  for (int k = 1; k <= 4; ++k)
    if (base[i + paso * k].EstaLibre()) return &base[i + paso * k];
  return nullptr;
}

// Wires one breadboard's upper rails to the supply: upper row positive, lower row ground.
inline bool AlimentaDesdeFuente(Mesa& mesa, Protoboard& p) {
  Tablero& f = *mesa.fuentedc;
  return Cablea(Libre(f, 0, 3), Libre(p, RielSuperior(0, 0), RielSuperior(0, 59))) &&
         Cablea(Libre(f, 4, 7), Libre(p, RielSuperior(1, 0), RielSuperior(1, 59)));
}

// Wires breadboard b's upper rails to breadboard a's.
inline bool EncadenaRieles(Protoboard& a, Protoboard& b) {
  return Cablea(Libre(a, RielSuperior(0, 0), RielSuperior(0, 59)), Libre(b, RielSuperior(0, 0), RielSuperior(0, 59))) &&
         Cablea(Libre(a, RielSuperior(1, 0), RielSuperior(1, 59)), Libre(b, RielSuperior(1, 0), RielSuperior(1, 59)));
}

// Wires a plugged chip's supply pins to the upper rails of its breadboard.
inline bool AlimentaChip(Protoboard& p, const Componente& chip) {
  const char* t = chip.TiposDePines();
  for (int pin = 1; pin <= chip.NumeroDePines(); ++pin) {
    if (t[pin] != 'V' && t[pin] != 'G') continue;
    const int fila = t[pin] == 'V' ? 0 : 1;
    if (!Cablea(JuntoAPin(chip, pin), Libre(p, RielSuperior(fila, 0), RielSuperior(fila, 59)))) return false;
  }
  return true;
}

// Wires a board's VCC and GND terminals to a breadboard's upper rails.
inline bool AlimentaTablero(Tablero& t, int vcc, int gnd, Protoboard& p) {
  return Cablea(t.DireccionDePuerto(vcc), Libre(p, RielSuperior(0, 0), RielSuperior(0, 59))) &&
         Cablea(t.DireccionDePuerto(gnd), Libre(p, RielSuperior(1, 0), RielSuperior(1, 59)));
}

// Joins two pins' columns with a wire.
inline bool UnePines(const Componente& a, int pinA, const Componente& b, int pinB) {
  return Cablea(JuntoAPin(a, pinA), JuntoAPin(b, pinB));
}

}  // namespace montaje
