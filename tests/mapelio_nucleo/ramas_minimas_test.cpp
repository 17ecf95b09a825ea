#include "mapelio/nucleo/ramas_minimas.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "mapelio/nucleo/expresiones.h"
#include "mapelio/nucleo/minimizador.h"
#include "mapelio/nucleo/textos.h"
#include "tests/mapelio_nucleo/comun.h"

namespace {

// A four-variable function with six primes, two of them essential, solved with every branch.
struct Resuelta {
  Funcion f;
  Soluciones r;
  Solucion s;
};
Resuelta Resuelto() {
  Resuelta x;
  for (int m : {0, 1, 2, 5, 6, 7, 8, 9, 10, 14}) x.f.Tabla(m, ENTRADA_UNO);
  Minimizador::RellenaIndefinidos(x.f);
  Minimizador z(prueba::FuenteFija(0));
  x.r = ResuelveConMinimos(z, x.f.NumVar(), x.f.Tabla());
  x.s = ConstruyeSolucion(x.f, x.r.karnaugh);
  AgregaRamasMinimas(x.s, x.r);
  return x;
}

TEST(RamasMinimas, FollowKarnaughWithTheMinimaAndThePrimes) {
  const auto [f, r, s] = Resuelto();
  ASSERT_EQ(s.ramas.size(), 6u);
  EXPECT_EQ(s.ramas[2].raiz, RAIZ_KARNAUGH);
  EXPECT_EQ(s.ramas[3].raiz, RAIZ_MINIMA_SOP);
  EXPECT_EQ(s.ramas[4].raiz, RAIZ_MINIMA_POS);
  EXPECT_EQ(s.ramas[5].raiz, RAIZ_PRIMOS);
  EXPECT_EQ(s.ramas[3].terminos.size(), 3u);
  EXPECT_EQ(s.ramas[5].terminos.size(), 6u);
  // The sums read as the tree shows them and stand for the zeros they are 0 on.
  for (std::size_t j = 0; j < r.minimaPOS.terminos.size(); ++j)
    EXPECT_EQ(s.TextoHijo(4, static_cast<int>(j)), TextoSuma(r.minimaPOS.terminos[j], f));
  // The report still finds the search's terms under "Karnaugh".
  EXPECT_EQ(s.TextosDeRama(RAIZ_KARNAUGH).size(), r.karnaugh.size());
  // The Karnaugh root tells how its cover compares with the minimum; a proven minimum root
  // carries no note.
  EXPECT_EQ(s.ramas[2].nota, NotaKarnaugh(r));
  EXPECT_EQ(s.ramas[2].nota == "mínima", r.karnaughMinima);
  EXPECT_EQ(s.TextoRaiz(3), "Mínima S.O.P.");
  EXPECT_EQ(s.TextoRaiz(4), "Mínima P.O.S.");
}

// Every prime reads as TextoImplicante writes it, the essential ones marked, and each still
// lights the cells of its own term.
TEST(RamasMinimas, PrimesCarryTheEssentialMark) {
  const auto [f, r, s] = Resuelto();
  const auto textos = s.TextosDeRama(RAIZ_PRIMOS);
  ASSERT_EQ(textos.size(), r.primos.size());
  int esenciales = 0;
  for (std::size_t j = 0; j < r.primos.size(); ++j) {
    EXPECT_EQ(textos[j], TextoImplicante(r.primos[j], f));
    esenciales += r.primos[j].esencial;
  }
  // |b·|c and c·|d are the only primes of some one; the four others are not essential.
  EXPECT_EQ(esenciales, 2);
  EXPECT_NE(std::find(textos.begin(), textos.end(), "|b·|c (esencial)"), textos.end());
  EXPECT_NE(std::find(textos.begin(), textos.end(), "|a·b·d"), textos.end());

  ModeloForma modelo;
  modelo.AbreFuncion(f);
  modelo.FijaSolucion(s);
  for (std::size_t j = 0; j < r.primos.size(); ++j) {
    modelo.Selecciona(NodoSolucion{5, static_cast<int>(j)});
    std::vector<Celda> esperadas;
    for (int m = 0; m < f.Minterms(); ++m)
      if (Cubre(m, r.primos[j].termino, f.NumVar())) esperadas.push_back(f.CeldaDeMinterm(m));
    EXPECT_EQ(modelo.Resaltado(), esperadas) << textos[j];
  }
}

// The note on "Karnaugh": minimal, or how many terms (or, with as many terms, literals) the
// search's cover has beyond the proven minimum. While the minimum is unproven nothing is
// counted against it: the roots say so and give the proven number of terms.
TEST(RamasMinimas, KarnaughNoteSaysHowFarTheSearchIs) {
  struct Caso {
    std::vector<std::string> karnaugh;
    std::vector<std::string> minima;
    bool demostrada;
    int cota;  // proven fewest terms, when unproven
    const char* karnaughRaiz;
    const char* minimaRaiz;
  };
  const Caso casos[] = {
      {{"1-0-", "-11-"}, {"1-0-", "-11-"}, true, 0, "Karnaugh (mínima)", "Mínima S.O.P."},
      {{"1-0-", "-11-", "0000"}, {"1-0-", "-11-"}, true, 0, "Karnaugh (no mínima: 1 término de más)", "Mínima S.O.P."},
      {{"1-0-", "-11-", "0000", "1111"},
       {"1-0-", "-11-"},
       true,
       0,
       "Karnaugh (no mínima: 2 términos de más)",
       "Mínima S.O.P."},
      {{"1-00", "-11-"}, {"1-0-", "-11-"}, true, 0, "Karnaugh (no mínima: 1 literal de más)", "Mínima S.O.P."},
      {{"1-00", "011-"}, {"1-0-", "-11-"}, true, 0, "Karnaugh (no mínima: 2 literales de más)", "Mínima S.O.P."},
      // More terms but fewer literals: the terms decide.
      {{"1---", "-1--", "--1-"}, {"1100", "0011"}, true, 0, "Karnaugh (no mínima: 1 término de más)", "Mínima S.O.P."},
      // Unproven: the same note whether the search's cover looks minimal, worse or better.
      {{"1-0-", "-11-"},
       {"1-0-", "-11-"},
       false,
       2,
       "Karnaugh (sin demostrar), al menos 2 términos",
       "Mínima S.O.P. (sin demostrar), al menos 2 términos"},
      {{"1-0-", "-11-", "0000"},
       {"1-0-", "-11-"},
       false,
       1,
       "Karnaugh (sin demostrar), al menos 1 término",
       "Mínima S.O.P. (sin demostrar), al menos 1 término"},
      {{"1-00", "-11-"},
       {"1-0-", "-11-"},
       false,
       2,
       "Karnaugh (sin demostrar), al menos 2 términos",
       "Mínima S.O.P. (sin demostrar), al menos 2 términos"},
      // No one: both covers empty.
      {{}, {}, true, 0, "Karnaugh (mínima)", "Mínima S.O.P."},
  };
  for (const Caso& c : casos) {
    Soluciones r;
    r.karnaugh = c.karnaugh;
    r.minimaSOP.terminos = c.minima;
    r.minimaSOP.literales = CuentaLiterales(c.minima);
    r.minimaSOP.demostrada = c.demostrada;
    r.minimaSOP.cotaTerminos = c.demostrada ? static_cast<int>(c.minima.size()) : c.cota;

    Funcion f;
    Solucion s = ConstruyeSolucion(f, r.karnaugh);
    AgregaRamasMinimas(s, r);
    EXPECT_EQ(s.TextoRaiz(2), c.karnaughRaiz) << ::testing::PrintToString(c.karnaugh) << " " << c.demostrada;
    EXPECT_EQ(s.TextoRaiz(3), c.minimaRaiz);
    // Nodes are still looked up by the root's own text: the two canonical roots, childless
    // here, come first.
    EXPECT_EQ(BuscaNodo(s.TextosEnOrden(), "KARNAUGH"), 2);
  }
}

TEST(RamasMinimas, AnUnprovenProductOfSumsSaysSo) {
  Soluciones r;
  r.minimaPOS.terminos = {"0-1-"};
  r.minimaPOS.demostrada = false;
  r.minimaPOS.cotaTerminos = 1;
  Funcion f;
  Solucion s = ConstruyeSolucion(f, {});
  AgregaRamasMinimas(s, r);
  EXPECT_EQ(s.TextoRaiz(4), "Mínima P.O.S. (sin demostrar), al menos 1 término");
  EXPECT_EQ(s.TextoRaiz(5), "Implicantes primos");
  EXPECT_EQ(s.TextoRaiz(6), "");
}

}  // namespace
