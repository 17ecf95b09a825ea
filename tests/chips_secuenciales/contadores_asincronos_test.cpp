// Ripple counters: counting sections, out-of-range values, resets, sets,
// loads, power and wiring one section into the next.
#include <gtest/gtest.h>

#include "tests/comun/banco_de_chip.h"
#include "brenvola/chips/familias/contadores_asincronos.h"

namespace {

// One independently clocked stage of a ripple counter: the pin whose falling edge advances it, its
// output pins read as one number, and how many values it runs through.
struct Seccion {
  int reloj;
  std::vector<int> salidas;  // least significant first
  int ciclo;                 // values before it wraps to 0
};

struct ModeloDeContador {
  const char* nombre;
  const CircuitoElectronico* modelo;
  std::vector<Seccion> secciones;
  std::vector<Nivel> reposo;  // clears, sets and loads inactive
  // True when the outputs keep their value with the power off; when false, SinAlimentacion expects
  // them to read 0 and the first evaluation after Apaga to report a change.
  bool conservaSinAlimentacion;
};

// Built once on the first call and shared by every test here; the 74390 row lists four sections, a
// divide-by-two and a divide-by-five for each of its two counters, and only the 74196 and 74197
// rows hold pins 13 and 1 high at rest.
const std::vector<ModeloDeContador>& Modelos() {
  static const std::vector<ModeloDeContador> modelos = {
      {"7490", &ci7490, {{14, {12}, 2}, {1, {9, 8, 11}, 5}}, {}, false},
      {"7492", &ci7492, {{14, {12}, 2}, {1, {11, 9, 8}, 6}}, {}, true},
      {"7493", &ci7493, {{14, {12}, 2}, {1, {9, 8, 11}, 8}}, {}, true},
      {"74196", &ci74196, {{8, {5}, 2}, {6, {9, 2, 12}, 5}}, {{13, true}, {1, true}}, false},
      {"74197", &ci74197, {{8, {5}, 2}, {6, {9, 2, 12}, 8}}, {{13, true}, {1, true}}, false},
      {"74290", &ci74290, {{10, {9}, 2}, {11, {5, 4, 8}, 5}}, {}, false},
      {"74293", &ci74293, {{10, {9}, 2}, {11, {5, 4, 8}, 8}}, {}, false},
      {"74390", &ci74390, {{1, {3}, 2}, {4, {5, 6, 7}, 5}, {15, {13}, 2}, {12, {11, 10, 9}, 5}}, {}, false},
      {"74393", &ci74393, {{1, {3, 4, 5, 6}, 16}, {13, {11, 10, 9, 8}, 16}}, {}, false},
      {"74490", &ci74490, {{1, {3, 5, 6, 7}, 10}, {15, {13, 11, 10, 9}, 10}}, {}, false},
  };
  return modelos;
}

// Each section counts alone on a fresh bench, so every other section must stay at its starting 0
// throughout.
TEST(ContadoresAsincronos, CadaSeccionCuentaEnLosFlancosDeBajadaSinTocarLasDemas) {
  for (const ModeloDeContador& m : Modelos()) {
    for (size_t s = 0; s < m.secciones.size(); ++s) {
      SCOPED_TRACE(::testing::Message() << m.nombre << " seccion " << s + 1);
      const Seccion& sec = m.secciones[s];
      BancoDeChip b(*m.modelo);
      b.Pon(m.reposo);
      // Two whole cycles make the wrap to 0 happen twice; for a divide-by-five section k runs
      // 1..10 and k % 5 reads 1, 2, 3, 4, 0, 1, 2, 3, 4, 0.
      for (int k = 1; k <= 2 * sec.ciclo; ++k) {
        b.Pon(sec.reloj, true);
        EXPECT_FALSE(b.Evalua()) << "la subida no cuenta";
        b.Pon(sec.reloj, false);
        // The fall must always report a change, which holds because every step of a cycle of two
        // or more values alters at least one output bit.
        EXPECT_TRUE(b.Evalua());
        EXPECT_EQ(b.Valor(sec.salidas), k % sec.ciclo) << "flanco " << k;
        EXPECT_FALSE(b.Evalua()) << "el flanco se ve una sola vez";
        for (size_t o = 0; o < m.secciones.size(); ++o)
          if (o != s) {
            EXPECT_EQ(b.Valor(m.secciones[o].salidas), 0) << "seccion " << o + 1;
          }
      }
    }
  }
}

// A value beyond a section's last one runs on until its top output wraps.
struct CasoFueraDeRango {
  const char* nombre;
  // Index into the model's secciones, counting from 0.
  size_t seccion;
  int inicial;
  // Values expected after each successive falling edge; for the 7490's divide-by-five section, 5
  // goes to 6 and 7, then through 4 to 0 rather than straight back to 0.
  std::vector<int> siguientes;
};

TEST(ContadoresAsincronos, LosValoresFueraDeRangoSiguenHastaDarLaVuelta) {
  const CasoFueraDeRango casos[] = {
      {"7490", 1, 7, {4, 0}},
      {"7490", 1, 5, {6, 7, 4, 0}},
      {"7492", 1, 6, {7, 4, 5, 0}},
      {"74290", 1, 7, {4, 0}},
      {"74196", 1, 6, {7, 4, 0}},
      {"74390", 3, 5, {6, 7, 4, 0}},
      {"74490", 0, 10, {11, 12, 13, 14, 15, 8, 9, 0}},
      {"74490", 1, 15, {8, 9, 0}},
  };
  for (const CasoFueraDeRango& c : casos) {
    SCOPED_TRACE(::testing::Message() << c.nombre << " desde " << c.inicial);
    const ModeloDeContador* m = nullptr;
    // The name must match a row of Modelos; if none does, m stays null and the ASSERT ends this
    // case.
    for (const ModeloDeContador& x : Modelos())
      if (std::string(x.nombre) == c.nombre) m = &x;
    ASSERT_NE(m, nullptr);
    const Seccion& sec = m->secciones[c.seccion];
    BancoDeChip b(*m->modelo);
    b.Pon(m->reposo);
    b.FuerzaValor(sec.salidas, c.inicial);
    // An evaluation with no clock edge must leave the forced value in place, which the ASSERT
    // checks before any counting starts.
    b.Evalua();
    ASSERT_EQ(b.Valor(sec.salidas), c.inicial);
    for (int esperado : c.siguientes) {
      // Each expected value takes one full pulse, with the rise evaluated on its own so that the
      // following fall is seen as the edge.
      b.Pon(sec.reloj, true);
      b.Evalua();
      b.Pon(sec.reloj, false);
      b.Evalua();
      EXPECT_EQ(b.Valor(sec.salidas), esperado);
    }
  }
}

// Sequences from a fresh, powered chip with every input low.
struct Secuencia {
  const char* nombre;
  const CircuitoElectronico* modelo;
  std::vector<int> salidas;  // read as one number, least significant first
  // Applied in order by RecorreCuenta; as the tables read, each step gives pin levels to set and
  // the value expected on salidas afterwards.
  std::vector<PasoDeCuenta> pasos;
};

// In the first 7490 case, raising 6, 7, 2 and 3 together gives 9, and dropping 6 gives 0 because 2
// and 3 are still both high; once 2 drops, a lone 3 clears nothing and the next fall on 14 counts
// to 1.
TEST(ContadoresAsincronos, PuestasACeroANueveYCargas) {
  const Secuencia secuencias[] = {
      // QA, QB, QC, QD: nine is QA and QD.
      {"7490: poner a nueve gana a poner a cero; el flanco durante ellas se pierde",
       &ci7490,
       {12, 9, 8, 11},
       {{{{6, true}, {7, true}, {2, true}, {3, true}}, 9},
        {{{14, true}, {1, true}}, 9},
        {{{14, false}, {1, false}}, 9},
        {{{6, false}}, 0},
        {{{2, false}}, 0},
        {{{14, true}}, 0},
        {{{14, false}}, 1},
        {{{7, true}}, 1},
        {{{6, true}}, 9},
        {{{6, false}, {3, false}}, 9}}},
      {"7490: una sola entrada de cada par no actua",
       &ci7490,
       {12, 9, 8, 11},
       {{{{14, true}}, 0}, {{{14, false}}, 1}, {{{2, true}, {6, true}}, 1}}},
      {"74290: nueve y cero en otros pines",
       &ci74290,
       {9, 5, 4, 8},
       {{{{1, true}, {3, true}, {12, true}, {13, true}}, 9},
        {{{1, false}}, 0},
        {{{12, false}, {10, true}}, 0},
        {{{10, false}}, 1}}},
      {"7492: pines 6 y 7 ponen a cero",
       &ci7492,
       {12, 11, 9, 8},
       {{{{14, true}, {1, true}}, 0}, {{{14, false}, {1, false}}, 3}, {{{6, true}}, 3}, {{{7, true}}, 0}}},
      {"7493: pines 2 y 3 ponen a cero",
       &ci7493,
       {12, 9, 8, 11},
       {{{{14, true}, {1, true}}, 0}, {{{14, false}, {1, false}}, 3}, {{{2, true}, {3, true}}, 0}}},
      {"74293: pines 12 y 13 ponen a cero",
       &ci74293,
       {9, 5, 4, 8},
       {{{{10, true}, {11, true}}, 0}, {{{10, false}, {11, false}}, 3}, {{{12, true}, {13, true}}, 0}}},
      // QA, QB, QC, QD; data A = 4, B = 10, C = 3, D = 11.
      {"74196: /CLR gana a la carga, la carga sigue a los datos y no cuenta",
       &ci74196,
       {5, 9, 2, 12},
       {{{{13, false}, {1, false}, {4, true}, {10, true}, {3, true}, {11, true}}, 0},
        {{{13, true}}, 15},
        {{{4, false}}, 14},
        {{{8, true}, {6, true}}, 14},
        {{{8, false}, {6, false}}, 14},
        {{{1, true}}, 14},
        {{{6, true}}, 14},
        {{{6, false}}, 8},
        {{{6, true}}, 8},
        {{{6, false}}, 0}}},
      {"74197: carga 7 en la seccion de ocho y da la vuelta",
       &ci74197,
       {9, 2, 12},
       {{{{13, true}, {1, false}, {10, true}, {3, true}, {11, true}}, 7},
        {{{1, true}, {6, true}}, 7},
        {{{6, false}}, 0}}},
      // Counter 1 (QA 3, QB 5, QC 6, QD 7) and counter 2 (QA 13, QB 11, QC 10, QD 9).
      {"74390: cada puesta a cero borra su QA y su seccion",
       &ci74390,
       {3, 5, 6, 7, 13, 11, 10, 9},
       {{{{1, true}, {4, true}, {15, true}, {12, true}}, 0},
        {{{1, false}, {4, false}, {15, false}, {12, false}}, 0x33},
        {{{2, true}}, 0x30},
        {{{2, false}, {14, true}}, 0x00}}},
      {"74393: la puesta a cero y el reloj de un contador no tocan el otro",
       &ci74393,
       {3, 4, 5, 6, 11, 10, 9, 8},
       {{{{13, true}}, 0},
        {{{13, false}}, 0x10},
        {{{1, true}}, 0x10},
        {{{1, false}}, 0x11},
        {{{2, true}, {1, true}}, 0x10},
        {{{1, false}}, 0x10},
        {{{2, false}, {12, true}}, 0x00}}},
      {"74490: poner a nueve gana a borrar, cada uno en su contador",
       &ci74490,
       {3, 5, 6, 7, 13, 11, 10, 9},
       {{{{4, true}, {2, true}}, 0x09},
        {{{12, true}}, 0x99},
        {{{4, false}}, 0x90},
        {{{2, false}, {14, true}}, 0x90},
        {{{12, false}}, 0x00}}},
  };
  // Each sequence gets its own fresh bench; in the 74390 case one fall on each of clocks 1, 4, 15
  // and 12 sets QA and QB of both counters, so the eight outputs read 0x33, and pin 2 high then
  // clears only counter 1, leaving 0x30.
  for (const Secuencia& s : secuencias) {
    SCOPED_TRACE(s.nombre);
    BancoDeChip b(*s.modelo);
    RecorreCuenta(b, s.salidas, s.pasos);
  }
}

// Every section is forced to 1 with the power on, then the power goes off and each model shows
// what it keeps.
TEST(ContadoresAsincronos, SinAlimentacion) {
  for (const ModeloDeContador& m : Modelos()) {
    SCOPED_TRACE(m.nombre);
    BancoDeChip b(*m.modelo);
    b.Pon(m.reposo);
    for (const Seccion& s : m.secciones) b.FuerzaValor(s.salidas, 1);
    b.Evalua();

    b.Apaga();
    // A model that keeps its outputs reports no change; one that drops them to 0 reports one, and
    // a repeat evaluation reports nothing either way.
    EXPECT_EQ(b.Evalua(), !m.conservaSinAlimentacion);
    for (const Seccion& s : m.secciones) EXPECT_EQ(b.Valor(s.salidas), m.conservaSinAlimentacion ? 1 : 0);
    EXPECT_FALSE(b.Evalua());

    // A falling edge while unpowered is used up there: nothing counts once the
    // power is back.
    for (const Seccion& s : m.secciones) b.Pon(s.reloj, true);
    b.Evalua();
    for (const Seccion& s : m.secciones) b.Pon(s.reloj, false);
    b.Evalua();
    // Power returns with the clocks already low, so no edge is left to count and every section
    // still reads 1 or 0 as before.
    b.Enciende();
    b.Evalua();
    for (const Seccion& s : m.secciones) EXPECT_EQ(b.Valor(s.salidas), m.conservaSinAlimentacion ? 1 : 0);
  }
}

TEST(ContadoresAsincronos, UnRelojAltoAlEncenderNoCuentaHastaQueBaja) {
  for (const ModeloDeContador& m : Modelos()) {
    SCOPED_TRACE(m.nombre);
    BancoDeChip b(*m.modelo);
    // A fresh bench leaves every array entry past the chip's pins low, up to entry 63.
    for (int e = m.modelo->NumeroDePines() + 1; e < 64; ++e) EXPECT_FALSE(b.Lee(e));
    b.Pon(m.reposo);
    // The clocks are already high at the first evaluation, which must not count; only the later
    // fall moves every section to 1.
    for (const Seccion& s : m.secciones) b.Pon(s.reloj, true);
    b.Evalua();
    for (const Seccion& s : m.secciones) EXPECT_EQ(b.Valor(s.salidas), 0);
    for (const Seccion& s : m.secciones) b.Pon(s.reloj, false);
    b.Evalua();
    for (const Seccion& s : m.secciones) EXPECT_EQ(b.Valor(s.salidas), 1);
  }
}

// The user's wire from QA to the second clock: each evaluation round copies QA
// onto the clock input, as a settling loop would, until nothing changes.
int Asienta(BancoDeChip& b, int qa, int relojB, int* rondas = nullptr) {
  // Rounds are capped at 10 so that a wiring which never settles still ends; the count is returned
  // and is also stored through rondas when it is given.
  int n = 0;
  bool cambio = true;
  while (cambio && n < 10) {
    // Each round copies QA's current level onto the second clock before evaluating, so a change in
    // QA reaches the upper section one round later.
    b.Pon(relojB, b.Lee(qa));
    cambio = b.Evalua();
    ++n;
  }
  if (rondas) *rondas = n;
  return n;
}

TEST(ContadoresAsincronos, Un7493ConQAUnidoAlSegundoRelojCuentaHasta15) {
  BancoDeChip b(ci7493);
  const std::vector<int> q = {12, 9, 8, 11};
  // Twenty pulses run past 15, so k = 16 must read 0 and k = 20 must read 4.
  for (int k = 1; k <= 20; ++k) {
    SCOPED_TRACE(k);
    b.Pon(14, true);
    Asienta(b, 12, 1);
    b.Pon(14, false);
    // First round: only QA moves; the upper bits follow one round later.
    const int antes = b.Valor(q);
    // QA is read before the evaluation that sees the fall on 14, so the second clock gets QA's old
    // level and the upper bits cannot move in this round.
    b.Pon(1, b.Lee(12));
    b.Evalua();
    // Masking with ~1 drops QA and compares only the upper three bits.
    EXPECT_EQ(b.Valor(q) & ~1, antes & ~1);
    // Settling then copies the new QA onto pin 1; when QA has just fallen, the upper section
    // advances.
    Asienta(b, 12, 1);
    EXPECT_EQ(b.Valor(q), k % 16);
  }
}

TEST(ContadoresAsincronos, Un7490ConQAUnidoAlSegundoRelojCuentaEnBCD) {
  BancoDeChip b(ci7490);
  const std::vector<int> q = {12, 9, 8, 11};
  // The divide-by-five upper section clocked from QA makes the count decimal: k = 10 reads 0 and k
  // = 12 reads 2.
  for (int k = 1; k <= 12; ++k) {
    b.Pon(14, true);
    Asienta(b, 12, 1);
    b.Pon(14, false);
    Asienta(b, 12, 1);
    EXPECT_EQ(b.Valor(q), k % 10) << k;
  }
}

}  // namespace
