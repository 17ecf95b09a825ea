// Shift registers: sequences of clock edges, modes, clears, loads and power.
#include <gtest/gtest.h>

#include "brenvola/chips/familias/desplazamiento.h"
#include "tests/comun/banco_de_chip.h"

namespace {

// --- 74194 ----------------------------------------------------------------------------

namespace p194 {
// Pin numbers of the 74194 controls; /CLR is active low.
constexpr int kCLR = 1, kSR = 2, kSL = 7, kS0 = 9, kS1 = 10, kCLK = 11;
// Parallel inputs listed so that bit 0 of a value goes to pin 3 (A).
constexpr std::initializer_list<int> kParalelo = {3, 4, 5, 6};  // A .. D
// Outputs listed so that bit 0 of Valor is QA, on pin 15.
constexpr std::initializer_list<int> kQ = {15, 14, 13, 12};     // QA .. QD
}  // namespace p194

// One step: the level of every control, the parallel value, and the Q expected after evaluation,
// with QA in bit 0.
struct Paso194 {
  bool clr, clk, s1, s0, sr, sl;
  unsigned abcd;
  unsigned q;  // QA is bit 0
  const char* que;
};

TEST(Chip74194, DesplazaCargaBorraYRetiene) {
  using namespace p194;
  // The steps share one bench, so each expected Q builds on the last. S1 S0 = 01 shifts toward QD
  // with SR entering QA (0001, 0011, 0111, 1111). 10 shifts toward QA with SL entering QD, so 0111
  // with SL high becomes 1011. 11 loads ABCD on the edge, and 00 holds. Clear acts at once and
  // swallows edges. Releasing clear with the clock already high is no edge.
  const Paso194 pasos[] = {
      // /CLR CLK  S1     S0     SR     SL     ABCD   Q
      {true, false, false, true, true, false, 0, 0, "shift right, clock low"},
      {true, true, false, true, true, false, 0, 0b0001, "1st edge: SR into QA"},
      {true, false, false, true, true, false, 0, 0b0001, ""},
      {true, true, false, true, true, false, 0, 0b0011, "2nd edge"},
      {true, true, false, true, true, false, 0, 0b0011, "clock still high"},
      {true, false, false, true, true, false, 0, 0b0011, ""},
      {true, true, false, true, true, false, 0, 0b0111, "3rd edge"},
      {true, false, false, true, true, false, 0, 0b0111, ""},
      {true, true, false, true, true, false, 0, 0b1111, "4th edge: all ones"},
      {true, false, false, false, false, false, 0, 0b1111, ""},
      {true, true, false, false, false, false, 0, 0b1111, "S1 S0 = 00 holds"},
      {true, false, true, false, false, false, 0, 0b1111, ""},
      {true, true, true, false, false, false, 0, 0b0111, "shift left: SL into QD"},
      {true, false, true, false, false, true, 0, 0b0111, ""},
      {true, true, true, false, false, true, 0, 0b1011, "shift left: QA takes QB"},
      {true, false, true, true, false, false, 0b0110, 0b1011, "load mode, clock low"},
      {true, true, true, true, false, false, 0b0110, 0b0110, "parallel load on the edge"},
      {false, true, true, true, false, false, 0b0110, 0, "clear acts without clock"},
      {false, false, true, true, false, false, 0b1001, 0, ""},
      {false, true, true, true, false, false, 0b1001, 0, "edge during clear ignored"},
      {true, true, true, true, false, false, 0b1001, 0, "clear released, clock high"},
  };
  BancoVigilado z(ci74194);
  int i = 0;
  for (const Paso194& p : pasos) {
    // All controls and the clock are written before one evaluation, so the model sees them change
    // together.
    z.Pon({{kCLR, p.clr}, {kCLK, p.clk}, {kS1, p.s1}, {kS0, p.s0}, {kSR, p.sr}, {kSL, p.sl}});
    z.PonValor(kParalelo, p.abcd);
    z.Evalua();
    // Valor packs kQ in order, with QA in bit 0, for comparison with the table.
    EXPECT_EQ(z.Valor(kQ), p.q) << "step " << i << ": " << p.que;
    ++i;
  }
}

TEST(Chip74194, SinEnergiaConservaYNoDesplaza) {
  using namespace p194;
  BancoVigilado z(ci74194);
  z.Pon({{kCLR, true}, {kS1, true}, {kS0, true}, {kCLK, false}});
  // Load mode with 1010 on A..D; the rising edge that follows puts it in Q before power is
  // removed.
  z.PonValor(kParalelo, 0b1010);
  z.Evalua();
  z.Pon(kCLK, true);
  z.Evalua();
  ASSERT_EQ(z.Valor(kQ), 0b1010u);
  z.Pon(kCLK, false);
  z.Evalua();

  // Without power, neither a clear, nor the new parallel data, nor a rising edge may change Q or
  // be reported as a change.
  z.Apaga();
  z.PonValor(kParalelo, 0b0101);
  z.Pon(kCLR, false);  // not even a clear acts without power
  EXPECT_FALSE(z.Evalua());
  z.Pon(kCLR, true);
  z.Pon(kCLK, true);
  EXPECT_FALSE(z.Evalua());
  EXPECT_EQ(z.Valor(kQ), 0b1010u);
  // The rising edge happened while unpowered and the clock is still high, so powering up must not
  // turn it into a load.
  z.Enciende();
  EXPECT_FALSE(z.Evalua()) << "the edge seen unpowered is not acted on later";
  EXPECT_EQ(z.Valor(kQ), 0b1010u);
}

// --- 74195 ----------------------------------------------------------------------------

namespace p195 {
// /CLR, J, /K, SH/LD and clock pins; pin 11 is /QD.
constexpr int kCLR = 1, kJ = 2, kK = 3, kSHLD = 9, kCLK = 10, kQDn = 11;
constexpr std::initializer_list<int> kParalelo = {4, 5, 6, 7};
constexpr std::initializer_list<int> kQ = {15, 14, 13, 12};
}  // namespace p195

struct Paso195 {
  // kn is the level of the /K pin. J and kn together select what QA becomes on a shift.
  bool clr, clk, shld, j, kn;
  unsigned abcd;
  unsigned q;
  const char* que;
};

TEST(Chip74195, JKDecideQAYElRestoDesplaza) {
  using namespace p195;
  // The steps share one bench. After 1010 is loaded (QA 0, QB 1, QC 0, QD 1), each shift moves QA
  // toward QD while J and /K decide the new QA. J=1 /K=1 gives 1, J=0 /K=0 gives 0, J=1 /K=0
  // inverts QA, and J=0 /K=1 keeps it. For example, 1010 shifted with QA set becomes 0101.
  const Paso195 pasos[] = {
      // /CLR CLK  SH/LD  J     /K     ABCD     Q
      {true, false, false, false, false, 0b1010, 0, ""},
      {true, true, false, false, false, 0b1010, 0b1010, "load"},
      {true, false, true, true, true, 0, 0b1010, ""},
      {true, true, true, true, true, 0, 0b0101, "J=1 /K=1 sets QA, shift"},
      {true, false, true, false, false, 0, 0b0101, ""},
      {true, true, true, false, false, 0, 0b1010, "J=0 /K=0 resets QA"},
      {true, false, true, true, false, 0, 0b1010, ""},
      {true, true, true, true, false, 0, 0b0101, "J=1 /K=0 toggles QA (0 -> 1)"},
      {true, false, true, true, false, 0, 0b0101, ""},
      {true, true, true, true, false, 0, 0b1010, "J=1 /K=0 toggles QA (1 -> 0)"},
      {true, false, true, false, true, 0, 0b1010, ""},
      {true, true, true, false, true, 0, 0b0100, "J=0 /K=1 keeps QA"},
      {true, true, true, true, true, 0, 0b0100, "no edge"},
      {false, true, true, true, true, 0, 0, "clear at once"},
      {false, false, false, true, true, 0b1111, 0, ""},
      {false, true, false, true, true, 0b1111, 0, "load blocked by clear"},
  };
  BancoVigilado z(ci74195);
  int i = 0;
  for (const Paso195& p : pasos) {
    z.Pon({{kCLR, p.clr}, {kCLK, p.clk}, {kSHLD, p.shld}, {kJ, p.j}, {kK, p.kn}});
    z.PonValor(kParalelo, p.abcd);
    z.Evalua();
    EXPECT_EQ(z.Valor(kQ), p.q) << "step " << i << ": " << p.que;
    // /QD must be the inverse of bit 3 of the expected Q in every step, including during clear.
    EXPECT_EQ(z.Lee(kQDn), ((p.q >> 3) & 1u) == 0) << "step " << i << ": /QD";
    ++i;
  }
}

TEST(Chip74195, SinEnergiaPierdeSuContenido) {
  using namespace p195;
  BancoVigilado z(ci74195);
  // SH/LD low selects load, so the rising edge takes 0111 from the parallel inputs.
  z.Pon({{kCLR, true}, {kSHLD, false}, {kCLK, false}});
  z.PonValor(kParalelo, 0b0111);
  z.Evalua();
  z.Pon(kCLK, true);
  z.Evalua();
  ASSERT_EQ(z.Valor(kQ), 0b0111u);
  z.Apaga();
  // Removing power must report a change and drive every output low, /QD included.
  EXPECT_TRUE(z.Evalua());
  EXPECT_EQ(z.Valor(kQ), 0u);
  EXPECT_FALSE(z.Lee(kQDn));
  // After power returns the register stays at zero, so its content was lost. /QD now reads high,
  // as the inverse of QD.
  z.Enciende();
  z.Evalua();
  EXPECT_EQ(z.Valor(kQ), 0u);
  EXPECT_TRUE(z.Lee(kQDn));
}

// --- 7495 ----------------------------------------------------------------------------------

namespace p95 {
// MODE selects between clock 1 (shift) and clock 2 (load); both act on a falling edge.
constexpr int kSER = 1, kMODO = 6, kCLK2 = 8, kCLK1 = 9;
// Parallel inputs in bit order starting from pin 2. They load in the opposite direction to kQ, so
// pin 2 reaches QD on pin 10.
constexpr std::initializer_list<int> kEntradas = {2, 3, 4, 5};  // pins 2 .. 5
constexpr std::initializer_list<int> kQ = {13, 12, 11, 10};     // QA .. QD
}  // namespace p95

struct Paso95 {
  bool modo, clk1, clk2, ser;
  unsigned entradas;  // pin 2 is bit 0
  unsigned q;         // QA (pin 13) is bit 0
  const char* que;
};

TEST(Chip7495, DesplazaConReloj1YCargaConReloj2EnFlancoDeBajada) {
  using namespace p95;
  // One bench for all steps. With MODE low, only falling edges of clock 1 shift SER into QA; with
  // MODE high, only falling edges of clock 2 load. In the last step MODE drops while clock 2 is
  // high and clock 1 is low. That counts as a falling edge and shifts in SER = 1, so 0110 becomes
  // 1101.
  const Paso95 pasos[] = {
      // MODE CLK1  CLK2   SER    pins 2-5  QA..QD
      {false, true, false, true, 0, 0, "clock 1 rises: nothing"},
      {false, false, false, true, 0, 0b0001, "clock 1 falls: SER into QA"},
      {false, true, false, false, 0, 0b0001, ""},
      {false, false, false, false, 0, 0b0010, "QB takes QA"},
      {false, false, true, true, 0, 0b0010, "clock 2 is not selected"},
      {false, false, false, true, 0, 0b0010, "its falling edge neither"},
      {true, false, true, false, 0b0001, 0b0010, "load mode, clock 2 rises"},
      {true, false, false, false, 0b0001, 0b1000, "load: pin 10 takes pin 2"},
      {true, true, true, false, 0b0110, 0b1000, ""},
      {true, false, true, false, 0b0110, 0b1000, "clock 1 is not selected"},
      {true, false, false, false, 0b0110, 0b0110, "pin 11 takes pin 3, pin 12 takes pin 4"},
      {true, false, true, false, 0b1000, 0b0110, ""},
      {false, false, true, true, 0b1000, 0b1101, "MODE drops: clock 2 was high, clock 1 is low"},
  };
  BancoVigilado z(ci7495);
  int i = 0;
  for (const Paso95& p : pasos) {
    // MODE and both clocks change in the same evaluation, which the last table step depends on.
    z.Pon({{kMODO, p.modo}, {kCLK1, p.clk1}, {kCLK2, p.clk2}, {kSER, p.ser}});
    z.PonValor(kEntradas, p.entradas);
    z.Evalua();
    EXPECT_EQ(z.Valor(kQ), p.q) << "step " << i << ": " << p.que;
    ++i;
  }
}

// --- 74164 ----------------------------------------------------------------------------------

namespace p164 {
// 74164 pins. The ground and supply pins are named because the bench is built with them and one
// test drives them directly.
constexpr int kA = 1, kB = 2, kCLK = 8, kCLR = 9, kGND = 7, kVCC = 14;
constexpr std::initializer_list<int> kQ = {3, 4, 5, 6, 10, 11, 12, 13};
}  // namespace p164

struct Paso164 {
  bool clr, clk, a, b;
  unsigned q;  // QA is bit 0
  const char* que;
};

TEST(Chip74164, EntraAyBEnQAConCadaSubida) {
  using namespace p164;
  // A one enters QA only when A and B are both high, and each rising edge shifts QA toward QH.
  // Clear acts at once and blocks shifting.
  const Paso164 pasos[] = {
      {true, true, true, true, 0b1, "A and B high: a one"},
      {true, false, true, true, 0b1, ""},
      {true, true, true, true, 0b11, ""},
      {true, false, true, false, 0b11, ""},
      {true, true, true, false, 0b110, "A high, B low: a zero"},
      {true, false, false, true, 0b110, ""},
      {true, true, false, true, 0b1100, "A low, B high: a zero"},
      {true, true, true, true, 0b1100, "no edge"},
      {false, true, true, true, 0, "clear"},
      {false, false, true, true, 0, ""},
      {false, true, true, true, 0, "no shift during clear"},
  };
  BancoVigilado z(ci74164, kGND, kVCC);
  int i = 0;
  for (const Paso164& p : pasos) {
    z.Pon({{kCLR, p.clr}, {kCLK, p.clk}, {kA, p.a}, {kB, p.b}});
    z.Evalua();
    EXPECT_EQ(z.Valor(kQ), p.q) << "step " << i << ": " << p.que;
    ++i;
  }
}

TEST(Chip74164, OchoDesplazamientosLlevanQAHastaQH) {
  using namespace p164;
  BancoVigilado z(ci74164, kGND, kVCC);
  // The serial inputs are high for the first edge only. A drops after each edge, so exactly one
  // one travels down the register.
  z.Pon({{kCLR, true}, {kA, true}, {kB, true}, {kCLK, false}});
  z.Evalua();
  for (int flanco = 1; flanco <= 8; ++flanco) {
    z.Pon(kCLK, true);
    z.Evalua();
    z.Pon({{kCLK, false}, {kA, false}});
    z.Evalua();
  }
  // After eight rising edges the single one sits in QH, the top bit of Valor: 10000000.
  EXPECT_EQ(z.Valor(kQ), 0b10000000u);
}

TEST(Chip74164, SusPatasDeAlimentacionSonEntradasQueBorran) {
  using namespace p164;
  // Both power pins are driven to the same level, high or low. Either way the register must clear,
  // and the change must be reported.
  for (auto [tierra, alimentacion] : {std::pair{true, true}, std::pair{false, false}}) {
    BancoVigilado z(ci74164, kGND, kVCC);
    z.Pon({{kCLR, true}, {kA, true}, {kB, true}, {kCLK, true}});
    z.Evalua();
    ASSERT_EQ(z.Valor(kQ), 1u);
    z.Pon({{kGND, tierra}, {kVCC, alimentacion}});
    EXPECT_TRUE(z.Evalua());
    EXPECT_EQ(z.Valor(kQ), 0u) << "pin 7 " << tierra << ", pin 14 " << alimentacion;
  }
}

// --- 74165 ----------------------------------------------------------------------------------

namespace p165 {
// SH/LD, clock, inverted and true QH, serial input and clock-inhibit pins.
constexpr int kSHLD = 1, kCLK = 2, kQHn = 7, kQH = 9, kSER = 10, kINH = 15;
// Parallel inputs in bit order A..H, so bit 0 of a value goes to pin 11.
constexpr std::initializer_list<int> kParalelo = {11, 12, 13, 14, 3, 4, 5, 6};  // A .. H
}  // namespace p165

// Packs internal states 2 through 9 into a byte, state 2+k in bit k. This gives the stage contents
// QA..QH even where only QH reaches a pin. Both the 74165 and the 74166 tests use it.
unsigned Etapas(const BancoVigilado& z) {
  unsigned v = 0;
  for (int k = 0; k < 8; ++k) v |= (z.Estado(2 + k) ? 1u : 0u) << k;
  return v;
}

struct Paso165 {
  bool shld, clk, inh, ser;
  unsigned paralelo;  // A is bit 0
  unsigned etapas;    // QA is bit 0
  const char* que;
};

TEST(Chip74165, CargaAsincronaYRelojCompuerto) {
  using namespace p165;
  // One bench. While SH/LD is low, the stages follow A..H without any clock. With it high, a shift
  // happens whenever the clock seen by the stages rises, which includes raising SH/LD with CLK
  // high and raising INH with CLK low. A CLK edge while INH is high does nothing. Shifts move QA
  // toward QH with SER entering QA, so 0011 with SER 1 becomes 0111.
  const Paso165 pasos[] = {
      // SH/LD CLK   INH    SER    A..H        QA..QH
      {false, false, false, false, 0b10000001, 0b10000001, "load without a clock"},
      {false, false, false, false, 0b01000010, 0b01000010, "the load follows the inputs"},
      {false, true, false, false, 0b00000011, 0b00000011, "a clock edge during load only loads"},
      {true, true, false, true, 0, 0b00000111, "raising SH/LD with CLK high shifts once"},
      {true, true, false, true, 0, 0b00000111, ""},
      {true, false, false, false, 0, 0b00000111, ""},
      {true, true, false, false, 0, 0b00001110, "rising CLK shifts"},
      {true, false, true, true, 0, 0b00001110, "INH rises while CLK falls: no edge"},
      {true, true, true, true, 0, 0b00001110, "CLK edge while inhibited: nothing"},
      {true, false, false, true, 0, 0b00001110, ""},
      {true, false, true, true, 0, 0b00011101, "raising INH with CLK low shifts once"},
      {true, false, false, false, 0, 0b00011101, ""},
      {true, true, false, false, 0, 0b00111010, ""},
  };
  BancoVigilado z(ci74165);
  int i = 0;
  for (const Paso165& p : pasos) {
    z.Pon({{kSHLD, p.shld}, {kCLK, p.clk}, {kINH, p.inh}, {kSER, p.ser}});
    z.PonValor(kParalelo, p.paralelo);
    z.Evalua();
    EXPECT_EQ(Etapas(z), p.etapas) << "step " << i << ": " << p.que;
    // QH on its pin, and /QH inverted, must match the top stage in every step.
    const bool qh = (p.etapas >> 7) & 1u;
    EXPECT_EQ(z.Lee(kQH), qh) << "step " << i;
    EXPECT_EQ(z.Lee(kQHn), !qh) << "step " << i;
    ++i;
  }
}

TEST(Chip74165, CargaAHastaQHEnSieteFlancosYSaleEnElOctavo) {
  using namespace p165;
  BancoVigilado z(ci74165);
  z.Pon({{kSHLD, false}, {kCLK, false}, {kINH, false}, {kSER, false}});
  // Loads only A (bit 0) into QA, then raises SH/LD with CLK low, so no shift occurs.
  z.PonValor(kParalelo, 0b1);
  z.Evalua();
  z.Pon(kSHLD, true);
  z.Evalua();
  for (int flanco = 1; flanco <= 8; ++flanco) {
    z.Pon(kCLK, true);
    z.Evalua();
    // The one needs seven rising edges to move from QA to QH. The eighth shifts it out, and the
    // low SER follows it.
    EXPECT_EQ(z.Lee(kQH), flanco == 7) << "after rising edge " << flanco;
    z.Pon(kCLK, false);
    z.Evalua();
  }
}

// Loads only H, so QH reads high before power goes away.
TEST(Chip74165, SinEnergiaApagaSalidasYConservaEtapas) {
  using namespace p165;
  BancoVigilado z(ci74165);
  z.Pon({{kSHLD, false}});
  z.PonValor(kParalelo, 0b10000000);
  z.Evalua();
  z.Pon(kSHLD, true);
  z.Evalua();
  ASSERT_TRUE(z.Lee(kQH));
  z.Apaga();
  // Without power, QH and /QH both read low and the change is reported. The stages keep their
  // content, so QH is high again after Enciende.
  EXPECT_TRUE(z.Evalua());
  EXPECT_FALSE(z.Lee(kQH));
  EXPECT_FALSE(z.Lee(kQHn));
  z.Enciende();
  EXPECT_TRUE(z.Evalua());
  EXPECT_TRUE(z.Lee(kQH)) << "the stages survived";
}

// --- 74166 ----------------------------------------------------------------------------------

namespace p166 {
// 74166 pins, including ground and supply, which one test drives as inputs.
constexpr int kSER = 1, kINH = 6, kCLK = 7, kGND = 8, kCLR = 9, kQH = 13, kSHLD = 15, kVCC = 16;
constexpr std::initializer_list<int> kParalelo = {2, 3, 4, 5, 10, 11, 12, 14};  // A .. H
}  // namespace p166

struct Paso166 {
  bool clr, clk, inh, shld, ser;
  unsigned paralelo;
  unsigned etapas;
  const char* que;
};

TEST(Chip74166, CargaSincronaInhibicionYBorrado) {
  using namespace p166;
  // One bench. Unlike the 74165, loading is synchronous: SH/LD low loads only on a rising edge. A
  // high INH blocks both shifts and loads. /CLR low clears at once and blocks loads. A shift moves
  // QA toward QH with SER entering QA.
  const Paso166 pasos[] = {
      // /CLR CLK   INH    SH/LD  SER    A..H        QA..QH
      {true, false, false, false, false, 0b10000001, 0, "SH/LD low alone does not load"},
      {true, true, false, false, false, 0b10000001, 0b10000001, "load on the rising edge"},
      {true, true, false, false, false, 0b00001111, 0b10000001, "no edge, no load"},
      {true, false, false, true, true, 0, 0b10000001, ""},
      {true, true, false, true, true, 0, 0b00000011, "shift: SER into QA"},
      {true, false, true, true, true, 0, 0b00000011, ""},
      {true, true, true, true, true, 0, 0b00000011, "inhibited edge ignored"},
      {true, false, true, false, true, 0b11110000, 0b00000011, ""},
      {true, true, true, false, true, 0b11110000, 0b00000011, "inhibited load ignored"},
      {false, true, true, false, true, 0b11110000, 0, "clear at once"},
      {false, false, false, false, true, 0b11110000, 0, ""},
      {false, true, false, false, true, 0b11110000, 0, "no load during clear"},
  };
  BancoVigilado z(ci74166, kGND, kVCC);
  int i = 0;
  for (const Paso166& p : pasos) {
    z.Pon({{kCLR, p.clr}, {kCLK, p.clk}, {kINH, p.inh}, {kSHLD, p.shld}, {kSER, p.ser}});
    z.PonValor(kParalelo, p.paralelo);
    z.Evalua();
    EXPECT_EQ(Etapas(z), p.etapas) << "step " << i << ": " << p.que;
    // QH must mirror the top stage in every step.
    EXPECT_EQ(z.Lee(kQH), ((p.etapas >> 7) & 1u) == 1) << "step " << i;
    ++i;
  }
}

TEST(Chip74166, SusPatasDeAlimentacionSonEntradasQueBorranLasEtapas) {
  using namespace p166;
  // After all ones are loaded, both power pins at the same level must clear every stage and report
  // it. Restoring ground low and supply high must then report no change and leave the stages
  // empty.
  for (auto [tierra, alimentacion] : {std::pair{true, true}, std::pair{false, false}}) {
    BancoVigilado z(ci74166, kGND, kVCC);
    z.Pon({{kCLR, true}, {kSHLD, false}, {kINH, false}, {kCLK, false}});
    z.PonValor(kParalelo, 0xFF);
    z.Evalua();
    z.Pon(kCLK, true);
    z.Evalua();
    ASSERT_TRUE(z.Lee(kQH));
    z.Pon({{kGND, tierra}, {kVCC, alimentacion}});
    EXPECT_TRUE(z.Evalua());
    EXPECT_EQ(Etapas(z), 0u) << "pin 8 " << tierra << ", pin 16 " << alimentacion;
    EXPECT_FALSE(z.Lee(kQH));
    z.Pon({{kGND, false}, {kVCC, true}});
    EXPECT_FALSE(z.Evalua()) << "nothing comes back with the power";
    EXPECT_FALSE(z.Lee(kQH));
  }
}

}  // namespace
