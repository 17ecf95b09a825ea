// Level latches, set-reset latches, addressable latches and D registers.
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "brenvola/chips/familias/cerrojos_registros.h"
#include "tests/comun/banco_de_chip.h"

namespace {

// --- level latches: 7475, 7477, 74375 --------------------------------------------

struct Latch {
  // Pin numbers of one latch's enable, D, Q and /Q. A qn of 0 means the latch has no /Q, so
  // EsperaQ skips that check.
  int enable, d, q, qn;  // qn 0: no /Q
};
// One parameter row: the chip model and its four latches. Latch k stands for bit k of every value
// the fixture writes or expects.
struct ChipDeLatches {
  const CircuitoElectronico* modelo;
  Latch latches[4];  // the first two share one enable, the last two the other
};

// Entries 0 and 1 of each row carry one enable pin and entries 2 and 3 the other, and Habilita
// depends on that layout.
const ChipDeLatches kChipsDeLatches[] = {
    {&ci7475, {{13, 2, 16, 1}, {13, 3, 15, 14}, {4, 6, 10, 11}, {4, 7, 9, 8}}},
    {&ci7477, {{12, 1, 14, 0}, {12, 2, 13, 0}, {3, 5, 9, 0}, {3, 6, 8, 0}}},
    {&ci74375, {{4, 1, 3, 2}, {4, 7, 5, 6}, {12, 9, 11, 10}, {12, 15, 13, 14}}},
};

class Latches : public ::testing::TestWithParam<ChipDeLatches> {
 protected:
  // Writes bit k of valor to the D pin of latch k. Bits above the fourth are ignored, so callers
  // may pass ~p without masking it.
  void PonD(BancoVigilado& z, unsigned valor) {
    for (int k = 0; k < 4; ++k) z.Pon(GetParam().latches[k].d, (valor >> k) & 1u);
  }
  // Drives only the enables stored in entries 0 and 2, which is enough because each pair shares
  // its enable pin. par1 opens or closes latches 0 and 1, and par2 latches 2 and 3.
  void Habilita(BancoVigilado& z, bool par1, bool par2) {
    z.Pon(GetParam().latches[0].enable, par1);
    z.Pon(GetParam().latches[2].enable, par2);
  }
  // Checks every Q against bit k of valor and, where the latch has one, /Q against its inverse.
  // donde labels any failure.
  void EsperaQ(const BancoVigilado& z, unsigned valor, const std::string& donde) {
    for (int k = 0; k < 4; ++k) {
      const Latch& l = GetParam().latches[k];
      const bool q = (valor >> k) & 1u;
      EXPECT_EQ(z.Lee(l.q), q) << donde << ", latch " << k;
      if (l.qn != 0) {
        EXPECT_EQ(z.Lee(l.qn), !q) << donde << ", /Q of latch " << k;
      }
    }
  }
};

void PrintTo(const ChipDeLatches& c, std::ostream* os) { *os << "c" << c.modelo->Codigo(); }

std::string NombreDeLatches(const ::testing::TestParamInfo<ChipDeLatches>& info) {
  return "ci" + std::to_string(info.param.modelo->Codigo());
}

TEST_P(Latches, TransparentesConLaHabilitacionAltaYFijasConElla_Baja) {
  // Each of the 16 D patterns gets a fresh bench, so no state from one pattern leaks into the
  // next.
  for (unsigned p = 0; p < 16; ++p) {
    BancoVigilado z(*GetParam().modelo);
    Habilita(z, true, true);
    PonD(z, p);
    z.Evalua();
    EsperaQ(z, p, "both enables high, D " + std::to_string(p));

    // Pair 1 closes, pair 2 stays open: D changes reach only pair 2.
    Habilita(z, false, true);
    // Inverting all four D bits makes every open latch visibly change and every closed one visibly
    // hold.
    PonD(z, ~p & 15u);
    z.Evalua();
    // Bits 0 and 1 keep p while bits 2 and 3 follow the new D. For p = 5 (0101), D becomes 1010
    // and the expected Q is 0001 | 1000 = 1001.
    EsperaQ(z, (p & 3u) | (~p & 12u), "pair 1 closed, D " + std::to_string(~p & 15u));

    Habilita(z, false, false);
    PonD(z, p);
    // With both pairs closed, moving D back to p must leave every output as it was, so the
    // evaluation has to report no change.
    EXPECT_FALSE(z.Evalua());
    EsperaQ(z, (p & 3u) | (~p & 12u), "both closed");

    Habilita(z, true, false);
    // D still holds p, and pair 1 already holds the low bits of p, so reopening it changes nothing
    // and the expected value stays the same.
    z.Evalua();
    EsperaQ(z, (p & 3u) | (~p & 12u), "pair 1 reopened");
  }
}

INSTANTIATE_TEST_SUITE_P(Cerrojos, Latches, ::testing::ValuesIn(kChipsDeLatches), NombreDeLatches);

// --- 74279 -----------------------------------------------------------------------------

struct LatchSR {
  int s1, s2, r, q;  // s2 0: a single /S input
};
// Latches 1 and 3 have a single /S input, marked by an s2 of 0.
constexpr LatchSR kLatches74279[4] = {{2, 3, 1, 4}, {6, 0, 5, 7}, {11, 12, 10, 9}, {15, 0, 14, 13}};

struct CasoSR {
  bool s1, s2, r;  // s2 is only used by latches that have it
  bool qAntes, qDespues;
};

TEST(Chip74279, CadaLatchPoneBorraYConservaConPrioridadDePuesta) {
  // All inputs are active low: a false /S sets and a false /R resets. Rows with set and reset both
  // active expect Q high. Each row also gives the Q that is forced before evaluation.
  const CasoSR casos[] = {
      // /S1 /S2 /R  Q before -> after
      {true, true, true, false, false},  {true, true, true, true, true},     // hold
      {false, true, true, false, true},  {true, true, false, true, false},   // set, reset
      {false, true, false, false, true}, {true, false, false, false, true},  // set wins
      {true, false, true, false, true},  {false, false, true, false, true},
  };
  for (int l = 0; l < 4; ++l) {
    const LatchSR& latch = kLatches74279[l];
    for (const CasoSR& c : casos) {
      // Cases that need the second /S low cannot be built on a latch without it, so they are
      // skipped. Cases with it high still run, using only /S1.
      if (latch.s2 == 0 && !c.s2) continue;  // a second /S the latch does not have
      BancoVigilado z(ci74279);
      // All inputs of all four latches go high first, so every latch other than the one under test
      // holds. The code after the loop then overwrites the tested latch's inputs.
      for (const LatchSR& otro : kLatches74279) {  // every other latch holds
        z.Pon({{otro.s1, true}, {otro.r, true}});
        if (otro.s2 != 0) z.Pon(otro.s2, true);
      }
      // Seeds the tested latch's Q with the case's earlier value, so hold cases have something to
      // keep.
      z.FuerzaSalida(latch.q, c.qAntes);
      z.Pon({{latch.s1, c.s1}, {latch.r, c.r}});
      if (latch.s2 != 0) z.Pon(latch.s2, c.s2);
      // The evaluation must report a change exactly when the case expects Q to move.
      EXPECT_EQ(z.Evalua(), c.qAntes != c.qDespues);
      EXPECT_EQ(z.Lee(latch.q), c.qDespues)
          << "latch " << l << " /S " << c.s1 << c.s2 << " /R " << c.r << " Q was " << c.qAntes;
      // The other latches were never forced, so their outputs are expected to stay low whatever
      // the tested latch does.
      for (const LatchSR& otro : kLatches74279) {
        if (otro.q != latch.q) {
          EXPECT_FALSE(z.Lee(otro.q)) << "latch " << l << " touched pin " << otro.q;
        }
      }
    }
  }
}

// --- addressable latches -------------------------------------------------------------------

constexpr int kA = 1, kB = 2, kC = 3, kNoG = 14, kNoCLR = 15;

// Model plus pin map. datos holds one D pin per latch, and q holds one list of outputs per latch,
// indexed by address.
struct Direccionable {
  const CircuitoElectronico* modelo;
  int bits;                         // address bits
  std::vector<int> datos;           // one per latch
  std::vector<std::vector<int>> q;  // outputs Q0.. per latch
};

const Direccionable kDireccionables[] = {
    {&ci74259, 3, {13}, {{4, 5, 6, 7, 9, 10, 11, 12}}},
    {&ci74256, 2, {3, 13}, {{4, 5, 6, 7}, {9, 10, 11, 12}}},
};

class Direccionables : public ::testing::TestWithParam<Direccionable> {};

void PrintTo(const Direccionable& c, std::ostream* os) { *os << "c" << c.modelo->Codigo(); }

std::string NombreDeDireccionable(const ::testing::TestParamInfo<Direccionable>& info) {
  return "ci" + std::to_string(info.param.modelo->Codigo());
}

// Every mode, address and data level, from a fixed starting content of each latch.
TEST_P(Direccionables, CuatroModosPorDireccionYDato) {
  const Direccionable& d = GetParam();
  const unsigned salidas = 1u << d.bits;
  // Keeps only as many bits of the fixed pattern as there are outputs. 8 outputs keep 10110010,
  // while 4 outputs (two address bits) keep 0010.
  const unsigned inicial = 0b10110010u & ((1u << salidas) - 1u);
  for (int clr : {0, 1}) {
    for (int g : {0, 1}) {
      for (unsigned dir = 0; dir < salidas; ++dir) {
        for (int dato : {0, 1}) {
          BancoVigilado z(*d.modelo);
          for (const auto& q : d.q)
            for (unsigned k = 0; k < salidas; ++k) z.FuerzaSalida(q[k], (inicial >> k) & 1u);
          // /CLR and /G are active low. Address bit 0 goes to A and bit 1 to B; the third bit
          // exists only on the three-bit chip.
          z.Pon({{kNoCLR, clr == 1}, {kNoG, g == 1}, {kA, dir & 1u}, {kB, (dir >> 1) & 1u}});
          if (d.bits == 3) z.Pon(kC, (dir >> 2) & 1u);
          // Every latch gets the same data level, so all latches of a chip expect the same
          // outputs.
          for (int dp : d.datos) z.Pon(dp, dato == 1);
          z.Evalua();
          for (unsigned k = 0; k < salidas; ++k) {
            // The expected value follows four modes. /CLR and /G both high keep memory. /CLR high
            // with /G low writes D to the addressed output. /CLR low with /G high clears all. Both
            // low act as a decoder: only the addressed output shows D and the rest read low.
            bool esperado = (inicial >> k) & 1u;           // memory
            if (clr == 0) esperado = false;                // clear, or decoder's others
            if (g == 0 && k == dir) esperado = dato == 1;  // addressed output takes D
            for (const auto& q : d.q)
              EXPECT_EQ(z.Lee(q[k]), esperado)
                  << "/CLR " << clr << " /G " << g << " address " << dir << " D " << dato << " Q" << k;
          }
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cerrojos, Direccionables, ::testing::ValuesIn(kDireccionables), NombreDeDireccionable);

TEST(Chip74259, DelDecodificadorAlLatchDireccionable) {
  BancoVigilado z(ci74259);
  // Decoder mode, with /CLR and /G both low, and D high at address 5.
  z.Pon({{kNoCLR, false}, {kNoG, false}, {13, true}});
  z.PonValor({kA, kB, kC}, 5);
  z.Evalua();
  // Valor packs the listed pins in order, so bit 5 is the sixth pin listed, pin 10.
  EXPECT_EQ(z.Valor({4, 5, 6, 7, 9, 10, 11, 12}), 1u << 5) << "only Q5 (pin 10) high";
  // With /CLR raised and /G still low, address 5 keeps receiving a high D, so Q5 must stay high.
  z.Pon(kNoCLR, true);
  z.Evalua();
  EXPECT_TRUE(z.Lee(10));
  z.PonValor({kA, kB, kC}, 2);
  z.Evalua();
  // Address 2 now takes the high D while Q5 keeps its level, which gives bits 5 and 2.
  EXPECT_EQ(z.Valor({4, 5, 6, 7, 9, 10, 11, 12}), (1u << 5) | (1u << 2));
  z.Pon(13, false);
  z.PonValor({kA, kB, kC}, 5);
  z.Evalua();
  // Writing a low D back to address 5 clears only Q5 and leaves Q2 high.
  EXPECT_EQ(z.Valor({4, 5, 6, 7, 9, 10, 11, 12}), 1u << 2);
}

// --- D registers --------------------------------------------------------------------------

struct Registro {
  const CircuitoElectronico* modelo;
  int reloj;
  bool conBorrado;  // pin 1 is /CLR (else /E)
  std::vector<int> d, q, qn;
};

// Pin 1 is /CLR on the first three rows and /E on the rest. qn is empty for chips without inverted
// outputs. d, q and qn list pins in the same bit order.
const Registro kRegistros[] = {
    {&ci74174, 9, true, {3, 4, 6, 11, 13, 14}, {2, 5, 7, 10, 12, 15}, {}},
    {&ci74175, 9, true, {4, 5, 12, 13}, {2, 7, 10, 15}, {3, 6, 11, 14}},
    {&ci74273, 11, true, {3, 4, 7, 8, 13, 14, 17, 18}, {2, 5, 6, 9, 12, 15, 16, 19}, {}},
    {&ci74377, 11, false, {3, 4, 7, 8, 13, 14, 17, 18}, {2, 5, 6, 9, 12, 15, 16, 19}, {}},
    {&ci74378, 9, false, {3, 4, 6, 11, 13, 14}, {2, 5, 7, 10, 12, 15}, {}},
    {&ci74379, 9, false, {4, 5, 12, 13}, {2, 7, 10, 15}, {3, 6, 11, 14}},
};

struct PasoDeRegistro {
  bool pin1;  // /CLR or /E
  bool reloj;
  unsigned d;
  unsigned q;
  const char* que;
};

// Applied and expected values are masked to the register width, so these 8-bit constants also
// serve the 6- and 4-bit registers.
constexpr unsigned kUnos = 0xFFu;
constexpr unsigned kPatron = 0xA5u;

// The steps run in order on one bench, so each expected Q depends on the steps before it. Steps
// with pin 1 low show clear acting without a clock and swallowing an edge.
const PasoDeRegistro kConBorrado[] = {
    {true, false, kUnos, 0, "clock low: nothing"},
    {true, true, kUnos, kUnos, "rising edge copies D"},
    {true, true, 0, kUnos, "clock stays high: hold"},
    {false, true, 0, 0, "clear acts at once, without a clock"},
    {false, false, kPatron, 0, ""},
    {false, true, kPatron, 0, "rising edge during clear"},
    {true, true, kPatron, 0, "that edge is lost once clear ends"},
    {true, false, kPatron, 0, ""},
    {true, true, kPatron, kPatron, "next rising edge"},
    {true, false, 0, kPatron, "falling edge: hold"},
};

// This table is for chips whose pin 1 is /E. A low /E lets a rising clock edge load D, and a high
// /E blocks it without clearing. Enabling while the clock is already high must not count as an
// edge.
const PasoDeRegistro kConHabilitacion[] = {
    {true, false, kUnos, 0, "clock low: nothing"},
    {true, true, kUnos, 0, "/E high ignores the edge"},
    {false, true, kUnos, 0, "enabling with the clock high is no edge"},
    {false, false, kUnos, 0, ""},
    {false, true, kUnos, kUnos, "enabled rising edge"},
    {true, false, kPatron, kUnos, "/E does not clear"},
    {false, false, kPatron, kUnos, ""},
    {false, true, kPatron, kPatron, ""},
    {false, false, 0, kPatron, "falling edge: hold"},
};

class Registros : public ::testing::TestWithParam<Registro> {};

void PrintTo(const Registro& c, std::ostream* os) { *os << "c" << c.modelo->Codigo(); }

std::string NombreDeRegistro(const ::testing::TestParamInfo<Registro>& info) {
  return "ci" + std::to_string(info.param.modelo->Codigo());
}

TEST_P(Registros, SecuenciaDeRelojYControl) {
  const Registro& r = GetParam();
  // All-ones mask of the register width. 6 bits give 0x3F, so kPatron (0xA5) is expected as 0x25;
  // 4 bits give 0x5.
  const unsigned mascara = (1u << r.d.size()) - 1u;
  BancoVigilado z(*r.modelo);
  int paso = 0;
  // Applies one step, packs the Q and /Q pins bit by bit in table order, and compares them with
  // the step's masked expectation. paso labels failures.
  auto ejecuta = [&](const PasoDeRegistro& p) {
    z.Pon({{1, p.pin1}, {r.reloj, p.reloj}});
    for (size_t k = 0; k < r.d.size(); ++k) z.Pon(r.d[k], (p.d >> k) & 1u);
    z.Evalua();
    unsigned q = 0, qn = 0;
    for (size_t k = 0; k < r.q.size(); ++k) q |= (z.Lee(r.q[k]) ? 1u : 0u) << k;
    for (size_t k = 0; k < r.qn.size(); ++k) qn |= (z.Lee(r.qn[k]) ? 1u : 0u) << k;
    EXPECT_EQ(q, p.q & mascara) << "step " << paso << ": " << p.que;
    if (!r.qn.empty()) {
      // Every /Q must be the inverse of its Q, checked within the register width.
      EXPECT_EQ(qn, ~p.q & mascara) << "step " << paso << ": /Q";
    }
    ++paso;
  };
  // The role of pin 1 chooses the table. Each table starts on a fresh bench, whose outputs the
  // first step expects low.
  if (r.conBorrado)
    for (const auto& p : kConBorrado) ejecuta(p);
  else
    for (const auto& p : kConHabilitacion) ejecuta(p);
}

INSTANTIATE_TEST_SUITE_P(Cerrojos, Registros, ::testing::ValuesIn(kRegistros), NombreDeRegistro);

}  // namespace
