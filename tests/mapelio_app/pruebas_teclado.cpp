// Keyboard entry on both grids: moving the current cell, writing and emptying entries, the
// lock, and the truth table scrolling to keep the current row in view.
#include <QPainter>
#include <QScrollBar>
#include <map>

#include "forma.h"

namespace {

struct Tecla {
  Qt::Key tecla;
  Qt::KeyboardModifiers modificadores = Qt::NoModifier;
};

void Pulsa(Rejilla* g, const std::vector<Tecla>& teclas) {
  for (const Tecla& t : teclas) QTest::keyClick(g, t.tecla, t.modificadores);
}

void CuentaDeVariables(TForm1& f, int n) {
  while (f.funcion().NumVar() < n) f.udUno->Arriba()->click();
  while (f.funcion().NumVar() > n) f.udUno->Abajo()->click();
}

struct Movimiento {
  const char* nombre;
  bool mapa;  // otherwise the truth table
  int numVar;
  std::pair<int, int> inicio;  // (column, row) clicked first
  std::vector<Tecla> teclas;
  std::pair<int, int> final;
};

const Movimiento kMovimientos[] = {
    {"mapa: izquierda y arriba se paran en la primera celda de datos",
     true,
     4,
     {1, 1},
     {{Qt::Key_Left}, {Qt::Key_Up}, {Qt::Key_Left}},
     {1, 1}},
    {"mapa: derecha y abajo se paran en la última",
     true,
     4,
     {1, 1},
     {{Qt::Key_Right},
      {Qt::Key_Right},
      {Qt::Key_Right},
      {Qt::Key_Right},
      {Qt::Key_Right},
      {Qt::Key_Down},
      {Qt::Key_Down},
      {Qt::Key_Down},
      {Qt::Key_Down},
      {Qt::Key_Down}},
     {4, 4}},
    {"mapa: cada flecha mueve una celda desde la pulsada", true, 4, {2, 3}, {{Qt::Key_Right}, {Qt::Key_Up}}, {3, 2}},
    {"mapa: Fin, última columna de la fila", true, 4, {2, 3}, {{Qt::Key_End}}, {4, 3}},
    {"mapa: Inicio, primera columna de datos", true, 4, {3, 3}, {{Qt::Key_Home}}, {1, 3}},
    {"mapa: Ctrl+Fin, última celda", true, 4, {2, 2}, {{Qt::Key_End, Qt::ControlModifier}}, {4, 4}},
    {"mapa: Ctrl+Inicio, primera celda", true, 4, {3, 3}, {{Qt::Key_Home, Qt::ControlModifier}}, {1, 1}},
    {"mapa: AvPág, última fila", true, 4, {2, 2}, {{Qt::Key_PageDown}}, {2, 4}},
    {"mapa: RePág, primera fila", true, 4, {2, 4}, {{Qt::Key_PageUp}}, {2, 1}},
    {"mapa de 3 variables: 4 x 2 celdas",
     true,
     3,
     {1, 1},
     {{Qt::Key_End, Qt::ControlModifier}, {Qt::Key_Down}},
     {4, 2}},
    {"mapa de 8 variables: 16 x 16 celdas",
     true,
     8,
     {1, 1},
     {{Qt::Key_End, Qt::ControlModifier}, {Qt::Key_Right}},
     {16, 16}},
    {"tabla: arriba se para en el minterm 0 e izquierda en la columna de los números",
     false,
     4,
     {5, 1},
     {{Qt::Key_Up}, {Qt::Key_Left}, {Qt::Key_Left}, {Qt::Key_Left}, {Qt::Key_Left}, {Qt::Key_Left}, {Qt::Key_Left}},
     {0, 1}},
    {"tabla: derecha se para en la salida",
     false,
     4,
     {3, 4},
     {{Qt::Key_Right}, {Qt::Key_Right}, {Qt::Key_Right}},
     {5, 4}},
    {"tabla de 3 variables: abajo se para en el minterm 7",
     false,
     3,
     {4, 6},
     {{Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Down}},
     {4, 8}},
    {"tabla: Ctrl+Fin, salida del último minterm", false, 5, {1, 3}, {{Qt::Key_End, Qt::ControlModifier}}, {6, 32}},
};

}  // namespace

TEST_F(FormaMapelio, LasTeclasMuevenLaCeldaActualYSeParanEnLosBordes) {
  for (const Movimiento& caso : kMovimientos) {
    SCOPED_TRACE(caso.nombre);
    CuentaDeVariables(*forma, caso.numVar);
    Rejilla* g = caso.mapa ? forma->sgKarna : forma->sgVerdad;
    // Clicking makes the cell current; on the map it also writes, which does not matter here.
    Click(g, caso.inicio.first, caso.inicio.second);
    ASSERT_EQ(std::make_pair(g->ColActual(), g->FilaActual()), caso.inicio);
    Pulsa(g, caso.teclas);
    EXPECT_EQ(std::make_pair(g->ColActual(), g->FilaActual()), caso.final);
    // The moved cell is the whole selection, as after a click.
    const RangoCeldas s = g->Selection();
    EXPECT_EQ(std::make_pair(s.izquierda, s.arriba), caso.final);
    EXPECT_EQ(std::make_pair(s.derecha, s.abajo), caso.final);
  }
}

namespace {

struct Escritura {
  const char* nombre;
  bool mapa;
  std::vector<Tecla> teclas;  // after moving to minterm 5
  QString esperado;           // map text of minterm 5
  bool cambia;                // the data counts as changed
};

const Escritura kEscrituras[] = {
    {"1 en el mapa", true, {{Qt::Key_1}}, "1", true},
    {"0 en el mapa", true, {{Qt::Key_0}}, "0", true},
    {"x minúscula en el mapa", true, {{Qt::Key_X}}, "X", true},
    {"X mayúscula en el mapa", true, {{Qt::Key_X, Qt::ShiftModifier}}, "X", true},
    {"1 del teclado numérico", true, {{Qt::Key_1, Qt::KeypadModifier}}, "1", true},
    {"Supr vacía la celda", true, {{Qt::Key_1}, {Qt::Key_Delete}}, "", true},
    {"Retroceso vacía la celda", true, {{Qt::Key_0}, {Qt::Key_Backspace}}, "", true},
    {"otra letra no escribe", true, {{Qt::Key_A}}, "", false},
    {"Ctrl+1 no escribe", true, {{Qt::Key_1, Qt::ControlModifier}}, "", false},
    {"0 en la salida de la tabla", false, {{Qt::Key_0}}, "0", true},
    {"X en la columna de los números escribe el minterm de la fila", false, {{Qt::Key_Home}, {Qt::Key_X}}, "X", true},
    {"Supr en la tabla", false, {{Qt::Key_1}, {Qt::Key_Delete}}, "", true},
};

}  // namespace

TEST_F(FormaMapelio, LasTeclasEscribenLaEntradaEnAmbasRejillas) {
  for (const Escritura& caso : kEscrituras) {
    SCOPED_TRACE(caso.nombre);
    forma->sbBorrarClick();
    Rejilla* g = caso.mapa ? forma->sgKarna : forma->sgVerdad;
    // Minterm 5 is map cell (2, 2) and truth-table row 6; its output column is 5.
    g->CeldaActual(caso.mapa ? 2 : 5, caso.mapa ? 2 : 6);
    forma->modelo.DatosCambiados(false);
    Pulsa(g, caso.teclas);
    EXPECT_EQ(Mapa(5), caso.esperado);
    EXPECT_EQ(Salida(5), caso.esperado.isEmpty() ? QString() : QStringLiteral("  ") + caso.esperado);
    EXPECT_EQ(forma->modelo.DatosCambiados(), caso.cambia);
    // No other entry, and the value chooser stays as it was.
    for (int m = 0; m < 16; ++m) {
      if (m != 5) {
        EXPECT_EQ(Mapa(m), "") << m;
      }
    }
    EXPECT_TRUE(forma->rbPon1->isChecked());
  }
}

TEST_F(FormaMapelio, ConElCerrojoLasTeclasNoEscriben) {
  EntraEjemploEnMapa();
  forma->sbHazlo->click();
  ASSERT_TRUE(forma->Bloqueado());
  forma->sgKarna->CeldaActual(2, 2);   // minterm 5, a one
  forma->sgVerdad->CeldaActual(5, 4);  // minterm 3, a zero after Resolver
  for (Qt::Key k : {Qt::Key_0, Qt::Key_X, Qt::Key_Delete}) {
    QTest::keyClick(forma->sgKarna, k);
    QTest::keyClick(forma->sgVerdad, k);
  }
  EXPECT_EQ(Mapa(5), "1");
  EXPECT_EQ(Salida(3), "  0");
  EXPECT_FALSE(forma->modelo.DatosCambiados());
  // Moving still works while locked.
  QTest::keyClick(forma->sgKarna, Qt::Key_Right);
  EXPECT_EQ(forma->sgKarna->ColActual(), 3);

  forma->LockClick();
  forma->sgKarna->CeldaActual(2, 2);
  QTest::keyClick(forma->sgKarna, Qt::Key_0);
  EXPECT_EQ(Mapa(5), "0");
  EXPECT_EQ(Salida(5), "  0");
}

TEST_F(FormaMapelio, LaTablaSeDesplazaPorFilasParaVerLaFilaActual) {
  CuentaDeVariables(*forma, 8);
  Rejilla* g = forma->sgVerdad;
  ASSERT_TRUE(g->TieneBarraVertical());
  auto enVista = [g](int fila) {
    const QRect r = g->RectCelda(9, fila);
    return !r.isEmpty() && g->viewport()->rect().contains(r);
  };
  Click(g, 9, 1);
  // Down one row at a time to the end, then up again: the current row is always wholly in view
  // and the view starts with a whole row.
  for (int i = 0; i < 260; ++i) {
    QTest::keyClick(g, Qt::Key_Down);
    ASSERT_TRUE(enVista(g->FilaActual())) << "row " << g->FilaActual();
  }
  EXPECT_EQ(g->FilaActual(), 256);
  EXPECT_GT(g->TopRow(), 1);
  EXPECT_EQ(g->verticalScrollBar()->value(), g->TopRow() - 1);
  for (Tecla t : {Tecla{Qt::Key_PageUp}, Tecla{Qt::Key_PageUp}, Tecla{Qt::Key_Up}, Tecla{Qt::Key_PageDown}}) {
    QTest::keyClick(g, t.tecla, t.modificadores);
    EXPECT_TRUE(enVista(g->FilaActual())) << "row " << g->FilaActual();
  }
  QTest::keyClick(g, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(g->FilaActual(), 1);
  EXPECT_EQ(g->TopRow(), 1);
  QTest::keyClick(g, Qt::Key_End, Qt::ControlModifier);
  EXPECT_TRUE(enVista(256));

  // What the keys write there shows on the map.
  QTest::keyClick(g, Qt::Key_1);
  EXPECT_EQ(Salida(255), "  1");
  EXPECT_EQ(Mapa(255), "1");
}

// A table of 3 or 4 variables shows every row: the page keys move the current row to its
// ends and the table never scrolls, so no row is hidden and no empty row shows below.
TEST_F(FormaMapelio, UnaTablaQueCabeNoSeDesplaza) {
  for (int n : {3, 4}) {
    SCOPED_TRACE(std::to_string(n) + " variables");
    CuentaDeVariables(*forma, n);
    Rejilla* g = forma->sgVerdad;
    const int ultima = g->RowCount() - 1;
    ASSERT_FALSE(g->RectCelda(0, ultima).isEmpty());
    Click(g, n + 1, 1);
    for (Tecla t : {Tecla{Qt::Key_PageDown}, Tecla{Qt::Key_PageDown}, Tecla{Qt::Key_PageUp}, Tecla{Qt::Key_Down},
                    Tecla{Qt::Key_End, Qt::ControlModifier}, Tecla{Qt::Key_PageUp}}) {
      QTest::keyClick(g, t.tecla, t.modificadores);
      EXPECT_EQ(g->TopRow(), 1);
      EXPECT_FALSE(g->RectCelda(0, 1).isEmpty());
      EXPECT_TRUE(g->viewport()->rect().contains(g->RectCelda(0, ultima)));
    }
    EXPECT_EQ(g->FilaActual(), 1);
    QTest::keyClick(g, Qt::Key_PageDown);
    EXPECT_EQ(g->FilaActual(), ultima);
  }
}

// The current cell carries the focus frame where the keys moved it.
TEST_F(RejillaSuelta, ElMarcoDeFocoSigueALasFlechas) {
  QTest::keyClick(g, Qt::Key_Right);
  QTest::keyClick(g, Qt::Key_Down);
  estados.clear();
  g->viewport()->repaint();
  EXPECT_EQ(estados[std::make_pair(2, 2)], ceSeleccionada | ceEnfocada);
  EXPECT_EQ(estados[std::make_pair(1, 1)], 0);
}
