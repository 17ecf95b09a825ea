// The truth table's own logic: memory from three sweeps, the function of an
// output for a KDF file, the check against a function and the texts.
#include "brenvola/mesa/tabla_de_verdad.h"

#include <gtest/gtest.h>

#include <set>

#include "mapelio/nucleo/kdf.h"

namespace {

// A table from its output columns, row by row ('o' marks an oscillating row).
TablaDeVerdad Tabla(int entradas, int salidas, std::vector<std::string> filas) {
  // Character k of each row string sets output bit k when it is '1'. The row "o" is marked as
  // oscillating and keeps every output bit at 0. Each other string must have at least salidas
  // characters.
  TablaDeVerdad t;
  t.entradas = entradas;
  t.salidas = salidas;
  for (const std::string& f : filas) {
    FilaDeVerdad r;
    if (f == "o") {
      r.oscila = true;
    } else {
      for (int k = 0; k < salidas; ++k)
        if (f[static_cast<std::size_t>(k)] == '1') r.salidas |= static_cast<std::uint8_t>(1u << k);
    }
    t.filas.push_back(r);
  }
  return t;
}

// A Mapelio function from its entries, names a, b, c...
Funcion Func(int n, std::u32string entradas) {
  // Exactly f.Minterms() characters are read, so entradas must be that long. '_' becomes
  // undefined, while 'X' and the digits are stored as they stand.
  Funcion f;
  f.NumVar(n);
  for (int m = 0; m < f.Minterms(); ++m) {
    const char32_t e = entradas[static_cast<std::size_t>(m)];
    f.Tabla(m, e == U'_' ? ENTRADA_INDEFINIDA : e);
  }
  return f;
}

TEST(Gray, VisitaCadaCombinacionUnaVezCambiandoUnBitPorPaso) {
  // For each width n, the k-th Gray value must be below 2^n, each step must change exactly one
  // bit, and the set size proves every combination appears once. __builtin_popcount is a GCC/Clang
  // builtin.
  for (int n = 1; n <= 8; ++n) {
    std::set<int> vistas;
    for (int k = 0; k < (1 << n); ++k) {
      const int c = CombinacionGray(k);
      EXPECT_LT(c, 1 << n);
      vistas.insert(c);
      if (k > 0) {
        EXPECT_EQ(__builtin_popcount(static_cast<unsigned>(c ^ CombinacionGray(k - 1))), 1);
      }
    }
    EXPECT_EQ(vistas.size(), std::size_t{1} << n);
  }
}

TEST(Tabla, LaEntradaIEsElBitMasSignificativoPrimero) {
  const TablaDeVerdad t = Tabla(3, 1, {"0", "0", "0", "0", "0", "0", "0", "0"});
  // Combination 6 = 110: a = 1, b = 1, c = 0.
  EXPECT_TRUE(t.Entrada(6, 0));
  EXPECT_TRUE(t.Entrada(6, 1));
  EXPECT_FALSE(t.Entrada(6, 2));
}

// The three tables are the same circuit swept in binary order, in Gray order and after a reset.
// Each DependenciaDelOrden holds a combination followed by its output in those three sweeps.
struct CasoDeMemoria {
  const char* nombre;
  std::vector<std::string> binario, gray, reiniciado;
  std::vector<DependenciaDelOrden> esperadas;
};

TEST(Memoria, FilasQueDependenDelOrden) {
  const CasoDeMemoria casos[] = {
      {"las tres iguales", {"0", "1"}, {"0", "1"}, {"0", "1"}, {}},
      {"Gray distinto", {"0", "0"}, {"1", "1"}, {"0", "0"}, {{0, 0, 1, 0}, {1, 0, 1, 0}}},
      {"solo tras reiniciar", {"1", "0"}, {"1", "0"}, {"1", "1"}, {{1, 0, 0, 1}}},
      {"una fila que oscila no cuenta", {"o", "0"}, {"1", "0"}, {"0", "0"}, {}},
      {"la oscilación en otro barrido tampoco", {"1", "0"}, {"1", "o"}, {"1", "1"}, {}},
  };
  for (const CasoDeMemoria& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(FilasQueDependenDelOrden(Tabla(1, 1, c.binario), Tabla(1, 1, c.gray), Tabla(1, 1, c.reiniciado)),
              c.esperadas);
  }
}

TEST(Nombres, PorDefectoComoMapelio) { EXPECT_EQ(NombresPorDefecto(4), U"abcd"); }

TEST(Nombres, Problemas) {
  struct Caso {
    std::u32string nombres;
    int n;
    bool valido;
  } casos[] = {
      {U"abc", 3, true},  {U"xYz", 3, true}, {U"ab", 3, false}, {U"abcd", 3, false},
      {U"aba", 3, false}, {U"a1c", 3, false}, {U"añc", 3, false}, {U"", 0, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.nombres.begin(), c.nombres.end()));
    EXPECT_EQ(ProblemaConNombres(c.nombres, c.n).empty(), c.valido);
  }
}

TEST(FuncionDeSalida, TresEntradasTalCual) {
  const TablaDeVerdad t = Tabla(3, 2, {"01", "01", "01", "11", "01", "11", "11", "11"});
  // With three inputs the column passes through unchanged: output 0 is the first character of each
  // row string, and NomVar counts from 1.
  const Funcion f = FuncionDeSalida(t, 0, U"xyz");
  EXPECT_EQ(f.NumVar(), 3);
  EXPECT_EQ(f.NomVar(1), U'x');
  EXPECT_EQ(f.NomVar(3), U'z');
  EXPECT_EQ(f.Tabla(), (std::vector<Entrada>{U'0', U'0', U'0', U'1', U'0', U'1', U'1', U'1'}));
  EXPECT_EQ(FuncionDeSalida(t, 1, U"xyz").Tabla(), std::vector<Entrada>(8, U'1'));
}

TEST(FuncionDeSalida, MenosDeTresEntradasRepitenCadaFilaEnLasVariablesSobrantes) {
  // a·b on two inputs; the unused variable c is the least significant.
  const Funcion f = FuncionDeSalida(Tabla(2, 1, {"0", "0", "0", "1"}), 0, U"ab");
  EXPECT_EQ(f.NumVar(), 3);
  // Row r of a 2-input table fills minterms 2r and 2r+1, so row 3 (a = 1, b = 1) gives minterms 6
  // and 7. With one input, row 0 fills minterms 0 to 3 and row 1 fills minterms 4 to 7.
  EXPECT_EQ(f.Tabla(), (std::vector<Entrada>{U'0', U'0', U'0', U'0', U'0', U'0', U'1', U'1'}));
  const Funcion g = FuncionDeSalida(Tabla(1, 1, {"1", "0"}), 0, U"c");
  EXPECT_EQ(g.Tabla(), (std::vector<Entrada>{U'1', U'1', U'1', U'1', U'0', U'0', U'0', U'0'}));
  // Every name different: the chosen one first, then the first free letters.
  EXPECT_EQ(std::u32string(g.Nombres().begin(), g.Nombres().end()), U"cabdefgh");
}

TEST(FuncionDeSalida, LasFilasQueOscilanQuedanSinDefinir) {
  const Funcion f = FuncionDeSalida(Tabla(3, 1, {"1", "o", "0", "1", "1", "1", "o", "0"}), 0, U"abc");
  EXPECT_EQ(f.Tabla(1), ENTRADA_INDEFINIDA);
  EXPECT_EQ(f.Tabla(6), ENTRADA_INDEFINIDA);
  EXPECT_EQ(f.Tabla(0), ENTRADA_UNO);
  // Undefined entries are written as '_' in the comma-separated Tabla line, which ends in CRLF.
  EXPECT_TRUE(TextoKDF(f, "x").find("Tabla:1,_,0,1,1,1,_,0\r\n") != std::string::npos);
}

TEST(FuncionDeSalida, ElKDFEscritoSeLeeConLaMismaTabla) {
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(n);
    TablaDeVerdad t;
    t.entradas = n;
    t.salidas = 1;
    // The pattern (c*7 + c/3) % 2 mixes 0s and 1s: c = 3 gives 22 % 2 = 0, and c = 4 gives 29 % 2
    // = 1.
    for (int c = 0; c < (1 << n); ++c)
      t.filas.push_back({static_cast<std::uint8_t>((c * 7 + c / 3) % 2), false});
    const Funcion escrita = FuncionDeSalida(t, 0, NombresPorDefecto(n));
    Funcion leida;
    ASSERT_TRUE(AplicaKDF(LeeCamposKDF(TextoKDF(escrita, "17/12/2026 10:00:00")), leida));
    EXPECT_EQ(leida, escrita);
    const std::optional<Funcion> comprobada = FuncionDeKDF(TextoKDF(escrita, "-"));
    ASSERT_TRUE(comprobada);
    const std::optional<Comparacion> c = ComparaConFuncion(t, 0, *comprobada);
    // Below three inputs the function is padded to three variables while the table keeps n inputs,
    // so ComparaConFuncion declines, as OtroNumeroDeVariablesNoSeCompara shows.
    if (n >= 3) {
      ASSERT_TRUE(c);
      EXPECT_TRUE(c->Coincide());
      EXPECT_EQ(c->definidas, 1 << n);
    }
  }
}

TEST(FuncionDeKDF, LasEntradasSinDefinirSiguenSinDefinir) {
  // '_' (undefined) and 'X' (don't care) must both survive the text round trip as distinct values.
  Funcion f = Func(3, U"1_X00110");
  const std::optional<Funcion> leida = FuncionDeKDF(TextoKDF(f, "-"));
  ASSERT_TRUE(leida);
  EXPECT_EQ(leida->Tabla(1), ENTRADA_INDEFINIDA);
  EXPECT_EQ(leida->Tabla(2), ENTRADA_X);
  EXPECT_EQ(*leida, f);
}

TEST(FuncionDeKDF, UnArchivoDanadoNoDaFuncion) {
  std::string texto = TextoKDF(Func(3, U"00010111"), "-");
  EXPECT_TRUE(FuncionDeKDF(texto));
  // The character just after "CRC:" is overwritten, so the checksum no longer matches. An empty
  // text and a truncated text fail as well.
  texto[texto.find("CRC:") + 4] = '9';
  EXPECT_FALSE(FuncionDeKDF(texto));
  EXPECT_FALSE(FuncionDeKDF(""));
  EXPECT_FALSE(FuncionDeKDF("Version 0.9.7\n5\n"));
}

// An AND gate's table on three inputs, c unused.
TablaDeVerdad TablaDeAnd() { return Tabla(3, 1, {"0", "0", "0", "0", "0", "0", "1", "1"}); }

TEST(Comparacion, CoincideConLaMismaFuncion) {
  const std::optional<Comparacion> c = ComparaConFuncion(TablaDeAnd(), 0, Func(3, U"00000011"));
  ASSERT_TRUE(c);
  EXPECT_TRUE(c->Coincide());
  EXPECT_EQ(c->definidas, 8);
  // The message reports the number of defined combinations compared.
  EXPECT_EQ(TextoDeCoincidencia(c->definidas), "Correcto: las 8 combinaciones definidas coinciden");
}

TEST(Comparacion, DaExactamenteLasCombinacionesQueDifieren) {
  // a + b: the bench gives 0 where a xor b.
  const std::optional<Comparacion> c = ComparaConFuncion(TablaDeAnd(), 0, Func(3, U"00111111"));
  ASSERT_TRUE(c);
  EXPECT_EQ(c->discrepancias, (std::vector<Discrepancia>{
                                  {2, true, false, false},
                                  {3, true, false, false},
                                  {4, true, false, false},
                                  {5, true, false, false},
                              }));
}

TEST(Comparacion, LasIndiferenciasYLasSinDefinirNoSeComparan) {
  // Entries 0 to 5 are don't cares or undefined and are skipped, so only combinations 6 and 7
  // count, giving definidas = 2.
  const std::optional<Comparacion> c = ComparaConFuncion(TablaDeAnd(), 0, Func(3, U"X_X_X_11"));
  ASSERT_TRUE(c);
  EXPECT_TRUE(c->Coincide());
  EXPECT_EQ(c->definidas, 2);
}

TEST(Comparacion, UnaFilaQueOscilaNuncaCoincide) {
  const TablaDeVerdad t = Tabla(3, 1, {"0", "0", "0", "0", "0", "0", "o", "1"});
  // Row 6 oscillates where 1 is expected, so it is reported with its oscillation flag set.
  const std::optional<Comparacion> c = ComparaConFuncion(t, 0, Func(3, U"00000011"));
  ASSERT_TRUE(c);
  ASSERT_EQ(c->discrepancias.size(), 1u);
  EXPECT_EQ(c->discrepancias[0].combinacion, 6);
  EXPECT_TRUE(c->discrepancias[0].oscila);
  // A don't care there is still not compared.
  EXPECT_TRUE(ComparaConFuncion(t, 0, Func(3, U"000000X1"))->Coincide());
}

TEST(Comparacion, OtroNumeroDeVariablesNoSeCompara) {
  // Unlike FuncionDeSalida, the comparison does not pad: two inputs against three variables give
  // no result.
  EXPECT_FALSE(ComparaConFuncion(Tabla(2, 1, {"0", "0", "0", "1"}), 0, Func(3, U"00000011")));
}

TEST(Textos, TablaConNombresYOscilacion) {
  // An oscillating row prints "oscila" in place of all its outputs, and the other values are
  // right-aligned under their headers.
  const TablaDeVerdad t = Tabla(2, 2, {"01", "01", "o", "10"});
  EXPECT_EQ(TextoDeTabla(t, {"a", "b"}, {"L1", "L2"}),
            " a b | L1 L2\n"
            " 0 0 |  0  1\n"
            " 0 1 |  0  1\n"
            " 1 0 | oscila\n"
            " 1 1 |  1  0\n");
}

TEST(Textos, Discrepancias) {
  const TablaDeVerdad t = Tabla(3, 1, {"0", "0", "0", "0", "0", "0", "o", "1"});
  // The expected and obtained columns come from each Discrepancia, and its oscillation flag
  // replaces the obtained value with "oscila".
  const std::vector<Discrepancia> d = {{2, true, false, false}, {6, true, false, true}};
  EXPECT_EQ(TextoDeDiscrepancias(t, d, {"a", "b", "c"}),
            " a b c | esperado obtenido\n"
            " 0 1 0 |        1        0\n"
            " 1 1 0 |        1   oscila\n");
}

TEST(Textos, Memoria) {
  const TablaDeVerdad t = Tabla(1, 1, {"0", "0"});
  // A header line is followed by one line per dependency, with the combination's inputs and its
  // outputs in binary order, in Gray order and after reset.
  const std::string texto = TextoDeMemoria(t, {{1, 0, 1, 0}}, {"a"}, {"L1"});
  EXPECT_EQ(texto,
            "el circuito tiene memoria: la tabla depende del orden\n"
            " a | en orden binario: L1 | en orden de Gray: L1 | tras reiniciar: L1\n"
            " 1 |                    0 |                    1 |                  0\n");
}

}  // namespace
