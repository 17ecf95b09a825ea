// The solutions tree beyond the search: the notes on its roots, the essential primes, and
// copying the function a branch writes with Ctrl+C or the context menu.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QTimer>
#include <gmock/gmock.h>

#include "forma.h"
#include "mapelio/report.h"

namespace {

using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::Not;

}  // namespace

class Arbol : public FormaMapelio {
 protected:
  // Three variables, ones at 0, 1 and 3: F = a'b' + a'c = a'(b' + c).
  void ResuelveTres() {
    forma->udUno->Abajo()->click();
    ASSERT_EQ(forma->funcion().NumVar(), 3);
    for (int m : {0, 1, 3}) ClickMinterm(m);
    forma->sbHazlo->click();
    dialogos.llamadas.clear();
  }

  // Selects the node as a click on it does.
  void Elige(QTreeWidgetItem* item) {
    ASSERT_NE(item, nullptr);
    forma->tvSolu->setCurrentItem(item);
  }

  // Ctrl+C on the tree with the focus in it.
  void CtrlC() {
    forma->activateWindow();
    forma->tvSolu->setFocus();
    QTest::keyClick(forma->tvSolu, Qt::Key_C, Qt::ControlModifier);
  }

  // A right click on the node: the context menu opens on it.
  void MenuDe(QTreeWidgetItem* item) {
    ASSERT_NE(item, nullptr);
    const QPoint p = forma->tvSolu->visualItemRect(item).center();
    QContextMenuEvent e(QContextMenuEvent::Mouse, p, forma->tvSolu->viewport()->mapToGlobal(p));
    QApplication::sendEvent(forma->tvSolu->viewport(), &e);
  }

  static QString Portapapeles() { return QGuiApplication::clipboard()->text(); }
};

// The Karnaugh root is still found by its own text, and the report still prints its terms.
TEST_F(Arbol, LasRaicesDicenSiSonMinimasSinDejarDeEncontrarse) {
  EntraEjemploEnMapa();
  forma->sbHazlo->click();
  QTreeWidgetItem* karnaugh = forma->BuscaNodo(QStringLiteral("Karnaugh"), true);
  ASSERT_NE(karnaugh, nullptr);
  EXPECT_EQ(karnaugh, forma->tvSolu->topLevelItem(2));
  // The minimum has three terms and seven literals: the search's cover is either as good,
  // or the note says by how much it is not.
  int literales = 0;
  for (int j = 0; j < karnaugh->childCount(); ++j)
    for (const QChar c : karnaugh->child(j)->text(0)) literales += c != u'|' && c != u'·';
  if (karnaugh->childCount() == 3 && literales == 7)
    EXPECT_EQ(karnaugh->text(0), QStringLiteral("Karnaugh (mínima)"));
  else
    EXPECT_TRUE(karnaugh->text(0).startsWith(QStringLiteral("Karnaugh (no mínima: ")))
        << karnaugh->text(0).toStdString();
  // Four variables are always proven: the minimum roots carry no note.
  EXPECT_EQ(forma->tvSolu->topLevelItem(3)->text(0), QStringLiteral("Mínima S.O.P."));
  EXPECT_EQ(forma->tvSolu->topLevelItem(4)->text(0), QStringLiteral("Mínima P.O.S."));
  EXPECT_EQ(forma->tvSolu->topLevelItem(5)->text(0), QStringLiteral("Implicantes primos"));

  QStringList terminos;
  for (const std::string& h : Hijos("Karnaugh")) terminos << QString::fromStdString(h);
  ASSERT_EQ(terminos.size(), karnaugh->childCount());
  QTimer::singleShot(0, [] {
    if (auto* v = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) v->reject();
  });
  forma->sbPrint->click();
  EXPECT_EQ(forma->frmReport->qrmKarnaugh.Lines, QStringList{"(" + terminos.join(")+(") + ")"});
}

TEST_F(Arbol, LosPrimosEsencialesVanMarcadosYSeResaltan) {
  EntraEjemploEnMapa();
  forma->sbHazlo->click();
  const std::vector<std::string> primos = Hijos(QStringLiteral("Implicantes primos"));
  EXPECT_EQ(primos.size(), 6u);
  EXPECT_THAT(primos, Contains("|b·|c (esencial)"));
  EXPECT_THAT(primos, Contains("c·|d (esencial)"));
  EXPECT_THAT(primos, Contains("|a·b·d"));
  EXPECT_THAT(primos, Not(Contains("|a·b·d (esencial)")));
  // The marked prime lights its own four cells: column "10" of the map.
  forma->tvSolu->setCurrentItem(forma->BuscaNodo(QStringLiteral("c·|d (esencial)"), true));
  forma->tvSoluClick();
  const std::set<std::pair<int, int>> columna10{{4, 1}, {4, 2}, {4, 3}, {4, 4}};
  EXPECT_EQ(forma->Resaltado(), columna10);
}

// Ctrl+C on a root, or on any of its children, copies the function the root writes in the
// tree's notation: sums of products for the product roots, products of sums for the sums.
TEST_F(Arbol, CtrlCCopiaLaExpresionDeLaRaiz) {
  ResuelveTres();
  struct Caso {
    const char* raiz;
    int hijo;  // -1 for the root itself
    std::vector<QString> posibles;
  };
  const QString sopMinima1 = QStringLiteral("F = |a·|b + |a·c");
  const QString sopMinima2 = QStringLiteral("F = |a·c + |a·|b");
  const Caso casos[] = {
      {"S.O.P. MinTerm", -1, {QStringLiteral("F = |a·|b·|c + |a·|b·c + |a·b·c")}},
      {"S.O.P. MinTerm", 2, {QStringLiteral("F = |a·|b·|c + |a·|b·c + |a·b·c")}},
      {"P.O.S. MaxTerm", -1, {QStringLiteral("F = (a+|b+c)·(|a+b+c)·(|a+b+|c)·(|a+|b+c)·(|a+|b+|c)")}},
      {"Karnaugh", -1, {sopMinima1, sopMinima2}},
      {"Karnaugh", 0, {sopMinima1, sopMinima2}},
      {"Mínima S.O.P.", -1, {sopMinima1, sopMinima2}},
      {"Mínima P.O.S.", -1, {QStringLiteral("F = |a·(|b+c)")}},
      {"Mínima P.O.S.", 1, {QStringLiteral("F = |a·(|b+c)")}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.raiz) + " " + std::to_string(c.hijo));
    QTreeWidgetItem* raiz = forma->BuscaNodo(QString::fromUtf8(c.raiz), true);
    ASSERT_NE(raiz, nullptr);
    ASSERT_LT(c.hijo, raiz->childCount());
    Elige(c.hijo < 0 ? raiz : raiz->child(c.hijo));
    QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
    CtrlC();
    EXPECT_THAT(c.posibles, Contains(Portapapeles()));
  }
  // The prime implicants are a list, not the function: nothing is copied.
  QTreeWidgetItem* primos = forma->BuscaNodo(QStringLiteral("Implicantes primos"), true);
  ASSERT_NE(primos, nullptr);
  for (QTreeWidgetItem* item : {primos, primos->child(0)}) {
    Elige(item);
    QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
    CtrlC();
    EXPECT_EQ(Portapapeles(), QStringLiteral("antes"));
  }
}

// The context menu copies the same function in the three notations, and greys them all out on
// the list of primes.
TEST_F(Arbol, ElMenuCopiaEnLasTresNotaciones) {
  ResuelveTres();
  struct Caso {
    const char* raiz;
    QAction* TForm1::*accion;
    std::vector<QString> posibles;
  };
  const Caso casos[] = {
      {"Mínima P.O.S.", &TForm1::accCopiar, {QStringLiteral("F = |a·(|b+c)")}},
      {"Mínima P.O.S.", &TForm1::accCopiarTexto, {QStringLiteral("F = a'(b' + c)")}},
      {"Mínima P.O.S.", &TForm1::accCopiarLaTeX, {QStringLiteral("F = \\overline{a}(\\overline{b} + c)")}},
      {"Karnaugh", &TForm1::accCopiarTexto, {QStringLiteral("F = a'b' + a'c"), QStringLiteral("F = a'c + a'b'")}},
      {"Karnaugh",
       &TForm1::accCopiarLaTeX,
       {QStringLiteral("F = \\overline{a}\\overline{b} + \\overline{a}c"),
        QStringLiteral("F = \\overline{a}c + \\overline{a}\\overline{b}")}},
      {"S.O.P. MinTerm", &TForm1::accCopiarTexto, {QStringLiteral("F = a'b'c' + a'b'c + a'bc")}},
      {"P.O.S. MaxTerm",
       &TForm1::accCopiarTexto,
       {QStringLiteral("F = (a + b' + c)(a' + b + c)(a' + b + c')(a' + b' + c)(a' + b' + c')")}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.raiz);
    QTreeWidgetItem* raiz = forma->BuscaNodo(QString::fromUtf8(c.raiz), true);
    forma->tvSolu->clearSelection();
    MenuDe(raiz);
    ASSERT_TRUE(forma->mnuArbol->isVisible());
    // The right click chose the node: its menu and the highlight agree.
    EXPECT_EQ(forma->tvSolu->currentItem(), raiz);
    for (QAction* a : {forma->accCopiar, forma->accCopiarTexto, forma->accCopiarLaTeX}) EXPECT_TRUE(a->isEnabled());
    QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
    (forma.get()->*c.accion)->trigger();
    forma->mnuArbol->close();
    EXPECT_THAT(c.posibles, Contains(Portapapeles()));
  }
  // The first entry shows what it copies.
  MenuDe(forma->BuscaNodo(QStringLiteral("Mínima P.O.S."), true));
  EXPECT_EQ(forma->accCopiar->text(), QStringLiteral("&Copiar F = |a·(|b+c)"));
  forma->mnuArbol->close();

  MenuDe(forma->BuscaNodo(QStringLiteral("Implicantes primos"), true));
  ASSERT_TRUE(forma->mnuArbol->isVisible());
  for (QAction* a : {forma->accCopiar, forma->accCopiarTexto, forma->accCopiarLaTeX}) EXPECT_FALSE(a->isEnabled());
  forma->mnuArbol->close();

  // Below the last node there is no menu.
  forma->mnuArbol->hide();
  const QPoint abajo(5, forma->tvSolu->viewport()->height() - 3);
  ASSERT_EQ(forma->tvSolu->itemAt(abajo), nullptr);
  QContextMenuEvent e(QContextMenuEvent::Mouse, abajo, forma->tvSolu->viewport()->mapToGlobal(abajo));
  QApplication::sendEvent(forma->tvSolu->viewport(), &e);
  EXPECT_FALSE(forma->mnuArbol->isVisible());
}

// A function that is 1 everywhere: every expression root writes the constant.
TEST_F(Arbol, LaConstanteUnoSeCopiaComoFIgualAUno) {
  forma->udUno->Abajo()->click();
  for (int m = 0; m < 8; ++m) ClickMinterm(m);
  forma->sbHazlo->click();
  for (const char* raiz : {"Karnaugh", "P.O.S. MaxTerm", "Mínima S.O.P.", "Mínima P.O.S."}) {
    SCOPED_TRACE(raiz);
    Elige(forma->BuscaNodo(QString::fromUtf8(raiz), true));
    QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
    CtrlC();
    EXPECT_EQ(Portapapeles(), QStringLiteral("F = 1"));
  }
  EXPECT_EQ(forma->tvSolu->topLevelItem(2)->text(0), QStringLiteral("Karnaugh (mínima)"));
}

// Until a Resolver there is nothing to copy.
TEST_F(Arbol, SinSolucionNoSeCopiaNada) {
  QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
  CtrlC();
  EXPECT_EQ(Portapapeles(), QStringLiteral("antes"));
  EXPECT_FALSE(forma->accCopiar->isEnabled());
}
