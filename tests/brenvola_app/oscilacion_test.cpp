// The message about a circuit that never comes to rest, over many switch-ons
// in one run of the program: while the clock runs, one box per switch-on,
// whichever settle first reaches the limit, and then only the status-bar mark
// while it oscillates; without the clock, one box per settle the user causes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "banco.h"

namespace banco {
namespace {

enum class Circuito {
  Inversor,     // a 7404 whose output 1Y is wired back onto its input 1A
  NandDelReloj  // a 7400 whose 1Y is wired back onto 1B, with the clock's 10 Hz column on 1A
};

// One session at the bench, step by step:
//   E  click the supply's switch on       A  click it off
//   T  thirty ticks of the window's timer I  flip the first switch of a switch board
//   R  "Temporizador": show the clock board
struct Sesion {
  const char* nombre;
  Circuito circuito;
  bool relojAlEmpezar;  // the clock board is shown before the first switch-on
  const char* pasos;
  const char* cajas;   // feedback boxes each step adds, one digit per step
  const char* marcas;  // 1 where the status bar shows the oscillation after the step
};

void PrintTo(const Sesion& s, std::ostream* os) { *os << s.nombre; }

constexpr int kTicsPorPaso = 30;  // even: the clock's 10 Hz column ends each step where it began

const Sesion kSesiones[] = {
    // The switch-on's own settle reaches the limit: its box is the only one,
    // ticks and switch flips while the clock runs add none.
    {"ClockShownBeforeSwitchingOn", Circuito::Inversor, true, "ETITITAETAEITA", "10000001001000",
     "11111101101110"},
    // Switched on without the clock, the switch-on's box is that switch-on's
    // one: the clock shown later adds none, only the mark.
    {"ClockShownAfterSwitchingOn", Circuito::Inversor, false, "ETRTITAETA", "1000000100", "0001110110"},
    // Without the clock every settle the user causes says it; ticks settle nothing.
    {"WithoutTheClock", Circuito::Inversor, false, "ETIITAEIA", "101100110", "000000000"},
    // The gate oscillates only while the clock's column is high: the switch-on
    // comes to rest, the first tick that reaches the limit gives the box, the
    // later ones (every other tick) none.
    {"AFirstTickReachesTheLimit", Circuito::NandDelReloj, true, "ETITAETA", "01000010", "00000000"},
};

class OscilacionTest : public BancoTest, public ::testing::WithParamInterface<Sesion> {
 protected:
  void Monta(const Sesion& s) {
    Tablero& p = Coloca(kOrdenProtoboard);
    if (s.relojAlEmpezar) Orden(kOrdenTemporizador);
    Orden(s.circuito == Circuito::Inversor ? 7004 : 7000);
    LlevaChip(0, Hueco(p, Arriba(20, 4)));
    ASSERT_TRUE(mesa.componentes[0].EstaInsertado());
    ASSERT_TRUE(Cablea(Terminal(*mesa.fuentedc, 0), Hueco(p, RielSuperior(0, 0))));
    ASSERT_TRUE(Cablea(Terminal(*mesa.fuentedc, 4), Hueco(p, RielSuperior(1, 0))));
    ASSERT_TRUE(Cablea(Hueco(p, Arriba(20, 0)), Hueco(p, RielSuperior(0, 17))));  // pin 14
    ASSERT_TRUE(Cablea(Hueco(p, Abajo(26, 4)), Hueco(p, RielSuperior(1, 23))));   // pin 7
    if (s.circuito == Circuito::Inversor) {
      ASSERT_TRUE(Cablea(Hueco(p, Abajo(21, 4)), Hueco(p, Abajo(20, 4))));  // 1Y onto 1A
    } else {
      ASSERT_TRUE(Cablea(Hueco(p, Abajo(22, 4)), Hueco(p, Abajo(21, 3))));  // 1Y onto 1B
      Tablero& reloj = *mesa.reloj;
      ASSERT_TRUE(Cablea(Terminal(reloj, TableroDeTemporizadores::kPuertoVcc), Hueco(p, RielSuperior(0, 40))));
      ASSERT_TRUE(Cablea(Terminal(reloj, TableroDeTemporizadores::kPuertoGnd), Hueco(p, RielSuperior(1, 40))));
      ASSERT_TRUE(Cablea(Terminal(reloj, 0), Hueco(p, Abajo(20, 4))));  // 10 Hz onto 1A
    }
    interruptores = &Coloca(kOrdenInterruptores);
  }

  size_t Cajas() const {
    const auto& m = dialogos.Mensajes();
    return static_cast<size_t>(std::count_if(m.begin(), m.end(), [](const auto& l) {
      return l.texto == kTextoDeRealimentacion;
    }));
  }

  void Paso(char paso) {
    switch (paso) {
      case 'E':
        ASSERT_FALSE(mesa.bON);
        Clic(InterruptorDeFuente());
        ASSERT_TRUE(mesa.bON);
        return;
      case 'A':
        ASSERT_TRUE(mesa.bON);
        Clic(InterruptorDeFuente());
        ASSERT_FALSE(mesa.bON);
        return;
      case 'T':
        for (int i = 0; i < kTicsPorPaso; ++i) ventana->Tic();
        return;
      case 'I': Clic(Palanca(*interruptores, 0)); return;
      case 'R': Orden(kOrdenTemporizador); return;
      default: FAIL() << paso;
    }
  }

  Tablero* interruptores = nullptr;
};

TEST_P(OscilacionTest, OneBoxPerSwitchOnUnderTheClockOnePerUserSettleWithout) {
  const Sesion& s = GetParam();
  Monta(s);
  if (HasFatalFailure()) return;
  ASSERT_EQ(Cajas(), 0u);
  const std::string pasos = s.pasos;
  for (size_t k = 0; k < pasos.size(); ++k) {
    SCOPED_TRACE("step " + std::to_string(k) + " '" + pasos[k] + "' of " + pasos);
    const size_t antes = Cajas();
    Paso(pasos[k]);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Cajas() - antes, static_cast<size_t>(s.cajas[k] - '0'));
    EXPECT_EQ(ventana->TextoDeEstado(1).toStdString(),
              s.marcas[k] == '1' ? VentanaPrincipal::TextoDeOscilacion().toStdString() : std::string());
  }
}

INSTANTIATE_TEST_SUITE_P(Sesiones, OscilacionTest, ::testing::ValuesIn(kSesiones),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace banco
