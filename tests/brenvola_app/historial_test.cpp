// Undo and redo of bench edits: each step restores exactly the circuit text
// it had, the modified mark follows the saved state, the actions are greyed
// when there is nothing to undo or redo, and the history starts afresh with a
// new or opened circuit.
#include <QApplication>
#include <QTemporaryDir>
#include <QToolBar>

#include <functional>
#include <string>
#include <vector>

#include "banco.h"
#include "brenvola/app/historial.h"
#include "brenvola/mesa/archivo_circuito.h"

namespace banco {
namespace {

using HistorialTest = BancoTest;

// Each step's table text is recorded, then every step is undone from last to first and redone from
// first to last, and each result is compared with the recorded text.
TEST_F(HistorialTest, EachStepUndoneAndRedoneGivesBackItsCircuitText) {
  Tablero* p = nullptr;
  Tablero* leds = nullptr;
  // The name labels failures through SCOPED_TRACE; the function performs the edit.
  struct Paso {
    const char* nombre;
    std::function<void()> hacer;
  };
  const std::vector<Paso> pasos = {
      {"place a breadboard", [&] { p = &Coloca(kOrdenProtoboard); }},
      {"place LEDs", [&] { leds = &Coloca(kOrdenLeds); }},
      {"move the LEDs",
       [&] {
         LlevaTablero(*leds, {700, 500});
       }},
      {"place a chip", [&] { Orden(7000); }},
      {"plug the chip", [&] { LlevaChip(0, Hueco(*p, Arriba(20, 4))); }},
      {"move the chip", [&] { LlevaChip(0, Hueco(*p, Arriba(30, 4))); }},
      {"lay a wire", [&] { ASSERT_TRUE(Cablea(Hueco(*p, Arriba(3, 0)), Hueco(*p, Arriba(40, 0)))); }},
      {"lay a second wire", [&] { ASSERT_TRUE(Cablea(Terminal(*mesa.fuentedc, 0), Hueco(*p, RielSuperior(0, 3)))); }},
      {"reshape a wire",
       [&] {
         // Taken as a copy, so the later drag cannot change the ends being read.
         const Cable c = mesa.cables.lista[0];
         // The drag starts halfway between the wire's ends, at the height of its A end, and ends
         // 30 units higher.
         const Punto medio{(c.AX() + c.BX()) / 2, c.AY()};
         Arrastra(medio, {medio.x, medio.y - 30});
       }},
      {"remove a wire",
       [&] {
         // A right click on the second wire removes it, so exactly one wire must be left.
         Clic(SobreElCable(mesa.cables.lista[1]), Qt::RightButton);
         ASSERT_EQ(mesa.cables.lista.size(), 1u);
       }},
      {"remove the chip",
       [&] {
         const Componente& c = mesa.componentes[0];
         // The right click lands in the middle of the chip's box.
         Clic({c.Ubicacion().x + c.Ancho() / 2, c.Ubicacion().y + c.Alto() / 2}, Qt::RightButton);
         ASSERT_EQ(mesa.componentes.Cuantos(), 0);
       }},
      {"remove the LEDs", [&] { Clic(Asa(*leds), Qt::RightButton); }},
  };
  // Entry 0 is the table before any step; after the loop, entry k is the text after k steps, so
  // there are twelve steps and thirteen texts.
  std::vector<std::string> textos{TextoDeMesa(mesa)};
  for (const Paso& paso : pasos) {
    SCOPED_TRACE(paso.nombre);
    paso.hacer();
    textos.push_back(TextoDeMesa(mesa));
    // A step that changed nothing would let an undo that does nothing pass unnoticed.
    ASSERT_NE(textos.back(), textos[textos.size() - 2]) << "the step changed nothing";
  }
  QAction* deshacer = ventana->Accion(kOrdenDeshacer);
  QAction* rehacer = ventana->Accion(kOrdenRehacer);
  EXPECT_TRUE(deshacer->isEnabled());
  EXPECT_FALSE(rehacer->isEnabled());
  // The index counts down from the last step to 0; undoing step i must give back entry i, the text
  // before it. With twelve steps the first undo is compared with entry 11.
  for (size_t i = pasos.size(); i-- > 0;) {
    SCOPED_TRACE(pasos[i].nombre);
    deshacer->trigger();
    EXPECT_EQ(TextoDeMesa(mesa), textos[i]);
  }
  EXPECT_FALSE(deshacer->isEnabled());
  EXPECT_TRUE(rehacer->isEnabled());
  // With every step undone the table is the starting circuit, which counts as unmodified.
  EXPECT_FALSE(doc.bModificado);
  // Redoing step i must give back entry i + 1, the text after it.
  for (size_t i = 0; i < pasos.size(); ++i) {
    SCOPED_TRACE(pasos[i].nombre);
    rehacer->trigger();
    EXPECT_EQ(TextoDeMesa(mesa), textos[i + 1]);
  }
  EXPECT_FALSE(rehacer->isEnabled());
  EXPECT_TRUE(doc.bModificado);
  // The restored table works: its boards still take gestures.
  deshacer->trigger();
  deshacer->trigger();
  // Four boards: the two placed by the steps and the two the table starts with.
  ASSERT_EQ(mesa.tablero.size(), 4u);
  LlevaTablero(*mesa.tablero.back(), {300, 900});
  EXPECT_EQ(mesa.tablero.back()->EsquinaY(), 900);
  // Moving the LEDs is a new edit made after an undo.
  EXPECT_FALSE(rehacer->isEnabled()) << "a new edit drops the steps that were undone";
}

// The save happens after the breadboard is placed, so two undos land on the saved point and a
// third lands before it.
TEST_F(HistorialTest, UndoingBackToTheSavedCircuitLeavesItUnmodified) {
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  const std::string ruta = carpeta.filePath(QStringLiteral("c.txt")).toStdString();
  Tablero& p = Coloca(kOrdenProtoboard);
  // This is the name the save dialog will return.
  dialogos.archivos.push_back(ruta);
  Orden(kOrdenAlmacenar);
  ASSERT_FALSE(doc.bModificado);
  ASSERT_TRUE(Cablea(Hueco(p, Arriba(3, 0)), Hueco(p, Arriba(40, 0))));
  Coloca(kOrdenLeds);
  EXPECT_TRUE(doc.bModificado);
  Orden(kOrdenDeshacer);
  EXPECT_TRUE(doc.bModificado);
  Orden(kOrdenDeshacer);
  EXPECT_FALSE(doc.bModificado) << "back at the saved circuit";
  Orden(kOrdenDeshacer);
  EXPECT_TRUE(doc.bModificado) << "before the saved circuit";
  Orden(kOrdenRehacer);
  EXPECT_FALSE(doc.bModificado);
  // Closing an unmodified circuit asks nothing.
  dialogos.llamadas.clear();
  Orden(kOrdenNuevo);
  EXPECT_TRUE(dialogos.llamadas.empty());
}

TEST_F(HistorialTest, NewAndOpenStartAFreshHistory) {
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  const std::string ruta = carpeta.filePath(QStringLiteral("c.txt")).toStdString();
  Coloca(kOrdenProtoboard);
  dialogos.archivos.push_back(ruta);
  Orden(kOrdenAlmacenarEn);
  Coloca(kOrdenLeds);
  // No discards the LEDs without saving, and the history is then empty.
  dialogos.respuestas.push_back(Respuesta::No);
  Orden(kOrdenNuevo);
  EXPECT_FALSE(ventana->Accion(kOrdenDeshacer)->isEnabled());
  EXPECT_FALSE(ventana->Accion(kOrdenRehacer)->isEnabled());
  Coloca(kOrdenLeds);
  dialogos.respuestas.push_back(Respuesta::No);
  dialogos.archivos.push_back(ruta);
  Orden(kOrdenRecuperar);
  // Opening brings back the saved breadboard, giving three boards, with no undo step, so the undo
  // below changes nothing.
  ASSERT_EQ(mesa.tablero.size(), 3u);
  EXPECT_FALSE(ventana->Accion(kOrdenDeshacer)->isEnabled());
  Orden(kOrdenDeshacer);
  EXPECT_EQ(mesa.tablero.size(), 3u);
}

// The LEDs stay placed whichever command is tried, so the count stays at three.
TEST_F(HistorialTest, UndoIsRefusedWhileTheModuleIsOn) {
  Coloca(kOrdenLeds);
  Clic(InterruptorDeFuente());
  ASSERT_TRUE(mesa.bON);
  // Refused like every other edit while on: the reason in the status bar, no box.
  for (int orden : {kOrdenDeshacer, kOrdenRehacer}) {
    Orden(orden);
    EXPECT_TRUE(dialogos.llamadas.empty()) << orden;
    EXPECT_EQ(ventana->TextoDeEstado(0), QStringLiteral("Apague el módulo antes de deshacer o rehacer un cambio."))
        << orden;
    EXPECT_EQ(mesa.tablero.size(), 3u) << orden;
  }
}

TEST_F(HistorialTest, TheHistoryKeepsItsLastHundredStepsAtLeast) {
  EXPECT_GE(ventana->Pasos().Pila().undoLimit(), 100);
  Tablero& leds = Coloca(kOrdenLeds);
  // The x position alternates between 300 and 340, so each move is a real change. With the
  // placing, that makes 121 steps, and a count of 121 holds only if the limit is at least that.
  for (int i = 0; i < 120; ++i) LlevaTablero(leds, {300 + (i % 2) * 40, 500});
  EXPECT_EQ(ventana->Pasos().Pila().count(), 121);
}

// Both actions carry their labels and shortcuts, sit on the toolbar, and become enabled only after
// an edit.
TEST_F(HistorialTest, TheMenuAndToolbarShowUndoAndRedo) {
  QAction* deshacer = ventana->Accion(kOrdenDeshacer);
  QAction* rehacer = ventana->Accion(kOrdenRehacer);
  ASSERT_NE(deshacer, nullptr);
  ASSERT_NE(rehacer, nullptr);
  EXPECT_EQ(deshacer->text(), QStringLiteral("Deshacer"));
  EXPECT_EQ(rehacer->text(), QStringLiteral("Rehacer"));
  EXPECT_EQ(deshacer->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
  EXPECT_TRUE(rehacer->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+Y"))));
  EXPECT_TRUE(rehacer->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+Shift+Z"))));
  const QList<QAction*> botones = ventana->BarraDeHerramientas()->actions();
  EXPECT_TRUE(botones.contains(deshacer));
  EXPECT_TRUE(botones.contains(rehacer));
  EXPECT_FALSE(deshacer->isEnabled());
  Coloca(kOrdenLeds);
  EXPECT_TRUE(deshacer->isEnabled());
  // The keyboard reaches them.
  QTest::keyClick(ventana.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(mesa.tablero.size(), 2u);
  QTest::keyClick(ventana.get(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(mesa.tablero.size(), 3u);
  QTest::keyClick(ventana.get(), Qt::Key_Z, Qt::ControlModifier);
  // Ctrl+Z removes the LEDs again and Ctrl+Shift+Z restores them, so three boards remain.
  QTest::keyClick(ventana.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(mesa.tablero.size(), 3u);
}

}  // namespace
}  // namespace banco
