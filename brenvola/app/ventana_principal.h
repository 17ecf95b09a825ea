#pragma once
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <map>
#include <memory>
#include <string>

#include "brenvola/app/dialogos_de_barrido.h"
#include "brenvola/app/documento.h"
#include "brenvola/mesa/clases_de_tablero.h"
#include "plataforma/qt_puente.h"
#include "plataforma/temporizador.h"

class CopiaDeRecuperacion;
class QActionGroup;
class QAction;
class QLabel;
class QTimer;
class QToolBar;
class Historial;
struct Ejemplo;
class MesaDeTrabajo;
class PanelDeCronograma;

// The main window "Brenvola 0.9.7": menu bar, toolbar, a status bar of four
// parts and the work-table window. It owns the tick timer and carries out
// every command of the menu and the toolbar.
class VentanaPrincipal : public QMainWindow {
  Q_OBJECT
 public:
  explicit VentanaPrincipal(QWidget* padre = nullptr);
  ~VentanaPrincipal() override;

  // Carries out a command by its number; unknown numbers are ignored.
  void Comando(int numero);
  // Opens the circuit file `ruta` as "Recuperar..." does once a file was
  // chosen (the program's command line). False when it was refused.
  bool Abre(const std::string& ruta);
  // Opens a shipped example as a new, unsaved circuit named after it.
  bool AbreEjemplo(const Ejemplo& ejemplo);
  // Shows the information dialog, modal.
  void MuestraInformacion();
  // From now on a copy of unsaved work is kept in `carpeta` (the program does
  // it; a run that only checks a file, and the tests, keep none unless they ask).
  void ActivaRecuperacion(const std::string& carpeta);
  // At start: offers the work left unsaved by an instance no longer running
  // (see OfreceRecuperacion in plataforma/recuperacion.h). True when work was
  // recovered; it is then modified, with its file name when it had one.
  bool OfreceRecuperacion();
  // One tick of the timer.
  void Tic();

  // The menu item of a command, or nullptr.
  QAction* Accion(int numero);
  QToolBar* BarraDeHerramientas() const { return barra_; }
  MesaDeTrabajo* Mesa() const { return mesa_; }
  // The timing diagram's panel, built on first use.
  PanelDeCronograma* PanelCronograma();
  // "Añadir al cronograma" for table point `p`: adds the hole, terminal,
  // switch or LED there to the timing diagram and shows the panel; the status
  // bar says what happened. True when a signal was added.
  bool AnadeAlCronograma(Punto p);
  // The circuit the window works on: its table and its file state.
  Documento& DocumentoActual() { return documento_; }
  ::Mesa& MesaActual() { return documento_.mesa; }
  Historial& Pasos() const { return *historial_; }
  // The open "Tabla de verdad" and "Comprobar con función" dialogs, or nullptr.
  DialogoTablaDeVerdad* DialogoDeTabla() const { return tablaDeVerdad_; }
  DialogoComprobacion* DialogoDeComprobacion() const { return comprobacion_; }
  // Text of status-bar part i (0..3).
  QString TextoDeEstado(int i) const;
  // Right edges of the four status-bar parts for a client width w; the last
  // one is the window's right end. Parts 1 to 3 are at least as wide as
  // `anchos` (the oscillation mark, the probe's level, the coordinates), and
  // never narrower than 70, 40 and 100 pixels.
  static std::array<int, 4> BordesDeEstado(int w, std::array<int, 3> anchos = {});
  // Widths of status-bar parts 1 to 3 that fit their longest texts in the
  // window's font, frame included.
  std::array<int, 3> AnchosDeEstado() const;
  // The oscillation mark of the status bar.
  static QString TextoDeOscilacion();
  const Temporizador& Reloj() const { return reloj_; }
  // True once the window has shut the bench down.
  bool Cerrada() const { return cerrada_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void CreaMenu();
  void LlenaMenuDeChips();
  void CreaBarraDeHerramientas();
  void AgregaDeshacerALaBarra();
  void CreaBarraDeEstado();
  QAction* NuevaAccion(QMenu* menu, const QString& texto, int numero);
  // One entry per board kind listed in `cual`, from the kinds' rows.
  void AgregaTableros(QMenu* menu, Menu cual);
  void ColocaPartesDeEstado();
  // Shows why the table refused a gesture in the first part for a few seconds.
  void MuestraRechazo(const QString& texto);
  // Shows what a command did in the first part for a few seconds.
  void MuestraAviso(const QString& texto);
  // Shows or clears the oscillation mark as the core's last settles left it,
  // and the probe's reading of the net under the pointer.
  void ActualizaOscilacion();

  void Nuevo();
  void Recuperar();
  // A circuit was read in: the table is new and unmodified.
  void Recuperado();
  void Almacenar();
  void AlmacenarEn();
  void ExportarImagen();
  void Imprimir();
  // "Tabla de verdad..." and "Comprobar con función...": a fresh dialog each time.
  void TablaDeVerdad();
  void ComprobarConFuncion();
  // Closes both when the circuit is replaced.
  void CierraDialogosDeBarrido();
  // Asks whether to save a modified circuit. False abandons the command.
  bool ConfirmaGuardar();
  // Places a board of kind `tipo`; `marca` marks the circuit modified.
  void ColocaTablero(int tipo, bool marca);
  // Lets the user choose the colour of new wires.
  void ColorDeCable();
  // A command or gesture changed the circuit: record it as one undo step.
  void Editado();
  // Undoes or redoes one step (refused while the module is on).
  void Deshacer();
  void Rehacer();
  // After an undo or redo: the modified mark follows the history.
  void Restaurado();

  Documento documento_;  // first in, last out: every part of the window works on it
  VentanaQt ventana_;    // the main window as the file commands see it (its caption)
  MesaDeTrabajo* mesa_ = nullptr;
  Historial* historial_ = nullptr;
  QToolBar* barra_ = nullptr;
  QWidget* partes_ = nullptr;
  std::array<QLabel*, 4> estado_{};
  std::map<int, QAction*> acciones_;
  std::array<Color, 16> coloresPersonalizados_;  // of the wire colour chooser, kept while the window lives
  QActionGroup* zooms_ = nullptr;  // the exclusive zoom percentages of "Ver"
  QPointer<DialogoTablaDeVerdad> tablaDeVerdad_;
  QPointer<DialogoComprobacion> comprobacion_;
  // The mapping of the last check of each circuit file while the program runs.
  std::map<std::string, Asignacion> asignaciones_;
  PanelDeCronograma* cronograma_ = nullptr;
  QAction* verCronograma_ = nullptr;  // "Ver" > "Cronograma"
  QMenu* chips_ = nullptr;            // "Circuitos TTL"

  Temporizador reloj_;
  QTimer* avisoDeRechazo_ = nullptr;  // clears the refusal text
  bool cerrada_ = false;
  bool ejemplo_ = false;  // the table holds an example opened as a new circuit
  std::string carpetaDeRecuperacion_;
  CopiaDeRecuperacion* copia_ = nullptr;  // the recovery copy, once kept
};
