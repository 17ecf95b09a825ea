#pragma once
// The classroom circuit the speed goals are measured on: four breadboards,
// thirty 7404 chips, about a hundred wires, and one board of every kind, the
// clock shown, powered and driving a chain of inverters through all chips;
// switched on. Built on any table, with or without a window.
#include <stdexcept>
#include <vector>

#include "brenvola/boards/tablero_de_fuente_dc.h"
#include "brenvola/boards/tablero_de_interruptores.h"
#include "brenvola/boards/tablero_de_leds.h"
#include "brenvola/boards/tablero_de_temporizadores.h"
#include "brenvola/circuit/protoboard.h"
#include "brenvola/mesa/mesa.h"
#include "brenvola/mesa/redes_en_mesa.h"
#include "tests/circuito/montaje.h"

namespace aula {

using namespace montaje;

inline constexpr int kChips = 30;
inline constexpr int kChipsPorProtoboard = 8;

// The table point at the centre of port i of board t.
inline Punto Centro(Tablero& t, int i) { return CentroEnMesa(t, i).value_or(Punto{t.EsquinaX(), t.EsquinaY()}); }

inline Tablero& DuenoDe(Mesa& mesa, Puerto* p) {
  for (auto& t : mesa.tablero)
    for (int i = 0; i < t->NumeroDePuertos(); ++i)
      if (t->DireccionDePuerto(i) == p) return *t;
  throw std::runtime_error("port without board");
}

// Joins two ports and draws the wire between their centres.
inline void Tiende(Mesa& mesa, Puerto* a, Puerto* b) {
  if (a == nullptr || b == nullptr) throw std::runtime_error("no free port");
  Tablero& ta = DuenoDe(mesa, a);
  Tablero& tb = DuenoDe(mesa, b);
  if (!Cablea(a, b)) throw std::runtime_error("wire refused");
  const Punto pa = Centro(ta, a->Indice());
  const Punto pb = Centro(tb, b->Indice());
  Cable c;
  c.Color(mesa.cables.ColorActual());
  c.Inicia(ta.Identificador(), pa.x, pa.y);
  c.Construye(pb.x, pb.y);
  c.Concluye(tb.Identificador(), pb.x, pb.y);
  mesa.cables.lista.push_back(c);
}

inline Puerto* Riel(Protoboard& p, int fila) { return Libre(p, RielSuperior(fila, 0), RielSuperior(fila, 59)); }

// Builds the circuit on `mesa` (which holds the supply and the clock) and switches it on.
inline void MontaAula(Mesa& mesa) {
  std::vector<Protoboard*> protos;
  for (int i = 0; i < 4; ++i) protos.push_back(&NuevaProtoboard(mesa, 40, 40 + 300 * i));
  Tablero& f = *mesa.fuentedc;
  f.UbicaEn(940, 40);
  Tiende(mesa, Libre(f, 0, 3), Riel(*protos[0], 0));
  Tiende(mesa, Libre(f, 4, 7), Riel(*protos[0], 1));
  for (int i = 1; i < 4; ++i) {
    Tiende(mesa, Riel(*protos[i - 1], 0), Riel(*protos[i], 0));
    Tiende(mesa, Riel(*protos[i - 1], 1), Riel(*protos[i], 1));
  }
  std::vector<int> chips;
  for (int i = 0; i < kChips; ++i) {
    Protoboard& p = *protos[static_cast<size_t>(i / kChipsPorProtoboard)];
    const int k = Enchufa(mesa, 7004, p, 8 * (i % kChipsPorProtoboard));
    if (k < 0) throw std::runtime_error("chip refused");
    chips.push_back(k);
    const Componente& c = mesa.componentes[k];
    Tiende(mesa, JuntoAPin(c, 14), Riel(p, 0));
    Tiende(mesa, JuntoAPin(c, 7), Riel(p, 1));
  }
  // The inverter chain: pin 2 of each chip to pin 1 of the next.
  for (int i = 0; i + 1 < kChips; ++i)
    Tiende(mesa, JuntoAPin(mesa.componentes[chips[i]], 2), JuntoAPin(mesa.componentes[chips[i + 1]], 1));

  auto* reloj = static_cast<TableroDeTemporizadores*>(mesa.reloj);
  reloj->UbicaEn(1040, 40);
  reloj->Muestra();
  Tiende(mesa, reloj->DireccionDePuerto(TableroDeTemporizadores::kPuertoVcc), Libre(f, 0, 3));
  Tiende(mesa, reloj->DireccionDePuerto(TableroDeTemporizadores::kPuertoGnd), Libre(f, 4, 7));
  Tiende(mesa, reloj->DireccionDePuerto(0), JuntoAPin(mesa.componentes[chips[0]], 1));

  Tablero* llaves = ColocaTablero(mesa, kInterruptores);
  llaves->UbicaEn(1040, 160);
  Tiende(mesa, llaves->DireccionDePuerto(TableroDeInterruptores::kPuertoVcc), Riel(*protos[1], 0));
  Tiende(mesa, llaves->DireccionDePuerto(TableroDeInterruptores::kPuertoGnd), Riel(*protos[1], 1));
  ColocaTablero(mesa, kPulsadores)->UbicaEn(1040, 260);
  Tablero* leds = ColocaTablero(mesa, TipoDeTablero::kLeds);
  leds->UbicaEn(1040, 360);
  Tiende(mesa, leds->DireccionDePuerto(TableroDeLeds::kPuertoTierra), Riel(*protos[2], 1));
  for (int i = 0; i < 8 && mesa.cables.lista.size() < 100; ++i)
    Tiende(mesa, JuntoAPin(mesa.componentes[chips[static_cast<size_t>(3 * i + 1)]], 4), leds->DireccionDePuerto(i));
  ColocaTablero(mesa, kSieteSegmentos)->UbicaEn(1040, 440);
  ColocaTablero(mesa, kPLA)->UbicaEn(1300, 600);
  for (int i = 0; mesa.cables.lista.size() < 100; ++i)
    Tiende(mesa, JuntoAPin(mesa.componentes[chips[static_cast<size_t>(i)]], 3),
           JuntoAPin(mesa.componentes[chips[static_cast<size_t>(i + 1)]], 5));
  ConmutaEncendido(mesa);
}


}  // namespace aula
