/*
 * The bench's main window: it owns the document (table, file name, timing diagram), the undo
 * history built on it, the toolbar, the menus, the status bar and a timing-diagram dock that is
 * built only when first needed. Every numbered menu or toolbar action calls Comando with its
 * number. Edits reported by the work table become history steps. New, open, recover and example
 * loading each reset the history, the diagram and the bModificado and bEsNuevo flags together. A
 * periodic tick advances the simulation, records a diagram sample when the circuit settled and
 * refreshes the status bar. Recovery is switched on once the window is up and follows the
 * history's clean state; closing is refused while the module is on or saving is cancelled, and
 * once it is accepted cerrada_ stops every later tick.
 */
#include "brenvola/app/ventana_principal.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QKeySequence>
#include <QMetaObject>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStyle>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>

#include "brenvola/app/archivos_de_circuito.h"
#include "brenvola/app/dialogo_ayuda.h"
#include "brenvola/app/dialogos_de_barrido.h"
#include "brenvola/app/ejemplos.h"
#include "brenvola/app/estado.h"
#include "brenvola/app/guia.h"
#include "brenvola/app/historial.h"
#include "brenvola/app/imagen_de_mesa.h"
#include "brenvola/app/iconos.h"
#include "brenvola/app/mesa_de_trabajo.h"
#include "brenvola/app/panel_cronograma.h"
#include "brenvola/chips/componentes.h"
#include "brenvola/mesa/archivo_circuito.h"
#include "brenvola/mesa/asentamiento.h"
#include "brenvola/mesa/mesa.h"
#include "brenvola/mesa/operaciones.h"
#include "brenvola/recursos/recursos.h"
#include "plataforma/dialogos.h"
#include "plataforma/recuperacion.h"

namespace {

// Texts of the message boxes and refusals below; kInformacion is the title of every box shown
// through Error.
constexpr const char* kInformacion = "Información";
constexpr const char* kApagueParaNuevo = "Apague el módulo antes de crear un nuevo circuito.";
constexpr const char* kApagueParaRecuperar = "Apague el módulo antes de recuperar un circuito.";
constexpr const char* kApagueParaDeshacer = "Apague el módulo antes de deshacer o rehacer un cambio.";
constexpr const char* kApagueParaEjemplo = "Apague el módulo antes de abrir un ejemplo.";
constexpr const char* kApagueParaSalir = "Apague el módulo antes de salir del programa.";
constexpr const char* kErrorGrabacion = "Error en la grabación del nuevo circuito.";
constexpr const char* kErrorAlmacenamiento = "Error en el almacenamiento del circuito.";

// How long a refusal stays in the status bar.
constexpr int kDuracionDelRechazo = 5000;
// The longest texts of status-bar parts 2 and 3: the probe's level and the
// table point of the 2000 x 1500 table.
constexpr const char* kNivelMasLargo = "sin conexión";
constexpr const char* kPuntoMasLargo = "(1999, 1499)";

// A modal box with the error icon and only an Aceptar button, used where the refusal must be
// acknowledged rather than shown briefly in the status bar.
void Error(const char* texto) { MuestraMensaje(kInformacion, texto, Icono::Error, Botones::Aceptar); }

}  // namespace

// reloj_ calls Tic every kPeriodoDelTic; it is started only after the table has been reset and
// initialised.
VentanaPrincipal::VentanaPrincipal(QWidget* padre)
    : QMainWindow(padre), ventana_(this), reloj_(kPeriodoDelTic, [this] { Tic(); }) {
  setObjectName(QStringLiteral("Brenvola"));
  setWindowTitle(QStringLiteral("Brenvola 0.9.7"));
  setWindowIcon(IconoDelPrograma());
  // Sixteen custom slots for the colour dialog: slot 0 is Rgb(1, 1, 1) and slots 1 to 15 climb a
  // grey ramp, e.g. k = 3 gives (48, 48, 48) and k = 15 gives (240, 240, 240).
  coloresPersonalizados_[0] = Rgb(1, 1, 1);
  for (int k = 1; k < 16; ++k) coloresPersonalizados_[k] = Rgb(16 * k, 16 * k, 16 * k);
  // The history exists before the table is prepared, so Reinicia below takes the freshly
  // initialised table as its first step.
  historial_ = new Historial(documento_.mesa, this);

  // Toolbar first and menu next: AgregaDeshacerALaBarra needs both barra_ and the undo and redo
  // actions that CreaMenu registers.
  CreaBarraDeHerramientas();
  // A fresh table with its own chip-pin port, then the supply and the clock.
  ReiniciaMesa(documento_.mesa);
  InicializaMesa(documento_.mesa);
  historial_->Reinicia();
  reloj_.Inicia();

  // CreaMenu connects to historial_->Pila(), so it must come after the history is created.
  CreaMenu();
  AgregaDeshacerALaBarra();
  // The work table becomes the central widget; the callbacks below tie its events to the status
  // bar, the history and the diagram.
  mesa_ = new MesaDeTrabajo(documento_, this);
  // The pointer's table point goes to status part 3.
  mesa_->AlMoverRaton([this](const QString& texto) { estado_[3]->setText(texto); });
  mesa_->AlEditar([this] { Editado(); });
  mesa_->AlRechazar([this](const QString& texto) { MuestraRechazo(texto); });
  // After each action of the student, parts 1 and 2 are refreshed; the diagram is refreshed only
  // while it is visible, because a hidden panel is redrawn when shown.
  mesa_->AlActuar([this] {
    ActualizaOscilacion();
    if (cronograma_ != nullptr && cronograma_->isVisible()) cronograma_->Refresca();
  });
  // The context menu is offered only over a point that PuertoSenalado resolves to a port;
  // elsewhere nothing opens.
  mesa_->AlPedirMenu([this](Punto punto, QPoint global) {
    if (!PuertoSenalado(documento_.mesa, punto)) return;
    QMenu menu(this);
    connect(menu.addAction(QStringLiteral("Añadir al cronograma")), &QAction::triggered, this,
            [this, punto] { AnadeAlCronograma(punto); });
    menu.exec(global);
  });
  // The zoom entries follow the zoom however it changed (menu, keys, wheel).
  mesa_->AlCambiarZoom([this](int porcentaje) {
    // Each zoom entry keeps its percentage in data(), so the entry equal to the new zoom is
    // checked and the rest unchecked.
    for (QAction* a : zooms_->actions()) a->setChecked(a->data().toInt() == porcentaje);
  });
  // The status bar measures its text: the first font the window needs comes
  // last, giving the font list filled on another core the most time.
  CreaBarraDeEstado();
  // The window opens at the top-left corner at 1024 × 740.
  setCentralWidget(mesa_);
  setGeometry(0, 0, 1024, 740);
  move(0, 0);
  resize(1024, 740);
}

// The timing diagram, docked below the table; "Ver" > "Cronograma" follows
// whether it is shown, however it was shown or closed.
PanelDeCronograma* VentanaPrincipal::PanelCronograma() {
  // Built once on first request and reused after; callers that must not create it test cronograma_
  // themselves.
  if (cronograma_ != nullptr) return cronograma_;
  cronograma_ = new PanelDeCronograma(documento_.cronograma, this);
  cronograma_->AlAvisar([this](const QString& texto) { MuestraAviso(texto); });
  // Hidden before docking so adding it does not show it; showing is left to the Ver entry or to
  // AnadeAlCronograma.
  cronograma_->hide();
  addDockWidget(Qt::BottomDockWidgetArea, cronograma_);
  // visibilityChanged also reports false when the dock is merely covered by another tab; the check
  // mark follows isHidden, so it stays on while the panel is only covered.
  connect(cronograma_, &QDockWidget::visibilityChanged, this, [this](bool visible) {
    // While hidden the panel gets no Refresca calls, so it is redrawn in full whenever it becomes
    // visible.
    if (visible) cronograma_->Actualiza();
    verCronograma_->setChecked(!cronograma_->isHidden());
  });
  return cronograma_;
}

VentanaPrincipal::~VentanaPrincipal() {
  // The history empties itself when the window's children go, after this
  // window's own part is gone: nothing of the window may hear it then.
  if (historial_ != nullptr) historial_->Pila().disconnect(this);
}

// ---- Menu, toolbar and status bar ----

void VentanaPrincipal::AgregaTableros(QMenu* menu, Menu cual) {
  // Each board class whose menu field equals cual gets an entry, in the order ClasesDeTablero
  // lists them.
  for (const ClaseDeTablero& c : ClasesDeTablero())
    if (c.menu == cual) NuevaAccion(menu, QString::fromUtf8(c.texto), c.orden);
}

// Each numbered action keeps its number in data(), is stored in acciones_ under that number (a
// later action with the same number replaces the earlier one there) and calls Comando when
// triggered.
QAction* VentanaPrincipal::NuevaAccion(QMenu* menu, const QString& texto, int numero) {
  QAction* a = menu->addAction(texto);
  a->setData(numero);
  connect(a, &QAction::triggered, this, [this, numero] { Comando(numero); });
  acciones_[numero] = a;
  return a;
}

void VentanaPrincipal::CreaMenu() {
  QMenuBar* barra = menuBar();
  QMenu* circuitos = barra->addMenu(QStringLiteral("&Circuitos"));
  NuevaAccion(circuitos, QStringLiteral("Nuevo"), kOrdenNuevo)->setShortcut(QKeySequence::New);
  NuevaAccion(circuitos, QStringLiteral("Recuperar..."), kOrdenRecuperar)->setShortcut(QKeySequence::Open);
  NuevaAccion(circuitos, QStringLiteral("Almacenar"), kOrdenAlmacenar)->setShortcut(QKeySequence::Save);
  NuevaAccion(circuitos, QStringLiteral("Almacenar en..."), kOrdenAlmacenarEn)
      ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  circuitos->addSeparator();
  NuevaAccion(circuitos, QStringLiteral("Exportar imagen..."), kOrdenExportarImagen);
  NuevaAccion(circuitos, QStringLiteral("Imprimir..."), kOrdenImprimir)->setShortcut(QKeySequence::Print);
  circuitos->addSeparator();
  NuevaAccion(circuitos, QStringLiteral("Tabla de verdad..."), kOrdenTablaDeVerdad);
  NuevaAccion(circuitos, QStringLiteral("Comprobar con función..."), kOrdenComprobarConFuncion);
  circuitos->addSeparator();
  NuevaAccion(circuitos, QStringLiteral("Salir"), kOrdenSalir);

  // Undo and redo are greyed while the history has nothing to offer.
  QMenu* edicion = barra->addMenu(QStringLiteral("&Edición"));
  // Undo starts disabled and is then enabled and disabled by the stack's canUndoChanged signal;
  // the toolbar shows this same action.
  QAction* deshacer = NuevaAccion(edicion, QStringLiteral("Deshacer"), kOrdenDeshacer);
  deshacer->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  deshacer->setIcon(IconoDeFlecha(true));
  deshacer->setEnabled(false);
  connect(&historial_->Pila(), &QUndoStack::canUndoChanged, deshacer, &QAction::setEnabled);
  QAction* rehacer = NuevaAccion(edicion, QStringLiteral("Rehacer"), kOrdenRehacer);
  // Redo answers to both Ctrl+Y and Ctrl+Shift+Z.
  rehacer->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  rehacer->setIcon(IconoDeFlecha(false));
  rehacer->setEnabled(false);
  connect(&historial_->Pila(), &QUndoStack::canRedoChanged, rehacer, &QAction::setEnabled);
  edicion->addSeparator();
  NuevaAccion(edicion, QStringLiteral("Eliminar"), kOrdenEliminar)->setShortcut(QKeySequence::Delete);

  QMenu* tableros = barra->addMenu(QStringLiteral("Tableros"));
  AgregaTableros(tableros, Menu::Tableros);
  // Temporizador is a numbered order handled in Comando, not one of the board classes.
  NuevaAccion(tableros, QStringLiteral("Temporizador"), kOrdenTemporizador);

  // The 88 chips fill their nested submenus the first time the menu opens.
  chips_ = barra->addMenu(QStringLiteral("Circuitos TTL"));
  // LlenaMenuDeChips returns at once when the menu already has entries, so later openings add
  // nothing.
  connect(chips_, &QMenu::aboutToShow, this, &VentanaPrincipal::LlenaMenuDeChips);

  QMenu* ver = barra->addMenu(QStringLiteral("Ver"));
  // Comando reads this entry's checked state; triggered comes after the state has toggled, so the
  // value read is the new one.
  QAction* niveles = NuevaAccion(ver, QStringLiteral("Ver niveles"), kOrdenVerNiveles);
  niveles->setCheckable(true);
  // The panel is built the first time it is shown, not at start-up.
  verCronograma_ = ver->addAction(QStringLiteral("Cronograma"));
  verCronograma_->setCheckable(true);
  connect(verCronograma_, &QAction::toggled, this, [this](bool ver) {
    // Unchecking before the panel exists does nothing, so hiding never builds the panel; checking
    // builds it through PanelCronograma.
    if (ver || cronograma_ != nullptr) PanelCronograma()->setVisible(ver);
  });
  QAction* anadir = ver->addAction(QStringLiteral("Añadir al cronograma"));
  anadir->setShortcut(QKeySequence(QStringLiteral("Ctrl+T")));
  // Ctrl+T adds the table point last reported under the pointer.
  connect(anadir, &QAction::triggered, this, [this] { AnadeAlCronograma(mesa_->Raton()); });
  ver->addSeparator();
  QAction* ampliar = ver->addAction(QStringLiteral("Ampliar"));
  ampliar->setShortcuts({QKeySequence::ZoomIn, QKeySequence(QStringLiteral("Ctrl+="))});
  connect(ampliar, &QAction::triggered, this, [this] { mesa_->PasaZoom(1); });
  QAction* reducir = ver->addAction(QStringLiteral("Reducir"));
  reducir->setShortcut(QKeySequence::ZoomOut);
  connect(reducir, &QAction::triggered, this, [this] { mesa_->PasaZoom(-1); });
  QAction* real = ver->addAction(QStringLiteral("Tamaño real"));
  real->setShortcut(QKeySequence(QStringLiteral("Ctrl+0")));
  connect(real, &QAction::triggered, this, [this] { mesa_->CambiaZoom(100); });
  ver->addSeparator();
  // One exclusive checkable entry per percentage of MesaDeTrabajo::kZooms, with 100 checked at
  // start.
  zooms_ = new QActionGroup(this);
  zooms_->setExclusive(true);
  for (int porcentaje : MesaDeTrabajo::kZooms) {
    QAction* a = ver->addAction(QStringLiteral("%1 %").arg(porcentaje));
    a->setCheckable(true);
    a->setChecked(porcentaje == 100);
    a->setData(porcentaje);
    zooms_->addAction(a);
    connect(a, &QAction::triggered, this, [this, porcentaje] { mesa_->CambiaZoom(porcentaje); });
  }

  QMenu* tutoriales = barra->addMenu(QStringLiteral("Tutoriales"));
  AgregaTableros(tutoriales, Menu::Tutoriales);
  QMenu* ayuda = barra->addMenu(QStringLiteral("Ayuda"));
  NuevaAccion(ayuda, QStringLiteral("Guía rápida"), kOrdenGuia);
  QMenu* ejemplos = ayuda->addMenu(QStringLiteral("Ejemplos"));
  // Each example is captured by value, so the entry the lambda uses outlives the loop.
  for (const Ejemplo& e : Ejemplos()) {
    QAction* a = ejemplos->addAction(QString::fromStdString(e.titulo));
    connect(a, &QAction::triggered, this, [this, e] { AbreEjemplo(e); });
  }
  // With no examples the submenu is greyed.
  ejemplos->setEnabled(!ejemplos->isEmpty());
  ayuda->addSeparator();
  // Contacto opens the same information dialog as start-up.
  NuevaAccion(ayuda, QStringLiteral("Contacto.."), kOrdenContacto);
}

void VentanaPrincipal::CreaBarraDeHerramientas() {
  barra_ = addToolBar(QStringLiteral("Herramientas"));
  barra_->setObjectName(QStringLiteral("BarraDeHerramientas"));
  barra_->setIconSize(QSize(16, 16));
  barra_->setMovable(false);
  barra_->setFloatable(false);
  struct Boton {
    int imagen;
    int numero;
    const char* ayuda;
  };
  // An entry with imagen -1 is a separator; the others give the icon index, the command number and
  // the tooltip text.
  const Boton botones[] = {{0, kOrdenNuevo, "Nuevo circuito"},
                           {1, kOrdenRecuperar, "Recuperar un circuito"},
                           {-1, 0, nullptr},
                           {2, kOrdenAlmacenar, "Almacenar el circuito"},
                           {-1, 0, nullptr},
                           {3, kOrdenColorDeCable, "Color de los cables nuevos"}};
  for (const Boton& b : botones) {
    if (b.imagen < 0) {
      barra_->addSeparator();
      continue;
    }
    QAction* a = barra_->addAction(IconoDeBoton(b.imagen), QString::fromUtf8(b.ayuda));
    a->setToolTip(QString::fromUtf8(b.ayuda));
    a->setData(b.numero);
    // Copied so the lambda captures the number itself, not a reference into the loop.
    const int numero = b.numero;
    connect(a, &QAction::triggered, this, [this, numero] { Comando(numero); });
  }
}

// The toolbar's undo and redo buttons are the Edición menu's own actions, so
// they are greyed together.
void VentanaPrincipal::AgregaDeshacerALaBarra() {
  // Accion looks the number up in acciones_, so CreaMenu must already have run.
  barra_->addSeparator();
  for (int numero : {kOrdenDeshacer, kOrdenRehacer}) {
    QAction* a = Accion(numero);
    a->setToolTip(a->text());
    barra_->addAction(a);
  }
}

void VentanaPrincipal::CreaBarraDeEstado() {
  QStatusBar* barra = statusBar();
  barra->setSizeGripEnabled(true);
  partes_ = new QWidget(barra);
  // Font height plus 4 leaves room for the sunken frames of the labels.
  partes_->setMinimumHeight(fontMetrics().height() + 4);
  // Four labels, placed by hand in ColocaPartesDeEstado rather than by a layout.
  for (auto& etiqueta : estado_) {
    etiqueta = new QLabel(partes_);
    etiqueta->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  }
  // Stretch 1 lets the parts widget take the whole bar width.
  barra->addWidget(partes_, 1);
  // A single-shot five-second timer clears part 0; each new notice restarts it, so the newest text
  // gets the full time.
  avisoDeRechazo_ = new QTimer(this);
  avisoDeRechazo_->setSingleShot(true);
  avisoDeRechazo_->setInterval(kDuracionDelRechazo);
  connect(avisoDeRechazo_, &QTimer::timeout, this, [this] { estado_[0]->clear(); });
}

// Right edges of the four parts, in window coordinates, filled from the right: coordinates, level,
// oscillation, with part 0 taking what is left; the widths have floors of 100, 40 and 70. Example:
// w = 1024 and anchos {240, 80, 90} give 100, 80 and 240, so the edges are {604, 844, 924, 1024}.
std::array<int, 4> VentanaPrincipal::BordesDeEstado(int w, std::array<int, 3> anchos) {
  const int coordenadas = std::max(100, anchos[2]);
  const int nivel = std::max(40, anchos[1]);
  const int oscilacion = std::max(70, anchos[0]);
  return {w - coordenadas - nivel - oscilacion, w - coordenadas - nivel, w - coordenadas, w};
}

// Shown in part 1 while the table oscillates, and also measured to size that part.
QString VentanaPrincipal::TextoDeOscilacion() { return QStringLiteral("Oscilación: límite de 1000 pasadas"); }

std::array<int, 3> VentanaPrincipal::AnchosDeEstado() const {
  // The label's frame and margins, and a little air so nothing touches them.
  const QLabel* muestra = estado_[3];
  // Frame and margin count on both sides, plus 8 pixels of air.
  const int margen = 2 * muestra->frameWidth() + 2 * muestra->margin() + 8;
  const QFontMetrics medidas = muestra->fontMetrics();
  auto ancho = [&](const QString& texto) { return medidas.horizontalAdvance(texto) + margen; };
  return {ancho(TextoDeOscilacion()), ancho(QString::fromUtf8(kNivelMasLargo)),
          ancho(QString::fromUtf8(kPuntoMasLargo))};
}

void VentanaPrincipal::MuestraRechazo(const QString& texto) { MuestraAviso(texto); }

void VentanaPrincipal::MuestraAviso(const QString& texto) {
  estado_[0]->setText(texto);
  estado_[0]->setToolTip(texto);
  avisoDeRechazo_->start();
}

void VentanaPrincipal::ActualizaOscilacion() {
  const QString texto = Oscila(documento_.mesa) ? TextoDeOscilacion() : QString();
  if (estado_[1]->text() != texto) estado_[1]->setText(texto);
  const QString sonda = mesa_->TextoDeSonda();
  if (estado_[2]->text() != sonda) estado_[2]->setText(sonda);
}

void VentanaPrincipal::ColocaPartesDeEstado() {
  const int w = width();
  const std::array<int, 4> bordes = BordesDeEstado(w, AnchosDeEstado());
  // The edges are in window coordinates but the labels sit inside partes_, so its offset in the
  // window is subtracted.
  const int origen = partes_->mapTo(this, QPoint(0, 0)).x();
  int izquierda = 0;
  for (size_t i = 0; i < estado_.size(); ++i) {
    // When the window is narrower than the reserved widths, max keeps each width at zero or more
    // instead of negative.
    const int derecha = std::max(izquierda, bordes[i] - origen);
    estado_[i]->setGeometry(izquierda, 0, derecha - izquierda, partes_->height());
    izquierda = derecha;
  }
}

QString VentanaPrincipal::TextoDeEstado(int i) const {
  // An index outside the four parts gives an empty text.
  if (i < 0 || i >= static_cast<int>(estado_.size())) return {};
  return estado_[static_cast<size_t>(i)]->text();
}

// The chip menu follows the catalogue: each entry's path names the menu and
// its nested submenus, created in the order they first appear.
void VentanaPrincipal::LlenaMenuDeChips() {
  if (!chips_->isEmpty()) return;
  // Submenus are keyed by their full path from the root, so equal names under different parents
  // stay apart; a path whose first part is "Circuitos TTL" lands on the menu itself.
  std::map<QString, QMenu*> submenus{{QStringLiteral("/Circuitos TTL"), chips_}};
  for (const EntradaDeCatalogo& e : Catalogo()) {
    QMenu* menu = chips_;
    QString ruta;
    for (const char* parte : e.ruta) {
      // A path ends at its first null entry or at the end of the array.
      if (parte == nullptr) break;
      ruta += QStringLiteral("/") + QString::fromUtf8(parte);
      auto it = submenus.find(ruta);
      // A missing submenu is added to the current menu, so submenus appear in the order their
      // paths first occur.
      if (it == submenus.end()) it = submenus.emplace(ruta, menu->addMenu(QString::fromUtf8(parte))).first;
      menu = it->second;
    }
    // The chip goes into the deepest submenu of its path, registered with its code as command
    // number.
    NuevaAccion(menu, QString::fromUtf8(e.texto), e.codigo);
  }
}

// An unknown number with the chip menu still empty fills that menu and looks again, so a chip
// order works before the menu was ever opened; nullptr if still unknown.
QAction* VentanaPrincipal::Accion(int numero) {
  auto it = acciones_.find(numero);
  if (it == acciones_.end() && chips_->isEmpty()) {
    LlenaMenuDeChips();
    it = acciones_.find(numero);
  }
  return it == acciones_.end() ? nullptr : it->second;
}

void VentanaPrincipal::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  // ActualizaOscilacion only writes a text that differs, so after clearing, parts 1 and 2 are
  // filled again at the next tick or action.
  for (QLabel* etiqueta : estado_) etiqueta->clear();
  ColocaPartesDeEstado();
}

// ---- Commands ----

void VentanaPrincipal::Comando(int numero) {
  switch (numero) {
    case kOrdenNuevo: Nuevo(); return;
    case kOrdenRecuperar: Recuperar(); return;
    case kOrdenAlmacenar: Almacenar(); return;
    case kOrdenAlmacenarEn: AlmacenarEn(); return;
    case kOrdenExportarImagen: ExportarImagen(); return;
    case kOrdenImprimir: Imprimir(); return;
    case kOrdenTablaDeVerdad: TablaDeVerdad(); return;
    case kOrdenComprobarConFuncion: ComprobarConFuncion(); return;
    case kOrdenDeshacer: Deshacer(); return;
    case kOrdenRehacer: Rehacer(); return;
    case kOrdenEliminar: mesa_->EliminaBajoElPuntero(); return;
    // Queued, so the close runs after the current action's slot has returned.
    case kOrdenSalir: QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); return;
    case kOrdenTemporizador:
      // Only an accepted timer marks the document and records a history step.
      if (MuestraReloj(documento_.mesa) == Rechazo::Ninguno) {
        documento_.bModificado = true;
        Editado();
        mesa_->Repinta();
      }
      return;
    case kOrdenContacto: MuestraInformacion(); return;
    case kOrdenVerNiveles: mesa_->VerNiveles(Accion(kOrdenVerNiveles)->isChecked()); return;
    case kOrdenGuia: MuestraGuia(this); return;
    case kOrdenColorDeCable:
      ColorDeCable();
      return;
    default:
      if (const ClaseDeTablero* clase = ClaseDeOrden(numero)) {
        // A tutorial board is an exercise beside the circuit: placing it
        // leaves the circuit unmarked.
        ColocaTablero(clase->tipo, clase->menu != Menu::Tutoriales);
        return;
      }
      if (CreaComponente(documento_.mesa, numero) == Rechazo::Ninguno) {
        Editado();
        mesa_->Repinta();
      }
      return;
  }
}

// Cancelling keeps the current colour; the choice is neither a history step nor a change to the
// document flag.
void VentanaPrincipal::ColorDeCable() {
  Cables& cables = documento_.mesa.cables;
  const std::optional<Color> elegido = DialogoColor(cables.ColorActual(), coloresPersonalizados_);
  if (!elegido) return;
  cables.ColorActual(*elegido);
  mesa_->Repinta();
}

// A tutorial board (marca false) leaves bModificado alone but is still recorded as a history step.
void VentanaPrincipal::ColocaTablero(int tipo, bool marca) {
  ::ColocaTablero(documento_.mesa, tipo);
  if (marca) documento_.bModificado = true;
  Editado();
  mesa_->Repinta();
}

// ---- Undo and redo ----

void VentanaPrincipal::Editado() { historial_->Registra(); }

void VentanaPrincipal::Deshacer() {
  // Refused while the module is on.
  if (documento_.mesa.bON) {
    MuestraRechazo(QString::fromUtf8(kApagueParaDeshacer));
    return;
  }
  if (!historial_->Pila().canUndo()) return;
  // Any gesture in progress is dropped before the stack replaces the table under it.
  mesa_->OlvidaGestos();
  historial_->Pila().undo();
  Restaurado();
}

void VentanaPrincipal::Rehacer() {
  if (documento_.mesa.bON) {
    MuestraRechazo(QString::fromUtf8(kApagueParaDeshacer));
    return;
  }
  if (!historial_->Pila().canRedo()) return;
  mesa_->OlvidaGestos();
  historial_->Pila().redo();
  Restaurado();
}

void VentanaPrincipal::Restaurado() {
  // The flag follows the clean state, so undoing back to the saved step clears it.
  documento_.bModificado = !historial_->Limpio();
  mesa_->Repinta();
}

// ---- Truth table and check ----

void VentanaPrincipal::CierraDialogosDeBarrido() {
  // The circuit is replaced: what the dialogs chose belongs to the old one.
  delete tablaDeVerdad_;
  delete comprobacion_;
  // Drops the assignment remembered under the empty file name, the key ComprobarConFuncion uses
  // for unnamed circuits.
  asignaciones_.erase(std::string());
  // A pending point choice on the table is cancelled by passing no callback.
  if (mesa_ != nullptr && mesa_->Eligiendo()) mesa_->EligePunto(nullptr);
}

void VentanaPrincipal::TablaDeVerdad() {
  // Only one truth-table dialog at a time: the previous one is deleted first, and WA_DeleteOnClose
  // frees the new one when it closes.
  delete tablaDeVerdad_;
  auto elige = [this](std::function<void(const Tablero*, int)> f) { mesa_->EligePunto(std::move(f)); };
  tablaDeVerdad_ = new DialogoTablaDeVerdad(documento_.mesa, AsignacionPorDefecto(documento_.mesa), elige, this);
  tablaDeVerdad_->setAttribute(Qt::WA_DeleteOnClose);
  tablaDeVerdad_->show();
}

void VentanaPrincipal::ComprobarConFuncion() {
  delete comprobacion_;
  // Assignments are remembered per file path in asignaciones_ and offered again the next time the
  // check is opened for that file.
  const std::string clave = documento_.szFile;
  std::optional<Asignacion> recordada;
  if (auto it = asignaciones_.find(clave); it != asignaciones_.end()) recordada = it->second;
  auto elige = [this](std::function<void(const Tablero*, int)> f) { mesa_->EligePunto(std::move(f)); };
  auto recuerda = [this, clave](const Asignacion& a) { asignaciones_[clave] = a; };
  // Applies one input combination to the table, repaints, reports the effect and refreshes the
  // status parts.
  auto ver = [this](const Asignacion& a, int combinacion) {
    const Efecto e = PonCombinacion(documento_.mesa, a.entradas, combinacion);
    mesa_->Repinta();
    mesa_->Avisa(e);
    ActualizaOscilacion();
  };
  comprobacion_ = new DialogoComprobacion(documento_.mesa, recordada, elige, recuerda, ver, this);
  comprobacion_->setAttribute(Qt::WA_DeleteOnClose);
  comprobacion_->show();
  // The function is the first thing to choose.
  if (!recordada) QMetaObject::invokeMethod(comprobacion_, [d = comprobacion_] { if (d) d->EligeFuncion(); }, Qt::QueuedConnection);
}

void VentanaPrincipal::MuestraInformacion() {
  DialogoAyuda dialogo(this);
  dialogo.exec();
}

// ---- Recovery of unsaved work ----

void VentanaPrincipal::ActivaRecuperacion(const std::string& carpeta) {
  // Only the first call takes effect.
  if (copia_ != nullptr) return;
  carpetaDeRecuperacion_ = carpeta;
  CopiaDeRecuperacion::Fuente fuente;
  fuente.contenido = [this] { return TextoDeMesa(documento_.mesa); };
  // A new circuit gives an empty name to the copy.
  fuente.nombre = [this] { return documento_.bEsNuevo ? std::string() : documento_.szFile; };
  fuente.enGesto = [this] { return mesa_->EnGesto(); };
  copia_ = new CopiaDeRecuperacion(carpeta, std::move(fuente), this);
  // Every edit of the circuit is a step of the history; back at the saved
  // step (or after a save, a new or an opened circuit) the work is saved.
  const auto alCambiar = [this] {
    if (historial_->Limpio())
      copia_->Guardado();
    else
      copia_->Cambiado();
  };
  // Both signals: the index moves on edits, undo and redo, while a save changes only the clean
  // state.
  connect(&historial_->Pila(), &QUndoStack::indexChanged, this, alCambiar);
  connect(&historial_->Pila(), &QUndoStack::cleanChanged, this, alCambiar);
}

bool VentanaPrincipal::OfreceRecuperacion() {
  if (copia_ == nullptr) return false;
  // The callback returns false when the copy cannot be read, and true once it has been built on
  // the table.
  return ::OfreceRecuperacion(carpetaDeRecuperacion_, *copia_, [this](const CopiaDeTrabajo& copia) {
    CircuitoLeido circuito;
    if (LeeCircuito(copia.contenido, circuito) != ResultadoDeLectura::Correcto) return false;
    mesa_->OlvidaGestos();
    ConstruyeCircuito(documento_.mesa, circuito);
    ejemplo_ = false;
    documento_.szFile = copia.nombre;
    documento_.bEsNuevo = copia.nombre.empty();
    // Whatever it was before, the recovered work is not saved.
    historial_->Reinicia(false);
    documento_.bModificado = true;
    if (documento_.bEsNuevo)
      setWindowTitle(QStringLiteral("Nuevo circuito"));
    else
      ventana_.Titulo(documento_.szFile);
    mesa_->Repinta();
    return true;
  });
}

// Returns true when the caller may go on: No goes on without saving, Sí goes on only after a
// successful save (a new circuit asks for a name), and Cancelar or a failed save returns false.
bool VentanaPrincipal::ConfirmaGuardar() {
  const Respuesta r = MuestraMensaje("Circuito modificado", "¿Guardar los cambios del circuito?", Icono::Pregunta,
                                     Botones::SiNoCancelar);
  if (r == Respuesta::Cancelar) return false;
  if (r != Respuesta::Si) return true;
  if (documento_.bEsNuevo) {
    if (!GuardaCircuitoComo(documento_, &ventana_)) {
      Error(kErrorGrabacion);
      return false;
    }
  } else if (!GuardaCircuito(documento_, &ventana_)) {
    Error(kErrorAlmacenamiento);
    return false;
  }
  // The history's saved step moves here, so recovery sees the work as saved.
  historial_->Guardado();
  return true;
}

void VentanaPrincipal::Nuevo() {
  // Refused while PuedeModificarse reports any refusal.
  if (PuedeModificarse(documento_.mesa) != Rechazo::Ninguno) {
    Error(kApagueParaNuevo);
    return;
  }
  // An untouched new circuit has nothing to clear; an example opened as a new
  // circuit does.
  if (documento_.bEsNuevo && !documento_.bModificado && !ejemplo_) return;
  if (documento_.bModificado && !ConfirmaGuardar()) return;
  ejemplo_ = false;
  CierraDialogosDeBarrido();
  mesa_->OlvidaGestos();
  // Cleared and prepared as at construction, then the history restarts from that table.
  LimpiaMesa(documento_.mesa);
  InicializaMesa(documento_.mesa);
  historial_->Reinicia();
  // The diagram is emptied; the panel is redrawn only if it has been built.
  documento_.cronograma.Vacia();
  if (cronograma_ != nullptr) cronograma_->Actualiza();
  documento_.bEsNuevo = true;
  documento_.bModificado = false;
  setWindowTitle(QStringLiteral("Nuevo circuito"));
  mesa_->Repinta();
}

void VentanaPrincipal::Recuperar() {
  if (PuedeModificarse(documento_.mesa) != Rechazo::Ninguno) {
    Error(kApagueParaRecuperar);
    return;
  }
  if (documento_.bModificado && !ConfirmaGuardar()) return;
  // Recuperado runs only when a file was read.
  if (RecuperaCircuito(documento_, &ventana_)) Recuperado();
}

bool VentanaPrincipal::Abre(const std::string& ruta) {
  // Used at start-up; it asks nothing about unsaved changes.
  if (!AbreCircuito(documento_, ruta, &ventana_)) return false;
  Recuperado();
  return true;
}

bool VentanaPrincipal::AbreEjemplo(const Ejemplo& ejemplo) {
  if (documento_.mesa.bON) {
    Error(kApagueParaEjemplo);
    return false;
  }
  if (documento_.bModificado && !ConfirmaGuardar()) return false;
  const std::string anterior = documento_.szFile;
  // On failure the previous file name is put back, so the open circuit keeps its name.
  if (!AbreCircuito(documento_, ejemplo.ruta, nullptr)) {
    documento_.szFile = anterior;
    return false;
  }
  // A new circuit built from the example: saving asks for a name, so the
  // shipped file is never overwritten.
  Recuperado();
  documento_.szFile.clear();
  documento_.bEsNuevo = true;
  ejemplo_ = true;
  setWindowTitle(QStringLiteral("Ejemplo: ") + QString::fromStdString(ejemplo.titulo));
  return true;
}

// Common end of opening a circuit: dialogs closed, gestures dropped, history restarted and the
// document marked saved under its file name.
void VentanaPrincipal::Recuperado() {
  ejemplo_ = false;
  CierraDialogosDeBarrido();
  mesa_->OlvidaGestos();
  historial_->Reinicia();
  // The signals of another circuit name nothing on this one.
  documento_.cronograma.Vacia();
  if (cronograma_ != nullptr) cronograma_->Actualiza();
  documento_.bModificado = false;
  documento_.bEsNuevo = false;
  mesa_->Repinta();
}

void VentanaPrincipal::Almacenar() {
  // A circuit without a name asks for one; a named circuit with no changes is not written.
  if (documento_.bEsNuevo) {
    AlmacenarEn();
  } else if (documento_.bModificado) {
    if (GuardaCircuito(documento_, &ventana_)) {
      documento_.bModificado = false;
      historial_->Guardado();
    } else {
      Error(kErrorAlmacenamiento);
    }
  }
}

void VentanaPrincipal::AlmacenarEn() {
  if (GuardaCircuitoComo(documento_, &ventana_)) {
    documento_.bModificado = false;
    documento_.bEsNuevo = false;
    historial_->Guardado();
  } else {
    Error(kErrorGrabacion);
  }
}

// ---- Pictures of the table ----

void VentanaPrincipal::ExportarImagen() {
  PeticionDeArchivo peticion;
  peticion.filtros = {{"Imágenes PNG (*.png)", "*.png"}};
  peticion.extensionPorDefecto = "png";
  peticion.confirmarReemplazo = true;
  const std::optional<std::string> ruta = DialogoGuardar(peticion);
  if (!ruta) return;
  // The used area's size is taken for the notice shown after a successful export.
  const QSize tamano = AreaUsada(documento_.mesa).size();
  if (!ExportaImagen(documento_.mesa, *ruta)) {
    MuestraMensaje("Error de archivos", "La imagen no pudo ser almacenada.", Icono::Aviso, Botones::Aceptar);
    return;
  }
  // The notice gives the path with the platform's separators and the size, e.g. "(800 × 600
  // píxeles)".
  MuestraAviso(QStringLiteral("Imagen almacenada en %1 (%2 × %3 píxeles).")
                   .arg(QDir::toNativeSeparators(QFile::decodeName(ruta->c_str())))
                   .arg(tamano.width())
                   .arg(tamano.height()));
}

void VentanaPrincipal::Imprimir() {
  QPrinter impresora(QPrinter::HighResolution);
  // Portrait or landscape is chosen from the shape of the used area.
  impresora.setPageOrientation(OrientacionQueCabe(AreaUsada(documento_.mesa).size()));
  Membrete membrete;
  membrete.archivo = QFile::decodeName(documento_.szFile.c_str());
  // The file name without its folder, or the window title for a circuit never saved.
  membrete.titulo = membrete.archivo.isEmpty() ? windowTitle() : QFileInfo(membrete.archivo).fileName();
  membrete.fecha = QDateTime::currentDateTime();
  QPrintPreviewDialog vista(&impresora, this);
  vista.setWindowTitle(QStringLiteral("Imprimir el circuito"));
  // membrete is held by reference; it lives until this function returns, after exec has finished.
  connect(&vista, &QPrintPreviewDialog::paintRequested, this, [this, &membrete](QPrinter* p) { ImprimeMesa(documento_.mesa, *p, membrete); });
  vista.exec();
}

// ---- Timing diagram ----

bool VentanaPrincipal::AnadeAlCronograma(Punto p) {
  const std::optional<PuertoDeTablero> puerto = PuertoSenalado(documento_.mesa, p);
  if (!puerto) {
    MuestraAviso(QStringLiteral("Apunte a un agujero, un terminal, un interruptor o un led para añadirlo al cronograma."));
    return false;
  }
  // SinPuerto falls through to the final false without a notice.
  switch (documento_.cronograma.Anade(documento_.mesa, *puerto)) {
    case Alta::Anadida:
      // Showing builds the panel if needed and its visibility signal redraws it.
      PanelCronograma()->show();
      cronograma_->Actualiza();
      MuestraAviso(QStringLiteral("Añadido al cronograma: %1")
                       .arg(QString::fromStdString(documento_.cronograma.Senales().back().nombre)));
      return true;
    case Alta::YaEsta: MuestraAviso(QStringLiteral("Ese punto ya está en el cronograma.")); return false;
    case Alta::Completo:
      MuestraAviso(QStringLiteral("El cronograma ya tiene %1 señales: quite alguna antes de añadir otra.")
                       .arg(Cronograma::kMaximoDeSenales));
      return false;
    case Alta::SinPuerto: break;
  }
  return false;
}

// ---- Tick and shut-down ----

void VentanaPrincipal::Tic() {
  // Once a close has been accepted, ticks do nothing.
  if (cerrada_) return;
  // A tick while the feedback message is open would settle again and stack
  // messages: the bench waits until the student closes it.
  if (mesa_->Avisando()) return;
  // A sample is recorded, with Reloj as its cause, only when the tick settled the circuit at least
  // once.
  const Efecto e = ::Tic(documento_.mesa);
  if (e.asentamientos > 0) {
    documento_.cronograma.Registra(documento_.mesa, Causa::Reloj);
    if (cronograma_ != nullptr && cronograma_->isVisible()) cronograma_->Refresca();
  }
  if (e.repinta) mesa_->Repinta();
  // Avisa gets every tick's effect, even one that repaints nothing.
  mesa_->Avisa(e);
  ActualizaOscilacion();
}

void VentanaPrincipal::closeEvent(QCloseEvent* e) {
  // A second close after one was accepted passes straight through.
  if (cerrada_) {
    e->accept();
    return;
  }
  if (PuedeModificarse(documento_.mesa) != Rechazo::Ninguno) {
    Error(kApagueParaSalir);
    e->ignore();
    return;
  }
  if (documento_.bModificado && !ConfirmaGuardar()) {
    e->ignore();
    return;
  }
  // The clock stops first, then the table is cleared, images freed and the pin port released
  // before marking the window closed.
  reloj_.Detiene();
  LimpiaMesa(documento_.mesa);
  LiberaImagenes();
  documento_.mesa.pin.reset();
  cerrada_ = true;
  e->accept();
}
