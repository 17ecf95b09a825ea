// What every flip-flop and counter model owes the placed chip that calls it,
// checked over long seeded runs of changing inputs (power included): only output
// pins and the model's own state entries are written, the change flag says
// exactly whether an output pin moved, and a second evaluation with the same
// inputs changes nothing and reports nothing.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <array>
#include <random>
#include <string>

#include "brenvola/chips/familias/circuito_electronico.h"

namespace {

struct Modelo {
  int catalogo;
  int ultimaEntradaPropia;  // last array entry the model may write
};

// The 7473 keeps its previous clock levels in entries 15 and 16, past its pins,
// without declaring state bits.
constexpr Modelo kModelos[] = {
    {7073, 16}, {7074, 16}, {7076, 18}, {7107, 16}, {7109, 18}, {7112, 18}, {7113, 16}, {7114, 15},
    {7090, 16}, {7092, 16}, {7093, 16}, {7196, 16}, {7197, 16}, {7290, 16}, {7293, 16}, {7390, 20},
    {7393, 16}, {7490, 18}, {7160, 17}, {7161, 17}, {7162, 17}, {7163, 17}, {7168, 17}, {7169, 17},
    {7190, 17}, {7191, 17}, {7192, 18}, {7193, 18}, {7669, 17},
};

std::string Nombre(const testing::TestParamInfo<Modelo>& info) { return std::to_string(info.param.catalogo); }

class ContratoSecuencial : public testing::TestWithParam<Modelo> {};

void PrintTo(const Modelo& c, std::ostream* os) { *os << "c" << ChipTTL(c.catalogo)->Codigo(); }

TEST_P(ContratoSecuencial, SoloEscribeLoSuyoYAvisaDeCadaCambio) {
  const Modelo& caso = GetParam();
  const CircuitoElectronico& m = *ChipTTL(caso.catalogo);
  const int pines = m.NumeroDePines();
  const char* tipos = m.TiposDePines();
  ASSERT_EQ(caso.ultimaEntradaPropia == pines + m.NumeroDeEstados(), caso.catalogo != 7073);

  std::mt19937 azar(static_cast<unsigned>(caso.catalogo));
  std::uniform_real_distribution<double> u(0.0, 1.0);
  bool n[64] = {};
  m.EstadoInicial(n);
  // Entries no one owns start with a pattern that must survive.
  for (int i = caso.ultimaEntradaPropia + 1; i < 64; ++i) n[i] = (i % 2) == 1;

  double probabilidad[64];
  for (int paso = 0; paso < 4000; ++paso) {
    // Each input keeps a leaning for a while, so that enables, loads and
    // clears stay put long enough for counts to run through every value.
    if (paso % 60 == 0)
      for (double& p : probabilidad) p = std::array{0.03, 0.5, 0.97}[azar() % 3];
    for (int i = 1; i <= pines; ++i) {
      if (tipos[i] == 'G')
        n[i] = u(azar) < 0.01;
      else if (tipos[i] == 'V')
        n[i] = u(azar) < 0.99;
      else if (tipos[i] != 'S' && u(azar) < 0.3)
        n[i] = u(azar) < probabilidad[i];
    }
    // Models whose supply pins are typed as plain inputs are powered through 8 and 16.
    if (caso.catalogo == 7191) {
      n[8] = u(azar) < 0.01;
      n[16] = u(azar) < 0.99;
    }

    bool antes[64];
    std::copy(std::begin(n), std::end(n), antes);
    const bool cambio = m.Funcion(n);

    bool salidaMovida = false;
    for (int i = 1; i < 64; ++i) {
      const bool propia = i <= pines ? tipos[i] == 'S' : i <= caso.ultimaEntradaPropia;
      if (!propia) {
        ASSERT_EQ(n[i], antes[i]) << "paso " << paso << ": entry " << i << " is not the model's";
      }
      if (i <= pines && tipos[i] == 'S' && n[i] != antes[i]) salidaMovida = true;
    }
    ASSERT_EQ(cambio, salidaMovida) << "paso " << paso;

    std::copy(std::begin(n), std::end(n), antes);
    ASSERT_FALSE(m.Funcion(n)) << "paso " << paso << ": second evaluation with the same inputs";
    ASSERT_TRUE(std::equal(std::begin(n), std::end(n), antes)) << "paso " << paso;
  }
}

INSTANTIATE_TEST_SUITE_P(Secuenciales, ContratoSecuencial, testing::ValuesIn(kModelos), Nombre);

}  // namespace
