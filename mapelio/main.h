#pragma once
// Mapelio's main form: the truth table and the Karnaugh map of one function,
// the command buttons, the variable count, the value chooser, the editing lock,
// the solutions tree and the status bar with the search progress.
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <set>
#include <stop_token>
#include <string>
#include <optional>
#include <utility>
#include <vector>

#include "mapelio/arriba_abajo.h"
#include "mapelio/dibujo_mapa.h"
#include "mapelio/imagen_pulsable.h"
#include "mapelio/nucleo/expresiones.h"
#include "mapelio/nucleo/lazos.h"
#include "mapelio/nucleo/modelo_forma.h"
#include "mapelio/nucleo/pasos.h"

class BarraEstado;
class CopiaDeRecuperacion;
class QAction;
class QCheckBox;
class QMenu;
class QPushButton;
class QFrame;
class QProgressBar;
class QRadioButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QUndoStack;
class Rejilla;
class TAboutBox;
class TNomVars;
class TfrmPasos;
class TfrmReport;

class TForm1 : public QWidget {
  Q_OBJECT
 public:
  // The form creates its report itself, its names dialog and information box when first opened.
  explicit TForm1(QWidget* padre = nullptr);
  ~TForm1() override;

  // --- the function and the form's state: the widgets draw from it and send edits to it ---
  ModeloForma modelo;
  // Where Resolver's search breaks its ties: the clock, so two presses may show different
  // covers of the same function. The command line ("--montar" and the outputs) uses
  // FuenteAzarFija() instead.
  FuenteAzar azarDeResolver = FuenteAzarDelReloj();
  const Funcion& funcion() const { return modelo.FuncionActual(); }
  bool Bloqueado() const { return modelo.Bloqueado(); }
  // Map grid cells drawn on light green for the selected tree node, as (column, row).
  std::set<std::pair<int, int>> Resaltado() const;

  // --- components ---
  QFrame* SetUp = nullptr;
  ImagenPulsable* Image2 = nullptr;  // logo
  QLabel* lblVersion = nullptr;
  ImagenPulsable* Image4 = nullptr;  // information
  QToolButton* sbAbrir = nullptr;
  QToolButton* sbSalvar = nullptr;
  QToolButton* sbHazlo = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QLabel* lblNumVar = nullptr;
  ArribaAbajo* udUno = nullptr;
  ImagenPulsable* Image1 = nullptr;  // mouse
  QRadioButton* rbPon0 = nullptr;
  QRadioButton* rbPon1 = nullptr;
  QRadioButton* rbPonX = nullptr;
  QToolButton* sbBorrar = nullptr;
  QLabel* lblBorrar = nullptr;
  QToolButton* sbPrint = nullptr;
  ImagenPulsable* Lock = nullptr;
  ImagenPulsable* Unlock = nullptr;
  QLabel* lblVerdad = nullptr;
  QFrame* bVerdad = nullptr;
  Rejilla* sgVerdad = nullptr;
  QLabel* lblKarna = nullptr;
  QLabel* lblTag1 = nullptr;
  QLabel* lblTag2 = nullptr;
  Rejilla* sgKarna = nullptr;
  QLabel* lblSoluciones = nullptr;
  QTreeWidget* tvSolu = nullptr;
  // "Datos cambiados: pulse Resolver", over the tree while it shows a solution of other data.
  QLabel* lblAnticuada = nullptr;
  BarraEstado* sBarBaja = nullptr;
  QProgressBar* pBar = nullptr;

  TNomVars* NomVars = nullptr;    // created when first opened
  TAboutBox* AboutBox = nullptr;  // created when first opened
  TfrmReport* frmReport = nullptr;
  TfrmPasos* frmPasos = nullptr;  // "Pasos", created when first shown

  // The solution node that a tree item shows, or none for an item of no node.
  static std::optional<NodoSolucion> NodoDeItem(const QTreeWidgetItem* item);
  // The first node whose text matches when both are upper-cased, or none.
  QTreeWidgetItem* BuscaNodo(const QString& texto, bool hazloVisible);

  // Opens the KDF file `ruta` as "Abrir" does once a file was chosen (also the
  // program's command line). False when it was refused; the function stays.
  bool AbreKDF(const std::string& ruta);

  // Fills the report from the solution shown, as "Imprimir" does before its preview.
  void LlenaInforme();

  // Lays both grids out for the current variable count, filled from the function.
  void DisponeRejillas();

  // --- unsaved work and its recovery copy ---
  // The KDF file the function was last opened from or saved to; "" for none.
  const std::string& ArchivoActual() const { return archivo_; }
  // True when the function differs from what was last opened or saved.
  bool SinGuardar() const;
  // From now on a copy of unsaved work is kept in `carpeta` (the program does it; a run that
  // only checks a file, and the tests, keep none unless they ask).
  void ActivaRecuperacion(const std::string& carpeta);
  // At start: offers the work left unsaved by an instance no longer running (see
  // OfreceRecuperacion). True when work was recovered; it is then unsaved, with its file name.
  bool OfreceRecuperacion();

  // --- copying the function that a branch of the solutions tree writes ---
  // The tree's context menu (a right click on a node) and its entries; the first one is also
  // Ctrl+C on the tree. Each copies the expression of the selected node's branch.
  QMenu* mnuArbol = nullptr;
  QAction* accCopiar = nullptr;       // the tree's notation, "F = |a·b + c"
  QAction* accCopiarTexto = nullptr;  // plain text, "F = a'b + c"
  QAction* accCopiarLaTeX = nullptr;  // LaTeX, "F = \overline{a}b + c"
  // "F = ..." of the branch of `item` (a root or one of its children) in notation n; none for
  // no item and for a branch that is a list, such as the prime implicants.
  std::optional<std::string> ExpresionDeItem(const QTreeWidgetItem* item, Notacion n) const;
  // Puts the expression of the selected node on the clipboard; false when there is none.
  bool CopiaExpresion(Notacion n);

 public slots:
  void FormShow();
  void udUnoClick(bool haciaArriba);
  void LockClick();
  void UnlockClick();
  void SpeedButton1Click();
  void sbBorrarClick();
  void Image4Click();
  void sbHazloClick();
  void tvSoluClick();
  void sbAbrirClick();
  void sbSalvarClick();
  void sbPrintClick();
  void sgVerdadMouseDown(Qt::MouseButton boton, QPoint punto);
  void sgVerdadMouseUp(Qt::MouseButton boton, QPoint punto);
  void sgKarnaMouseUp(Qt::MouseButton boton, QPoint punto);

  // --- keyboard entry and undo/redo ---
 public:
  // Steps of the history kept for undo; older ones are forgotten.
  static constexpr int kPasosDeshacer = 100;
  // Every edit of the function (entries, Borrar, count, names, an opened file, the zeros
  // Resolver writes into undefined entries) is one step.
  QUndoStack* historial = nullptr;
  QAction* acDeshacer = nullptr;  // Ctrl+Z
  QAction* acRehacer = nullptr;   // Ctrl+Y, Ctrl+Shift+Z
 public slots:
  // Keys on a grid at its current cell: 0, 1 and X write, Supr and Retroceso empty.
  void sgVerdadKeyPress(int tecla, int col, int fila);
  void sgKarnaKeyPress(int tecla, int col, int fila);
  // One step back or forward in the history; nothing while editing is locked.
  void Deshacer();
  void Rehacer();

 private:
  void CreaHistorial();
  // The function of a recovery copy's KDF bytes, undefined entries kept, or nothing when they
  // are not a valid KDF file.
  std::optional<Funcion> FuncionDeCopia(const std::string& bytes) const;
  // Puts a function read from a file in place, laid out as a change of the variable count
  // (then the file's names and entries), as one step of the history.
  void PonFuncionLeida(const Funcion& leida, const QString& paso);
  std::string archivo_;
  std::string carpetaDeRecuperacion_;
  CopiaDeRecuperacion* copia_ = nullptr;
  // Records the edit that turned `antes` into the current function as one step (none when the
  // function did not change).
  void RegistraPaso(const QString& texto, const Funcion& antes);
  // Puts a function of the history back: the model, the count and both grids.
  void MuestraFuncion(const Funcion& f);
  // Writes entry e into minterm m from the keyboard, as a click with that value chosen would.
  void EscribeConTeclado(int m, Entrada e);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* e) override;
  // Closing while Resolver runs stops it first; the window closes once it has stopped.
  void closeEvent(QCloseEvent* e) override;

 private:
  // Resolver's thread is at work, and how to tell it to stop; the window was closed meanwhile.
  bool resolviendo_ = false;
  std::stop_source paradaResolver_;
  bool cerrarAlTerminar_ = false;
  // The window's icon is drawn once the window has shown its first frame.
  bool iconoPuesto_ = false;
  // Shows the progress bar of Resolver, styled the first time.
  void MuestraProgreso();

 private:
  // Builders of the form's parts, called once by the constructor in this order.
  void CreaPanel();
  void CreaRejillas();
  void CreaArbol();
  // The copy entries follow the selected node: greyed out where it writes no function.
  void ActualizaCopiar();
  void tvSoluMenu(const QPoint& punto);

  void FormCreate();
  void sgVerdadDrawCell(QPainter& p, int col, int fila, const QRect& r, int estado);
  void sgKarnaDrawCell(QPainter& p, int col, int fila, const QRect& r, int estado);
  void sBarBajaDrawPanel(QPainter& p, int panel, const QRect& r);
  void Cerrojo(bool cerrado);
  // Shows the lock of the model: the padlocks, Borrar and the editing controls.
  void MuestraCerrojo();
  // Places the parts that follow the window's size.
  void ColocaPartes();
  // Rebuilds the tree from the model's solution.
  void ReconstruyeArbol();
  // Shows the solution as current, or as out of date (tree, its note and the status bar's
  // counts greyed) while the data changed since the Resolver that found it.
  void MuestraVigencia();
  // Sends an entry to the model and shows what it holds in both grids.
  void PonEntrada(int m, Entrada e);
  // Shows the model's entry of minterm m in both grids.
  void MuestraEntrada(int m);
  void RenombraCabeceras();
  // Places the variable labels beside the map, each whole and clear of the map's title.
  void ColocaEtiquetas();
  Entrada ValorElegido() const;
  void LimpiaResaltado();
  QToolButton* BotonRapido(const char* nombre, int x, QPixmap (*glifo)(), const QString& leyenda,
                           QLabel** etiqueta = nullptr);
  QLabel* Leyenda(const QString& texto, int x, int ancho);

  // --- the groups of a solution drawn as loops on the map, and the map as a picture ---
 public:
  QCheckBox* cbAgrupaciones = nullptr;    // "Ver agrupaciones"
  QPushButton* sbExportarMapa = nullptr;  // "Exportar mapa..."
  QPushButton* sbPasos = nullptr;         // "Pasos...", after a Resolver
  QAction* accPasos = nullptr;            // the same in the tree's context menu
  // The steps of the last Resolver and the function it solved; empty before any.
  const PasosQuine& PasosDeLaSolucion() const { return pasos_; }
  // Loops the map shows: every term of the selected root (or of the selected child's root)
  // while "Ver agrupaciones" is on.
  const std::vector<Lazo>& LazosVisibles() const { return lazosVisibles_; }
  // The map as the window shows it, with its labels, highlight and loops but without the
  // editing selection, on a white background: as a picture at EscalaDeExportacion() pixels
  // per pixel of the screen, and as an SVG drawing.
  QImage ImagenDelMapa() const;
  QByteArray SvgDelMapa() const;
  int EscalaDeExportacion() const;

 public slots:
  void cbAgrupacionesClick();
  void sbExportarMapaClick();
  // Opens the window "Pasos" with the steps of the last Resolver.
  void sbPasosClick();

 private:
  void CreaAgrupaciones();
  void ColocaAgrupaciones();
  dibujo_mapa::ContenidoMapa ContenidoDelMapa() const;
  // Works out the loops for the model's selection and the toggle, gives the children of the
  // root drawn as loops their loops' colours and every other child the tree's own colour, and
  // repaints the map.
  void ActualizaAgrupaciones();
  std::vector<Lazo> lazosVisibles_;

  // --- the solution built on Brenvola's breadboard ---
 public:
  QPushButton* sbMontar = nullptr;  // "Montar en Brenvola", enabled after Resolver
  QMenu* menuMontar = nullptr;      // the roots that can be built, the selected one first
  // Builds root `raiz` of the solution as a Brenvola circuit file: says so and writes nothing
  // when it does not fit the table; otherwise asks for the file, writes it and, when Brenvola
  // is installed beside Mapelio, offers to open it there. True when the file was written.
  bool MontaEnBrenvola(const std::string& raiz);
  // The root the tree's selection belongs to when it can be built, else "Karnaugh".
  std::string RaizParaMontar() const;

 private:
  void CreaMontaje();
  void ActualizaMontaje();
  void sbMontarClick();
  // The selected term's loop picked out among them.
  std::optional<int> lazoDestacado_;
  PasosQuine pasos_;
  Funcion funcionPasos_;
  // Keeps the steps of a Resolver: what the minimiser recorded in that run, and its cover.
  void GuardaPasos(const Minimizador& z, const std::vector<std::string>& cobertura);
};
