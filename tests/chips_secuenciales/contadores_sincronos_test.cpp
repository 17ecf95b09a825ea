// Synchronous counters: counting tables, enables, loads, clears, ripple and
// carry outputs, power.
#include <gtest/gtest.h>

#include "tests/comun/banco_de_chip.h"
#include "brenvola/chips/familias/contadores_sincronos.h"

namespace {

const std::vector<int> kQ160 = {14, 13, 12, 11};  // QA..QD of the 74160 to 74169 and 74669
const std::vector<int> kQ190 = {3, 2, 6, 7};      // QA..QD of the 74190 to 74193

// Next value for 0..15.
using Tabla = std::vector<int>;
// Up-counting decade table used for the 74160, 74162 and 74168: past 9, 10 goes to 11, 11 and 13
// go to 4, 12 goes to 13, 14 to 15 and 15 to 0.
const Tabla kDecadaArribaPrimera = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 11, 4, 13, 4, 15, 0};
// Up-counting decade table used for the 74190 and 74192; it differs from the one above only at 11,
// which goes to 6, and at 15, which goes to 2.
const Tabla kDecadaArribaSegunda = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 11, 6, 13, 4, 15, 2};
// Down-counting decade table used for the 74168: 0 goes to 9, while 10, 12 and 14 go to 1, 3 and 5
// and the other values past 9 just decrease.
const Tabla kDecadaAbajoPrimera = {9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 1, 10, 3, 12, 5, 14};
// Down-counting decade table used for the 74190 and 74192, where every value past 9 just decreases
// by one.
const Tabla kDecadaAbajoSegunda = {9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
const Tabla kBinarioArriba = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0};
// Binary down-counting wraps 0 around to 15.
const Tabla kBinarioAbajo = {15, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

struct CasoDeTabla {
  const char* nombre;
  const CircuitoElectronico* modelo;
  std::vector<Nivel> entradas;  // enables on, load and clear off, direction
  // Pin that receives the rising edge; the 74192 and 74193 count up on pin 5 and down on pin 4,
  // with the other clock pin held high through entradas.
  int reloj;
  std::vector<int> salidas;
  const Tabla* tabla;
};

TEST(ContadoresSincronos, TablasDeCuentaIncluidosLosValoresFueraDeRango) {
  // The 74160 to 74163 count with pins 1, 9, 7 and 10 high; the 74168 group chooses direction by
  // pin 1 high or low with 7 and 10 low, the 74190 and 74191 by pin 5 low or high.
  const std::vector<Nivel> k160 = {{1, true}, {9, true}, {7, true}, {10, true}};
  const std::vector<Nivel> k168Arriba = {{1, true}, {9, true}, {7, false}, {10, false}};
  const std::vector<Nivel> k168Abajo = {{1, false}, {9, true}, {7, false}, {10, false}};
  const std::vector<Nivel> k190Arriba = {{11, true}, {4, false}, {5, false}};
  const std::vector<Nivel> k190Abajo = {{11, true}, {4, false}, {5, true}};
  const std::vector<Nivel> k192Arriba = {{14, false}, {11, true}, {4, true}};
  const std::vector<Nivel> k192Abajo = {{14, false}, {11, true}, {5, true}};
  const CasoDeTabla casos[] = {
      {"74160", &ci74160, k160, 2, kQ160, &kDecadaArribaPrimera},
      {"74161", &ci74161, k160, 2, kQ160, &kBinarioArriba},
      {"74162", &ci74162, k160, 2, kQ160, &kDecadaArribaPrimera},
      {"74163", &ci74163, k160, 2, kQ160, &kBinarioArriba},
      {"74168 arriba", &ci74168, k168Arriba, 2, kQ160, &kDecadaArribaPrimera},
      {"74168 abajo", &ci74168, k168Abajo, 2, kQ160, &kDecadaAbajoPrimera},
      {"74169 arriba", &ci74169, k168Arriba, 2, kQ160, &kBinarioArriba},
      {"74169 abajo", &ci74169, k168Abajo, 2, kQ160, &kBinarioAbajo},
      {"74669 arriba", &ci74669, k168Arriba, 2, kQ160, &kBinarioArriba},
      {"74669 abajo", &ci74669, k168Abajo, 2, kQ160, &kBinarioAbajo},
      {"74190 arriba", &ci74190, k190Arriba, 14, kQ190, &kDecadaArribaSegunda},
      {"74190 abajo", &ci74190, k190Abajo, 14, kQ190, &kDecadaAbajoSegunda},
      {"74191 arriba", &ci74191, k190Arriba, 14, kQ190, &kBinarioArriba},
      {"74191 abajo", &ci74191, k190Abajo, 14, kQ190, &kBinarioAbajo},
      {"74192 arriba", &ci74192, k192Arriba, 5, kQ190, &kDecadaArribaSegunda},
      {"74192 abajo", &ci74192, k192Abajo, 4, kQ190, &kDecadaAbajoSegunda},
      {"74193 arriba", &ci74193, k192Arriba, 5, kQ190, &kBinarioArriba},
      {"74193 abajo", &ci74193, k192Abajo, 4, kQ190, &kBinarioAbajo},
  };
  for (const CasoDeTabla& c : casos) {
    // Every start value from 0 to 15 runs on its own fresh bench, so each entry of the table is
    // checked separately.
    for (int v = 0; v < 16; ++v) {
      SCOPED_TRACE(::testing::Message() << c.nombre << " desde " << v);
      BancoDeChip b(*c.modelo);
      b.Pon(c.entradas);
      // The clock is set low and evaluated twice before forcing, so the rise below is the only
      // edge the chip sees.
      b.Pon(c.reloj, false);
      b.Evalua();
      b.Evalua();
      b.FuerzaValor(c.salidas, v);
      b.Evalua();
      ASSERT_EQ(b.Valor(c.salidas), v);
      // A single rising edge must move the count to the table's entry; the 74190 counting up from
      // 11, for instance, must read 6.
      b.Pon(c.reloj, true);
      b.Evalua();
      EXPECT_EQ(b.Valor(c.salidas), (*c.tabla)[v]);
      // An extra evaluation with the clock still high, and the fall after it, must both leave the
      // value where the edge put it.
      b.Evalua();
      b.Pon(c.reloj, false);
      b.Evalua();
      EXPECT_EQ(b.Valor(c.salidas), (*c.tabla)[v]) << "un solo paso por flanco de subida";
    }
  }
}

// Sequences from a fresh, powered chip with every input low. Outputs checked
// as pins: counts by their QA..QD, then the other outputs.
struct Secuencia {
  const char* nombre;
  const CircuitoElectronico* modelo;
  // Applied in order by Recorre on a fresh bench; as the tables read, each step sets pin levels
  // and then lists pins with expected levels, and an empty list names no pin to check.
  std::vector<Paso> pasos;
};

// Expected QA..QD pins for a count on either pin layout.
std::vector<Nivel> Cuenta(const std::vector<int>& q, int valor, std::vector<Nivel> otras = {}) {
  for (size_t i = 0; i < q.size(); ++i) otras.push_back({q[i], ((valor >> i) & 1) != 0});
  return otras;
}
std::vector<Nivel> C160(int valor, std::vector<Nivel> otras = {}) { return Cuenta(kQ160, valor, otras); }
std::vector<Nivel> C190(int valor, std::vector<Nivel> otras = {}) { return Cuenta(kQ190, valor, otras); }

// Pin 15 on the kQ160 layout, the carry output checked next to the count.
constexpr int RCO = 15;

// In the first 74160 case, each rise on pin 2 counts while pins 1, 9, 7 and 10 are high; dropping
// pin 7 holds the count at 2 through a rise, RCO rises only at 9, and dropping pin 10 at 9 lowers
// RCO with no clock edge.
TEST(ContadoresSincronos, ControlesYSalidasDeAcarreo) {
  // In the 74163 case, pin 9 low with data pins 4, 5 and 6 high loads 14 on the rising edge
  // instead of counting; once pin 9 is high the count goes to 15, raising RCO, and then wraps to
  // 0.
  const Secuencia secuencias[] = {
      {"74160: cuenta de 0 a 9 y RCO solo en 9; ENT bajo en 9 baja RCO al momento",
       &ci74160,
       {{{{1, true}, {9, true}, {7, true}, {10, true}}, C160(0, {{RCO, false}})},
        {{{2, true}}, C160(1, {{RCO, false}})},
        {{{2, false}}, C160(1)},
        {{{2, true}}, C160(2)},
        {{{2, false}, {7, false}}, C160(2)},
        {{{2, true}}, C160(2)},
        {{{2, false}, {7, true}}, C160(2)},
        {{{2, true}}, C160(3)},
        {{{2, false}}, {}},
        {{{2, true}}, {}},
        {{{2, false}}, {}},
        {{{2, true}}, {}},
        {{{2, false}}, {}},
        {{{2, true}}, {}},
        {{{2, false}}, {}},
        {{{2, true}}, {}},
        {{{2, false}}, {}},
        {{{2, true}}, C160(8, {{RCO, false}})},
        {{{2, false}}, {}},
        {{{2, true}}, C160(9, {{RCO, true}})},
        {{{10, false}}, C160(9, {{RCO, false}}), 1},
        {{{2, false}}, {}},
        {{{2, true}}, C160(9, {{RCO, false}})},
        {{{10, true}}, C160(9, {{RCO, true}}), 1},
        {{{2, false}}, {}},
        {{{2, true}}, C160(0, {{RCO, false}})}}},
      {"74160: /CLR bajo pone 0 sin reloj y gana a la carga",
       &ci74160,
       {{{{1, true}, {9, false}, {3, true}, {6, true}, {7, true}, {10, true}, {2, true}}, C160(9, {{RCO, true}})},
        {{{1, false}}, C160(0, {{RCO, false}}), 1},
        {{{2, false}}, {}},
        {{{2, true}}, C160(0)}}},
      {"74162: RCO se queda hasta el flanco; /CLR solo actua en el flanco y gana a la carga",
       &ci74162,
       {{{{1, true}, {9, false}, {3, true}, {6, true}, {7, true}, {10, true}, {2, true}}, C160(9, {{RCO, true}})},
        {{{10, false}, {9, true}}, C160(9, {{RCO, true}}), 0},
        {{{2, false}}, {}},
        {{{2, true}}, C160(9, {{RCO, false}})},
        {{{10, true}, {1, false}, {9, false}}, C160(9, {{RCO, false}}), 0},
        {{{2, false}}, {}},
        {{{2, true}}, C160(0, {{RCO, false}})}}},
      {"74163: la carga gana a la cuenta y se hace en el flanco",
       &ci74163,
       {{{{1, true}, {9, false}, {4, true}, {5, true}, {6, true}, {7, true}, {10, true}}, C160(0)},
        {{{2, true}}, C160(14, {{RCO, false}})},
        {{{9, true}, {2, false}}, {}},
        {{{2, true}}, C160(15, {{RCO, true}})},
        {{{2, false}}, {}},
        {{{2, true}}, C160(0, {{RCO, false}})}}},
      {"74161: cargado con 1110 cuenta 14, 15, 0; /CLR asincrono",
       &ci74161,
       {{{{1, true}, {9, false}, {4, true}, {5, true}, {6, true}, {7, true}, {10, true}, {2, true}}, C160(14)},
        {{{9, true}, {2, false}}, {}},
        {{{2, true}}, C160(15, {{RCO, true}})},
        {{{2, false}}, {}},
        {{{2, true}}, C160(0, {{RCO, false}})},
        {{{2, false}}, {}},
        {{{2, true}}, C160(1)},
        {{{1, false}}, C160(0), 1}}},
      // U/D 1, /ENP 7, /LOAD 9, /ENT 10.
      {"74168: bajando desde 0 va a 9 con /RCO bajo en 0; desde 12 va a 3",
       &ci74168,
       {{{{9, false}, {3, true}, {2, true}}, C160(1, {{RCO, true}})},
        {{{9, true}, {3, false}, {2, false}}, {}},
        {{{2, true}}, C160(0, {{RCO, false}})},
        {{{2, false}}, {}},
        {{{2, true}}, C160(9, {{RCO, true}})},
        {{{1, true}, {2, false}}, C160(9, {{RCO, true}}), 0},
        {{{2, true}, {7, true}}, C160(9, {{RCO, false}})},
        {{{1, false}, {9, false}, {5, true}, {6, true}, {2, false}}, C160(9, {{RCO, false}}), 0},
        {{{2, true}}, C160(12, {{RCO, true}})},
        {{{9, true}, {7, false}, {2, false}}, {}},
        {{{2, true}}, C160(3, {{RCO, true}})}}},
      {"74169: /ENP o /ENT altos no cuentan; /ENT no toca /RCO",
       &ci74169,
       {{{{1, true}, {9, true}, {7, true}, {2, true}}, C160(0, {{RCO, true}})},
        {{{2, false}, {7, false}, {10, true}}, {}},
        {{{2, true}}, C160(0)},
        {{{2, false}, {10, false}, {9, false}, {3, true}, {4, true}, {5, true}, {6, true}}, {}},
        {{{2, true}}, C160(15, {{RCO, false}})},
        {{{10, true}}, C160(15, {{RCO, false}}), 0}}},
      {"74669: escribe en cada evaluacion y /ENT alto sube /RCO",
       &ci74669,
       {{{{1, true}, {9, false}, {3, true}, {4, true}, {5, true}, {6, true}, {2, true}}, C160(15, {{RCO, false}})},
        {{{10, true}}, C160(15, {{RCO, true}}), 1},
        {{{10, false}}, C160(15, {{RCO, false}}), 1},
        {{{1, false}}, C160(15, {{RCO, true}}), 1}}},
      // /CTEN 4, D/U 5, /LOAD 11, MAX/MIN 12, /RCO 13, CLK 14; data A 15, B 1, C 10, D 9.
      {"74190: la carga asincrona; de 10 sube a 11 y luego a 6",
       &ci74190,
       {{{{11, false}, {1, true}, {9, true}}, C190(10, {{12, false}, {13, true}}), 1},
        {{{11, true}, {14, true}}, C190(11)},
        {{{14, false}}, {}},
        {{{14, true}}, C190(6)},
        {{{4, true}, {14, false}}, {}},
        {{{14, true}}, C190(6)}}},
      {"74190: en 9 subiendo, /RCO sigue al reloj mientras /CTEN esta bajo",
       &ci74190,
       {{{{11, false}, {15, true}, {9, true}, {14, true}}, C190(9, {{12, true}, {13, true}})},
        {{{14, false}}, C190(9, {{12, true}, {13, false}}), 1},
        {{{11, true}, {4, true}}, C190(9, {{12, true}, {13, true}})},
        {{{4, false}}, C190(9, {{12, true}, {13, false}})},
        {{{5, true}}, C190(9, {{12, false}, {13, true}})},
        {{{5, false}, {14, true}}, C190(0, {{12, false}, {13, true}})}}},
      {"74191: MAX/MIN en 0 bajando y en 15 subiendo",
       &ci74191,
       {{{{11, true}, {5, true}}, C190(0, {{12, true}, {13, false}})},
        {{{14, true}}, C190(15, {{12, false}, {13, true}})},
        {{{5, false}}, C190(15, {{12, true}, {13, true}})},
        {{{14, false}}, C190(15, {{12, true}, {13, false}})}}},
      // DOWN 4, UP 5, /LOAD 11, /CO 12, /BO 13, CLR 14.
      {"74192: subidas de los dos relojes a la vez se anulan; CLR gana a la carga",
       &ci74192,
       {{{{11, true}, {4, true}, {5, true}}, C190(0, {{12, true}, {13, true}})},
        {{{4, false}, {5, false}}, C190(0, {{12, true}, {13, false}})},
        {{{4, true}, {5, true}}, C190(0, {{12, true}, {13, true}})},
        {{{5, false}}, {}},
        {{{5, true}}, C190(1)},
        {{{11, false}, {15, true}, {9, true}}, C190(9, {{12, true}})},
        {{{5, false}}, C190(9, {{12, false}, {13, true}})},
        {{{14, true}}, C190(0, {{12, true}, {13, true}})}}},
      {"74193: /CO en 15 con UP bajo, /BO en 0 con DOWN bajo",
       &ci74193,
       {{{{11, true}, {4, true}, {5, true}}, C190(0, {{12, true}, {13, true}})},
        {{{4, false}}, C190(0, {{12, true}, {13, false}})},
        {{{4, true}}, C190(15, {{12, true}, {13, true}})},
        {{{5, false}}, C190(15, {{12, false}, {13, true}})},
        {{{5, true}}, C190(0, {{12, true}, {13, true}})}}},
  };
  // In the first 74190 case, pin 11 low with data pins 1 and 9 high sets 10 at once without a
  // clock edge; the rises that follow give 11 and then 6, as in kDecadaArribaSegunda.
  for (const Secuencia& s : secuencias) {
    SCOPED_TRACE(s.nombre);
    // Each sequence starts on its own fresh bench; in the 74192 case, rises on pins 4 and 5
    // together leave the count at 0, while a lone rise on pin 5 counts to 1.
    BancoDeChip b(*s.modelo);
    Recorre(b, s.pasos);
  }
}

struct CasoDeAlimentacion {
  const CircuitoElectronico* modelo;
  std::vector<int> salidas;      // every output pin
  std::vector<int> conservadas;  // outputs that keep their level unpowered
};

// Each model loses power twice, once through Apaga and once with only pin 16 pulled low.
TEST(ContadoresSincronos, SinAlimentacion) {
  const std::vector<int> s160 = {14, 13, 12, 11, 15};
  const CasoDeAlimentacion casos[] = {
      {&ci74160, s160, {}},
      {&ci74161, s160, {}},
      {&ci74162, s160, {}},
      {&ci74163, s160, {}},
      {&ci74168, s160, {}},
      {&ci74169, s160, {}},
      {&ci74669, s160, {}},
      {&ci74190, {3, 2, 6, 7, 12, 13}, {12, 13}},
      {&ci74191, {3, 2, 6, 7, 12, 13}, {12, 13}},
      {&ci74192, {3, 2, 6, 7, 12, 13}, {}},
      {&ci74193, {3, 2, 6, 7, 12, 13}, {}},
  };
  for (const CasoDeAlimentacion& c : casos) {
    SCOPED_TRACE(c.modelo->Codigo());
    for (bool tierraFlotante : {true, false}) {
      BancoDeChip b(*c.modelo);
      // Every output is driven high first, so the first evaluation always reports a change: each
      // case has at least one output that is not kept.
      for (int pin : c.salidas) b.Pon(pin, true);
      if (tierraFlotante) {
        b.Apaga();
      } else {
        b.Pon(16, false);  // supply off its rail, ground fine
      }
      EXPECT_TRUE(b.Evalua());
      for (int pin : c.salidas) {
        // A kept output must still read high, and every other output must have fallen to low.
        const bool conserva = std::find(c.conservadas.begin(), c.conservadas.end(), pin) != c.conservadas.end();
        EXPECT_EQ(b.Lee(pin), conserva) << "pin " << pin;
      }
      // Once settled, a repeat evaluation with unchanged inputs reports nothing.
      EXPECT_FALSE(b.Evalua());
    }
  }
}

// A clock already high when the power comes on: a rising edge for every member
// whose previous clock starts low, none for the 74190 and 74191.
struct CasoDeArranque {
  const CircuitoElectronico* modelo;
  std::vector<Nivel> entradas;
  std::vector<int> salidas;
  // Count expected on salidas after the first evaluation, made with the clock already high.
  int valor;
};

TEST(ContadoresSincronos, RelojAltoAlEncender) {
  const std::vector<Nivel> k160 = {{1, true}, {9, true}, {7, true}, {10, true}, {2, true}};
  // The 74168 group leaves pins 7 and 10 low, the levels under which the 74168 sequence counts.
  const std::vector<Nivel> k168 = {{1, true}, {9, true}, {2, true}};
  // For the 74190 and 74191 the clock is pin 14, held high here with pin 11 high; these two must
  // stay at 0.
  const std::vector<Nivel> k190 = {{11, true}, {14, true}};
  const CasoDeArranque casos[] = {
      {&ci74160, k160, kQ160, 1},
      {&ci74161, k160, kQ160, 1},
      {&ci74162, k160, kQ160, 1},
      {&ci74163, k160, kQ160, 1},
      {&ci74168, k168, kQ160, 1},
      {&ci74169, k168, kQ160, 1},
      {&ci74669, k168, kQ160, 1},
      {&ci74190, k190, kQ190, 0},
      {&ci74191, k190, kQ190, 0},
      {&ci74192, {{11, true}, {5, true}}, kQ190, 1},
      {&ci74193, {{11, true}, {5, true}}, kQ190, 1},
  };
  for (const CasoDeArranque& c : casos) {
    SCOPED_TRACE(c.modelo->Codigo());
    BancoDeChip b(*c.modelo);
    b.Pon(c.entradas);
    // One evaluation with inputs and clock already high decides the case: valor 1 means that first
    // evaluation counted, 0 that it did not.
    b.Evalua();
    EXPECT_EQ(b.Valor(c.salidas), c.valor);
  }
}

}  // namespace
