// Speed of the work-table window with a classroom circuit: four breadboards,
// thirty 7404 chips, about a hundred wires, and one board of every kind, the
// clock shown, powered and driving a chain of inverters through all chips.
//
//  - PintaMesa: one full paint of the 2000 x 1500 canvas off-screen, then the
//    copy of the visible part, as every repaint does.
//  - RepintaVentana: the same through the real work-table window (Qt's paint
//    event on the offscreen platform).
//  - Sobrevuela: the pointer moves from a rail hole to a chip's column and
//    back; each move outlines the new net and paints only the outlines.
//  - Tic: one clock tick: the clock steps, the circuit settles, the table is
//    painted.
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <vector>

#include "bench/aula.h"
#include "brenvola/app/mesa_de_trabajo.h"
#include "brenvola/app/ventana_principal.h"
#include "brenvola/boards/tablero_de_fuente_dc.h"
#include "brenvola/boards/tablero_de_interruptores.h"
#include "brenvola/boards/tablero_de_leds.h"
#include "brenvola/boards/tablero_de_temporizadores.h"
#include "brenvola/mesa/mesa.h"
#include "brenvola/circuit/protoboard.h"
#include "plataforma/dialogos_prueba.h"
#include "tests/circuito/montaje.h"

using namespace montaje;
using aula::Centro;

namespace {

VentanaPrincipal* ventana = nullptr;

void MontaAula() { aula::MontaAula(ventana->MesaActual()); }


void Comprueba(benchmark::State& estado) {
  Mesa& mesa = ventana->MesaActual();
  estado.counters["cables"] = static_cast<double>(mesa.cables.lista.size());
  estado.counters["chips"] = mesa.componentes.Cuantos();
  estado.counters["tableros"] = static_cast<double>(mesa.tablero.size());
}

void BM_PintaMesa(benchmark::State& estado) {
  Mesa& mesa = ventana->MesaActual();
  Imagen lienzo(2000, 1500);
  Imagen auxiliar(1, 1);
  QImage pantalla(1000, 650, QImage::Format_RGB32);
  for (auto _ : estado) {
    DibujaMesa(mesa, lienzo, auxiliar);
    QPainter p(&pantalla);
    p.drawImage(QPoint(0, 0), QImagenDe(lienzo), QRect(0, 0, 1000, 650));
  }
  Comprueba(estado);
}
BENCHMARK(BM_PintaMesa)->Unit(benchmark::kMillisecond);

// The argument is the zoom; 200 % and 50 % should stay within twice the
// 100 % repaint.
void BM_RepintaVentana(benchmark::State& estado) {
  MesaDeTrabajo& mesaDeTrabajo = *ventana->Mesa();
  QWidget* vista = mesaDeTrabajo.viewport();
  if (!vista->isVisible() || vista->width() < 100) estado.SkipWithError("work table not shown");
  mesaDeTrabajo.CambiaZoom(static_cast<int>(estado.range(0)));
  Imagen& lienzo = const_cast<Imagen&>(mesaDeTrabajo.Lienzo());
  for (auto _ : estado) {
    lienzo.Pixel(0, 0, Rgb(1, 2, 3));
    vista->repaint();
    // Every repaint draws the whole table again.
    if (lienzo.Pixel(0, 0) == Rgb(1, 2, 3)) estado.SkipWithError("no paint");
  }
  mesaDeTrabajo.CambiaZoom(100);
  Comprueba(estado);
}
BENCHMARK(BM_RepintaVentana)->Arg(100)->Arg(200)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_Sobrevuela(benchmark::State& estado) {
  Mesa& mesa = ventana->MesaActual();
  MesaDeTrabajo& mesaDeTrabajo = *ventana->Mesa();
  QWidget* vista = mesaDeTrabajo.viewport();
  if (!vista->isVisible() || vista->width() < 100) estado.SkipWithError("work table not shown");
  auto& p = static_cast<Protoboard&>(*mesa.tablero[2]);
  const Punto d = mesaDeTrabajo.Desplazamiento();
  const Punto puntos[] = {Centro(p, RielSuperior(0, 40)), Centro(p, Abajo(9, 3))};
  // Switched off, the ticks that run while the events are processed leave
  // the table alone, so any drawing of the table would be the hover's.
  ConmutaEncendido(mesa);
  vista->repaint();
  Imagen& lienzo = const_cast<Imagen&>(mesaDeTrabajo.Lienzo());
  lienzo.Pixel(0, 0, Rgb(1, 2, 3));
  size_t contornos = 0;
  int i = 0;
  for (auto _ : estado) {
    const Punto q = puntos[i++ % 2];
    const QPointF en(q.x - d.x, q.y - d.y);
    QMouseEvent movimiento(QEvent::MouseMove, en, vista->mapToGlobal(en), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(vista, &movimiento);
    QCoreApplication::processEvents();
    contornos += mesaDeTrabajo.Contornos().size();
  }
  // Hovering paints the outlines over the canvas as it was: never the table.
  if (lienzo.Pixel(0, 0) != Rgb(1, 2, 3)) estado.SkipWithError("the table was drawn again");
  ConmutaEncendido(mesa);
  estado.counters["contornos"] = benchmark::Counter(static_cast<double>(contornos), benchmark::Counter::kAvgIterations);
  Comprueba(estado);
}
BENCHMARK(BM_Sobrevuela)->Unit(benchmark::kMillisecond);

void BM_Tic(benchmark::State& estado) {
  Mesa& mesa = ventana->MesaActual();
  Imagen lienzo(2000, 1500);
  Imagen auxiliar(1, 1);
  int repintados = 0;
  for (auto _ : estado) {
    if (Tic(mesa).repinta) ++repintados;
    DibujaMesa(mesa, lienzo, auxiliar);
  }
  estado.counters["repintados"] = repintados;
  Comprueba(estado);
}
BENCHMARK(BM_Tic)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  DialogosDePrueba dialogos;
  InstaladorDeDialogos instalado(dialogos);
  VentanaPrincipal principal;
  principal.show();
  for (int i = 0; i < 100 && !(principal.windowHandle() && principal.windowHandle()->isExposed()); ++i)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  ventana = &principal;
  MontaAula();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return dialogos.Mensajes().empty() ? 0 : 1;
}
