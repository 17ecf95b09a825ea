// Settling speed of large circuits built on the work table as a student would:
// breadboards fed from the supply, 7404 chips, wires between their pins.
//
//  - Cadena: 100 chips, one inverter of each, wired output to input as one
//    long chain driven by a switch; one settle after toggling the switch.
//  - CadenaDeSeis: the same 100 chips with all six inverters of each in the
//    chain (600 inverters); one settle after toggling the switch.
//  - Anillo: 100 chips, one inverter of each, closed into a ring; a settle
//    never comes to rest and runs the full 1000 passes.
//  - AnilloCompacto: the same 100-inverter ring packed six to a chip (17 chips).
//
// Each runs with incremental passes (what the program does) and, next to it,
// with full passes that evaluate and write every chip, for comparison.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <vector>

#include "brenvola/boards/tablero_de_interruptores.h"
#include "brenvola/mesa/mesa.h"
#include "tests/circuito/montaje.h"

using namespace montaje;

namespace {

constexpr int kChipsPorProtoboard = 9;  // a 14-pin chip takes 7 columns

// Inverters of a 7404 as (input pin, output pin), in chain order.
constexpr int kInversores[6][2] = {{1, 2}, {3, 4}, {5, 6}, {9, 8}, {11, 10}, {13, 12}};

struct Montaje {
  std::vector<int> chips;
  TableroDeInterruptores* interruptores = nullptr;
};

// Places the chips and powers them; returns their indices in the collection.
Montaje ColocaChips(Mesa& mesa, int chips) {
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

void Cablea(const Componente& a, int pinA, const Componente& b, int pinB) {
  if (!UnePines(a, pinA, b, pinB)) throw std::runtime_error("wire refused");
}

// A chain (or ring) of `total` inverters, `porChip` of them in each chip.
Montaje MontaCircuito(Mesa& mesa, int total, int porChip, bool anillo) {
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

void Cadena(benchmark::State& estado, int porChip, Pasadas modo) {
  Mesa mesa;
  bool aviso = false;
  Montaje m = MontaCircuito(mesa, 100 * porChip, porChip, false);
  const Componente& ultimo = mesa.componentes[m.chips.back()];
  const int salida = kInversores[porChip - 1][1];
  char anterior = ultimo.DireccionDeCasilla(salida)->Estado();
  int pasadas = 0;
  for (auto _ : estado) {
    // What the window does on a click while the module is on: toggle, settle.
    m.interruptores->EntradaEn(m.interruptores->EsquinaX() + 50, m.interruptores->EsquinaY() + 60);
    m.interruptores->Conmuta();
    const Asentamiento a = EjecutaFunciones(mesa, modo);
    pasadas = a.pasadas;
    aviso = aviso || a.aviso;
    const char ahora = ultimo.DireccionDeCasilla(salida)->Estado();
    if (ahora == anterior) estado.SkipWithError("the change did not reach the end of the chain");
    anterior = ahora;
  }
  if (aviso) estado.SkipWithError("unexpected message");
  estado.counters["pasadas"] = pasadas;
}

void BM_Cadena(benchmark::State& estado) { Cadena(estado, 1, Pasadas::Incrementales); }
void BM_CadenaConPasadasCompletas(benchmark::State& estado) { Cadena(estado, 1, Pasadas::Completas); }
void BM_CadenaDeSeis(benchmark::State& estado) { Cadena(estado, 6, Pasadas::Incrementales); }
void BM_CadenaDeSeisConPasadasCompletas(benchmark::State& estado) { Cadena(estado, 6, Pasadas::Completas); }

void Anillo(benchmark::State& estado, int porChip, Pasadas modo) {
  Mesa mesa;
  MontaCircuito(mesa, 100, porChip, true);
  int pasadas = 0;
  for (auto _ : estado) {
    pasadas = EjecutaFunciones(mesa, modo).pasadas;
  }
  if (pasadas != 1000) estado.SkipWithError("the ring settled");
  estado.counters["pasadas"] = pasadas;
}

void BM_Anillo(benchmark::State& estado) { Anillo(estado, 1, Pasadas::Incrementales); }
void BM_AnilloConPasadasCompletas(benchmark::State& estado) { Anillo(estado, 1, Pasadas::Completas); }
void BM_AnilloCompacto(benchmark::State& estado) { Anillo(estado, 6, Pasadas::Incrementales); }
void BM_AnilloCompactoConPasadasCompletas(benchmark::State& estado) { Anillo(estado, 6, Pasadas::Completas); }

}  // namespace

BENCHMARK(BM_Cadena)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CadenaConPasadasCompletas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CadenaDeSeis)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CadenaDeSeisConPasadasCompletas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Anillo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnilloConPasadasCompletas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnilloCompacto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnilloCompactoConPasadasCompletas)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
