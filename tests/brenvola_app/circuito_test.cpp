// A working circuit built by gestures alone: a 7408 on a breadboard fed from
// a switch board and watched on an LED board, switched on, saved, cleared and
// loaded again.
#include <QTemporaryDir>

#include <fstream>
#include <sstream>

#include "banco.h"
#include "brenvola/mesa/archivo_circuito.h"

namespace banco {
namespace {

// Fixture that builds the AND circuit through simulated gestures and keeps pointers to its three
// boards; each test calls MontaAnd first, then drives the switches and reads the LED through the
// helpers below.
class CircuitoTest : public BancoTest {
 protected:
  // Column of the chip's pin 14 (row E) and pin 1 (row F).
  static constexpr int kColumna = 10;

  // Non-owning pointers into mesa's board list, set by MontaAnd. Loading a file replaces the
  // boards, so a test that reopens a circuit must rebind them, as the load test does by list
  // position.
  Tablero* proto = nullptr;
  Tablero* llaves = nullptr;
  Tablero* leds = nullptr;

  // Its ASSERTs only return from this helper, so every caller wraps it in ASSERT_NO_FATAL_FAILURE
  // to stop the test on a failed step.
  void MontaAnd() {
    proto = &Coloca(kOrdenProtoboard);
    llaves = &Coloca(kOrdenInterruptores);
    leds = &Coloca(kOrdenLeds);
    ASSERT_EQ(proto->Tipo(), kProtoboard);
    LlevaTablero(*llaves, {150, 420});
    LlevaTablero(*leds, {450, 420});
    ASSERT_EQ(llaves->EsquinaX(), 150);
    ASSERT_EQ(leds->EsquinaY(), 420);

    // Command 7008 adds the one chip, confirmed by the count, that is then plugged and wired as an
    // AND gate.
    Orden(7008);
    ASSERT_EQ(mesa.componentes.Cuantos(), 1);
    // With pin 14 at column 10, the wiring below puts pin 7 at column 16 (kColumna + 6) on the
    // lower half, and pins 1, 2 and 3 at columns 10, 11 and 12.
    LlevaChip(0, Hueco(*proto, Arriba(kColumna, 4)));
    ASSERT_TRUE(mesa.componentes[0].EstaInsertado());

    Tablero& f = *mesa.fuentedc;
    // Supply terminal 0 feeds upper rail 0 and terminal 4 feeds rail 1. Pin 14 later goes to rail
    // 0 and pin 7 to rail 1.
    ASSERT_TRUE(Cablea(Terminal(f, 0), Hueco(*proto, RielSuperior(0, 0))));
    ASSERT_TRUE(Cablea(Terminal(f, 4), Hueco(*proto, RielSuperior(1, 0))));
    // The wire starts from another hole in pin 14's column, not from the pin's own hole, because
    // the chip occupies that hole.
    ASSERT_TRUE(Cablea(Hueco(*proto, Arriba(kColumna, 0)), Hueco(*proto, RielSuperior(0, 10))));     // pin 14
    ASSERT_TRUE(Cablea(Hueco(*proto, Abajo(kColumna + 6, 4)), Hueco(*proto, RielSuperior(1, 56))));  // pin 7
    ASSERT_TRUE(Cablea(Terminal(*llaves, TableroDeInterruptores::kPuertoVcc), Hueco(*proto, RielSuperior(0, 1))));
    ASSERT_TRUE(Cablea(Terminal(*llaves, TableroDeInterruptores::kPuertoGnd), Hueco(*proto, RielSuperior(1, 2))));
    // Pin 1, pin 2 and pin 3 are reached through different rows (4, 3, 2) of their columns; only
    // the column decides which pin is joined.
    ASSERT_TRUE(Cablea(Terminal(*llaves, 0), Hueco(*proto, Abajo(kColumna, 4))));      // pin 1
    ASSERT_TRUE(Cablea(Terminal(*llaves, 3), Hueco(*proto, Abajo(kColumna + 1, 3))));  // pin 2
    ASSERT_TRUE(Cablea(Hueco(*proto, Abajo(kColumna + 2, 2)), Terminal(*leds, 0)));    // pin 3
    ASSERT_TRUE(Cablea(Terminal(*leds, TableroDeLeds::kPuertoTierra), Hueco(*proto, RielSuperior(1, 50))));
  }

  // The cast holds only because leds points at the board placed with kOrdenLeds, or at tablero[4]
  // after a load.
  bool Led(int i) { return static_cast<TableroDeLeds*>(leds)->EstadoDeLed(i); }

  // LED 0 for each setting of switches 0 and 1, starting from both off.
  std::vector<bool> TablaDeVerdad() {
    // The step's bits give (a, b) = (0,0), (1,0), (0,1), (1,1), so an AND gate yields {false,
    // false, false, true}.
    std::vector<bool> salida;
    for (int paso = 0; paso < 4; ++paso) {
      const bool a = paso & 1, b = paso & 2;
      // A switch is clicked only when its read state differs from the wanted one, so the walk
      // works from whatever state the switches hold.
      if ((llaves->EstadoDeEntrada(0) != 0) != a) Clic(Palanca(*llaves, 0));
      if ((llaves->EstadoDeEntrada(1) != 0) != b) Clic(Palanca(*llaves, 1));
      salida.push_back(Led(0));
    }
    return salida;
  }
};

TEST_F(CircuitoTest, AndGateBuiltByGesturesFollowsItsSwitches) {
  ASSERT_NO_FATAL_FAILURE(MontaAnd());
  // Laying boards, chip and wires by gestures marks the document modified.
  EXPECT_TRUE(doc.bModificado);
  EXPECT_FALSE(Led(0));
  Clic(InterruptorDeFuente());
  ASSERT_TRUE(mesa.bON);
  EXPECT_EQ(TablaDeVerdad(), (std::vector<bool>{false, false, false, true}));
  // A correct circuit raises no message at any point of the run.
  EXPECT_TRUE(dialogos.Mensajes().empty());
  // Switching off darkens the LED.
  Clic(InterruptorDeFuente());
  EXPECT_FALSE(mesa.bON);
  EXPECT_FALSE(Led(0));
}

TEST_F(CircuitoTest, SavedThroughNewAndOpenedAgainItSimulatesTheSame) {
  ASSERT_NO_FATAL_FAILURE(MontaAnd());
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  const std::string ruta = carpeta.filePath(QStringLiteral("and.txt")).toStdString();

  // New on the modified circuit: answer Yes, name the file.
  dialogos.respuestas.push_back(Respuesta::Si);
  dialogos.archivos.push_back(ruta);
  Orden(kOrdenNuevo);
  ASSERT_EQ(dialogos.Mensajes().size(), 1u);
  EXPECT_EQ(dialogos.Mensajes()[0].titulo, "Circuito modificado");
  EXPECT_EQ(dialogos.Mensajes()[0].texto, "¿Guardar los cambios del circuito?");
  EXPECT_EQ(dialogos.Mensajes()[0].icono, Icono::Pregunta);
  EXPECT_EQ(dialogos.Mensajes()[0].botones, Botones::SiNoCancelar);
  // New leaves only two boards and no wires, and it names the window "Nuevo circuito".
  EXPECT_EQ(mesa.tablero.size(), 2u);
  EXPECT_EQ(mesa.cables.lista.size(), 0u);
  EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Nuevo circuito"));
  EXPECT_TRUE(doc.bEsNuevo);
  EXPECT_FALSE(doc.bModificado);
  std::ifstream guardado(ruta);
  std::string primera;
  std::getline(guardado, primera);
  // The saved file must begin with its version header.
  EXPECT_EQ(primera.substr(0, 13), "Version 0.9.7");

  // A second queued path answers the open dialog.
  dialogos.archivos.push_back(ruta);
  Orden(kOrdenRecuperar);
  EXPECT_FALSE(doc.bEsNuevo);
  EXPECT_FALSE(doc.bModificado);
  EXPECT_EQ(ventana->windowTitle(), QString::fromStdString(ruta));
  // Five boards come back: the two left by New plus the three placed by MontaAnd. The ten wires
  // laid there come back too.
  ASSERT_EQ(mesa.tablero.size(), 5u);
  ASSERT_EQ(mesa.componentes.Cuantos(), 1);
  EXPECT_TRUE(mesa.componentes[0].EstaInsertado());
  EXPECT_EQ(mesa.cables.lista.size(), 10u);
  // Loaded boards are new objects, so the pointers are rebound to positions 2, 3 and 4, which
  // match the placement order in MontaAnd.
  proto = mesa.tablero[2].get();
  llaves = mesa.tablero[3].get();
  leds = mesa.tablero[4].get();

  Clic(InterruptorDeFuente());
  ASSERT_TRUE(mesa.bON);
  EXPECT_EQ(TablaDeVerdad(), (std::vector<bool>{false, false, false, true}));
}

TEST_F(CircuitoTest, SaveOfALoadedCircuitWritesOnlyWhenModified) {
  ASSERT_NO_FATAL_FAILURE(MontaAnd());
  QTemporaryDir carpeta;
  const std::string ruta = carpeta.filePath(QStringLiteral("c.txt")).toStdString();
  // The first save has no name yet, so it uses one file dialog.
  dialogos.archivos.push_back(ruta);
  Orden(kOrdenAlmacenar);
  EXPECT_FALSE(doc.bEsNuevo);
  EXPECT_FALSE(doc.bModificado);
  EXPECT_EQ(ventana->windowTitle(), QString::fromStdString(ruta));
  // Deleting the file lets the next steps tell, from whether the file exists, if Save wrote
  // anything.
  ASSERT_TRUE(QFile::remove(QString::fromStdString(ruta)));
  // Up to date: Save writes nothing and asks nothing.
  Orden(kOrdenAlmacenar);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(ruta)));
  // After a change it writes to the same name without asking.
  LlevaTablero(*leds, {460, 430});
  EXPECT_TRUE(doc.bModificado);
  Orden(kOrdenAlmacenar);
  EXPECT_TRUE(QFile::exists(QString::fromStdString(ruta)));
  EXPECT_FALSE(doc.bModificado);
  EXPECT_EQ(dialogos.llamadas.size(), 1u);  // only the first save dialog
}

TEST_F(CircuitoTest, WithTheModuleOnWiresChipsAndBoardsStayPut) {
  ASSERT_NO_FATAL_FAILURE(MontaAnd());
  Clic(InterruptorDeFuente());
  ASSERT_TRUE(mesa.bON);
  const size_t cables = mesa.cables.lista.size();
  // A free hole starts no wire.
  Arrastra(Hueco(*proto, Arriba(30, 0)), Hueco(*proto, Arriba(31, 0)));
  EXPECT_EQ(mesa.cables.lista.size(), cables);
  // Right-clicking a wire or the chip removes nothing.
  const Cable primero = mesa.cables.lista[0];
  // This right-clicks a point on the first wire: the start's x, halfway between the ends' y.
  Clic({primero.AX(), (primero.AY() + primero.BY()) / 2}, Qt::RightButton);
  // The x is the centre of column 13, which lies inside the chip's columns 10 to 16. The y of 137
  // is relative to the breadboard and falls on the chip's body.
  Clic(Mas(*proto, {Protoboard::CentroDePuerto(Arriba(kColumna + 3, 4)).x, 137}), Qt::RightButton);
  EXPECT_EQ(mesa.cables.lista.size(), cables);
  EXPECT_EQ(mesa.componentes.Cuantos(), 1);
  // The chip cannot be picked up and boards cannot be dragged.
  const Punto chip = mesa.componentes[0].Ubicacion();
  Arrastra(Mas(*proto, {Protoboard::CentroDePuerto(Arriba(kColumna + 3, 4)).x, 137}), {600, 600});
  EXPECT_EQ(mesa.componentes[0].Ubicacion(), chip);
  EXPECT_TRUE(mesa.componentes[0].EstaInsertado());
  LlevaTablero(*leds, {600, 600});
  // A drag while on leaves the LED board at the x of 450 set in MontaAnd.
  EXPECT_EQ(leds->EsquinaX(), 450);
  // Nor removed.
  Clic(Asa(*leds), Qt::RightButton);
  EXPECT_EQ(mesa.tablero.size(), 5u);
  EXPECT_TRUE(dialogos.Mensajes().empty());
}

TEST_F(CircuitoTest, RemovingTheOutputWireDarkensTheLed) {
  ASSERT_NO_FATAL_FAILURE(MontaAnd());
  // Find the wire that ends on LED 0 and right-click its middle leg.
  const Punto led = Terminal(*leds, 0);
  int k = -1;
  // The output wire was laid from pin 3 to LED 0, so the LED terminal is its B end.
  for (size_t i = 0; i < mesa.cables.lista.size(); ++i)
    if (mesa.cables.lista[i].BX() == led.x && mesa.cables.lista[i].BY() == led.y) k = static_cast<int>(i);
  ASSERT_GE(k, 0);
  const Cable c = mesa.cables.lista[static_cast<size_t>(k)];
  // P(2) is one of the wire's six path points, used here as a point on its middle leg.
  Clic(c.P(2), Qt::RightButton);
  // One of the ten wires is gone.
  EXPECT_EQ(mesa.cables.lista.size(), 9u);
  EXPECT_TRUE(leds->DireccionDePuerto(0)->EstaLibre());
  Clic(InterruptorDeFuente());
  // Both switches go high from off. In the full circuit that lit the LED; with the output wire
  // gone the LED stays dark.
  Clic(Palanca(*llaves, 0));
  Clic(Palanca(*llaves, 1));
  EXPECT_FALSE(Led(0));
}

TEST_F(CircuitoTest, DraggingTheBreadboardCarriesItsChipAndWireEnds) {
  ASSERT_NO_FATAL_FAILURE(MontaAnd());
  const Punto chip = mesa.componentes[0].Ubicacion();
  std::vector<Cable> antes = mesa.cables.lista;
  // Release away from the last move: everything still lands together.
  const Punto asa = Asa(*proto);
  Presiona(asa);
  Mueve({asa.x + 10, asa.y + 15});
  // Release is 10, 15 past the last move. The board lands at the release offset of 20, 30, from
  // (110, 110) to (130, 140).
  Suelta({asa.x + 20, asa.y + 30});
  EXPECT_EQ(proto->EsquinaX(), 130);
  EXPECT_EQ(proto->EsquinaY(), 140);
  EXPECT_EQ(mesa.componentes[0].Ubicacion(), (Punto{chip.x + 20, chip.y + 30}));
  const int id = proto->Identificador();
  for (size_t i = 0; i < antes.size(); ++i) {
    const Cable& c = mesa.cables.lista[i];
    const Punto movido{antes[i].AX() + 20, antes[i].AY() + 30};
    // Only wire ends on the breadboard follow it; ends on other boards stay where they were.
    EXPECT_EQ(c.P(0), antes[i].TableroA() == id ? movido : antes[i].P(0)) << i;
    const Punto movidoB{antes[i].BX() + 20, antes[i].BY() + 30};
    EXPECT_EQ(c.P(5), antes[i].TableroB() == id ? movidoB : antes[i].P(5)) << i;
  }
  // A wire between two holes of the breadboard moves whole.
  for (size_t i = 0; i < antes.size(); ++i)
    if (antes[i].TableroA() == id && antes[i].TableroB() == id) {
      for (int p = 0; p < 6; ++p)
        EXPECT_EQ(mesa.cables.lista[i].P(p), (Punto{antes[i].P(p).x + 20, antes[i].P(p).y + 30}));
    }
  // And the circuit still works.
  Clic(InterruptorDeFuente());
  EXPECT_EQ(TablaDeVerdad(), (std::vector<bool>{false, false, false, true}));
}

TEST_F(CircuitoTest, BoardsWithWiresOrChipsAreNotRemoved) {
  ASSERT_NO_FATAL_FAILURE(MontaAnd());
  for (Tablero* t : {proto, llaves, leds}) {
    // Clearing the calls makes each pass check only the message its own right-click raised.
    dialogos.llamadas.clear();
    Clic(Asa(*t), Qt::RightButton);
    ASSERT_EQ(dialogos.Mensajes().size(), 1u);
    EXPECT_EQ(dialogos.Mensajes()[0].titulo, "Información");
    EXPECT_EQ(dialogos.Mensajes()[0].texto, "Primero debe retirar los cables y componentes.");
    EXPECT_EQ(dialogos.Mensajes()[0].icono, Icono::Error);
    EXPECT_EQ(dialogos.Mensajes()[0].botones, Botones::Aceptar);
  }
  // None of the three wired boards is removed, so the table still has five.
  EXPECT_EQ(mesa.tablero.size(), 5u);
}

}  // namespace
}  // namespace banco
