/*
 * Checks how term patterns turn into terms, texts and covered minterms, and how a form model
 * behaves as a function is edited, solved, shown and selected. The model is filled entry by entry
 * and locked by EmpiezaResolver, and FijaSolucion then builds the canonical and Karnaugh branches.
 * Selecting a node (branch, child) drives the highlighted cells, and each kind of edit decides
 * whether the changed flag, the solution and the highlight survive. A random sweep over every
 * variable count checks that the node-based highlight matches the highlight worked out from each
 * node's text.
 */
#include "mapelio/nucleo/modelo_forma.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "mapelio/nucleo/textos.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One name per variable for up to eight variables; with four variables only "a" to "d" appear in
// the texts.
const std::array<char32_t, 8> kNombres{U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h'};

// The four-variable example: ones at 0, 1, 2, 5, 6, 7, 8, 9, 10, 14, zeros elsewhere.
ModeloForma Ejemplo() {
  ModeloForma m;
  // Every entry is set to zero first so none stays indefinite before the ones overwrite their
  // places.
  for (int i = 0; i < 16; ++i) m.PonEntrada(i, ENTRADA_CERO);
  for (int i : {0, 1, 2, 5, 6, 7, 8, 9, 10, 14}) m.PonEntrada(i, ENTRADA_UNO);
  return m;
}

// Uses a fixed cover instead of running the minimiser, so the branch contents and child order are
// known.
ModeloForma EjemploResuelto() {
  ModeloForma m = Ejemplo();
  m.EmpiezaResolver();
  // The three patterns read as c·|d, |b·|c and |a·b·d, in this order.
  m.FijaSolucion(std::vector<std::string>{"--10", "-00-", "01-1"});
  return m;
}

// One pattern, the form it is read in (product or sum) and the text expected for it.
struct CasoTermino {
  const char* patron;
  FormaTermino forma;
  const char* texto;
};

TEST(TerminoForma, PatternsTextsAndCoverage) {
  const CasoTermino casos[] = {
      {"-00-", FormaTermino::Producto, "|b·|c"}, {"01-1", FormaTermino::Producto, "|a·b·d"},
      {"----", FormaTermino::Producto, "1"},     {"0101", FormaTermino::Producto, "|a·b·|c·d"},
      {"0101", FormaTermino::Suma, "a+|b+c+|d"}, {"0011", FormaTermino::Suma, "a+b+|c+|d"},
      {"1-0-", FormaTermino::Suma, "|a+c"},      {"--10", FormaTermino::Producto, "c·|d"},
  };
  // Each case checks the round trip pattern to term to pattern, the text, and that the term covers
  // exactly the minterms the string pattern covers, over all 16. In a sum a 1 reads complemented,
  // so "0101" gives "a+|b+c+|d".
  for (const CasoTermino& c : casos) {
    SCOPED_TRACE(c.patron);
    const Termino t = TerminoDePatron(c.patron);
    EXPECT_EQ(PatronDeTermino(t, 4), c.patron);
    EXPECT_EQ(TextoDeTermino(t, c.forma, 4, kNombres), c.texto);
    for (int m = 0; m < 16; ++m) EXPECT_EQ(t.Cubre(m), Cubre(m, c.patron, 4)) << m;
  }
  // 5 is 0101 in binary, with "a" as the highest bit; 255 over eight variables is all ones.
  EXPECT_EQ(TerminoDeMinterm(5, 4), TerminoDePatron("0101"));
  EXPECT_EQ(TerminoDeMinterm(255, 8), TerminoDePatron("11111111"));
}

// The branches and their texts agree with the tree texts of the core for random functions.
TEST(SolucionForma, BranchesAgreeWithTheTreeTexts) {
  // A fixed seed makes the random functions the same on every run.
  std::mt19937 azar(7);
  for (int n = NUMVAR_MINIMO; n <= NUMVAR_MAXIMO; ++n) {
    Funcion f;
    f.NumVar(n);
    f.NomVar(2, U'x');
    for (int m = 0; m < f.Minterms(); ++m) f.Tabla(m, std::array{ENTRADA_UNO, ENTRADA_CERO, ENTRADA_X}[azar() % 3]);
    // The minimiser draws its tie breaks from the same generator, each value in [0, limite).
    Minimizador minimizador([&](int limite) { return static_cast<int>(azar() % static_cast<unsigned>(limite)); });
    const std::vector<std::string> terminos = minimizador.Resuelve(n, f.Tabla());
    const Solucion s = ConstruyeSolucion(f, terminos);
    const RamasSoluciones r = ConstruyeRamas(f, terminos);
    ASSERT_EQ(s.ramas.size(), 3u);
    EXPECT_EQ(s.TextosDeRama(RAIZ_SOP), r.sop) << n;
    EXPECT_EQ(s.TextosDeRama(RAIZ_POS), r.pos) << n;
    EXPECT_EQ(s.TextosDeRama(RAIZ_KARNAUGH), r.karnaugh) << n;
    // Every node lights what the text-based rule lit.
    const std::vector<std::string> textos = s.TextosEnOrden();
    ModeloForma modelo;
    modelo.AbreFuncion(f);
    modelo.FijaSolucion(s);
    int indice = 0;
    for (int i = 0; i < 3; ++i) {
      // j starts at -1 to select the branch root before its children.
      for (int j = -1; j < static_cast<int>(s.ramas[static_cast<std::size_t>(i)].terminos.size()); ++j) {
        modelo.Selecciona(NodoSolucion{i, j});
        ASSERT_EQ(modelo.Resaltado(), CeldasResaltadas(textos[static_cast<std::size_t>(indice)], f))
            << n << " " << textos[static_cast<std::size_t>(indice)];
        ++indice;
      }
    }
  }
}

TEST(ModeloFormaPrueba, StartsUnlockedChangedAndEmpty) {
  const ModeloForma m;
  EXPECT_EQ(m.NumVar(), 4);
  EXPECT_TRUE(m.DatosCambiados());
  EXPECT_FALSE(m.Bloqueado());
  EXPECT_TRUE(m.SolucionActual().Vacia());
  EXPECT_FALSE(m.Seleccionado());
  EXPECT_THAT(m.Resaltado(), IsEmpty());
  EXPECT_THAT(m.TerminosKarnaugh(), IsEmpty());
}

TEST(ModeloFormaPrueba, ResolverLocksFillsAndKeepsTheSolutionAsTerms) {
  ModeloForma m = Ejemplo();
  // Entry 3 is left indefinite and entry 4 becomes a don't care, giving 10 ones, 1 don't care and
  // 1 indefinite.
  m.PonEntrada(3, ENTRADA_INDEFINIDA);
  m.PonEntrada(4, ENTRADA_X);
  const Recuento r = m.EmpiezaResolver();
  EXPECT_EQ(r.unos, 10);
  EXPECT_EQ(r.indiferentes, 1);
  EXPECT_EQ(r.indefinidos, 1);
  EXPECT_EQ(m.FuncionActual().Tabla(3), ENTRADA_CERO);
  EXPECT_TRUE(m.Bloqueado());
  EXPECT_FALSE(m.DatosCambiados());
  m.FijaSolucion(std::vector<std::string>{"--10", "-00-", "01-1"});
  const Solucion& s = m.SolucionActual();
  ASSERT_EQ(s.ramas.size(), 3u);
  EXPECT_EQ(s.ramas[2].raiz, RAIZ_KARNAUGH);
  EXPECT_THAT(s.ramas[2].terminos,
              ElementsAre(TerminoDePatron("--10"), TerminoDePatron("-00-"), TerminoDePatron("01-1")));
  EXPECT_EQ(s.ramas[0].terminos.size(), 10u);
  // The zeros are 3, 11, 12, 13 and 15, since the indefinite entry 3 was turned to zero.
  EXPECT_EQ(s.ramas[1].terminos.size(), 5u);  // the don't care is in neither branch
  EXPECT_THAT(m.TerminosKarnaugh(), ElementsAre("c·|d", "|b·|c", "|a·b·d"));

  // While locked the entries take no edit.
  EXPECT_FALSE(m.PonEntrada(0, ENTRADA_CERO));
  EXPECT_EQ(m.FuncionActual().Tabla(0), ENTRADA_UNO);
  EXPECT_FALSE(m.DatosCambiados());
  m.Desbloquea();
  EXPECT_TRUE(m.PonEntrada(0, ENTRADA_CERO));
  EXPECT_TRUE(m.DatosCambiados());
  // 16 and -1 fall outside the 16 entries and are refused even while unlocked.
  EXPECT_FALSE(m.PonEntrada(16, ENTRADA_CERO));
  EXPECT_FALSE(m.PonEntrada(-1, ENTRADA_CERO));
}

TEST(ModeloFormaPrueba, HighlightOfTheSelectedNode) {
  ModeloForma m = EjemploResuelto();
  m.Selecciona(NodoSolucion{2, 0});  // c·|d: map column "10" (grid column 4)
  // The covered minterms 2, 6, 10, 14, in that order, fall on rows 1, 2, 4 and 3 of grid column 4.
  EXPECT_THAT(m.Resaltado(), ElementsAre(Celda{4, 1}, Celda{4, 2}, Celda{4, 4}, Celda{4, 3}));
  EXPECT_TRUE(m.Resaltada(4, 3));
  EXPECT_FALSE(m.Resaltada(3, 3));
  EXPECT_FALSE(m.Resaltada(4, 0));   // a header cell
  // Child 0 of the second branch is the first zero, m = 3.
  m.Selecciona(NodoSolucion{1, 0});  // the maxterm of m = 3 lights its own cell
  EXPECT_THAT(m.Resaltado(), ElementsAre(m.FuncionActual().CeldaDeMinterm(3)));
  m.Selecciona(NodoSolucion{2, -1});  // a root lights nothing
  EXPECT_THAT(m.Resaltado(), IsEmpty());
  // A branch past the third, a child past the last, a negative branch and a child below the root
  // each leave nothing selected.
  for (const NodoSolucion fuera : {NodoSolucion{3, -1}, NodoSolucion{2, 3}, NodoSolucion{-1, 0}, NodoSolucion{0, -2}}) {
    m.Selecciona(fuera);
    EXPECT_FALSE(m.Seleccionado());
    EXPECT_THAT(m.Resaltado(), IsEmpty());
  }
}

// With all eight entries one, "---" reads "1", the POS branch has no zeros to list, and selecting
// that term lights all 8 cells.
TEST(ModeloFormaPrueba, AllOnesGiveTheConstantThatLightsTheWholeMap) {
  ModeloForma m;
  m.CambiaNumVar(3);
  for (int i = 0; i < 8; ++i) m.PonEntrada(i, ENTRADA_UNO);
  m.EmpiezaResolver();
  m.FijaSolucion(std::vector<std::string>{"---"});
  EXPECT_THAT(m.TerminosKarnaugh(), ElementsAre("1"));
  EXPECT_THAT(m.SolucionActual().TextosDeRama(RAIZ_POS), IsEmpty());
  m.Selecciona(NodoSolucion{2, 0});
  EXPECT_EQ(m.Resaltado().size(), 8u);
}

// What each edit does to the flag, the highlight and the solution.
TEST(ModeloFormaPrueba, EditsDropWhatNoLongerHolds) {
  // Per edit: the variable count after it, and whether the solution and the highlight are kept.
  struct Caso {
    const char* nombre;
    std::function<void(ModeloForma&)> edicion;
    int numVar;
    bool conservaSolucion;
    bool conservaResaltado;
  };
  Funcion ocho;
  ocho.NumVar(8);
  // Out of range, 12 variables end as 8; changing to the same count still sets the flag and drops
  // the highlight, and only a single entry edit keeps the highlight.
  const std::vector<Caso> casos = {
      {"cuenta arriba", [](ModeloForma& m) { m.CambiaNumVar(5); }, 5, true, false},
      {"misma cuenta", [](ModeloForma& m) { m.CambiaNumVar(4); }, 4, true, false},
      {"cuenta fuera", [](ModeloForma& m) { m.CambiaNumVar(12); }, 8, true, false},
      {"borrar", [](ModeloForma& m) { m.Borra(); }, 4, false, false},
      {"nombres", [](ModeloForma& m) { m.CambiaNombres(kNombres); }, 4, false, false},
      {"abrir", [&](ModeloForma& m) { m.AbreFuncion(ocho); }, 8, true, false},
      {"una entrada", [](ModeloForma& m) { m.PonEntrada(3, ENTRADA_UNO); }, 4, true, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ModeloForma m = EjemploResuelto();
    m.Desbloquea();
    // A node is selected before the edit so each case shows whether its highlight survives.
    m.Selecciona(NodoSolucion{2, 0});
    ASSERT_FALSE(m.DatosCambiados());
    c.edicion(m);
    EXPECT_TRUE(m.DatosCambiados());
    EXPECT_EQ(m.NumVar(), c.numVar);
    EXPECT_EQ(!m.SolucionActual().Vacia(), c.conservaSolucion);
    EXPECT_EQ(!m.Resaltado().empty(), c.conservaResaltado);
    if (c.numVar != 4) {
      // The entries are new, and the old solution lights nothing on a map of another size.
      for (int i = 0; i < m.FuncionActual().Minterms(); ++i) ASSERT_EQ(m.FuncionActual().Tabla(i), ENTRADA_INDEFINIDA);
      if (c.conservaSolucion) {
        m.Selecciona(NodoSolucion{2, 0});
        EXPECT_THAT(m.Resaltado(), IsEmpty());
      }
    }
  }
}

// With no earlier solution SinUnos leaves the changed flag false; after a solution has been shown,
// the flag is true once SinUnos runs.
TEST(ModeloFormaPrueba, NoOnesKeepThePrintRefusedOnlyWhileAnOldSolutionShows) {
  ModeloForma vacio;
  vacio.EmpiezaResolver();
  vacio.SinUnos();
  EXPECT_FALSE(vacio.DatosCambiados());

  ModeloForma m = EjemploResuelto();
  m.Desbloquea();
  for (int i = 0; i < 16; ++i) m.PonEntrada(i, ENTRADA_CERO);
  m.EmpiezaResolver();
  m.SinUnos();
  EXPECT_TRUE(m.DatosCambiados());
}

}  // namespace
