#include "brenvola/circuit/puerto.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "brenvola/boards/tablero_de_leds.h"
#include "brenvola/mesa/mesa.h"
#include "brenvola/circuit/protoboard.h"
#include "tests/circuito/montaje.h"
#include "tests/circuito/tiras.h"

using namespace montaje;

namespace {

class Red : public ::testing::Test {
 protected:
  Mesa mesa;
  void SetUp() override { ReiniciaMesa(mesa); }
  void TearDown() override { ReiniciaMesa(mesa); }
};

TEST(Puerto, NuevoSinNodoSinNivelLibre) {
  Puerto p;
  EXPECT_EQ(p.Nodo(), 0);
  EXPECT_EQ(p.Estado(), 'Z');
  EXPECT_EQ(p.Tipo(), 'F');
  EXPECT_EQ(p.TipoOriginal(), 'F');
  EXPECT_EQ(p.Indice(), 0);
  EXPECT_TRUE(p.EstaLibre());
  EXPECT_EQ(p.OtroPuerto(), nullptr);
}

TEST(Puerto, TipoOriginalNoSeEsparce) {
  Tiras t{3};
  t[1].TipoOriginal('S');
  EXPECT_EQ(t[1].Tipo(), 'S');
  EXPECT_EQ(t[0].Tipo(), 'F');
  EXPECT_EQ(t[2].TipoOriginal(), 'F');
}

// A write marks the ports it reaches so that it visits each once. A second
// thread writing a net the first one wrote must not find its own mark on it
// already: the far strip would be taken as written and keep the old level.
TEST(Puerto, CadaHiloEscribeConMarcasPropias) {
  Tiras t{3, 3};
  ConectaPuertos(&t[1], &t[4]);
  std::thread([&] { t[0].Estado('1'); }).join();
  for (int i = 0; i < 6; ++i) ASSERT_EQ(t[i].Estado(), '1') << i;
  std::thread([&] { t[0].Estado('0'); }).join();
  for (int i = 0; i < 6; ++i) EXPECT_EQ(t[i].Estado(), '0') << i;
}

// Hole A1 (port 0) wired to hole A10 (port 45): columns 1 (ports 0..4) and 10
// (ports 45..49) are different strips joined by one wire.
enum class Campo { Nodo, Tipo, Estado };
enum class Escritura { Esparcida, DePaso };

struct CasoDeEscritura {
  const char* nombre;
  Campo campo;
  Escritura escritura;
  int desde;
  std::vector<int> alcanzados;
  std::vector<int> intactos;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CasoDeEscritura& c, std::ostream* os) { *os << c.nombre; }

void Escribe(Puerto& p, Campo campo, Escritura e) {
  switch (campo) {
    case Campo::Nodo: e == Escritura::Esparcida ? p.Nodo(999) : p.NodoDelSiguiente(999); break;
    case Campo::Tipo: e == Escritura::Esparcida ? p.Tipo('S') : p.TipoDelAnterior('S'); break;
    case Campo::Estado: e == Escritura::Esparcida ? p.Estado('1') : p.EstadoDelSiguiente('1'); break;
  }
}

bool Alcanzado(Puerto& p, Campo campo) {
  switch (campo) {
    case Campo::Nodo: return p.Nodo() == 999;
    case Campo::Tipo: return p.Tipo() == 'S';
    case Campo::Estado: return p.Estado() == '1';
  }
  return false;
}

class EscriturasEnProtoboard : public ::testing::TestWithParam<CasoDeEscritura> {};

TEST_P(EscriturasEnProtoboard, AlcanzanExactamenteSuParte) {
  const CasoDeEscritura& c = GetParam();
  Protoboard p;
  p.NodoBase(8);
  ASSERT_TRUE(Cablea(p.DireccionDePuerto(0), p.DireccionDePuerto(45)));
  Escribe(*p.DireccionDePuerto(c.desde), c.campo, c.escritura);
  for (int i : c.alcanzados) EXPECT_TRUE(Alcanzado(*p.DireccionDePuerto(i), c.campo)) << "port " << i;
  for (int i : c.intactos) EXPECT_FALSE(Alcanzado(*p.DireccionDePuerto(i), c.campo)) << "port " << i;
}

const std::vector<int> kColumna1 = {0, 1, 2, 3, 4};
const std::vector<int> kColumna10 = {45, 46, 47, 48, 49};
std::vector<int> Union(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EscriturasEnProtoboard,
    ::testing::Values(
        // The start port's own connection is not crossed.
        CasoDeEscritura{"EstadoEnA1", Campo::Estado, Escritura::Esparcida, 0, kColumna1, Union(kColumna10, {5, 50})},
        // From another member of the strip, A1's connection is crossed.
        CasoDeEscritura{"EstadoEnB1", Campo::Estado, Escritura::Esparcida, 1, Union(kColumna1, kColumna10), {5, 50}},
        // Pass-through: itself and across its connection, not its own strip.
        CasoDeEscritura{"EstadoDePasoEnA1", Campo::Estado, Escritura::DePaso, 0, Union({0}, kColumna10), {1, 2, 3, 4}},
        CasoDeEscritura{"NodoEnE1", Campo::Nodo, Escritura::Esparcida, 4, Union(kColumna1, kColumna10), {5, 320}},
        CasoDeEscritura{"NodoDePasoEnA10", Campo::Nodo, Escritura::DePaso, 45, Union({45}, kColumna1), {46, 49}},
        CasoDeEscritura{"TipoEnC10", Campo::Tipo, Escritura::Esparcida, 47, Union(kColumna1, kColumna10), {44}},
        CasoDeEscritura{"TipoDePasoEnA1", Campo::Tipo, Escritura::DePaso, 0, Union({0}, kColumna10), {1, 4}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A single net made of a chain of wires, each joining two strips of two.
TEST_F(Red, CadenaDeCienMilCablesSinDesbordarLaPila) {
  constexpr int kCables = 100000;
  Tiras t(std::vector<int>(kCables + 1, 2));
  for (int k = 0; k < kCables; ++k) {
    t[2 * k + 1].Conecta(&t[2 * k + 2]);
    t[2 * k + 2].Conecta(&t[2 * k + 1]);
  }
  const int ultimo = 2 * kCables + 1;
  t[0].Estado('1');
  EXPECT_EQ(t[ultimo].Estado(), '1');
  EXPECT_EQ(t[kCables].Estado(), '1');
  // From the far end, with a spreading write followed by a pass-through write.
  t[ultimo].Nodo(42);
  t[ultimo].NodoDelSiguiente(42);
  EXPECT_EQ(t[0].Nodo(), 42);
  // Splitting the chain in the middle keeps the halves apart.
  mesa.nodoBase = 500;
  DesconectaPuertos(mesa, &t[kCables - 1], &t[kCables]);
  EXPECT_EQ(t[0].Nodo() == t[ultimo].Nodo(), false);
  EXPECT_EQ(t[0].Nodo(), 500);
  EXPECT_EQ(t[ultimo].Nodo(), 501);
}

// A malformed circuit (the file reader joins without checking) may close a
// loop; a write must still end and reach the whole loop.
TEST_F(Red, UnBucleNoCuelgaLaEscritura) {
  Tiras t{2, 2, 2};
  auto une = [&](int a, int b) {
    t[a].Conecta(&t[b]);
    t[b].Conecta(&t[a]);
  };
  une(1, 2);
  une(3, 4);
  une(5, 0);
  t[0].Estado('1');
  t[3].EstadoDelSiguiente('0');
  for (int i = 0; i < 6; ++i) EXPECT_EQ(t[i].Estado(), '0') << i;
}

TEST_F(Red, LaUnionConservaElNodoMenorSeaCualSeaA) {
  for (bool menorEsA : {true, false}) {
    Tiras t{3, 3};
    t[0].Nodo(7);
    t[3].Nodo(3);
    Puerto* siete = &t[1];
    Puerto* tres = &t[4];
    ASSERT_TRUE(menorEsA ? Cablea(tres, siete) : Cablea(siete, tres));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(t[i].Nodo(), 3) << i << (menorEsA ? " A=3" : " A=7");
    EXPECT_EQ(siete->OtroPuerto(), tres);
    EXPECT_EQ(tres->OtroPuerto(), siete);
  }
}

struct CasoDeTipos {
  char a, b;
  bool permitido;
  char resultadoA, resultadoB;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CasoDeTipos& c, std::ostream* os) { *os << c.a << '-' << c.b; }

class UnionDeTipos : public ::testing::TestWithParam<CasoDeTipos> {};

TEST_P(UnionDeTipos, DecideYEsparceElTipo) {
  const CasoDeTipos& c = GetParam();
  Tiras t{2, 2};
  t[0].Nodo(1);
  t[2].Nodo(2);
  t[0].Tipo(c.a);
  t[2].Tipo(c.b);
  ASSERT_EQ(PuedeConectarPuertos(&t[0], &t[2]), c.permitido);
  if (!c.permitido) return;
  ConectaPuertos(&t[0], &t[2]);
  EXPECT_EQ(t[1].Tipo(), c.resultadoA);
  EXPECT_EQ(t[3].Tipo(), c.resultadoB);
  // Types only: the own type of each port is untouched.
  EXPECT_EQ(t[3].TipoOriginal(), 'F');
}

INSTANTIATE_TEST_SUITE_P(Casos, UnionDeTipos,
                         ::testing::Values(CasoDeTipos{'S', 'V', false, 0, 0}, CasoDeTipos{'G', 'V', false, 0, 0},
                                           CasoDeTipos{'S', 'S', false, 0, 0}, CasoDeTipos{'S', 'F', true, 'S', 'S'},
                                           CasoDeTipos{'F', 'S', true, 'S', 'S'}, CasoDeTipos{'E', 'F', true, 'E', 'E'},
                                           CasoDeTipos{'F', 'E', true, 'E', 'E'}, CasoDeTipos{'E', 'S', true, 'S', 'S'},
                                           CasoDeTipos{'G', 'E', true, 'G', 'G'}, CasoDeTipos{'E', 'E', true, 'E', 'E'},
                                           CasoDeTipos{'F', 'F', true, 'F', 'F'}));

TEST_F(Red, SinPuertosNoSeConectaNiDesconecta) {
  Tiras t{1, 1};
  t[1].Nodo(5);
  for (auto [a, b] : {std::pair{&t[0], (Puerto*)nullptr}, std::pair{(Puerto*)nullptr, &t[1]}}) {
    EXPECT_FALSE(PuedeConectarPuertos(a, b));
    ConectaPuertos(a, b);
    DesconectaPuertos(mesa, a, b);
  }
  EXPECT_TRUE(t[0].EstaLibre());
  EXPECT_EQ(t[1].Nodo(), 5);
  EXPECT_EQ(mesa.nodoBase, 0);
}

TEST_F(Red, NoSeCierraUnBucle) {
  Protoboard p;
  p.NodoBase(8);
  // Two holes of one column share a node.
  EXPECT_FALSE(PuedeConectarPuertos(p.DireccionDePuerto(Arriba(0, 0)), p.DireccionDePuerto(Arriba(0, 3))));
  // A second wire between two nets already joined.
  ASSERT_TRUE(Cablea(p.DireccionDePuerto(Arriba(0, 0)), p.DireccionDePuerto(Arriba(5, 0))));
  EXPECT_FALSE(Cablea(p.DireccionDePuerto(Arriba(0, 1)), p.DireccionDePuerto(Arriba(5, 1))));
}

// The supply's positive terminal wired to a rail that also holds an LED input.
TEST_F(Red, QuitarElCableDeLaFuenteReenviaSoloLosTiposQueExcitan) {
  InicializaMesa(mesa);
  Protoboard& p = NuevaProtoboard(mesa, 200, 100);
  auto* leds = static_cast<TableroDeLeds*>(ColocaTablero(mesa, kLeds));
  Puerto* riel = p.DireccionDePuerto(RielSuperior(0, 0));
  ASSERT_TRUE(Cablea(leds->DireccionDePuerto(0), p.DireccionDePuerto(RielSuperior(0, 5))));
  EXPECT_EQ(riel->Tipo(), 'E');
  Puerto* positivo = mesa.fuentedc->DireccionDePuerto(0);
  ASSERT_TRUE(Cablea(positivo, riel));
  EXPECT_EQ(riel->Tipo(), 'V');
  EXPECT_EQ(leds->DireccionDePuerto(0)->Tipo(), 'V');
  const int nodoDeLaFuente = positivo->Nodo();

  const int base = mesa.nodoBase;
  Descablea(mesa, positivo, riel);
  EXPECT_TRUE(positivo->EstaLibre());
  EXPECT_TRUE(riel->EstaLibre());
  EXPECT_EQ(positivo->Nodo(), base);
  EXPECT_NE(positivo->Nodo(), nodoDeLaFuente);
  EXPECT_EQ(riel->Nodo(), base + 1);
  EXPECT_EQ(mesa.nodoBase, base + 2);
  EXPECT_EQ(mesa.fuentedc->DireccionDePuerto(3)->Tipo(), 'V');
  EXPECT_EQ(riel->Tipo(), 'F');
  EXPECT_EQ(leds->DireccionDePuerto(0)->Tipo(), 'F');  // the input mark is not restored
  EXPECT_EQ(leds->DireccionDePuerto(0)->Nodo(), base + 1);
}

// Removing a wire from a net a chip output drives: the chip marks it again.
TEST_F(Red, QuitarUnCableReenviaLosTiposDeLosChips) {
  InicializaMesa(mesa);
  Protoboard& p = NuevaProtoboard(mesa, 200, 100);
  const int i = Enchufa(mesa, 7000, p, 0);  // pin 3 (an output) in column 3, row F
  ASSERT_GE(i, 0);
  Puerto* salida = mesa.componentes[i].DireccionDeCasilla(3);
  ASSERT_EQ(salida->Tipo(), 'S');
  Puerto* col20 = p.DireccionDePuerto(Abajo(19, 0));
  Puerto* col30 = p.DireccionDePuerto(Abajo(29, 0));
  ASSERT_TRUE(Cablea(JuntoAPin(mesa.componentes[i], 3), col20));
  ASSERT_TRUE(Cablea(p.DireccionDePuerto(Abajo(19, 1)), col30));
  EXPECT_EQ(col30->Tipo(), 'S');
  Descablea(mesa, p.DireccionDePuerto(Abajo(19, 1)), col30);
  EXPECT_EQ(salida->Tipo(), 'S');
  EXPECT_EQ(col20->Tipo(), 'S');
  EXPECT_EQ(col30->Tipo(), 'F');
}

// A plugged pin points to the shared pin port, which goes nowhere: one chip
// does not join the nets of its pins.
TEST_F(Red, ElPinDeChipNoUneRedes) {
  Protoboard& p = NuevaProtoboard(mesa, 200, 100);
  const int i = Enchufa(mesa, 7000, p, 0);
  ASSERT_GE(i, 0);
  const Componente& chip = mesa.componentes[i];
  Puerto* pin1 = chip.DireccionDeCasilla(1);
  EXPECT_FALSE(pin1->EstaLibre());
  EXPECT_EQ(pin1->OtroPuerto(), mesa.pin.get());
  EXPECT_FALSE(p.EstaLimpio());
  p.DireccionDePuerto(Abajo(0, 4))->Estado('1');
  EXPECT_EQ(pin1->Estado(), '1');
  EXPECT_EQ(chip.DireccionDeCasilla(2)->Estado(), 'Z');
  EXPECT_EQ(chip.DireccionDeCasilla(14)->Estado(), 'Z');
}

}  // namespace
