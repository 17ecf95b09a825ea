// Register, shift-register and arithmetic chips on the work table: plugged into
// a breadboard, fed from switch boards or the clock board and watched on an LED
// board, built and powered as a student would do it.
#include <gtest/gtest.h>

#include <vector>

#include "brenvola/boards/tablero_de_interruptores.h"
#include "brenvola/boards/tablero_de_leds.h"
#include "brenvola/boards/tablero_de_temporizadores.h"
#include "brenvola/chips/componentes.h"
#include "brenvola/mesa/mesa.h"
#include "brenvola/circuit/protoboard.h"
#include "tests/circuito/montaje.h"

namespace {

using namespace montaje;

class RegistrosEnMesa : public ::testing::Test {
 protected:
  Mesa mesa;
  void SetUp() override {
    ReiniciaMesa(mesa);
    InicializaMesa(mesa);
    protoboard = &NuevaProtoboard(mesa, 400, 600);
    leds = static_cast<TableroDeLeds*>(ColocaTablero(mesa, kLeds));
    leds->UbicaEn(800, 100);
    reloj = static_cast<TableroDeTemporizadores*>(mesa.reloj);
    reloj->Muestra();
    ASSERT_TRUE(AlimentaDesdeFuente(mesa, *protoboard));
    ASSERT_TRUE(
        AlimentaTablero(*reloj, TableroDeTemporizadores::kPuertoVcc, TableroDeTemporizadores::kPuertoGnd, *protoboard));
    ASSERT_TRUE(Cablea(leds->DireccionDePuerto(TableroDeLeds::kPuertoTierra), Tierra()));
  }

  void TearDown() override { ReiniciaMesa(mesa); }

  Puerto* Positivo() { return Libre(*protoboard, RielSuperior(0, 0), RielSuperior(0, 59)); }
  Puerto* Tierra() { return Libre(*protoboard, RielSuperior(1, 0), RielSuperior(1, 59)); }

  TableroDeInterruptores* NuevosInterruptores(int x, int y) {
    auto* t = static_cast<TableroDeInterruptores*>(ColocaTablero(mesa, kInterruptores));
    t->UbicaEn(x, y);
    EXPECT_TRUE(
        AlimentaTablero(*t, TableroDeInterruptores::kPuertoVcc, TableroDeInterruptores::kPuertoGnd, *protoboard));
    return t;
  }

  // Plugs a chip at a column and wires its typed supply pins to the rails;
  // `indice` then is its index. A refused plug ends the test.
  void Coloca(int codigo, int columna, int& indice) {
    indice = Enchufa(mesa, codigo, *protoboard, columna);
    ASSERT_GE(indice, 0);
    EXPECT_TRUE(AlimentaChip(*protoboard, mesa.componentes[indice]));
  }
  const Componente& Chip(int indice) const { return mesa.componentes[indice]; }

  void AlReloj(int chip, int pin) { ASSERT_TRUE(Cablea(Libre(*reloj, 0, 2), JuntoAPin(Chip(chip), pin))); }
  void ATierra(int chip, int pin) { ASSERT_TRUE(Cablea(JuntoAPin(Chip(chip), pin), Tierra())); }
  void ALeds(int chip, const std::vector<int>& pines) {
    for (size_t i = 0; i < pines.size(); ++i)
      ASSERT_TRUE(Cablea(leds->DireccionDePuerto(static_cast<int>(i)), JuntoAPin(Chip(chip), pines[i]))) << "led " << i;
  }
  void AInterruptor(TableroDeInterruptores& t, int i, int chip, int pin) {
    ASSERT_TRUE(Cablea(t.DireccionDePuerto(3 * i), JuntoAPin(Chip(chip), pin))) << "switch " << i;
  }

  // Clicks switch i when it is not already at the wanted position.
  void PonInterruptor(TableroDeInterruptores& t, int i, bool encendido) {
    if ((t.EstadoDeEntrada(i) != 0) == encendido) return;
    const Punto p = TableroDeInterruptores::PosicionDeInterruptor(i);
    ASSERT_TRUE(t.EntradaEn(t.EsquinaX() + p.x + 2, t.EsquinaY() + p.y + 2));
    ConmutaControl(mesa, t);
  }

  // The lit LEDs 0..n-1 as a number, LED 0 least significant.
  unsigned Valor(int n) const {
    unsigned v = 0;
    for (int i = 0; i < n; ++i)
      if (leds->EstadoDeLed(i)) v |= 1u << i;
    return v;
  }

  void Tic() { ::Tic(mesa); }

  Protoboard* protoboard = nullptr;
  TableroDeLeds* leds = nullptr;
  TableroDeTemporizadores* reloj = nullptr;
};

// A 74283 adding the nibble of switches 0-3 to that of switches 4-7, with the
// carry in from a second switch board; sum and carry out on LEDs 0-4.
TEST_F(RegistrosEnMesa, Un74283SumaDosNibblesDeInterruptores) {
  int chip = -1;
  ASSERT_NO_FATAL_FAILURE(Coloca(7283, 10, chip));
  TableroDeInterruptores& operandos = *NuevosInterruptores(400, 100);
  TableroDeInterruptores& acarreo = *NuevosInterruptores(400, 300);
  const int pinesA[] = {5, 3, 14, 12};
  const int pinesB[] = {6, 2, 15, 11};
  for (int k = 0; k < 4; ++k) {
    AInterruptor(operandos, k, chip, pinesA[k]);
    AInterruptor(operandos, 4 + k, chip, pinesB[k]);
  }
  AInterruptor(acarreo, 0, chip, 7);
  ALeds(chip, {4, 1, 13, 10, 9});

  ConmutaEncendido(mesa);
  ASSERT_TRUE(mesa.bON);
  for (unsigned c = 0; c < 2; ++c) {
    PonInterruptor(acarreo, 0, c == 1);
    for (unsigned a = 0; a < 16; ++a) {
      for (unsigned b = 0; b < 16; ++b) {
        for (int k = 0; k < 4; ++k) {
          PonInterruptor(operandos, k, (a >> k) & 1u);
          PonInterruptor(operandos, 4 + k, (b >> k) & 1u);
        }
        ASSERT_EQ(Valor(5), a + b + c) << a << " + " << b << " + " << c;
      }
    }
  }
}

// The 7483A reads its pins 5 and 12 as plain inputs: the student wires them
// by hand. With every data input open (high) it adds 15 + 15 + 1; with pin 12
// wrongly on the positive rail it shows all outputs low.
TEST_F(RegistrosEnMesa, Un7483AConSuPata12EnElPositivoNoSuma) {
  int chip = -1;
  ASSERT_NO_FATAL_FAILURE(Coloca(7083, 10, chip));
  ASSERT_TRUE(Cablea(JuntoAPin(Chip(chip), 5), Positivo()));
  Puerto* pata12 = JuntoAPin(Chip(chip), 12);
  Puerto* rielTierra = Tierra();
  ASSERT_TRUE(Cablea(pata12, rielTierra));
  ALeds(chip, {9, 6, 2, 15, 14});

  ConmutaEncendido(mesa);
  EXPECT_EQ(Valor(5), 31u);

  ConmutaEncendido(mesa);
  Descablea(mesa, pata12, rielTierra);
  ASSERT_TRUE(Cablea(pata12, Positivo()));
  ConmutaEncendido(mesa);
  ASSERT_TRUE(mesa.bON);
  EXPECT_EQ(Valor(5), 0u);
}

// A 74175 clocked by the clock board takes the switches on each rising edge
// (odd ticks) and holds them in between; its /CLR comes from switch 4.
TEST_F(RegistrosEnMesa, Un74175TomaLosInterruptoresEnCadaSubidaDelReloj) {
  int chip = -1;
  ASSERT_NO_FATAL_FAILURE(Coloca(7175, 10, chip));
  TableroDeInterruptores& t = *NuevosInterruptores(400, 100);
  const int d[] = {4, 5, 12, 13};
  for (int k = 0; k < 4; ++k) AInterruptor(t, k, chip, d[k]);
  AInterruptor(t, 4, chip, 1);
  AlReloj(chip, 9);
  ALeds(chip, {2, 7, 10, 15, 3, 6, 11, 14});  // Q1..Q4, then /Q1../Q4

  auto PonD = [&](unsigned v) {
    for (int k = 0; k < 4; ++k) PonInterruptor(t, k, (v >> k) & 1u);
  };
  PonInterruptor(t, 4, true);
  PonD(0b0110);
  ConmutaEncendido(mesa);
  ASSERT_TRUE(mesa.bON);
  EXPECT_EQ(Valor(8), 0xF0u) << "starts cleared";

  Tic();  // rises
  EXPECT_EQ(Valor(8), 0x96u);
  PonD(0b1011);
  EXPECT_EQ(Valor(8), 0x96u) << "no edge, no change";
  Tic();  // falls
  EXPECT_EQ(Valor(8), 0x96u);
  Tic();  // rises
  EXPECT_EQ(Valor(8), 0x4Bu);
  PonInterruptor(t, 4, false);
  EXPECT_EQ(Valor(8), 0xF0u) << "clear acts at once";
  Tic();
  Tic();
  EXPECT_EQ(Valor(8), 0xF0u) << "edges during clear are ignored";
}

// A 74194 (shift right, SR open) and a 74195 (shift, J and /K open) on the same
// clock fill up with ones. Switching the supply off keeps the 74194's outputs
// and clears the 74195's.
TEST_F(RegistrosEnMesa, DosRegistrosDeDesplazamientoSeLlenanDeUnos) {
  int bidireccional = -1;
  ASSERT_NO_FATAL_FAILURE(Coloca(7194, 10, bidireccional));
  int universal = -1;
  ASSERT_NO_FATAL_FAILURE(Coloca(7195, 30, universal));
  ATierra(bidireccional, 10);  // S1 low, S0 open: shift right
  AlReloj(bidireccional, 11);
  AlReloj(universal, 10);
  ALeds(bidireccional, {15, 14, 13, 12});
  for (int k = 0; k < 4; ++k) ASSERT_TRUE(Cablea(leds->DireccionDePuerto(4 + k), JuntoAPin(Chip(universal), 15 - k)));

  ConmutaEncendido(mesa);
  ASSERT_TRUE(mesa.bON);
  EXPECT_EQ(Valor(8), 0u);
  const unsigned esperados[] = {0x11, 0x11, 0x33, 0x33, 0x77, 0x77, 0xFF, 0xFF, 0xFF};
  for (int tic = 1; tic <= 9; ++tic) {
    Tic();
    EXPECT_EQ(Valor(8), esperados[tic - 1]) << "tic " << tic;
  }

  ConmutaEncendido(mesa);
  ASSERT_FALSE(mesa.bON);
  for (int pin : {12, 13, 14, 15}) {
    EXPECT_EQ(Chip(bidireccional).Estado(pin), '1') << "74194 pin " << pin;
    EXPECT_EQ(Chip(universal).Estado(pin), '0') << "74195 pin " << pin;
  }
}

}  // namespace
