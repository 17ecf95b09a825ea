// Adders, comparator, ALU, parity generator and register file, checked over
// their whole input space where it is small, against the arithmetic meaning.
#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <string>
#include <vector>

#include "brenvola/chips/familias/aritmeticos.h"
#include "tests/comun/banco_de_chip.h"

namespace {

// --- adders -----------------------------------------------------------------------------

struct Sumador {
  // The adder under test; its code also names the test instance.
  const CircuitoElectronico* modelo;
  // Pins handed to BancoVigilado as the chip's ground and supply: 12 and 5 on the 7483.
  int tierra, alimentacion;
  // Pins of the two 4-bit operands, lowest bit first, the order in which PonValor spreads a value.
  std::initializer_list<int> a, b;
  int c0;
  // Sum pins, lowest bit first, read back as one number by Valor; c4 is the carry out.
  std::initializer_list<int> suma;
  int c4;
};

const Sumador kSumadores[] = {
    {&ci7483, 12, 5, {10, 8, 3, 1}, {11, 7, 4, 16}, 13, {9, 6, 2, 15}, 14},
    {&ci74283, 8, 16, {5, 3, 14, 12}, {6, 2, 15, 11}, 7, {4, 1, 13, 10}, 9},
};

class Sumadores : public ::testing::TestWithParam<Sumador> {};

void PrintTo(const Sumador& c, std::ostream* os) { *os << "c" << c.modelo->Codigo(); }

// Test-name suffix from the model's code, for example ci74283; it has to stay a valid identifier.
std::string NombreDeSumador(const ::testing::TestParamInfo<Sumador>& info) {
  return "ci" + std::to_string(info.param.modelo->Codigo());
}

// All 16 × 16 × 2 = 512 combinations of A, B and carry-in on one bench. Each sum must show total
// mod 16, with the carry out exactly when the total reaches 16, so 9 + 9 + 1 = 19 gives 3 with a
// carry.
TEST_P(Sumadores, LasQuinientasDoceSumas) {
  const Sumador& s = GetParam();
  BancoVigilado z(*s.modelo, s.tierra, s.alimentacion);
  for (unsigned a = 0; a < 16; ++a)
    for (unsigned b = 0; b < 16; ++b)
      for (unsigned c = 0; c < 2; ++c) {
        z.PonValor(s.a, a);
        z.PonValor(s.b, b);
        z.Pon(s.c0, c == 1);
        z.Evalua();
        const unsigned total = a + b + c;
        ASSERT_EQ(z.Valor(s.suma), total % 16) << a << " + " << b << " + " << c;
        ASSERT_EQ(z.Lee(s.c4), total >= 16) << a << " + " << b << " + " << c;
      }
}

INSTANTIATE_TEST_SUITE_P(Aritmeticos, Sumadores, ::testing::ValuesIn(kSumadores), NombreDeSumador);

// 15 + 1 = 16: every sum bit wraps to 0 and the carry appears, and Evalua must report that the
// outputs changed.
TEST(Chip7483A, QuinceMasUnoDaCeroConAcarreo) {
  const Sumador& s = kSumadores[0];
  BancoVigilado z(ci7483, s.tierra, s.alimentacion);
  z.PonValor(s.a, 0b1111);
  z.PonValor(s.b, 0b0001);
  z.Pon(s.c0, false);
  EXPECT_TRUE(z.Evalua());
  EXPECT_EQ(z.Valor(s.suma), 0u);
  EXPECT_TRUE(z.Lee(s.c4));
}

// Its pins 12 and 5 are plain inputs: a wrongly wired pin 12 reads high and the
// adder shows zero with no carry, as does a pin 5 that reads low.
TEST(Chip7483A, SusPatasDeAlimentacionSeLeenComoEntradas) {
  const Sumador& s = kSumadores[0];
  // Both wrong-supply cases: pin 12 and pin 5 both high, then both low.
  for (auto [pin12, pin5] : {std::pair{true, true}, std::pair{false, false}}) {
    BancoVigilado z(ci7483, s.tierra, s.alimentacion);
    z.PonValor(s.a, 9);
    z.PonValor(s.b, 9);
    z.Pon(s.c0, true);
    z.Evalua();
    // A known nonzero result first (9 + 9 + 1 = 19, which shows as 3), so the later zero can only
    // come from the levels on pins 12 and 5.
    ASSERT_EQ(z.Valor(s.suma), 3u);
    z.Pon({{12, pin12}, {5, pin5}});
    // A change must be reported, because the sum falls from 3 to 0.
    EXPECT_TRUE(z.Evalua());
    EXPECT_EQ(z.Valor(s.suma), 0u) << "pin 12 " << pin12 << ", pin 5 " << pin5;
    EXPECT_FALSE(z.Lee(s.c4));
  }
}

// --- 7485 ---------------------------------------------------------------------------------

namespace c85 {
// Word pins, lowest bit first.
constexpr std::initializer_list<int> kA = {10, 12, 13, 15};
constexpr std::initializer_list<int> kB = {9, 11, 14, 1};
// Cascade inputs (E) and comparison outputs (S): one pin each for less, equal and greater.
constexpr int kMenorE = 2, kIgualE = 3, kMayorE = 4, kMayorS = 5, kIgualS = 6, kMenorS = 7;
}  // namespace c85

// Levels on the three cascade inputs, with the outputs expected when the two words are equal.
struct Cascada {
  bool mayorE, igualE, menorE;
  bool mayorS, igualS, menorS;
};

// Outputs for equal words, by cascade inputs.
const Cascada kCascadas[] = {
    // in: A>B A=B A<B   out: A>B A=B A<B
    {false, true, false, false, true, false}, {true, true, false, false, true, false},
    {false, true, true, false, true, false},  {true, true, true, false, true, false},
    {true, false, false, true, false, false}, {false, false, true, false, false, true},
    {false, false, false, true, false, true}, {true, false, true, false, false, false},
};

// Eight cascade rows × 256 word pairs = 2048 cases on one bench. For unequal words only the word
// comparison matters; for equal words the row decides. For example, cascade inputs all low give
// greater and less both high and equal low.
TEST(Chip7485, ComparaTodasLasPalabrasConCadaCascada) {
  using namespace c85;
  BancoVigilado z(ci7485);
  for (const Cascada& c : kCascadas) {
    for (unsigned a = 0; a < 16; ++a) {
      for (unsigned b = 0; b < 16; ++b) {
        z.PonValor(kA, a);
        z.PonValor(kB, b);
        z.Pon({{kMayorE, c.mayorE}, {kIgualE, c.igualE}, {kMenorE, c.menorE}});
        z.Evalua();
        // The row's outputs enter only when a == b; otherwise a > b or a < b alone sets the level.
        const bool mayor = a > b || (a == b && c.mayorS);
        const bool igual = a == b && c.igualS;
        const bool menor = a < b || (a == b && c.menorS);
        const std::string caso = std::to_string(a) + " vs " + std::to_string(b) + ", cascade " +
                                 std::to_string(c.mayorE) + std::to_string(c.igualE) + std::to_string(c.menorE);
        ASSERT_EQ(z.Lee(kMayorS), mayor) << caso;
        ASSERT_EQ(z.Lee(kIgualS), igual) << caso;
        ASSERT_EQ(z.Lee(kMenorS), menor) << caso;
      }
    }
  }
}

// --- 74280 -----------------------------------------------------------------------------------

TEST(Chip74280, ParidadDeLasQuinientasDoceEntradas) {
  // Nine data pins give 512 values. Pin 5 must be high for an even count of ones and pin 6 for an
  // odd count, so v = 3 raises pin 5 and v = 7 raises pin 6.
  BancoVigilado z(ci74280);
  const std::initializer_list<int> datos = {8, 9, 10, 11, 12, 13, 1, 2, 4};
  for (unsigned v = 0; v < 512; ++v) {
    z.PonValor(datos, v);
    z.Evalua();
    const bool par = __builtin_popcount(v) % 2 == 0;
    ASSERT_EQ(z.Lee(5), par) << v;
    ASSERT_EQ(z.Lee(6), !par) << v;
  }
}

// --- 74181 -------------------------------------------------------------------------------------

namespace u181 {
// Operand pins, lowest bit first; kF are the four function outputs read back by Valor.
constexpr std::initializer_list<int> kA = {2, 23, 21, 19};
constexpr std::initializer_list<int> kB = {1, 22, 20, 18};
constexpr std::initializer_list<int> kS = {6, 5, 4, 3};  // S0 .. S3
constexpr std::initializer_list<int> kF = {9, 10, 11, 13};
// Carry in, mode select, the A=B output, the look-ahead P output, the carry out and G.
constexpr int kCn = 7, kM = 8, kIgual = 14, kP = 15, kCn4 = 16, kG = 17;
}  // namespace u181

using Operacion = std::function<unsigned(unsigned a, unsigned b)>;

// The published function table for active-high data. Logic functions give the
// 4-bit result; arithmetic functions give the full sum without carry in, with
// "minus 1" counted as adding 15 (two's complement), so a sum of 16 or more is
// a carry out of bit 3.
const Operacion kLogicas[16] = {
    [](unsigned a, unsigned) { return ~a; },         [](unsigned a, unsigned b) { return ~(a | b); },
    [](unsigned a, unsigned b) { return ~a & b; },   [](unsigned, unsigned) { return 0u; },
    [](unsigned a, unsigned b) { return ~(a & b); }, [](unsigned, unsigned b) { return ~b; },
    [](unsigned a, unsigned b) { return a ^ b; },    [](unsigned a, unsigned b) { return a & ~b; },
    [](unsigned a, unsigned b) { return ~a | b; },   [](unsigned a, unsigned b) { return ~(a ^ b); },
    [](unsigned, unsigned b) { return b; },          [](unsigned a, unsigned b) { return a & b; },
    [](unsigned, unsigned) { return 15u; },          [](unsigned a, unsigned b) { return a | ~b; },
    [](unsigned a, unsigned b) { return a | b; },    [](unsigned a, unsigned) { return a; },
};

// Four-bit complement, for example No(4) = 11, so that /B adds no bits above bit 3 to an
// arithmetic sum.
unsigned No(unsigned x) { return ~x & 15u; }

// Indexed by the select value with S0 as bit 0; entry 9 gives 12 + 7 = 19, which the carry checks
// see as at least 16.
const Operacion kAritmeticas[16] = {
    [](unsigned a, unsigned) { return a; },                        // A
    [](unsigned a, unsigned b) { return a | b; },                  // A + B (OR)
    [](unsigned a, unsigned b) { return a | No(b); },              // A + /B
    [](unsigned, unsigned) { return 15u; },                        // minus 1
    [](unsigned a, unsigned b) { return a + (a & No(b)); },        // A plus A/B
    [](unsigned a, unsigned b) { return (a | b) + (a & No(b)); },  // (A + B) plus A/B
    [](unsigned a, unsigned b) { return a + No(b); },              // A minus B minus 1
    [](unsigned a, unsigned b) { return (a & No(b)) + 15u; },      // A/B minus 1
    [](unsigned a, unsigned b) { return a + (a & b); },            // A plus AB
    [](unsigned a, unsigned b) { return a + b; },                  // A plus B
    [](unsigned a, unsigned b) { return (a | No(b)) + (a & b); },  // (A + /B) plus AB
    [](unsigned a, unsigned b) { return (a & b) + 15u; },          // AB minus 1
    [](unsigned a, unsigned) { return a + a; },                    // A plus A
    [](unsigned a, unsigned b) { return (a | b) + a; },            // (A + B) plus A
    [](unsigned a, unsigned b) { return (a | No(b)) + a; },        // (A + /B) plus A
    [](unsigned a, unsigned) { return a + 15u; },                  // A minus 1
};

// Mode high selects logic. Each of the 16 × 16 × 16 × 2 = 8192 cases expects the same F for both
// carry-in levels.
TEST(Chip74181, LasDieciseisFuncionesLogicas) {
  using namespace u181;
  BancoVigilado z(ci74181);
  z.Pon(kM, true);
  for (unsigned s = 0; s < 16; ++s)
    for (unsigned a = 0; a < 16; ++a)
      for (unsigned b = 0; b < 16; ++b)
        for (bool cn : {false, true}) {
          z.PonValor(kS, s);
          z.PonValor(kA, a);
          z.PonValor(kB, b);
          z.Pon(kCn, cn);
          z.Evalua();
          // The complement entries set bits above bit 3, so only the low four are kept: S = 0 with
          // A = 12 gives ~12 & 15 = 3.
          const unsigned f = kLogicas[s](a, b) & 15u;
          const std::string caso = "S " + std::to_string(s) + " A " + std::to_string(a) + " B " + std::to_string(b) +
                                   " Cn " + std::to_string(cn);
          ASSERT_EQ(z.Valor(kF), f) << caso;
          // The A=B output must be high exactly when F is all ones.
          ASSERT_EQ(z.Lee(kIgual), f == 15u) << caso;
        }
}

// Mode low selects arithmetic over the same 8192 cases.
TEST(Chip74181, LasDieciseisFuncionesAritmeticasConYSinAcarreo) {
  using namespace u181;
  BancoVigilado z(ci74181);
  z.Pon(kM, false);
  for (unsigned s = 0; s < 16; ++s)
    for (unsigned a = 0; a < 16; ++a)
      for (unsigned b = 0; b < 16; ++b)
        for (bool cn : {false, true}) {
          z.PonValor(kS, s);
          z.PonValor(kA, a);
          z.PonValor(kB, b);
          z.Pon(kCn, cn);  // active low: low adds one
          z.Evalua();
          const unsigned sinAcarreo = kAritmeticas[s](a, b);
          // A low carry-in adds one. For S = 6, A = 9, B = 4 the sum is 9 + 11 = 20, plus 1 is 21,
          // so F = 5 and Cn+4 reads low.
          const unsigned total = sinAcarreo + (cn ? 0u : 1u);
          const std::string caso = "S " + std::to_string(s) + " A " + std::to_string(a) + " B " + std::to_string(b) +
                                   " Cn " + std::to_string(cn);
          ASSERT_EQ(z.Valor(kF), total % 16) << caso;
          ASSERT_EQ(z.Lee(kCn4), total < 16) << caso << ": Cn+4 is low on a carry";
          ASSERT_EQ(z.Lee(kIgual), total % 16 == 15) << caso;
          // Look-ahead outputs: G high when the operation would carry with a
          // carry in; P and G both high when it carries without one.
          ASSERT_EQ(z.Lee(kG), sinAcarreo + 1 >= 16) << caso;
          // With S = 9, A = 12, B = 7 the sum 19 carries without a carry-in, so P and G must both
          // be high.
          ASSERT_EQ(z.Lee(kP) && z.Lee(kG), sinAcarreo >= 16) << caso;
        }
}

// One hand-picked row: select, mode, carry-in, operands, expected F, and the expected Cn+4, A=B
// and G levels.
struct Caso181 {
  unsigned s;
  bool m, cn;
  unsigned a, b;
  unsigned f;
  bool cn4, igual, g;
};

TEST(Chip74181, EjemplosDeLaTablaDeFunciones) {
  using namespace u181;
  const Caso181 casos[] = {
      {0b1001, false, true, 12, 7, 3, false, false, true},              // 12 + 7 carries
      {0b1001, false, true, 14, 0, 14, true, false, false},             // no carry, G low
      {0b0110, false, true, 7, 7, 15, true, true, true},                // A minus B minus 1 = -1
      {0b0110, false, false, 9, 4, 5, false, false, true},              // A minus B
      {0b0110, true, true, 0b1100, 0b1010, 0b0110, true, false, true},  // XOR
      {0b1011, true, true, 0b1100, 0b1010, 0b1000, true, false, true},  // AND
      {0b1110, true, true, 0b1100, 0b1010, 0b1110, true, false, true},  // OR
      {0b0000, true, true, 0b1100, 0, 0b0011, true, false, true},       // NOT A
      {0b1111, true, true, 0b1100, 0, 0b1100, true, false, true},       // A
  };
  // A fresh bench for each row, so no earlier case leaves levels behind.
  for (const Caso181& c : casos) {
    BancoVigilado z(ci74181);
    z.PonValor(kS, c.s);
    z.Pon({{kM, c.m}, {kCn, c.cn}});
    z.PonValor(kA, c.a);
    z.PonValor(kB, c.b);
    z.Evalua();
    const std::string caso = "S " + std::to_string(c.s) + " M " + std::to_string(c.m) + " A " + std::to_string(c.a) +
                             " B " + std::to_string(c.b);
    EXPECT_EQ(z.Valor(kF), c.f) << caso;
    EXPECT_EQ(z.Lee(kIgual), c.igual) << caso;
    // Cn+4 and G are compared only in arithmetic mode; in logic mode the row's values for them are
    // ignored.
    if (!c.m) {
      EXPECT_EQ(z.Lee(kCn4), c.cn4) << caso;
      EXPECT_EQ(z.Lee(kG), c.g) << caso;
    }
  }
}

// --- 74170 --------------------------------------------------------------------------------------

namespace m170 {
// Data inputs, lowest bit first.
constexpr std::initializer_list<int> kD = {15, 1, 2, 3};
constexpr std::initializer_list<int> kEscritura = {14, 13};  // WA, WB
constexpr std::initializer_list<int> kLectura = {5, 4};      // RA, RB
// Active-low write and read enables.
constexpr int kGW = 12, kGR = 11;
constexpr std::initializer_list<int> kQ = {10, 9, 7, 6};
}  // namespace m170

// One step: enable levels (false means active), the word and data to write, the word to read, the
// expected Q, and a label for failures.
struct Paso170 {
  bool gw;
  unsigned palabraEscrita, d;
  bool gr;
  unsigned palabraLeida, q;
  const char* que;
};

// Steps run in order on one bench, so words written early are read later. A step may write and
// read the same word in one evaluation. With /GR high, the outputs must hold their last value even
// when another word is addressed.
TEST(Chip74170, EscribeYLeePalabrasIndependientes) {
  using namespace m170;
  const Paso170 pasos[] = {
      // /GW  word  D1..D4   /GR   word  Q1..Q4
      {false, 2, 0b1101, false, 2, 0b1101, "written and read in one evaluation"},
      {true, 2, 0b0000, true, 2, 0b1101, "/GR high keeps the outputs"},
      {false, 0, 0b0001, true, 0, 0b1101, "write word 0 without reading"},
      {false, 1, 0b0010, true, 0, 0b1101, ""},
      {false, 3, 0b1000, true, 0, 0b1101, ""},
      {true, 0, 0b1111, false, 0, 0b0001, "read word 0"},
      {true, 0, 0b1111, false, 1, 0b0010, "read word 1"},
      {true, 0, 0b1111, false, 2, 0b1101, "word 2 kept"},
      {true, 0, 0b1111, false, 3, 0b1000, "read word 3"},
      {false, 3, 0b0110, false, 3, 0b0110, "overwrite read back at once"},
      {false, 1, 0b1111, false, 3, 0b0110, "writing another word leaves the read one"},
  };
  BancoVigilado z(ci74170);
  int i = 0;
  for (const Paso170& p : pasos) {
    z.Pon({{kGW, p.gw}, {kGR, p.gr}});
    z.PonValor(kEscritura, p.palabraEscrita);
    z.PonValor(kLectura, p.palabraLeida);
    z.PonValor(kD, p.d);
    z.Evalua();
    EXPECT_EQ(z.Valor(kQ), p.q) << "step " << i << ": " << p.que;
    ++i;
  }
}

TEST(Chip74170, SinEnergiaConservaLaMemoriaYElReinicioLaBorra) {
  using namespace m170;
  BancoVigilado z(ci74170);
  // Writes 1011 into word 1 and reads it in the same evaluation, then disables writes.
  z.Pon({{kGW, false}, {kGR, false}});
  z.PonValor(kEscritura, 1);
  z.PonValor(kLectura, 1);
  z.PonValor(kD, 0b1011);
  z.Evalua();
  z.Pon(kGW, true);
  z.Evalua();

  // Unpowered, a write of 0 with /GW low is ignored: the evaluation reports no change and Q still
  // reads 1011.
  z.Apaga();
  z.PonValor(kD, 0);
  z.Pon(kGW, false);  // a write without power does nothing
  EXPECT_FALSE(z.Evalua());
  EXPECT_EQ(z.Valor(kQ), 0b1011u);
  // Back on with writes disabled, word 1 still reads 1011, so the memory outlived the outage.
  z.Enciende();
  z.Pon(kGW, true);
  z.Evalua();
  EXPECT_EQ(z.Valor(kQ), 0b1011u);

  // Every one of the 16 memory state bits (four words of four bits) must be cleared, so word 1
  // then reads 0.
  z.Reinicia();  // switching the power board on resets the chip
  for (int k = 1; k <= 16; ++k) EXPECT_FALSE(z.Estado(k)) << "memory bit " << k;
  z.Pon({{kGW, true}, {kGR, false}});
  z.PonValor(kLectura, 1);
  z.Evalua();
  EXPECT_EQ(z.Valor(kQ), 0u);
}

}  // namespace
