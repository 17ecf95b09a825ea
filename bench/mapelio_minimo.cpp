// Time of the guaranteed minimum forms and of the whole Resolver on eight variables, side by
// side. Each random sample is a fixed seeded set of functions solved one by one; the median,
// the 90th and 99th percentiles and the longest of the single times are reported as counters
// (milliseconds of the thread's processor time, so that other work on a shared machine does
// not inflate them), with the goals beside them ("meta_..."), and "sin_demostrar" counts the
// minima left unproven (goal: none).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <ctime>
#include <initializer_list>
#include <random>
#include <vector>

#include "bench/mapelio_casos.h"
#include "mapelio/nucleo/minimizador.h"
#include "mapelio/nucleo/minimo_exacto.h"

namespace {

// Random functions: half the entries ones ("uniforme"), or a mix of densities from 20 % to
// 70 % ones, a third of them with up to 30 % don't cares ("mezcla").
std::vector<std::vector<Entrada>> Muestra(bool mezcla, int cuantas = 300) {
  std::mt19937 g(mezcla ? 20261217u : 8u);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  std::vector<std::vector<Entrada>> r;
  for (int i = 0; i < cuantas; ++i) {
    const double pUno = mezcla ? 0.2 + 0.5 * u(g) : 0.5;
    const double pX = mezcla && i % 3 == 0 ? 0.3 * u(g) : 0.0;
    std::vector<Entrada> t(256, ENTRADA_CERO);
    for (auto& e : t) {
      const double x = u(g);
      e = x < pUno ? ENTRADA_UNO : x < pUno + pX ? ENTRADA_X : ENTRADA_CERO;
    }
    if (std::count(t.begin(), t.end(), ENTRADA_UNO) == 0) t[0] = ENTRADA_UNO;
    r.push_back(std::move(t));
  }
  return r;
}

// Dense functions: each entry a one with probability 0.8, a don't care with 0.05. Their
// cyclic cores are the hardest of all the classes measured.
std::vector<std::vector<Entrada>> Densas(int cuantas = 100) {
  std::mt19937 g(80u);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  std::vector<std::vector<Entrada>> r;
  for (int i = 0; i < cuantas; ++i) {
    std::vector<Entrada> t(256, ENTRADA_CERO);
    for (auto& e : t) {
      const double x = u(g);
      e = x < 0.8 ? ENTRADA_UNO : x < 0.85 ? ENTRADA_X : ENTRADA_CERO;
    }
    r.push_back(std::move(t));
  }
  return r;
}

// The symmetric function of eight variables that is 1 exactly when the number of inputs at 1
// is one of `cuentas`.
std::vector<Entrada> Simetrica(std::initializer_list<int> cuentas) {
  std::vector<Entrada> t(256, ENTRADA_CERO);
  for (unsigned m = 0; m < 256; ++m)
    if (std::find(cuentas.begin(), cuentas.end(), std::popcount(m)) != cuentas.end()) t[m] = ENTRADA_UNO;
  return t;
}

// Solves every function of the sample once per iteration and reports the median, the 90th
// and 99th percentiles and the longest of the single times.
double MilisegundosDeProceso() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

template <typename F>
void PorFuncion(benchmark::State& estado, const std::vector<std::vector<Entrada>>& muestra, F&& resuelve) {
  std::vector<double> tiempos;
  for (auto _ : estado) {
    for (const auto& t : muestra) {
      const double inicio = MilisegundosDeProceso();
      resuelve(t);
      tiempos.push_back(MilisegundosDeProceso() - inicio);
    }
  }
  std::sort(tiempos.begin(), tiempos.end());
  auto percentil = [&](double q) {
    return tiempos[std::min(tiempos.size() - 1, static_cast<std::size_t>(q * static_cast<double>(tiempos.size())))];
  };
  estado.counters["mediana_ms"] = percentil(0.5);
  estado.counters["p90_ms"] = percentil(0.9);
  estado.counters["p99_ms"] = percentil(0.99);
  estado.counters["max_ms"] = tiempos.back();
  estado.counters["funciones"] = static_cast<double>(muestra.size());
}

// The goals beside the figures: a median, a 99th percentile or a longest time in ms (0: none).
void Metas(benchmark::State& estado, double mediana, double p99, double maximo = 0) {
  if (mediana > 0) estado.counters["meta_mediana_ms"] = mediana;
  if (p99 > 0) estado.counters["meta_p99_ms"] = p99;
  if (maximo > 0) estado.counters["meta_max_ms"] = maximo;
}

// The limits of the rows "..._sin_rapida": the Lagrangian search alone, without the quick
// search before it, to show what each earns (no goal there).
LimitesMinimo Limites(bool rapida) {
  LimitesMinimo l;
  if (!rapida) l.nodosRapida = 0;
  return l;
}

// The minimum sum of products ("SOP") or product of sums ("POS") of every function of a class.
enum class Clase { uniforme, mezcla, densa };
void Minima(benchmark::State& estado, Clase clase, bool suma, bool rapida = true) {
  const auto muestra = clase == Clase::densa ? Densas() : Muestra(clase == Clase::mezcla);
  const LimitesMinimo limites = Limites(rapida);
  int sinDemostrar = 0;
  PorFuncion(estado, muestra, [&](const std::vector<Entrada>& t) {
    const auto r = suma ? MinimaSumaDeProductos(8, t, limites) : MinimoProductoDeSumas(8, t, limites);
    sinDemostrar += !r.demostrada;
    benchmark::DoNotOptimize(r);
  });
  estado.counters["sin_demostrar"] = sinDemostrar;
  if (rapida && clase == Clase::uniforme) Metas(estado, 1, 100, 500);
  if (rapida && clase == Clase::densa) Metas(estado, 0, 0, 1000);
}
BENCHMARK_CAPTURE(Minima, SOP_uniforme, Clase::uniforme, true)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Minima, POS_uniforme, Clase::uniforme, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Minima, SOP_mezcla, Clase::mezcla, true)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Minima, SOP_densa, Clase::densa, true)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Minima, POS_densa, Clase::densa, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Minima, SOP_uniforme_sin_rapida, Clase::uniforme, true, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(Minima, SOP_densa_sin_rapida, Clase::densa, true, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The two symmetric functions, sum and product, each timed alone (goal: 10 ms); the sums also
// by the Lagrangian search alone.
void MinimaSimetrica(benchmark::State& estado, std::initializer_list<int> cuentas, bool suma, bool rapida = true) {
  const auto t = Simetrica(cuentas);
  const LimitesMinimo limites = Limites(rapida);
  CoberturaMinima r;
  for (auto _ : estado) {
    r = suma ? MinimaSumaDeProductos(8, t, limites) : MinimoProductoDeSumas(8, t, limites);
    benchmark::DoNotOptimize(r);
  }
  estado.counters["terminos"] = static_cast<double>(r.terminos.size());
  estado.counters["sin_demostrar"] = !r.demostrada;
  if (rapida) estado.counters["meta_ms"] = 10;
}
BENCHMARK_CAPTURE(MinimaSimetrica, SOP_S13457, {1, 3, 4, 5, 7}, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MinimaSimetrica, POS_S13457, {1, 3, 4, 5, 7}, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MinimaSimetrica, SOP_S0234578, {0, 2, 3, 4, 5, 7, 8}, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MinimaSimetrica, POS_S0234578, {0, 2, 3, 4, 5, 7, 8}, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MinimaSimetrica, SOP_S13457_sin_rapida, {1, 3, 4, 5, 7}, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MinimaSimetrica, SOP_S0234578_sin_rapida, {0, 2, 3, 4, 5, 7, 8}, true, false)
    ->Unit(benchmark::kMillisecond);

// The whole Resolver with the program's random source: search stopping at the minimum, and
// both minima; beside it the search alone, running every trial.
// "sin_demostrar" counts the minima (sum and product) left unproven.
void ResolverConMinimos(benchmark::State& estado, bool mezcla) {
  const auto muestra = Muestra(mezcla, 100);
  int sinDemostrar = 0;
  PorFuncion(estado, muestra, [&](const std::vector<Entrada>& t) {
    Minimizador z;
    const Soluciones s = ResuelveConMinimos(z, 8, t);
    sinDemostrar += !s.minimaSOP.demostrada + !s.minimaPOS.demostrada;
    benchmark::DoNotOptimize(s);
  });
  estado.counters["sin_demostrar"] = sinDemostrar;
  if (!mezcla) Metas(estado, 10, 0);
}
BENCHMARK_CAPTURE(ResolverConMinimos, uniforme, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(ResolverConMinimos, mezcla, true)->Unit(benchmark::kMillisecond)->Iterations(1);

// The whole Resolver of a function whose minimum sum once took the longest of all those
// tried (goal: about a second).
void ResolverDificil(benchmark::State& estado) {
  const auto t = casos::Dificil();
  PorFuncion(estado, {t}, [](const std::vector<Entrada>& tabla) {
    Minimizador z;
    benchmark::DoNotOptimize(ResuelveConMinimos(z, 8, tabla));
  });
  estado.counters["meta_ms"] = 1000;
}
BENCHMARK(ResolverDificil)->Unit(benchmark::kMillisecond)->Iterations(3);

void BusquedaSola(benchmark::State& estado, bool mezcla) {
  const auto muestra = Muestra(mezcla, 100);
  PorFuncion(estado, muestra, [](const std::vector<Entrada>& t) {
    Minimizador z;
    benchmark::DoNotOptimize(z.Resuelve(8, t));
  });
}
BENCHMARK_CAPTURE(BusquedaSola, uniforme, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BusquedaSola, mezcla, true)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
