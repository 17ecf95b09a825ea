/*
 * Tests the minimizer of Funcion tables. It covers the string operations on terms of 0, 1 and
 * dash, and the building of prime implicants sorted into levels by dash count. It also covers the
 * randomised cover search that Resuelve repeats over many trials. The random source is injected as
 * a FuenteAzar, so fixed or seeded sources make every choice reproducible. A plain
 * reimplementation and a recording source check that the fast search asks the same questions and
 * keeps the same cover, random tables check that every solution is a correct cover made of primes,
 * and the two library sources are checked for range and repeatability.
 */
#include "mapelio/nucleo/minimizador.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "tests/mapelio_nucleo/comun.h"
#include "tests/mapelio_nucleo/referencia.h"

namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Two terms combine only if they have the same length and the same dash positions and differ in
// exactly one digit, which becomes a dash; identical terms give no result.
TEST(TermOperations, CombinaTerminos) {
  struct Caso {
    const char *a, *b;
    const char* esperado;  // nullptr: no result
  };
  const Caso casos[] = {
      {"0-1", "0-0", "0--"}, {"0-1", "01-", nullptr}, {"0101", "0101", nullptr}, {"0101", "0110", nullptr},
      {"000", "100", "-00"}, {"1-1", "1-", nullptr},  {"--0", "--1", "---"},     {"-0", "-1", "--"},
  };
  for (const auto& c : casos) {
    const auto r = CombinaTerminos(c.a, c.b);
    if (c.esperado) {
      ASSERT_TRUE(r.has_value()) << c.a << " " << c.b;
      EXPECT_EQ(*r, c.esperado);
    } else {
      EXPECT_FALSE(r.has_value()) << c.a << " " << c.b;
    }
  }
}

// Terms read the most significant bit first, so minterm 5 is 0101 on four variables; a term whose
// length differs from n covers nothing.
TEST(TermOperations, CubreMintermsAndTerms) {
  struct Caso {
    int m;
    const char* termino;
    int n;
    bool cubre;
  };
  const Caso casos[] = {
      {5, "0101", 4, true}, {5, "01-1", 4, true},   {5, "--10", 4, false}, {5, "----", 4, true},
      {5, "101", 4, false}, {5, "-0101", 4, false}, {0, "000", 3, true},   {7, "11-", 3, true},
  };
  for (const auto& c : casos) EXPECT_EQ(Cubre(c.m, c.termino, c.n), c.cubre) << c.m << " " << c.termino;

  // CubreTermino(a, b) holds when the lengths are equal and every position of a is a dash or
  // matches b.
  EXPECT_TRUE(CubreTermino("-0-", "101"));
  EXPECT_TRUE(CubreTermino("-0-", "-0-"));
  EXPECT_FALSE(CubreTermino("-0-", "1-1"));  // a dash under a digit
  EXPECT_FALSE(CubreTermino("-0", "-0-"));
  // Literals are the non-dash characters: 2 + 2 + 3 = 7.
  EXPECT_EQ(CuentaLiterales({"--10", "-00-", "01-1"}), 7);
  EXPECT_EQ(CuentaLiterales({}), 0);
}

// A default Funcion has sixteen entries; five are set here, so eleven are undefined and become
// zeros.
TEST(Minimizador, FillsUndefinedEntriesAndCountsTheKinds) {
  Funcion f;
  f.Tabla(0, ENTRADA_UNO);
  f.Tabla(1, ENTRADA_UNO);
  f.Tabla(2, ENTRADA_X);
  f.Tabla(3, ENTRADA_CERO);
  f.Tabla(4, U'7');  // brought in by a file: not counted as a don't care
  // Only ENTRADA_X counts as a don't care, and the undefined entries are counted before they are
  // filled.
  const Recuento r = Minimizador::RellenaIndefinidos(f);
  EXPECT_EQ(r.unos, 2);
  EXPECT_EQ(r.indiferentes, 1);
  EXPECT_EQ(r.indefinidos, 11);
  for (int m = 5; m < 16; ++m) EXPECT_EQ(f.Tabla(m), ENTRADA_CERO);
  EXPECT_EQ(f.Tabla(4), U'7');
}

// Each count is 2^(n+3) + 1: 65 for three variables, 2049 for eight.
TEST(Minimizador, TrialCountGrowsWithTheVariables) {
  const int esperado[] = {65, 129, 257, 513, 1025, 2049};
  for (int n = 3; n <= 8; ++n) EXPECT_EQ(Minimizador::Pruebas(n), esperado[n - 3]);
}

// Four variables, ones at 0, 1, 2, 5, 6, 7, 8, 9, 10, 14.
const std::vector<Entrada> kEjemplo = prueba::Tabla(4, {0, 1, 2, 5, 6, 7, 8, 9, 10, 14});

// Niveles()[k] holds the primes with k dashes, in order. The worked example has three primes with
// one dash, three with two, and no isolated one.
TEST(Minimizador, PrimeImplicantsOfTheWorkedExample) {
  Minimizador z(prueba::FuenteFija(0));
  z.ConstruyePrimos(4, kEjemplo);
  EXPECT_TRUE(z.Niveles()[0].empty());
  EXPECT_THAT(z.Niveles()[1], ElementsAre("0-01", "01-1", "011-"));
  EXPECT_THAT(z.Niveles()[2], ElementsAre("-00-", "-0-0", "--10"));
  EXPECT_EQ(z.NivelMaximo(), 2);
  // Puntuacion counts the ones a term covers: --10 covers 2, 6, 10 and 14, all of them ones.
  EXPECT_EQ(z.Puntuacion("--10", false), 4);
  EXPECT_EQ(z.Puntuacion("0-01", false), 2);
  // Puntos() gives writable access. Marking minterm 0 as covered makes the true form skip it, so
  // -00- drops from 4 (0, 1, 8, 9) to 3, while the false form still counts all four.
  z.Puntos()[0].Cubierto = true;  // minterm 0
  EXPECT_EQ(z.Puntuacion("-00-", true), 3);
  EXPECT_EQ(z.Puntuacion("-00-", false), 4);
}

TEST(Minimizador, RandomChoiceAmongTiedCandidatesDecidesTheCover) {
  // The first pick ties between the three level-2 primes, in list order -00-, -0-0, --10.
  struct Caso {
    int respuesta;
    std::vector<std::string> cobertura;
  };
  // A fixed answer makes every trial repeat the same picks, so the cover returned is the one that
  // answer leads to.
  const Caso casos[] = {
      {0, {"-00-", "--10", "01-1"}},
      {2, {"--10", "-00-", "01-1"}},
      {1, {"-0-0", "--10", "-00-", "01-1"}},  // every trial needs four terms
  };
  for (const auto& c : casos) {
    Minimizador z(prueba::FuenteFija(c.respuesta));
    EXPECT_EQ(z.Resuelve(4, kEjemplo), c.cobertura) << c.respuesta;
  }
}

TEST(Minimizador, EqualCoversKeepTheEarlierOne) {
  // First draw picks --10, every later draw the first candidate: the trials alternate
  // between two three-term covers with the same literal count, and the first one stays.
  int llamadas = 0;
  // The counter is captured by reference, so only the very first draw of the whole run answers 2.
  Minimizador z([&](int) { return llamadas++ == 0 ? 2 : 0; });
  // The first trial's cover is kept, because a replacement needs fewer terms, or as many terms
  // with fewer literals.
  EXPECT_THAT(z.Resuelve(4, kEjemplo), ElementsAre("--10", "-00-", "01-1"));
}

// With the default source the two tied two-dash primes may come in either order, but the cover is
// always these three terms.
TEST(Minimizador, WorkedExampleWithTheClockFindsTheMinimum) {
  for (int vez = 0; vez < 5; ++vez) {
    Minimizador z;
    const auto s = z.Resuelve(4, kEjemplo);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_THAT(std::vector<std::string>(s.begin(), s.begin() + 2), UnorderedElementsAre("--10", "-00-"));
    EXPECT_EQ(s[2], "01-1");
  }
}

TEST(Minimizador, PrimeCountsOfKnownFunctions) {
  // Lights the eight-variable minterms whose count of set bits is in the list.
  auto PorPeso = [](std::initializer_list<int> pesos) {
    std::vector<Entrada> t(256, ENTRADA_CERO);
    for (unsigned m = 0; m < 256; ++m)
      for (int k : pesos)
        if (__builtin_popcount(m) == k) t[m] = ENTRADA_UNO;
    return t;
  };
  struct Caso {
    const char* nombre;
    int n;
    std::vector<Entrada> tabla;
    std::size_t primos, nivel0;
  };
  const Caso casos[] = {
      {"odd parity", 8, PorPeso({1, 3, 5, 7}), 128, 128},
      {"symmetric 1,3,4,5,7", 8, PorPeso({1, 3, 4, 5, 7}), 576, 16},
      {"every entry a one", 8, std::vector<Entrada>(256, ENTRADA_UNO), 1, 0},
      {"worked example", 4, kEjemplo, 6, 0},
  };
  // Odd parity has no two adjacent ones, so its 128 ones are all isolated level-0 primes; a table
  // of all ones has the single all-dash prime and nothing at level 0.
  for (const auto& c : casos) {
    Minimizador z(prueba::FuenteFija(0));
    z.ConstruyePrimos(c.n, c.tabla);
    std::size_t total = 0;
    for (const auto& nivel : z.Niveles()) total += nivel.size();
    EXPECT_EQ(total, c.primos) << c.nombre;
    EXPECT_EQ(z.Niveles()[0].size(), c.nivel0) << c.nombre;
  }
}

// Six ones in a ring give six one-dash primes covering two ones each, none of them forced, and any
// cover needs three.
TEST(Minimizador, ThreeVariableCyclicExample) {
  Minimizador z(prueba::FuenteSemilla(7));
  z.ConstruyePrimos(3, prueba::Tabla(3, {0, 1, 2, 5, 6, 7}));
  EXPECT_EQ(z.Niveles()[1].size(), 6u);
  for (const auto& t : z.Niveles()[1]) EXPECT_EQ(z.Puntuacion(t, false), 2) << t;
  EXPECT_EQ(z.NivelMaximo(), 1);
  const auto s = z.Resuelve(3, prueba::Tabla(3, {0, 1, 2, 5, 6, 7}));
  EXPECT_EQ(s.size(), 3u);
}

// The second list given to prueba::Tabla holds don't cares. A lone don't care at 7 still yields
// the level-0 term 111, but only terms covering a one enter the solution. For ones 0, 1, 6 and 15,
// the ones 0 and 1 merge into 000-, and the two isolated ones follow it.
TEST(Minimizador, IsolatedOnesAreAppendedAndLoneDontCaresDropped) {
  Minimizador z(prueba::FuenteFija(0));
  z.ConstruyePrimos(3, prueba::Tabla(3, {0}, {7}));
  EXPECT_THAT(z.Niveles()[0], ElementsAre("000", "111"));
  EXPECT_EQ(z.NivelMaximo(), 0);
  EXPECT_THAT(z.Resuelve(3, prueba::Tabla(3, {0}, {7})), ElementsAre("000"));
  // Isolated ones come after the chosen terms, in minterm order.
  EXPECT_THAT(z.Resuelve(4, prueba::Tabla(4, {0, 1, 15, 6})), ElementsAre("000-", "0110", "1111"));
}

// With all ones the single prime is the all-dash term at level n, and mixing in don't cares must
// not change that.
TEST(Minimizador, WholeSpaceGivesTheAllDashTerm) {
  for (int n = 3; n <= 8; ++n) {
    std::vector<Entrada> todo(static_cast<std::size_t>(1 << n), ENTRADA_UNO);
    Minimizador z(prueba::FuenteSemilla(1));
    EXPECT_THAT(z.Resuelve(n, todo), ElementsAre(std::string(static_cast<std::size_t>(n), '-'))) << n;
    // Ones and don't cares together give the same.
    for (std::size_t m = 0; m < todo.size(); m += 3) todo[m] = ENTRADA_X;
    EXPECT_THAT(z.Resuelve(n, todo), ElementsAre(std::string(static_cast<std::size_t>(n), '-'))) << n;
  }
  Minimizador z;
  z.ConstruyePrimos(8, std::vector<Entrada>(256, ENTRADA_UNO));
  // Its score counts all 256 ones.
  EXPECT_EQ(z.Puntuacion("--------", false), 256);
}

// alTerminarPrueba receives each trial's number, counting from 1, and alMejorar receives the term
// count of each cover better than the one before. That count excludes isolated ones appended
// later, so a single one gives a best of 0 terms but a solution of one term.
TEST(Minimizador, NotificationsReportEveryTrialAndEachNewBest) {
  struct Caso {
    int n;
    std::vector<Entrada> tabla;
    std::vector<int> mejoras;  // expected new-best counts
    std::size_t solucion;
  };
  const Caso casos[] = {
      {3, prueba::Tabla(3, {5}), {0}, 1},  // a single one: nothing to choose
      {4, kEjemplo, {3}, 3},               // every trial with answer 0 finds three
      {5, std::vector<Entrada>(32, ENTRADA_UNO), {1}, 1},
  };
  for (const auto& c : casos) {
    Minimizador z(prueba::FuenteFija(0));
    std::vector<int> pruebas, mejoras;
    z.alTerminarPrueba = [&](int t) { pruebas.push_back(t); };
    z.alMejorar = [&](int cuenta) { mejoras.push_back(cuenta); };
    EXPECT_EQ(z.Resuelve(c.n, c.tabla).size(), c.solucion);
    // Every trial runs even when there is nothing to choose.
    ASSERT_EQ(static_cast<int>(pruebas.size()), Minimizador::Pruebas(c.n));
    for (std::size_t i = 0; i < pruebas.size(); ++i) EXPECT_EQ(pruebas[i], static_cast<int>(i) + 1);
    EXPECT_EQ(mejoras, c.mejoras);
  }
}

// Each reported best is smaller than the one before, and the final solution is at least as long,
// since isolated ones are added to it.
TEST(Minimizador, NewBestCountsStrictlyFall) {
  std::mt19937 g(99);
  Minimizador z(prueba::FuenteSemilla(5));
  std::vector<int> mejoras;
  z.alMejorar = [&](int c) { mejoras.push_back(c); };
  const auto s = z.Resuelve(7, prueba::TablaAzar(7, g, 0.5, 0.1));
  ASSERT_FALSE(mejoras.empty());
  for (std::size_t i = 1; i < mejoras.size(); ++i) EXPECT_LT(mejoras[i], mejoras[i - 1]);
  EXPECT_LE(static_cast<std::size_t>(mejoras.back()), s.size());
}

// Without a one there is nothing to cover, so no trial runs and the callback never fires.
TEST(Minimizador, NoOneGivesNoSolutionAndNoTrials) {
  Minimizador z(prueba::FuenteFija(0));
  int pruebas = 0;
  z.alTerminarPrueba = [&](int) { ++pruebas; };
  EXPECT_TRUE(z.Resuelve(4, prueba::Tabla(4, {}, {1, 2})).empty());
  EXPECT_TRUE(z.Resuelve(4, std::vector<Entrada>(16, ENTRADA_INDEFINIDA)).empty());
  EXPECT_EQ(pruebas, 0);
}

// Characters brought in by a file, such as # and 7, act as don't cares here, letting minterms 0 to
// 3 merge into 0--.
TEST(Minimizador, OtherCharactersFromAFileActAsDontCares) {
  std::vector<Entrada> t = prueba::Tabla(3, {0, 1});
  t[2] = U'#';
  t[3] = U'7';
  Minimizador z(prueba::FuenteFija(0));
  EXPECT_THAT(z.Resuelve(3, t), ElementsAre("0--"));
}

TEST(Minimizador, PrimesCoveringOnlyDontCaresAreNeverChosen) {
  // Ones at 0 and 1; don't cares at 6 and 7 form the prime 11- that covers no one.
  Minimizador z(prueba::FuenteFija(0));
  z.ConstruyePrimos(3, prueba::Tabla(3, {0, 1}, {6, 7}));
  EXPECT_THAT(z.Niveles()[1], ElementsAre("00-", "11-"));
  // 11- scores zero, and the search stops picking once the best score is zero.
  EXPECT_THAT(z.Resuelve(3, prueba::Tabla(3, {0, 1}, {6, 7})), ElementsAre("00-"));
}

// The fast search must make exactly the choices of the literal string version when both
// draw from the same random sequence.
TEST(Minimizador, AgreesWithTheLiteralStringVersion) {
  std::mt19937 g(20261216);
  for (int n = 3; n <= 6; ++n) {
    const int casos = n <= 4 ? 12 : n == 5 ? 8 : 3;
    for (int caso = 0; caso < casos; ++caso) {
      // Every third case has no don't cares.
      const double pUno = 0.2 + 0.05 * caso, pX = caso % 3 == 0 ? 0.0 : 0.15;
      const auto t = prueba::TablaAzar(n, g, pUno, pX);
      const unsigned semilla = static_cast<unsigned>(n * 100 + caso);
      Minimizador z(prueba::FuenteSemilla(semilla));
      z.ConstruyePrimos(n, t);
      const auto ref = referencia::ConstruyePrimos(n, t);
      // All nine levels, 0 to 8, must match the literal version term for term.
      for (std::size_t k = 0; k <= 8; ++k)
        EXPECT_EQ(z.Niveles()[k], ref.niveles[k]) << n << "/" << caso << " level " << k;
      // Each side gets a fresh source with the same seed, so both see the same random sequence.
      EXPECT_EQ(z.Resuelve(n, t), referencia::Resuelve(n, t, prueba::FuenteSemilla(semilla))) << n << "/" << caso;
    }
  }
}

// The search done plainly from the primes' texts: every score recounted from bit masks at
// every step. It asks the random source and picks exactly as the search is meant to.
std::vector<std::string> BusquedaLlana(const Minimizador& z, int pruebas, const FuenteAzar& azar) {
  // Only ones enter the bit masks; don't cares help to form primes but need no covering.
  const int n = z.NumVar();
  std::bitset<256> unos;
  for (const TPunto& p : z.Puntos())
    if (p.Valor == 1) unos.set(static_cast<std::size_t>(p.Indice));
  struct Termino {
    std::string texto;
    int nivel;
    std::bitset<256> cubre;
  };
  std::vector<Termino> terminos;  // levels from the highest down, each in list order
  // Level 0 is left out: isolated ones are not searched, and Resuelve appends them afterwards.
  for (int k = 8; k >= 1; --k)
    for (const auto& t : z.Niveles()[static_cast<std::size_t>(k)]) {
      std::bitset<256> c;
      for (int m = 0; m < (1 << n); ++m)
        if (unos[static_cast<std::size_t>(m)] && Cubre(m, t, n)) c.set(static_cast<std::size_t>(m));
      terminos.push_back({t, k, c});
    }
  std::vector<std::string> mejor;
  // 1000 exceeds any possible cover of at most 256 terms, so the first trial always becomes the
  // best.
  std::size_t mejorCuenta = 1000;
  for (int prueba = 0; prueba < pruebas; ++prueba) {
    std::bitset<256> pendientes = unos;
    std::vector<bool> usado(terminos.size(), false);
    std::vector<std::string> cobertura;
    std::vector<std::size_t> puntos(terminos.size());
    for (;;) {
      // The strict comparison keeps the first term that reaches the maximum, and since terms run
      // from the highest level down, nivel is the highest level holding that score.
      std::size_t maximo = 0;
      int nivel = 0;
      for (std::size_t i = 0; i < terminos.size(); ++i) {
        puntos[i] = usado[i] ? 0 : (terminos[i].cubre & pendientes).count();
        if (puntos[i] > maximo) {
          maximo = puntos[i];
          nivel = terminos[i].nivel;
        }
      }
      // No remaining term covers a pending one, so this trial's cover is complete.
      if (maximo == 0) break;
      std::vector<std::size_t> candidatos;
      for (std::size_t i = 0; i < terminos.size(); ++i)
        if (terminos[i].nivel == nivel && puntos[i] == maximo) candidatos.push_back(i);
      int r = 0;
      // The source is asked only when there is a real choice, and an answer outside the range
      // counts as 0.
      if (candidatos.size() > 1) {
        r = azar(static_cast<int>(candidatos.size()));
        if (r < 0 || r >= static_cast<int>(candidatos.size())) r = 0;
      }
      const std::size_t elegido = candidatos[static_cast<std::size_t>(r)];
      usado[elegido] = true;
      pendientes &= ~terminos[elegido].cubre;
      cobertura.push_back(terminos[elegido].texto);
    }
    // A cover replaces the best only with fewer terms, or with as many terms and fewer literals,
    // so among equal covers the earliest stays.
    if (cobertura.size() < mejorCuenta ||
        (cobertura.size() == mejorCuenta && CuentaLiterales(cobertura) < CuentaLiterales(mejor))) {
      mejorCuenta = cobertura.size();
      mejor = cobertura;
    }
  }
  return mejor;
}

// A seeded source that records every limit asked and every answer; one call in seven
// answers out of range, which the search must read as 0.
struct FuenteGrabada {
  // Holds a limit followed by its answer for each call, in call order.
  std::vector<int> llamadas;
  FuenteAzar Fuente(unsigned semilla) {
    // The generator is shared, so every copy of the returned source draws from it; the lambda
    // keeps this, so the FuenteGrabada must outlive the source.
    auto g = std::make_shared<std::mt19937>(semilla);
    return [this, g](int limite) {
      // The size is even before each call and equals 3 mod 7 at sizes 10, 24, 38 and so on, so
      // every seventh call answers the limit plus 0 to 2, which is out of range.
      const int r = llamadas.size() % 7 == 3 ? limite + static_cast<int>((*g)() % 3)
                                             : std::uniform_int_distribution<int>(0, limite - 1)(*g);
      llamadas.push_back(limite);
      llamadas.push_back(r);
      return r;
    };
  }
};

// The fast search asks the same limits in the same order, gets the same answers and keeps
// the same cover as the plain one, on functions of every size with ones, don't cares and
// zeros in varied proportions.
TEST(Minimizador, AgreesWithThePlainSearchDrawForDraw) {
  std::mt19937 g(20261217);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  for (int caso = 0; caso < 300; ++caso) {
    // The count cycles from 3 to 8, and every third case has don't cares.
    const int n = 3 + caso % 6;
    const double pUno = 0.05 + 0.85 * u(g), pX = caso % 3 == 0 ? 0.3 * u(g) : 0.0;
    const auto t = prueba::TablaAzar(n, g, pUno, pX);
    // Every trial up to five variables; a few dozen above, where each plain trial is slow.
    const int pruebas = n <= 5 ? Minimizador::Pruebas(n) : 40;
    const unsigned semilla = static_cast<unsigned>(caso);
    const std::string que = std::to_string(n) + " variables, function " + std::to_string(caso);

    // Two recorders with the same seed give the same answers as long as the same limits are asked.
    FuenteGrabada rapida, llana;
    Minimizador z(rapida.Fuente(semilla));
    z.ConstruyePrimos(n, t);
    // BuscaCobertura runs only the search over the primes ConstruyePrimos built, without the
    // isolated ones Resuelve would append.
    const auto obtenida = z.BuscaCobertura(pruebas);
    const auto esperada = BusquedaLlana(z, pruebas, llana.Fuente(semilla));
    EXPECT_EQ(obtenida, esperada) << que;
    // Equal logs show the same limits in the same order and the same answers, out-of-range ones
    // included.
    EXPECT_EQ(rapida.llamadas, llana.llamadas) << que;
    EXPECT_EQ(z.PruebasHechas(), pruebas) << que;
  }
}

// Whether term t covers minterm m, checked bit by bit (independent of Cubre).
bool Contiene(const std::string& t, int m) {
  const int n = static_cast<int>(t.size());
  for (int i = 0; i < n; ++i) {
    // Position i holds bit n-1-i of m, the most significant first.
    const char bit = ((m >> (n - 1 - i)) & 1) ? '1' : '0';
    if (t[static_cast<std::size_t>(i)] != '-' && t[static_cast<std::size_t>(i)] != bit) return false;
  }
  return true;
}

// Every solution covers every one, no zero, and uses only prime implicants.
TEST(Minimizador, SolutionsAreCorrectCoversOfPrimes) {
  std::mt19937 g(4242);
  for (int n = 3; n <= 8; ++n) {
    const int casos = n == 8 ? 25 : 50;
    for (int caso = 0; caso < casos; ++caso) {
      const double pUno = std::uniform_real_distribution<double>(0.05, 0.9)(g);
      const double pX = caso % 2 ? std::uniform_real_distribution<double>(0.0, 0.3)(g) : 0.0;
      const auto t = prueba::TablaAzar(n, g, pUno, pX);
      Minimizador z(prueba::FuenteSemilla(static_cast<unsigned>(caso)));
      const auto s = z.Resuelve(n, t);
      // A table must give an empty solution if, and only if, it has no one.
      const bool hayUno = std::count(t.begin(), t.end(), ENTRADA_UNO) > 0;
      EXPECT_EQ(s.empty(), !hayUno);
      for (int m = 0; m < (1 << n); ++m) {
        const bool cubierto = std::any_of(s.begin(), s.end(), [&](const std::string& x) { return Contiene(x, m); });
        // Don't cares may be covered or not.
        if (t[static_cast<std::size_t>(m)] == ENTRADA_UNO) {
          EXPECT_TRUE(cubierto) << n << "/" << caso << " m=" << m;
        } else if (t[static_cast<std::size_t>(m)] == ENTRADA_CERO) {
          EXPECT_FALSE(cubierto) << n << "/" << caso << " m=" << m;
        }
      }
      for (const auto& x : s) {
        // Prime: widening any digit to a dash would cover a zero.
        for (std::size_t i = 0; i < x.size(); ++i) {
          if (x[i] == '-') continue;
          std::string ancho = x;
          ancho[i] = '-';
          bool tocaCero = false;
          for (int m = 0; m < (1 << n) && !tocaCero; ++m)
            tocaCero = t[static_cast<std::size_t>(m)] == ENTRADA_CERO && Contiene(ancho, m);
          // Every digit position must be needed; otherwise the term could grow and would not be
          // prime.
          EXPECT_TRUE(tocaCero) << n << "/" << caso << " " << x << " is not prime";
        }
      }
      // No term twice.
      auto orden = s;
      // Sorting puts equal terms side by side for adjacent_find.
      std::sort(orden.begin(), orden.end());
      EXPECT_EQ(std::adjacent_find(orden.begin(), orden.end()), orden.end());
    }
  }
}

// Over 3000 draws each of the three values should come near 1000, and the bound of 700 leaves room
// for chance; a limit of 1 leaves only 0.
TEST(FuenteAzarDelReloj, StaysInRangeAndReachesEveryValue) {
  const FuenteAzar azar = FuenteAzarDelReloj();
  std::map<int, int> cuentas;
  for (int i = 0; i < 3000; ++i) {
    const int r = azar(3);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 3);
    ++cuentas[r];
  }
  for (int v = 0; v < 3; ++v) EXPECT_GT(cuentas[v], 700) << v;
  EXPECT_EQ(azar(1), 0);
}

TEST(FuenteAzarFija, SameDrawsOnEveryRunInRangeAndSpread) {
  // Draws depend only on the seed, so two sources made from the same seed give the same sequence.
  FuenteAzar azar = FuenteAzarFija(5);
  std::vector<int> primera;
  std::map<int, int> cuentas;
  for (int i = 0; i < 3000; ++i) {
    primera.push_back(azar(3));
    ASSERT_GE(primera.back(), 0);
    ASSERT_LT(primera.back(), 3);
    ++cuentas[primera.back()];
  }
  for (int v = 0; v < 3; ++v) EXPECT_GT(cuentas[v], 700) << v;
  // Another source of the same seed draws the same; another seed does not.
  FuenteAzar otra = FuenteAzarFija(5);
  FuenteAzar distinta = FuenteAzarFija(6);
  std::vector<int> segunda, tercera;
  for (int i = 0; i < 3000; ++i) {
    segunda.push_back(otra(3));
    tercera.push_back(distinta(3));
  }
  EXPECT_EQ(segunda, primera);
  EXPECT_NE(tercera, primera);
  // A copy goes on from where it was copied, as the original would.
  FuenteAzar copia = azar;
  // The copy and the original give equal draws step for step, so the copy carries on from the
  // state reached when it was copied.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(copia(1000), azar(1000));
}

}  // namespace
