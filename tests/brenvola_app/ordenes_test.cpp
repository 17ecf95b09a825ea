// Commands of the menu and toolbar: confirmations, refusals and their exact
// messages, captions, the clock board, chips, the wire colour, the tick and
// the shut-down.
#include <QApplication>
#include <QTemporaryDir>
#include <QToolBar>

#include <algorithm>
#include <functional>

#include "banco.h"
#include "brenvola/mesa/archivo_circuito.h"
#include "brenvola/recursos/recursos.h"

namespace banco {
namespace {

using OrdenesTest = BancoTest;

struct Mensaje {
  std::string titulo;
  std::string texto;
  Icono icono;
};
bool operator==(const Mensaje& a, const DialogosDePrueba::Llamada& b) {
  return a.titulo == b.titulo && a.texto == b.texto && a.icono == b.icono && b.botones == Botones::Aceptar;
}

// A command refused while the module is on, with its message.
struct Rechazo {
  const char* nombre;
  int orden;  // 0: close the window
  const char* texto;
};

TEST_F(OrdenesTest, CommandsRefusedWhileTheModuleIsOn) {
  const Rechazo casos[] = {
      {"New", kOrdenNuevo, "Apague el módulo antes de crear un nuevo circuito."},
      {"Open", kOrdenRecuperar, "Apague el módulo antes de recuperar un circuito."},
      {"Exit", kOrdenSalir, "Apague el módulo antes de salir del programa."},
      {"close box", 0, "Apague el módulo antes de salir del programa."},
  };
  Coloca(kOrdenLeds);
  Clic(InterruptorDeFuente());
  ASSERT_TRUE(mesa.bON);
  for (const Rechazo& c : casos) {
    SCOPED_TRACE(c.nombre);
    dialogos.llamadas.clear();
    if (c.orden == 0)
      ventana->close();
    else
      Orden(c.orden);
    QApplication::processEvents();  // Exit posts its close request
    ASSERT_EQ(dialogos.llamadas.size(), 1u);
    EXPECT_TRUE((Mensaje{"Información", c.texto, Icono::Error} == dialogos.llamadas[0]));
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_EQ(mesa.tablero.size(), 3u);
    EXPECT_TRUE(ventana->Reloj().Activo());
  }
}

TEST_F(OrdenesTest, NewOnAnUntouchedCircuitDoesNothing) {
  Tablero* fuente = mesa.fuentedc;
  Orden(kOrdenNuevo);
  EXPECT_TRUE(dialogos.llamadas.empty());
  EXPECT_EQ(mesa.fuentedc, fuente);
  EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Brenvola 0.9.7"));
}

// The save confirmation of New on a modified, never saved circuit.
struct Confirmacion {
  const char* nombre;
  Respuesta respuesta;
  bool daNombre;  // the save dialog gets a file name
  size_t tablerosDespues;
  std::vector<std::string> mensajes;
  bool esNuevo, modificado;
};

TEST_F(OrdenesTest, NewAsksToSaveAModifiedCircuit) {
  const std::string pregunta = "¿Guardar los cambios del circuito?";
  const Confirmacion casos[] = {
      {"No discards", Respuesta::No, false, 2, {pregunta}, true, false},
      {"Cancel keeps", Respuesta::Cancelar, false, 3, {pregunta}, true, true},
      {"Yes saves first", Respuesta::Si, true, 2, {pregunta}, true, false},
      {"Yes, save dialog cancelled",
       Respuesta::Si,
       false,
       3,
       {pregunta, "El nuevo circuito no fue almacenado.", "Error en la grabación del nuevo circuito."},
       true,
       true},
  };
  QTemporaryDir carpeta;
  for (const Confirmacion& c : casos) {
    SCOPED_TRACE(c.nombre);
    LimpiaMesa(mesa);
    InicializaMesa(mesa);
    doc.bEsNuevo = true;
    Coloca(kOrdenProtoboard);
    ASSERT_TRUE(doc.bModificado);
    dialogos.llamadas.clear();
    dialogos.respuestas = {c.respuesta};
    dialogos.archivos.clear();
    if (c.daNombre) dialogos.archivos.push_back(carpeta.filePath(QStringLiteral("n.txt")).toStdString());
    Orden(kOrdenNuevo);
    EXPECT_EQ(TextosDeMensajes(), c.mensajes);
    EXPECT_EQ(mesa.tablero.size(), c.tablerosDespues);
    EXPECT_EQ(doc.bEsNuevo, c.esNuevo);
    EXPECT_EQ(doc.bModificado, c.modificado);
    if (c.daNombre) {
      EXPECT_TRUE(QFile::exists(carpeta.filePath(QStringLiteral("n.txt"))));
    }
  }
}

TEST_F(OrdenesTest, OpenAfterSavingThenCancellingKeepsTheCircuitModifiedAndNew) {
  QTemporaryDir carpeta;
  Coloca(kOrdenInterruptores);
  dialogos.respuestas = {Respuesta::Si};
  dialogos.archivos = {carpeta.filePath(QStringLiteral("a.txt")).toStdString(), std::nullopt};
  Orden(kOrdenRecuperar);
  EXPECT_TRUE(QFile::exists(carpeta.filePath(QStringLiteral("a.txt"))));
  EXPECT_TRUE(doc.bModificado);
  EXPECT_TRUE(doc.bEsNuevo);
  EXPECT_EQ(mesa.tablero.size(), 3u);
  // So the next Save asks for a name again.
  dialogos.llamadas.clear();
  dialogos.archivos = {std::nullopt};
  Orden(kOrdenAlmacenar);
  ASSERT_FALSE(dialogos.llamadas.empty());
  EXPECT_EQ(dialogos.llamadas[0].tipo, DialogosDePrueba::Tipo::Guardar);
}

TEST_F(OrdenesTest, SaveFailuresAreReported) {
  // Save as, cancelled.
  Orden(kOrdenAlmacenarEn);
  EXPECT_EQ(TextosDeMensajes(), (std::vector<std::string>{"El nuevo circuito no fue almacenado.",
                                                          "Error en la grabación del nuevo circuito."}));
  EXPECT_TRUE(
      (Mensaje{"Información", "Error en la grabación del nuevo circuito.", Icono::Error} == dialogos.Mensajes()[1]));
  EXPECT_TRUE(doc.bEsNuevo);
  // Save of a named circuit that cannot be written.
  dialogos.llamadas.clear();
  doc.bEsNuevo = false;
  doc.bModificado = true;
  doc.szFile = "/no/existe/carpeta/c.txt";
  Orden(kOrdenAlmacenar);
  ASSERT_EQ(dialogos.Mensajes().size(), 2u);
  EXPECT_TRUE(
      (Mensaje{"Información", "Error en el almacenamiento del circuito.", Icono::Error} == dialogos.Mensajes()[1]));
  EXPECT_TRUE(doc.bModificado);
  // The same failure inside the confirmation abandons New.
  dialogos.llamadas.clear();
  Coloca(kOrdenLeds);
  dialogos.respuestas = {Respuesta::Si};
  Orden(kOrdenNuevo);
  EXPECT_EQ(TextosDeMensajes().back(), "Error en el almacenamiento del circuito.");
  EXPECT_EQ(mesa.tablero.size(), 3u);
}

TEST_F(OrdenesTest, SaveAsNamesTheWindowAndClearsTheFlags) {
  QTemporaryDir carpeta;
  const std::string ruta = carpeta.filePath(QStringLiteral("x.txt")).toStdString();
  Coloca(kOrdenPulsadores);
  dialogos.archivos = {ruta};
  for (QAction* a : ventana->BarraDeHerramientas()->actions())
    if (a->data().toInt() == kOrdenAlmacenar) a->trigger();
  EXPECT_EQ(ventana->windowTitle(), QString::fromStdString(ruta));
  EXPECT_FALSE(doc.bEsNuevo);
  EXPECT_FALSE(doc.bModificado);
  EXPECT_TRUE(dialogos.Mensajes().empty());
}

TEST_F(OrdenesTest, BoardCommandsPlaceBoardsAndMarkTheCircuit) {
  const std::pair<int, int> casos[] = {{kOrdenProtoboard, kProtoboard},
                                       {kOrdenInterruptores, kInterruptores},
                                       {kOrdenPulsadores, kPulsadores},
                                       {kOrdenLeds, kLeds},
                                       {kOrdenSieteSegmentos, kSieteSegmentos}};
  // The first lands on the cascade's first place; each later one lands where
  // it covers none of the boards already there.
  std::vector<const Tablero*> puestos{mesa.fuentedc};
  auto seCruzan = [](const Tablero& a, const Tablero& b) {
    return a.EsquinaX() < b.EsquinaX() + b.Anchura() && b.EsquinaX() < a.EsquinaX() + a.Anchura() &&
           a.EsquinaY() < b.EsquinaY() + b.Altura() && b.EsquinaY() < a.EsquinaY() + a.Altura();
  };
  for (auto [orden, tipo] : casos) {
    doc.bModificado = false;
    Tablero& t = Coloca(orden);
    EXPECT_EQ(t.Tipo(), tipo);
    if (puestos.size() == 1) {
      EXPECT_EQ((Punto{t.EsquinaX(), t.EsquinaY()}), (Punto{110, 110}));
    }
    for (const Tablero* otro : puestos) EXPECT_FALSE(seCruzan(t, *otro)) << tipo;
    puestos.push_back(&t);
    EXPECT_TRUE(doc.bModificado);
  }
  // The PLA board does not mark the circuit.
  doc.bModificado = false;
  EXPECT_EQ(Coloca(kOrdenPLA).Tipo(), kPLA);
  EXPECT_FALSE(doc.bModificado);
}

TEST_F(OrdenesTest, ClockCommandShowsTheHiddenClockAtItsPlace) {
  auto* reloj = static_cast<TableroDeTemporizadores*>(mesa.reloj);
  Orden(kOrdenTemporizador);
  EXPECT_TRUE(reloj->EstaVisible());
  EXPECT_EQ((Punto{reloj->EsquinaX(), reloj->EsquinaY()}), (Punto{100, 400}));
  EXPECT_TRUE(doc.bModificado);
  // Shown: the command changes nothing, even after a move.
  LlevaTablero(*reloj, {300, 500});
  doc.bModificado = false;
  Orden(kOrdenTemporizador);
  EXPECT_EQ((Punto{reloj->EsquinaX(), reloj->EsquinaY()}), (Punto{300, 500}));
  EXPECT_FALSE(doc.bModificado);
  // Hidden by a right-click on its handle, it comes back at (100, 400).
  Clic(Asa(*reloj), Qt::RightButton);
  EXPECT_FALSE(reloj->EstaVisible());
  EXPECT_TRUE(doc.bModificado);
  Orden(kOrdenTemporizador);
  EXPECT_EQ((Punto{reloj->EsquinaX(), reloj->EsquinaY()}), (Punto{100, 400}));
}

TEST_F(OrdenesTest, ChipItemsCreateChipsAtTheWaitingPlaceEvenWhenOn) {
  Orden(7000);
  ventana->Comando(74);  // no such command
  ASSERT_EQ(mesa.componentes.Cuantos(), 1);
  EXPECT_EQ(mesa.componentes[0].Codigo(), 7000);
  EXPECT_EQ(mesa.componentes[0].Ubicacion(), (Punto{20, 50}));
  EXPECT_FALSE(doc.bModificado);
  Clic(InterruptorDeFuente());
  Orden(7669);
  ASSERT_EQ(mesa.componentes.Cuantos(), 2);
  // It cannot be picked up while on.
  const Componente& c = mesa.componentes[1];
  Arrastra({c.Ubicacion().x + 10, c.Ubicacion().y + 10}, {400, 400});
  EXPECT_EQ(mesa.componentes[1].Ubicacion(), (Punto{20, 50}));
}

// The window asks for the colour; a cancelled chooser changes nothing, and
// the custom colours start as a grey ramp and are kept from one choice to the
// next.
TEST_F(OrdenesTest, TheColourChooserKeepsItsCustomColoursAndCancelChangesNothing) {
  std::array<Color, 16> propios{};
  propios[3] = Rgb(1, 2, 3);
  dialogos.personalizadosNuevos = propios;
  ventana->Comando(kOrdenColorDeCable);  // cancelled
  EXPECT_EQ(mesa.cables.ColorActual(), Rgb(0, 0, 255));
  dialogos.personalizadosNuevos.reset();
  dialogos.colores = {Rgb(10, 20, 30)};
  ventana->Comando(kOrdenColorDeCable);
  EXPECT_EQ(mesa.cables.ColorActual(), Rgb(10, 20, 30));
  ASSERT_EQ(dialogos.llamadas.size(), 2u);
  EXPECT_EQ(dialogos.llamadas[0].colorInicial, Rgb(0, 0, 255));
  EXPECT_EQ(dialogos.llamadas[0].personalizados[0], Rgb(1, 1, 1));
  EXPECT_EQ(dialogos.llamadas[0].personalizados[1], Rgb(16, 16, 16));
  EXPECT_EQ(dialogos.llamadas[0].personalizados[15], Rgb(240, 240, 240));
  EXPECT_EQ(dialogos.llamadas[1].personalizados, propios);
}

TEST_F(OrdenesTest, ColourButtonSetsTheColourOfNewWires) {
  dialogos.colores = {Rgb(200, 10, 20)};
  for (QAction* a : ventana->BarraDeHerramientas()->actions())
    if (a->data().toInt() == kOrdenColorDeCable) a->trigger();
  ASSERT_EQ(dialogos.llamadas.size(), 1u);
  EXPECT_EQ(dialogos.llamadas[0].tipo, DialogosDePrueba::Tipo::Color);
  EXPECT_EQ(mesa.cables.ColorActual(), Rgb(200, 10, 20));
  Tablero& t = Coloca(kOrdenLeds);
  ASSERT_TRUE(Cablea(Terminal(*mesa.fuentedc, 4), Terminal(t, TableroDeLeds::kPuertoTierra)));
  EXPECT_EQ(mesa.cables.lista[0].ColorDeCable(), Rgb(200, 10, 20));
}

// The clock steps on ticks only while the module is on and the clock is
// shown; its first output, watched on an LED, toggles at every step.
TEST_F(OrdenesTest, TickStepsThePoweredClockOnlyWhenOnAndShown) {
  auto* reloj = static_cast<TableroDeTemporizadores*>(mesa.reloj);
  Orden(kOrdenTemporizador);
  auto& leds = static_cast<TableroDeLeds&>(Coloca(kOrdenLeds));
  LlevaTablero(leds, {400, 300});
  Tablero& f = *mesa.fuentedc;
  ASSERT_TRUE(Cablea(Terminal(f, 5), Terminal(*reloj, TableroDeTemporizadores::kPuertoGnd)));
  ASSERT_TRUE(Cablea(Terminal(f, 1), Terminal(*reloj, TableroDeTemporizadores::kPuertoVcc)));
  ASSERT_TRUE(Cablea(Terminal(*reloj, 0), Terminal(leds, 0)));
  ASSERT_TRUE(Cablea(Terminal(leds, TableroDeLeds::kPuertoTierra), Terminal(f, 6)));
  ventana->Tic();
  EXPECT_EQ(reloj->Contador(), 0);  // off
  Clic(InterruptorDeFuente());
  std::vector<bool> led;
  for (int i = 0; i < 4; ++i) {
    ventana->Tic();
    led.push_back(leds.EstadoDeLed(0));
  }
  EXPECT_EQ(reloj->Contador(), 4);
  EXPECT_EQ(led, (std::vector<bool>{led[0], !led[0], led[0], !led[0]}));
  // Hidden (only possible while off), it no longer steps.
  Clic(InterruptorDeFuente());
  reloj->Oculta();
  Clic(InterruptorDeFuente());
  const int parado = reloj->Contador();
  ventana->Tic();
  EXPECT_EQ(reloj->Contador(), parado);
}

TEST_F(OrdenesTest, ClosingAsksToSaveAndShutsTheBenchDown) {
  Coloca(kOrdenLeds);
  dialogos.respuestas = {Respuesta::Cancelar};
  Orden(kOrdenSalir);
  QApplication::processEvents();
  EXPECT_EQ(TextosDeMensajes(), (std::vector<std::string>{"¿Guardar los cambios del circuito?"}));
  EXPECT_TRUE(ventana->isVisible());
  EXPECT_FALSE(ventana->Cerrada());
  dialogos.respuestas = {Respuesta::No};
  Orden(kOrdenSalir);
  QApplication::processEvents();
  EXPECT_FALSE(ventana->isVisible());
  EXPECT_TRUE(ventana->Cerrada());
  EXPECT_FALSE(ventana->Reloj().Activo());
  EXPECT_TRUE(mesa.tablero.empty());
  EXPECT_EQ(mesa.pin, nullptr);
}

}  // namespace
}  // namespace banco

namespace banco {
namespace {

// A message box during which timer ticks keep arriving, as they do under a
// real modal box.
class DialogosConTics : public DialogosDePrueba {
 public:
  std::function<void()> alMostrar;
  int abiertos = 0;
  int maximoAbiertos = 0;
  Respuesta Mensaje(const std::string& titulo, const std::string& texto, Icono icono, Botones botones) override {
    ++abiertos;
    maximoAbiertos = std::max(maximoAbiertos, abiertos);
    if (alMostrar)
      for (int i = 0; i < 3; ++i) alMostrar();
    const Respuesta r = DialogosDePrueba::Mensaje(titulo, texto, icono, botones);
    --abiertos;
    return r;
  }
};

TEST_F(OrdenesTest, TicksDuringTheFeedbackMessageStackNothing) {
  DialogosConTics conTics;
  InstaladorDeDialogos instalado2(conTics);
  conTics.alMostrar = [this] { ventana->Tic(); };
  MontaInversorRealimentado();
  if (HasFatalFailure()) return;
  Clic(InterruptorDeFuente());
  ASSERT_TRUE(mesa.bON);
  const std::string texto =
      "El circuito posee realimentaciones y el límite de\n"
      "iteraciones para hallar una solución fue alcanzado.\n"
      "La simulación continuará con el último estado obtenido.";
  // Switching on settles a powered ring at least once; every settle that hits
  // the limit shows one message, and the ticks inside it did nothing.
  const size_t alEncender = conTics.Mensajes().size();
  ASSERT_GE(alEncender, 1u);
  EXPECT_EQ(conTics.Mensajes()[0].texto, texto);
  EXPECT_EQ(conTics.Mensajes()[0].titulo, "Información");
  EXPECT_EQ(conTics.Mensajes()[0].icono, Icono::Ninguno);
  EXPECT_EQ(conTics.maximoAbiertos, 1);
  // A tick outside any message settles again and keeps the oscillation mark;
  // the switch-on's message was this switch-on's one, so no box opens.
  ventana->Tic();
  EXPECT_EQ(conTics.Mensajes().size(), alEncender);
  EXPECT_EQ(ventana->TextoDeEstado(1), VentanaPrincipal::TextoDeOscilacion());
  EXPECT_EQ(conTics.maximoAbiertos, 1);
}

}  // namespace
}  // namespace banco
