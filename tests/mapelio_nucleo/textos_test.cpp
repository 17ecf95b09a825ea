#include "mapelio/nucleo/textos.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "mapelio/nucleo/minimizador.h"

namespace {

using ::testing::ElementsAre;

// Four variables "a" to "d", ones at 0, 1, 2, 5, 6, 7, 8, 9, 10, 14, zeros elsewhere.
Funcion Ejemplo() {
  Funcion f;
  for (int m = 0; m < 16; ++m) f.Tabla(m, ENTRADA_CERO);
  for (int m : {0, 1, 2, 5, 6, 7, 8, 9, 10, 14}) f.Tabla(m, ENTRADA_UNO);
  return f;
}

std::size_t Caracteres(const std::string& s) {
  std::size_t n = 0;
  for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

TEST(ArbolSoluciones, BranchesOfTheWorkedExample) {
  Funcion f = Ejemplo();
  f.Tabla(3, ENTRADA_X);  // a don't care shows in neither canonical branch
  const RamasSoluciones r = ConstruyeRamas(f, {"--10", "-00-", "01-1"});
  ASSERT_EQ(r.sop.size(), 10u);
  EXPECT_EQ(r.sop[0], "|a·|b·|c·|d");
  EXPECT_EQ(r.sop[3], "|a·b·|c·d");  // m = 5
  ASSERT_EQ(r.pos.size(), 5u);
  EXPECT_EQ(r.pos[0], "a+|b+c+d");  // m = 4
  EXPECT_THAT(r.karnaugh, ElementsAre("c·|d", "|b·|c", "|a·b·d"));
  EXPECT_EQ(ConstruyeRamas(Ejemplo(), {}).pos[0], "a+b+|c+|d");  // m = 3
  EXPECT_EQ(TextoMaxterm(5, f), "a+|b+c+|d");
}

TEST(ArbolSoluciones, SolutionTermTexts) {
  struct Caso {
    int n;
    const char* termino;
    const char* texto;
  };
  const Caso casos[] = {
      {4, "-00-", "|b·|c"}, {4, "01-1", "|a·b·d"},  {4, "----", "1"},        {3, "---", "1"},
      {4, "--10", "c·|d"},  {3, "000", "|a·|b·|c"}, {8, "1------0", "a·|h"},
  };
  for (const auto& c : casos) {
    Funcion f;
    f.NumVar(c.n);
    EXPECT_EQ(TextoTermino(c.termino, f), c.texto) << c.termino;
  }
}

TEST(ArbolSoluciones, OtherNamesAppearInEveryText) {
  Funcion f;
  f.NumVar(3);
  f.NomVar(1, U'x');
  f.NomVar(2, U'y');
  f.NomVar(3, U'z');
  EXPECT_EQ(TextoMinterm(2, f), "|x·y·|z");
  EXPECT_EQ(TextoMaxterm(2, f), "x+|y+z");
  EXPECT_EQ(TextoTermino("1-0", f), "x·|z");
  EXPECT_EQ(PatronDeTexto("x·|z", f), "1-0");
  EXPECT_EQ(PatronDeTexto("x+|y+z", f), "010");
}

TEST(ArbolSoluciones, BuscaNodoMatchesUpperCased) {
  const std::vector<std::string> arbol = {"S.O.P. MinTerm", "|a·b", "P.O.S. MaxTerm", "a+b", "Karnaugh", "b", "ñ·a"};
  struct Caso {
    const char* buscado;
    int indice;
  };
  const Caso casos[] = {
      {"KARNAUGH", 4}, {"karnaugh", 4}, {"P.O.S. MaxTerm", 2}, {"A+B", 3}, {"Ñ·A", 6}, {"Karnaugh ", -1}, {"", -1},
  };
  for (const auto& c : casos) EXPECT_EQ(BuscaNodo(arbol, c.buscado), c.indice) << c.buscado;
  EXPECT_EQ(BuscaNodo({}, "Karnaugh"), -1);
  EXPECT_EQ(Mayusculas("àéíóúüñÿšœž·µ"), "ÀÉÍÓÚÜÑŸŠŒŽ·µ");
  EXPECT_TRUE(CoincideNodo("s.o.p. minterm", RAIZ_SOP));
}

TEST(ArbolSoluciones, HighlightOfAClickedChild) {
  const Funcion f = Ejemplo();
  // c·|d lights the four cells of column "10" (data column 3, grid column 4).
  EXPECT_THAT(CeldasResaltadas("c·|d", f), ElementsAre(Celda{4, 1}, Celda{4, 2}, Celda{4, 4}, Celda{4, 3}));
  EXPECT_EQ(PatronDeTexto("c·|d", f), "--10");
  // A minterm or a maxterm child lights only its own cell.
  EXPECT_THAT(CeldasResaltadas(TextoMinterm(10, f), f), ElementsAre(f.CeldaDeMinterm(10)));
  EXPECT_THAT(CeldasResaltadas(TextoMaxterm(3, f), f), ElementsAre(f.CeldaDeMinterm(3)));
  // Roots light nothing; "1" and unknown names light everything.
  for (auto raiz : {RAIZ_SOP, RAIZ_POS, RAIZ_KARNAUGH}) EXPECT_TRUE(CeldasResaltadas(raiz, f).empty());
  EXPECT_EQ(CeldasResaltadas("1", f).size(), 16u);
  EXPECT_EQ(CeldasResaltadas("q·|w", f).size(), 16u);
  EXPECT_EQ(PatronDeTexto("", f), "----");
  Funcion tres;
  tres.NumVar(3);
  EXPECT_EQ(CeldasResaltadas("1", tres).size(), 8u);
  // Names are matched with their case.
  EXPECT_EQ(PatronDeTexto("A·|b", f), "-0--");
}

TEST(Informe, WorkedExampleLines) {
  const Funcion f = Ejemplo();
  const std::vector<std::string> hijos = {"c·|d", "|b·|c", "|a·b·d"};
  EXPECT_EQ(EncabezadoFuncion(f), "f( a,b,c,d )");
  EXPECT_THAT(LineasVerdad(f), ElementsAre("f=( 1,1,1,0,0,1,1,1,1,1,1,0,0,0,1,0 )"));
  EXPECT_THAT(LineasSOP(f), ElementsAre("( 0,1,2,5,6,7,8,9,10,14 )"));
  EXPECT_THAT(LineasPOS(f), ElementsAre("( 3,4,11,12,13,15 )"));
  EXPECT_THAT(LineasKarnaugh(hijos), ElementsAre("(c·|d)+(|b·|c)+(|a·b·d)"));
  EXPECT_THAT(LineasNAND(hijos), ElementsAre("|( |(c·|d)·|(|b·|c)·|(|a·b·d) )"));
}

TEST(Informe, EmptyCases) {
  Funcion f;
  f.NumVar(3);
  for (int m = 0; m < 8; ++m) f.Tabla(m, ENTRADA_UNO);
  EXPECT_THAT(LineasPOS(f), ElementsAre("( )"));
  EXPECT_THAT(LineasKarnaugh({"1"}), ElementsAre("(1)"));
  EXPECT_THAT(LineasNAND({"1"}), ElementsAre("|( |(1) )"));
  EXPECT_THAT(LineasKarnaugh({}), ElementsAre(""));
  EXPECT_THAT(LineasNAND({}), ElementsAre("|( )"));
  EXPECT_EQ(EncabezadoFuncion(f), "f( a,b,c )");
}

TEST(Informe, LongLinesBreakAfterPassing85Characters) {
  Funcion f;
  f.NumVar(8);
  for (int m = 0; m < 256; ++m) f.Tabla(m, m % 3 ? ENTRADA_UNO : ENTRADA_CERO);
  // 41 entries fill the first line to 86 characters, 43 each further line; 41 + 5 * 43 = 256,
  // so the last piece closes a full line: the closing step falls on that line.
  const auto verdad = LineasVerdad(f);
  ASSERT_EQ(verdad.size(), 6u);
  for (std::size_t i = 0; i + 1 < verdad.size(); ++i) EXPECT_EQ(verdad[i].size(), 86u) << i;
  EXPECT_EQ(verdad[0].substr(0, 8), "f=( 0,1,");
  EXPECT_EQ(verdad.back().substr(verdad.back().size() - 5), "1,0 )");

  // Every line but the last has passed the limit with its last piece, counted in characters
  // (the middle dot is one character).
  std::vector<std::string> hijos;
  for (int i = 0; i < 40; ++i) hijos.push_back(i % 2 ? "|a·b·|c·d·e" : "f·|g·h");
  for (const auto& lineas : {LineasKarnaugh(hijos), LineasNAND(hijos)}) {
    ASSERT_GT(lineas.size(), 2u);
    for (std::size_t i = 0; i + 1 < lineas.size(); ++i) {
      EXPECT_GT(Caracteres(lineas[i]), 85u) << i;
      EXPECT_LE(Caracteres(lineas[i]), 85u + 18u) << i;
    }
  }
  // The SOP line is tested after every minterm, also when nothing was appended.
  const auto sop = LineasSOP(f);
  std::string junto;
  for (const auto& l : sop) junto += l;
  EXPECT_EQ(junto.substr(0, 6), "( 1,2,");
  EXPECT_EQ(junto.substr(junto.size() - 9), "253,254 )");
}

std::string Junta(const std::vector<std::string>& lineas) {
  std::string s;
  for (const auto& l : lineas) s += l;
  return s;
}

std::string Lista(const std::vector<std::string>& piezas, const std::string& separador) {
  std::string s;
  for (std::size_t i = 0; i < piezas.size(); ++i) s += (i ? separador : "") + piezas[i];
  return s;
}

// Whatever line the last piece ends on, a memo reads as one text closed once: no separator
// left after the last item and no closing parenthesis on a line of its own. Each case sweeps
// enough sizes that the last piece ends a full line in some of them.
TEST(Informe, TheClosingStepActsOnTheWholeText) {
  // Truth table and minterm lists: the first k minterms are ones, the rest zeros, from 3 to 8
  // variables.
  int cierresEnLineaLlena = 0;
  for (int n = 3; n <= 8; ++n) {
    Funcion f;
    f.NumVar(n);
    for (int k = 0; k <= f.Minterms(); ++k) {
      SCOPED_TRACE(std::to_string(n) + " variables, " + std::to_string(k) + " unos");
      std::vector<std::string> entradas, unos, ceros;
      for (int m = 0; m < f.Minterms(); ++m) {
        f.Tabla(m, m < k ? ENTRADA_UNO : ENTRADA_CERO);
        entradas.push_back(m < k ? "1" : "0");
        (m < k ? unos : ceros).push_back(std::to_string(m));
      }
      // An empty list reads "( )".
      auto numeros = [](const std::vector<std::string>& l) { return l.empty() ? "( )" : "( " + Lista(l, ",") + " )"; };
      for (const auto& [lineas, esperado] :
           {std::pair{LineasVerdad(f), "f=( " + Lista(entradas, ",") + " )"}, std::pair{LineasSOP(f), numeros(unos)},
            std::pair{LineasPOS(f), numeros(ceros)}}) {
        EXPECT_EQ(Junta(lineas), esperado);
        for (const auto& l : lineas) EXPECT_NE(l, " )");
        cierresEnLineaLlena += Caracteres(lineas.back()) > 85u;
      }
    }
  }
  EXPECT_GT(cierresEnLineaLlena, 0);

  // Solution and NAND form: 1 to 30 children of 14 characters each ("(a·b·c·|d·e·|f)+" is
  // 16), so every sixth one ends a full line.
  std::vector<std::string> hijos;
  for (int i = 0; i < 30; ++i) {
    hijos.push_back(i % 2 ? "a·b·c·|d·e·|f" : "|a·b·|c·d·|e·f");
    SCOPED_TRACE(std::to_string(hijos.size()) + " términos");
    const auto karnaugh = LineasKarnaugh(hijos);
    const auto nand = LineasNAND(hijos);
    EXPECT_EQ(Junta(karnaugh), "(" + Lista(hijos, ")+(") + ")");
    EXPECT_EQ(Junta(nand), "|( |(" + Lista(hijos, ")·|(") + ") )");
    EXPECT_NE(karnaugh.back(), "");
    EXPECT_NE(nand.back(), " )");
  }
}

TEST(Informe, KarnaughChildrenAreReadBackFromTheTree) {
  Funcion f = Ejemplo();
  const RamasSoluciones r = ConstruyeRamas(f, {"--10", "-00-", "01-1"});
  std::vector<std::string> arbol;
  arbol.emplace_back(RAIZ_SOP);
  arbol.insert(arbol.end(), r.sop.begin(), r.sop.end());
  arbol.emplace_back(RAIZ_POS);
  arbol.insert(arbol.end(), r.pos.begin(), r.pos.end());
  arbol.emplace_back(RAIZ_KARNAUGH);
  arbol.insert(arbol.end(), r.karnaugh.begin(), r.karnaugh.end());
  EXPECT_EQ(HijosKarnaugh(arbol), r.karnaugh);
  EXPECT_TRUE(HijosKarnaugh({}).empty());
}

// From the table to the report through the minimiser, as Resolver and Imprimir chain them.
TEST(Informe, FromTableToReportThroughTheMinimiser) {
  Funcion f = Ejemplo();
  Minimizador z;
  const auto s = z.Resuelve(f.NumVar(), f.Tabla());
  const auto r = ConstruyeRamas(f, s);
  const auto k = LineasKarnaugh(r.karnaugh);
  ASSERT_EQ(k.size(), 1u);
  EXPECT_TRUE(k[0] == "(c·|d)+(|b·|c)+(|a·b·d)" || k[0] == "(|b·|c)+(c·|d)+(|a·b·d)") << k[0];
}

}  // namespace
