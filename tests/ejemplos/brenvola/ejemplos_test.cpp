// The example circuits shipped with the program: every file is a sound
// circuit file whose wires all join their ends, and each circuit does what
// its name says once it is switched on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "brenvola/boards/geometrias.h"
#include "brenvola/boards/tablero_de_fuente_dc.h"
#include "brenvola/boards/tablero_de_interruptores.h"
#include "brenvola/boards/tablero_de_leds.h"
#include "brenvola/boards/tablero_de_siete_segmentos.h"
#include "brenvola/boards/tablero_de_temporizadores.h"
#include "brenvola/chips/componentes.h"
#include "brenvola/mesa/archivo_circuito.h"
#include "brenvola/mesa/asentamiento.h"
#include "brenvola/mesa/mesa.h"
#include "brenvola/mesa/operaciones.h"
#include "brenvola/circuit/protoboard.h"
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

// What a student must be able to read on the table: every digit of a
// seven-segment board, and every chip's body between its two rows of pin tabs,
// where its part number is printed.
struct ZonaLegible {
  std::string nombre;
  Zona zona;
};

std::vector<ZonaLegible> ZonasLegibles(const Mesa& mesa) {
  using geometria::SieteSegmentos;
  std::vector<ZonaLegible> zonas;
  for (auto& t : mesa.tablero) {
    if (t->Tipo() != kSieteSegmentos) continue;
    for (int d = 0; d < SieteSegmentos::kDigitos; ++d) {
      const Zona& m = SieteSegmentos::kMarcoDeDigito;
      const int x = t->EsquinaX() + d * SieteSegmentos::kPasoDeDigito, y = t->EsquinaY();
      zonas.push_back({"digit " + std::to_string(d), {x + m.izquierda, y + m.arriba, x + m.derecha, y + m.abajo}});
    }
  }
  // The pin tabs are 5 pixels deep at the top and the bottom of the picture.
  constexpr int kPatilla = 5;
  for (int k = 0; k < mesa.componentes.Cuantos(); ++k) {
    const Componente& c = mesa.componentes[k];
    const Punto u = c.Ubicacion();
    zonas.push_back({"chip " + std::to_string(c.Codigo()),
                     {u.x, u.y + kPatilla, u.x + c.Ancho() - 1, u.y + c.Alto() - 1 - kPatilla}});
  }
  return zonas;
}

// The band a wire's leg from a to b covers, as wide as the wire.
Zona Banda(Punto a, Punto b, int anchura) {
  return Zona{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}.Ampliada(anchura / 2);
}

bool SeSolapan(const Zona& a, const Zona& b) {
  return a.izquierda <= b.derecha && b.izquierda <= a.derecha && a.arriba <= b.abajo && b.arriba <= a.abajo;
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

TEST_F(EjemplosDeCircuitos, NoWireCrossesADisplayDigitOrAChipLabel) {
  for (const fs::path& ruta : ArchivosDeEjemplo()) {
    SCOPED_TRACE(ruta.filename().string());
    ReiniciaMesa(mesa);
    ASSERT_NO_FATAL_FAILURE(Carga(ruta));
    const std::vector<ZonaLegible> zonas = ZonasLegibles(mesa);
    for (size_t i = 0; i < mesa.cables.lista.size(); ++i) {
      const Cable& c = mesa.cables.lista[i];
      for (int k = 0; k < 5; ++k)
        for (const ZonaLegible& z : zonas)
          EXPECT_FALSE(SeSolapan(Banda(c.P(k), c.P(k + 1), c.AnchuraDeCable()), z.zona))
              << "wire " << i << " leg " << k << " (" << c.P(k).x << ", " << c.P(k).y << ")-(" << c.P(k + 1).x << ", "
              << c.P(k + 1).y << ") crosses " << z.nombre;
    }
  }
}

// The level of every port of every board, in list order.
std::vector<char> Niveles(const Mesa& mesa) {
  std::vector<char> niveles;
  for (auto& t : mesa.tablero)
    for (int i = 0; i < t->NumeroDePuertos(); ++i) niveles.push_back(t->DireccionDePuerto(i)->Estado());
  return niveles;
}

// The positions of every switch and push-button, board by board in list order.
std::vector<unsigned char> Controles(const Mesa& mesa) {
  std::vector<unsigned char> c;
  for (auto& t : mesa.tablero)
    if (t->Tipo() == kInterruptores || t->Tipo() == kPulsadores)
      for (int i = 0; i < geometria::DeOchoControles::kColumnas; ++i) c.push_back(t->EstadoDeEntrada(i));
  return c;
}

// Flips control k (counted as Controles counts them).
void ConmutaControl(Mesa& mesa, int k) {
  for (auto& t : mesa.tablero) {
    if (t->Tipo() != kInterruptores && t->Tipo() != kPulsadores) continue;
    if (k < geometria::DeOchoControles::kColumnas) {
      const Punto p = geometria::DeOchoControles::kControles.Posicion(k);
      ASSERT_TRUE(t->EntradaEn(t->EsquinaX() + p.x + 2, t->EsquinaY() + p.y + 2));
      ::ConmutaControl(mesa, *t);
      return;
    }
    k -= geometria::DeOchoControles::kColumnas;
  }
}

// A 7404 fed from the supply with its output 1Y wired back to its input 1A:
// an inverter that never comes to rest.
std::string InversorRealimentado() {
  Mesa mesa;
  InicializaMesa(mesa);
  auto* p = static_cast<Protoboard*>(ColocaTablero(mesa, kProtoboard));
  p->UbicaEn(130, 40);
  mesa.componentes.Nuevo(7004);
  Componente& chip = mesa.componentes[0];
  const Punto centro = Protoboard::CentroDePuerto(5 * 20 + 4);  // hole E21
  const Punto d = chip.Desplazamiento();
  chip.UbicaEn({p->EsquinaX() + centro.x - d.x, p->EsquinaY() + centro.y - d.y});
  const Encaje encaje = PuedeInsertarComponente(mesa, chip);
  EXPECT_TRUE(encaje);
  OcupaComponente(mesa, chip, encaje);
  chip.Inserta();
  chip.NumeroDeProtoboard(encaje.protoboard->Identificador());
  auto cablea = [&mesa](Tablero& ta, Punto ca, int a, Tablero& tb, Punto cb, int b) {
    Cable c;
    c.Inicia(ta.Identificador(), ta.EsquinaX() + ca.x, ta.EsquinaY() + ca.y);
    c.Concluye(tb.Identificador(), tb.EsquinaX() + cb.x, tb.EsquinaY() + cb.y);
    EXPECT_EQ(TiendeCable(mesa, ta.DireccionDePuerto(a), tb.DireccionDePuerto(b), c), Rechazo::Ninguno);
  };
  auto hueco = [&](int a, int b) {
    cablea(*p, Protoboard::CentroDePuerto(a), a, *p, Protoboard::CentroDePuerto(b), b);
  };
  Tablero& f = *mesa.fuentedc;
  cablea(f, TableroDeFuenteDC::CentroDePuerto(0), 0, *p, Protoboard::CentroDePuerto(640), 640);  // VCC rail
  cablea(f, TableroDeFuenteDC::CentroDePuerto(4), 4, *p, Protoboard::CentroDePuerto(700), 700);  // GND rail
  hueco(5 * 20 + 0, 640 + 17);                                                                   // pin 14 to VCC
  hueco(320 + 5 * 26 + 4, 700 + 23);                                                             // pin 7 to GND
  hueco(320 + 5 * 21 + 4, 320 + 5 * 20 + 4);                                                     // 1Y back to 1A
  std::ostringstream texto;
  EscribeCircuito(mesa, texto);
  return texto.str();
}

// A wire removed with the module off leaves the nets it separated as a fresh
// read of the saved circuit has them: switched on, every port of the table
// reads the same level in both. Over random removals from every example and
// from an oscillating inverter, after random switch and button presses.
TEST_F(EjemplosDeCircuitos, AfterAWireIsRemovedEveryPortReadsAsInAFreshRead) {
  std::vector<std::string> circuitos{InversorRealimentado()};
  for (const fs::path& ruta : ArchivosDeEjemplo()) circuitos.push_back(LeeTexto(ruta));
  std::mt19937 azar(24);
  auto carga = [this](const std::string& texto) {
    ReiniciaMesa(mesa);
    CircuitoLeido circuito;
    ASSERT_EQ(LeeCircuito(texto, circuito), ResultadoDeLectura::Correcto);
    ConstruyeCircuito(mesa, circuito);
  };
  for (int prueba = 0; prueba < 60; ++prueba) {
    const size_t cual = static_cast<size_t>(prueba) % circuitos.size();
    SCOPED_TRACE("circuit " + std::to_string(cual) + ", trial " + std::to_string(prueba));
    ASSERT_NO_FATAL_FAILURE(carga(circuitos[cual]));
    ConmutaEncendido(mesa);
    const int controles = static_cast<int>(Controles(mesa).size());
    for (int k = 0; controles > 0 && k < 6; ++k) ConmutaControl(mesa, static_cast<int>(azar() % controles));
    ConmutaEncendido(mesa);
    ASSERT_FALSE(mesa.cables.lista.empty());
    const int quitado = static_cast<int>(azar() % mesa.cables.lista.size());
    ASSERT_EQ(EliminaCable(mesa, quitado), Rechazo::Ninguno);
    const std::vector<unsigned char> posiciones = Controles(mesa);
    ConmutaEncendido(mesa);
    const std::vector<char> despues = Niveles(mesa);
    ConmutaEncendido(mesa);
    std::ostringstream guardado;
    EscribeCircuito(mesa, guardado);

    ASSERT_NO_FATAL_FAILURE(carga(guardado.str()));
    for (int k = 0; k < controles; ++k)
      if (Controles(mesa)[static_cast<size_t>(k)] != posiciones[static_cast<size_t>(k)]) ConmutaControl(mesa, k);
    ConmutaEncendido(mesa);
    EXPECT_EQ(Niveles(mesa), despues) << "wire " << quitado << " removed";
    ConmutaEncendido(mesa);
  }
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
