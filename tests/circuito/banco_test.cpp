// End-to-end circuits on a table with no window: supply, breadboard, gate
// chips, switches and LEDs, powered and toggled as the student would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brenvola/boards/tablero_de_fuente_dc.h"
#include "brenvola/boards/tablero_de_interruptores.h"
#include "brenvola/boards/tablero_de_leds.h"
#include "brenvola/boards/tablero_de_temporizadores.h"
#include "brenvola/mesa/mesa.h"
#include "plataforma/dialogos_prueba.h"
#include "tests/circuito/montaje.h"

using namespace montaje;

namespace {

class Banco : public ::testing::Test {
 protected:
  Mesa mesa;
  void SetUp() override {
    ReiniciaMesa(mesa);
    InicializaMesa(mesa);
    p = &NuevaProtoboard(mesa, 200, 100);
    ASSERT_TRUE(AlimentaDesdeFuente(mesa, *p));
  }
  void TearDown() override { ReiniciaMesa(mesa); }

  // Switch columns 0 and 1 into a 7400's first gate (column 1 of the
  // breadboard); its output to LED 0 and through a 7404 (column 11) to LED 1.
  void MontaNandYAnd() {
    nand = Enchufa(mesa, 7000, *p, 0);
    inversor = Enchufa(mesa, 7004, *p, 10);
    ASSERT_GE(nand, 0);
    ASSERT_GE(inversor, 0);
    ASSERT_TRUE(AlimentaChip(*p, Chip(nand)));
    ASSERT_TRUE(AlimentaChip(*p, Chip(inversor)));
    interruptores = static_cast<TableroDeInterruptores*>(ColocaTablero(mesa, kInterruptores));
    interruptores->UbicaEn(1200, 600);
    ASSERT_TRUE(
        AlimentaTablero(*interruptores, TableroDeInterruptores::kPuertoVcc, TableroDeInterruptores::kPuertoGnd, *p));
    leds = static_cast<TableroDeLeds*>(ColocaTablero(mesa, kLeds));
    leds->UbicaEn(1200, 800);
    ASSERT_TRUE(Cablea(leds->DireccionDePuerto(TableroDeLeds::kPuertoTierra),
                       Libre(*p, RielSuperior(1, 0), RielSuperior(1, 59))));
    ASSERT_TRUE(Cablea(interruptores->DireccionDePuerto(0), JuntoAPin(Chip(nand), 1)));
    ASSERT_TRUE(Cablea(interruptores->DireccionDePuerto(3), JuntoAPin(Chip(nand), 2)));
    ASSERT_TRUE(UnePines(Chip(nand), 3, Chip(inversor), 1));
    ASSERT_TRUE(Cablea(leds->DireccionDePuerto(0), JuntoAPin(Chip(nand), 3)));
    ASSERT_TRUE(Cablea(leds->DireccionDePuerto(1), JuntoAPin(Chip(inversor), 2)));
  }

  Componente& Chip(int i) { return mesa.componentes[i]; }

  // A click on switch i, as the window delivers it.
  void Conmuta(int i) {
    ASSERT_TRUE(interruptores->EntradaEn(interruptores->EsquinaX() + 50 + 19 * i, interruptores->EsquinaY() + 60));
    ConmutaControl(mesa, *interruptores);
  }
  void PonInterruptor(int i, bool alto) {
    if ((interruptores->EstadoDeEntrada(i) != 0) != alto) Conmuta(i);
  }

  Protoboard* p = nullptr;
  TableroDeInterruptores* interruptores = nullptr;
  TableroDeLeds* leds = nullptr;
  int nand = -1, inversor = -1;
  DialogosDePrueba dialogos;
  InstaladorDeDialogos instalado{dialogos};
};

TEST_F(Banco, LosLedsSiguenALaLogica) {
  MontaNandYAnd();
  ConmutaEncendido(mesa);
  ASSERT_TRUE(mesa.bON);
  struct Caso {
    bool a, b;
  };
  for (Caso c : {Caso{false, false}, Caso{true, false}, Caso{true, true}, Caso{false, true}, Caso{true, true},
                 Caso{false, false}}) {
    PonInterruptor(0, c.a);
    PonInterruptor(1, c.b);
    EXPECT_EQ(leds->EstadoDeLed(0), !(c.a && c.b)) << c.a << c.b;
    EXPECT_EQ(leds->EstadoDeLed(1), c.a && c.b) << c.a << c.b;
    EXPECT_EQ(Chip(nand).DireccionDeCasilla(3)->Estado(), (c.a && c.b) ? '0' : '1');
  }
  for (int i = 2; i < 8; ++i) EXPECT_FALSE(leds->EstadoDeLed(i)) << i;
  EXPECT_TRUE(dialogos.llamadas.empty());
}

TEST_F(Banco, ApagarDejaTodoSinNivel) {
  MontaNandYAnd();
  ConmutaEncendido(mesa);
  PonInterruptor(0, true);
  PonInterruptor(1, true);
  ASSERT_TRUE(leds->EstadoDeLed(1));
  ConmutaEncendido(mesa);
  EXPECT_FALSE(mesa.bON);
  EXPECT_EQ(mesa.fuentedc->EstadoDeEntrada(0), 0);
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(leds->EstadoDeLed(i)) << i;
  EXPECT_EQ(p->DireccionDePuerto(RielSuperior(0, 59))->Estado(), 'Z');
  EXPECT_EQ(p->DireccionDePuerto(RielSuperior(1, 59))->Estado(), 'Z');
  EXPECT_EQ(interruptores->DireccionDePuerto(0)->Estado(), 'Z');
  // The chips see their ground float high and drive their outputs low.
  EXPECT_EQ(Chip(nand).DireccionDeCasilla(3)->Estado(), '0');
  EXPECT_EQ(Chip(inversor).DireccionDeCasilla(2)->Estado(), '0');
  // Types stay: the supply nets remain marked.
  EXPECT_EQ(p->DireccionDePuerto(RielSuperior(0, 59))->Tipo(), 'V');
  // Switching on again starts from the chips' starting state and settles.
  ConmutaEncendido(mesa);
  EXPECT_TRUE(mesa.bON);
  EXPECT_TRUE(leds->EstadoDeLed(1));
}

TEST_F(Banco, ConElModuloApagadoUnInterruptorNoEscribeNiAsienta) {
  MontaNandYAnd();
  Conmuta(0);
  EXPECT_EQ(interruptores->EstadoDeEntrada(0), 1);
  EXPECT_EQ(interruptores->DireccionDePuerto(0)->Estado(), 'Z');
  EXPECT_EQ(Chip(nand).DireccionDeCasilla(3)->Estado(), 'Z');  // never settled
  EXPECT_FALSE(leds->EstadoDeLed(0));
}

TEST_F(Banco, SacarUnChipDevuelveLosTipos) {
  MontaNandYAnd();
  Puerto* ledUno = leds->DireccionDePuerto(1);
  ASSERT_EQ(ledUno->Tipo(), 'S');
  DesocupaComponente(Chip(inversor));
  Chip(inversor).Retira();
  EXPECT_EQ(ledUno->Tipo(), 'F');
  EXPECT_EQ(p->DireccionDePuerto(Abajo(11, 4))->Tipo(), 'F');
  EXPECT_EQ(leds->DireccionDePuerto(0)->Tipo(), 'S');  // the 7400 still drives LED 0
  // The holes are free again and another chip fits there.
  EXPECT_GE(Enchufa(mesa, 7004, *p, 10), 0);
}

TEST_F(Banco, SinChipsEncenderNoMuestraNada) {
  ConmutaEncendido(mesa);
  EXPECT_TRUE(mesa.bON);
  EXPECT_TRUE(dialogos.llamadas.empty());
  EXPECT_EQ(EjecutaFunciones(mesa).pasadas, 1);
  EXPECT_EQ(p->DireccionDePuerto(RielSuperior(0, 0))->Estado(), '1');
  EXPECT_EQ(p->DireccionDePuerto(RielSuperior(1, 0))->Estado(), '0');
}

// An inverter whose output is wired to its own input never settles.
class Realimentado : public Banco {
 protected:
  void SetUp() override {
    Banco::SetUp();
    inversor = Enchufa(mesa, 7004, *p, 0);
    ASSERT_GE(inversor, 0);
    ASSERT_TRUE(AlimentaChip(*p, Chip(inversor)));
    ASSERT_TRUE(UnePines(Chip(inversor), 2, Chip(inversor), 1));
  }
};

// The table never talks to the user: a settle that reaches the limit says so
// in what it returns, and the window shows the message.
TEST_F(Realimentado, CadaAsentamientoLlegaAlLimiteYAvisa) {
  // The first of the two settles runs before the supply drives its rails, so
  // the chip is still unpowered then; the second one hits the limit.
  const Efecto encendido = ConmutaEncendido(mesa);
  EXPECT_EQ(encendido.asentamientos, 2);
  ASSERT_EQ(encendido.avisos, 1);
  EXPECT_TRUE(encendido.ultimo.limite);
  for (int i = 0; i < 2; ++i) {
    const Asentamiento a = EjecutaFunciones(mesa);
    EXPECT_EQ(a.pasadas, 1000);
    EXPECT_TRUE(a.limite);
    EXPECT_TRUE(a.aviso);
    EXPECT_EQ(a.origen, Origen::Usuario);
  }
  EXPECT_TRUE(dialogos.llamadas.empty());
  EXPECT_FALSE(EstaAsentando(mesa));
}

// A tick that arrives while a settle of the same table is under way starts
// no settle; once it is over the tick works again.
TEST_F(Realimentado, LosTicsNoApilanAsentamientosNiMensajes) {
  auto* reloj = static_cast<TableroDeTemporizadores*>(mesa.reloj);
  reloj->Muestra();
  ASSERT_TRUE(AlimentaTablero(*reloj, TableroDeTemporizadores::kPuertoVcc, TableroDeTemporizadores::kPuertoGnd, *p));
  EXPECT_EQ(ConmutaEncendido(mesa).avisos, 1);
  mesa.asentamiento.asentando = true;
  EXPECT_TRUE(EstaAsentando(mesa));
  const Efecto durante = Tic(mesa);
  EXPECT_FALSE(durante.repinta);
  EXPECT_EQ(durante.asentamientos, 0);
  EXPECT_EQ(EjecutaFunciones(mesa).pasadas, 0);
  EXPECT_EQ(reloj->Contador(), 0);
  mesa.asentamiento.asentando = false;
  const Efecto despues = Tic(mesa);
  EXPECT_TRUE(despues.repinta);
  EXPECT_EQ(reloj->Contador(), 1);
  EXPECT_TRUE(despues.ultimo.limite);
  EXPECT_EQ(despues.avisos, 0);  // the switch-on already asked for this switch-on's message
  EXPECT_EQ(despues.ultimo.origen, Origen::Reloj);
}

// While the clock runs it keeps a feedback circuit oscillating: the message
// is asked for once per switch-on, here by the switch-on's own settle; later
// ticks and the user's own settles only mark the circuit as oscillating, and a
// settle below the limit clears the mark. Without the clock, every settle the
// user starts asks for it.
TEST_F(Realimentado, BajoElRelojAvisaUnaVezPorEncendidoYMarcaLaOscilacion) {
  auto* reloj = static_cast<TableroDeTemporizadores*>(mesa.reloj);
  reloj->Muestra();
  ASSERT_TRUE(AlimentaTablero(*reloj, TableroDeTemporizadores::kPuertoVcc, TableroDeTemporizadores::kPuertoGnd, *p));
  EXPECT_FALSE(Oscila(mesa));
  EXPECT_EQ(ConmutaEncendido(mesa).avisos, 1);
  EXPECT_TRUE(RelojEnMarcha(mesa));
  EXPECT_TRUE(Oscila(mesa));
  int avisos = 0;
  for (int i = 0; i < 10; ++i) {
    const Efecto e = Tic(mesa);
    EXPECT_TRUE(e.repinta);
    EXPECT_TRUE(e.ultimo.limite);
    avisos += e.avisos;
  }
  EXPECT_EQ(avisos, 0);
  EXPECT_TRUE(Oscila(mesa));
  const Asentamiento usuario = EjecutaFunciones(mesa);
  EXPECT_EQ(usuario.pasadas, 1000);
  EXPECT_FALSE(usuario.aviso);
  EXPECT_TRUE(Oscila(mesa));
  // Switching off ends below the limit and clears the mark.
  ConmutaEncendido(mesa);
  EXPECT_FALSE(mesa.bON);
  EXPECT_FALSE(RelojEnMarcha(mesa));
  EXPECT_FALSE(Oscila(mesa));
  // Switched on again, the message is due once more, and once only.
  avisos = ConmutaEncendido(mesa).avisos;
  for (int i = 0; i < 3; ++i) avisos += Tic(mesa).avisos;
  avisos += EjecutaFunciones(mesa).aviso ? 1 : 0;
  EXPECT_EQ(avisos, 1);
  EXPECT_TRUE(Oscila(mesa));
  ConmutaEncendido(mesa);
  // With the clock hidden again, each settle the user starts asks for it.
  reloj->Oculta();
  EXPECT_EQ(ConmutaEncendido(mesa).avisos, 1);
  EXPECT_FALSE(RelojEnMarcha(mesa));
  EXPECT_TRUE(EjecutaFunciones(mesa).aviso);
  EXPECT_TRUE(EjecutaFunciones(mesa).aviso);
  EXPECT_FALSE(Oscila(mesa));
  EXPECT_TRUE(dialogos.llamadas.empty());
}

// ---- The tick ----

class Contador : public Tablero {
 public:
  bool Avanza50ms() override {
    ++avances;
    return false;
  }
  int avances = 0;
};

TEST_F(Banco, ElTicAvanzaLosTablerosDesdeLaPosicionDos) {
  auto propio = std::make_unique<Contador>();
  Contador* c = propio.get();
  mesa.tablero.push_back(std::move(propio));
  EXPECT_FALSE(Tic(mesa).repinta);
  EXPECT_EQ(c->avances, 1);
}

struct CasoDeTic {
  const char* nombre;
  bool visible, encendido;
  bool paso;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CasoDeTic& c, std::ostream* os) { *os << c.nombre; }

class Tics : public Banco, public ::testing::WithParamInterface<CasoDeTic> {};

TEST_P(Tics, ElRelojSoloAvanzaVisibleYEncendido) {
  const CasoDeTic& c = GetParam();
  auto* reloj = static_cast<TableroDeTemporizadores*>(mesa.reloj);
  reloj->Muestra();
  ASSERT_TRUE(AlimentaTablero(*reloj, TableroDeTemporizadores::kPuertoVcc, TableroDeTemporizadores::kPuertoGnd, *p));
  leds = static_cast<TableroDeLeds*>(ColocaTablero(mesa, kLeds));
  ASSERT_TRUE(Cablea(leds->DireccionDePuerto(TableroDeLeds::kPuertoTierra),
                     Libre(*p, RielSuperior(1, 0), RielSuperior(1, 59))));
  ASSERT_TRUE(Cablea(leds->DireccionDePuerto(0), reloj->DireccionDePuerto(0)));
  if (c.encendido) ConmutaEncendido(mesa);
  if (!c.visible) reloj->Oculta();
  EXPECT_EQ(Tic(mesa).repinta, c.paso);
  EXPECT_EQ(reloj->Contador(), c.paso ? 1 : 0);
  EXPECT_EQ(leds->EstadoDeLed(0), c.paso);  // the 10 Hz column went high
}

INSTANTIATE_TEST_SUITE_P(Casos, Tics,
                         ::testing::Values(CasoDeTic{"VisibleYEncendido", true, true, true},
                                           CasoDeTic{"Oculto", false, true, false},
                                           CasoDeTic{"Apagado", true, false, false}),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
