// Speed of the truth table of the bench, on the classroom-size circuit of
// the settling benchmarks: 100 chips on twelve breadboards, one inverter of
// each wired into a chain driven by switch 0 of a switch board.
//
//  - Barrido: the whole sweep of the eight switches of the board (256
//    combinations, each swept in binary order, in Gray order and again after
//    a reset, on a copy of the table) reading the end of the chain.
//  - CopiaDeMesa: the copy of the table the sweep runs on.
#include <benchmark/benchmark.h>

#include "bench/circuito_de_clase.h"
#include "brenvola/mesa/barrido.h"

namespace {

void BM_Barrido(benchmark::State& estado) {
  Mesa mesa;
  const circuito_de_clase::Montaje c = circuito_de_clase::MontaCircuito(mesa, 100, 1, false);
  std::vector<EntradaDeBarrido> entradas;
  for (int i = 0; i < 8; ++i) entradas.push_back({c.interruptores->Identificador(), i});
  // The output pin of the last inverter, read as a point of its breadboard.
  const Componente& ultimo = mesa.componentes[c.chips.back()];
  const std::vector<SalidaDeBarrido> salidas = {
      {SalidaDeBarrido::Clase::Punto, ultimo.NumeroDeProtoboard(), ultimo.DireccionDeCasilla(2)->Indice()}};
  ResultadoDeBarrido r;
  for (auto _ : estado) {
    r = Barre(mesa, entradas, salidas);
    benchmark::DoNotOptimize(r);
  }
  if (r.problema != ProblemaDeBarrido::Ninguno || r.tabla.filas.size() != 256 || r.TieneMemoria())
    estado.SkipWithError("the sweep failed");
  // 100 inverters: the end of the chain is the switch itself.
  for (int c = 0; c < 256; ++c)
    if (r.tabla.filas[static_cast<std::size_t>(c)].Salida(0) != (c >= 128)) estado.SkipWithError("wrong table");
}

void BM_CopiaDeMesa(benchmark::State& estado) {
  Mesa mesa;
  circuito_de_clase::MontaCircuito(mesa, 100, 1, false);
  for (auto _ : estado) {
    std::unique_ptr<Mesa> copia = CopiaMesa(mesa);
    benchmark::DoNotOptimize(copia.get());
  }
}

}  // namespace

BENCHMARK(BM_Barrido)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopiaDeMesa)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
