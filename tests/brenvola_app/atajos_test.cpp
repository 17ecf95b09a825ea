// The keyboard shortcuts of the file commands and of removal, shown in the
// menus and reaching the commands.
#include <QKeySequence>
#include <QTemporaryDir>

#include "banco.h"

namespace banco {
namespace {

using AtajosTest = BancoTest;

TEST_F(AtajosTest, FileCommandsCarryTheirShortcuts) {
  const struct {
    int orden;
    const char* atajo;
  } casos[] = {
      {kOrdenNuevo, "Ctrl+N"},     {kOrdenRecuperar, "Ctrl+O"},
      {kOrdenAlmacenar, "Ctrl+S"}, {kOrdenAlmacenarEn, "Ctrl+Shift+S"},
      {kOrdenEliminar, "Del"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.atajo);
    QAction* a = ventana->Accion(c.orden);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->shortcuts().contains(QKeySequence(QString::fromUtf8(c.atajo))));
  }
}

TEST_F(AtajosTest, ShortcutsReachTheFileCommands) {
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  const std::string ruta = carpeta.filePath(QStringLiteral("c.txt")).toStdString();
  Coloca(kOrdenLeds);
  // Ctrl+S on a new circuit asks for a name.
  dialogos.archivos.push_back(ruta);
  QTest::keyClick(ventana.get(), Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(dialogos.llamadas.size(), 1u);
  EXPECT_EQ(dialogos.llamadas[0].tipo, DialogosDePrueba::Tipo::Guardar);
  EXPECT_FALSE(doc.bModificado);
  // Ctrl+Shift+S always asks.
  dialogos.llamadas.clear();
  dialogos.archivos.push_back(ruta);
  QTest::keyClick(ventana.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(dialogos.llamadas.size(), 1u);
  EXPECT_EQ(dialogos.llamadas[0].tipo, DialogosDePrueba::Tipo::Guardar);
  // Ctrl+N empties the table of the saved circuit.
  QTest::keyClick(ventana.get(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(mesa.tablero.size(), 2u);
  // Ctrl+O asks for a file and opens it.
  dialogos.llamadas.clear();
  dialogos.archivos.push_back(ruta);
  QTest::keyClick(ventana.get(), Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(dialogos.llamadas.size(), 1u);
  EXPECT_EQ(dialogos.llamadas[0].tipo, DialogosDePrueba::Tipo::Abrir);
  EXPECT_EQ(mesa.tablero.size(), 3u);
}

TEST_F(AtajosTest, DeleteRemovesTheChipOrWireUnderThePointer) {
  Tablero& p = Coloca(kOrdenProtoboard);
  Orden(7000);
  LlevaChip(0, Hueco(p, Arriba(20, 4)));
  ASSERT_TRUE(mesa.componentes[0].EstaInsertado());
  ASSERT_TRUE(Cablea(Hueco(p, Arriba(3, 0)), Hueco(p, Arriba(40, 0))));
  doc.bModificado = false;
  // Away from both, nothing goes.
  Mueve({500, 550});
  QTest::keyClick(ventana.get(), Qt::Key_Delete);
  EXPECT_EQ(mesa.cables.lista.size(), 1u);
  EXPECT_EQ(mesa.componentes.Cuantos(), 1);
  EXPECT_FALSE(doc.bModificado);
  // Over the wire.
  const Cable c = mesa.cables.lista[0];
  Mueve(SobreElCable(c));
  QTest::keyClick(ventana.get(), Qt::Key_Delete);
  EXPECT_TRUE(mesa.cables.lista.empty());
  EXPECT_TRUE(doc.bModificado);
  // Over the chip.
  const Componente& chip = mesa.componentes[0];
  Mueve({chip.Ubicacion().x + chip.Ancho() / 2, chip.Ubicacion().y + chip.Alto() / 2});
  QTest::keyClick(ventana.get(), Qt::Key_Delete);
  EXPECT_EQ(mesa.componentes.Cuantos(), 0);
  // Each removal is one step to undo.
  Orden(kOrdenDeshacer);
  EXPECT_EQ(mesa.componentes.Cuantos(), 1);
  Orden(kOrdenDeshacer);
  EXPECT_EQ(mesa.cables.lista.size(), 1u);
}

}  // namespace
}  // namespace banco
