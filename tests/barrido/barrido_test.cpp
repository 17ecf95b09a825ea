// The sweep of the bench: the truth tables of the example circuits, the
// check against Mapelio functions, oscillation and memory, and that the
// table swept is never touched.
#include "brenvola/mesa/barrido.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "brenvola/boards/tablero_de_interruptores.h"
#include "brenvola/boards/tablero_de_leds.h"
#include "brenvola/mesa/archivo_circuito.h"
#include "brenvola/mesa/asentamiento.h"
#include "mapelio/nucleo/kdf.h"
#include "tests/circuito/montaje.h"

namespace {

using namespace montaje;

// Parses the named example from the examples folder and builds a fresh table from it. A parse
// failure is recorded as a test failure naming the file, but a table is still built and returned,
// so the calling test goes on running.
std::unique_ptr<Mesa> Ejemplo(const std::string& nombre) {
  std::ifstream archivo(std::string(CARPETA_EJEMPLOS) + "/brenvola/" + nombre, std::ios::binary);
  std::stringstream texto;
  texto << archivo.rdbuf();
  CircuitoLeido circuito;
  EXPECT_EQ(LeeCircuito(texto.str(), circuito), ResultadoDeLectura::Correcto) << nombre;
  auto mesa = std::make_unique<Mesa>();
  ConstruyeCircuito(*mesa, circuito);
  return mesa;
}

// Boards are searched in the order of mesa.tablero, and the first whose Tipo matches is returned.
// If there is none, the exception surfaces in gtest as a failure of the calling test.
Tablero& Primero(Mesa& mesa, int tipo) {
  for (auto& t : mesa.tablero)
    if (t->Tipo() == tipo) return *t;
  throw std::runtime_error("no board of that kind");
}

// The function of three variables with these entries ('_' undefined).
Funcion Funcion3(std::u32string entradas) {
  // Exactly eight characters are read, so entradas must hold at least eight. Minterm m takes
  // character m: '_' becomes ENTRADA_INDEFINIDA and any other character is stored as it stands.
  Funcion f;
  f.NumVar(3);
  for (int m = 0; m < 8; ++m) f.Tabla(m, entradas[static_cast<std::size_t>(m)] == U'_' ? ENTRADA_INDEFINIDA
                                                                                      : entradas[static_cast<std::size_t>(m)]);
  return f;
}

// Sweeps the first three switches against the first wired LED, and compares.
Comparacion Comprueba(const Mesa& mesa, const Funcion& f) {
  // The default inputs are capped at the function's variable count, so a circuit with fewer wired
  // switches still yields three input columns, matching Funcion3.
  const std::vector<EntradaDeBarrido> entradas = EntradasPorDefecto(mesa, f.NumVar());
  std::vector<SalidaDeBarrido> salidas = SalidasPorDefecto(mesa);
  // Only the first default output is kept, so output index 0 in ComparaConFuncion is that LED.
  salidas.resize(1);
  const ResultadoDeBarrido r = Barre(mesa, entradas, salidas);
  EXPECT_EQ(r.problema, ProblemaDeBarrido::Ninguno);
  EXPECT_FALSE(r.TieneMemoria());
  const std::optional<Comparacion> c = ComparaConFuncion(r.tabla, 0, f);
  EXPECT_TRUE(c);
  // If the comparison could not be made, the failure is already recorded and an empty Comparacion
  // is returned so the caller can keep checking.
  return c.value_or(Comparacion{});
}

// Everything of a table that a sweep could disturb: the circuit, the power,
// every control, every port's level and type, every chip's pins and states.
std::string Instantanea(const Mesa& mesa) {
  // The result is compared as a whole string: before and after a sweep, and between an original
  // table and its copy. Any field left out here would go unchecked by those tests.
  std::ostringstream s;
  EscribeCircuito(mesa, s);
  s << "on " << mesa.bON << '\n';
  for (const auto& t : mesa.tablero) {
    // The int cast prints each control state as a number rather than as a raw character.
    for (int i = 0; i < t->NumeroDeEntradas(); ++i) s << int(t->EstadoDeEntrada(i));
    s << ' ';
    for (int i = 0; i < t->NumeroDePuertos(); ++i) {
      const Puerto* p = t->DireccionDePuerto(i);
      s << p->Estado() << p->Tipo() << p->Nodo() << ',';
    }
    s << '\n';
  }
  // The string is built from 64 bytes starting at EstadosDePines(), so zero bytes are kept rather
  // than ending the text.
  for (const Componente& c : mesa.componentes) s << std::string(c.EstadosDePines(), 64) << '\n';
  return s.str();
}

// Eight switches give 2^8 = 256 rows, and five LEDs hold a sum of two 4-bit numbers, whose maximum
// is 15 + 15 = 30.
TEST(Barrido, ElSumadorDaSuTablaCompleta) {
  auto mesa = Ejemplo("sumador.txt");
  const std::vector<EntradaDeBarrido> entradas = EntradasPorDefecto(*mesa);
  const std::vector<SalidaDeBarrido> salidas = SalidasPorDefecto(*mesa);
  ASSERT_EQ(entradas.size(), 8u);
  ASSERT_EQ(salidas.size(), 5u);
  const ResultadoDeBarrido r = Barre(*mesa, entradas, salidas);
  ASSERT_EQ(r.problema, ProblemaDeBarrido::Ninguno);
  EXPECT_FALSE(r.TieneMemoria());
  ASSERT_EQ(r.tabla.filas.size(), 256u);
  for (int c = 0; c < 256; ++c) {
    // Switches 0 to 3 are A1 to A4, 4 to 7 are B1 to B4; switch 0 is the
    // first variable, the most significant bit of the combination.
    int a = 0, b = 0;
    for (int i = 0; i < 4; ++i) {
      // Input i sets bit i of a, so A1 is the least significant bit of a even though it is the
      // most significant bit of the combination. Example: combination 128 (10000000) sets only
      // input 0, giving a = 1, b = 0 and an expected output of 1.
      a |= (r.tabla.Entrada(c, i) ? 1 : 0) << i;
      b |= (r.tabla.Entrada(c, 4 + i) ? 1 : 0) << i;
    }
    EXPECT_FALSE(r.tabla.filas[static_cast<std::size_t>(c)].oscila);
    // The outputs are compared as one integer: LED k is bit k of salidas.
    EXPECT_EQ(r.tabla.filas[static_cast<std::size_t>(c)].salidas, a + b) << a << " + " << b;
  }
}

TEST(Barrido, LaAndCoincideConABYNoConAMasB) {
  auto mesa = Ejemplo("compuerta_and.txt");
  // With c unused, a·b is 1 only at combinations 6 (110) and 7 (111), and all eight entries are
  // defined.
  const Comparacion ab = Comprueba(*mesa, Funcion3(U"00000011"));
  EXPECT_TRUE(ab.Coincide());
  EXPECT_EQ(ab.definidas, 8);
  const Comparacion aMasB = Comprueba(*mesa, Funcion3(U"00111111"));
  // Each Discrepancia holds the combination, the expected value, the obtained value and the
  // oscillation flag. Combinations 2 to 5 are those where a differs from b: a + b expects 1 there,
  // but the AND gate gives 0.
  EXPECT_EQ(aMasB.discrepancias, (std::vector<Discrepancia>{
                                     {2, true, false, false},
                                     {3, true, false, false},
                                     {4, true, false, false},
                                     {5, true, false, false},
                                 }));
}

TEST(Barrido, UnaCopiaMalCableadaNoCoincide) {
  auto mesa = Ejemplo("compuerta_and.txt");
  // The second input of the gate taken from switch 2 instead of switch 1.
  Tablero& llaves = Primero(*mesa, kInterruptores);
  // Port 3 is the end of switch 1 and port 6 that of switch 2, per the comment above. OtroPuerto
  // gives the gate pin at the far end of switch 1's wire, and that pin is then rewired to switch
  // 2.
  Puerto* llave1 = llaves.DireccionDePuerto(3);
  Puerto* pin2 = llave1->OtroPuerto();
  ASSERT_NE(pin2, nullptr);
  DesconectaPuertos(*mesa, llave1, pin2);
  ASSERT_TRUE(Cablea(llaves.DireccionDePuerto(6), pin2));
  // Combination 5 (101) has a = 1, b = 0, c = 1: a·b expects 0 but the circuit gives 1.
  // Combination 6 (110) has a = 1, b = 1, c = 0: a·b expects 1 but the circuit gives 0.
  const Comparacion c = Comprueba(*mesa, Funcion3(U"00000011"));
  // a·c instead of a·b: they differ where a = 1 and b differs from c.
  EXPECT_EQ(c.discrepancias, (std::vector<Discrepancia>{{5, false, true, false}, {6, true, false, false}}));
}

// A NAND gate whose output feeds its own second input: with switch 0 down
// the output rests at 1, with it up the gate can never settle.
std::unique_ptr<Mesa> Realimentacion() {
  auto mesa = std::make_unique<Mesa>();
  InicializaMesa(*mesa);
  Protoboard& p = NuevaProtoboard(*mesa, 130, 40);
  EXPECT_TRUE(AlimentaDesdeFuente(*mesa, p));
  // Enchufa returns the chip's index in mesa->componentes, which is expected to be non-negative.
  const int k = Enchufa(*mesa, 7000, p, 10);
  EXPECT_GE(k, 0);
  const Componente& chip = mesa->componentes[k];
  EXPECT_TRUE(AlimentaChip(p, chip));
  Tablero& llaves = *ColocaTablero(*mesa, kInterruptores);
  llaves.UbicaEn(150, 420);
  Tablero& leds = *ColocaTablero(*mesa, kLeds);
  leds.UbicaEn(450, 420);
  EXPECT_TRUE(AlimentaTablero(llaves, TableroDeInterruptores::kPuertoVcc, TableroDeInterruptores::kPuertoGnd, p));
  EXPECT_TRUE(Cablea(leds.DireccionDePuerto(TableroDeLeds::kPuertoTierra), Libre(p, RielSuperior(1, 0), RielSuperior(1, 59))));
  // Per the comment above the function, pin 1 takes switch 0 and pin 3 is the output. Joining pin
  // 3 to pin 2 closes the loop onto the second input, and pin 3 also drives LED 0.
  EXPECT_TRUE(Cablea(llaves.DireccionDePuerto(0), JuntoAPin(chip, 1)));
  EXPECT_TRUE(UnePines(chip, 3, chip, 2));
  EXPECT_TRUE(Cablea(JuntoAPin(chip, 3), leds.DireccionDePuerto(0)));
  return mesa;
}

TEST(Barrido, UnaRealimentacionOscila) {
  // One wired switch and one LED give a 2-row table.
  auto mesa = Realimentacion();
  const std::vector<EntradaDeBarrido> entradas = EntradasPorDefecto(*mesa);
  const std::vector<SalidaDeBarrido> salidas = SalidasPorDefecto(*mesa);
  ASSERT_EQ(entradas.size(), 1u);
  ASSERT_EQ(salidas.size(), 1u);
  const ResultadoDeBarrido r = Barre(*mesa, entradas, salidas);
  ASSERT_EQ(r.problema, ProblemaDeBarrido::Ninguno);
  ASSERT_EQ(r.tabla.filas.size(), 2u);
  // Row 0 (a = 0): a NAND with one input at 0 outputs 1 whatever the feedback is, so it settles.
  // Row 1 (a = 1): the gate inverts its own output (1 gives 0, which gives 1, and so on), so the
  // row oscillates. Oscillation is not counted as memory.
  EXPECT_FALSE(r.tabla.filas[0].oscila);
  EXPECT_TRUE(r.tabla.filas[0].Salida(0));
  EXPECT_TRUE(r.tabla.filas[1].oscila);
  EXPECT_FALSE(r.TieneMemoria());
  // An oscillating row prints "oscila" in place of its output values.
  EXPECT_NE(TextoDeTabla(r.tabla, {"a"}, {"L1"}).find(" 1 | oscila\n"), std::string::npos);
}

TEST(Barrido, ElBiestableTieneMemoria) {
  auto mesa = Ejemplo("biestable.txt");
  // No switch board: the push-button that clocks the flip-flop is the input.
  const std::vector<EntradaDeBarrido> entradas = EntradasPorDefecto(*mesa);
  ASSERT_EQ(entradas.size(), 1u);
  // The default input comes from the push-button board, identified by its board number.
  EXPECT_EQ(Primero(*mesa, kPulsadores).Identificador(), entradas[0].tablero);
  const ResultadoDeBarrido r = Barre(*mesa, entradas, SalidasPorDefecto(*mesa));
  ASSERT_EQ(r.problema, ProblemaDeBarrido::Ninguno);
  // The memory report must contain the text kTextoMemoria.
  EXPECT_TRUE(r.TieneMemoria());
  EXPECT_NE(TextoDeMemoria(r.tabla, r.memoria, {"a"}, {"L1", "L2"}).find(kTextoMemoria), std::string::npos);
}

TEST(Barrido, NuncaCambiaLaMesaBarrida) {
  // The test runs once unpowered and once powered, since the sweep must hand back either power
  // state untouched.
  for (bool encendida : {false, true}) {
    SCOPED_TRACE(encendida);
    auto mesa = Ejemplo("sumador.txt");
    Tablero& llaves = Primero(*mesa, kInterruptores);
    // Switches 2 and 5 are set up first so that the snapshot holds non-default positions that the
    // sweep must restore. Posiciona belongs to TableroDeControles, hence the cast.
    static_cast<TableroDeControles&>(llaves).Posiciona(2, true);
    static_cast<TableroDeControles&>(llaves).Posiciona(5, true);
    if (encendida) ConmutaEncendido(*mesa);
    const std::string antes = Instantanea(*mesa);
    const ResultadoDeBarrido r = Barre(*mesa, EntradasPorDefecto(*mesa), SalidasPorDefecto(*mesa));
    EXPECT_EQ(r.problema, ProblemaDeBarrido::Ninguno);
    EXPECT_EQ(Instantanea(*mesa), antes);
  }
}

TEST(Copia, EsIgualAlOriginalYNoLoComparte) {
  // Both an example read from a file and the hand-built feedback table are copied, each while
  // powered on.
  for (const auto& monta : {std::function<std::unique_ptr<Mesa>()>([] { return Ejemplo("sumador.txt"); }),
                            std::function<std::unique_ptr<Mesa>()>(Realimentacion)}) {
    auto mesa = monta();
    ConmutaEncendido(*mesa);
    const std::string original = Instantanea(*mesa);
    std::unique_ptr<Mesa> copia = CopiaMesa(*mesa);
    EXPECT_EQ(Instantanea(*copia), original);
    // Acting on the copy leaves the original alone, and the copy still works.
    Tablero& llaves = Primero(*copia, kInterruptores);
    // Power is cycled around moving switch 0, so the copy actually re-evaluates. Its snapshot must
    // then differ while the original's stays the same.
    ConmutaEncendido(*copia);
    static_cast<TableroDeControles&>(llaves).Posiciona(0, true);
    ConmutaEncendido(*copia);
    EXPECT_EQ(Instantanea(*mesa), original);
    EXPECT_NE(Instantanea(*copia), original);
  }
}

TEST(Copia, ConservaElEstadoDeLosBiestables) {
  // A flip-flop toggled once on the bench: the copy holds the same Q.
  auto mesa = Ejemplo("biestable.txt");
  // Powered on, the flip-flop's Q shows on LED 0.
  ConmutaEncendido(*mesa);
  auto& boton = static_cast<TableroDeControles&>(Primero(*mesa, kPulsadores));
  const auto& leds = static_cast<const TableroDeLeds&>(Primero(*mesa, kLeds));
  const bool q = leds.EstadoDeLed(0);
  // One press and release, with EjecutaFunciones after each step, toggles Q once.
  for (bool v : {true, false}) {
    boton.Posiciona(0, v);
    EjecutaFunciones(*mesa);
  }
  ASSERT_NE(leds.EstadoDeLed(0), q);
  std::unique_ptr<Mesa> copia = CopiaMesa(*mesa);
  EXPECT_EQ(static_cast<const TableroDeLeds&>(Primero(*copia, kLeds)).EstadoDeLed(0), !q);
  // Running the copy again must keep the copied Q rather than recompute a reset value.
  EjecutaFunciones(*copia);
  EXPECT_EQ(static_cast<const TableroDeLeds&>(Primero(*copia, kLeds)).EstadoDeLed(0), !q);
}

TEST(Barrido, ElKDFDeUnaSalidaSeLeeEnMapelioConLaMismaTabla) {
  auto mesa = Ejemplo("sumador.txt");
  const ResultadoDeBarrido r = Barre(*mesa, EntradasPorDefecto(*mesa), SalidasPorDefecto(*mesa));
  for (int salida = 0; salida < r.tabla.salidas; ++salida) {
    // Each output becomes an 8-variable function named a to h. It is written as KDF text and read
    // back through LeeCamposKDF and AplicaKDF.
    const Funcion escrita = FuncionDeSalida(r.tabla, salida, U"abcdefgh");
    Funcion leida;
    ASSERT_TRUE(AplicaKDF(LeeCamposKDF(TextoKDF(escrita, FechaHoraSistema())), leida));
    ASSERT_EQ(leida.NumVar(), 8);
    for (int m = 0; m < 256; ++m)
      EXPECT_EQ(leida.Tabla(m), r.tabla.filas[static_cast<std::size_t>(m)].Salida(salida) ? ENTRADA_UNO : ENTRADA_CERO);
  }
  // The AND gate's two inputs come out as three variables.
  auto puerta = Ejemplo("compuerta_and.txt");
  const ResultadoDeBarrido y = Barre(*puerta, EntradasPorDefecto(*puerta), SalidasPorDefecto(*puerta));
  ASSERT_EQ(y.tabla.entradas, 2);
  Funcion leida;
  ASSERT_TRUE(AplicaKDF(LeeCamposKDF(TextoKDF(FuncionDeSalida(y.tabla, 0, U"ab"), "-")), leida));
  // FuncionDeSalida pads two inputs to three variables, giving the same eight entries as the
  // three-input case.
  EXPECT_EQ(leida, Funcion3(U"00000011"));
}

TEST(Barrido, EntradasYSalidasQueNoSirven) {
  auto mesa = Ejemplo("compuerta_and.txt");
  const int llaves = Primero(*mesa, kInterruptores).Identificador();
  const int leds = Primero(*mesa, kLeds).Identificador();
  const SalidaDeBarrido led{SalidaDeBarrido::Clase::Led, leds, 0};
  // Each case pairs the inputs and outputs handed to Barre with the problem it must report.
  struct Caso {
    const char* nombre;
    std::vector<EntradaDeBarrido> entradas;
    std::vector<SalidaDeBarrido> salidas;
    ProblemaDeBarrido problema;
  } casos[] = {
      {"sin entradas", {}, {led}, ProblemaDeBarrido::SinEntradas},
      {"nueve entradas", std::vector<EntradaDeBarrido>(9, {llaves, 0}), {led}, ProblemaDeBarrido::SinEntradas},
      {"un led como entrada", {{leds, 0}}, {led}, ProblemaDeBarrido::EntradaInexistente},
      {"el noveno interruptor", {{llaves, 8}}, {led}, ProblemaDeBarrido::EntradaInexistente},
      {"un interruptor dos veces", {{llaves, 0}, {llaves, 0}}, {led}, ProblemaDeBarrido::EntradaInexistente},
      {"sin salidas", {{llaves, 0}}, {}, ProblemaDeBarrido::SinSalidas},
      {"un led de un tablero de interruptores", {{llaves, 0}}, {{SalidaDeBarrido::Clase::Led, llaves, 0}},
       ProblemaDeBarrido::SalidaInexistente},
      {"un punto que no existe", {{llaves, 0}}, {{SalidaDeBarrido::Clase::Punto, leds, 9}},
       ProblemaDeBarrido::SalidaInexistente},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const ResultadoDeBarrido r = Barre(*mesa, c.entradas, c.salidas);
    EXPECT_EQ(r.problema, c.problema);
    // Every problem, including Ninguno if it came up, must have a non-empty description.
    EXPECT_FALSE(TextoDeProblema(r.problema).empty());
  }
}

TEST(Barrido, UnPuntoDeLaMesaComoSalida) {
  // The gate's output pin read as a point gives the same column as its LED.
  auto mesa = Ejemplo("compuerta_and.txt");
  Tablero& leds = Primero(*mesa, kLeds);
  // The protoboard hole at the far end of LED 0's wire is the gate's output, read directly as a
  // point.
  Puerto* hueco = leds.DireccionDePuerto(0)->OtroPuerto();
  ASSERT_NE(hueco, nullptr);
  Tablero* protoboard = nullptr;
  // There is no break, so the last protoboard found is used.
  for (auto& t : mesa->tablero)
    if (t->Tipo() == kProtoboard) protoboard = t.get();
  ASSERT_NE(protoboard, nullptr);
  // A Punto output is addressed by the protoboard's board number and the hole's port index.
  const SalidaDeBarrido punto{SalidaDeBarrido::Clase::Punto, protoboard->Identificador(), hueco->Indice()};
  const std::vector<SalidaDeBarrido> salidas = {SalidasPorDefecto(*mesa)[0], punto};
  const ResultadoDeBarrido r = Barre(*mesa, EntradasPorDefecto(*mesa), salidas);
  ASSERT_EQ(r.problema, ProblemaDeBarrido::Ninguno);
  for (const FilaDeVerdad& f : r.tabla.filas) EXPECT_EQ(f.Salida(0), f.Salida(1));
  // The output at position 1 is named "P2".
  EXPECT_EQ(NombreDeSalida(punto, 1), "P2");
}

TEST(PorDefecto, PrimerTableroDeLaIzquierdaHastaSuUltimoInterruptorCableado) {
  auto mesa = Ejemplo("compuerta_and.txt");
  Tablero& primero = Primero(*mesa, kInterruptores);
  // A second switch board further left, with nothing wired, is the first one.
  Tablero& otro = *ColocaTablero(*mesa, kInterruptores);
  // Placed 100 units to the left, the empty board comes first in TablerosDeEntradas. With nothing
  // wired on it, the default input list is empty.
  otro.UbicaEn(primero.EsquinaX() - 100, primero.EsquinaY());
  EXPECT_EQ(TablerosDeEntradas(*mesa).front(), &otro);
  EXPECT_TRUE(EntradasPorDefecto(*mesa).empty());
  // Moved 300 units to the right, the original board is first again, and its two wired switches 0
  // and 1 are the default inputs.
  otro.UbicaEn(primero.EsquinaX() + 300, primero.EsquinaY());
  EXPECT_EQ(EntradasPorDefecto(*mesa),
            (std::vector<EntradaDeBarrido>{{primero.Identificador(), 0}, {primero.Identificador(), 1}}));
  // Asking for 3 inputs extends the list past the last wired switch.
  EXPECT_EQ(EntradasPorDefecto(*mesa, 3).size(), 3u);
  // The default outputs are only LED 0 of the LED board, since only it is wired.
  EXPECT_EQ(SalidasPorDefecto(*mesa),
            (std::vector<SalidaDeBarrido>{{SalidaDeBarrido::Clase::Led, Primero(*mesa, kLeds).Identificador(), 0}}));
}

}  // namespace
