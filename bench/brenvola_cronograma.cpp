// Speed of the timing diagram on the classroom circuit (bench/aula.h) with 16
// signals on chip outputs along the inverter chain, so that every signal
// changes at every tick.
//
//  - Tic: one clock tick of the core (the clock steps, the circuit settles).
//  - TicConCronograma: the same tick and its sample, as the window takes it.
//    The goal: at most 5 % more than Tic.
//  - Muestra: the sample alone; its counter "fraccion_del_tic" is its time
//    over a tick's, measured in the same run (the goal: at most 0.05).
//  - Dibuja: one paint of 16 signals x 10 000 samples on a 1200-pixel-wide
//    panel, the whole recording fitted (argument 0) or at the default zoom
//    (argument 12 pixels per sample). The goal: at most 16 ms.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/aula.h"
#include "brenvola/app/dibujo_cronograma.h"
#include "brenvola/mesa/cronograma.h"

namespace {

constexpr int kSenales = 16;

struct Aula {
  Mesa mesa;
  Cronograma cronograma;
  Aula() {
    InicializaMesa(mesa);
    aula::MontaAula(mesa);
    // Outputs of the first chips of the chain: 1Y (pin 2) of chips 0..15.
    int k = 0;
    for (int chip = 0; k < kSenales; ++chip) {
      Puerto* casilla = mesa.componentes[chip].DireccionDeCasilla(2);
      for (auto& t : mesa.tablero)
        if (t->Tipo() == kProtoboard && casilla >= t->DireccionDePuerto(0) &&
            casilla <= t->DireccionDePuerto(t->NumeroDePuertos() - 1))
          if (cronograma.Anade(mesa, {t.get(), casilla->Indice()}) == Alta::Anadida) ++k;
    }
    cronograma.Empieza(mesa);
  }
};

Aula& ElAula() {
  static Aula a;
  return a;
}

void BM_Tic(benchmark::State& estado) {
  Mesa& mesa = ElAula().mesa;
  for (auto _ : estado) benchmark::DoNotOptimize(Tic(mesa));
}
BENCHMARK(BM_Tic)->Unit(benchmark::kMicrosecond);

void BM_TicConCronograma(benchmark::State& estado) {
  Aula& a = ElAula();
  for (auto _ : estado)
    if (Tic(a.mesa).asentamientos > 0) a.cronograma.Registra(a.mesa, Causa::Reloj);
  estado.counters["muestras"] = a.cronograma.Muestras();
}
BENCHMARK(BM_TicConCronograma)->Unit(benchmark::kMicrosecond);

void BM_Muestra(benchmark::State& estado) {
  Aula& a = ElAula();
  using Reloj = std::chrono::steady_clock;
  constexpr int kTics = 2000;
  const auto t0 = Reloj::now();
  for (int i = 0; i < kTics; ++i) Tic(a.mesa);
  const double tic = std::chrono::duration<double>(Reloj::now() - t0).count() / kTics;
  const auto t1 = Reloj::now();
  std::int64_t n = 0;
  for (auto _ : estado) {
    a.cronograma.Registra(a.mesa, Causa::Reloj);
    ++n;
  }
  const double muestra = std::chrono::duration<double>(Reloj::now() - t1).count() / static_cast<double>(n);
  estado.counters["fraccion_del_tic"] = muestra / tic;
}
BENCHMARK(BM_Muestra)->Unit(benchmark::kNanosecond);

void BM_Dibuja(benchmark::State& estado) {
  Aula& a = ElAula();
  a.cronograma.Empieza(a.mesa);
  while (a.cronograma.Muestras() < Cronograma::kMaximoDeMuestras)
    if (Tic(a.mesa).asentamientos > 0) a.cronograma.Registra(a.mesa, Causa::Reloj);
  a.cronograma.Agrupa({0, 1, 2, 3});
  const QSize tamano(1200, AltoDeCronograma(a.cronograma));
  VistaDeCronograma vista;
  vista.pixelesPorMuestra = estado.range(0) > 0 ? static_cast<double>(estado.range(0))
                                                 : (tamano.width() - dibujo_cronograma::kAnchoDeNombres) /
                                                       static_cast<double>(a.cronograma.Muestras());
  vista.primera = estado.range(0) > 0 ? a.cronograma.Muestras() - 80 : 0;
  vista.cursor = vista.primera + 10;
  QImage imagen(tamano, QImage::Format_RGB32);
  for (auto _ : estado) {
    QPainter p(&imagen);
    PintaCronograma(p, a.cronograma, vista, tamano);
  }
  estado.counters["muestras"] = a.cronograma.Muestras();
  estado.counters["senales"] = a.cronograma.CuantasSenales();
}
BENCHMARK(BM_Dibuja)->Arg(0)->Arg(12)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
