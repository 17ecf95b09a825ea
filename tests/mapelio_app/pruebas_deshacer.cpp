// Undo and redo of every edit of the function, step by step, against the whole function.
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <functional>
#include <sstream>

#include "forma.h"
#include "mapelio/nomvar.h"
#include "mapelio/nucleo/textos.h"

namespace {

// The function in a line: count, names, entries ("." for undefined).
std::string Describe(const Funcion& f) {
  std::ostringstream s;
  s << f.NumVar() << " ";
  for (int i = 1; i <= 8; ++i) s << f.NombreUtf8(i);
  s << " ";
  for (int m = 0; m < f.Minterms(); ++m) s << (f.Tabla(m) == ENTRADA_INDEFINIDA ? "." : CaracterUtf8(f.Tabla(m)));
  return s.str();
}

}  // namespace

// Fixture for the undo tests: it adds a temporary folder for saved files and helpers that edit
// through the form's own widgets, so each edit reaches the history the way a user's would.
class Deshacer : public FormaMapelio {
 protected:
  void SetUp() override {
    FormaMapelio::SetUp();
    // Stops the test at once if the temporary folder could not be made, before any save or open
    // step writes a path into it.
    ASSERT_TRUE(carpeta.isValid());
  }

  // Gives a path inside the temporary folder for a Latin-1 name such as "f.kdf"; the folder and
  // its files go away with the fixture.
  std::string Ruta(const char* nombre) const { return carpeta.filePath(QString::fromLatin1(nombre)).toStdString(); }

  // Both grids and the count show the model's function.
  void GrillasMuestranLaFuncion() {
    const Funcion& f = forma->funcion();
    EXPECT_EQ(forma->lblNumVar->text(), QString::number(f.NumVar()));
    EXPECT_EQ(forma->udUno->Position(), f.NumVar());
    // The truth grid has a header row plus one row per minterm: four variables give 17 rows, eight
    // give 257.
    EXPECT_EQ(forma->sgVerdad->RowCount(), f.Minterms() + 1);
    // Cell (1, 0) is the heading of the first variable's column, which carries a leading space
    // before the name.
    EXPECT_EQ(forma->sgVerdad->Cells(1, 0), QStringLiteral(" ") + QString::fromStdString(f.NombreUtf8(1)));
    for (int m = 0; m < f.Minterms(); ++m) {
      // Each output cell and map cell must show exactly the text that the entry helpers make from
      // the model's entry, so a stale cell after undo or redo fails here with its minterm.
      EXPECT_EQ(Salida(m), QString::fromStdString(TextoEntradaVerdad(f.Tabla(m)))) << m;
      EXPECT_EQ(Mapa(m), QString::fromStdString(TextoEntradaMapa(f.Tabla(m)))) << m;
    }
  }

  // Renames the first variable through the names dialog.
  void RenombraPrimera(const QString& nombre) {
    // The click below opens the names dialog modally and does not return until the dialog closes.
    // The zero-delay timer runs this lambda inside that modal loop. If the active modal widget is
    // not a TNomVars, the lambda does nothing.
    QTimer::singleShot(0, [nombre] {
      auto* d = qobject_cast<TNomVars*>(QApplication::activeModalWidget());
      if (d == nullptr) return;
      d->Edicion(0)->setText(nombre);
      d->bbNomOkClick();
      // If the dialog is still shown after OK, rejecting it ends the modal loop, so the click
      // below returns.
      if (d->isVisible()) d->done(QDialog::Rejected);
    });
    forma->SpeedButton1->click();
  }

  void Escribe(int m, Qt::Key tecla) {
    // The cell is found through CeldaDeMinterm, so the key lands on the map cell of minterm m
    // under the current variable count and the map's layout.
    const Celda c = forma->funcion().CeldaDeMinterm(m);
    forma->sgKarna->CeldaActual(c.columna, c.fila);
    QTest::keyClick(forma->sgKarna, tecla);
  }

  QTemporaryDir carpeta;
};

class SecuenciasDeDeshacer;

namespace {

// One user action in a sequence, with the number of history steps it must add.
struct Gesto {
  const char* nombre;
  std::function<void(SecuenciasDeDeshacer&)> hace;
  int pasos;  // steps it adds to the history: 0 when it changes no function
};

// A named list of gestures, run in order. Each gesture starts from the state the previous ones
// left.
struct Secuencia {
  const char* nombre;
  std::vector<Gesto> gestos;
};

}  // namespace

// The test parameter is an index into Secuencias().
class SecuenciasDeDeshacer : public Deshacer, public ::testing::WithParamInterface<int> {
 public:
  static const std::vector<Secuencia>& Secuencias();
};

const std::vector<Secuencia>& SecuenciasDeDeshacer::Secuencias() {
  using S = SecuenciasDeDeshacer;
  // The table is built once. Some gestures rely on earlier ones: the second click on 5 adds no
  // step only because the first one already set that entry.
  static const std::vector<Secuencia> tabla = {
      {"entradas con el ratón y el teclado",
       {
           {"clic en el 5", [](S& s) { s.ClickMinterm(5); }, 1},
           {"otro clic igual no cambia nada", [](S& s) { s.ClickMinterm(5); }, 0},
           {"arrastre de X por la salida de 1 a 4, un solo paso",
            [](S& s) {
              // With four variables the output column is 5. Rows 2 to 5 of that column are
              // minterms 1 to 4, since row 0 holds the headings.
              const int salida = s.forma->funcion().NumVar() + 1;
              s.forma->rbPonX->setChecked(true);
              s.Arrastra(s.forma->sgVerdad, salida, 2, salida, 5);
              // Puts back the ones mode, so later clicks in this sequence write ones and not X.
              s.forma->rbPon1->setChecked(true);
            },
            1},
           {"selección que no llega a la salida", [](S& s) { s.Arrastra(s.forma->sgVerdad, 1, 3, 3, 6); }, 0},
           {"rectángulo 2x2 de ceros en el mapa, un solo paso",
            [](S& s) {
              // A 2x2 drag over cells (3,3) to (4,4) of the map writes zeros and must still count
              // as a single history step.
              s.forma->rbPon0->setChecked(true);
              s.Arrastra(s.forma->sgKarna, 3, 3, 4, 4);
              s.forma->rbPon1->setChecked(true);
            },
            1},
           {"0 con el teclado", [](S& s) { s.Escribe(5, Qt::Key_0); }, 1},
           {"Supr con el teclado", [](S& s) { s.Escribe(2, Qt::Key_Delete); }, 1},
           {"Supr en una celda vacía", [](S& s) { s.Escribe(0, Qt::Key_Delete); }, 0},
       }},
      {"Borrar y la cuenta de variables",
       {
           {"clic en el 3", [](S& s) { s.ClickMinterm(3); }, 1},
           {"X en el 12", [](S& s) { s.Escribe(12, Qt::Key_X); }, 1},
           {"Borrar", [](S& s) { s.forma->sbBorrar->click(); }, 1},
           {"Borrar otra vez, ya vacía", [](S& s) { s.forma->sbBorrar->click(); }, 0},
           {"una variable más", [](S& s) { s.forma->udUno->Arriba()->click(); }, 1},
           {"1 en el 31", [](S& s) { s.ClickMinterm(31); }, 1},
           {"dos variables menos, dos pasos",
            [](S& s) {
              // Each down-click is its own history step, so this gesture adds two.
              s.forma->udUno->Abajo()->click();
              s.forma->udUno->Abajo()->click();
            },
            2},
           {"menos de 3 no hay: nada cambia", [](S& s) { s.forma->udUno->Abajo()->click(); }, 0},
           {"1 en el 6", [](S& s) { s.Escribe(6, Qt::Key_1); }, 1},
       }},
      {"abrir un fichero y guardar",
       {
           {"clic en el 5", [](S& s) { s.ClickMinterm(5); }, 1},
           {"X en el 10", [](S& s) { s.Escribe(10, Qt::Key_X); }, 1},
           {"guardar no es un paso",
            [](S& s) {
              // The path is pushed onto dialogos.archivos before the click that saves.
              s.dialogos.archivos.push_back(s.Ruta("f.kdf"));
              s.forma->sbSalvar->click();
            },
            0},
           {"seis variables",
            [](S& s) {
              s.forma->udUno->Arriba()->click();
              s.forma->udUno->Arriba()->click();
            },
            2},
           {"1 en el 40", [](S& s) { s.ClickMinterm(40); }, 1},
           {"abrir lo guardado",
            [](S& s) {
              // Opens the file saved earlier, which holds the four-variable function with 5 and
              // 10. It differs from the current six-variable function, so it adds one step.
              s.dialogos.archivos.push_back(s.Ruta("f.kdf"));
              s.forma->sbAbrir->click();
            },
            1},
           {"un fichero que no se puede leer no es un paso",
            [](S& s) {
              // Nothing was ever written to no.kdf, so the open fails and the history must not
              // grow.
              s.dialogos.archivos.push_back(s.Ruta("no.kdf"));
              s.forma->sbAbrir->click();
            },
            0},
           {"1 en el 0", [](S& s) { s.Escribe(0, Qt::Key_1); }, 1},
       }},
      {"nombres y Resolver",
       {
           {"clic en el 5", [](S& s) { s.ClickMinterm(5); }, 1},
           {"la primera variable se llama p", [](S& s) { s.RenombraPrimera(QStringLiteral("p")); }, 1},
           {"los mismos nombres no son un paso", [](S& s) { s.RenombraPrimera(QStringLiteral("p")); }, 0},
           {"Resolver pone ceros en los indefinidos, y se desbloquea",
            [](S& s) {
              s.forma->sbHazlo->click();
              // Resolver leaves the form locked. Unlocking it lets the next key gesture edit the
              // map.
              s.forma->LockClick();
            },
            1},
           {"X en el 7", [](S& s) { s.Escribe(7, Qt::Key_X); }, 1},
       }},
  };
  return tabla;
}

TEST_P(SecuenciasDeDeshacer, CadaPasoSeDeshaceYSeRehaceEntero) {
  const Secuencia& secuencia = Secuencias()[static_cast<size_t>(GetParam())];
  SCOPED_TRACE(secuencia.nombre);
  QUndoStack* h = forma->historial;
  // The function after each step of the history, the start first.
  std::vector<std::string> pasos = {Describe(forma->funcion())};
  for (const Gesto& g : secuencia.gestos) {
    SCOPED_TRACE(g.nombre);
    // The history count before the gesture; the check below demands exactly g.pasos new commands.
    const int antes = h->count();
    g.hace(*this);
    ASSERT_EQ(h->count(), antes + g.pasos);
    // A gesture that adds no step must also leave the function as it was.
    if (g.pasos == 0) {
      EXPECT_EQ(Describe(forma->funcion()), pasos.back());
    }
    // A gesture of two steps leaves a function in between: walk there and back to record it.
    for (int i = antes + 1; i <= h->count(); ++i) {
      // For a gesture of two steps, the index starts at antes+2. setIndex(antes+1) undoes one step
      // and records the function in between, then setIndex(antes+2) redoes it. For one step, the
      // call leaves the index where it already is.
      h->setIndex(i);
      pasos.push_back(Describe(forma->funcion()));
    }
  }
  // pasos holds the starting function plus one function for each command in the history.
  ASSERT_EQ(static_cast<int>(pasos.size()), h->count() + 1);
  ASSERT_EQ(h->index(), h->count());

  for (int i = static_cast<int>(pasos.size()) - 2; i >= 0; --i) {
    // Clearing the changed flag first proves that the undo itself sets it again.
    forma->modelo.DatosCambiados(false);
    forma->Deshacer();
    EXPECT_EQ(Describe(forma->funcion()), pasos[static_cast<size_t>(i)]) << "undo to step " << i;
    EXPECT_TRUE(forma->modelo.DatosCambiados());
    GrillasMuestranLaFuncion();
  }
  // An undo with nothing left to undo must leave the starting function untouched.
  forma->Deshacer();  // nothing left
  EXPECT_EQ(Describe(forma->funcion()), pasos.front());
  for (size_t i = 1; i < pasos.size(); ++i) {
    forma->Rehacer();
    EXPECT_EQ(Describe(forma->funcion()), pasos[i]) << "redo to step " << i;
    GrillasMuestranLaFuncion();
  }
  // Likewise, a redo past the last step must change nothing.
  forma->Rehacer();  // nothing left
  EXPECT_EQ(Describe(forma->funcion()), pasos.back());
}

// Range(0, 4) gives the indices 0 to 3, one for each of the four sequences in the table.
INSTANTIATE_TEST_SUITE_P(Ediciones, SecuenciasDeDeshacer, ::testing::Range(0, 4));

TEST_F(Deshacer, SoloSeGuardanLosUltimosPasos) {
  // Ones into every entry, then zeros, and so on: every key press changes the function.
  const int pasos = TForm1::kPasosDeshacer + 5;
  std::vector<std::string> funciones = {Describe(forma->funcion())};
  for (int i = 0; i < pasos; ++i) {
    // i % 16 walks minterms 0 to 15. (i / 16) % 2 picks 1 for presses 0 to 15 and 0 for presses 16
    // to 31. For example, i = 17 writes 0 into minterm 1.
    Escribe(i % 16, (i / 16) % 2 == 0 ? Qt::Key_1 : Qt::Key_0);
    funciones.push_back(Describe(forma->funcion()));
  }
  // The history keeps only kPasosDeshacer commands, so the five oldest presses are dropped.
  EXPECT_EQ(forma->historial->count(), TForm1::kPasosDeshacer);
  for (int i = 0; i < pasos; ++i) forma->Deshacer();
  // Back as far as the oldest step kept, not to the start.
  EXPECT_EQ(Describe(forma->funcion()), funciones[5]);
  EXPECT_FALSE(forma->historial->canUndo());
}

TEST_F(Deshacer, ConElCerrojoNadaSeDeshaceYLasTeclasFuncionanAlAbrirlo) {
  // The keyboard shortcuts below need the form to be the active window before they can reach its
  // grids.
  forma->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(forma.get()));
  EntraEjemploEnMapa();
  const std::string entrado = Describe(forma->funcion());
  forma->sbHazlo->click();
  ASSERT_TRUE(forma->Bloqueado());
  const std::string resuelto = Describe(forma->funcion());
  ASSERT_NE(resuelto, entrado);  // Resolver wrote zeros into the undefined entries

  // While the form is locked, neither Ctrl+Z nor Ctrl+Y may change the solved function.
  for (const QKeySequence& k : {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}) {
    QTest::keySequence(forma->sgKarna, k);
    EXPECT_EQ(Describe(forma->funcion()), resuelto) << k.toString().toStdString();
  }
  EXPECT_FALSE(forma->modelo.DatosCambiados());

  // Unlocked: the zeros go first, then the last click; the highlight of a node goes with any
  // undo, and the tree stays.
  forma->LockClick();
  // Choosing a node in the tree highlights its term, which the undo below must clear.
  forma->tvSolu->setCurrentItem(forma->BuscaNodo(QStringLiteral("|a·b·|c·d"), true));
  forma->tvSoluClick();
  ASSERT_FALSE(forma->Resaltado().empty());
  QTest::keySequence(forma->sgKarna, QKeySequence(Qt::CTRL | Qt::Key_Z));
  EXPECT_EQ(Describe(forma->funcion()), entrado);
  EXPECT_TRUE(forma->Resaltado().empty());
  EXPECT_TRUE(forma->modelo.DatosCambiados());
  EXPECT_GT(forma->tvSolu->topLevelItemCount(), 0);
  // The same shortcut works while the tree has focus, and it undoes the click on 14.
  QTest::keySequence(forma->tvSolu, QKeySequence(Qt::CTRL | Qt::Key_Z));
  EXPECT_EQ(Mapa(14), "");
  // Ctrl+Shift+Z redoes the click, and Ctrl+Y then redoes Resolver's zeros.
  QTest::keySequence(forma->sgVerdad, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  EXPECT_EQ(Describe(forma->funcion()), entrado);
  QTest::keySequence(forma->sgVerdad, QKeySequence(Qt::CTRL | Qt::Key_Y));
  EXPECT_EQ(Describe(forma->funcion()), resuelto);
}
