#include "mapelio/nucleo/ramas_minimas.h"

#include <gtest/gtest.h>

#include "mapelio/nucleo/expresiones.h"
#include "mapelio/nucleo/minimizador.h"
#include "mapelio/nucleo/textos.h"
#include "tests/mapelio_nucleo/comun.h"

namespace {

TEST(RamasMinimas, FollowKarnaughWithTheMinimaAndThePrimes) {
  Funcion f;
  for (int m : {0, 1, 2, 5, 6, 7, 8, 9, 10, 14}) f.Tabla(m, ENTRADA_UNO);
  Minimizador::RellenaIndefinidos(f);
  Minimizador z(prueba::FuenteFija(0));
  const Soluciones r = ResuelveConMinimos(z, f.NumVar(), f.Tabla());
  Solucion s = ConstruyeSolucion(f, r.karnaugh);
  AgregaRamasMinimas(s, r);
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
}

}  // namespace
