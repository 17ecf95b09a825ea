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

namespace {

constexpr int kChips = 30;
constexpr int kChipsPorProtoboard = 8;

VentanaPrincipal* ventana = nullptr;

Punto Centro(Tablero& t, int i) {
  Punto c;
  switch (t.Tipo()) {
    case kInterruptores: c = TableroDeInterruptores::CentroDePuerto(i); break;
    case kLeds: c = TableroDeLeds::CentroDePuerto(i); break;
    case kTemporizadores: c = TableroDeTemporizadores::CentroDePuerto(i); break;
    case kFuenteDC: c = TableroDeFuenteDC::CentroDePuerto(i); break;
    default: c = Protoboard::CentroDePuerto(i); break;
  }
  return {t.EsquinaX() + c.x, t.EsquinaY() + c.y};
}

Tablero& DuenoDe(Puerto* p) {
  Mesa& mesa = ventana->MesaActual();
  for (auto& t : mesa.tablero)
    for (int i = 0; i < t->NumeroDePuertos(); ++i)
      if (t->DireccionDePuerto(i) == p) return *t;
  throw std::runtime_error("port without board");
}

// Joins two ports and draws the wire between their centres.
void Tiende(Puerto* a, Puerto* b) {
  Mesa& mesa = ventana->MesaActual();
  if (a == nullptr || b == nullptr) throw std::runtime_error("no free port");
  Tablero& ta = DuenoDe(a);
  Tablero& tb = DuenoDe(b);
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

Puerto* Riel(Protoboard& p, int fila) { return Libre(p, RielSuperior(fila, 0), RielSuperior(fila, 59)); }

void MontaAula() {
  Mesa& mesa = ventana->MesaActual();
  std::vector<Protoboard*> protos;
  for (int i = 0; i < 4; ++i) protos.push_back(&NuevaProtoboard(mesa, 40, 40 + 300 * i));
  Tablero& f = *mesa.fuentedc;
  f.UbicaEn(940, 40);
  Tiende(Libre(f, 0, 3), Riel(*protos[0], 0));
  Tiende(Libre(f, 4, 7), Riel(*protos[0], 1));
  for (int i = 1; i < 4; ++i) {
    Tiende(Riel(*protos[i - 1], 0), Riel(*protos[i], 0));
    Tiende(Riel(*protos[i - 1], 1), Riel(*protos[i], 1));
  }
  std::vector<int> chips;
  for (int i = 0; i < kChips; ++i) {
    Protoboard& p = *protos[static_cast<size_t>(i / kChipsPorProtoboard)];
    const int k = Enchufa(mesa, 7004, p, 8 * (i % kChipsPorProtoboard));
    if (k < 0) throw std::runtime_error("chip refused");
    chips.push_back(k);
    const Componente& c = mesa.componentes[k];
    Tiende(JuntoAPin(c, 14), Riel(p, 0));
    Tiende(JuntoAPin(c, 7), Riel(p, 1));
  }
  // The inverter chain: pin 2 of each chip to pin 1 of the next.
  for (int i = 0; i + 1 < kChips; ++i)
    Tiende(JuntoAPin(mesa.componentes[chips[i]], 2), JuntoAPin(mesa.componentes[chips[i + 1]], 1));

  auto* reloj = static_cast<TableroDeTemporizadores*>(mesa.reloj);
  reloj->UbicaEn(1040, 40);
  reloj->Muestra();
  Tiende(reloj->DireccionDePuerto(TableroDeTemporizadores::kPuertoVcc), Libre(f, 0, 3));
  Tiende(reloj->DireccionDePuerto(TableroDeTemporizadores::kPuertoGnd), Libre(f, 4, 7));
  Tiende(reloj->DireccionDePuerto(0), JuntoAPin(mesa.componentes[chips[0]], 1));

  Tablero* llaves = ColocaTablero(mesa, kInterruptores);
  llaves->UbicaEn(1040, 160);
  Tiende(llaves->DireccionDePuerto(TableroDeInterruptores::kPuertoVcc), Riel(*protos[1], 0));
  Tiende(llaves->DireccionDePuerto(TableroDeInterruptores::kPuertoGnd), Riel(*protos[1], 1));
  ColocaTablero(mesa, kPulsadores)->UbicaEn(1040, 260);
  Tablero* leds = ColocaTablero(mesa, TipoDeTablero::kLeds);
  leds->UbicaEn(1040, 360);
  Tiende(leds->DireccionDePuerto(TableroDeLeds::kPuertoTierra), Riel(*protos[2], 1));
  for (int i = 0; i < 8 && mesa.cables.lista.size() < 100; ++i)
    Tiende(JuntoAPin(mesa.componentes[chips[static_cast<size_t>(3 * i + 1)]], 4), leds->DireccionDePuerto(i));
  ColocaTablero(mesa, kSieteSegmentos)->UbicaEn(1040, 440);
  ColocaTablero(mesa, kPLA)->UbicaEn(1300, 600);
  for (int i = 0; mesa.cables.lista.size() < 100; ++i)
    Tiende(JuntoAPin(mesa.componentes[chips[static_cast<size_t>(i)]], 3),
           JuntoAPin(mesa.componentes[chips[static_cast<size_t>(i + 1)]], 5));
  ConmutaEncendido(mesa);
}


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
