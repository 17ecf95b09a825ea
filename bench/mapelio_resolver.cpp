// Time of one Resolver of eight variables (every trial included) for five kinds of function,
// and one trial of the search against a plain version that rescored by walking strings.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "bench/mapelio_casos.h"
#include "mapelio/nucleo/minimizador.h"
#include "tests/mapelio_nucleo/referencia.h"

namespace {

void Resolver(benchmark::State& estado, std::vector<Entrada> tabla) {
  std::size_t terminos = 0;
  for (auto _ : estado) {
    Minimizador z;  // the program's own random source
    auto s = z.Resuelve(8, tabla);
    terminos = s.size();
    benchmark::DoNotOptimize(s);
  }
  estado.counters["terminos"] = static_cast<double>(terminos);
}

BENCHMARK_CAPTURE(Resolver, a_mitad_unos, casos::MitadUnos())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Resolver, b_paridad_impar, casos::ParidadImpar())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Resolver, c_todo_unos, casos::TodoUnos())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Resolver, d_unos_e_indiferentes, casos::UnosEIndiferentes())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Resolver, e_simetrica, casos::Simetrica())->Unit(benchmark::kMillisecond);

// One trial of the search with the primes already built.
void UnaPruebaMascaras(benchmark::State& estado) {
  Minimizador z;
  z.ConstruyePrimos(8, casos::Simetrica());
  int primos = 0;
  for (int k = 0; k <= 8; ++k) primos += static_cast<int>(z.Niveles()[static_cast<std::size_t>(k)].size());
  for (auto _ : estado) benchmark::DoNotOptimize(z.BuscaCobertura(1));
  estado.counters["primos"] = primos;
}
BENCHMARK(UnaPruebaMascaras)->Unit(benchmark::kMicrosecond);

void UnaPruebaCadenas(benchmark::State& estado) {
  auto primos = referencia::ConstruyePrimos(8, casos::Simetrica());
  const FuenteAzar azar = FuenteAzarDelReloj();
  for (auto _ : estado) benchmark::DoNotOptimize(referencia::Prueba(primos, azar));
}
BENCHMARK(UnaPruebaCadenas)->Unit(benchmark::kMicrosecond);

// Keeps the time of every run so the ratio can be printed at the end.
class Registro : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& r : runs)
      if (r.run_type == Run::RT_Iteration) tiempos[r.run_name.function_name] = r.GetAdjustedRealTime();
  }
  std::map<std::string, double> tiempos;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Registro registro;
  benchmark::RunSpecifiedBenchmarks(&registro);
  const auto rapido = registro.tiempos.find("UnaPruebaMascaras");
  const auto lento = registro.tiempos.find("UnaPruebaCadenas");
  if (rapido != registro.tiempos.end() && lento != registro.tiempos.end() && rapido->second > 0)
    std::printf("One trial of the symmetric function: string walking / masks = %.1f\n", lento->second / rapido->second);
  benchmark::Shutdown();
  return 0;
}
