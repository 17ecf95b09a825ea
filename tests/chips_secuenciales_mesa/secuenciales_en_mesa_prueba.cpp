#include <gtest/gtest.h>

#include <vector>

#include "brenvola/boards/tablero_de_leds.h"
#include "brenvola/boards/tablero_de_temporizadores.h"
#include "brenvola/chips/componentes.h"
#include "brenvola/mesa/mesa.h"
#include "brenvola/circuit/protoboard.h"
#include "tests/circuito/montaje.h"

// Sequential chips on the work table: plugged into a breadboard, clocked by
// the clock board through the periodic tick and watched on an LED board.
// Column 0 of the clock board toggles at every tick, so it rises on odd ticks
// and falls on even ones.
//
// Switching the supply on first resets the chips and settles them while the
// rails and the clock's output still float (every chip unpowered, the clock
// input read high); then the boards drive their outputs, the clock starts low
// and the circuit settles again. A chip clocked on falling edges takes that
// first low as an edge, so it has advanced once when the power comes on.

namespace {

using namespace montaje;

class SecuencialEnMesa : public ::testing::Test {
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
    ASSERT_TRUE(Cablea(leds->DireccionDePuerto(TableroDeLeds::kPuertoTierra),
                       Libre(*protoboard, RielSuperior(1, 0), RielSuperior(1, 59))));
  }

  void TearDown() override { ReiniciaMesa(mesa); }

  // Plugs a chip at a column and wires its supply pins to the rails; `chip`
  // then points at it. A refused plug ends the test.
  void Coloca(int codigo, int columna, const Componente*& chip) {
    const int indice = Enchufa(mesa, codigo, *protoboard, columna);
    ASSERT_GE(indice, 0);
    chip = &mesa.componentes[indice];
    EXPECT_TRUE(AlimentaChip(*protoboard, *chip));
  }

  void AlReloj(const Componente& chip, int pin) { ASSERT_TRUE(Cablea(Libre(*reloj, 0, 2), JuntoAPin(chip, pin))); }
  void ATierra(const Componente& chip, int pin) {
    ASSERT_TRUE(Cablea(JuntoAPin(chip, pin), Libre(*protoboard, RielSuperior(1, 0), RielSuperior(1, 59))));
  }
  void ALeds(const Componente& chip, const std::vector<int>& pines) {
    for (size_t i = 0; i < pines.size(); ++i)
      ASSERT_TRUE(Cablea(leds->DireccionDePuerto(static_cast<int>(i)), JuntoAPin(chip, pines[i]))) << "led " << i;
  }

  // The lit LEDs 0..n-1 as a number, LED 0 least significant.
  int Valor(int n) const {
    int v = 0;
    for (int i = 0; i < n; ++i)
      if (leds->EstadoDeLed(i)) v |= 1 << i;
    return v;
  }

  void Tic() { ::Tic(mesa); }

  Protoboard* protoboard = nullptr;
  TableroDeLeds* leds = nullptr;
  TableroDeTemporizadores* reloj = nullptr;
};

// Two JK flip-flops with J and K left open (open inputs read high), the first
// clocked by the clock board and its Q clocking the second: a 2-bit ripple
// counter on the falling edges.
TEST_F(SecuencialEnMesa, Un7476AConmutandoHaceUnContadorDeDosBits) {
  const Componente* colocado = nullptr;
  ASSERT_NO_FATAL_FAILURE(Coloca(7076, 10, colocado));
  const Componente& chip = *colocado;
  AlReloj(chip, 1);
  ASSERT_TRUE(UnePines(chip, 15, chip, 6));
  ALeds(chip, {15, 11, 14});  // 1Q, 2Q, 1/Q

  ConmutaEncendido(mesa);
  ASSERT_TRUE(mesa.bON);
  // The first flip-flop toggles on the clock's first low, and its Q falling
  // from the undriven high toggles the second one.
  EXPECT_EQ(Valor(3), 0b011);
  for (int tic = 1; tic <= 12; ++tic) {
    Tic();
    const int cuenta = (3 + tic / 2) % 4;
    EXPECT_EQ(Valor(2), cuenta) << "tic " << tic;
    EXPECT_EQ(leds->EstadoDeLed(2), (cuenta & 1) == 0) << "tic " << tic;
  }
}

// The 7493 wired as a 4-bit counter: QA into the second clock, the reset
// inputs grounded.
TEST_F(SecuencialEnMesa, Un7493ConQAAlSegundoRelojCuentaDe0A15) {
  const Componente* colocado = nullptr;
  ASSERT_NO_FATAL_FAILURE(Coloca(7093, 10, colocado));
  const Componente& chip = *colocado;
  AlReloj(chip, 14);
  ASSERT_TRUE(UnePines(chip, 12, chip, 1));
  ATierra(chip, 2);
  ATierra(chip, 3);
  ALeds(chip, {12, 9, 8, 11});

  ConmutaEncendido(mesa);
  ASSERT_TRUE(mesa.bON);
  // QA toggles on the clock's first low, and its fall from the undriven high
  // advances the upper section too.
  EXPECT_EQ(Valor(4), 3);
  for (int tic = 1; tic <= 36; ++tic) {
    Tic();
    EXPECT_EQ(Valor(4), (3 + tic / 2) % 16) << "tic " << tic;
  }

  // Off, the LEDs go dark and the ticks no longer clock.
  ConmutaEncendido(mesa);
  EXPECT_FALSE(mesa.bON);
  EXPECT_EQ(Valor(4), 0);
  const int pasos = reloj->Contador();
  Tic();
  EXPECT_EQ(reloj->Contador(), pasos);
}

// A 74161 with its controls left open (high) counts on every rising edge and
// raises RCO at 15. The clock's first low is no rising edge, so it starts at 0.
TEST_F(SecuencialEnMesa, Un74161CuentaEnLasSubidasConRCOEnQuince) {
  const Componente* colocado = nullptr;
  ASSERT_NO_FATAL_FAILURE(Coloca(7161, 10, colocado));
  const Componente& chip = *colocado;
  AlReloj(chip, 2);
  ALeds(chip, {14, 13, 12, 11, 15});

  ConmutaEncendido(mesa);
  ASSERT_TRUE(mesa.bON);
  EXPECT_EQ(Valor(5), 0);
  for (int tic = 1; tic <= 40; ++tic) {
    Tic();
    const int cuenta = ((tic + 1) / 2) % 16;
    EXPECT_EQ(Valor(4), cuenta) << "tic " << tic;
    EXPECT_EQ(leds->EstadoDeLed(4), cuenta == 15) << "tic " << tic;
  }
}

}  // namespace
