#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "brenvola/chips/componentes.h"
#include "brenvola/chips/familias/circuito_electronico.h"

// A catalogue entry reads as its code and menu text.
void PrintTo(const EntradaDeCatalogo& e, std::ostream* os) { *os << e.codigo << " \"" << e.texto << "\""; }

// Walks the whole chip catalogue through the model lookup: every entry must
// have a model that matches it, and every model must settle after one
// evaluation.

namespace {

class Catalogo : public ::testing::TestWithParam<EntradaDeCatalogo> {};

// The catalogue code is 7000 plus the digits that follow "74" in the part
// number: 7442 is 7042, 74137 is 7137, 7476 (the 7476A) is 7076.
int CodigoDeCatalogoDeLaParte(long parte) {
  const std::string digitos = std::to_string(parte);
  if (digitos.size() < 3 || digitos.compare(0, 2, "74") != 0) return -1;
  return 7000 + std::stoi(digitos.substr(2));
}

TEST_P(Catalogo, ElModeloCorrespondeALaEntrada) {
  const EntradaDeCatalogo& e = GetParam();
  const CircuitoElectronico* m = ChipTTL(e.codigo);
  ASSERT_NE(m, nullptr) << e.texto;
  EXPECT_EQ(m->NumeroDePines(), e.pines) << e.texto;
  EXPECT_EQ(CodigoDeCatalogoDeLaParte(m->Codigo()), e.codigo) << "parte " << m->Codigo();
  // The menu text starts with the part name, whose digits are the part number
  // (the 7476A's model is the 7476).
  EXPECT_EQ(std::string(e.texto).rfind(std::to_string(m->Codigo()), 0), 0u) << e.texto;
  EXPECT_LE(m->NumeroDePines() + m->NumeroDeEstados(), 62);
}

// The lookup by code answers the model the entry holds, an object of the class
// named after its part (Chip7400, Chip7476A for the 7476A...).
TEST_P(Catalogo, ElModeloEsDeLaClaseNombrada) {
  const EntradaDeCatalogo& e = GetParam();
  const CircuitoElectronico* m = ChipTTL(e.codigo);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m, e.modelo);
  int error = 0;
  char* nombre = abi::__cxa_demangle(typeid(*m).name(), nullptr, nullptr, &error);
  ASSERT_EQ(error, 0);
  const std::string clase = "Chip" + std::to_string(m->Codigo());
  EXPECT_TRUE(nombre == clase || nombre == clase + "A") << nombre;
  std::free(nombre);
}

TEST_P(Catalogo, UnaLetraDeTipoPorPin) {
  const EntradaDeCatalogo& e = GetParam();
  const CircuitoElectronico* m = ChipTTL(e.codigo);
  ASSERT_NE(m, nullptr);
  const char* tipos = m->TiposDePines();
  EXPECT_EQ(std::strlen(tipos), static_cast<std::size_t>(e.pines) + 1) << tipos;
  EXPECT_EQ(tipos[0], ' ');
  for (int i = 1; i <= e.pines; ++i)
    EXPECT_NE(std::strchr("EGSVN", tipos[i]), nullptr) << "pin " << i << " de " << tipos;
}

// Input patterns for one chip: each entry of `niveles` that the chip reads
// (inputs, ground, supply) gets a level; outputs and state are left alone.
std::vector<std::vector<bool>> Patrones(const CircuitoElectronico& m) {
  const char* tipos = m.TiposDePines();
  const int pines = m.NumeroDePines();
  std::vector<std::vector<bool>> patrones;
  auto nuevo = [&](auto nivelDeEntrada, bool alimentado) {
    std::vector<bool> p(static_cast<std::size_t>(pines) + 1, false);
    for (int i = 1; i <= pines; ++i) {
      if (tipos[i] == 'E') p[i] = nivelDeEntrada(i);
      if (tipos[i] == 'G') p[i] = !alimentado;
      if (tipos[i] == 'V') p[i] = true;
    }
    patrones.push_back(p);
  };
  nuevo([](int) { return false; }, true);
  nuevo([](int) { return true; }, true);
  nuevo([](int i) { return i % 2 == 0; }, true);
  nuevo([](int i) { return i % 3 != 0; }, true);
  std::mt19937 azar(static_cast<unsigned>(m.Codigo()));
  for (int k = 0; k < 24; ++k) nuevo([&](int) { return (azar() & 1) != 0; }, k % 6 != 5);
  nuevo([](int) { return true; }, false);
  return patrones;
}

// After the starting state, every pattern evaluated once settles the chip:
// evaluating again with the same inputs reports no change and moves no output.
// Patterns are applied from the starting state and also one after another,
// so sequential chips are checked in the states the earlier patterns left.
TEST_P(Catalogo, UnaSegundaEvaluacionNoCambiaNada) {
  const EntradaDeCatalogo& e = GetParam();
  const CircuitoElectronico* m = ChipTTL(e.codigo);
  ASSERT_NE(m, nullptr);
  const auto patrones = Patrones(*m);
  bool seguido[64] = {};
  m->EstadoInicial(seguido);
  for (std::size_t k = 0; k < patrones.size(); ++k) {
    bool desdeCero[64] = {};
    m->EstadoInicial(desdeCero);
    for (bool* niveles : {desdeCero, seguido}) {
      const char* tipos = m->TiposDePines();
      for (int i = 1; i <= m->NumeroDePines(); ++i)
        if (tipos[i] != 'S') niveles[i] = patrones[k][i];
      m->Funcion(niveles);
      bool antes[64];
      std::memcpy(antes, niveles, sizeof antes);
      EXPECT_FALSE(m->Funcion(niveles)) << "patron " << k << (niveles == seguido ? " (seguido)" : "");
      for (int i = 1; i <= m->NumeroDePines(); ++i)
        if (tipos[i] == 'S') {
          EXPECT_EQ(niveles[i], antes[i]) << "patron " << k << ", pin " << i;
        }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Chips, Catalogo, ::testing::ValuesIn(::Catalogo().begin(), ::Catalogo().end()),
                         [](const auto& info) { return "c" + std::to_string(info.param.codigo); });

TEST(CatalogoCompleto, SoloLosCodigosDelCatalogoTienenModelo) {
  std::set<int> delCatalogo;
  for (const EntradaDeCatalogo& e : ::Catalogo()) EXPECT_TRUE(delCatalogo.insert(e.codigo).second) << e.codigo;
  EXPECT_EQ(delCatalogo.size(), 88u);
  for (int codigo = 6900; codigo < 8100; ++codigo)
    EXPECT_EQ(ChipTTL(codigo) != nullptr, delCatalogo.count(codigo) == 1) << codigo;
  for (int codigo : {0, -1, 7400, 74138, 74490, 7476})
    EXPECT_EQ(ChipTTL(codigo) != nullptr, delCatalogo.count(codigo) == 1) << codigo;
}

TEST(CatalogoCompleto, CodigosQueSeConfundenFacilmente) {
  struct Caso {
    int codigo;
    long parte;
  };
  for (const Caso& c : {Caso{7090, 7490}, Caso{7490, 74490}, Caso{7076, 7476}, Caso{7083, 7483}, Caso{7047, 7447},
                        Caso{7247, 74247}, Caso{7393, 74393}, Caso{7093, 7493}}) {
    const CircuitoElectronico* m = ChipTTL(c.codigo);
    ASSERT_NE(m, nullptr) << c.codigo;
    EXPECT_EQ(m->Codigo(), c.parte) << c.codigo;
  }
}

}  // namespace
