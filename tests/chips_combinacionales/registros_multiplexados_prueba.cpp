#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "brenvola/chips/familias/decodificadores.h"
#include "tests/comun/banco_de_chip.h"

namespace {

using Pines = std::vector<Nivel>;

// Pin layout of one multiplexer with storage: clock, select, ground, the two
// data words (A B C D) and the Q outputs.
struct Disposicion {
  int reloj, seleccion, tierra;
  int palabraBaja[4], palabraAlta[4], q[4];
};

constexpr Disposicion k74298 = {11, 10, 8, {3, 4, 9, 7}, {2, 1, 5, 6}, {15, 14, 13, 12}};
constexpr Disposicion k74398 = {11, 1, 10, {4, 7, 14, 17}, {5, 6, 15, 16}, {2, 9, 12, 19}};
constexpr Disposicion k74399 = {9, 1, 8, {3, 6, 11, 14}, {4, 5, 12, 13}, {2, 7, 10, 15}};

Pines Palabra(const int (&pines)[4], const char* abcd) {
  Pines r;
  for (int i = 0; i < 4; ++i) r.push_back({pines[i], abcd[i] == '1'});
  return r;
}
Pines Q(const Disposicion& d, const char* abcd) { return Palabra(d.q, abcd); }
Pines Mas(Pines a, const Pines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct CasoRegistro {
  const char* nombre;
  const CircuitoElectronico* modelo;
  Disposicion d;
  bool flancoDeBajada;
};

class RegistroMultiplexado : public ::testing::TestWithParam<CasoRegistro> {};

void PrintTo(const CasoRegistro& c, std::ostream* os) { *os << c.nombre; }

// Each edge stores once; levels between edges change nothing; the select
// input picks the word; unpowered phases drive low and an edge inside them is
// not acted on once power returns.
TEST_P(RegistroMultiplexado, GuardaLaPalabraElegidaEnSuFlanco) {
  const auto& c = GetParam();
  const Disposicion& d = c.d;
  const int reposo = c.flancoDeBajada ? 1 : 0;  // clock level before the active edge
  const int activo = 1 - reposo;
  const int R = d.reloj, S = d.seleccion, T = d.tierra;
  BancoDeChip banco(*c.modelo);
  // Start with the clock at rest; for the rising-edge chips that is low, which
  // is also the starting previous level, so nothing happens.
  banco.Pon(R, reposo).Pon(S, 0);
  banco.Evalua();
  Recorre(banco, {
                     {Mas(Palabra(d.palabraBaja, "1010"), Palabra(d.palabraAlta, "0111")), Q(d, "0000")},
                     {{{R, activo}}, Q(d, "1010"), 1},
                     // the same level again is no new edge, whatever the data do
                     {Palabra(d.palabraBaja, "0101"), Q(d, "1010"), 0},
                     {{{R, reposo}}, Q(d, "1010"), 0},
                     // select high picks the other word
                     {{{S, 1}}, Q(d, "1010"), 0},
                     {{{R, activo}}, Q(d, "0111"), 1},
                     {{{R, reposo}, {S, 0}}, Q(d, "0111"), 0},
                     // unpowered: outputs low, an edge meanwhile is not stored...
                     {{{T, 1}}, Q(d, "0000"), 1},
                     {{{R, activo}}, Q(d, "0000"), 0},
                     // ...nor acted on when power returns with the clock still there
                     {{{T, 0}}, Q(d, "0000")},
                     {{{R, reposo}}, Q(d, "0000")},
                     {{{R, activo}}, Q(d, "0101"), 1},
                 });
}

INSTANTIATE_TEST_SUITE_P(Multiplexores, RegistroMultiplexado,
                         ::testing::Values(CasoRegistro{"c74298", &ci74298, k74298, true},
                                           CasoRegistro{"c74398", &ci74398, k74398, false},
                                           CasoRegistro{"c74399", &ci74399, k74399, false}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The previous-clock bit starts low, so a clock that is already high at the
// first powered evaluation is a rising edge for the 74399 and the 74398, and
// nothing for the falling-edge 74298.
TEST(RegistroMultiplexado, EncendidoConElRelojAlto) {
  struct Caso {
    const CircuitoElectronico* modelo;
    Disposicion d;
    const char* q;
  };
  const Caso casos[] = {{&ci74298, k74298, "0000"}, {&ci74398, k74398, "1100"}, {&ci74399, k74399, "1100"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.modelo->Codigo());
    BancoDeChip banco(*c.modelo);
    banco.Pon(c.d.reloj, 1).Pon(c.d.seleccion, 0);
    for (auto [pin, nivel] : Palabra(c.d.palabraBaja, "1100")) banco.Pon(pin, nivel);
    banco.Evalua();
    EXPECT_EQ(banco.Lee(std::vector<int>(std::begin(c.d.q), std::end(c.d.q))), c.q);
  }
}

TEST(Chip74398, LasSalidasNegadasSiguenAQEnCadaEvaluacionAlimentada) {
  const std::vector<int> q = {2, 9, 12, 19}, qNegada = {3, 8, 13, 18};
  BancoDeChip banco(ci74398);
  // Starting state: every output low; the first powered evaluation raises
  // the inverted outputs without any clock edge.
  EXPECT_TRUE(banco.Evalua());
  EXPECT_EQ(banco.Lee(q), "0000");
  EXPECT_EQ(banco.Lee(qNegada), "1111");
  banco.Pon({{1, 0}, {4, 1}, {7, 0}, {14, 1}, {17, 1}, {11, 1}});
  EXPECT_TRUE(banco.Evalua());
  EXPECT_EQ(banco.Lee(q), "1011");
  EXPECT_EQ(banco.Lee(qNegada), "0100");
  // Unpowered, the inverted outputs are low as well; back on, they follow Q,
  // which came back low.
  banco.Pon(10, true);
  EXPECT_TRUE(banco.Evalua());
  EXPECT_EQ(banco.Lee(q) + banco.Lee(qNegada), "00000000");
  banco.Pon(10, false);
  EXPECT_TRUE(banco.Evalua());
  EXPECT_EQ(banco.Lee(q) + banco.Lee(qNegada), "00001111");
}

}  // namespace
