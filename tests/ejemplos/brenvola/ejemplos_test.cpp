// The example circuits shipped with the program: every file is a sound
// circuit file whose wires all join their ends, and each circuit does what
// its name says once it is switched on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "brenvola/boards/tablero_de_interruptores.h"
#include "brenvola/boards/tablero_de_leds.h"
#include "brenvola/boards/tablero_de_siete_segmentos.h"
#include "brenvola/boards/tablero_de_temporizadores.h"
#include "brenvola/circuit/archivo_circuito.h"
#include "brenvola/circuit/mesa.h"
#include "plataforma/dialogos_prueba.h"

namespace fs = std::filesystem;

namespace {

std::string LeeTexto(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

std::vector<fs::path> ArchivosDeEjemplo() {
  std::vector<fs::path> rutas;
  for (const auto& e : fs::directory_iterator(CARPETA_EJEMPLOS))
    if (e.is_regular_file()) rutas.push_back(e.path());
  std::sort(rutas.begin(), rutas.end());
  return rutas;
}

Tablero* PrimerTablero(Mesa& mesa, int tipo) {
  for (auto& t : mesa.tablero)
    if (t->Tipo() == tipo) return t.get();
  return nullptr;
}

// The port a wire end lies on, as the file reader finds it.
Puerto* PuertoBajo(Mesa& mesa, Punto p) {
  for (auto& t : mesa.tablero)
    if (Puerto* puerto = t->PuertoEn(p.x, p.y)) return puerto;
  return nullptr;
}

class EjemplosDeCircuitos : public ::testing::Test {
 protected:
  Mesa mesa;
  void SetUp() override { ReiniciaMesa(mesa); }
  void TearDown() override { ReiniciaMesa(mesa); }

  // Loads an example as "Recuperar..." builds it.
  void Carga(const fs::path& ruta) {
    CircuitoLeido circuito;
    ASSERT_EQ(LeeCircuito(LeeTexto(ruta), circuito), ResultadoDeLectura::Correcto) << ruta;
    ConstruyeCircuito(mesa, circuito);
  }

  DialogosDePrueba dialogos;
  InstaladorDeDialogos instalado{dialogos};
};

TEST_F(EjemplosDeCircuitos, ThereIsAtLeastTheAndGate) {
  EXPECT_TRUE(fs::is_regular_file(fs::path(CARPETA_EJEMPLOS) / "compuerta_and.txt"));
}

TEST_F(EjemplosDeCircuitos, EveryExampleLoadsWithEveryWireJoinedAndSettlesWhenSwitchedOn) {
  for (const fs::path& ruta : ArchivosDeEjemplo()) {
    SCOPED_TRACE(ruta.filename().string());
    ReiniciaMesa(mesa);
    ASSERT_NO_FATAL_FAILURE(Carga(ruta));
    // A loaded circuit writes back the very same text: nothing was dropped.
    std::ostringstream escrito;
    EscribeCircuito(mesa, escrito);
    EXPECT_EQ(escrito.str(), LeeTexto(ruta));
    for (const Cable& c : mesa.cables.lista) {
      Puerto* a = PuertoBajo(mesa, c.P(0));
      Puerto* b = PuertoBajo(mesa, c.P(5));
      ASSERT_NE(a, nullptr);
      ASSERT_NE(b, nullptr);
      EXPECT_FALSE(a->EstaLibre());
      EXPECT_FALSE(b->EstaLibre());
    }
    for (const Componente& chip : mesa.componentes) EXPECT_TRUE(chip.EstaInsertado()) << chip.Codigo();
    ConmutaEncendido(mesa);
    EXPECT_TRUE(mesa.bON);
    EXPECT_LT(EjecutaFunciones(mesa).pasadas, 1000);
    ConmutaEncendido(mesa);
  }
  EXPECT_TRUE(dialogos.llamadas.empty());
}

TEST_F(EjemplosDeCircuitos, TheAndGateLightsItsLedOnlyWithBothSwitchesUp) {
  ASSERT_NO_FATAL_FAILURE(Carga(fs::path(CARPETA_EJEMPLOS) / "compuerta_and.txt"));
  auto* llaves = static_cast<TableroDeInterruptores*>(PrimerTablero(mesa, kInterruptores));
  auto* leds = static_cast<TableroDeLeds*>(PrimerTablero(mesa, kLeds));
  ASSERT_NE(llaves, nullptr);
  ASSERT_NE(leds, nullptr);
  ASSERT_EQ(mesa.componentes.Cuantos(), 1);
  EXPECT_EQ(mesa.componentes[0].Codigo(), 7008);

  // A click on switch i, as the window delivers it.
  auto pon = [&](int i, bool alto) {
    if ((llaves->EstadoDeEntrada(i) != 0) == alto) return;
    ASSERT_TRUE(llaves->EntradaEn(llaves->EsquinaX() + 55 + 19 * i, llaves->EsquinaY() + 60));
    ConmutaControl(mesa, *llaves);
  };
  EXPECT_FALSE(leds->EstadoDeLed(0));
  ConmutaEncendido(mesa);
  ASSERT_TRUE(mesa.bON);
  const struct {
    bool a, b;
  } casos[] = {{false, false}, {true, false}, {true, true}, {false, true}, {true, true}, {false, false}};
  for (const auto& c : casos) {
    pon(0, c.a);
    pon(1, c.b);
    EXPECT_EQ(leds->EstadoDeLed(0), c.a && c.b) << c.a << c.b;
  }
  for (int i = 1; i < 8; ++i) EXPECT_FALSE(leds->EstadoDeLed(i)) << i;
  // Switched off, the LED goes dark whatever the switches say.
  pon(0, true);
  pon(1, true);
  ConmutaEncendido(mesa);
  EXPECT_FALSE(leds->EstadoDeLed(0));
  EXPECT_TRUE(dialogos.llamadas.empty());
}

TEST_F(EjemplosDeCircuitos, TheAdderShowsTheSumOfBothSwitchNumbers) {
  ASSERT_NO_FATAL_FAILURE(Carga(fs::path(CARPETA_EJEMPLOS) / "sumador.txt"));
  auto* llaves = static_cast<TableroDeInterruptores*>(PrimerTablero(mesa, kInterruptores));
  auto* leds = static_cast<TableroDeLeds*>(PrimerTablero(mesa, kLeds));
  ASSERT_NE(llaves, nullptr);
  ASSERT_NE(leds, nullptr);
  ASSERT_EQ(mesa.componentes.Cuantos(), 1);
  EXPECT_EQ(mesa.componentes[0].Codigo(), 7283);
  auto pon = [&](int i, bool alto) {
    if ((llaves->EstadoDeEntrada(i) != 0) == alto) return;
    ASSERT_TRUE(llaves->EntradaEn(llaves->EsquinaX() + 55 + 19 * i, llaves->EsquinaY() + 60));
    ConmutaControl(mesa, *llaves);
  };
  ConmutaEncendido(mesa);
  ASSERT_TRUE(mesa.bON);
  const struct {
    int a, b;
  } casos[] = {{0, 0}, {1, 0}, {0, 1}, {3, 5}, {7, 8}, {9, 9}, {15, 1}, {15, 15}, {10, 6}, {2, 0}};
  for (const auto& c : casos) {
    for (int i = 0; i < 4; ++i) {
      pon(i, (c.a >> i) & 1);
      pon(4 + i, (c.b >> i) & 1);
    }
    const int suma = c.a + c.b;
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(leds->EstadoDeLed(i), ((suma >> i) & 1) != 0) << c.a << "+" << c.b << " bit " << i;
  }
  ConmutaEncendido(mesa);
  EXPECT_TRUE(dialogos.llamadas.empty());
}

TEST_F(EjemplosDeCircuitos, TheBinaryCounterCountsTheClockOnItsLeds) {
  ASSERT_NO_FATAL_FAILURE(Carga(fs::path(CARPETA_EJEMPLOS) / "contador_binario.txt"));
  auto* reloj = static_cast<TableroDeTemporizadores*>(mesa.reloj);
  auto* leds = static_cast<TableroDeLeds*>(PrimerTablero(mesa, kLeds));
  ASSERT_NE(leds, nullptr);
  ASSERT_TRUE(reloj->EstaVisible());
  ASSERT_EQ(mesa.componentes.Cuantos(), 1);
  EXPECT_EQ(mesa.componentes[0].Codigo(), 7093);
  auto cuenta = [&] {
    int n = 0;
    for (int i = 0; i < 4; ++i) n |= leds->EstadoDeLed(i) ? 1 << i : 0;
    return n;
  };
  ConmutaEncendido(mesa);
  ASSERT_TRUE(mesa.bON);
  // Each falling edge of the fastest wave (every second tick) adds one,
  // wrapping from 15 to 0.
  int antes = cuenta();
  int pasos = 0;
  for (int tic = 0; tic < 40; ++tic) {
    reloj->Conmuta();
    EjecutaFunciones(mesa);
    const int ahora = cuenta();
    if (ahora != antes) {
      EXPECT_EQ(ahora, (antes + 1) % 16) << "tick " << tic;
      ++pasos;
    }
    antes = ahora;
  }
  EXPECT_EQ(pasos, 20);
  ConmutaEncendido(mesa);
  EXPECT_TRUE(dialogos.llamadas.empty());
}

TEST_F(EjemplosDeCircuitos, TheFlipFlopTogglesOnEachPressOfTheButton) {
  ASSERT_NO_FATAL_FAILURE(Carga(fs::path(CARPETA_EJEMPLOS) / "biestable.txt"));
  Tablero* botones = PrimerTablero(mesa, kPulsadores);
  auto* leds = static_cast<TableroDeLeds*>(PrimerTablero(mesa, kLeds));
  ASSERT_NE(botones, nullptr);
  ASSERT_NE(leds, nullptr);
  ASSERT_EQ(mesa.componentes.Cuantos(), 1);
  EXPECT_EQ(mesa.componentes[0].Codigo(), 7076);
  ConmutaEncendido(mesa);
  ASSERT_TRUE(mesa.bON);
  ASSERT_TRUE(botones->EntradaEn(botones->EsquinaX() + 55, botones->EsquinaY() + 60));
  bool q = leds->EstadoDeLed(0);
  EXPECT_NE(leds->EstadoDeLed(1), q);
  for (int vez = 0; vez < 5; ++vez) {
    ConmutaControl(mesa, *botones);  // pressed: no change until it comes up
    EXPECT_EQ(leds->EstadoDeLed(0), q) << vez;
    ConmutaControl(mesa, *botones);  // released: the falling edge toggles
    q = !q;
    EXPECT_EQ(leds->EstadoDeLed(0), q) << vez;
    EXPECT_EQ(leds->EstadoDeLed(1), !q) << vez;
  }
  ConmutaEncendido(mesa);
  EXPECT_TRUE(dialogos.llamadas.empty());
}

TEST_F(EjemplosDeCircuitos, TheDecimalCounterShowsTheDigitsInTurn) {
  ASSERT_NO_FATAL_FAILURE(Carga(fs::path(CARPETA_EJEMPLOS) / "contador_decimal.txt"));
  auto* reloj = static_cast<TableroDeTemporizadores*>(mesa.reloj);
  auto* display = static_cast<TableroDeSieteSegmentos*>(PrimerTablero(mesa, kSieteSegmentos));
  ASSERT_NE(display, nullptr);
  ASSERT_EQ(mesa.componentes.Cuantos(), 2);
  // Segments a to g of each digit as the 7447 draws it (6 without a, 9 without d).
  const char* const kDigitos[] = {"abcdef", "bc",    "abdeg", "abcdg",   "bcfg",
                                  "acdfg",  "cdefg", "abc",   "abcdefg", "abcfg"};
  auto digito = [&] {
    std::string lit;
    for (int s = 0; s < 7; ++s)
      if (display->EstadoDeLed(s)) lit += static_cast<char>('a' + s);
    for (int d = 0; d < 10; ++d)
      if (lit == kDigitos[d]) return d;
    ADD_FAILURE() << "not a digit: " << lit;
    return -1;
  };
  for (int s = 7; s < TableroDeSieteSegmentos::kSegmentos; ++s) EXPECT_FALSE(display->EstadoDeLed(s)) << s;
  ConmutaEncendido(mesa);
  ASSERT_TRUE(mesa.bON);
  EXPECT_GE(digito(), 0) << "a digit shows from the start";
  // Every second tick the digit goes one up, from 9 back to 0.
  int antes = digito();
  int pasos = 0;
  for (int tic = 0; tic < 40; ++tic) {
    reloj->Conmuta();
    EjecutaFunciones(mesa);
    const int ahora = digito();
    if (ahora != antes) {
      EXPECT_EQ(ahora, (antes + 1) % 10) << "tick " << tic;
      ++pasos;
    }
    antes = ahora;
  }
  EXPECT_EQ(pasos, 20);
  for (int s = 8; s < TableroDeSieteSegmentos::kSegmentos; ++s) EXPECT_FALSE(display->EstadoDeLed(s)) << s;
  ConmutaEncendido(mesa);
  EXPECT_TRUE(dialogos.llamadas.empty());
}

}  // namespace
