// The Ayuda menu: the quick guide in its own scrollable window, and the
// shipped examples, each opening as a new unsaved circuit named after it.
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTextBrowser>

#include "banco.h"
#include "brenvola/app/ejemplos.h"
#include "brenvola/boards/tablero_de_interruptores.h"
#include "brenvola/boards/tablero_de_leds.h"

namespace banco {
namespace {

using AyudaTest = BancoTest;

// Returns the submenu hung on the action whose text equals `texto` exactly. Actions without a
// submenu are skipped, and null comes back when none matches, so the caller's ASSERT_NE reports a
// renamed entry.
QMenu* Submenu(QMenu* menu, const QString& texto) {
  for (QAction* a : menu->actions())
    if (a->menu() != nullptr && a->text() == texto) return a->menu();
  return nullptr;
}

// Scans only the top-level actions of the menu bar for the one titled exactly "Ayuda" and returns
// its menu, or null when there is none.
QMenu* Ayuda(QMenuBar* barra) {
  for (QAction* a : barra->actions())
    if (a->text() == QStringLiteral("Ayuda")) return a->menu();
  return nullptr;
}

TEST_F(AyudaTest, TheQuickGuideOpensInAScrollableWindow) {
  Orden(kOrdenGuia);
  auto* guia = ventana->findChild<QDialog*>(QStringLiteral("GuiaRapida"));
  ASSERT_NE(guia, nullptr);
  EXPECT_TRUE(guia->isVisible());
  EXPECT_EQ(guia->windowTitle(), QStringLiteral("Guía rápida"));
  auto* texto = guia->findChild<QTextBrowser*>();
  ASSERT_NE(texto, nullptr);
  const QString contenido = texto->toPlainText();
  for (const char* tema :
       {"Montar el circuito", "Alimentar", "Encender", "Cómo leer la protoboard", "Sonda", "Ver niveles",
        "Patas de los chips", "patillaje", "Zoom", "Deshacer", "Rehacer", "Ayuda > Ejemplos"})
    EXPECT_TRUE(contenido.contains(QString::fromUtf8(tema))) << tema;
  // At 300 by 200 the guide's text overflows. processEvents lets the layout settle before the
  // scroll bar is read, and a maximum above 0 means the text scrolls.
  guia->resize(300, 200);
  QApplication::processEvents();
  EXPECT_GT(texto->verticalScrollBar()->maximum(), 0) << "the guide scrolls";
  // The bench stays usable beside it.
  EXPECT_FALSE(guia->isModal());
  guia->close();
}

TEST_F(AyudaTest, TheExamplesMenuListsTheShippedCircuits) {
  QMenu* ejemplos = Submenu(Ayuda(ventana->menuBar()), QStringLiteral("Ejemplos"));
  ASSERT_NE(ejemplos, nullptr);
  const std::vector<Ejemplo> lista = Ejemplos();
  ASSERT_FALSE(lista.empty());
  EXPECT_EQ(lista[0].titulo, "Compuerta AND con interruptores y led");
  // There must be exactly one action per shipped example, in the same order, so the loop can pair
  // menu action i with entry i of Ejemplos().
  ASSERT_EQ(ejemplos->actions().size(), static_cast<qsizetype>(lista.size()));
  for (size_t i = 0; i < lista.size(); ++i)
    EXPECT_EQ(ejemplos->actions()[static_cast<qsizetype>(i)]->text().toStdString(), lista[i].titulo);
}

TEST_F(AyudaTest, AnExampleOpensAsANewUnsavedCircuitThatWorks) {
  QMenu* ejemplos = Submenu(Ayuda(ventana->menuBar()), QStringLiteral("Ejemplos"));
  ASSERT_NE(ejemplos, nullptr);
  ASSERT_FALSE(ejemplos->actions().isEmpty());
  // The first action opens the AND example, whose title the window shows after the prefix
  // "Ejemplo: ".
  ejemplos->actions()[0]->trigger();
  EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Ejemplo: Compuerta AND con interruptores y led"));
  EXPECT_TRUE(doc.bEsNuevo);
  EXPECT_FALSE(doc.bModificado);
  ASSERT_EQ(mesa.componentes.Cuantos(), 1);
  // Opening an example leaves nothing to undo.
  EXPECT_FALSE(ventana->Accion(kOrdenDeshacer)->isEnabled());

  // Switched on and driven by the mouse, the LED follows both switches.
  Tablero* llaves = nullptr;
  Tablero* leds = nullptr;
  // Both pointers keep the last board of each type found on the table.
  for (auto& t : mesa.tablero) {
    if (t->Tipo() == kInterruptores) llaves = t.get();
    if (t->Tipo() == kLeds) leds = t.get();
  }
  ASSERT_NE(llaves, nullptr);
  ASSERT_NE(leds, nullptr);
  // The cast rests on the Tipo() == kLeds check that picked this board.
  auto* luces = static_cast<TableroDeLeds*>(leds);
  Clic(InterruptorDeFuente());
  ASSERT_TRUE(mesa.bON);
  EXPECT_FALSE(luces->EstadoDeLed(0));
  // One switch alone keeps the AND output low, and only with both switched does the LED light.
  Clic(Palanca(*llaves, 0));
  EXPECT_FALSE(luces->EstadoDeLed(0));
  Clic(Palanca(*llaves, 1));
  EXPECT_TRUE(luces->EstadoDeLed(0));
  // The supply is switched off before saving.
  Clic(InterruptorDeFuente());

  // Saving asks for a name: the shipped file is never written over.
  dialogos.llamadas.clear();
  Orden(kOrdenAlmacenar);
  ASSERT_FALSE(dialogos.llamadas.empty());
  EXPECT_EQ(dialogos.llamadas[0].tipo, DialogosDePrueba::Tipo::Guardar);
}

TEST_F(AyudaTest, NewClearsAnOpenedExample) {
  ASSERT_TRUE(ventana->AbreEjemplo(Ejemplos().at(0)));
  // A new circuit holds two boards, so more than two means the example placed its own.
  ASSERT_GT(mesa.tablero.size(), 2u);
  Orden(kOrdenNuevo);
  // The example was opened unmodified, so New asks nothing.
  EXPECT_TRUE(dialogos.llamadas.empty());
  EXPECT_EQ(mesa.tablero.size(), 2u);
  EXPECT_EQ(mesa.componentes.Cuantos(), 0);
  EXPECT_TRUE(mesa.cables.lista.empty());
  EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Nuevo circuito"));
  EXPECT_TRUE(doc.bEsNuevo);
  EXPECT_FALSE(doc.bModificado);
  // The cleared table is an untouched new circuit again.
  Tablero* fuente = mesa.fuentedc;
  Orden(kOrdenNuevo);
  EXPECT_EQ(mesa.fuentedc, fuente);
}

TEST_F(AyudaTest, AnExampleAsksToSaveAModifiedCircuitFirst) {
  // Placing a board marks the circuit modified. The queued Cancel answers the save prompt, so
  // AbreEjemplo returns false and the three boards stay.
  Coloca(kOrdenLeds);
  dialogos.respuestas.push_back(Respuesta::Cancelar);
  ASSERT_FALSE(ventana->AbreEjemplo(Ejemplos().at(0)));
  ASSERT_EQ(dialogos.llamadas.size(), 1u);
  EXPECT_EQ(dialogos.llamadas[0].texto, "¿Guardar los cambios del circuito?");
  EXPECT_EQ(mesa.tablero.size(), 3u);
}

}  // namespace
}  // namespace banco
