// Mouse edits on both grids and their layout for every variable count.
#include <QPainter>
#include <QScrollBar>
#include <functional>
#include <map>

#include "forma.h"

// The forward declaration lets `Edicion::gesto` take an `EdicionesConRaton&` before that class is
// defined below.
class EdicionesConRaton;

namespace {

// One mouse case: the name shown by `SCOPED_TRACE`, the gesture run on the fixture, and the
// minterms whose map text is checked afterwards.
struct Edicion {
  const char* nombre;
  std::function<void(EdicionesConRaton&)> gesto;
  std::vector<std::pair<int, QString>> esperado;  // minterm, map text ("" undefined)
};

}  // namespace

class EdicionesConRaton : public FormaMapelio, public ::testing::WithParamInterface<int> {
 public:
  // The table is a function-local static built on the first call, and each test parameter indexes
  // it, so `Range(0, 5)` in the instantiation must match its five entries.
  static const std::vector<Edicion>& Ediciones() {
    static const std::vector<Edicion> tabla = {
        {"arrastre de la columna de salida sobre 4..7 llena la fila 01 del mapa",
         [](EdicionesConRaton& e) { e.Arrastra(e.forma->sgVerdad, 5, 5, 5, 8); },
         {{4, "1"}, {5, "1"}, {6, "1"}, {7, "1"}, {3, ""}, {8, ""}}},
        {"selección que no llega a la salida no cambia nada",
         [](EdicionesConRaton& e) { e.Arrastra(e.forma->sgVerdad, 1, 2, 4, 4); },
         {{1, ""}, {2, ""}, {3, ""}}},
        {"clic derecho con X sobre el 9 aunque hubiera otro rango elegido",
         [](EdicionesConRaton& e) {
           // X is chosen and a wider range is selected first, yet only minterm 9 is expected to
           // change. Truth-table row 10 is minterm 9 because row 0 is the header, and column 5 is
           // the output for four variables.
           e.forma->rbPonX->setChecked(true);
           e.forma->sgVerdad->Selection(RangoCeldas{1, 1, 5, 4});
           e.Click(e.forma->sgVerdad, 5, 10, Qt::RightButton);
         },
         {{9, "X"}, {0, ""}, {3, ""}}},
        {"rectángulo de 2x2 en el mapa escribe sus cuatro celdas con 0",
         [](EdicionesConRaton& e) {
           e.forma->rbPon0->setChecked(true);
           // Map cells (2,2) to (3,3) are minterms 5, 7, 13 and 15. Their neighbours 4 and 6 must
           // stay empty.
           e.Arrastra(e.forma->sgKarna, 2, 2, 3, 3);  // rows 01, 11 by columns 01, 11
         },
         {{5, "0"}, {7, "0"}, {13, "0"}, {15, "0"}, {4, ""}, {6, ""}}},
        {"clic derecho en el mapa con la selección en la esquina no escribe nada",
         [](EdicionesConRaton& e) {
           // With the selection in the header corner, the right click on (2,2) leaves minterm 5
           // empty.
           e.forma->sgKarna->Selection(RangoCeldas{0, 0, 0, 0});
           e.Click(e.forma->sgKarna, 2, 2, Qt::RightButton);
         },
         {{0, ""}, {5, ""}}},
    };
    return tabla;
  }
};

TEST_P(EdicionesConRaton, EscribeLasEntradasDeAmbasRejillas) {
  const Edicion& caso = EdicionesConRaton::Ediciones()[static_cast<size_t>(GetParam())];
  SCOPED_TRACE(caso.nombre);
  // The changed flag is cleared first, so the check after the gesture shows the gesture set it.
  // That check holds even for the cases whose expected entries are all empty.
  forma->modelo.DatosCambiados(false);
  caso.gesto(*this);
  EXPECT_TRUE(forma->modelo.DatosCambiados());
  for (const auto& [m, texto] : caso.esperado) {
    EXPECT_EQ(Mapa(m), texto) << "map, minterm " << m;
    // The truth table shows the map text after two spaces, and an undefined entry shows as a null
    // `QString`.
    EXPECT_EQ(Salida(m), texto.isEmpty() ? QString() : QStringLiteral("  ") + texto) << "truth table, minterm " << m;
  }
  EXPECT_EQ(forma->sgKarna->Cells(0, 0), "");
}

// `Range(0, 5)` yields the indices 0 to 4, one per table entry.
INSTANTIATE_TEST_SUITE_P(Gestos, EdicionesConRaton, ::testing::Range(0, 5));

TEST_F(FormaMapelio, ClickEnLaCabeceraNoEdita) {
  // Clicks on row 0, the header of both grids, must leave the changed flag false.
  forma->modelo.DatosCambiados(false);
  Click(forma->sgVerdad, 5, 0);
  Click(forma->sgKarna, 2, 0);
  EXPECT_FALSE(forma->modelo.DatosCambiados());
}

// The expected layout for one variable count.
struct Disposicion {
  int numVar;
  QSize verdad;
  bool barra;
  QSize mapa;
  QString cabeceraColumna3;
  QString etiquetaFilas;
  QString etiquetaColumnas;
  int xKarna;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Disposicion& c, std::ostream* os) { *os << c.numVar << " variables"; }

class DisposicionDeRejillas : public FormaMapelio, public ::testing::WithParamInterface<Disposicion> {};

TEST_P(DisposicionDeRejillas, TamanosCabecerasYEtiquetas) {
  const Disposicion d = GetParam();
  // Minterm 1 is written before the count changes. The loop further down then expects every map
  // cell to be empty, so the change clears the entries.
  ClickMinterm(1);
  forma->udUno->Position(d.numVar);
  forma->udUnoClick(true);
  EXPECT_EQ(forma->funcion().NumVar(), d.numVar);
  EXPECT_EQ(forma->lblNumVar->text(), QString::number(d.numVar));
  EXPECT_EQ(forma->sgVerdad->size(), d.verdad);
  EXPECT_EQ(forma->sgVerdad->TieneBarraVertical(), d.barra);
  EXPECT_EQ(forma->sgVerdad->ColCount(), d.numVar + 2);
  // There is one row per minterm plus the header: 9 rows for 3 variables, 257 for 8.
  EXPECT_EQ(forma->sgVerdad->RowCount(), (1 << d.numVar) + 1);
  EXPECT_EQ(forma->sgKarna->size(), d.mapa);
  EXPECT_EQ(forma->sgKarna->Cells(3, 0), d.cabeceraColumna3);
  EXPECT_EQ(forma->lblTag1->text(), d.etiquetaFilas);
  EXPECT_EQ(forma->lblTag2->text(), d.etiquetaColumnas);
  EXPECT_EQ(forma->lblKarna->x(), d.xKarna);
  EXPECT_EQ(forma->lblVerdad->x(), 10 * d.numVar);
  EXPECT_EQ(forma->bVerdad->size(), d.verdad + QSize(8, 8));
  // The bar's maximum is 8 per minterm: 128 for four variables, 2048 for eight.
  EXPECT_EQ(forma->pBar->maximum(), 8 << d.numVar);
  for (int m = 0; m < (1 << d.numVar); ++m) ASSERT_EQ(Mapa(m), "") << m;
  // The last minterm's row can be reached and edited (scrolled into view when needed).
  const int ultimo = (1 << d.numVar) - 1;
  // Column `numVar + 1` is the output, and row `ultimo + 1` holds the last minterm.
  Click(forma->sgVerdad, d.numVar + 1, ultimo + 1);
  EXPECT_EQ(Mapa(ultimo), "1");
}

// The table is 21 px per variable plus 45, or plus 62 with the scroll bar. Its height is 21 px per
// row plus 1, capped at 500 once it scrolls. A map side is 27 px per column or row including the
// header, plus 3: for 8 variables, 17 * 27 + 3 = 462.
INSTANTIATE_TEST_SUITE_P(
    PorNumeroDeVariables, DisposicionDeRejillas,
    ::testing::Values(Disposicion{3, {21 * 3 + 45, 9 * 21 + 1}, false, {5 * 27 + 3, 3 * 27 + 3}, "11", "a", "bc", 330},
                      Disposicion{
                          4, {21 * 4 + 45, 17 * 21 + 1}, false, {5 * 27 + 3, 5 * 27 + 3}, "11", "ab", "cd", 330},
                      Disposicion{5, {21 * 5 + 62, 500}, true, {9 * 27 + 3, 5 * 27 + 3}, "011", "ab", "cde", 405},
                      Disposicion{6, {21 * 6 + 62, 500}, true, {9 * 27 + 3, 9 * 27 + 3}, "011", "abc", "def", 405},
                      Disposicion{7, {21 * 7 + 62, 500}, true, {17 * 27 + 3, 9 * 27 + 3}, "0011", "abc", "defg", 480},
                      Disposicion{8, {21 * 8 + 62, 500}, true, {462, 462}, "0011", "abcd", "efgh", 480}));

// The state each cell is drawn with: the current cell lies inside the selection, so it is
// drawn as selected, with the focus on top while the grid has the focus.
TEST_F(RejillaSuelta, LaCeldaActualTambienSeDibujaSeleccionada) {
  // Setting the selection makes its top-left cell, (1,1), the current cell.
  g->Selection(RangoCeldas{1, 1, 2, 2});  // current cell (1, 1)

  struct Caso {
    int col, fila;
    int conFoco, sinFoco;
  };
  const Caso casos[] = {
      {0, 0, ceFija, ceFija},
      {1, 0, ceFija, ceFija},
      {0, 1, ceFija, ceFija},
      {1, 1, ceSeleccionada | ceEnfocada, ceSeleccionada},
      {2, 2, ceSeleccionada, ceSeleccionada},
      {3, 1, 0, 0},
      {3, 3, 0, 0},
  };
  for (bool foco : {true, false}) {
    // Focus is removed only on the second pass.
    if (!foco) g->clearFocus();
    // The map is emptied so the repaint refills it. A cell left unpainted reads as 0 through
    // `operator[]`.
    estados.clear();
    g->viewport()->repaint();
    for (const Caso& k : casos)
      EXPECT_EQ(estados[std::make_pair(k.col, k.fila)], foco ? k.conFoco : k.sinFoco)
          << "cell " << k.col << "," << k.fila << (foco ? " with" : " without") << " focus";
  }
}

// A clicked map cell shows in the selection colour; a click on the tree moves the selection
// to the header corner, so every data cell is grey again.
TEST_F(FormaMapelio, CeldaElegidaDelMapaEnColorDeSeleccion) {
  forma->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(forma.get()));
  auto fondo = [this](int m) {
    const Celda c = forma->funcion().CeldaDeMinterm(m);
    const QRect r = forma->sgKarna->RectCelda(c.columna, c.fila);
    // The colour is sampled 3 px inside the bottom-left corner of the minterm's cell, from an
    // image of the viewport.
    return forma->sgKarna->viewport()->grab().toImage().pixelColor(r.left() + 3, r.bottom() - 3);
  };
  const QColor seleccion = forma->palette().color(QPalette::Highlight);
  ClickMinterm(5);
  // The map must have focus for the clicked cell to show the highlight colour.
  forma->sgKarna->setFocus();
  ASSERT_TRUE(forma->sgKarna->hasFocus());
  EXPECT_EQ(fondo(5), seleccion);
  EXPECT_EQ(fondo(0), QColor(0xEE, 0xEE, 0xEE));

  forma->sbHazlo->click();
  // Picking this term is expected to turn minterm 5's cell light green (0xAAFFAA) while minterm 0
  // stays grey.
  forma->tvSolu->setCurrentItem(forma->BuscaNodo(QStringLiteral("|a·b·|c·d"), true));
  forma->tvSoluClick();
  EXPECT_EQ(fondo(5), QColor(0xAA, 0xFF, 0xAA));
  EXPECT_EQ(fondo(0), QColor(0xEE, 0xEE, 0xEE));
}
