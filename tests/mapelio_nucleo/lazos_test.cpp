#include "mapelio/nucleo/lazos.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <tuple>
#include <utility>

#include "mapelio/nucleo/textos.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// A piece with the open sides written as a word of the letters I, D, A, B (izquierda,
// derecha, arriba, abajo), so the table below reads as a student would draw it.
PiezaLazo P(int c, int r, int ancho, int alto, std::string_view abiertas = "") {
  PiezaLazo p{c, r, ancho, alto};
  p.abiertaIzquierda = abiertas.find('I') != std::string_view::npos;
  p.abiertaDerecha = abiertas.find('D') != std::string_view::npos;
  p.abiertaArriba = abiertas.find('A') != std::string_view::npos;
  p.abiertaAbajo = abiertas.find('B') != std::string_view::npos;
  return p;
}

struct CasoPiezas {
  const char* nombre;
  int numVar;
  const char* patron;
  std::vector<PiezaLazo> piezas;
};

void PrintTo(const CasoPiezas& c, std::ostream* os) { *os << c.nombre; }

}  // namespace

void PrintTo(const PiezaLazo& p, std::ostream* os) {
  *os << "(" << p.columna << "," << p.fila << " " << p.ancho << "x" << p.alto << (p.abiertaIzquierda ? " I" : "")
      << (p.abiertaDerecha ? " D" : "") << (p.abiertaArriba ? " A" : "") << (p.abiertaAbajo ? " B" : "") << ")";
}

namespace {

class PiezasDeTerminos : public ::testing::TestWithParam<CasoPiezas> {};

TEST_P(PiezasDeTerminos, RectangulosComoLosDibujaUnAlumno) {
  const CasoPiezas& c = GetParam();
  EXPECT_THAT(PiezasDeTermino(TerminoDePatron(c.patron), c.numVar), ElementsAreArray(c.piezas));
}

INSTANTIATE_TEST_SUITE_P(
    Mapas, PiezasDeTerminos,
    ::testing::Values(
        // Three variables: a 2 x 4 map, rows a, columns bc in Gray order 00 01 11 10.
        CasoPiezas{"tres_celda", 3, "110", {P(3, 1, 1, 1)}},
        CasoPiezas{"tres_par_que_da_la_vuelta", 3, "0-0", {P(0, 0, 1, 1, "I"), P(3, 0, 1, 1, "D")}},
        CasoPiezas{"tres_columna_entera", 3, "-00", {P(0, 0, 1, 2)}},
        CasoPiezas{"tres_mapa_entero", 3, "---", {P(0, 0, 4, 2)}},
        // Four variables: rows ab and columns cd, both 00 01 11 10.
        CasoPiezas{"cuatro_celda", 4, "0000", {P(0, 0, 1, 1)}},
        CasoPiezas{"cuatro_par_izquierda_derecha", 4, "00-0", {P(0, 0, 1, 1, "I"), P(3, 0, 1, 1, "D")}},
        CasoPiezas{"cuatro_columna_entera", 4, "--10", {P(3, 0, 1, 4)}},
        CasoPiezas{"cuatro_esquinas",
                   4,
                   "-0-0",
                   {P(0, 0, 1, 1, "IA"), P(3, 0, 1, 1, "DA"), P(0, 3, 1, 1, "IB"), P(3, 3, 1, 1, "DB")}},
        CasoPiezas{"cuatro_fila_entera", 4, "01--", {P(0, 1, 4, 1)}},
        CasoPiezas{"cuatro_arriba_abajo", 4, "-00-", {P(0, 0, 2, 1, "A"), P(0, 3, 2, 1, "B")}},
        CasoPiezas{"cuatro_mapa_entero", 4, "----", {P(0, 0, 4, 4)}},
        // Five variables: columns cde 000 001 011 010 110 111 101 100.
        CasoPiezas{"cinco_mitad_derecha", 5, "--1--", {P(4, 0, 4, 4)}},
        CasoPiezas{"cinco_bloque_que_da_la_vuelta", 5, "00-0-", {P(0, 0, 2, 1, "I"), P(6, 0, 2, 1, "D")}},
        // e = 0 falls into the edge columns and into the two columns mirrored about the middle.
        CasoPiezas{"cinco_reflejo", 5, "0---0", {P(0, 0, 1, 2, "I"), P(3, 0, 2, 2), P(7, 0, 1, 2, "D")}},
        // Six variables: rows abc, columns def, both in the three-bit Gray order.
        CasoPiezas{"seis_celda", 6, "111111", {P(5, 5, 1, 1)}},
        CasoPiezas{"seis_reflejos_en_ambos_ejes", 6, "-1--1-", {P(2, 2, 4, 4)}},
        CasoPiezas{"seis_mitad_de_arriba_en_tres_trozos",
                   6,
                   "0----0",
                   {P(0, 0, 1, 4, "I"), P(3, 0, 2, 4), P(7, 0, 1, 4, "D")}},
        // c = 0 and f = 0: corners, edge middles and the centre, as on a folded sheet.
        CasoPiezas{"seis_nueve_trozos",
                   6,
                   "--0--0",
                   {P(0, 0, 1, 1, "IA"), P(3, 0, 2, 1, "A"), P(7, 0, 1, 1, "DA"), P(0, 3, 1, 2, "I"), P(3, 3, 2, 2),
                    P(7, 3, 1, 2, "D"), P(0, 7, 1, 1, "IB"), P(3, 7, 2, 1, "B"), P(7, 7, 1, 1, "DB")}},
        // Eight variables: a 16 x 16 map, rows abcd and columns efgh.
        CasoPiezas{"ocho_celda", 8, "00000000", {P(0, 0, 1, 1)}},
        CasoPiezas{"ocho_mapa_entero", 8, "--------", {P(0, 0, 16, 16)}},
        CasoPiezas{"ocho_columnas_en_cinco_trozos",
                   8,
                   "-------0",
                   {P(0, 0, 1, 16, "I"), P(3, 0, 2, 16), P(7, 0, 2, 16), P(11, 0, 2, 16), P(15, 0, 1, 16, "D")}},
        CasoPiezas{"ocho_fila_que_da_la_vuelta", 8, "-000----", {P(0, 0, 16, 1, "A"), P(0, 15, 16, 1, "B")}},
        // 1100 and 1000 are rows 8 and 15: two separate loops, neither at both edges.
        CasoPiezas{"ocho_filas_separadas", 8, "1-00----", {P(0, 8, 16, 1), P(0, 15, 16, 1)}}),
    [](const ::testing::TestParamInfo<CasoPiezas>& i) { return std::string(i.param.nombre); });

// Every term of every variable count: the pieces hold exactly the cells the term lights on
// the map (each once), and an open side always faces the map's edge with the group's other
// part at the opposite edge, in the same rows (columns).
TEST(PiezasDeTermino, CubrenExactamenteLasCeldasDelTermino) {
  for (int n = NUMVAR_MINIMO; n <= NUMVAR_MAXIMO; ++n) {
    SCOPED_TRACE(n);
    Funcion f;
    f.NumVar(n);
    int terminos = 1;
    for (int i = 0; i < n; ++i) terminos *= 3;
    for (int k = 0; k < terminos; ++k) {
      std::string patron;
      for (int i = 0, resto = k; i < n; ++i, resto /= 3) patron += "01-"[resto % 3];
      SCOPED_TRACE(patron);
      const Termino t = TerminoDePatron(patron);
      std::set<std::pair<int, int>> esperadas;
      for (int m = 0; m < f.Minterms(); ++m)
        if (t.Cubre(m)) esperadas.insert({f.CeldaDeMinterm(m).columna - 1, f.CeldaDeMinterm(m).fila - 1});

      const std::vector<PiezaLazo> piezas = PiezasDeTermino(t, n);
      std::set<std::pair<int, int>> cubiertas;
      std::size_t celdas = 0;
      for (const PiezaLazo& p : piezas) {
        ASSERT_GE(p.ancho, 1);
        ASSERT_GE(p.alto, 1);
        for (int r = p.fila; r < p.fila + p.alto; ++r)
          for (int c = p.columna; c < p.columna + p.ancho; ++c) {
            cubiertas.insert({c, r});
            ++celdas;
          }
        const auto pareja = [&](auto&& igual) { return std::any_of(piezas.begin(), piezas.end(), igual); };
        if (p.abiertaIzquierda) {
          EXPECT_EQ(p.columna, 0);
          EXPECT_TRUE(pareja([&](const PiezaLazo& q) {
            return q.abiertaDerecha && q.columna + q.ancho == f.ColumnasMapa() && q.fila == p.fila && q.alto == p.alto;
          }));
        }
        if (p.abiertaArriba) {
          EXPECT_EQ(p.fila, 0);
          EXPECT_TRUE(pareja([&](const PiezaLazo& q) {
            return q.abiertaAbajo && q.fila + q.alto == f.FilasMapa() && q.columna == p.columna && q.ancho == p.ancho;
          }));
        }
        if (p.abiertaDerecha) {
          EXPECT_EQ(p.columna + p.ancho, f.ColumnasMapa());
        }
        if (p.abiertaAbajo) {
          EXPECT_EQ(p.fila + p.alto, f.FilasMapa());
        }
      }
      EXPECT_EQ(cubiertas, esperadas);
      EXPECT_EQ(celdas, esperadas.size()) << "pieces overlap";
    }
  }
}

TEST(ColoresDeLazo, DistintosEnUnaRamaYCiclicos) {
  const std::set<std::tuple<int, int, int>> distintos = [] {
    std::set<std::tuple<int, int, int>> s;
    for (const ColorLazo& c : COLORES_LAZO) s.insert({c.rojo, c.verde, c.azul});
    return s;
  }();
  EXPECT_EQ(distintos.size(), COLORES_LAZO.size());
  EXPECT_EQ(ColorDeLazo(0), COLORES_LAZO[0]);
  EXPECT_EQ(ColorDeLazo(static_cast<int>(COLORES_LAZO.size()) + 1), COLORES_LAZO[1]);
}

// CIELAB of an sRGB colour, for distances as the eye sees them.
std::array<double, 3> Lab(int r, int g, int b) {
  auto lineal = [](int c) {
    const double u = c / 255.0;
    return u > 0.04045 ? std::pow((u + 0.055) / 1.055, 2.4) : u / 12.92;
  };
  const double R = lineal(r), G = lineal(g), B = lineal(b);
  const double x = (0.4124 * R + 0.3576 * G + 0.1805 * B) / 0.95047;
  const double y = 0.2126 * R + 0.7152 * G + 0.0722 * B;
  const double z = (0.0193 * R + 0.1192 * G + 0.9505 * B) / 1.08883;
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Distancia(const std::array<double, 3>& a, const std::array<double, 3>& b) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Every two loop colours are clearly apart, and so is each from what the map's cells and the
// tree draw in their own colours: red zeros, black ones, grey don't cares, the tree's blue. Dark
// enough to read on light backgrounds. Only a branch longer than the list repeats a colour.
TEST(ColoresDeLazo, ClaramenteDistintosYLejosDeLosDelMapa) {
  const std::array<std::array<int, 3>, 4> propios{{{0xFF, 0, 0}, {0, 0, 0}, {0, 0, 0xFF}, {0x80, 0x80, 0x80}}};
  for (std::size_t i = 0; i < COLORES_LAZO.size(); ++i) {
    const ColorLazo& a = COLORES_LAZO[i];
    const auto la = Lab(a.rojo, a.verde, a.azul);
    EXPECT_LE(la[0], 62) << i;
    for (std::size_t j = i + 1; j < COLORES_LAZO.size(); ++j) {
      const ColorLazo& b = COLORES_LAZO[j];
      EXPECT_GE(Distancia(la, Lab(b.rojo, b.verde, b.azul)), 25) << i << " " << j;
    }
    for (const auto& c : propios) EXPECT_GE(Distancia(la, Lab(c[0], c[1], c[2])), 30) << i;
  }
  EXPECT_GE(COLORES_LAZO.size(), 16u);
  for (int i = 0; i < static_cast<int>(COLORES_LAZO.size()); ++i) EXPECT_FALSE(LazoDiscontinuo(i));
  // A repeated colour comes with dashes.
  EXPECT_TRUE(LazoDiscontinuo(static_cast<int>(COLORES_LAZO.size())));
}

// The four-variable example solved: ones at 0, 1, 2, 5, 6, 7, 8, 9, 10, 14.
ModeloForma EjemploResuelto() {
  ModeloForma m;
  for (int i = 0; i < 16; ++i) m.PonEntrada(i, ENTRADA_CERO);
  for (int i : {0, 1, 2, 5, 6, 7, 8, 9, 10, 14}) m.PonEntrada(i, ENTRADA_UNO);
  m.EmpiezaResolver();
  m.FijaSolucion(std::vector<std::string>{"--10", "-00-", "01-1"});
  return m;
}

TEST(LazosDeRama, UnLazoPorTerminoConSuColorYSuNivel) {
  const ModeloForma m = EjemploResuelto();
  const std::vector<Lazo> lazos = LazosDeRama(m.SolucionActual(), 2);  // "Karnaugh"
  ASSERT_EQ(lazos.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(lazos[static_cast<std::size_t>(i)].indice, i);
    EXPECT_EQ(lazos[static_cast<std::size_t>(i)].color, COLORES_LAZO[static_cast<std::size_t>(i)]);
    EXPECT_EQ(lazos[static_cast<std::size_t>(i)].nivel, i % NIVELES_LAZO);
  }
  EXPECT_THAT(lazos[0].piezas, ElementsAre(P(3, 0, 1, 4)));                           // c·|d
  EXPECT_THAT(lazos[1].piezas, ElementsAre(P(0, 0, 2, 1, "A"), P(0, 3, 2, 1, "B")));  // |b·|c
  EXPECT_THAT(lazos[2].piezas, ElementsAre(P(1, 1, 2, 1)));                           // |a·b·d

  // A maxterm's loop encloses its own zero: m = 3 (0011) is map cell (2, 0).
  const std::vector<Lazo> ceros = LazosDeRama(m.SolucionActual(), 1);
  ASSERT_EQ(ceros.size(), 6u);
  EXPECT_THAT(ceros[0].piezas, ElementsAre(P(2, 0, 1, 1)));

  EXPECT_EQ(LazosDeRaiz(m.SolucionActual(), RAIZ_KARNAUGH).size(), 3u);
  EXPECT_TRUE(LazosDeRaiz(m.SolucionActual(), "Otra").empty());
  EXPECT_TRUE(LazosDeRama(m.SolucionActual(), 3).empty());
  EXPECT_TRUE(LazosDeRama(m.SolucionActual(), -1).empty());
}

TEST(RamaConLazos, LaRaizElegidaOLaDelHijoElegido) {
  ModeloForma m = EjemploResuelto();
  EXPECT_EQ(RamaConLazos(m), std::nullopt);
  m.Selecciona(NodoSolucion{2, -1});
  EXPECT_EQ(RamaConLazos(m), 2);
  m.Selecciona(NodoSolucion{1, 4});
  EXPECT_EQ(RamaConLazos(m), 1);
  m.Selecciona(std::nullopt);
  EXPECT_EQ(RamaConLazos(m), std::nullopt);
  // The map laid out for another count shows no loops of the old solution.
  m.Desbloquea();
  m.CambiaNumVar(5);
  m.Selecciona(NodoSolucion{2, -1});
  EXPECT_EQ(RamaConLazos(m), std::nullopt);
}

}  // namespace
