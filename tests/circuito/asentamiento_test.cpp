// Incremental passes against full passes. From one table state, a settle with
// incremental passes and a settle with full passes must leave every port,
// every chip's pins, state bits and change flag, the pass count and the limit
// message exactly alike. Random circuits of catalogue chips and wires (laid
// with the reader's check) go through random switch flips, clock steps, power
// cycles, chip resets and wires laid or removed between settles.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "brenvola/boards/tablero_de_interruptores.h"
#include "brenvola/boards/tablero_de_leds.h"
#include "brenvola/boards/tablero_de_temporizadores.h"
#include "brenvola/mesa/mesa.h"
#include "plataforma/dialogos_prueba.h"
#include "tests/circuito/montaje.h"

using namespace montaje;

namespace {

// Everything a settle may touch, and the nets' types and numbers besides.
struct Foto {
  std::string niveles, tipos;
  std::vector<int> nodos;
  std::vector<std::string> chips;  // pins and state bits, then the change flag
  int pasadas = 0;
  size_t mensajes = 0;

  bool operator==(const Foto&) const = default;
};

std::vector<Puerto*> TodosLosPuertos(Mesa& mesa) {
  std::vector<Puerto*> puertos;
  for (auto& t : mesa.tablero)
    for (int i = 0; i < t->NumeroDePuertos(); ++i) puertos.push_back(t->DireccionDePuerto(i));
  puertos.push_back(mesa.pin.get());
  return puertos;
}

Foto Fotografia(Mesa& mesa, int pasadas, size_t mensajes) {
  Foto f;
  for (Puerto* p : TodosLosPuertos(mesa)) {
    f.niveles += p->Estado();
    f.tipos += p->Tipo();
    f.nodos.push_back(p->Nodo());
  }
  for (const Componente& c : mesa.componentes) {
    std::string s(c.EstadosDePines() + 1, static_cast<size_t>(c.NumeroDePines() + c.NumeroDeEstados()));
    s += c.HayCambio() ? '+' : '-';
    f.chips.push_back(s);
  }
  f.pasadas = pasadas;
  f.mensajes = mensajes;
  return f;
}

// Settles the table both ways from the same state and checks that both end
// alike; the table is left as both left it.
void AsientaDeAmbasFormas(Mesa& mesa, const std::string& contexto) {
  const std::vector<Puerto*> puertos = TodosLosPuertos(mesa);
  std::string niveles;
  for (Puerto* p : puertos) niveles += p->Estado();
  const std::vector<Componente> chips(mesa.componentes.begin(), mesa.componentes.end());
  // Whether this switch-on's feedback message was already asked for is part
  // of the state both settles start from.
  const bool avisado = mesa.asentamiento.avisado;

  const Asentamiento incrementales = EjecutaFunciones(mesa, Pasadas::Incrementales);
  const Foto conIncrementales = Fotografia(mesa, incrementales.pasadas, incrementales.aviso ? 1 : 0);

  for (size_t i = 0; i < puertos.size(); ++i) Puerto::Estado({&puertos[i], 1}, niveles[i]);
  for (size_t i = 0; i < chips.size(); ++i) mesa.componentes[static_cast<int>(i)] = chips[i];
  mesa.asentamiento.avisado = avisado;
  const Asentamiento completas = EjecutaFunciones(mesa, Pasadas::Completas);
  const Foto conCompletas = Fotografia(mesa, completas.pasadas, completas.aviso ? 1 : 0);

  ASSERT_EQ(conIncrementales.pasadas, conCompletas.pasadas) << contexto;
  ASSERT_EQ(conIncrementales.mensajes, conCompletas.mensajes) << contexto;
  ASSERT_EQ(conIncrementales.chips, conCompletas.chips) << contexto;
  ASSERT_EQ(conIncrementales.niveles, conCompletas.niveles) << contexto;
  ASSERT_TRUE(conIncrementales == conCompletas) << contexto;
}

class Azar {
 public:
  explicit Azar(unsigned semilla) : motor(semilla) {}
  int Entre(int desde, int hasta) { return std::uniform_int_distribution<int>(desde, hasta)(motor); }
  bool Probabilidad(double p) { return std::bernoulli_distribution(p)(motor); }

 private:
  std::mt19937 motor;
};

struct Banco {
  std::vector<Protoboard*> protoboards;
  TableroDeInterruptores* interruptores = nullptr;
  TableroDeLeds* leds = nullptr;
  std::vector<int> enchufados;
  std::vector<std::pair<Puerto*, Puerto*>> cables;
};

// A pin of a plugged chip of the given kind ('S' output, 'E' input), or 0.
int PinAlAzar(Azar& azar, const Componente& chip, char tipo) {
  for (int intento = 0; intento < 8; ++intento) {
    const int pin = azar.Entre(1, chip.NumeroDePines());
    if (chip.TiposDePines()[pin] == tipo) return pin;
  }
  return 0;
}

const Componente& ChipAlAzar(Mesa& mesa, Azar& azar, const Banco& b) {
  return mesa.componentes[b.enchufados[static_cast<size_t>(azar.Entre(0, static_cast<int>(b.enchufados.size()) - 1))]];
}

// A port a wire end may go to: mostly next to a chip pin, else a board
// terminal or any breadboard hole.
Puerto* PuertoAlAzar(Mesa& mesa, Azar& azar, const Banco& b) {
  const int clase = azar.Entre(0, 19);
  if (clase < 10 && !b.enchufados.empty()) {
    const Componente& chip =
        mesa.componentes[b.enchufados[static_cast<size_t>(azar.Entre(0, static_cast<int>(b.enchufados.size()) - 1))]];
    return JuntoAPin(chip, azar.Entre(1, chip.NumeroDePines()));
  }
  if (clase < 19) {
    Tablero* t = clase < 15 ? static_cast<Tablero*>(b.interruptores) : clase < 18 ? mesa.reloj : b.leds;
    return t->DireccionDePuerto(azar.Entre(0, t->NumeroDePuertos() - 1));
  }
  Protoboard& p = *b.protoboards[static_cast<size_t>(azar.Entre(0, static_cast<int>(b.protoboards.size()) - 1))];
  return p.DireccionDePuerto(azar.Entre(0, p.NumeroDePuertos() - 1));
}

// A wire as the circuit reader lays it: two free ports that may be joined.
// Many go from one chip's output to another chip's input, so that changes
// travel through several chips and feedback loops form.
void CableaAlAzar(Mesa& mesa, Azar& azar, Banco& b) {
  Puerto* x = nullptr;
  Puerto* y = nullptr;
  if (!b.enchufados.empty() && azar.Probabilidad(0.4)) {
    const Componente& desde = ChipAlAzar(mesa, azar, b);
    const Componente& hacia = ChipAlAzar(mesa, azar, b);
    const int salida = PinAlAzar(azar, desde, 'S');
    const int entrada = PinAlAzar(azar, hacia, 'E');
    if (salida == 0 || entrada == 0) return;
    x = JuntoAPin(desde, salida);
    y = JuntoAPin(hacia, entrada);
  } else {
    x = PuertoAlAzar(mesa, azar, b);
    y = PuertoAlAzar(mesa, azar, b);
  }
  if (x == nullptr || y == nullptr || x == y || !x->EstaLibre() || !y->EstaLibre()) return;
  if (Cablea(x, y)) b.cables.emplace_back(x, y);
}

Banco MontaAlAzar(Mesa& mesa, Azar& azar) {
  ReiniciaMesa(mesa);
  InicializaMesa(mesa);
  Banco b;
  for (int i = 0; i < 2; ++i) {
    Protoboard& p = NuevaProtoboard(mesa, 200, 50 + 300 * i);
    EXPECT_TRUE(i == 0 ? AlimentaDesdeFuente(mesa, p) : EncadenaRieles(*b.protoboards.back(), p));
    b.protoboards.push_back(&p);
  }
  b.interruptores = static_cast<TableroDeInterruptores*>(ColocaTablero(mesa, kInterruptores));
  b.interruptores->UbicaEn(1200, 50);
  EXPECT_TRUE(AlimentaTablero(*b.interruptores, TableroDeInterruptores::kPuertoVcc, TableroDeInterruptores::kPuertoGnd,
                              *b.protoboards.front()));
  b.leds = static_cast<TableroDeLeds*>(ColocaTablero(mesa, kLeds));
  b.leds->UbicaEn(1200, 300);
  auto* reloj = static_cast<TableroDeTemporizadores*>(mesa.reloj);
  reloj->Muestra();
  if (azar.Probabilidad(0.8))
    AlimentaTablero(*reloj, TableroDeTemporizadores::kPuertoVcc, TableroDeTemporizadores::kPuertoGnd,
                    *b.protoboards.back());

  // Wires laid before the chips may join two outputs of one chip.
  for (int i = azar.Entre(0, 12); i > 0; --i) {
    Protoboard& p = *b.protoboards[static_cast<size_t>(azar.Entre(0, 1))];
    const int c = azar.Entre(0, 63);
    const int d = std::min(63, c + azar.Entre(1, 4));
    Puerto* x = p.DireccionDePuerto(azar.Probabilidad(0.5) ? Arriba(c, 1) : Abajo(c, 3));
    Puerto* y = p.DireccionDePuerto(azar.Probabilidad(0.5) ? Arriba(d, 1) : Abajo(d, 3));
    if (x->EstaLibre() && y->EstaLibre() && Cablea(x, y)) b.cables.emplace_back(x, y);
  }

  const auto catalogo = Catalogo();
  int columna[2] = {azar.Entre(0, 2), azar.Entre(0, 2)};
  for (int i = azar.Entre(3, 14); i > 0; --i) {
    const int codigo = catalogo[static_cast<size_t>(azar.Entre(0, static_cast<int>(catalogo.size()) - 1))].codigo;
    const int lado = azar.Entre(0, 1);
    Protoboard& p = *b.protoboards[static_cast<size_t>(lado)];
    // Now and then a column already taken: refused, the chip stays loose in
    // the collection and is evaluated all the same.
    const int k = Enchufa(mesa, codigo, p, azar.Probabilidad(0.1) ? azar.Entre(0, 60) : columna[lado]);
    if (k < 0) continue;
    columna[lado] += mesa.componentes[k].NumeroDePines() / 2 + azar.Entre(0, 2);
    b.enchufados.push_back(k);
    if (azar.Probabilidad(0.9)) AlimentaChip(p, mesa.componentes[k]);
  }
  for (int i = azar.Entre(20, 80); i > 0; --i) CableaAlAzar(mesa, azar, b);
  return b;
}

void ActuaAlAzar(Mesa& mesa, Azar& azar, Banco& b, std::string& accion) {
  switch (azar.Entre(0, 9)) {
    case 0:
    case 1:
    case 2: {
      const int c = azar.Entre(0, TableroDeInterruptores::kColumnas - 1);
      b.interruptores->EntradaEn(b.interruptores->EsquinaX() + 50 + 19 * c, b.interruptores->EsquinaY() + 60);
      ConmutaControl(mesa, *b.interruptores);
      accion = "switch " + std::to_string(c);
      break;
    }
    case 3:
    case 4:
      mesa.reloj->Conmuta();
      accion = "clock step";
      break;
    case 5:
      mesa.componentes.Reinicia();
      accion = "chips reset";
      break;
    case 6:
      // Off and on again: the second click resets and settles every chip.
      ConmutaEncendido(mesa);
      ConmutaEncendido(mesa);
      accion = "power cycle";
      break;
    case 7:
      CableaAlAzar(mesa, azar, b);
      accion = "wire laid";
      break;
    case 8:
      if (!b.cables.empty()) {
        const size_t i = static_cast<size_t>(azar.Entre(0, static_cast<int>(b.cables.size()) - 1));
        Descablea(mesa, b.cables[i].first, b.cables[i].second);
        b.cables.erase(b.cables.begin() + static_cast<std::ptrdiff_t>(i));
      }
      accion = "wire removed";
      break;
    default: {
      // A level written from one port without crossing its own wire leaves
      // a net with mixed levels.
      Puerto* p = PuertoAlAzar(mesa, azar, b);
      if (p != nullptr) p->Estado("01Z"[azar.Entre(0, 2)]);
      accion = "partial write";
      break;
    }
  }
}

TEST(Asentamiento, IncrementalIgualAlCompletoEnCircuitosAlAzar) {
  Mesa mesa;
  for (unsigned semilla = 1; semilla <= 60; ++semilla) {
    Azar azar(semilla);
    Banco b = MontaAlAzar(mesa, azar);
    ConmutaEncendido(mesa);
    mesa.componentes.Reinicia();
    AsientaDeAmbasFormas(mesa, "seed " + std::to_string(semilla) + ", power on");
    if (HasFatalFailure()) break;
    for (int paso = 1; paso <= 40; ++paso) {
      std::string accion;
      ActuaAlAzar(mesa, azar, b, accion);
      AsientaDeAmbasFormas(mesa,
                           "seed " + std::to_string(semilla) + ", step " + std::to_string(paso) + " (" + accion + ")");
      if (HasFatalFailure()) break;
    }
    if (HasFatalFailure()) break;
  }
  ReiniciaMesa(mesa);
}

class AsentamientoEnBanco : public ::testing::Test {
 protected:
  Mesa mesa;
  void SetUp() override {
    ReiniciaMesa(mesa);
    InicializaMesa(mesa);
    p = &NuevaProtoboard(mesa, 200, 100);
    ASSERT_TRUE(AlimentaDesdeFuente(mesa, *p));
    interruptores = static_cast<TableroDeInterruptores*>(ColocaTablero(mesa, kInterruptores));
    ASSERT_TRUE(
        AlimentaTablero(*interruptores, TableroDeInterruptores::kPuertoVcc, TableroDeInterruptores::kPuertoGnd, *p));
  }
  void TearDown() override { ReiniciaMesa(mesa); }

  Componente& Chip(int k) { return mesa.componentes[k]; }
  int Inversores(int columna) {
    const int k = Enchufa(mesa, 7004, *p, columna);
    EXPECT_GE(k, 0);
    if (k >= 0) {
      EXPECT_TRUE(AlimentaChip(*p, Chip(k)));
    }
    return k;
  }
  bool DesdeInterruptor(int c, const Componente& chip, int pin) {
    return Cablea(interruptores->DireccionDePuerto(3 * c), JuntoAPin(chip, pin));
  }
  void Conmuta(int c) {
    interruptores->EntradaEn(interruptores->EsquinaX() + 50 + 19 * c, interruptores->EsquinaY() + 60);
    interruptores->Conmuta();
  }

  DialogosDePrueba dialogos;
  InstaladorDeDialogos instalado{dialogos};
  Protoboard* p = nullptr;
  TableroDeInterruptores* interruptores = nullptr;
};

// A change travels one chip per pass down a chain of three chips.
TEST_F(AsentamientoEnBanco, CadenaDeChips) {
  const int a = Inversores(0), b = Inversores(10), c = Inversores(20);
  ASSERT_TRUE(DesdeInterruptor(0, Chip(a), 1));
  ASSERT_TRUE(UnePines(Chip(a), 2, Chip(b), 1));
  ASSERT_TRUE(UnePines(Chip(b), 2, Chip(c), 1));
  ConmutaEncendido(mesa);
  for (char esperado : {'0', '1', '0'}) {
    Conmuta(0);
    dialogos.llamadas.clear();
    EXPECT_EQ(EjecutaFunciones(mesa).pasadas, 4);
    EXPECT_EQ(Chip(c).DireccionDeCasilla(2)->Estado(), esperado);
    Conmuta(0);
    AsientaDeAmbasFormas(mesa, "chain");
    ASSERT_FALSE(HasFatalFailure());
    Conmuta(0);
    AsientaDeAmbasFormas(mesa, "chain");
    ASSERT_FALSE(HasFatalFailure());
  }
}

// Two outputs of one chip on one net: a wire between two columns laid before
// the chip was plugged over them, which neither the window nor the reader
// refuses. Every full pass writes both, the later pin last, so the net
// follows pin 4 whatever pin 2 says, also when pin 2 changes on a later pass.
TEST_F(AsentamientoEnBanco, DosSalidasEnUnaRedSiguenLaUltima) {
  // A 7404 on columns 10..16: pin 2 on column 11, pin 4 on column 13.
  ASSERT_TRUE(Cablea(p->DireccionDePuerto(Abajo(11, 3)), p->DireccionDePuerto(Abajo(13, 3))));
  const int k = Inversores(10);
  ASSERT_GE(k, 0);
  // Switch 0 reaches pin 1 through a second inverter (13 to 12), so pin 2
  // changes on the second pass; switch 1 drives pin 3.
  ASSERT_TRUE(DesdeInterruptor(0, Chip(k), 13));
  ASSERT_TRUE(UnePines(Chip(k), 12, Chip(k), 1));
  ASSERT_TRUE(DesdeInterruptor(1, Chip(k), 3));
  // A third inverter reads the shared net, so a stale level would show.
  ASSERT_TRUE(UnePines(Chip(k), 4, Chip(k), 5));
  ConmutaEncendido(mesa);

  const Puerto* red = Chip(k).DireccionDeCasilla(2);
  for (int c : {0, 1, 0, 1, 1, 0, 0}) {
    Conmuta(c);
    AsientaDeAmbasFormas(mesa, "switch " + std::to_string(c));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(red->Estado(), Chip(k).Estado(4));
    EXPECT_EQ(Chip(k).DireccionDeCasilla(6)->Estado(), red->Estado() == '1' ? '0' : '1');
  }
}

// One-sided connections, which no table operation makes: two chips' output
// nets each point into a third column without that column pointing back, so
// both outputs' writes reach it and the later chip decides its level.
TEST_F(AsentamientoEnBanco, ConexionesDeUnSoloLado) {
  const int a = Inversores(0), b = Inversores(10), c = Inversores(20);
  ASSERT_TRUE(DesdeInterruptor(0, Chip(a), 13));
  ASSERT_TRUE(UnePines(Chip(a), 12, Chip(a), 1));  // a's pin 2 changes on the second pass
  ASSERT_TRUE(DesdeInterruptor(1, Chip(b), 1));
  Puerto* comun = JuntoAPin(Chip(c), 1);
  JuntoAPin(Chip(a), 2)->Conecta(comun);
  JuntoAPin(Chip(b), 2)->Conecta(comun);
  ConmutaEncendido(mesa);
  for (int k : {0, 1, 0, 1, 1, 0, 0}) {
    Conmuta(k);
    AsientaDeAmbasFormas(mesa, "switch " + std::to_string(k));
    ASSERT_FALSE(HasFatalFailure());
  }
}

}  // namespace
