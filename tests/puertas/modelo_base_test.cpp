// The base behaviour model: what its constructor keeps of the pin and state
// counts and of the pin-type string, and the do-nothing virtual operations.
#include <gtest/gtest.h>

#include <string>

#include "brenvola/chips/familias/circuito_electronico.h"

namespace {

struct CasoDeLimite {
  const char* que;
  int pines;
  int estados;
  const char* tipos;
  int pinesEsperados;
  int estadosEsperados;
  const char* tiposEsperados;
};

const std::string k32 = " " + std::string(32, 'E');
const std::string k33 = " " + std::string(33, 'E');
const std::string k40 = " " + std::string(40, 'S');

class LimiteDelModelo : public testing::TestWithParam<CasoDeLimite> {};

TEST_P(LimiteDelModelo, PinesEstadosYTipos) {
  const CasoDeLimite& c = GetParam();
  const CircuitoElectronico m(7400, c.pines, c.estados, c.tipos);
  EXPECT_EQ(m.Codigo(), 7400) << c.que;
  EXPECT_EQ(m.NumeroDePines(), c.pinesEsperados) << c.que;
  EXPECT_EQ(m.NumeroDeEstados(), c.estadosEsperados) << c.que;
  EXPECT_EQ(std::string(m.TiposDePines()), c.tiposEsperados) << c.que;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LimiteDelModelo,
    testing::Values(CasoDeLimite{"a 14-pin gate", 14, 0, " EESEESGSEESEEV", 14, 0, " EESEESGSEESEEV"},
                    // Only the letters of pins 1 .. pin count are kept.
                    CasoDeLimite{"longer type string", 3, 1, " EESEESG", 3, 1, " EES"},
                    CasoDeLimite{"62 in all is allowed", 32, 30, k32.c_str(), 32, 30, k32.c_str()},
                    CasoDeLimite{"63 in all gives no pins", 33, 30, k33.c_str(), 0, 0, " "},
                    CasoDeLimite{"40 pins and 30 state bits give no pins", 40, 30, k40.c_str(), 0, 0, " "}));

TEST(ModeloBase, LasOperacionesBaseNoTocanNada) {
  const CircuitoElectronico m(7400, 14, 0, " EESEESGSEESEEV");
  bool n[64];
  for (int i = 0; i < 64; ++i) n[i] = (i % 3) == 0;
  EXPECT_FALSE(m.Funcion(n));
  m.EstadoInicial(n);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(n[i], (i % 3) == 0) << "entry " << i;
}

}  // namespace
