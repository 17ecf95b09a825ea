// Zoom of the work table: the menu and the keys change it, the scroll bars
// follow, and every gesture acts on the same table points at every zoom.
#include <QActionGroup>
#include <QMenuBar>
#include <QScrollBar>
#include <QWheelEvent>

#include <QApplication>
#include <algorithm>
#include <string>

#include "banco.h"
#include "brenvola/app/historial.h"

namespace banco {
namespace {

using ZoomTest = BancoTest;

// Looks through the menu bar for a top-level "Ver" entry that has a submenu, skipping any "Ver"
// action without one, and returns the first item whose text matches exactly, such as "150 %"; it
// returns nullptr when no item matches, so callers must check the result before using it.
QAction* EntradaDeVer(VentanaPrincipal& v, const QString& texto) {
  for (QAction* menu : v.menuBar()->actions()) {
    if (menu->text() != QStringLiteral("Ver") || menu->menu() == nullptr) continue;
    for (QAction* a : menu->menu()->actions())
      if (a->text() == texto) return a;
  }
  return nullptr;
}

// Builds the same circuit at each zoom through mouse gestures and compares the table's text with
// the one built at 100 %. Any gesture that maps viewport pixels to the wrong table point shows up
// as a different text.
TEST_F(ZoomTest, ChipsAndWiresLandOnTheSamePointsAtEveryZoom) {
  std::string referencia;
  for (int zoom : {100, 200, 50, 75, 150}) {
    SCOPED_TRACE(zoom);
    // Starts from a new circuit each time, so that every pass builds on the same empty table.
    Orden(kOrdenNuevo);
    Mesa().CambiaZoom(zoom);
    ASSERT_EQ(Mesa().Zoom(), zoom);
    // Somewhere other than the table's corner.
    Mesa().horizontalScrollBar()->setValue(zoom);
    Mesa().verticalScrollBar()->setValue(zoom / 2);
    // A breadboard moved by its handle, a chip dragged into it, two wires.
    Tablero& p = Coloca(kOrdenProtoboard);
    LlevaTablero(p, {320, 260});
    Orden(7004);
    LlevaChip(0, Hueco(p, Arriba(20, 4)));
    EXPECT_TRUE(mesa.componentes[0].EstaInsertado());
    EXPECT_TRUE(Cablea(Terminal(*mesa.fuentedc, 0), Hueco(p, RielSuperior(0, 3))));
    EXPECT_TRUE(Cablea(Hueco(p, Arriba(3, 0)), Hueco(p, Arriba(40, 0))));
    const std::string texto = TextoDeMesa(mesa);
    // 100 comes first in the list, so the reference is set before any comparison. Moved later, the
    // earlier passes would be compared with an empty string.
    if (zoom == 100)
      referencia = texto;
    else
      EXPECT_EQ(texto, referencia);
  }
}

TEST_F(ZoomTest, MenuAndKeysChangeTheZoomAndTheMenuFollows) {
  // Each zoom of the list must appear in "Ver" as a checkable "N %" item, and triggering that item
  // must both set the zoom and check the item.
  for (int zoom : MesaDeTrabajo::kZooms) {
    QAction* a = EntradaDeVer(*ventana, QStringLiteral("%1 %").arg(zoom));
    ASSERT_NE(a, nullptr) << zoom;
    EXPECT_TRUE(a->isCheckable());
    a->trigger();
    EXPECT_EQ(Mesa().Zoom(), zoom);
    EXPECT_TRUE(a->isChecked());
  }
  struct Caso {
    QKeySequence teclas;
    int antes, despues;
  };
  // The cases expect the keys to step through neighbouring zooms and stop at the ends. From 100,
  // Ctrl++ gives 150 and Ctrl+- gives 75, while 200 and 50 stay where they are. Ctrl+0 and Ctrl+=
  // both return to 100.
  const Caso casos[] = {
      {QKeySequence(QStringLiteral("Ctrl++")), 100, 150}, {QKeySequence(QStringLiteral("Ctrl++")), 200, 200},
      {QKeySequence(QStringLiteral("Ctrl+-")), 100, 75},  {QKeySequence(QStringLiteral("Ctrl+-")), 50, 50},
      {QKeySequence(QStringLiteral("Ctrl+0")), 50, 100},  {QKeySequence(QStringLiteral("Ctrl+=")), 75, 100},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.teclas.toString().toStdString() + " from " + std::to_string(c.antes));
    Mesa().CambiaZoom(c.antes);
    QTest::keySequence(ventana.get(), c.teclas);
    EXPECT_EQ(Mesa().Zoom(), c.despues);
    // The item is used without a null check, which relies on each expected zoom having been found
    // by the first loop.
    EXPECT_TRUE(EntradaDeVer(*ventana, QStringLiteral("%1 %").arg(c.despues))->isChecked());
  }
}

// The test starts at 100 %, as the expected 150 after one notch up implies. Two notches down then
// give 150 → 100 → 75. A wheel turn without Ctrl leaves the zoom as it is.
TEST_F(ZoomTest, CtrlWheelZoomsAboutThePointerAndThePlainWheelDoesNot) {
  const QPoint puntero(300, 200);
  QTest::mouseMove(Vista(), puntero);
  const QString antes = ventana->TextoDeEstado(3);
  auto rueda = [&](int giro, Qt::KeyboardModifiers teclas) {
    // The constructor takes the pointer's local and global position, no pixel delta, an angle
    // delta of `giro` on the vertical axis (120 is one notch), no buttons, the given modifiers and
    // no scroll phase.
    QWheelEvent e(QPointF(puntero), Vista()->mapToGlobal(QPointF(puntero)), QPoint(), QPoint(0, giro), Qt::NoButton,
                  teclas, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Vista(), &e);
  };
  rueda(120, Qt::ControlModifier);
  EXPECT_EQ(Mesa().Zoom(), 150);
  // Moves the pointer one pixel away and back, so that status field 3 is refreshed for whatever
  // table point now lies under the pointer.
  QTest::mouseMove(Vista(), puntero + QPoint(1, 0));
  QTest::mouseMove(Vista(), puntero);
  EXPECT_EQ(ventana->TextoDeEstado(3), antes);  // the point under the pointer stays
  rueda(-240, Qt::ControlModifier);
  EXPECT_EQ(Mesa().Zoom(), 75);
  rueda(-120, Qt::NoModifier);
  EXPECT_EQ(Mesa().Zoom(), 75);
}

TEST_F(ZoomTest, TheScrollRangeFollowsTheZoom) {
  const QSize vista = Vista()->size();
  for (int zoom : MesaDeTrabajo::kZooms) {
    SCOPED_TRACE(zoom);
    Mesa().CambiaZoom(zoom);
    // The table is 2000 × 1500 points, scaled by the zoom and rounded up. At 75 % the width is
    // (150000 + 99) / 100 = 1500. The maximum is that size less the viewport, and never below 0.
    EXPECT_EQ(Mesa().horizontalScrollBar()->maximum(), std::max(0, (2000 * zoom + 99) / 100 - vista.width()));
    EXPECT_EQ(Mesa().verticalScrollBar()->maximum(), std::max(0, (1500 * zoom + 99) / 100 - vista.height()));
    EXPECT_EQ(Mesa().horizontalScrollBar()->pageStep(), vista.width());
  }
  // Scrolled to the far corner at 200 %, the table's last point is shown in
  // the viewport's last pixels.
  Mesa().CambiaZoom(200);
  Mesa().horizontalScrollBar()->setValue(Mesa().horizontalScrollBar()->maximum());
  Mesa().verticalScrollBar()->setValue(Mesa().verticalScrollBar()->maximum());
  // At 200 % the content is 4000 pixels wide and the maximum scroll is 4000 − w. Point 1999 lies
  // at pixel 3998, and 3998 − (4000 − w) gives w − 2.
  EXPECT_EQ(Mesa().EnVista({1999, 1499}), QPoint(vista.width() - 2, vista.height() - 2));
}

}  // namespace
}  // namespace banco
