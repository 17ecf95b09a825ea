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

#include "bench/circuito_de_clase.h"

using namespace circuito_de_clase;

namespace {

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
