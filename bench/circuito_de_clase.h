#pragma once
// The classroom-size circuit of the benchmarks, built on a table as a student
// would: breadboards fed from the supply, 7404 chips (nine to a breadboard),
// a switch board, and the inverters wired into one chain driven by switch 0
// (or closed into a ring).
#include <stdexcept>
#include <vector>

#include "brenvola/boards/tablero_de_interruptores.h"
#include "brenvola/mesa/mesa.h"
#include "tests/circuito/montaje.h"

namespace circuito_de_clase {

using namespace montaje;

constexpr int kChipsPorProtoboard = 9;  // a 14-pin chip takes 7 columns

// Inverters of a 7404 as (input pin, output pin), in chain order.
constexpr int kInversores[6][2] = {{1, 2}, {3, 4}, {5, 6}, {9, 8}, {11, 10}, {13, 12}};

struct Montaje {
  std::vector<int> chips;
  TableroDeInterruptores* interruptores = nullptr;
};

// Places the chips and powers them; returns their indices in the collection.
inline Montaje ColocaChips(Mesa& mesa, int chips) {
  InicializaMesa(mesa);
  Montaje m;
  std::vector<Protoboard*> protoboards;
  for (int i = 0; i < chips; ++i) {
    if (i % kChipsPorProtoboard == 0) {
      Protoboard& p = NuevaProtoboard(mesa, 200, 50 + 300 * static_cast<int>(protoboards.size()));
      if (protoboards.empty())
        AlimentaDesdeFuente(mesa, p);
      else
        EncadenaRieles(*protoboards.back(), p);
      protoboards.push_back(&p);
    }
    const int k = Enchufa(mesa, 7004, *protoboards.back(), 7 * (i % kChipsPorProtoboard));
    if (k < 0) throw std::runtime_error("chip refused");
    m.chips.push_back(k);
  }
  for (size_t i = 0; i < m.chips.size(); ++i)
    AlimentaChip(*protoboards[i / kChipsPorProtoboard], mesa.componentes[m.chips[i]]);
  m.interruptores = static_cast<TableroDeInterruptores*>(ColocaTablero(mesa, kInterruptores));
  m.interruptores->UbicaEn(1500, 50);
  AlimentaTablero(*m.interruptores, TableroDeInterruptores::kPuertoVcc, TableroDeInterruptores::kPuertoGnd,
                  *protoboards.front());
  return m;
}

inline void Cablea(const Componente& a, int pinA, const Componente& b, int pinB) {
  if (!UnePines(a, pinA, b, pinB)) throw std::runtime_error("wire refused");
}

// A chain (or ring) of `total` inverters, `porChip` of them in each chip.
inline Montaje MontaCircuito(Mesa& mesa, int total, int porChip, bool anillo) {
  Montaje m = ColocaChips(mesa, (total + porChip - 1) / porChip);
  const Componente* anterior = nullptr;
  int salidaAnterior = 0;
  for (int n = 0; n < total; ++n) {
    const Componente& chip = mesa.componentes[m.chips[static_cast<size_t>(n / porChip)]];
    const int g = n % porChip;
    if (anterior != nullptr) Cablea(*anterior, salidaAnterior, chip, kInversores[g][0]);
    anterior = &chip;
    salidaAnterior = kInversores[g][1];
  }
  const Componente& primero = mesa.componentes[m.chips.front()];
  if (anillo)
    Cablea(*anterior, salidaAnterior, primero, 1);
  else if (!montaje::Cablea(m.interruptores->DireccionDePuerto(0), JuntoAPin(primero, 1)))
    throw std::runtime_error("switch refused");
  ConmutaEncendido(mesa);
  return m;
}

}  // namespace circuito_de_clase
