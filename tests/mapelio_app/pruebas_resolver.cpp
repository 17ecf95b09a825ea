// Resolver from the form: the example entered by mouse, counts, tree, highlight and lock.
#include <set>

#include "forma.h"
#include "mapelio/nucleo/textos.h"

namespace {

// Builds the (column, row) pairs of rows 1..`filas` in one column. For (4, 4) that is {(4,1),
// (4,2), (4,3), (4,4)}.
std::set<std::pair<int, int>> CeldasDeColumna(int col, int filas) {
  std::set<std::pair<int, int>> s;
  for (int f = 1; f <= filas; ++f) s.insert({col, f});
  return s;
}

}  // namespace

TEST_F(FormaMapelio, EjemploEntradoEnElMapaSeResuelveConSusRamasYResaltado) {
  EntraEjemploEnMapa();
  for (int m : {0, 1, 2, 5, 6, 7, 8, 9, 10, 14}) EXPECT_EQ(Salida(m), "  1") << m;
  // Minterm 3 is one of the six entries left undefined before solving.
  EXPECT_EQ(Salida(3), "");

  forma->sbHazlo->click();

  // The six undefined points are exactly the minterms checked as 0 below.
  ASSERT_EQ(Mensajes(), std::vector<std::string>{"Hay 6 punto/s sin definir, se considerarán como 0'"});
  // `Panel(1)` equals the ten ones entered, and `Panel(5)` equals the three Karnaugh terms checked
  // below.
  EXPECT_EQ(Panel(1), "10");
  EXPECT_EQ(Panel(3), "0");
  EXPECT_EQ(Panel(5), "3");
  EXPECT_EQ(forma->pBar->value(), 0);
  // Solving clears the changed flag.
  EXPECT_FALSE(forma->modelo.DatosCambiados());
  for (int m : {3, 4, 11, 12, 13, 15}) {
    EXPECT_EQ(Salida(m), "  0") << m;
    EXPECT_EQ(Mapa(m), "0") << m;
  }

  const auto sop = Hijos("S.O.P. MinTerm");
  ASSERT_EQ(sop.size(), 10u);
  EXPECT_EQ(sop[0], "|a·|b·|c·|d");
  EXPECT_EQ(sop[3], "|a·b·|c·d");
  const auto pos = Hijos("P.O.S. MaxTerm");
  ASSERT_EQ(pos.size(), 6u);
  EXPECT_EQ(pos[0], "a+b+|c+|d");
  const auto k = Hijos("Karnaugh");
  // The terms are compared as sets, so their order in the tree does not matter.
  EXPECT_EQ(std::set<std::string>(k.begin(), k.end()), (std::set<std::string>{"|b·|c", "c·|d", "|a·b·d"}));
  for (int i = 0; i < forma->tvSolu->topLevelItemCount(); ++i)
    EXPECT_TRUE(forma->tvSolu->topLevelItem(i)->isExpanded());

  // Clicking c·|d lights the four cells of map column "10" (grid column 4).
  QTreeWidgetItem* nodo = forma->BuscaNodo(QStringLiteral("C·|D"), true);
  ASSERT_NE(nodo, nullptr);
  const QRect r = forma->tvSolu->visualItemRect(nodo);
  // This is a real mouse click at the item's centre. The wait and the event processing let the
  // click's handling finish before the highlight is read.
  QTest::mouseClick(forma->tvSolu->viewport(), Qt::LeftButton, {}, r.center());
  QTest::qWait(1);
  QCoreApplication::processEvents();
  EXPECT_EQ(forma->Resaltado(), CeldasDeColumna(4, 4));
  EXPECT_EQ(forma->sgKarna->Cells(4, 0), "10");

  // Clicking a root clears the highlight.
  const QRect raiz = forma->tvSolu->visualItemRect(forma->tvSolu->topLevelItem(2));
  // `topLevelItem(2)` is a root, and clicking it empties the highlight.
  QTest::mouseClick(forma->tvSolu->viewport(), Qt::LeftButton, {}, raiz.center());
  QCoreApplication::processEvents();
  EXPECT_TRUE(forma->Resaltado().empty());
}

TEST_F(FormaMapelio, EjemploEntradoEnLaTablaVerdadConCerosYBarraDeProgreso) {
  const int salida = 5;
  // Rows are minterm + 1, so rows 1 to 3 are minterms 0 to 2.
  Arrastra(forma->sgVerdad, salida, 1, salida, 3);      // minterms 0..2
  Arrastra(forma->sgVerdad, salida, 6, salida, 11);     // minterms 5..10
  Click(forma->sgVerdad, salida, 15, Qt::RightButton);  // minterm 14
  forma->rbPon0->setChecked(true);
  // With 0 chosen, each left click writes a 0 at row m + 1.
  for (int m : {3, 4, 11, 12, 13, 15}) Click(forma->sgVerdad, salida, m + 1);
  EXPECT_EQ(Mapa(14), "1");
  EXPECT_EQ(Mapa(12), "0");

  // Until the first count change the bar keeps its maximum of 100.
  EXPECT_EQ(forma->pBar->maximum(), 100);
  int mayor = 0;
  // `mayor` keeps the highest value the bar reaches during the solve.
  QObject::connect(forma->pBar, &QProgressBar::valueChanged, [&](int v) { mayor = std::max(mayor, v); });
  forma->sbHazlo->click();

  // No message appears because no entry is left undefined.
  EXPECT_TRUE(Mensajes().empty());
  EXPECT_EQ(mayor, 100);
  EXPECT_EQ(Panel(1), "10");
  EXPECT_EQ(Panel(5), "3");
  EXPECT_EQ(Hijos("P.O.S. MaxTerm").size(), 6u);
  EXPECT_TRUE(forma->Bloqueado());
}

TEST_F(FormaMapelio, SinNingunUnoAvisaYNoTocaElArbol) {
  ClickMinterm(0);
  forma->sbHazlo->click();  // a first solution fills the tree
  ASSERT_EQ(Hijos("Karnaugh"), std::vector<std::string>{"|a·|b·|c·|d"});
  // This releases the lock left by the first solve so the next click can write X.
  forma->LockClick();
  forma->rbPonX->setChecked(true);
  ClickMinterm(0);
  // The call log is cleared so the check after solving sees only the second solve's messages.
  dialogos.llamadas.clear();

  forma->sbHazlo->click();

  EXPECT_EQ(Mensajes(), std::vector<std::string>{"No hay ningún 1 y la solución sería 0."});
  // The tree keeps the first solution.
  EXPECT_EQ(Hijos("Karnaugh"), std::vector<std::string>{"|a·|b·|c·|d"});
  EXPECT_TRUE(forma->Bloqueado());
  // Undefined minterms are still filled with 0, while minterm 0 keeps its X.
  EXPECT_EQ(Salida(5), "  0");
  EXPECT_EQ(Salida(0), "  X");
  // The tree describes the earlier function: the report must not print it with this table.
  EXPECT_TRUE(forma->modelo.DatosCambiados());
  dialogos.llamadas.clear();
  forma->sbPrint->click();
  EXPECT_EQ(Mensajes(),
            std::vector<std::string>{"Pueden haberse realizado cambios en datos, pulse Resolver antes de imprimir"});
}

TEST_F(FormaMapelio, TablaSinDefinirSeRellenaDeCerosYSoloAvisaDeQueNoHayUnos) {
  forma->sbHazlo->click();
  EXPECT_EQ(Mensajes(), std::vector<std::string>{"No hay ningún 1 y la solución sería 0."});
  for (int m = 0; m < 16; ++m) EXPECT_EQ(Mapa(m), "0") << m;
  // With no ones, no tree root is created.
  EXPECT_EQ(forma->tvSolu->topLevelItemCount(), 0);
  EXPECT_FALSE(forma->modelo.DatosCambiados());
  EXPECT_TRUE(forma->Bloqueado());
}

TEST_F(FormaMapelio, TodoUnosDaElUnicoTerminoUnoQueIluminaElMapa) {
  forma->udUno->Position(3);
  forma->udUnoClick(false);
  // With 1 chosen, the drag covers all eight data cells of the 3-variable map (columns 1–4, rows
  // 1–2).
  Arrastra(forma->sgKarna, 1, 1, 4, 2);
  forma->sbHazlo->click();
  EXPECT_EQ(Hijos("Karnaugh"), std::vector<std::string>{"1"});
  EXPECT_TRUE(Hijos("P.O.S. MaxTerm").empty());
  EXPECT_EQ(Panel(5), "1");

  QTreeWidgetItem* uno = forma->BuscaNodo(QStringLiteral("1"), true);
  ASSERT_NE(uno, nullptr);
  forma->tvSolu->setCurrentItem(uno);
  forma->tvSoluClick();
  // The single term "1" lights all eight cells.
  EXPECT_EQ(forma->Resaltado().size(), 8u);
}

TEST_F(FormaMapelio, ClickEnElMapaBloqueadoSoloApagaElResaltado) {
  EntraEjemploEnMapa();
  forma->sbHazlo->click();
  forma->tvSolu->setCurrentItem(forma->BuscaNodo(QStringLiteral("|a·|b·|c·|d"), true));
  forma->tvSoluClick();
  ASSERT_EQ(forma->Resaltado().size(), 1u);

  // While locked, a map click and a table click on minterm 3 (row 4, column 5) only clear the
  // highlight.
  ClickMinterm(3);
  Click(forma->sgVerdad, 5, 4);

  EXPECT_TRUE(forma->Resaltado().empty());
  EXPECT_EQ(Mapa(3), "0");
  EXPECT_EQ(Salida(3), "  0");
  EXPECT_FALSE(forma->modelo.DatosCambiados());
}
