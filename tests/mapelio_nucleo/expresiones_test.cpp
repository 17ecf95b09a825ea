#include "mapelio/nucleo/expresiones.h"

#include <gtest/gtest.h>

#include "mapelio/nucleo/ramas_minimas.h"
#include "mapelio/nucleo/textos.h"
#include "tests/mapelio_nucleo/comun.h"

namespace {

TEST(Expresiones, SumTermsAndPrimes) {
  Funcion f;  // four variables "a" to "d"
  EXPECT_EQ(TextoSuma("0-1-", f), "a+|c");
  EXPECT_EQ(TextoSuma("0101", f), TextoMaxterm(5, f));  // the canonical maxterm, a+|b+c+|d
  EXPECT_EQ(TextoSuma("----", f), "0");
  // The tree highlights a sum by its zeros: the pattern read back is the term itself.
  EXPECT_EQ(PatronDeTexto(TextoSuma("1-0-", f), f), "1-0-");
  EXPECT_EQ(TextoImplicante({"-00-", true}, f), "|b·|c (esencial)");
  EXPECT_EQ(TextoImplicante({"01-1", false}, f), "|a·b·d");
}

TEST(Expresiones, WholeExpressionsInEachNotation) {
  Funcion f;
  f.NumVar(3);
  struct Caso {
    bool suma;
    std::vector<std::string> terminos;
    Notacion notacion;
    const char* esperado;
  };
  const Caso casos[] = {
      {false, {"01-", "--1"}, Notacion::Programa, "F = |a·b + c"},
      {false, {"01-", "--1"}, Notacion::Texto, "F = a'b + c"},
      {false, {"01-", "--1"}, Notacion::LaTeX, "F = \\overline{a}b + c"},
      {false, {}, Notacion::Texto, "F = 0"},
      {false, {"---"}, Notacion::LaTeX, "F = 1"},
      {true, {"01-", "--1"}, Notacion::Programa, "F = (a+|b)·|c"},
      {true, {"01-", "--1"}, Notacion::Texto, "F = (a + b')c'"},
      {true, {"01-", "--1"}, Notacion::LaTeX, "F = (a + \\overline{b})\\overline{c}"},
      {true, {"0-1"}, Notacion::Texto, "F = a + c'"},
      {true, {}, Notacion::Programa, "F = 1"},
      {true, {"---"}, Notacion::Programa, "F = 0"},
  };
  for (const auto& c : casos) {
    const std::string r = c.suma ? ExpresionPOS(c.terminos, f, c.notacion) : ExpresionSOP(c.terminos, f, c.notacion);
    EXPECT_EQ(r, c.esperado);
  }
  f.NomVar(1, U'x');
  EXPECT_EQ(ExpresionSOP({"1-0"}, f, Notacion::Programa), "F = x·|c");
}

// The whole tree of a three-variable function, F = a'b' + a'c = a'(b' + c): ones at 0, 1
// and 3, zeros elsewhere.
Solucion ArbolDeTres(const Funcion& f) {
  Soluciones r;
  r.karnaugh = {"00-", "0-1"};
  r.minimaSOP.terminos = r.karnaugh;
  r.minimaSOP.literales = 4;
  r.minimaPOS.terminos = {"1--", "-10"};
  r.primos = {{"00-", true}, {"0-1", true}};
  Solucion s = ConstruyeSolucion(f, r.karnaugh);
  AgregaRamasMinimas(s, r);
  return s;
}

// Each root writes its own function: products as a sum, sums as a product, and the primes,
// a list, nothing.
TEST(Expresiones, OfEachBranchOfTheTree) {
  Funcion f;
  f.NumVar(3);
  for (int m = 0; m < 8; ++m) f.Tabla(m, ENTRADA_CERO);
  for (int m : {0, 1, 3}) f.Tabla(m, ENTRADA_UNO);
  const Solucion s = ArbolDeTres(f);
  ASSERT_EQ(s.ramas.size(), 6u);
  struct Caso {
    int rama;
    Notacion notacion;
    const char* esperado;  // nullptr: nothing to copy
  };
  const Caso casos[] = {
      {0, Notacion::Programa, "F = |a·|b·|c + |a·|b·c + |a·b·c"},
      {0, Notacion::Texto, "F = a'b'c' + a'b'c + a'bc"},
      {1, Notacion::Programa, "F = (a+|b+c)·(|a+b+c)·(|a+b+|c)·(|a+|b+c)·(|a+|b+|c)"},
      {1, Notacion::Texto, "F = (a + b' + c)(a' + b + c)(a' + b + c')(a' + b' + c)(a' + b' + c')"},
      {2, Notacion::Programa, "F = |a·|b + |a·c"},
      {2, Notacion::Texto, "F = a'b' + a'c"},
      {2, Notacion::LaTeX, "F = \\overline{a}\\overline{b} + \\overline{a}c"},
      {3, Notacion::Programa, "F = |a·|b + |a·c"},
      {4, Notacion::Programa, "F = |a·(|b+c)"},
      {4, Notacion::Texto, "F = a'(b' + c)"},
      {4, Notacion::LaTeX, "F = \\overline{a}(\\overline{b} + c)"},
      {5, Notacion::Programa, nullptr},
      {5, Notacion::LaTeX, nullptr},
      {6, Notacion::Programa, nullptr},
      {-1, Notacion::Programa, nullptr},
  };
  for (const Caso& c : casos) {
    const auto r = ExpresionDeRama(s, c.rama, c.notacion);
    if (c.esperado == nullptr)
      EXPECT_FALSE(r) << c.rama;
    else
      EXPECT_EQ(r.value_or("(nada)"), c.esperado) << c.rama;
  }
}

// The constants, and the names and count the solution was found with even after the form's
// function changed them.
TEST(Expresiones, OfABranchKeepTheSolutionsNamesAndConstants) {
  Funcion f;
  f.NumVar(3);
  for (int m = 0; m < 8; ++m) f.Tabla(m, ENTRADA_UNO);
  Soluciones todos;
  todos.karnaugh = {"---"};
  todos.minimaSOP.terminos = {"---"};
  Solucion s = ConstruyeSolucion(f, todos.karnaugh);
  AgregaRamasMinimas(s, todos);
  EXPECT_EQ(ExpresionDeRama(s, 2, Notacion::Texto), "F = 1");
  EXPECT_EQ(ExpresionDeRama(s, 1, Notacion::Programa), "F = 1");  // no zero: no maxterm
  EXPECT_EQ(ExpresionDeRama(s, 4, Notacion::LaTeX), "F = 1");

  Funcion g;
  g.NumVar(3);
  g.NomVar(1, U'x');
  for (int m = 0; m < 8; ++m) g.Tabla(m, ENTRADA_CERO);
  for (int m : {0, 1, 3}) g.Tabla(m, ENTRADA_UNO);
  const Solucion conX = ArbolDeTres(g);
  g.NumVar(5);
  g.NomVar(1, U'a');
  EXPECT_EQ(ExpresionDeRama(conX, 2, Notacion::Programa), "F = |x·|b + |x·c");
}

}  // namespace
