// The dialogs of the truth table and of the check, driven as a teacher would
// on the examples: what they answer, what they write and start, and that the
// bench on the screen and its undo history stay as they were.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "brenvola/app/dialogos_de_barrido.h"
#include "brenvola/app/estado.h"
#include "brenvola/app/historial.h"
#include "brenvola/app/mesa_de_trabajo.h"
#include "brenvola/app/ventana_principal.h"
#include "brenvola/boards/tablero_de_controles.h"
#include "brenvola/boards/tablero_de_leds.h"
#include "brenvola/mesa/asentamiento.h"
#include "brenvola/mesa/archivo_circuito.h"
#include "brenvola/circuit/protoboard.h"
#include "mapelio/nucleo/kdf.h"
#include "plataforma/archivos.h"
#include "plataforma/dialogos_prueba.h"

namespace {

// Drives the truth-table and check dialogs of the main window on the shipped example circuits,
// through the same menu commands a user triggers, and compares what they show and do with the
// bench before and after. The fixture opens the AND example in a shown window, swaps the program
// launcher for one that only records the program and its arguments and returns the value of
// lanzar, and installs test dialogs whose queued paths answer file choosers and whose recorded
// calls hold each message shown. Banco turns the bench and its undo state into one string, so
// equal strings before and after a step mean that step left both untouched.
std::string Ejemplo(const char* nombre) { return std::string(CARPETA_EJEMPLOS) + "/brenvola/" + nombre; }

class Dialogos : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without the temporary folder, Kdf and the save tests would have nowhere to write, so the
    // test stops here.
    ASSERT_TRUE(carpeta.isValid());
    ventana = std::make_unique<VentanaPrincipal>();
    ventana->show();
    // The click test maps bench coordinates to viewport pixels, which needs a window that is laid
    // out and visible.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
    ASSERT_TRUE(ventana->Abre(Ejemplo("compuerta_and.txt")));
    // Nothing is started: the launcher only records.
    anterior = LanzadorDeProgramas();
    // LanzadorDeProgramas returns a reference to a shared launcher, so the old one is kept in
    // anterior and restored in TearDown. Each call appends the program, then its arguments, to
    // lanzados; a call with one argument adds two entries.
    LanzadorDeProgramas() = [this](const QString& programa, const QStringList& argumentos) {
      lanzados.push_back(programa);
      lanzados.append(argumentos);
      // Returning lanzar lets a test make the launch fail without anything being started.
      return lanzar;
    };
  }
  void TearDown() override {
    // Put back before the window goes, so later tests get the launcher they had before.
    LanzadorDeProgramas() = anterior;
    ventana->close();
    ventana.reset();
  }

  Mesa& mesa() { return ventana->MesaActual(); }
  // Returns the first board of that type in bench order; throwing rather than returning null makes
  // a missing board fail the test at once.
  Tablero& Primero(int tipo) {
    for (auto& t : mesa().tablero)
      if (t->Tipo() == tipo) return *t;
    throw std::runtime_error("no board of that kind");
  }
  // The bench as the student sees it and as undo keeps it.
  std::string Banco() {
    // Everything a dialog might disturb goes into the string: the circuit text, the power flag,
    // the undo stack's size and index, its clean flag, the document's modified flag, and each
    // input state of each board in order.
    std::ostringstream s;
    EscribeCircuito(mesa(), s);
    s << mesa().bON << ventana->Pasos().Pila().count() << ventana->Pasos().Pila().index()
      << ventana->Pasos().Limpio() << ventana->DocumentoActual().bModificado;
    for (const auto& t : mesa().tablero)
      for (int i = 0; i < t->NumeroDeEntradas(); ++i) s << int(t->EstadoDeEntrada(i));
    return s.str();
  }
  // Writes a three-variable KDF whose eight entries come in minterm order with a as the highest
  // bit, so U"00000011" is 1 only at minterms 6 and 7 (a = 1, b = 1, any c). entradas must hold at
  // least eight characters.
  std::string Kdf(const char* nombre, std::u32string entradas) {
    Funcion f;
    f.NumVar(3);
    for (int m = 0; m < 8; ++m) f.Tabla(m, entradas[static_cast<std::size_t>(m)]);
    const std::string ruta = carpeta.filePath(QString::fromUtf8(nombre)).toStdString();
    // Binary mode keeps the bytes exactly as TextoKDF produced them.
    std::ofstream(ruta, std::ios::binary) << TextoKDF(f, "-");
    return ruta;
  }
  void Orden(int numero) {
    // Runs a menu command by its number through the window's action, as a menu click would; a
    // number with no action fails the test.
    QAction* a = ventana->Accion(numero);
    ASSERT_NE(a, nullptr);
    a->trigger();
  }

  // Declared before ventana, the folder and the installed test dialogs are built before the window
  // and outlive it.
  QTemporaryDir carpeta;
  DialogosDePrueba dialogos;
  InstaladorDeDialogos instalado{dialogos};
  std::unique_ptr<VentanaPrincipal> ventana;
  Lanzador anterior;
  QStringList lanzados;
  // What the recording launcher reports; true unless a test sets it false.
  bool lanzar = true;
};

TEST_F(Dialogos, TablaDeVerdadDeLaAndSinTocarLaMesa) {
  // The bench switched on with switch 1 up: it stays so.
  ConmutaEncendido(mesa());
  // With the bench on, the switch is set and EjecutaFunciones runs once, so antes captures a
  // settled state.
  static_cast<TableroDeControles&>(Primero(kInterruptores)).Posiciona(1, true);
  EjecutaFunciones(mesa());
  // Taken after the setup, so the comparison covers only what the dialog does.
  const std::string antes = Banco();
  Orden(kOrdenTablaDeVerdad);
  DialogoTablaDeVerdad* d = ventana->DialogoDeTabla();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Tabla de verdad"));
  // Inputs start as the two switches, named a and b, and outputs as the one LED, named L1.
  EXPECT_EQ(d->Entradas()->Nombres(), U"ab");
  EXPECT_EQ(d->Salidas()->Nombres(), std::vector<std::string>{"L1"});
  d->Calcula();
  QTableWidget* t = d->Tabla();
  // Two inputs give 2^2 = 4 rows; the columns are a, b and L1.
  ASSERT_EQ(t->rowCount(), 4);
  ASSERT_EQ(t->columnCount(), 3);
  EXPECT_EQ(t->horizontalHeaderItem(0)->text(), QStringLiteral("a"));
  EXPECT_EQ(t->horizontalHeaderItem(2)->text(), QStringLiteral("L1"));
  // Only row 3, a = 1 and b = 1, lights the LED, as an AND gate should.
  for (int c = 0; c < 4; ++c) EXPECT_EQ(t->item(c, 2)->text(), c == 3 ? QStringLiteral("1") : QStringLiteral("0"));
  EXPECT_EQ(Banco(), antes);
  EXPECT_TRUE(dialogos.llamadas.empty());
  // Switches the bench off again, undoing the ConmutaEncendido at the start.
  ConmutaEncendido(mesa());
}

TEST_F(Dialogos, NombresQueNoSirven) {
  Orden(kOrdenTablaDeVerdad);
  DialogoTablaDeVerdad* d = ventana->DialogoDeTabla();
  // Renaming the second input to a repeats the first name; Calcula refuses, shows one message
  // naming it, and leaves the table empty.
  d->Entradas()->Rejilla()->item(1, 0)->setText(QStringLiteral("a"));
  d->Calcula();
  ASSERT_EQ(dialogos.llamadas.size(), 1u);
  EXPECT_EQ(dialogos.llamadas[0].texto, "Hay nombres repetidos: a");
  EXPECT_EQ(d->Tabla()->rowCount(), 0);
}

TEST_F(Dialogos, GuardarComoKDFYAbrirEnMapelio) {
  Orden(kOrdenTablaDeVerdad);
  DialogoTablaDeVerdad* d = ventana->DialogoDeTabla();
  // Renaming the first input to x shows that the saved names come from the dialog.
  d->Entradas()->Rejilla()->item(0, 0)->setText(QStringLiteral("x"));
  d->Calcula();
  const std::string ruta = carpeta.filePath(QStringLiteral("y.kdf")).toStdString();
  // The queued path answers the save dialog that GuardaKDF opens.
  dialogos.archivos.push_back(ruta);
  ASSERT_TRUE(d->GuardaKDF());
  // Reading the file back through the KDF parser checks what was written, not only the return
  // value.
  const ArchivoLeido a = LeeArchivo(ruta, kTamanoMaximoKDF);
  ASSERT_EQ(a.resultado, Lectura::Leido);
  Funcion f;
  ASSERT_TRUE(AplicaKDF(LeeCamposKDF(a.bytes), f));
  EXPECT_EQ(f.NumVar(), 3);
  EXPECT_EQ(f.NomVar(1), U'x');
  EXPECT_EQ(f.NomVar(2), U'b');
  // Only the last two of the eight entries are 1, matching the L1 column computed above.
  EXPECT_EQ(f.Tabla(), (std::vector<Entrada>{U'0', U'0', U'0', U'0', U'0', U'0', U'1', U'1'}));
  // Mapelio beside this program, with the file as its one argument.
  ASSERT_TRUE(d->AbreEnMapelio());
  // Two entries: the program path, then its single argument.
  ASSERT_EQ(lanzados.size(), 2);
  EXPECT_EQ(lanzados[0], RutaDeMapelio());
  EXPECT_TRUE(lanzados[0].endsWith(QStringLiteral("/mapelio")));
  EXPECT_EQ(lanzados[1], QString::fromStdString(ruta));
  // A Mapelio that cannot be started is said.
  lanzar = false;
  // With the launcher reporting failure, AbreEnMapelio returns false and shows a message; rfind at
  // position 0 checks only its start.
  EXPECT_FALSE(d->AbreEnMapelio());
  ASSERT_FALSE(dialogos.llamadas.empty());
  EXPECT_EQ(dialogos.llamadas.back().texto.rfind("No se pudo iniciar Mapelio", 0), 0u);
}

TEST_F(Dialogos, UnKDFQueNoSePuedeEscribirSeDice) {
  Orden(kOrdenTablaDeVerdad);
  DialogoTablaDeVerdad* d = ventana->DialogoDeTabla();
  d->Calcula();
  // A path inside folders that do not exist makes the write fail; GuardaKDF returns false and
  // shows a message.
  dialogos.archivos.push_back(carpeta.filePath(QStringLiteral("no/existe/y.kdf")).toStdString());
  EXPECT_FALSE(d->GuardaKDF());
  ASSERT_FALSE(dialogos.llamadas.empty());
  EXPECT_EQ(dialogos.llamadas.back().texto, "No se pudo guardar el fichero KDF.");
}

TEST_F(Dialogos, ElegirUnPuntoEnLaMesa) {
  Orden(kOrdenTablaDeVerdad);
  DialogoTablaDeVerdad* d = ventana->DialogoDeTabla();
  // Choosing on the bench hides the dialog and puts the bench view into picking mode until a
  // click.
  d->Salidas()->EligeEnLaMesa();
  EXPECT_FALSE(d->isVisible());
  ASSERT_TRUE(ventana->Mesa()->Eligiendo());
  // A click on the gate's output hole (the one LED 0 is wired to).
  Puerto* hueco = Primero(kLeds).DireccionDePuerto(0)->OtroPuerto();
  ASSERT_NE(hueco, nullptr);
  Tablero& p = Primero(kProtoboard);
  // The hole's centre is in protoboard coordinates; adding the board's corner gives bench
  // coordinates, which EnVista maps to viewport pixels.
  const Punto c = Protoboard::CentroDePuerto(hueco->Indice());
  const std::string antes = Banco();
  const QPoint en = ventana->Mesa()->EnVista({p.EsquinaX() + c.x, p.EsquinaY() + c.y});
  // A full press and release; picking mode must take the click, or it would start a wire and
  // change Banco.
  QTest::mousePress(ventana->Mesa()->viewport(), Qt::LeftButton, {}, en);
  QTest::mouseRelease(ventana->Mesa()->viewport(), Qt::LeftButton, {}, en);
  // The pick hands control back: the dialog shows again and picking ends.
  EXPECT_TRUE(d->isVisible());
  EXPECT_FALSE(ventana->Mesa()->Eligiendo());
  EXPECT_EQ(Banco(), antes);  // no wire was started
  const std::vector<SalidaDeBarrido> salidas = d->Salidas()->Salidas();
  // The picked point is added after L1 as a second output, identified by board and hole index.
  ASSERT_EQ(salidas.size(), 2u);
  EXPECT_EQ(salidas[1], (SalidaDeBarrido{SalidaDeBarrido::Clase::Punto, p.Identificador(), hueco->Indice()}));
  d->Calcula();
  // Column 3 is the picked hole and column 2 is L1; the hole feeds the LED, so every row must
  // agree.
  for (int c2 = 0; c2 < 4; ++c2) EXPECT_EQ(d->Tabla()->item(c2, 3)->text(), d->Tabla()->item(c2, 2)->text());
}

TEST_F(Dialogos, ComprobarConFuncion) {
  // Taken before the dialog opens, so loading and checking both must leave the bench unchanged.
  const std::string antes = Banco();
  Orden(kOrdenComprobarConFuncion);
  DialogoComprobacion* d = ventana->DialogoDeComprobacion();
  ASSERT_NE(d, nullptr);
  // The file is the AND of a and b, so all 8 combinations match and there is no difference to show
  // on the bench.
  ASSERT_TRUE(d->CargaFuncion(Kdf("ab.kdf", U"00000011")));
  d->Comprueba();
  EXPECT_EQ(d->Respuesta()->text(), QStringLiteral("Correcto: las 8 combinaciones definidas coinciden"));
  // With no difference there is no combination to set, so the button is off.
  EXPECT_FALSE(d->BotonVerEnMesa()->isEnabled());
  // 00111111 is a OR b (minterms 2 to 7); the bench's AND differs at minterms 2, 3, 4 and 5, which
  // are the four rows checked.
  ASSERT_TRUE(d->CargaFuncion(Kdf("o.kdf", U"00111111")));
  d->Comprueba();
  EXPECT_EQ(d->Respuesta()->text(), QStringLiteral("La mesa difiere de la función en 4 combinaciones:"));
  QTableWidget* t = d->Diferencias();
  ASSERT_EQ(t->rowCount(), 4);
  // Columns are a, b, c, esperado, obtenido, so column 3 holds the expected value.
  EXPECT_EQ(t->horizontalHeaderItem(3)->text(), QStringLiteral("esperado"));
  // The first one: a = 0, b = 1, c = 0, expected 1, obtained 0.
  const QStringList fila = {t->item(0, 0)->text(), t->item(0, 1)->text(), t->item(0, 2)->text(),
                            t->item(0, 3)->text(), t->item(0, 4)->text()};
  EXPECT_EQ(fila, (QStringList{"0", "1", "0", "1", "0"}));
  EXPECT_EQ(Banco(), antes);
  // "Ver en la mesa" puts the bench's switches there.
  ASSERT_TRUE(d->BotonVerEnMesa()->isEnabled());
  // The button sets the switches to the first difference, 0 1 0, while the document stays
  // unmodified and the undo stack clean.
  d->BotonVerEnMesa()->click();
  const Tablero& llaves = Primero(kInterruptores);
  EXPECT_EQ(llaves.EstadoDeEntrada(0), 0);
  EXPECT_EQ(llaves.EstadoDeEntrada(1), 1);
  EXPECT_EQ(llaves.EstadoDeEntrada(2), 0);
  EXPECT_FALSE(ventana->DocumentoActual().bModificado);
  EXPECT_TRUE(ventana->Pasos().Limpio());
}

TEST_F(Dialogos, LaAsignacionSeRecuerdaParaElCircuito) {
  const std::string ab = Kdf("ab.kdf", U"00000011");
  Orden(kOrdenComprobarConFuncion);
  DialogoComprobacion* d = ventana->DialogoDeComprobacion();
  ASSERT_TRUE(d->CargaFuncion(ab));
  // b on switch 4: the bench no longer matches.
  static_cast<QSpinBox*>(d->Entradas()->Rejilla()->cellWidget(1, 2))->setValue(4);
  d->Comprueba();
  EXPECT_NE(d->Respuesta()->text(), QStringLiteral("Correcto: las 8 combinaciones definidas coinciden"));
  // Closing and running the command again checks that the choice outlives the dialog.
  d->close();
  Orden(kOrdenComprobarConFuncion);
  d = ventana->DialogoDeComprobacion();
  ASSERT_TRUE(d->CargaFuncion(ab));
  // The spin box's 4 comes back stored as control 3 for the same circuit and file.
  EXPECT_EQ(d->Entradas()->Entradas()[1].control, 3);
  // Another circuit starts from the defaults again.
  ASSERT_TRUE(ventana->Abre(Ejemplo("sumador.txt")));
  // Opening another circuit drops the check dialog.
  EXPECT_EQ(ventana->DialogoDeComprobacion(), nullptr);
  ASSERT_TRUE(ventana->Abre(Ejemplo("compuerta_and.txt")));
  Orden(kOrdenComprobarConFuncion);
  d = ventana->DialogoDeComprobacion();
  ASSERT_TRUE(d->CargaFuncion(ab));
  // Back on the AND circuit with the same file, the stored choice for b returns.
  EXPECT_EQ(d->Entradas()->Entradas()[1].control, 3);  // the same file: remembered
}

TEST_F(Dialogos, UnFicheroQueNoEsKDF) {
  Orden(kOrdenComprobarConFuncion);
  DialogoComprobacion* d = ventana->DialogoDeComprobacion();
  // A circuit text is not KDF: loading fails and a message says so.
  EXPECT_FALSE(d->CargaFuncion(Ejemplo("compuerta_and.txt")));
  ASSERT_FALSE(dialogos.llamadas.empty());
  EXPECT_EQ(dialogos.llamadas.back().texto, "El fichero no es un fichero KDF válido.");
  d->Comprueba();  // nothing to check: it says so
  EXPECT_EQ(dialogos.llamadas.back().texto, "Elija antes un fichero KDF.");
}

TEST_F(Dialogos, ElBiestableTieneMemoria) {
  ASSERT_TRUE(ventana->Abre(Ejemplo("biestable.txt")));
  Orden(kOrdenTablaDeVerdad);
  DialogoTablaDeVerdad* d = ventana->DialogoDeTabla();
  d->Calcula();
  // A circuit with memory still gets a table, with the warning shown above it.
  EXPECT_EQ(d->Aviso()->text(), QStringLiteral("el circuito tiene memoria: la tabla depende del orden"));
  EXPECT_GT(d->Tabla()->rowCount(), 0);
  // No output is offered for saving as KDF.
  EXPECT_EQ(d->SalidaParaKDF()->count(), 0);
}

}  // namespace
