#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "brenvola/chips/familias/decodificadores.h"
#include "tests/comun/banco_de_chip.h"
#include "tests/chips_combinacionales/tabla_exhaustiva.h"

namespace {

std::string Bits(int valor, int ancho) {
  std::string s;
  for (int i = 0; i < ancho; ++i) s += Bit(valor, i) ? '1' : '0';
  return s;
}

// Highest-numbered input whose bit is 0 among the first n bits, or -1.
int PrimeraBajaDesdeArriba(int entradas, int n) {
  for (int k = n - 1; k >= 0; --k)
    if (!Bit(entradas, k)) return k;
  return -1;
}

const std::vector<int> k74147Entradas = {11, 12, 13, 1, 2, 3, 4, 5, 10};  // /1../9
const std::vector<int> k74147Salidas = {9, 7, 6, 14};                     // A B C D

TEST(Chip74147, LaEntradaBajaMasAltaGanaYSaleNegada) {
  CompruebaTablaCompleta(ci74147, k74147Entradas, k74147Salidas, [](int e) {
    const int k = PrimeraBajaDesdeArriba(e, 9) + 1;  // bit i is input /(i+1)
    return Bits(~k, 4);
  });
}

TEST(Chip74147, CasosDeLaHojaDeDatos) {
  struct Caso {
    std::vector<int> bajas;  // input numbers held low
    const char* dcba;
  };
  const Caso casos[] = {
      {{}, "1111"}, {{1}, "1110"}, {{3, 8}, "0111"}, {{9, 1, 2}, "0110"}, {{5}, "1010"}, {{7, 6}, "1000"},
  };
  for (const Caso& caso : casos) {
    BancoDeChip banco(ci74147);
    for (int pin : k74147Entradas) banco.Pon(pin, true);
    for (int k : caso.bajas) banco.Pon(k74147Entradas[k - 1], false);
    banco.Evalua();
    EXPECT_EQ(banco.Lee(std::vector<int>{14, 6, 7, 9}), caso.dcba) << caso.dcba;
  }
}

TEST(Chip74148, PrioridadConHabilitacionDeEntradaYSalida) {
  // /0../7 /EI; A0 A1 A2 /GS /EO.
  CompruebaTablaCompleta(ci74148, {10, 11, 12, 13, 1, 2, 3, 4, 5}, {9, 7, 6, 14, 15}, [](int e) {
    if (Bit(e, 8)) return std::string("11111");
    const int k = PrimeraBajaDesdeArriba(e, 8);
    if (k < 0) return std::string("11110");
    return Bits(~k, 3) + "01";
  });
}

TEST(Chip74151, OchoAUnoConSalidaNegada) {
  // A B C D0..D7 /G; Y W.
  CompruebaTablaCompleta(ci74151, {11, 10, 9, 4, 3, 2, 1, 15, 14, 13, 12, 7}, {5, 6}, [](int e) {
    const bool y = !Bit(e, 11) && Bit(e, 3 + (e & 7));
    return std::string(1, y ? '1' : '0') + (y ? '0' : '1');
  });
}

struct CasoMux {
  const char* nombre;
  const CircuitoElectronico* modelo;
  bool invertida;
};

class MultiplexorDoble : public ::testing::TestWithParam<CasoMux> {};

void PrintTo(const CasoMux& c, std::ostream* os) { *os << c.nombre; }

TEST_P(MultiplexorDoble, CuatroAUnoConSeleccionComun) {
  const bool inv = GetParam().invertida;
  // A B 1C0..1C3 2C0..2C3 /1G /2G; 1Y 2Y.
  CompruebaTablaCompleta(*GetParam().modelo, {14, 2, 6, 5, 4, 3, 10, 11, 12, 13, 1, 15}, {7, 9}, [inv](int e) {
    const int n = e & 3;
    const bool y1 = !Bit(e, 10) && Bit(e, 2 + n);
    const bool y2 = !Bit(e, 11) && Bit(e, 6 + n);
    return std::string(1, (y1 != inv) ? '1' : '0') + ((y2 != inv) ? '1' : '0');
  });
}

INSTANTIATE_TEST_SUITE_P(Multiplexores, MultiplexorDoble,
                         ::testing::Values(CasoMux{"c74153", &ci74153, false}, CasoMux{"c74352", &ci74352, true}),
                         [](const auto& info) { return std::string(info.param.nombre); });

class MultiplexorCuadruple : public ::testing::TestWithParam<CasoMux> {};

TEST_P(MultiplexorCuadruple, DosAUnoConSeleccionComun) {
  const bool inv = GetParam().invertida;
  // S /G 1A 1B 2A 2B 3A 3B 4A 4B; 1Y 2Y 3Y 4Y.
  CompruebaTablaCompleta(*GetParam().modelo, {1, 15, 2, 3, 5, 6, 11, 10, 14, 13}, {4, 7, 9, 12}, [inv](int e) {
    std::string s;
    for (int canal = 0; canal < 4; ++canal) {
      const bool y = !Bit(e, 1) && Bit(e, 2 + 2 * canal + (Bit(e, 0) ? 1 : 0));
      s += (y != inv) ? '1' : '0';
    }
    return s;
  });
}

INSTANTIATE_TEST_SUITE_P(Multiplexores, MultiplexorCuadruple,
                         ::testing::Values(CasoMux{"c74157", &ci74157, false}, CasoMux{"c74158", &ci74158, true}),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
