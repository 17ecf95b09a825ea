// The base behaviour model: what its constructor keeps of the pin and state
// counts and of the pin-type string, and the do-nothing virtual operations.
#include <gtest/gtest.h>

#include <ostream>

#include <cctype>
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

void PrintTo(const CasoDeLimite& c, std::ostream* os) { *os << c.que; }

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

namespace {

// A small chip written only through the hooks: pin 1 is an input, pins 2 and 3
// outputs, 4 ground, 5 supply; state bit 1 (entry 6) keeps the input's previous
// level and state bit 2 (entry 7) counts nothing but is written while powered.
class ChipDePrueba : public CircuitoElectronico {
 public:
  ChipDePrueba() : CircuitoElectronico(7400, 5, 2, " ESSGV", 4, 5) {}

 private:
  void ConAlimentacion(bool* n) const override {
    n[2] = n[1];
    n[3] = n[1] && !n[6];  // high on the evaluation that sees a rising input
    n[7] = !n[7];
  }
  void RecuerdaEntradas(bool* n) const override { n[6] = n[1]; }
};

struct CasoDeEvaluacion {
  const char* que;
  bool tierra, alimentacion, entrada, salida2, salida3, anterior, estado2;
  bool cambio;
  bool salida2Despues, salida3Despues, estado2Despues;
};

class EvaluacionBase : public testing::TestWithParam<CasoDeEvaluacion> {};

void PrintTo(const CasoDeEvaluacion& c, std::ostream* os) { *os << c.que; }

TEST_P(EvaluacionBase, AlimentacionGanchosYAvisoDeCambio) {
  const CasoDeEvaluacion& c = GetParam();
  const ChipDePrueba m;
  bool n[64] = {};
  n[1] = c.entrada;
  n[2] = c.salida2;
  n[3] = c.salida3;
  n[4] = c.tierra;
  n[5] = c.alimentacion;
  n[6] = c.anterior;
  n[7] = c.estado2;
  EXPECT_EQ(m.Funcion(n), c.cambio) << c.que;
  EXPECT_EQ(n[2], c.salida2Despues) << c.que;
  EXPECT_EQ(n[3], c.salida3Despues) << c.que;
  EXPECT_EQ(n[7], c.estado2Despues) << c.que;
  EXPECT_EQ(n[6], c.entrada) << c.que << ": the input is recorded powered or not";
  EXPECT_EQ(n[1], c.entrada);
  EXPECT_EQ(n[4], c.tierra);
  EXPECT_EQ(n[5], c.alimentacion);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EvaluacionBase,
    testing::Values(
        //                   gnd    vcc    in     s2     s3     prev   st2    cambio s2'    s3'    st2'
        CasoDeEvaluacion{"rising input", false, true, true, false, false, false, false, true, true, true, true},
        CasoDeEvaluacion{"steady input", false, true, true, true, false, true, true, false, true, false, false},
        // Only output pins count as a change: the state bit moved, no output did.
        CasoDeEvaluacion{"state only", false, true, false, false, false, false, false, false, false, false, true},
        // Unpowered by a floating ground or a low supply: outputs low, state kept.
        CasoDeEvaluacion{"ground high", true, true, true, true, true, false, true, true, false, false, true},
        CasoDeEvaluacion{"supply low", false, false, true, true, false, true, false, true, false, false, false},
        CasoDeEvaluacion{"unpowered, already low", true, false, false, false, false, true, true, false, false, false,
                         true}),
    [](const testing::TestParamInfo<CasoDeEvaluacion>& info) {
      std::string nombre;
      for (const char* p = info.param.que; *p != '\0'; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) nombre += *p;
      return nombre;
    });

}  // namespace
