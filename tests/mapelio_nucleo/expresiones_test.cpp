#include "mapelio/nucleo/expresiones.h"

#include <gtest/gtest.h>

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

}  // namespace
