#pragma once
// The dialogs that read the truth table of the bench: "Tabla de verdad" and
// "Comprobar con función". Both run the sweep on a copy of the table (the
// bench on the screen does not move) and only show what it found.
#include <QDialog>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "brenvola/mesa/barrido.h"
#include "mapelio/nucleo/funcion.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
struct Mesa;
class Tablero;

// Which inputs, names and outputs a sweep uses.
struct Asignacion {
  std::vector<EntradaDeBarrido> entradas;
  std::u32string nombres;  // one per input
  std::vector<SalidaDeBarrido> salidas;
};

// The defaults: the inputs and outputs of barrido.h, named a, b, c...
Asignacion AsignacionPorDefecto(const Mesa& mesa);

// How a board is named in the dialogs: "Interruptores en (150, 420)".
QString DescripcionDeTablero(const Tablero& t);

// Starts a program with its arguments, without a shell; false when it could
// not be started. Tests replace it so that nothing is started.
using Lanzador = std::function<bool(const QString& programa, const QStringList& argumentos)>;
Lanzador& LanzadorDeProgramas();
// Mapelio as installed beside this program.
QString RutaDeMapelio();

// Edits a list of inputs: one row per variable, with its name, its board and
// its control. Rows can be added and removed.
class TablaDeEntradas;
// Edits a list of outputs: one row per output, with its name and its LED
// board and LED, or a point picked on the table.
class TablaDeSalidas;

// "Tabla de verdad": choose the inputs and outputs, "Calcular" shows one row
// per combination, "Guardar como KDF..." writes one output as a Mapelio
// function and "Abrir en Mapelio" opens that file in Mapelio.
class DialogoTablaDeVerdad : public QDialog {
  Q_OBJECT
 public:
  // `mesa` is the bench's table; it outlives the dialog. `elige` lets the user
  // pick a point on the table and gives it back through its callback.
  using Eleccion = std::function<void(std::function<void(const Tablero*, int puerto)>)>;
  DialogoTablaDeVerdad(const Mesa& mesa, Asignacion asignacion, Eleccion elige, QWidget* padre = nullptr);

  // Sweeps with the present choice and shows the table, or why not.
  void Calcula();
  // Asks for a file name and writes the chosen output as a KDF file. False
  // when nothing was written.
  bool GuardaKDF();
  // Starts Mapelio with the KDF file written last (asks for one first).
  bool AbreEnMapelio();

  // The choice shown in the dialog, or why it is not a valid one.
  std::optional<Asignacion> AsignacionElegida(QString* problema = nullptr) const;
  const ResultadoDeBarrido& Resultado() const { return resultado_; }
  QTableWidget* Tabla() const { return tabla_; }
  QLabel* Aviso() const { return aviso_; }
  QComboBox* SalidaParaKDF() const { return salidaKDF_; }
  TablaDeEntradas* Entradas() const { return entradas_; }
  TablaDeSalidas* Salidas() const { return salidas_; }
  const std::string& ArchivoKDF() const { return archivoKDF_; }

 private:
  void MuestraResultado(const Asignacion& a);

  const Mesa& mesa_;
  TablaDeEntradas* entradas_;
  TablaDeSalidas* salidas_;
  QTableWidget* tabla_;
  QLabel* aviso_;
  QComboBox* salidaKDF_;
  QPushButton* guardar_;
  QPushButton* mapelio_;
  ResultadoDeBarrido resultado_;
  Asignacion calculada_;  // the choice the result belongs to
  std::string archivoKDF_;
  int salidaGuardada_ = -1;  // the output the file holds
};

// "Comprobar con función": a KDF file, its variables on switches and its
// function on one output; "Comprobar" answers "Correcto: ..." or lists the
// combinations where the bench differs, and "Ver en la mesa" sets the bench's
// switches to the first of them.
class DialogoComprobacion : public QDialog {
  Q_OBJECT
 public:
  using Eleccion = DialogoTablaDeVerdad::Eleccion;
  // `recordada` is the mapping last used on this circuit, if any;
  // `alCambiar` hears every mapping a check used, to remember it.
  // `verEnMesa` sets the bench's inputs to a combination.
  DialogoComprobacion(const Mesa& mesa, std::optional<Asignacion> recordada, Eleccion elige,
                      std::function<void(const Asignacion&)> alCambiar,
                      std::function<void(const Asignacion&, int combinacion)> verEnMesa, QWidget* padre = nullptr);

  // Asks for a KDF file and takes it. False when none was taken.
  bool EligeFuncion();
  // Takes the KDF file `ruta`; false (with a message) when it is not one.
  bool CargaFuncion(const std::string& ruta);
  // Sweeps and compares; shows the answer.
  void Comprueba();
  // Sets the bench's switches to the first combination that differs.
  void VerEnLaMesa();

  std::optional<Asignacion> AsignacionElegida(QString* problema = nullptr) const;
  QLabel* Respuesta() const { return respuesta_; }
  QTableWidget* Diferencias() const { return diferencias_; }
  QPushButton* BotonVerEnMesa() const { return verEnMesa_; }
  TablaDeEntradas* Entradas() const { return entradas_; }
  TablaDeSalidas* Salidas() const { return salidas_; }
  const std::optional<Comparacion>& UltimaComparacion() const { return comparacion_; }

 private:
  const Mesa& mesa_;
  std::optional<Asignacion> recordada_;
  std::function<void(const Asignacion&)> alCambiar_;
  std::function<void(const Asignacion&, int)> verEnMesaFn_;
  std::optional<Funcion> funcion_;
  QLineEdit* archivo_;
  TablaDeEntradas* entradas_;
  TablaDeSalidas* salidas_;
  QLabel* respuesta_;
  QTableWidget* diferencias_;
  QPushButton* comprobar_;
  QPushButton* verEnMesa_;
  std::optional<Comparacion> comparacion_;
  Asignacion comprobada_;
};

class TablaDeEntradas : public QWidget {
  Q_OBJECT
 public:
  TablaDeEntradas(const Mesa& mesa, bool nombresFijos, QWidget* padre = nullptr);
  // Shows these inputs (names one per input).
  void Muestra(const std::vector<EntradaDeBarrido>& entradas, std::u32string_view nombres);
  std::vector<EntradaDeBarrido> Entradas() const;
  std::u32string Nombres() const;
  void Agrega();
  void Quita();
  QTableWidget* Rejilla() const { return rejilla_; }

 private:
  void AgregaFila(const EntradaDeBarrido& e, char32_t nombre);

  const Mesa& mesa_;
  bool nombresFijos_;
  QTableWidget* rejilla_;
};

class TablaDeSalidas : public QWidget {
  Q_OBJECT
 public:
  using Eleccion = DialogoTablaDeVerdad::Eleccion;
  // `una`: exactly one output (the check).
  TablaDeSalidas(const Mesa& mesa, bool una, Eleccion elige, QWidget* padre = nullptr);
  void Muestra(const std::vector<SalidaDeBarrido>& salidas);
  std::vector<SalidaDeBarrido> Salidas() const;
  std::vector<std::string> Nombres() const;
  void AgregaLed();
  // Lets the user click a hole or terminal on the table and adds it.
  void EligeEnLaMesa();
  // Adds (or, with one output, sets) a point picked on the table.
  void AgregaPunto(const Tablero* t, int puerto);
  void Quita();
  QTableWidget* Rejilla() const { return rejilla_; }

 private:
  void AgregaFila(const SalidaDeBarrido& s);

  const Mesa& mesa_;
  bool una_;
  Eleccion elige_;
  QTableWidget* rejilla_;
};
