// The steps of a minimisation read back from the minimiser's own run: the tabulation keeps
// the rules of Quine-McCluskey combining, and the chart agrees with the primes and the cover.
#include "mapelio/nucleo/pasos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <set>
#include <string>
#include <vector>

#include "mapelio/nucleo/minimizador.h"

namespace {

struct Caso {
  const char* nombre;
  int numVar;
  std::vector<Entrada> tabla;
};

std::vector<Entrada> Tabla(int numVar, bool (*uno)(int), bool (*indiferente)(int) = nullptr) {
  std::vector<Entrada> t;
  for (int m = 0; m < (1 << numVar); ++m)
    t.push_back(indiferente && indiferente(m) ? ENTRADA_X : uno(m) ? ENTRADA_UNO : ENTRADA_CERO);
  return t;
}

std::vector<Caso> Casos() {
  return {
      {"ejemplo de 4 variables", 4,
       Tabla(4, [](int m) { return std::set<int>{0, 1, 2, 5, 6, 7, 8, 9, 10, 14}.count(m) > 0; })},
      {"5 variables con indiferentes", 5, Tabla(5, [](int m) { return m % 3 == 0; }, [](int m) { return m % 7 == 1; })},
      {"S{1,3,4,5,7} de 8 variables", 8, Tabla(8, [](int m) {
         const int u = std::popcount(static_cast<unsigned>(m));
         return u == 1 || u == 3 || u == 4 || u == 5 || u == 7;
       })},
      {"un solo uno", 3, Tabla(3, [](int m) { return m == 5; })},
  };
}

int Unos(const std::string& t) { return static_cast<int>(std::count(t.begin(), t.end(), '1')); }

TEST(Pasos, LaTabulacionSigueLasReglasDeLaCombinacion) {
  for (const Caso& caso : Casos()) {
    SCOPED_TRACE(caso.nombre);
    Minimizador z;
    const std::vector<std::string> cobertura = z.Resuelve(caso.numVar, caso.tabla);
    const PasosQuine pasos = ConstruyePasos(z, cobertura);
    ASSERT_FALSE(pasos.Vacio());
    EXPECT_EQ(pasos.numVar, caso.numVar);

    std::set<std::string> primosDeLaTabulacion;
    for (std::size_t k = 0; k < pasos.columnas.size(); ++k) {
      const ColumnaTabulado& c = pasos.columnas[k];
      EXPECT_EQ(c.guiones, static_cast<int>(k));
      ASSERT_FALSE(c.terminos.empty());
      // Grouped by count of ones, each term in the group of its own count.
      EXPECT_TRUE(std::is_sorted(c.terminos.begin(), c.terminos.end(),
                                 [](const PasoTabulado& a, const PasoTabulado& b) { return a.unos < b.unos; }));
      for (const PasoTabulado& t : c.terminos) {
        SCOPED_TRACE(t.termino);
        EXPECT_EQ(t.unos, Unos(t.termino));
        EXPECT_EQ(std::count(t.termino.begin(), t.termino.end(), '-'), c.guiones);
        // Its minterms are the points it covers.
        EXPECT_EQ(t.minterms.size(), std::size_t{1} << c.guiones);
        for (int m : t.minterms) {
          EXPECT_TRUE(Cubre(m, t.termino, caso.numVar));
          EXPECT_NE(caso.tabla[static_cast<std::size_t>(m)], ENTRADA_CERO);
        }
        // A term is marked used exactly when it combines with another term of its column.
        const bool combina = std::any_of(c.terminos.begin(), c.terminos.end(), [&](const PasoTabulado& o) {
          return CombinaTerminos(t.termino, o.termino).has_value();
        });
        EXPECT_EQ(t.usado, combina);
        if (!t.usado) primosDeLaTabulacion.insert(t.termino);
        // Every term past the first column is made of two terms of the column before.
        if (k > 0) {
          const auto& antes = pasos.columnas[k - 1].terminos;
          bool hecho = false;
          for (std::size_t i = 0; i < antes.size() && !hecho; ++i)
            for (std::size_t j = i + 1; j < antes.size() && !hecho; ++j)
              hecho = CombinaTerminos(antes[i].termino, antes[j].termino) == t.termino;
          EXPECT_TRUE(hecho);
        }
      }
    }
    // The primes left are the minimiser's primes.
    std::set<std::string> primos;
    for (const auto& nivel : z.Niveles()) primos.insert(nivel.begin(), nivel.end());
    EXPECT_EQ(primosDeLaTabulacion, primos);
  }
}

TEST(Pasos, LaTablaDePrimosMarcaEsencialesYLaCoberturaElegida) {
  for (const Caso& caso : Casos()) {
    SCOPED_TRACE(caso.nombre);
    Minimizador z;
    const std::vector<std::string> cobertura = z.Resuelve(caso.numVar, caso.tabla);
    const TablaDePrimos t = ConstruyePasos(z, cobertura).tabla;
    std::vector<int> unos;
    for (int m = 0; m < (1 << caso.numVar); ++m)
      if (caso.tabla[static_cast<std::size_t>(m)] == ENTRADA_UNO) unos.push_back(m);
    EXPECT_EQ(t.unos, unos);
    ASSERT_EQ(t.cubre.size(), t.primos.size());
    ASSERT_EQ(t.esencial.size(), t.primos.size());
    ASSERT_EQ(t.elegido.size(), t.primos.size());
    ASSERT_EQ(t.columnaEsencial.size(), t.unos.size());
    for (std::size_t f = 0; f < t.primos.size(); ++f) {
      ASSERT_EQ(t.cubre[f].size(), t.unos.size());
      for (std::size_t c = 0; c < t.unos.size(); ++c) EXPECT_EQ(t.cubre[f][c], Cubre(t.unos[c], t.primos[f], caso.numVar));
      EXPECT_TRUE(std::count(t.cubre[f].begin(), t.cubre[f].end(), true) > 0) << t.primos[f];
    }
    for (std::size_t c = 0; c < t.unos.size(); ++c) {
      int cuantos = 0;
      for (std::size_t f = 0; f < t.primos.size(); ++f) cuantos += t.cubre[f][c];
      EXPECT_GE(cuantos, 1);
      EXPECT_EQ(t.columnaEsencial[c], cuantos == 1) << t.unos[c];
      // The only prime of an essential column is essential, and every cover holds it.
      for (std::size_t f = 0; f < t.primos.size(); ++f)
        if (cuantos == 1 && t.cubre[f][c]) {
          EXPECT_TRUE(t.esencial[f]);
          EXPECT_TRUE(t.elegido[f]);
        }
    }
    // The rows picked out are exactly the cover's terms.
    std::multiset<std::string> elegidos;
    for (std::size_t f = 0; f < t.primos.size(); ++f)
      if (t.elegido[f]) elegidos.insert(t.primos[f]);
    EXPECT_EQ(elegidos, std::multiset<std::string>(cobertura.begin(), cobertura.end()));
  }
}

TEST(Pasos, SinUnosNoHayPasos) {
  Minimizador z;
  const PasosQuine pasos = ConstruyePasos(z, z.Resuelve(4, std::vector<Entrada>(16, ENTRADA_CERO)));
  EXPECT_TRUE(pasos.Vacio());
  EXPECT_TRUE(pasos.tabla.primos.empty());
}

}  // namespace
