// The timing diagram's recording and its exports, on tables built as a
// student builds them and on the shipped binary counter.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "brenvola/boards/tablero_de_interruptores.h"
#include "brenvola/boards/tablero_de_leds.h"
#include "brenvola/boards/tablero_de_temporizadores.h"
#include "brenvola/mesa/archivo_circuito.h"
#include "brenvola/mesa/asentamiento.h"
#include "brenvola/mesa/cronograma.h"
#include "brenvola/mesa/mesa.h"
#include "brenvola/mesa/operaciones.h"
#include "tests/circuito/montaje.h"

namespace fs = std::filesystem;
using namespace montaje;

namespace {

// Reads the whole file byte for byte; if the file cannot be opened the result is the empty string.
std::string LeeTexto(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Looks a point up by its default name and expects exactly one match; with several it takes the
// first, and with none it returns an empty point.
PuertoDeTablero Unico(const Mesa& mesa, std::string_view nombre) {
  const std::vector<PuertoDeTablero> p = PuertosLlamados(mesa, nombre);
  EXPECT_EQ(p.size(), 1u) << nombre;
  return p.empty() ? PuertoDeTablero{} : p.front();
}

// Builds a point from a board and a port index, so a case table can pick the board by its position
// in an array.
PuertoDeTablero EnTablero(Tablero* t, int i) { return {t, i}; }

// What the window does on each tick: step, and record when a settle ran.
void Tics(Mesa& mesa, Cronograma& c, int n) {
  // Only ticks whose settle actually ran add a sample, as the window does. In the counter fixture
  // every tick settles, so 40 ticks give 40 samples.
  for (int k = 0; k < n; ++k)
    if (Tic(mesa).asentamientos > 0) c.Registra(mesa, Causa::Reloj);
}

// The shipped 4-bit counter, its outputs QD..QA recorded and grouped.
class ContadorBinario : public ::testing::Test {
 protected:
  // Loads the shipped example circuit, builds it on the table and records QD, QC, QB, QA as
  // signals 0 to 3. The group's first index is its most significant bit, so QD is bit 3 and QA is
  // bit 0.
  void SetUp() override {
    CircuitoLeido circuito;
    ASSERT_EQ(LeeCircuito(LeeTexto(fs::path(CARPETA_EJEMPLOS) / "contador_binario.txt"), circuito),
              ResultadoDeLectura::Correcto);
    ConstruyeCircuito(mesa, circuito);
    for (const char* nombre : {"7493 patilla 11 (QD)", "7493 patilla 8 (QC)", "7493 patilla 9 (QB)",
                               "7493 patilla 12 (QA)"})
      ASSERT_EQ(c.Anade(mesa, Unico(mesa, nombre)), Alta::Anadida) << nombre;
    ASSERT_TRUE(c.Agrupa({0, 1, 2, 3}));
    // Switching on must succeed before recording. Empieza then takes sample 0 with cause
    // Encendido, and the 40 ticks that follow give samples 1 to 40.
    ConmutaEncendido(mesa);
    ASSERT_TRUE(mesa.bON);
    c.Empieza(mesa);
    // Forty ticks are enough to wrap the count: at one step per two ticks, that is 20 steps.
    Tics(mesa, c, 40);
  }
  Mesa mesa;
  Cronograma c;
};

TEST_F(ContadorBinario, TheGroupedTraceCountsFrom0To15AndAroundAgain) {
  // 41 samples: the switch-on sample plus one for each of the 40 ticks.
  ASSERT_EQ(c.Muestras(), 41);  // the switch-on and one per tick
  EXPECT_EQ(c[0].causa, Causa::Encendido);
  std::vector<unsigned> cuenta;
  for (int i = 0; i < c.Muestras(); ++i) {
    if (i > 0) {
      EXPECT_EQ(c[i].causa, Causa::Reloj);
      // Tick numbers start at 1 after the switch-on sample, so the sample number and the tick
      // number match, and the cause text is that number.
      EXPECT_EQ(c[i].tic, i);
      EXPECT_EQ(TextoDeCausa(c[i]), std::to_string(i));
    }
    // Every sample must read a whole number from the group, because all four outputs are driven
    // from the start.
    const std::optional<unsigned> v = c.ValorDelGrupo(i);
    ASSERT_TRUE(v.has_value()) << "sample " << i;
    cuenta.push_back(*v);
  }
  // One step every second tick, through every number from 0 to 15 and round again.
  int pasos = 0;
  bool vuelta = false;
  // Repeated values are skipped. Each change must be one up modulo 16, so 15 followed by 0 counts
  // as a normal step and marks the wrap.
  for (size_t i = 1; i < cuenta.size(); ++i) {
    if (cuenta[i] == cuenta[i - 1]) continue;
    EXPECT_EQ(cuenta[i], (cuenta[i - 1] + 1) % 16) << "sample " << i;
    vuelta = vuelta || (cuenta[i - 1] == 15 && cuenta[i] == 0);
    ++pasos;
  }
  // 40 ticks at one step every second tick give 20 steps. Starting from 0, the count passes 15,
  // wraps, and ends at 20 mod 16 = 4.
  EXPECT_EQ(pasos, 20);
  EXPECT_TRUE(vuelta);
  // Sixteen distinct values show that every count from 0 to 15 appeared.
  EXPECT_EQ(std::set<unsigned>(cuenta.begin(), cuenta.end()).size(), 16u);
}

// A small reader of value change dumps: the variables and, at every time, the
// value of each (scalars as "0"/"1"/"x"/"z", vectors as their bits).
struct Volcado {
  // The two words after $timescale joined by one space, for example "1 s".
  std::string escala;
  std::map<std::string, std::string> nombres;  // code -> reference
  std::map<std::string, int> anchos;           // code -> width
  // Time, then variable code, then value. std::map keeps the times in order, and En depends on
  // that order.
  std::map<long, std::map<std::string, std::string>> cambios;

  // Splits the text on whitespace. Before $enddefinitions it reads only $timescale and $var and
  // skips every other word, such as $end and $scope.
  explicit Volcado(const std::string& texto) {
    std::istringstream in(texto);
    std::string palabra;
    long tiempo = -1;
    bool definiciones = true;
    // After the definitions, a word starting with '#' sets the time. "b0101 !" is a vector value
    // followed by its code. "1!" is a scalar whose first character is the value and whose rest is
    // the code. Words starting with '$', such as $dumpvars, are ignored.
    while (in >> palabra) {
      if (definiciones) {
        if (palabra == "$timescale") {
          std::string a, b;
          in >> a >> b;
          escala = a + " " + b;
        } else if (palabra == "$var") {
          std::string tipo, codigo, nombre;
          int ancho = 0;
          in >> tipo >> ancho >> codigo >> nombre;
          nombres[codigo] = nombre;
          anchos[codigo] = ancho;
        } else if (palabra == "$enddefinitions") {
          definiciones = false;
        }
        continue;
      }
      // Words read with >> are never empty, so checking the first character is always possible.
      if (palabra[0] == '#') {
        // A change read before any '#' would be filed under time -1.
        tiempo = std::stol(palabra.substr(1));
      } else if (palabra[0] == 'b') {
        std::string codigo;
        in >> codigo;
        cambios[tiempo][codigo] = palabra.substr(1);
      } else if (palabra[0] != '$') {
        cambios[tiempo][palabra.substr(1)] = palabra.substr(0, 1);
      }
    }
  }
  // The value of a variable at a time: its last change at or before it.
  std::string En(const std::string& codigo, long t) const {
    // "?" is returned when the variable has no change at or before t.
    std::string v = "?";
    for (const auto& [tiempo, valores] : cambios) {
      // The times are ordered, so the first later time ends the search; the last match before it
      // is the value in force.
      if (tiempo > t) break;
      if (auto it = valores.find(codigo); it != valores.end()) v = it->second;
    }
    return v;
  }
  std::string Codigo(const std::string& nombre) const {
    // A linear search over the declared references; an empty code means the name was never
    // declared.
    for (const auto& [codigo, n] : nombres)
      if (n == nombre) return codigo;
    return {};
  }
};

TEST_F(ContadorBinario, TheValueChangeDumpReadsBackTheSameValuesAtEveryTick) {
  const Volcado v(EscribeVcd(c, "0.9.7"));
  // One time unit per tick, declared as one second.
  EXPECT_EQ(v.escala, "1 s");
  // The exported names of the four outputs: spaces become underscores and the parentheses are
  // dropped.
  const std::vector<std::string> nombres = {"7493_patilla_11_QD", "7493_patilla_8_QC", "7493_patilla_9_QB",
                                            "7493_patilla_12_QA"};
  for (const std::string& n : nombres) ASSERT_FALSE(v.Codigo(n).empty()) << n;
  const std::string grupo = v.Codigo("grupo");
  ASSERT_FALSE(grupo.empty());
  // The group is declared as one 4-bit vector besides the four scalars.
  EXPECT_EQ(v.anchos.at(grupo), 4);
  for (int i = 0; i < c.Muestras(); ++i) {
    // Time t is tick t: the switch-on's sample is at 0.
    const long t = c[i].tic;
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(v.En(v.Codigo(nombres[static_cast<size_t>(k)]), t), TextoDeNivel(c[i].De(k))) << "tick " << t;
    const std::string bits = v.En(grupo, t);
    ASSERT_EQ(bits.size(), 4u);
    // The vector's bits are written most significant first, so "0101" reads as 5 and must equal
    // the group value.
    EXPECT_EQ(std::stoul(bits, nullptr, 2), *c.ValorDelGrupo(i)) << "tick " << t;
  }
}

TEST_F(ContadorBinario, TheCsvHasAHeaderAndOneRowPerSample) {
  std::istringstream in(EscribeCsv(c));
  std::string fila;
  // Lines end in "\r\n"; getline removes only the '\n', so the '\r' is part of the expected
  // header.
  std::getline(in, fila);
  EXPECT_EQ(fila,
            "muestra,causa,7493 patilla 11 (QD),7493 patilla 8 (QC),7493 patilla 9 (QB),7493 patilla 12 (QA),grupo\r");
  // Every row: its number, its cause (the tick), four levels and the number they read.
  int filas = 0;
  while (std::getline(in, fila)) {
    ASSERT_EQ(fila.back(), '\r');
    fila.pop_back();
    std::vector<std::string> campos;
    std::istringstream f(fila);
    for (std::string campo; std::getline(f, campo, ',');) campos.push_back(campo);
    ASSERT_EQ(campos.size(), 7u) << fila;
    EXPECT_EQ(campos[0], std::to_string(filas));
    // Row 0 is the switch-on sample; every later row's cause is its tick, which here equals the
    // row number.
    EXPECT_EQ(campos[1], filas == 0 ? "encendido" : std::to_string(filas));
    // The four level fields, QD first, joined and read in base 2 must equal the group column. For
    // example "0","1","1","0" gives 0110 = 6.
    EXPECT_EQ(std::stoul(campos[2] + campos[3] + campos[4] + campos[5], nullptr, 2), std::stoul(campos[6])) << fila;
    ++filas;
  }
  EXPECT_EQ(filas, c.Muestras());
}

// A 7404 on a fed breadboard: inverter 1 fed back on itself (1Y to 1A),
// inverter 2 with its input on ground.
class Realimentado : public ::testing::Test {
 protected:
  void SetUp() override {
    InicializaMesa(mesa);
    p = &NuevaProtoboard(mesa, 200, 200);
    ASSERT_TRUE(AlimentaDesdeFuente(mesa, *p));
    const int k = Enchufa(mesa, 7004, *p, 10);
    ASSERT_GE(k, 0);
    chip = &mesa.componentes[k];
    ASSERT_TRUE(AlimentaChip(*p, *chip));
    // Pin 2 is the first inverter's output and pin 1 its input. Wiring them together makes the net
    // flip on every pass, so it never comes to rest.
    salida = JuntoAPin(*chip, 2);
    entrada = JuntoAPin(*chip, 1);
    ASSERT_TRUE(Cablea(salida, entrada));
    // Pin 3 goes to the top rail, which holds the second inverter's input low; 2Y, signal 1,
    // should therefore read high.
    ASSERT_TRUE(Cablea(JuntoAPin(*chip, 3), Libre(*p, RielSuperior(1, 0), RielSuperior(1, 59))));
    ASSERT_EQ(c.Anade(mesa, Unico(mesa, "7404 patilla 2 (1Y)")), Alta::Anadida);
    ASSERT_EQ(c.Anade(mesa, Unico(mesa, "7404 patilla 4 (2Y)")), Alta::Anadida);
  }
  Mesa mesa;
  Protoboard* p = nullptr;
  Componente* chip = nullptr;
  Puerto* salida = nullptr;  // the feedback wire's ends
  Puerto* entrada = nullptr;
  Cronograma c;
};

TEST_F(Realimentado, OnlyTheNetThatNeverComesToRestIsMarkedOscillating) {
  for (Pasadas modo : {Pasadas::Incrementales, Pasadas::Completas}) {
    // Switching off first, when the board is on, makes each mode start from a fresh switch-on.
    SCOPED_TRACE(modo == Pasadas::Incrementales ? "incremental" : "full");
    if (mesa.bON) ConmutaEncendido(mesa);
    ConmutaEncendido(mesa);
    const Asentamiento a = EjecutaFunciones(mesa, modo);
    // limite reports that the settle ended at its pass bound instead of coming to rest.
    ASSERT_TRUE(a.limite);
    c.Empieza(mesa);
    // Only the fed-back net is marked Oscila and shown as "X"; the second inverter's output, which
    // does rest, reads plainly high.
    EXPECT_EQ(c[0].De(0), Nivel::Oscila);
    EXPECT_EQ(c[0].De(1), Nivel::Alto);
    EXPECT_EQ(TextoDeNivel(c[0].De(0)), "X");
  }
}

TEST_F(Realimentado, TheMarkGoesWithTheFeedbackWire) {
  ConmutaEncendido(mesa);
  c.Empieza(mesa);
  ASSERT_EQ(c[0].De(0), Nivel::Oscila);
  // While on, the wire stays: the recording goes on untouched.
  ASSERT_EQ(EliminaCable(mesa, 0), Rechazo::ModuloEncendido);
  c.Registra(mesa, Causa::Interruptor);
  ConmutaEncendido(mesa);
  c.Termina();
  // Off, the feedback wire is cut by hand; the next switch-on rests.
  Descablea(mesa, salida, entrada);
  ConmutaEncendido(mesa);
  // A new recording restarts with just the switch-on sample. Without the loop the settle rests,
  // and the table keeps no oscillating nets.
  c.Empieza(mesa);
  EXPECT_EQ(c.Muestras(), 1);
  EXPECT_NE(c[0].De(0), Nivel::Oscila);
  EXPECT_TRUE(mesa.asentamiento.redesOscilantes.empty());
}

// Signals added to a table with a switch board and an LED board.
class Senales : public ::testing::Test {
 protected:
  void SetUp() override {
    InicializaMesa(mesa);
    p = &NuevaProtoboard(mesa, 100, 300);
    ASSERT_TRUE(AlimentaDesdeFuente(mesa, *p));
    llaves = ColocaTablero(mesa, kInterruptores);
    llaves->UbicaEn(100, 700);
    ASSERT_TRUE(AlimentaTablero(*llaves, TableroDeInterruptores::kPuertoVcc, TableroDeInterruptores::kPuertoGnd, *p));
    leds = ColocaTablero(mesa, TipoDeTablero::kLeds);
    leds->UbicaEn(500, 700);
    // Each switch owns three consecutive ports, so port 3*i belongs to switch i+1. It is wired to
    // LED i+1.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Cablea(llaves->DireccionDePuerto(3 * i), leds->DireccionDePuerto(i)));
  }
  // Flips switch i as a click does, and records the settle.
  void Conmuta(int i) {
    const Punto palanca = TableroDeInterruptores::PosicionDeInterruptor(i);
    // A click 2 px inside the lever's corner must land on the lever; otherwise the flip would not
    // happen.
    ASSERT_TRUE(llaves->EntradaEn(llaves->EsquinaX() + palanca.x + 2, llaves->EsquinaY() + palanca.y + 2));
    // A sample is recorded only if the flip ran a settle, as the window does.
    if (ConmutaControl(mesa, *llaves).asentamientos > 0) c.Registra(mesa, Causa::Interruptor);
  }
  Mesa mesa;
  Protoboard* p = nullptr;
  Tablero* llaves = nullptr;
  Tablero* leds = nullptr;
  Cronograma c;
};

TEST_F(Senales, DefaultNamesSayWhatThePointIs) {
  struct Caso {
    int tablero;  // 0 switches, 1 LEDs, 2 breadboard, 3 supply, 4 clock
    int puerto;
    const char* nombre;
  } casos[] = {
      {0, 6, "Interruptor 3"},  {0, 8, "Interruptor 3"},  {0, TableroDeInterruptores::kPuertoVcc, "Interruptores VCC"},
      {1, 0, "Led 1"},          {1, 8, "Leds GND"},       {2, Arriba(11, 0), "Protoboard A12"},
      {2, Abajo(0, 4), "Protoboard J1"}, {2, RielSuperior(1, 2), "Riel superior 2.3"}, {3, 5, "GND"},
      {4, 0, "Reloj 10 Hz"},    {4, 11, "Reloj 1 Hz"},
  };
  // The array order matches the codes in the tablero field.
  Tablero* tableros[] = {llaves, leds, p, mesa.fuentedc, mesa.reloj};
  for (const Caso& k : casos)
    EXPECT_EQ(NombrePorDefecto(mesa, EnTablero(tableros[k.tablero], k.puerto)), k.nombre) << k.nombre;
}

// The kinds and points the case above leaves out, and a kind that names no point.
TEST_F(Senales, EveryKindOfBoardNamesItsPoints) {
  Tablero* botones = ColocaTablero(mesa, kPulsadores);
  Tablero* display = ColocaTablero(mesa, kSieteSegmentos);
  Tablero* pla = ColocaTablero(mesa, kPLA);
  // A board kind that names no point falls back to its identifier and the port number counted from
  // 1.
  const std::string punto = "Tablero " + std::to_string(pla->Identificador()) + " punto 1";
  struct Caso {
    Tablero* tablero;
    int puerto;
    std::string nombre;
  } casos[] = {
      {llaves, 0, "Interruptor 1"},
      {llaves, 23, "Interruptor 8"},
      {llaves, TableroDeControles::kPuertoGnd, "Interruptores GND"},
      {botones, 3, "Pulsador 2"},
      {botones, TableroDeControles::kPuertoVcc, "Pulsadores VCC"},
      {botones, TableroDeControles::kPuertoGnd, "Pulsadores GND"},
      {leds, 7, "Led 8"},
      {display, 0, "Display 1 segmento a"},
      {display, 14, "Display 2 segmento g"},
      {display, 31, "Display 4 segmento p"},
      {display, 32, "Display VCC"},
      {p, Arriba(59, 4), "Protoboard E60"},
      {p, Abajo(59, 0), "Protoboard F60"},
      {p, RielSuperior(0, 59), "Riel superior 1.60"},
      {p, RielInferior(1, 0), "Riel inferior 2.1"},
      {mesa.fuentedc, 0, "VCC"},
      {mesa.fuentedc, 3, "VCC"},
      {mesa.fuentedc, 4, "GND"},
      {mesa.reloj, 3, "Reloj 5 Hz"},
      {mesa.reloj, 6, "Reloj 2 Hz"},
      {mesa.reloj, TableroDeTemporizadores::kPuertoVcc, "Reloj VCC"},
      {mesa.reloj, TableroDeTemporizadores::kPuertoGnd, "Reloj GND"},
      {pla, 0, punto},
  };
  for (const Caso& k : casos) EXPECT_EQ(NombrePorDefecto(mesa, {k.tablero, k.puerto}), k.nombre) << k.nombre;
  // An empty point gives an empty name.
  EXPECT_EQ(NombrePorDefecto(mesa, {}), "");
}

TEST_F(Senales, PointingAtALeverOrALampMeansItsTerminal) {
  const Punto palanca = TableroDeInterruptores::PosicionDeInterruptor(2);
  // A point inside the third switch's lever resolves to port 6, the first of its three terminals.
  const std::optional<PuertoDeTablero> a =
      PuertoSenalado(mesa, {llaves->EsquinaX() + palanca.x + 3, llaves->EsquinaY() + palanca.y + 10});
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(a->tablero, llaves);
  EXPECT_EQ(a->puerto, 6);
  const Punto led = TableroDeLeds::PosicionDeLed(0);
  const std::optional<PuertoDeTablero> b =
      PuertoSenalado(mesa, {leds->EsquinaX() + led.x + 4, leds->EsquinaY() + led.y + 4});
  ASSERT_TRUE(b.has_value());
  EXPECT_EQ(NombrePorDefecto(mesa, *b), "Led 1");
  // A point far from every board resolves to nothing.
  EXPECT_FALSE(PuertoSenalado(mesa, {1990, 1490}).has_value());
}

TEST_F(Senales, AddingRefusesTwiceTheSamePointAMissingPointAndASeventeenth) {
  EXPECT_EQ(c.Anade(mesa, {llaves, 0}), Alta::Anadida);
  EXPECT_EQ(c.Anade(mesa, {llaves, 0}), Alta::YaEsta);
  // Duplicates are judged by point, not by net: a second terminal of the same switch is accepted.
  EXPECT_EQ(c.Anade(mesa, {llaves, 1}), Alta::Anadida);  // the same net through another terminal
  EXPECT_EQ(c.Anade(mesa, {nullptr, 0}), Alta::SinPuerto);
  // kPuertos is one past the last port, so it is not a point of the board.
  EXPECT_EQ(c.Anade(mesa, {llaves, TableroDeInterruptores::kPuertos}), Alta::SinPuerto);
  for (int i = 0; c.CuantasSenales() < Cronograma::kMaximoDeSenales; ++i)
    ASSERT_EQ(c.Anade(mesa, {p, i}), Alta::Anadida);
  // Once the list holds kMaximoDeSenales signals, any further point is refused as full.
  EXPECT_EQ(c.Anade(mesa, {p, 100}), Alta::Completo);
  EXPECT_EQ(c.Senales()[0].nombre, "Interruptor 1");
  // Renombra trims spaces; a name that is blank after trimming is refused and the old name kept.
  EXPECT_FALSE(c.Renombra(0, "   "));
  EXPECT_TRUE(c.Renombra(0, "  Entrada A "));
  EXPECT_EQ(c.Senales()[0].nombre, "Entrada A");
}

TEST_F(Senales, MovingAndRemovingSignalsCarriesTheirLevelsAlong) {
  for (int i = 0; i < 3; ++i) ASSERT_EQ(c.Anade(mesa, {leds, i}), Alta::Anadida);
  ConmutaEncendido(mesa);
  c.Empieza(mesa);
  Conmuta(1);  // Led 2 goes to 1
  ASSERT_EQ(c.Muestras(), 2);
  EXPECT_EQ(c[1].causa, Causa::Interruptor);
  EXPECT_EQ(TextoDeCausa(c[1]), "interruptor");
  const Nivel antes[3] = {c[1].De(0), c[1].De(1), c[1].De(2)};
  EXPECT_EQ(antes[1], Nivel::Alto);
  EXPECT_EQ(antes[0], Nivel::Bajo);
  // With the order {2, 1, 0}, signal 2 is the most significant bit. Only signal 1 (Led 2) is high,
  // so the value is binary 010 = 2.
  ASSERT_TRUE(c.Agrupa({2, 1, 0}));
  EXPECT_EQ(c.ValorDelGrupo(1), 2u);

  // After Baja(0) the list is Led 2, Led 1, Led 3. The group's indices are remapped to {2, 0, 1},
  // so it still reads 2.
  ASSERT_TRUE(c.Baja(0));  // Led 2, Led 1, Led 3
  EXPECT_EQ(c.Senales()[0].nombre, "Led 2");
  EXPECT_EQ(c[1].De(0), antes[1]);
  EXPECT_EQ(c[1].De(1), antes[0]);
  EXPECT_EQ(c.ValorDelGrupo(1), 2u);  // the group follows its signals
  // The top signal cannot move up and the bottom one cannot move down.
  EXPECT_FALSE(c.Sube(0));
  EXPECT_FALSE(c.Baja(2));

  // Removed in the middle of a recording: the others keep their levels, and
  // sampling goes on.
  ASSERT_TRUE(c.Quita(0));
  EXPECT_EQ(c.CuantasSenales(), 2);
  EXPECT_EQ(c[1].De(0), antes[0]);
  EXPECT_EQ(c[1].De(1), antes[2]);
  EXPECT_EQ(c[1].De(2), Nivel::SinDato);
  EXPECT_EQ(c.Grupo(), (std::vector<int>{1, 0}));
  Conmuta(0);
  // Flipping switch 1 lights Led 1, now signal 0; the recording continues after the removal.
  EXPECT_EQ(c[2].De(0), Nivel::Alto);
  ASSERT_TRUE(c.Quita(0));
  // Removing another signal leaves one; a one-signal group is dropped.
  EXPECT_TRUE(c.Grupo().empty());  // one signal left is no group
  // An index past the last signal is refused.
  EXPECT_FALSE(c.Quita(5));
}

TEST_F(Senales, ASignalAddedDuringARecordingHasNoLevelBeforeIt) {
  ConmutaEncendido(mesa);
  c.Empieza(mesa);
  ASSERT_EQ(c.Anade(mesa, {leds, 0}), Alta::Anadida);
  Conmuta(0);
  // A signal added after the recording started has SinDato in earlier samples. Its CSV field in
  // row 0 is empty, and the dump writes x for it.
  EXPECT_EQ(c[0].De(0), Nivel::SinDato);
  EXPECT_EQ(c[1].De(0), Nivel::Alto);
  const std::string csv = EscribeCsv(c);
  EXPECT_NE(csv.find("0,encendido,\r\n"), std::string::npos) << csv;
  EXPECT_NE(EscribeVcd(c, "x").find("x!"), std::string::npos);
}

TEST_F(Senales, ASignalWhoseBoardIsGoneReadsUndriven) {
  ASSERT_EQ(c.Anade(mesa, {leds, 5}), Alta::Anadida);
  ASSERT_EQ(c.Anade(mesa, {leds, 0}), Alta::Anadida);
  // The wires are taken off first; then the LED board's removal is accepted. Port 5 was never
  // wired.
  for (int i = 0; i < 3; ++i) Descablea(mesa, llaves->DireccionDePuerto(3 * i), leds->DireccionDePuerto(i));
  ASSERT_EQ(RetiraTablero(mesa, *leds), Rechazo::Ninguno);
  leds = nullptr;
  ConmutaEncendido(mesa);
  c.Empieza(mesa);
  Conmuta(0);
  ASSERT_EQ(c.Muestras(), 2);
  // Both signals still exist, and with their board gone they read SinExcitar.
  EXPECT_EQ(c[1].De(0), Nivel::SinExcitar);
  EXPECT_EQ(c[1].De(1), Nivel::SinExcitar);
}

TEST_F(Senales, GroupsOfTwoToEightDifferentSignals) {
  for (int i = 0; i < 9; ++i) ASSERT_EQ(c.Anade(mesa, {p, i}), Alta::Anadida);
  struct Caso {
    std::vector<int> grupo;
    bool valido;
  } casos[] = {{{0, 1}, true},
               {{3, 2, 1, 0}, true},
               {{0, 1, 2, 3, 4, 5, 6, 7}, true},
               {{0}, false},
               {{0, 1, 2, 3, 4, 5, 6, 7, 8}, false},
               {{1, 1}, false},
               {{0, 9}, false},
               {{-1, 0}, false},
               {{}, true}};
  // Each case starts from the valid group {4, 5}. A valid call replaces it; an invalid one leaves
  // {4, 5}. Valid groups have two to eight distinct existing indices, or are empty to clear the
  // group. Index 9 is past the nine signals.
  for (const Caso& k : casos) {
    ASSERT_TRUE(c.Agrupa({4, 5}));
    EXPECT_EQ(c.Agrupa(k.grupo), k.valido) << k.grupo.size();
    const std::vector<int> esperado = k.valido ? k.grupo : std::vector<int>{4, 5};
    EXPECT_EQ(c.Grupo(), esperado);
  }
}

TEST_F(Senales, OnlyTheLastTenThousandSamplesAreKept) {
  ASSERT_EQ(c.Anade(mesa, {leds, 0}), Alta::Anadida);
  ConmutaEncendido(mesa);
  c.Empieza(mesa);
  // The switch-on sample plus kMaximoDeMuestras + 4 ticks make 5 too many, so the 5 oldest are
  // dropped and the first kept sample is tick 5.
  for (int i = 0; i < Cronograma::kMaximoDeMuestras + 4; ++i) c.Registra(mesa, Causa::Reloj);
  EXPECT_EQ(c.Muestras(), Cronograma::kMaximoDeMuestras);
  EXPECT_EQ(c.Primera(), 5);
  EXPECT_EQ(c[0].tic, 5);
  EXPECT_EQ(c[c.Muestras() - 1].tic, Cronograma::kMaximoDeMuestras + 4);
  // The dump's times follow the sample numbers.
  const std::string vcd = EscribeVcd(c, "x");
  // The dump starts at the first kept tick, not at 0.
  EXPECT_NE(vcd.find("#5\n$dumpvars"), std::string::npos);
  // Not recording once switched off; a new switch-on starts again from 0.
  ConmutaEncendido(mesa);
  c.Termina();
  // After Termina, further Registra calls add nothing.
  c.Registra(mesa, Causa::Reloj);
  EXPECT_EQ(c.Muestras(), Cronograma::kMaximoDeMuestras);
  ConmutaEncendido(mesa);
  c.Empieza(mesa);
  EXPECT_EQ(c.Muestras(), 1);
  EXPECT_EQ(c.Primera(), 0);
}

TEST(NombresVcd, OnlyLettersDigitsAndUnderscores) {
  const std::pair<const char*, const char*> casos[] = {
      {"7493 patilla 12 (QA)", "7493_patilla_12_QA"},
      {"Señal ácida", "Senal_acida"},
      {"  Q0  ", "Q0"},
      {"a/b[3]", "a_b_3"},
      {"€", "senal"},
      {"", "senal"},
  };
  // Names are trimmed and accents folded. Spaces and other symbols become single underscores, and
  // a trailing underscore is dropped. A name with nothing left becomes "senal".
  for (const auto& [nombre, vcd] : casos) EXPECT_EQ(NombreVcd(nombre), vcd) << nombre;
}

TEST(Csv, NamesWithCommasOrQuotesAreQuoted) {
  Mesa mesa;
  InicializaMesa(mesa);
  Cronograma c;
  // The third argument sets the signal's name instead of the default.
  ASSERT_EQ(c.Anade(mesa, {mesa.fuentedc, 0}, "A, \"B\""), Alta::Anadida);
  // With no recording only the header is written. A field holding a comma or quote is wrapped in
  // quotes, with each inner quote doubled.
  EXPECT_EQ(EscribeCsv(c), "muestra,causa,\"A, \"\"B\"\"\"\r\n");
}

}  // namespace
