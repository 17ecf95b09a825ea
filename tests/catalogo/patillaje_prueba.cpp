#include <gtest/gtest.h>

#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "brenvola/chips/familias/catalogo.h"
#include "brenvola/chips/familias/patillaje.h"

// Checks the datasheet pin names of every catalogue chip against the pin-type
// letters of its model: a name for every pin, outputs on output names, inputs
// never on one, the supply letters on VCC and GND, unused pins on NC.

void PrintTo(const EntradaDeCatalogo& e, std::ostream* os);

namespace {

// The names a datasheet gives an output: Y, W and numbered decoder outputs,
// Q and its lettered or numbered forms, the adder sums and carries, the
// encoder, comparator, ALU and counter outputs, and the 7-segment lines.
bool EsNombreDeSalida(const std::string& nombre) {
  static const std::regex salida(
      "/?[0-9]?(Y[0-9]?|W|Q[A-H0-7]?|[0-9]|GS|EO|[a-g]|F[0-3]|Σ[1-4]|ΣEVEN|ΣODD|C4|Cn\\+4|A=B|"
      "OA[<=>]B|RCO|CO|BO|MAX/MIN|BI//RBO)");
  return std::regex_match(nombre, salida);
}

// The ALU's carry look-ahead outputs and the encoders' code outputs share
// their names with inputs of other chips (an enable, an ALU operand), so they
// count as outputs only on an output pin.
bool EsSalidaDeAcarreo(const std::string& nombre) {
  static const std::regex compartida("/(P|G|A[0-3])");
  return std::regex_match(nombre, compartida);
}

class Patillaje : public ::testing::TestWithParam<EntradaDeCatalogo> {};

TEST_P(Patillaje, CadaPatillaTieneElNombreQuePideSuTipo) {
  const EntradaDeCatalogo& e = GetParam();
  const char* tipos = e.modelo->TiposDePines();
  for (int i = 1; i <= e.pines; ++i) {
    const std::string nombre(NombreDePatilla(e.codigo, i));
    SCOPED_TRACE("patilla " + std::to_string(i) + " \"" + nombre + "\" tipo " + tipos[i]);
    ASSERT_FALSE(nombre.empty());
    EXPECT_EQ(nombre.find(' '), std::string::npos);
    switch (tipos[i]) {
      case 'S': EXPECT_TRUE(EsNombreDeSalida(nombre) || EsSalidaDeAcarreo(nombre)); break;
      case 'E':
        // A few models type their supply pins as inputs.
        EXPECT_FALSE(EsNombreDeSalida(nombre));
        EXPECT_NE(nombre, "NC");
        break;
      case 'V': EXPECT_EQ(nombre, "VCC"); break;
      case 'G': EXPECT_EQ(nombre, "GND"); break;
      case 'N': EXPECT_EQ(nombre, "NC"); break;
      default: ADD_FAILURE() << "unknown pin type";
    }
  }
  EXPECT_TRUE(NombreDePatilla(e.codigo, e.pines + 1).empty());
  EXPECT_TRUE(NombreDePatilla(e.codigo, 0).empty());
}

// Exactly one VCC and one GND on every chip, wherever the model types them.
TEST_P(Patillaje, UnaAlimentacionYUnaTierra) {
  const EntradaDeCatalogo& e = GetParam();
  int vcc = 0, gnd = 0;
  for (int i = 1; i <= e.pines; ++i) {
    vcc += NombreDePatilla(e.codigo, i) == "VCC";
    gnd += NombreDePatilla(e.codigo, i) == "GND";
  }
  EXPECT_EQ(vcc, 1);
  EXPECT_EQ(gnd, 1);
}

INSTANTIATE_TEST_SUITE_P(Chips, Patillaje, ::testing::ValuesIn(::Catalogo().begin(), ::Catalogo().end()),
                         [](const auto& info) { return std::to_string(info.param.codigo); });

TEST(Patillaje, DatosConocidos) {
  struct Caso {
    int codigo, patilla;
    const char* nombre;
  };
  for (const Caso& c : {Caso{7008, 3, "1Y"}, Caso{7074, 1, "/1CLR"}, Caso{7161, 15, "RCO"}, Caso{7083, 5, "VCC"},
                        Caso{7083, 12, "GND"}, Caso{7999, 1, ""}})
    EXPECT_EQ(NombreDePatilla(c.codigo, c.patilla), c.nombre) << c.codigo << " " << c.patilla;
}

// A pin name splits into its names at the single "/" between them; a leading
// "/" marks a name active low.
TEST(Patillaje, TramosDeNombre) {
  using T = TramoDeNombre;
  struct Caso {
    const char* nombre;
    std::vector<T> tramos;
  };
  const Caso casos[] = {
      {"1Y", {T{"1Y", false}}},
      {"/1CLR", {T{"1CLR", true}}},
      {"/BI//RBO", {T{"BI", true}, T{"RBO", true}}},
      {"U//D", {T{"U", false}, T{"D", true}}},
      {"MAX/MIN", {T{"MAX", false}, T{"MIN", false}}},
      {"1C,2C", {T{"1C,2C", false}}},
      {"", {}},
  };
  for (const Caso& c : casos) {
    const std::vector<T> tramos = TramosDeNombre(c.nombre);
    ASSERT_EQ(tramos.size(), c.tramos.size()) << c.nombre;
    for (size_t i = 0; i < tramos.size(); ++i) {
      EXPECT_EQ(tramos[i].texto, c.tramos[i].texto) << c.nombre << " " << i;
      EXPECT_EQ(tramos[i].negado, c.tramos[i].negado) << c.nombre << " " << i;
    }
  }
  // Every name of the catalogue splits into non-empty names.
  for (const EntradaDeCatalogo& e : ::Catalogo())
    for (int i = 1; i <= e.pines; ++i)
      for (const T& t : TramosDeNombre(NombreDePatilla(e.codigo, i)))
        EXPECT_FALSE(t.texto.empty()) << e.codigo << " " << i;
}

}  // namespace
