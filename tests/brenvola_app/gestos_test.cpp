// The work-table window: scrolling, the status bar's coordinates and the
// rules of every mouse gesture.
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

#include "brenvola/app/historial.h"
#include "brenvola/boards/tablero_pla.h"

#include "banco.h"

namespace banco {
namespace {

using GestosTest = BancoTest;

TEST_F(GestosTest, StatusBarShowsTheTablePointAfterScrolling) {
  // QTest reads the point (0, 0) as "the middle", so this move is sent by hand.
  QMouseEvent esquina(QEvent::MouseMove, QPointF(0, 0), Vista()->mapToGlobal(QPointF(0, 0)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(Vista(), &esquina);
  EXPECT_EQ(ventana->TextoDeEstado(3), QStringLiteral("(0, 0)"));
  for (int i = 0; i < 5; ++i) Mesa().horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(Mesa().Desplazamiento(), (Punto{100, 0}));
  QTest::mouseMove(Vista(), QPoint(0, 20));
  EXPECT_EQ(ventana->TextoDeEstado(3), QStringLiteral("(100, 20)"));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(ventana->TextoDeEstado(i).isEmpty());
}

// Scroll actions: lines of 20, pages of 100, clamped to the table.
TEST_F(GestosTest, ScrollingStepsAndStopsAtTheTableEdges) {
  struct Caso {
    const char* nombre;
    Qt::Orientation orientacion;
    QAbstractSlider::SliderAction accion;
    int veces;
    int esperado;  // -1: the table size less the visible size
  };
  const Caso casos[] = {
      {"line right", Qt::Horizontal, QAbstractSlider::SliderSingleStepAdd, 3, 60},
      {"page down", Qt::Vertical, QAbstractSlider::SliderPageStepAdd, 2, 200},
      {"line left past 0", Qt::Horizontal, QAbstractSlider::SliderSingleStepSub, 4, 0},
      {"pages right to the end", Qt::Horizontal, QAbstractSlider::SliderPageStepAdd, 40, -1},
      {"pages down to the end", Qt::Vertical, QAbstractSlider::SliderPageStepAdd, 40, -1},
      {"page up", Qt::Vertical, QAbstractSlider::SliderPageStepSub, 1, -100},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const bool h = c.orientacion == Qt::Horizontal;
    QScrollBar* barra = h ? Mesa().horizontalScrollBar() : Mesa().verticalScrollBar();
    if (c.esperado >= 0 && c.accion != QAbstractSlider::SliderSingleStepSub) barra->setValue(0);
    for (int i = 0; i < c.veces; ++i) barra->triggerAction(c.accion);
    const int limite = h ? 2000 - Vista()->width() : 1500 - Vista()->height();
    const int esperado = c.esperado == -1 ? limite : c.esperado < -1 ? limite + c.esperado : c.esperado;
    EXPECT_EQ(h ? Mesa().Desplazamiento().x : Mesa().Desplazamiento().y, esperado);
  }
  // At the right end the table's last column is the window's last column.
  Mesa().horizontalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(Mesa().Desplazamiento().x + Vista()->width(), 2000);
}

// The thumb goes where it is put; actions other than lines, pages and the
// thumb (such as the scroll bar's "to the edge") leave the table where it is.
TEST_F(GestosTest, OnlyLinesPagesAndTheThumbScroll) {
  struct Caso {
    const char* nombre;
    Qt::Orientation orientacion;
    QAbstractSlider::SliderAction accion;  // SliderMove: the thumb is put at 300
    int esperado;
  };
  const Caso casos[] = {
      {"thumb right", Qt::Horizontal, QAbstractSlider::SliderMove, 300},
      {"thumb down", Qt::Vertical, QAbstractSlider::SliderMove, 300},
      {"left edge", Qt::Horizontal, QAbstractSlider::SliderToMinimum, 200},
      {"right edge", Qt::Horizontal, QAbstractSlider::SliderToMaximum, 200},
      {"top edge", Qt::Vertical, QAbstractSlider::SliderToMinimum, 200},
      {"bottom edge", Qt::Vertical, QAbstractSlider::SliderToMaximum, 200},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const bool h = c.orientacion == Qt::Horizontal;
    QScrollBar* barra = h ? Mesa().horizontalScrollBar() : Mesa().verticalScrollBar();
    barra->setValue(200);
    ASSERT_EQ(h ? Mesa().Desplazamiento().x : Mesa().Desplazamiento().y, 200);
    if (c.accion == QAbstractSlider::SliderMove)
      barra->setSliderPosition(300);
    else
      barra->triggerAction(c.accion);
    EXPECT_EQ(h ? Mesa().Desplazamiento().x : Mesa().Desplazamiento().y, c.esperado);
    EXPECT_EQ(barra->value(), c.esperado);
  }
}

TEST_F(GestosTest, PaintingShowsTheVisiblePartOfTheTable) {
  Tablero& leds = Coloca(kOrdenLeds);
  Vista()->repaint();
  const QImage vista = Vista()->grab().toImage();
  const QImage& lienzo = QImagenDe(Mesa().Lienzo());
  EXPECT_EQ(lienzo.size(), QSize(2000, 1500));
  for (Punto p : {Punto{leds.EsquinaX() + 5, leds.EsquinaY() + 5}, Punto{5, 300}, Punto{500, 500}})
    EXPECT_EQ(vista.pixel(p.x, p.y), lienzo.pixel(p.x, p.y)) << p.x << "," << p.y;
  Mesa().horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  Vista()->repaint();
  const QImage movida = Vista()->grab().toImage();
  EXPECT_EQ(movida.pixel(leds.EsquinaX() - 15, leds.EsquinaY() + 5),
            lienzo.pixel(leds.EsquinaX() + 5, leds.EsquinaY() + 5));
}

// Wires that are silently discarded.
TEST_F(GestosTest, WiresThatMayNotBeLaidAreDropped) {
  Tablero& p = Coloca(kOrdenProtoboard);
  Orden(7004);
  LlevaChip(0, Hueco(p, Arriba(20, 4)));
  ASSERT_TRUE(mesa.componentes[0].EstaInsertado());
  ASSERT_TRUE(Cablea(Terminal(*mesa.fuentedc, 0), Hueco(p, RielSuperior(0, 3))));
  struct Caso {
    const char* nombre;
    Punto desde, hasta;
  };
  const Caso casos[] = {
      {"same column", Hueco(p, Arriba(1, 0)), Hueco(p, Arriba(1, 2))},
      {"own start port", Hueco(p, Arriba(2, 0)), Hueco(p, Arriba(2, 0))},
      {"onto a chip pin", Hueco(p, Arriba(12, 0)), Hueco(p, Arriba(21, 4))},
      {"onto nothing", Hueco(p, Arriba(6, 0)), {600, 700}},
      {"onto a used port", Hueco(p, Arriba(7, 0)), Terminal(*mesa.fuentedc, 0)},
      {"two driving nets", Terminal(*mesa.fuentedc, 4), Hueco(p, RielSuperior(0, 30))},
  };
  doc.bModificado = false;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_FALSE(Cablea(c.desde, c.hasta));
    EXPECT_FALSE(mesa.cables.EstaCreando());
  }
  EXPECT_FALSE(doc.bModificado);
  // Pressing on a used port starts nothing either.
  Presiona(Terminal(*mesa.fuentedc, 0));
  EXPECT_FALSE(mesa.cables.EstaCreando());
  Suelta(Terminal(*mesa.fuentedc, 0));
}

TEST_F(GestosTest, WireFollowsThePointerWhileLaid) {
  Tablero& p = Coloca(kOrdenProtoboard);
  const Punto a = Hueco(p, Arriba(3, 0));
  Presiona({a.x + 2, a.y - 2});  // off centre: the wire starts at the centre
  ASSERT_TRUE(mesa.cables.EstaCreando());
  EXPECT_EQ(mesa.cables.EnConstruccion().P(0), a);
  Mueve({a.x + 50, a.y + 200});
  EXPECT_EQ(mesa.cables.EnConstruccion().P(5), (Punto{a.x + 50, a.y + 200}));
  const Punto b = Hueco(p, Abajo(30, 2));
  Suelta({b.x - 2, b.y + 2});
  ASSERT_EQ(mesa.cables.lista.size(), 1u);
  EXPECT_EQ(mesa.cables.lista[0].P(5), b);
  EXPECT_EQ(mesa.cables.lista[0].TableroA(), p.Identificador());
  EXPECT_TRUE(doc.bModificado);
}

// While the module is on, a press on a wire's band or on a board's handle
// changes nothing and the status bar says why.
TEST_F(GestosTest, WiresAndBoardsStayPutWhileOnAndTheStatusBarSaysWhy) {
  Tablero& p = Coloca(kOrdenProtoboard);
  ASSERT_TRUE(Cablea(Hueco(p, Arriba(3, 0)), Hueco(p, Arriba(40, 0))));
  const int pasos = ventana->Pasos().Pila().count();
  Clic(InterruptorDeFuente());
  ASSERT_TRUE(mesa.bON);
  doc.bModificado = false;
  const Cable antes = mesa.cables.lista[0];
  const Punto medio{(antes.AX() + antes.BX()) / 2, antes.AY()};
  const Punto esquina{p.EsquinaX(), p.EsquinaY()};
  const QString razon = QStringLiteral("Apague el módulo antes de modificar el circuito.");

  struct Caso {
    const char* nombre;
    Punto desde;
  };
  for (const Caso& c : {Caso{"wire band", medio}, Caso{"board handle", Asa(p)}}) {
    SCOPED_TRACE(c.nombre);
    Presiona(c.desde);
    EXPECT_FALSE(mesa.cables.HaCambiado());
    EXPECT_EQ(ventana->TextoDeEstado(0), razon);
    Mueve({c.desde.x + 20, c.desde.y - 30});
    Suelta({c.desde.x + 20, c.desde.y - 30});
    for (int i = 0; i < 6; ++i) EXPECT_EQ(mesa.cables.lista[0].P(i), antes.P(i)) << i;
    EXPECT_EQ((Punto{p.EsquinaX(), p.EsquinaY()}), esquina);
    EXPECT_FALSE(doc.bModificado);
    EXPECT_EQ(ventana->Pasos().Pila().count(), pasos);
    EXPECT_TRUE(dialogos.llamadas.empty());
  }
}

TEST_F(GestosTest, ChipSnapsOnePixelLeftOfTheHoleCentre) {
  Tablero& p = Coloca(kOrdenProtoboard);
  Orden(7000);
  const Punto e20 = Hueco(p, Arriba(20, 4));
  LlevaChip(0, {e20.x + 2, e20.y - 3});  // near the centre, inside the hole
  const Componente& c = mesa.componentes[0];
  ASSERT_TRUE(c.EstaInsertado());
  EXPECT_EQ(c.NumeroDeProtoboard(), p.Identificador());
  EXPECT_EQ((Punto{c.Ubicacion().x + c.Desplazamiento().x, c.Ubicacion().y + c.Desplazamiento().y}),
            (Punto{e20.x - 1, e20.y}));
  EXPECT_FALSE(p.DireccionDePuerto(Arriba(20, 4))->EstaLibre());
  EXPECT_FALSE(p.DireccionDePuerto(Abajo(26, 0))->EstaLibre());
  EXPECT_TRUE(doc.bModificado);
}

// Chips dropped where they may not go return to the waiting place.
TEST_F(GestosTest, RefusedChipsGoBackToTheWaitingPlace) {
  Tablero& p = Coloca(kOrdenProtoboard);
  Tablero& llaves = Coloca(kOrdenInterruptores);
  LlevaTablero(llaves, {200, 450});
  struct Caso {
    const char* nombre;
    Punto destino;
  };
  const Caso casos[] = {
      {"switch terminal", Terminal(llaves, 0)},
      {"row D", Hueco(p, Arriba(10, 3))},
      {"past column 64", Hueco(p, Arriba(59, 4))},
      {"empty table", {700, 700}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    mesa.componentes.Vacia();
    Orden(7000);
    LlevaChip(0, c.destino);
    EXPECT_FALSE(mesa.componentes[0].EstaInsertado());
    EXPECT_EQ(mesa.componentes[0].Ubicacion(), (Punto{20, 40}));
    EXPECT_FALSE(mesa.componentes.EstaMoviendo());
  }
}

TEST_F(GestosTest, PluggedChipIsPulledOutWhenDraggedAndDeletedByRightClick) {
  Tablero& p = Coloca(kOrdenProtoboard);
  Orden(7000);
  LlevaChip(0, Hueco(p, Arriba(10, 4)));
  ASSERT_TRUE(mesa.componentes[0].EstaInsertado());
  // Drag it to another column: the old holes are free, the new ones taken.
  LlevaChip(0, Hueco(p, Arriba(30, 4)));
  EXPECT_TRUE(mesa.componentes[0].EstaInsertado());
  EXPECT_TRUE(p.DireccionDePuerto(Arriba(10, 4))->EstaLibre());
  EXPECT_FALSE(p.DireccionDePuerto(Arriba(30, 4))->EstaLibre());
  // Output pin 3 marked its column; deleting the chip clears it.
  EXPECT_EQ(p.DireccionDePuerto(Abajo(32, 4))->Tipo(), 'S');
  doc.bModificado = false;
  const Componente& c = mesa.componentes[0];
  Clic({c.Ubicacion().x + c.Ancho() / 2, c.Ubicacion().y + c.Alto() / 2}, Qt::RightButton);
  EXPECT_EQ(mesa.componentes.Cuantos(), 0);
  EXPECT_TRUE(p.DireccionDePuerto(Arriba(30, 4))->EstaLibre());
  EXPECT_EQ(p.DireccionDePuerto(Abajo(32, 4))->Tipo(), 'F');
  EXPECT_TRUE(doc.bModificado);
}

TEST_F(GestosTest, RightClickOnHandlesRemovesOrHidesCleanBoards) {
  Tablero& p = Coloca(kOrdenProtoboard);
  Orden(kOrdenTemporizador);
  // The supply is never offered.
  Clic(Asa(*mesa.fuentedc), Qt::RightButton);
  EXPECT_EQ(mesa.tablero[0].get(), mesa.fuentedc);
  // A clean breadboard goes.
  doc.bModificado = false;
  Clic(Asa(p), Qt::RightButton);
  EXPECT_EQ(mesa.tablero.size(), 2u);
  EXPECT_TRUE(doc.bModificado);
  // A wired clock stays, with the message; once clean it is hidden.
  auto* reloj = static_cast<TableroDeTemporizadores*>(mesa.reloj);
  ASSERT_TRUE(Cablea(Terminal(*mesa.fuentedc, 1), Terminal(*reloj, TableroDeTemporizadores::kPuertoVcc)));
  Clic(Asa(*reloj), Qt::RightButton);
  EXPECT_TRUE(reloj->EstaVisible());
  EXPECT_EQ(TextosDeMensajes(), (std::vector<std::string>{"Primero debe retirar los cables y componentes."}));
  const Cable& c = mesa.cables.lista[0];
  Clic(c.P(2).x == c.P(0).x ? Punto{c.P(0).x, (c.P(0).y + c.P(2).y) / 2} : Punto{(c.P(0).x + c.P(2).x) / 2, c.P(0).y},
       Qt::RightButton);
  ASSERT_TRUE(mesa.cables.lista.empty());
  EXPECT_TRUE(reloj->EstaLimpio());
  Clic(Asa(*reloj), Qt::RightButton);
  EXPECT_FALSE(reloj->EstaVisible());
  EXPECT_EQ(mesa.tablero.size(), 2u);
}

TEST_F(GestosTest, PushButtonIsHighOnlyWhileHeldEvenIfReleasedElsewhere) {
  Tablero& botones = Coloca(kOrdenPulsadores);
  auto& leds = static_cast<TableroDeLeds&>(Coloca(kOrdenLeds));
  LlevaTablero(botones, {150, 420});
  LlevaTablero(leds, {450, 420});
  Tablero& f = *mesa.fuentedc;
  ASSERT_TRUE(Cablea(Terminal(botones, TableroDePulsadores::kPuertoVcc), Terminal(f, 0)));
  ASSERT_TRUE(Cablea(Terminal(botones, TableroDePulsadores::kPuertoGnd), Terminal(f, 4)));
  ASSERT_TRUE(Cablea(Terminal(botones, 3), Terminal(leds, 2)));
  ASSERT_TRUE(Cablea(Terminal(leds, TableroDeLeds::kPuertoTierra), Terminal(f, 5)));
  Clic(InterruptorDeFuente());
  Presiona(Palanca(botones, 1));
  EXPECT_TRUE(leds.EstadoDeLed(2));
  Mueve({900, 600});
  EXPECT_TRUE(leds.EstadoDeLed(2));
  Suelta({900, 600});
  EXPECT_FALSE(leds.EstadoDeLed(2));
  EXPECT_EQ(botones.EstadoDeEntrada(1), 0);
}

TEST_F(GestosTest, SwitchFlipsOnEveryClickAndSupplyTogglesPower) {
  Tablero& llaves = Coloca(kOrdenInterruptores);
  // Off, a click flips the lever but settles nothing.
  Clic(Palanca(llaves, 2));
  EXPECT_EQ(llaves.EstadoDeEntrada(2), 1);
  // A quick second click counts as a click.
  QTest::mouseDClick(Vista(), Qt::LeftButton, {}, EnVentana(Palanca(llaves, 2)));
  EXPECT_EQ(llaves.EstadoDeEntrada(2), 1);  // two more presses
  Clic(InterruptorDeFuente());
  EXPECT_TRUE(mesa.bON);
  EXPECT_EQ(mesa.fuentedc->EstadoDeEntrada(0), 1);
  Clic(InterruptorDeFuente());
  EXPECT_FALSE(mesa.bON);
}

// Where boards overlap, the first in list order answers the press.
TEST_F(GestosTest, FirstBoardInListOrderWinsWhereBoardsOverlap) {
  Tablero& a = Coloca(kOrdenInterruptores);
  Tablero& b = Coloca(kOrdenInterruptores);
  LlevaTablero(b, {a.EsquinaX(), a.EsquinaY()});
  ASSERT_EQ(b.EsquinaX(), a.EsquinaX());
  Clic(Palanca(a, 4));
  EXPECT_EQ(a.EstadoDeEntrada(4), 1);
  EXPECT_EQ(b.EstadoDeEntrada(4), 0);
}

}  // namespace
}  // namespace banco

namespace banco {
namespace {

// Presses the table does not handle itself go to the boards: a PLA crosspoint.
TEST_F(GestosTest, PressOnAPlaCrosspointTogglesItsDot) {
  auto& pla = static_cast<TableroPLA&>(Coloca(kOrdenPLA));
  ASSERT_EQ(pla.Tipo(), kPLA);
  const int k = TableroPLA::kCruces - 1;
  const Punto cruce = Mas(pla, pla.PuntoDeCruce(k));
  Clic(cruce);
  EXPECT_TRUE(pla.Fusible(k));
  EXPECT_FALSE(mesa.cables.EstaCreando());
  Clic(cruce);
  EXPECT_FALSE(pla.Fusible(k));
}

}  // namespace
}  // namespace banco

namespace banco {
namespace {

// A New run from the keyboard while a board is held by its handle replaces
// the table: the rest of the drag moves nothing and nothing breaks.
TEST_F(BancoTest, UnNuevoDuranteElArrastreDeUnTableroNoMueveNada) {
  Tablero& leds = Coloca(kOrdenLeds);
  Presiona(Asa(leds));
  dialogos.respuestas.push_back(Respuesta::No);  // do not save the modified circuit
  Orden(kOrdenNuevo);
  ASSERT_EQ(mesa.tablero.size(), 2u);
  const Punto fuente{mesa.fuentedc->EsquinaX(), mesa.fuentedc->EsquinaY()};
  Mueve({600, 500});
  Suelta({600, 500});
  EXPECT_EQ(mesa.fuentedc->EsquinaX(), fuente.x);
  EXPECT_EQ(mesa.fuentedc->EsquinaY(), fuente.y);
  EXPECT_EQ(mesa.tablero.size(), 2u);
}

}  // namespace
}  // namespace banco
