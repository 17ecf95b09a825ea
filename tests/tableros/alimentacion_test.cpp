// Powered rules and the levels the supply, switch, clock and LED boards
// drive or read, on boards wired together with the table's net operations.
#include <array>
#include <string>

#include "comun.h"

using namespace tableros;

namespace {

// Where a board's supply terminal is wired.
enum class Cable { Ninguno, APositivo, ATierra };

class Alimentacion : public MesaLimpia {
 protected:
  void SetUp() override {
    MesaLimpia::SetUp();
    fuente.Define(0, 0, 77, 128, 0, 1);  // nodes 0 and 1
    libreV = 0;
    libreG = 4;
  }

  // Wires a board terminal to the next free supply terminal of the chosen strip.
  void Conecta(Puerto* terminal, Cable c) {
    if (c == Cable::APositivo) Cablea(terminal, fuente.DireccionDePuerto(libreV++));
    if (c == Cable::ATierra) Cablea(terminal, fuente.DireccionDePuerto(libreG++));
  }

  void Fuente(bool encendida) {
    if ((fuente.EstadoDeEntrada(0) != 0) != encendida) fuente.Conmuta();
    fuente.Transmite();
  }

  TableroDeFuenteDC fuente;
  int libreV = 0, libreG = 4;
};

// ---- Supply ----

TEST_F(Alimentacion, FuenteEncendidaExcitaSusRedesYApagadaLasDejaSinNivel) {
  TableroDeLeds leds;
  leds.Define(0, 0, 0, 0, 10, 2);
  Cablea(fuente.DireccionDePuerto(2), leds.DireccionDePuerto(3));  // positive terminal 2 -> LED input 3
  Cablea(fuente.DireccionDePuerto(7), leds.DireccionDePuerto(8));  // ground terminal 3 -> LED ground

  fuente.Conmuta();
  EXPECT_EQ(fuente.EstadoDeEntrada(0), 1);
  EXPECT_EQ(leds.DireccionDePuerto(3)->Estado(), 'Z') << "the switch alone writes no level";

  fuente.Transmite();
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(fuente.DireccionDePuerto(k)->Estado(), '1');
    EXPECT_EQ(fuente.DireccionDePuerto(4 + k)->Estado(), '0');
  }
  EXPECT_EQ(leds.DireccionDePuerto(3)->Estado(), '1');
  EXPECT_EQ(leds.DireccionDePuerto(3)->Tipo(), 'V');
  EXPECT_EQ(leds.DireccionDePuerto(8)->Estado(), '0');
  EXPECT_EQ(leds.DireccionDePuerto(8)->Tipo(), 'G');

  fuente.Conmuta();
  EXPECT_EQ(fuente.EstadoDeEntrada(0), 0);
  fuente.Transmite();
  for (int k = 0; k < 8; ++k) EXPECT_EQ(fuente.DireccionDePuerto(k)->Estado(), 'Z');
  EXPECT_EQ(leds.DireccionDePuerto(3)->Estado(), 'Z');
  EXPECT_EQ(leds.DireccionDePuerto(3)->Tipo(), 'V') << "types stay while the supply is off";
  EXPECT_EQ(leds.DireccionDePuerto(8)->Tipo(), 'G');
}

TEST_F(Alimentacion, PositivoATierraSeRechaza) {
  EXPECT_FALSE(PuedeConectarPuertos(fuente.DireccionDePuerto(1), fuente.DireccionDePuerto(5)));
}

// ---- Switch and clock boards: the powered rule ----

struct CasoAlimentado {
  const char* nombre;
  Cable vcc, gnd;
  bool encendida;
  bool alimentado;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CasoAlimentado& c, std::ostream* os) { *os << c.nombre; }

class BoardAlimentado : public Alimentacion, public testing::WithParamInterface<std::tuple<int, CasoAlimentado>> {};

TEST_P(BoardAlimentado, SoloConVccYGndEnLaFuenteEncendida) {
  const auto& [tipo, c] = GetParam();
  auto t = Nuevo(tipo);
  t->Define(0, 0, 0, 0, 10, 2);
  const int vcc = tipo == kInterruptores ? TableroDeInterruptores::kPuertoVcc : TableroDeTemporizadores::kPuertoVcc;
  Conecta(t->DireccionDePuerto(vcc), c.vcc);
  Conecta(t->DireccionDePuerto(vcc + 1), c.gnd);
  Fuente(c.encendida);
  const bool alimentado = tipo == kInterruptores ? static_cast<TableroDeInterruptores&>(*t).Alimentado()
                                                 : static_cast<TableroDeTemporizadores&>(*t).Alimentado();
  EXPECT_EQ(alimentado, c.alimentado);

  // Transmit: every column carries its (off, so "0") value when powered, "Z" otherwise.
  t->Transmite();
  const int columnas = tipo == kInterruptores ? 8 : 4;
  for (int col = 0; col < columnas; ++col)
    for (int r = 0; r < 3; ++r)
      EXPECT_EQ(t->DireccionDePuerto(3 * col + r)->Estado(), c.alimentado ? '0' : 'Z') << "column " << col;
}

INSTANTIATE_TEST_SUITE_P(
    Todos, BoardAlimentado,
    testing::Combine(testing::Values(kInterruptores, kTemporizadores),
                     testing::Values(CasoAlimentado{"Alimentado", Cable::APositivo, Cable::ATierra, true, true},
                                     CasoAlimentado{"FuenteApagada", Cable::APositivo, Cable::ATierra, false, false},
                                     CasoAlimentado{"SinVcc", Cable::Ninguno, Cable::ATierra, true, false},
                                     CasoAlimentado{"SinGnd", Cable::APositivo, Cable::Ninguno, true, false},
                                     CasoAlimentado{"GndAlPositivo", Cable::APositivo, Cable::APositivo, true, false},
                                     CasoAlimentado{"VccATierra", Cable::ATierra, Cable::ATierra, true, false},
                                     CasoAlimentado{"Invertidos", Cable::ATierra, Cable::APositivo, true, false})),
    [](const testing::TestParamInfo<std::tuple<int, CasoAlimentado>>& i) {
      return std::string(NombreDeTipo(std::get<0>(i.param))) + "_" + std::get<1>(i.param).nombre;
    });

// ---- Switch board ----

class Interruptores : public Alimentacion {
 protected:
  void SetUp() override {
    Alimentacion::SetUp();
    tablero.Define(0, 0, 0, 0, 10, 2);
    leds.Define(300, 0, 0, 0, 20, 3);
    Conecta(tablero.DireccionDePuerto(TableroDeInterruptores::kPuertoVcc), Cable::APositivo);
    Conecta(tablero.DireccionDePuerto(TableroDeInterruptores::kPuertoGnd), Cable::ATierra);
    // Column 2 is wired from its last row to LED input 0.
    Cablea(tablero.DireccionDePuerto(3 * 2 + 2), leds.DireccionDePuerto(0));
  }

  void Pulsa(int i) {
    ASSERT_TRUE(tablero.EntradaEn(48 + 19 * i + 3, 60));
    tablero.Conmuta();
  }

  TableroDeInterruptores tablero;
  TableroDeLeds leds;
};

TEST_F(Interruptores, AlimentadoConmutarExcitaSoloSuColumnaYLaRedCableada) {
  Fuente(true);
  tablero.Transmite();
  EXPECT_EQ(leds.DireccionDePuerto(0)->Estado(), '0') << "an off switch drives a low level";
  Pulsa(2);
  EXPECT_EQ(tablero.EstadoDeEntrada(2), 1);
  for (int r = 0; r < 3; ++r) EXPECT_EQ(tablero.DireccionDePuerto(6 + r)->Estado(), '1');
  EXPECT_EQ(leds.DireccionDePuerto(0)->Estado(), '1');
  for (int c : {0, 1, 3, 7}) EXPECT_EQ(tablero.DireccionDePuerto(3 * c)->Estado(), '0') << c;
  Pulsa(2);
  EXPECT_EQ(leds.DireccionDePuerto(0)->Estado(), '0');
}

TEST_F(Interruptores, SinAlimentacionConmutarCambiaElEstadoPeroNoElNivel) {
  Fuente(true);
  tablero.Transmite();
  Fuente(false);
  tablero.Transmite();
  EXPECT_EQ(leds.DireccionDePuerto(0)->Estado(), 'Z');
  Pulsa(2);
  EXPECT_EQ(tablero.EstadoDeEntrada(2), 1);
  EXPECT_EQ(leds.DireccionDePuerto(0)->Estado(), 'Z');
  // The next switch-on drives the stored position.
  Fuente(true);
  tablero.Transmite();
  EXPECT_EQ(leds.DireccionDePuerto(0)->Estado(), '1');
}

// ---- Clock board ----

class Reloj : public Alimentacion {
 protected:
  void SetUp() override {
    Alimentacion::SetUp();
    reloj.Define(0, 0, 0, 0, 10, 2);
    reloj.Muestra();
    Conecta(reloj.DireccionDePuerto(TableroDeTemporizadores::kPuertoVcc), Cable::APositivo);
    Conecta(reloj.DireccionDePuerto(TableroDeTemporizadores::kPuertoGnd), Cable::ATierra);
  }

  std::string Salidas() const {
    std::string s;
    for (int c = 0; c < 4; ++c) s += reloj.EstadoDeSalida(c) ? '1' : '0';
    return s;
  }
  std::string Columnas() {
    std::string s;
    for (int c = 0; c < 4; ++c) s += reloj.DireccionDePuerto(3 * c + 1)->Estado();
    return s;
  }

  TableroDeTemporizadores reloj;
};

TEST_F(Reloj, SecuenciaDeVeintePasos) {
  struct Paso {
    int paso, contador;
    const char* salidas;
  };
  const Paso esperados[] = {{1, 1, "1000"}, {2, 2, "0100"},   {3, 3, "1100"},   {4, 4, "0000"},
                            {5, 5, "1010"}, {10, 10, "0101"}, {15, 15, "1111"}, {20, 0, "0000"}};
  Fuente(true);
  int dado = 0;
  for (const Paso& p : esperados) {
    while (dado < p.paso) {
      reloj.Conmuta();
      ++dado;
    }
    EXPECT_EQ(reloj.Contador(), p.contador) << "step " << p.paso;
    EXPECT_EQ(Salidas(), p.salidas) << "step " << p.paso;
    EXPECT_EQ(Columnas(), p.salidas) << "columns follow the outputs at step " << p.paso;
  }
}

TEST_F(Reloj, SinAlimentacionVuelveACeroYConservaLasSalidas) {
  Fuente(true);
  for (int i = 0; i < 5; ++i) reloj.Conmuta();
  ASSERT_EQ(Salidas(), "1010");
  Fuente(false);
  reloj.Transmite();
  EXPECT_EQ(Columnas(), "ZZZZ");
  reloj.Conmuta();
  EXPECT_EQ(reloj.Contador(), 0);
  EXPECT_EQ(Columnas(), "ZZZZ");
  EXPECT_EQ(Salidas(), "1010") << "outputs survive a loss of power";
  Fuente(true);
  reloj.Transmite();
  EXPECT_EQ(Columnas(), "1010") << "transmit drives the stored values";
  EXPECT_EQ(reloj.Contador(), 0);
  reloj.Conmuta();
  EXPECT_EQ(reloj.Contador(), 1);
  EXPECT_EQ(Salidas(), "0010");
}

TEST_F(Reloj, SinVccTodosLosPasosDejanZ) {
  TableroDeTemporizadores suelto;
  suelto.Define(0, 0, 0, 0, 40, 4);
  suelto.Muestra();
  Fuente(true);
  for (int i = 0; i < 7; ++i) {
    suelto.Conmuta();
    EXPECT_EQ(suelto.Contador(), 0);
    for (int p = 0; p < 12; ++p) EXPECT_EQ(suelto.DireccionDePuerto(p)->Estado(), 'Z');
  }
  EXPECT_TRUE(suelto.TieneSalidas());
}

// ---- LED board ----

struct CasoLed {
  const char* nombre;
  Cable tierra;
  bool encendida;
  char entrada;
  bool encendido;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CasoLed& c, std::ostream* os) { *os << c.nombre; }

class Leds : public Alimentacion, public testing::WithParamInterface<CasoLed> {};

TEST_P(Leds, SeEnciendeConTierraVivaYEntradaAlta) {
  const CasoLed& c = GetParam();
  TableroDeLeds leds;
  leds.Define(0, 0, 0, 0, 10, 2);
  Conecta(leds.DireccionDePuerto(TableroDeLeds::kPuertoTierra), c.tierra);
  Fuente(c.encendida);
  leds.DireccionDePuerto(5)->Estado(c.entrada);
  EXPECT_EQ(leds.EstadoDeLed(5), c.encendido);
  for (int i : {0, 4, 6, 7}) EXPECT_FALSE(leds.EstadoDeLed(i)) << "LED " << i << " has no level";
  EXPECT_FALSE(leds.EstadoDeLed(8));
  EXPECT_FALSE(leds.EstadoDeLed(-1));
}

INSTANTIATE_TEST_SUITE_P(Todos, Leds,
                         testing::Values(CasoLed{"Encendido", Cable::ATierra, true, '1', true},
                                         CasoLed{"EntradaBaja", Cable::ATierra, true, '0', false},
                                         CasoLed{"EntradaFlotante", Cable::ATierra, true, 'Z', false},
                                         CasoLed{"FuenteApagada", Cable::ATierra, false, '1', false},
                                         CasoLed{"TierraSinCable", Cable::Ninguno, true, '1', false},
                                         CasoLed{"TierraAlPositivo", Cable::APositivo, true, '1', false}),
                         [](const testing::TestParamInfo<CasoLed>& i) { return std::string(i.param.nombre); });

TEST_F(Alimentacion, TierraDelLedEnUnaRedBajaQueNoEsDeLaFuenteNoEnciende) {
  // A "0" driven by a switch column is low but not the supply's ground.
  TableroDeInterruptores sw;
  sw.Define(0, 0, 0, 0, 10, 2);
  Conecta(sw.DireccionDePuerto(TableroDeInterruptores::kPuertoVcc), Cable::APositivo);
  Conecta(sw.DireccionDePuerto(TableroDeInterruptores::kPuertoGnd), Cable::ATierra);
  TableroDeLeds leds;
  leds.Define(0, 0, 0, 0, 30, 3);
  Cablea(sw.DireccionDePuerto(0), leds.DireccionDePuerto(TableroDeLeds::kPuertoTierra));
  Fuente(true);
  sw.Transmite();
  ASSERT_EQ(leds.DireccionDePuerto(TableroDeLeds::kPuertoTierra)->Estado(), '0');
  leds.DireccionDePuerto(1)->Estado('1');
  EXPECT_FALSE(leds.EstadoDeLed(1));
}

}  // namespace
