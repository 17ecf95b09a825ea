#include "mapelio/nucleo/funcion.h"

#include <gtest/gtest.h>

#include <set>

#include "mapelio/nucleo/gray_bin.h"

namespace {

TEST(Funcion, StartsWithFourVariablesDefaultNamesAndUndefinedEntries) {
  Funcion f;
  EXPECT_EQ(f.NumVar(), 4);
  EXPECT_EQ(f.Minterms(), 16);
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(f.NomVar(i), U'a' + static_cast<char32_t>(i - 1));
  for (int m = 0; m < 16; ++m) EXPECT_EQ(f.Tabla(m), ENTRADA_INDEFINIDA);
}

TEST(Funcion, ChangingTheCountEmptiesTheTableAndKeepsTheNames) {
  Funcion f;
  f.NomVar(2, U'Q');
  f.Tabla(3, ENTRADA_UNO);
  f.NumVar(6);
  EXPECT_EQ(f.NumVar(), 6);
  ASSERT_EQ(f.Tabla().size(), 64u);
  for (Entrada e : f.Tabla()) EXPECT_EQ(e, ENTRADA_INDEFINIDA);
  EXPECT_EQ(f.NomVar(2), U'Q');

  f.Tabla(1, ENTRADA_X);
  f.NumVar(9);  // refused
  f.NumVar(2);
  EXPECT_EQ(f.NumVar(), 6);
  EXPECT_EQ(f.Tabla(1), ENTRADA_X);
  // Out of range reads and writes are harmless.
  f.Tabla(64, ENTRADA_UNO);
  f.Tabla(-1, ENTRADA_UNO);
  EXPECT_EQ(f.Tabla(64), ENTRADA_INDEFINIDA);
  EXPECT_EQ(f.NomVar(0), 0u);
  EXPECT_EQ(f.NomVar(9), 0u);
}

TEST(Funcion, MapSplitHeadersAndLabelsForEveryCount) {
  struct Caso {
    int n, filas, columnas;
    const char* etiquetaFilas;
    const char* etiquetaColumnas;
  };
  const Caso casos[] = {
      {3, 2, 4, "a", "bc"},    {4, 4, 4, "ab", "cd"},     {5, 4, 8, "ab", "cde"},
      {6, 8, 8, "abc", "def"}, {7, 8, 16, "abc", "defg"}, {8, 16, 16, "abcd", "efgh"},
  };
  for (const auto& c : casos) {
    Funcion f;
    f.NumVar(c.n);
    EXPECT_EQ(f.FilasMapa(), c.filas) << c.n;
    EXPECT_EQ(f.ColumnasMapa(), c.columnas) << c.n;
    EXPECT_EQ(f.EtiquetaFilas(), c.etiquetaFilas) << c.n;
    EXPECT_EQ(f.EtiquetaColumnas(), c.etiquetaColumnas) << c.n;
    EXPECT_EQ(f.TextoMapa(0, 0), "");
    for (int r = 0; r < f.FilasMapa(); ++r) {
      EXPECT_EQ(f.TextoMapa(0, r + 1).size(), static_cast<std::size_t>(f.VariablesFila()));
      EXPECT_EQ(f.TextoMapa(0, r + 1), f.CabeceraFilaMapa(r));
    }
    for (int col = 0; col < f.ColumnasMapa(); ++col)
      EXPECT_EQ(f.TextoMapa(col + 1, 0).size(), static_cast<std::size_t>(f.VariablesColumna()));
  }
}

TEST(Funcion, HeadersReadInGrayOrder) {
  Funcion f;
  const std::vector<std::string> cuatro = {"00", "01", "11", "10"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(f.CabeceraFilaMapa(i), cuatro[static_cast<std::size_t>(i)]);
    EXPECT_EQ(f.CabeceraColumnaMapa(i), cuatro[static_cast<std::size_t>(i)]);
  }
  f.NumVar(5);
  const std::vector<std::string> cinco = {"000", "001", "011", "010", "110", "111", "101", "100"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(f.CabeceraColumnaMapa(i), cinco[static_cast<std::size_t>(i)]);
  f.NumVar(3);
  EXPECT_EQ(f.CabeceraFilaMapa(0), "0");
  EXPECT_EQ(f.CabeceraFilaMapa(1), "1");
}

TEST(Funcion, CeldaDeMintermWorkedExamples) {
  struct Caso {
    int n, m;
    Celda celda;
  };
  const Caso casos[] = {
      {4, 2, {4, 1}}, {4, 10, {4, 4}}, {4, 15, {3, 3}}, {3, 6, {4, 2}}, {4, 0, {1, 1}}, {8, 255, {11, 11}},
  };
  for (const auto& c : casos) {
    Funcion f;
    f.NumVar(c.n);
    EXPECT_EQ(f.CeldaDeMinterm(c.m), c.celda) << c.n << " m=" << c.m;
  }
}

TEST(Funcion, CellMappingIsABijectionInvertedByTheHeaders) {
  for (int n = NUMVAR_MINIMO; n <= NUMVAR_MAXIMO; ++n) {
    Funcion f;
    f.NumVar(n);
    std::set<std::pair<int, int>> vistas;
    for (int m = 0; m < f.Minterms(); ++m) {
      const Celda c = f.CeldaDeMinterm(m);
      ASSERT_GE(c.columna, 1);
      ASSERT_LE(c.columna, f.ColumnasMapa());
      ASSERT_GE(c.fila, 1);
      ASSERT_LE(c.fila, f.FilasMapa());
      vistas.insert({c.columna, c.fila});
      EXPECT_EQ(Funcion::MintermDeCelda(f.TextoMapa(0, c.fila), f.TextoMapa(c.columna, 0)), m);
      EXPECT_EQ(f.MintermDeCeldaMapa(c.columna, c.fila), m);
    }
    EXPECT_EQ(static_cast<int>(vistas.size()), f.Minterms());
  }
  EXPECT_EQ(Funcion::MintermDeCelda(" 1", "0 1"), 5);
}

TEST(Funcion, NeighbouringCellsDifferInOneVariableAlsoAcrossTheWrap) {
  for (int n = NUMVAR_MINIMO; n <= NUMVAR_MAXIMO; ++n) {
    Funcion f;
    f.NumVar(n);
    const int columnas = f.ColumnasMapa(), filas = f.FilasMapa();
    for (int r = 1; r <= filas; ++r)
      for (int c = 1; c <= columnas; ++c) {
        const int m = f.MintermDeCeldaMapa(c, r);
        const int derecha = f.MintermDeCeldaMapa(c % columnas + 1, r);
        const int abajo = f.MintermDeCeldaMapa(c, r % filas + 1);
        EXPECT_EQ(__builtin_popcount(static_cast<unsigned>(m ^ derecha)), 1) << n << " " << c << "," << r;
        EXPECT_EQ(__builtin_popcount(static_cast<unsigned>(m ^ abajo)), 1) << n << " " << c << "," << r;
      }
  }
}

TEST(Funcion, TruthTableTexts) {
  Funcion f;
  f.Tabla(5, ENTRADA_UNO);
  f.Tabla(6, ENTRADA_X);
  f.Tabla(7, ENTRADA_CERO);
  EXPECT_EQ(f.TextoVerdad(0, 0), "");
  EXPECT_EQ(f.TextoVerdad(1, 0), " a");
  EXPECT_EQ(f.TextoVerdad(4, 0), " d");
  EXPECT_EQ(f.TextoVerdad(5, 0), " =");
  EXPECT_EQ(f.TextoVerdad(0, 6), "  5");
  // m = 5 is a = 0, b = 1, c = 0, d = 1.
  EXPECT_EQ(f.TextoVerdad(1, 6), " 0");
  EXPECT_EQ(f.TextoVerdad(2, 6), " 1");
  EXPECT_EQ(f.TextoVerdad(3, 6), " 0");
  EXPECT_EQ(f.TextoVerdad(4, 6), " 1");
  EXPECT_EQ(f.TextoVerdad(5, 6), "  1");
  EXPECT_EQ(f.TextoVerdad(5, 7), "  X");
  EXPECT_EQ(f.TextoVerdad(5, 8), "  0");
  EXPECT_EQ(f.TextoVerdad(5, 1), "");
  EXPECT_EQ(f.TextoVerdad(6, 1), "");   // outside
  EXPECT_EQ(f.TextoVerdad(0, 17), "");  // outside
  // Map cell of m = 5 (row "01", column "01").
  EXPECT_EQ(f.TextoMapa(2, 2), "1");
  f.NumVar(8);
  EXPECT_EQ(f.TextoVerdad(0, 43), " 42");
  EXPECT_EQ(f.TextoVerdad(0, 256), "255");
}

TEST(Funcion, EntryTextsAndTheirReading) {
  struct Caso {
    const char* texto;
    Entrada e;
  };
  const Caso casos[] = {
      {"  1", ENTRADA_UNO},        {"0", ENTRADA_CERO},     {" X ", ENTRADA_X}, {"", ENTRADA_INDEFINIDA},
      {"   ", ENTRADA_INDEFINIDA}, {"\xC3\xB1", U'\u00F1'}, {"7", U'7'},
  };
  for (const auto& c : casos) EXPECT_EQ(EntradaDeTexto(c.texto), c.e) << c.texto;
  EXPECT_EQ(TextoEntradaVerdad(ENTRADA_UNO), "  1");
  EXPECT_EQ(TextoEntradaVerdad(ENTRADA_INDEFINIDA), "");
  EXPECT_EQ(TextoEntradaMapa(ENTRADA_X), "X");
  EXPECT_EQ(TextoEntradaMapa(ENTRADA_INDEFINIDA), "");
  EXPECT_EQ(CaracterUtf8(U'\u20AC'), "\xE2\x82\xAC");
}

}  // namespace
