#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brenvola/boards/tablero_de_interruptores.h"
#include "brenvola/boards/tablero_de_leds.h"
#include "brenvola/boards/tablero_de_siete_segmentos.h"
#include "brenvola/chips/componentes.h"
#include "brenvola/mesa/mesa.h"
#include "brenvola/circuit/protoboard.h"
#include "tests/circuito/montaje.h"

// A 7447 on a breadboard, fed from a switch board, driving the first digit of
// a seven-segment display board, with its ripple-blanking output on an LED;
// built and powered through the work table as a student would do it.

namespace {

using namespace montaje;

// Pins of the 7447.
constexpr int kPinA = 7, kPinB = 1, kPinC = 2, kPinD = 6, kPinLT = 3, kPinRBI = 5, kPinRBO = 4;
constexpr int kSegmentos[] = {13, 12, 11, 10, 9, 15, 14};  // a..g

// Switches 0..3 give A B C D, switch 4 /LT and switch 5 /RBI.
constexpr int kInterruptorLT = 4, kInterruptorRBI = 5;

class DecodificadorEnMesa : public ::testing::Test {
 protected:
  Mesa mesa;
  void SetUp() override {
    ReiniciaMesa(mesa);
    InicializaMesa(mesa);
    protoboard = &NuevaProtoboard(mesa, 400, 600);
    interruptores = static_cast<TableroDeInterruptores*>(ColocaTablero(mesa, kInterruptores));
    interruptores->UbicaEn(400, 100);
    leds = static_cast<TableroDeLeds*>(ColocaTablero(mesa, kLeds));
    leds->UbicaEn(800, 100);
    display = static_cast<TableroDeSieteSegmentos*>(ColocaTablero(mesa, kSieteSegmentos));
    display->UbicaEn(400, 300);

    const int indice = Enchufa(mesa, 7047, *protoboard, 10);
    ASSERT_GE(indice, 0);
    const Componente& chip = mesa.componentes[indice];
    ASSERT_TRUE(AlimentaDesdeFuente(mesa, *protoboard));
    ASSERT_TRUE(AlimentaChip(*protoboard, chip));
    ASSERT_TRUE(AlimentaTablero(*interruptores, TableroDeInterruptores::kPuertoVcc, TableroDeInterruptores::kPuertoGnd,
                                *protoboard));
    ASSERT_TRUE(Cablea(leds->DireccionDePuerto(TableroDeLeds::kPuertoTierra),
                       Libre(*protoboard, RielSuperior(1, 0), RielSuperior(1, 59))));
    ASSERT_TRUE(Cablea(display->DireccionDePuerto(TableroDeSieteSegmentos::kPuertoVcc),
                       Libre(*protoboard, RielSuperior(0, 0), RielSuperior(0, 59))));

    const int entradas[] = {kPinA, kPinB, kPinC, kPinD, kPinLT, kPinRBI};
    for (int s = 0; s < 6; ++s)
      ASSERT_TRUE(Cablea(interruptores->DireccionDePuerto(3 * s), JuntoAPin(chip, entradas[s]))) << "interruptor " << s;
    // Digit 0 of the display: inputs a..g are ports 0..6.
    for (int s = 0; s < 7; ++s)
      ASSERT_TRUE(Cablea(display->DireccionDePuerto(s), JuntoAPin(chip, kSegmentos[s]))) << "segmento " << s;
    ASSERT_TRUE(Cablea(leds->DireccionDePuerto(0), JuntoAPin(chip, kPinRBO)));
  }

  void TearDown() override { ReiniciaMesa(mesa); }

  // Clicks switch i when it is not already at the wanted position.
  void PonInterruptor(int i, bool encendido) {
    if ((interruptores->EstadoDeEntrada(i) != 0) == encendido) return;
    const Punto p = TableroDeInterruptores::PosicionDeInterruptor(i);
    ASSERT_TRUE(interruptores->EntradaEn(interruptores->EsquinaX() + p.x + 2, interruptores->EsquinaY() + p.y + 2));
    ConmutaControl(mesa, *interruptores);
  }

  void PonEntradas(int codigo, bool lt, bool rbi) {
    for (int bit = 0; bit < 4; ++bit) PonInterruptor(bit, ((codigo >> bit) & 1) != 0);
    PonInterruptor(kInterruptorLT, lt);
    PonInterruptor(kInterruptorRBI, rbi);
  }

  // The lit segments of the display by letter ("p" is a decimal point). Only
  // digit 0 is wired; a lit segment of another digit d shows as d and letter.
  std::string Cifra() const {
    std::string s;
    for (int i = 0; i < TableroDeSieteSegmentos::kSegmentos; ++i) {
      if (!display->EstadoDeLed(i)) continue;
      if (i >= 8) s += std::to_string(i / 8);
      s += "abcdefgp"[i % 8];
    }
    return s;
  }
  bool LedRBO() const { return leds->EstadoDeLed(0); }

  Protoboard* protoboard = nullptr;
  TableroDeInterruptores* interruptores = nullptr;
  TableroDeLeds* leds = nullptr;
  TableroDeSieteSegmentos* display = nullptr;
};

TEST_F(DecodificadorEnMesa, LosInterruptoresEligenLaCifra) {
  struct Caso {
    int codigo;
    bool lt, rbi;
    const char* segmentos;
    bool rbo;
  };
  const Caso casos[] = {
      {0, true, true, "abcdef", true},    {1, true, true, "bc", true},
      {6, true, true, "cdefg", true},  // 6 without its top bar
      {7, true, true, "abc", true},       {8, true, true, "abcdefg", true},
      {9, true, true, "abcfg", true},  // 9 without its tail
      {12, true, true, "bfg", true},      {15, true, true, "", true},
      {0, true, false, "", false},         // ripple blanking of a zero
      {1, true, false, "bc", true},        // blanking only applies to zero
      {5, false, true, "abcdefg", true},   // lamp test
      {0, false, false, "abcdefg", true},  // lamp test wins over blanking
  };
  PonEntradas(0, true, true);
  ConmutaEncendido(mesa);
  ASSERT_TRUE(mesa.bON);
  for (const Caso& c : casos) {
    PonEntradas(c.codigo, c.lt, c.rbi);
    EXPECT_EQ(Cifra(), c.segmentos) << "codigo " << c.codigo << " /LT " << c.lt << " /RBI " << c.rbi;
    EXPECT_EQ(LedRBO(), c.rbo) << "codigo " << c.codigo << " /LT " << c.lt << " /RBI " << c.rbi;
  }
}

TEST_F(DecodificadorEnMesa, ConLaFuenteApagadaNadaSeEnciendeYAlVolverSeRecupera) {
  PonEntradas(1, true, true);
  EXPECT_EQ(Cifra(), "");  // nothing is powered yet
  ConmutaEncendido(mesa);
  EXPECT_EQ(Cifra(), "bc");
  ConmutaEncendido(mesa);
  EXPECT_FALSE(mesa.bON);
  EXPECT_EQ(Cifra(), "");
  EXPECT_FALSE(LedRBO());
  // Switches moved while off are picked up when the supply comes back.
  PonEntradas(7, true, true);
  EXPECT_EQ(Cifra(), "");
  ConmutaEncendido(mesa);
  EXPECT_EQ(Cifra(), "abc");
  EXPECT_TRUE(LedRBO());
}

}  // namespace
