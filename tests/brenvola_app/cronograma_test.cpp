// The timing diagram in the window: signals added from the table, the
// recording that follows the supply, the clock and the switches, the panel's
// list and buttons, and its exports.
#include <QApplication>
#include <QDockWidget>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>
#include <sstream>

#include "brenvola/app/ejemplos.h"
#include "brenvola/app/panel_cronograma.h"
#include "brenvola/mesa/cronograma.h"

#include "banco.h"

namespace banco {
namespace {

class CronogramaTest : public BancoTest {
 protected:
  // The panel belongs to the window; the recording it shows lives in the document.
  PanelDeCronograma& Panel() { return *ventana->PanelCronograma(); }
  Cronograma& Registro() { return doc.cronograma; }
  QAction* AccionDeVer(const QString& texto) {
    // Returns the first of the window's actions whose text matches exactly, or null when none
    // does.
    for (QAction* a : ventana->findChildren<QAction*>())
      if (a->text() == texto) return a;
    return nullptr;
  }
  QPushButton* Boton(const QString& texto) {
    // Looks only among the panel's buttons and matches the text exactly; the returned pointer is
    // not checked for null before clicking.
    for (QPushButton* b : Panel().findChildren<QPushButton*>())
      if (b->text() == texto) return b;
    return nullptr;
  }
  // The pointer over `p`, then "Añadir al cronograma" by its key.
  void AnadeConTecla(Punto p) {
    // The move comes first so that the pointer is over p when the action fires.
    Mueve(p);
    QAction* anadir = AccionDeVer(QStringLiteral("Añadir al cronograma"));
    ASSERT_NE(anadir, nullptr);
    EXPECT_EQ(anadir->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
    anadir->trigger();
  }
  // The hole under pin `pin` of chip k.
  Punto HuecoDePin(int k, int pin) {
    // Subtracting a board's first port gives a port's index; only the breadboard that holds this
    // pin yields an index in [0, NumeroDePuertos).
    Puerto* casilla = mesa.componentes[k].DireccionDeCasilla(pin);
    for (auto& t : mesa.tablero)
      if (t->Tipo() == kProtoboard && casilla - t->DireccionDePuerto(0) >= 0 &&
          casilla - t->DireccionDePuerto(0) < t->NumeroDePuertos())
        return Hueco(*t, casilla->Indice());
    // When no breadboard holds the pin, the test fails here and the empty point returned must not
    // be relied on.
    ADD_FAILURE() << "pin not plugged";
    return {};
  }
  void AbreContador() {
    // Opens the first listed example whose path contains "contador_binario".
    for (const Ejemplo& e : Ejemplos())
      if (e.ruta.find("contador_binario") != std::string::npos) {
        ASSERT_TRUE(ventana->AbreEjemplo(e));
        return;
      }
    FAIL() << "no binary counter example";
  }
  void SeleccionaFilas(std::initializer_list<int> filas) {
    // Clearing first makes the selection exactly these rows.
    Panel().Lista()->clearSelection();
    for (int f : filas) Panel().Lista()->item(f)->setSelected(true);
  }
  std::string Lee(const QString& ruta) {
    // Reads the whole file as raw bytes, so the comparisons below are byte for byte.
    std::ifstream f(ruta.toStdString(), std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  }
};

TEST_F(CronogramaTest, TheViewMenuShowsAndHidesThePanel) {
  QAction* ver = AccionDeVer(QStringLiteral("Cronograma"));
  ASSERT_NE(ver, nullptr);
  EXPECT_FALSE(Panel().isVisible());
  ver->trigger();
  EXPECT_TRUE(Panel().isVisible());
  EXPECT_EQ(Panel().windowTitle(), QStringLiteral("Cronograma"));
  ver->trigger();
  EXPECT_FALSE(Panel().isVisible());
}

TEST_F(CronogramaTest, TheCounterRecordedTickByTickCountsInTheGroup) {
  ASSERT_NO_FATAL_FAILURE(AbreContador());
  // Outputs QD, QC, QB, QA of the 7493, by the key over each pin's hole.
  for (int pin : {11, 8, 9, 12}) ASSERT_NO_FATAL_FAILURE(AnadeConTecla(HuecoDePin(0, pin)));
  ASSERT_EQ(Registro().CuantasSenales(), 4);
  EXPECT_EQ(Registro().Senales()[3].nombre, "7493 patilla 12 (QA)");
  EXPECT_TRUE(ventana->TextoDeEstado(0).contains(QStringLiteral("7493 patilla 12 (QA)")));
  EXPECT_TRUE(Panel().isVisible());
  ASSERT_EQ(Panel().Lista()->count(), 4);
  SeleccionaFilas({0, 1, 2, 3});
  Boton(QStringLiteral("Agrupar"))->click();
  EXPECT_EQ(Registro().Grupo(), (std::vector<int>{0, 1, 2, 3}));

  Clic(InterruptorDeFuente());
  ASSERT_TRUE(mesa.bON);
  ASSERT_TRUE(Registro().Grabando());
  for (int i = 0; i < 40; ++i) ventana->Tic();
  // The timer may have added ticks of its own: every sample still counts on.
  ASSERT_GE(Registro().Muestras(), 41);
  EXPECT_EQ(Registro()[0].causa, Causa::Encendido);
  bool vuelta = false;
  for (int i = 1; i < Registro().Muestras(); ++i) {
    const unsigned a = *Registro().ValorDelGrupo(i - 1), b = *Registro().ValorDelGrupo(i);
    // Each sample either repeats the count or adds one modulo 16. The wrap from 15 to 0 must be
    // seen at least once.
    EXPECT_TRUE(b == a || b == (a + 1) % 16) << i;
    vuelta = vuelta || (a == 15 && b == 0);
  }
  EXPECT_TRUE(vuelta);
  // The panel follows the newest sample.
  QApplication::processEvents();
  EXPECT_EQ(Panel().Vista()->MuestrasVistas(), Registro().Muestras());

  Clic(InterruptorDeFuente());
  EXPECT_FALSE(Registro().Grabando());
  const int muestras = Registro().Muestras();
  ventana->Tic();
  // A tick while off adds no sample, and the recorded ones are kept.
  EXPECT_EQ(Registro().Muestras(), muestras);  // off: no more samples, the old ones stay
}

TEST_F(CronogramaTest, ARightClickOnALampOffersToAddIt) {
  Tablero& leds = Coloca(kOrdenLeds);
  const Punto lampara = Mas(leds, {38 + 20 * 2 + 5, 14 + 5});
  // The zero-delay timer runs once the context menu's event loop is spinning. It checks that the
  // menu offers only "Añadir al cronograma" and then takes that entry.
  QTimer::singleShot(0, [] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().front()->text(), QStringLiteral("Añadir al cronograma"));
    menu->actions().front()->trigger();
    menu->close();
  });
  Clic(lampara, Qt::RightButton);
  ASSERT_EQ(Registro().CuantasSenales(), 1);
  EXPECT_EQ(Registro().Senales()[0].nombre, "Led 3");
  // Twice the same point, and a point on nothing, are refused in the status bar.
  Mueve(lampara);
  ventana->AnadeAlCronograma(lampara);
  EXPECT_EQ(ventana->TextoDeEstado(0), QStringLiteral("Ese punto ya está en el cronograma."));
  // A point where nothing is placed is refused, and the signal count stays at 1.
  EXPECT_FALSE(ventana->AnadeAlCronograma({1990, 1490}));
  EXPECT_EQ(Registro().CuantasSenales(), 1);
}

TEST_F(CronogramaTest, SwitchesAreSampledWithTheirCause) {
  Tablero& p = Coloca(kOrdenProtoboard);
  Tablero& llaves = Coloca(kOrdenInterruptores);
  LlevaTablero(llaves, {100, 700});
  ASSERT_TRUE(Cablea(Terminal(*mesa.fuentedc, 0), Hueco(p, RielSuperior(0, 0))));
  ASSERT_TRUE(Cablea(Terminal(*mesa.fuentedc, 4), Hueco(p, RielSuperior(1, 0))));
  ASSERT_TRUE(Cablea(Terminal(llaves, TableroDeInterruptores::kPuertoVcc), Hueco(p, RielSuperior(0, 5))));
  ASSERT_TRUE(Cablea(Terminal(llaves, TableroDeInterruptores::kPuertoGnd), Hueco(p, RielSuperior(1, 5))));
  ASSERT_TRUE(ventana->AnadeAlCronograma(Palanca(llaves, 0)));
  EXPECT_EQ(Registro().Senales()[0].nombre, "Interruptor 1");
  Clic(InterruptorDeFuente());
  Clic(Palanca(llaves, 0));
  Clic(Palanca(llaves, 0));
  // Three samples: one at switch-on and one for each lever click.
  ASSERT_EQ(Registro().Muestras(), 3);
  EXPECT_EQ(Registro()[1].causa, Causa::Interruptor);
  // The two clicks leave the lever at different levels.
  EXPECT_NE(Registro()[1].De(0), Registro()[2].De(0));
}

// Removing a signal from the panel and trying to remove a wire while the
// feedback inverter is recorded leaves a sound recording that goes on.
TEST_F(CronogramaTest, RemovingASignalOrAWireDuringARecordingDoesNotBreakIt) {
  ASSERT_NO_FATAL_FAILURE(MontaInversorRealimentado());
  ASSERT_NO_FATAL_FAILURE(AnadeConTecla(HuecoDePin(0, 2)));
  ASSERT_NO_FATAL_FAILURE(AnadeConTecla(HuecoDePin(0, 4)));
  ASSERT_EQ(Registro().CuantasSenales(), 2);
  Clic(InterruptorDeFuente());
  // The queued dialog answers are cleared before the ticks run.
  dialogos.respuestas.clear();
  for (int i = 0; i < 5; ++i) ventana->Tic();
  ASSERT_GE(Registro().Muestras(), 2);
  // In the feedback inverter, pin 2's signal is recorded as oscillating.
  EXPECT_EQ(Registro()[Registro().Muestras() - 1].De(0), Nivel::Oscila);

  SeleccionaFilas({0});
  Boton(QStringLiteral("Quitar"))->click();
  ASSERT_EQ(Registro().CuantasSenales(), 1);
  // Removing row 0 leaves pin 4's signal as the only one.
  EXPECT_EQ(Registro().Senales()[0].nombre, "7404 patilla 4 (2Y)");
  const size_t cables = mesa.cables.lista.size();
  // While on, the click removes nothing; a menu it may open is closed unused.
  QTimer::singleShot(0, [] {
    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
  });
  Clic(SobreElCable(mesa.cables.lista.back()), Qt::RightButton);
  QApplication::processEvents();
  EXPECT_EQ(mesa.cables.lista.size(), cables);  // refused while on
  for (int i = 0; i < 5; ++i) ventana->Tic();
  Panel().Vista()->repaint();
  // The remaining signal still gets data after the removal.
  EXPECT_NE(Registro()[Registro().Muestras() - 1].De(0), Nivel::SinDato);

  // Off, the wire goes; the next switch-on records afresh.
  Clic(InterruptorDeFuente());
  Clic(SobreElCable(mesa.cables.lista.back()), Qt::RightButton);
  // Once off, the same right-click removes the wire.
  EXPECT_EQ(mesa.cables.lista.size(), cables - 1);
  Clic(InterruptorDeFuente());
  ventana->Tic();
  Panel().Vista()->repaint();
  // Switching on again records from a fresh start.
  EXPECT_GE(Registro().Muestras(), 1);
}

TEST_F(CronogramaTest, RenamingMovingAndNewCircuits) {
  Tablero& leds = Coloca(kOrdenLeds);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(ventana->AnadeAlCronograma(Terminal(leds, i)));
  QListWidget* lista = Panel().Lista();
  // Edited names are trimmed before they are stored.
  lista->item(1)->setText(QStringLiteral("  Bit 1 "));
  EXPECT_EQ(Registro().Senales()[1].nombre, "Bit 1");
  // A name of only spaces is refused, and the list shows the kept name again.
  lista->item(1)->setText(QStringLiteral("   "));
  EXPECT_EQ(Registro().Senales()[1].nombre, "Bit 1");
  EXPECT_EQ(lista->item(1)->text(), QStringLiteral("Bit 1"));
  SeleccionaFilas({1});
  // The move buttons act on the current row, so the row is made current as well as selected.
  lista->setCurrentRow(1);
  Boton(QStringLiteral("Subir"))->click();
  EXPECT_EQ(Registro().Senales()[0].nombre, "Bit 1");
  EXPECT_EQ(lista->item(0)->text(), QStringLiteral("Bit 1"));
  Boton(QStringLiteral("Bajar"))->click();
  // Two moves down take the signal from row 0 to the last row, 2.
  Boton(QStringLiteral("Bajar"))->click();
  EXPECT_EQ(Registro().Senales()[2].nombre, "Bit 1");
  SeleccionaFilas({0});
  Boton(QStringLiteral("Agrupar"))->click();
  // A single signal is not grouped, and the status bar gives the allowed range.
  EXPECT_TRUE(Registro().Grupo().empty());
  EXPECT_TRUE(ventana->TextoDeEstado(0).contains(QStringLiteral("de 2 a 8")));
  Orden(kOrdenNuevo);
  dialogos.respuestas.push_back(Respuesta::No);
  // Only after a New answered No to saving are the signals and the list empty.
  Orden(kOrdenNuevo);
  EXPECT_EQ(Registro().CuantasSenales(), 0);
  EXPECT_EQ(lista->count(), 0);
}

TEST_F(CronogramaTest, ExportsGoThroughTheSaveDialogAndTheSafeWriter) {
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  Tablero& leds = Coloca(kOrdenLeds);
  ASSERT_TRUE(ventana->AnadeAlCronograma(Terminal(leds, 0)));
  Clic(InterruptorDeFuente());
  // Switching on and then off leaves a short recording to export.
  Clic(InterruptorDeFuente());
  const QString vcd = carpeta.filePath(QStringLiteral("a.vcd"));
  const QString csv = carpeta.filePath(QStringLiteral("a.csv"));
  const QString png = carpeta.filePath(QStringLiteral("a.png"));
  // Paths are queued in the order the three buttons are clicked.
  for (const QString& ruta : {vcd, csv, png}) dialogos.archivos.push_back(ruta.toStdString());
  Boton(QStringLiteral("VCD..."))->click();
  Boton(QStringLiteral("CSV..."))->click();
  Boton(QStringLiteral("PNG..."))->click();
  // The exported files must match the library's writers byte for byte.
  EXPECT_EQ(Lee(vcd), EscribeVcd(Registro(), "0.9.7"));
  EXPECT_EQ(Lee(csv), EscribeCsv(Registro()));
  const QImage imagen(png);
  ASSERT_FALSE(imagen.isNull());
  // The image is as wide as the panel view's viewport.
  EXPECT_EQ(imagen.width(), Panel().Vista()->viewport()->width());
  EXPECT_TRUE(ventana->TextoDeEstado(0).startsWith(QStringLiteral("Cronograma almacenado en")));
  EXPECT_TRUE(dialogos.Mensajes().empty());
  // A folder in the way: the failure is said, and the folder stays.
  dialogos.archivos.push_back(carpeta.path().toStdString());
  Boton(QStringLiteral("VCD..."))->click();
  ASSERT_EQ(dialogos.Mensajes().size(), 1u);
  EXPECT_EQ(dialogos.Mensajes()[0].texto, "El cronograma no pudo ser almacenado.");
  EXPECT_TRUE(QFileInfo(carpeta.path()).isDir());
  // Cancelled: nothing written, nothing said.
  Boton(QStringLiteral("CSV..."))->click();
  EXPECT_EQ(dialogos.Mensajes().size(), 1u);
}

}  // namespace
}  // namespace banco
