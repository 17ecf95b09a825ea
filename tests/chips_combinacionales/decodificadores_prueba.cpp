#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "brenvola/chips/familias/decodificadores.h"
#include "tests/comun/banco_de_chip.h"
#include "tests/chips_combinacionales/tabla_exhaustiva.h"

namespace {

// Active-low one-of-n: every output high but the addressed one.
std::string UnoDe(int n, int activa) {
  std::string s(n, '1');
  if (activa >= 0 && activa < n) s[activa] = '0';
  return s;
}

TEST(Chip7442, DecodificaLosDiezCodigosYDejaAltosLosDemas) {
  // Inputs A B C D; outputs 0..9.
  CompruebaTablaCompleta(ci7442, {15, 14, 13, 12}, {1, 2, 3, 4, 5, 6, 7, 9, 10, 11},
                         [](int n) { return UnoDe(10, n < 10 ? n : -1); });
}

TEST(Chip74138, DecodificaSoloConLasTresHabilitaciones) {
  // A B C /G2A /G2B G1; Y0..Y7.
  CompruebaTablaCompleta(ci74138, {1, 2, 3, 4, 5, 6}, {15, 14, 13, 12, 11, 10, 9, 7}, [](int e) {
    const bool habilitado = !Bit(e, 3) && !Bit(e, 4) && Bit(e, 5);
    return UnoDe(8, habilitado ? (e & 7) : -1);
  });
}

TEST(Chip74139, DosDecodificadoresIndependientes) {
  // /1G 1A 1B /2G 2A 2B; 1Y0..1Y3 2Y0..2Y3.
  CompruebaTablaCompleta(ci74139, {1, 2, 3, 15, 14, 13}, {4, 5, 6, 7, 12, 11, 10, 9}, [](int e) {
    const int d1 = Bit(e, 0) ? -1 : (e >> 1) & 3;
    const int d2 = Bit(e, 3) ? -1 : (e >> 4) & 3;
    return UnoDe(4, d1) + UnoDe(4, d2);
  });
}

TEST(Chip74155, DosDecodificadoresConDireccionComun) {
  // 1C /1G A B /2G /2C; 1Y0..1Y3 2Y0..2Y3.
  CompruebaTablaCompleta(ci74155, {1, 2, 13, 3, 14, 15}, {7, 6, 5, 4, 9, 10, 11, 12}, [](int e) {
    const int direccion = (e >> 2) & 3;
    const bool h1 = Bit(e, 0) && !Bit(e, 1);
    const bool h2 = !Bit(e, 4) && !Bit(e, 5);
    return UnoDe(4, h1 ? direccion : -1) + UnoDe(4, h2 ? direccion : -1);
  });
}

// Segments lit per code, as the display chart reads.
const char* const kLuces7447[16] = {"abcdef",  "bc",    "abdeg", "abcdg", "bcfg", "acdfg", "cdefg", "abc",
                                    "abcdefg", "abcfg", "deg",   "cdg",   "bfg",  "adg",   "defg",  ""};
const char* const kLuces74247[16] = {"abcdef",  "bc",     "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc",
                                     "abcdefg", "abcdfg", "deg",   "cdg",   "bfg",  "adfg",  "defg",   ""};

// Segment outputs a..g (active low) followed by /RBO.
std::string Segmentos(const char* luces, bool rbo) {
  std::string s;
  for (char segmento = 'a'; segmento <= 'g'; ++segmento)
    s += std::string(luces).find(segmento) == std::string::npos ? '1' : '0';
  return s + (rbo ? '1' : '0');
}

struct CasoSieteSegmentos {
  const char* nombre;
  const CircuitoElectronico* modelo;
  const char* const* luces;
};

class SieteSegmentos : public ::testing::TestWithParam<CasoSieteSegmentos> {};

void PrintTo(const CasoSieteSegmentos& c, std::ostream* os) { *os << c.nombre; }

TEST_P(SieteSegmentos, CodigosPruebaDeLucesYBorradoEnCascada) {
  const auto& caso = GetParam();
  // A B C D /LT /RBI; a b c d e f g /RBO.
  CompruebaTablaCompleta(*caso.modelo, {7, 1, 2, 6, 3, 5}, {13, 12, 11, 10, 9, 15, 14, 4}, [&](int e) {
    const int codigo = e & 15;
    const bool lt = Bit(e, 4), rbi = Bit(e, 5);
    if (!lt) return Segmentos("abcdefg", true);
    if (codigo == 0 && !rbi) return Segmentos("", false);
    return Segmentos(caso.luces[codigo], true);
  });
}

INSTANTIATE_TEST_SUITE_P(Decodificadores, SieteSegmentos,
                         ::testing::Values(CasoSieteSegmentos{"c7447", &ci7447, kLuces7447},
                                           CasoSieteSegmentos{"c74247", &ci74247, kLuces74247}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(SieteSegmentos, LosDosChipsSoloDifierenEnSeisNueveYTrece) {
  BancoDeChip b7447(ci7447), b74247(ci74247);
  const std::vector<int> segmentos = {13, 12, 11, 10, 9, 15, 14};
  for (int codigo = 0; codigo < 16; ++codigo) {
    b7447.PonValor(std::vector<int>{7, 1, 2, 6}, codigo).Pon({{3, 1}, {5, 1}}).Evalua();
    b74247.PonValor(std::vector<int>{7, 1, 2, 6}, codigo).Pon({{3, 1}, {5, 1}}).Evalua();
    const bool iguales = b7447.Lee(segmentos) == b74247.Lee(segmentos);
    EXPECT_EQ(iguales, codigo != 6 && codigo != 9 && codigo != 13) << "codigo " << codigo;
  }
}

// The address latch: taken only while the chip is enabled and /GL is low.
TEST(Chip74137, ElLatchDeDireccionSoloTomaHabilitadoYConGLBajo) {
  constexpr int A = 1, B = 2, C = 3, GL = 4, G2 = 5, G1 = 6, TIERRA = 8;
  const std::vector<int> y = {15, 14, 13, 12, 11, 10, 9, 7};
  auto direccion = [&](int n) { return std::vector<Nivel>{{A, n & 1}, {B, (n >> 1) & 1}, {C, (n >> 2) & 1}}; };
  auto con = [](std::vector<Nivel> a, std::vector<Nivel> b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  auto salidas = [&](const std::string& s) {
    std::vector<Nivel> r;
    for (std::size_t i = 0; i < y.size(); ++i) r.push_back({y[i], s[i] == '1'});
    return r;
  };
  BancoDeChip banco(ci74137);
  Recorre(banco, {
                     // transparent: enabled and /GL low
                     {con(direccion(5), {{GL, 0}, {G2, 0}, {G1, 1}}), salidas(UnoDe(8, 5)), 1},
                     // /GL high holds the address
                     {con(direccion(2), {{GL, 1}}), salidas(UnoDe(8, 5)), 0},
                     {{{GL, 0}}, salidas(UnoDe(8, 2)), 1},
                     // disabled by G1 while /GL is low: all high, address not taken
                     {con(direccion(6), {{G1, 0}}), salidas(UnoDe(8, -1)), 1},
                     // enabled again with /GL high: still the old address
                     {{{GL, 1}, {G1, 1}}, salidas(UnoDe(8, 2)), 1},
                     // disabled by /G2 while /GL is low: not taken either
                     {{{GL, 0}, {G2, 1}}, salidas(UnoDe(8, -1)), 1},
                     {{{GL, 1}, {G2, 0}}, salidas(UnoDe(8, 2)), 1},
                     {{{GL, 0}}, salidas(UnoDe(8, 6)), 1},
                     // unpowered: outputs low, the latch keeps its address
                     {con(direccion(1), {{TIERRA, 1}, {GL, 1}}), salidas("00000000"), 1},
                     {con(direccion(3), {{GL, 0}}), salidas("00000000"), 0},
                     {{{TIERRA, 0}, {GL, 1}}, salidas(UnoDe(8, 6)), 1},
                 });
}

}  // namespace
