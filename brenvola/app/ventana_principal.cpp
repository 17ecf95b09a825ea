#include "brenvola/app/ventana_principal.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMetaObject>
#include <QStatusBar>
#include <QToolBar>

#include "brenvola/app/archivos_de_circuito.h"
#include "brenvola/app/dialogo_ayuda.h"
#include "brenvola/app/estado.h"
#include "brenvola/app/iconos.h"
#include "brenvola/app/mesa_de_trabajo.h"
#include "brenvola/chips/componentes.h"
#include "brenvola/circuit/archivo_circuito.h"
#include "brenvola/circuit/mesa.h"
#include "brenvola/circuit/operaciones.h"
#include "brenvola/recursos/recursos.h"
#include "plataforma/dialogos.h"

bool bEsNuevo = true;
bool bModificado = false;

namespace {

constexpr const char* kInformacion = "Información";
constexpr const char* kApagueParaNuevo = "Apague el módulo antes de crear un nuevo circuito.";
constexpr const char* kApagueParaRecuperar = "Apague el módulo antes de recuperar un circuito.";
constexpr const char* kApagueParaSalir = "Apague el módulo antes de salir del programa.";
constexpr const char* kErrorGrabacion = "Error en la grabación del nuevo circuito.";
constexpr const char* kErrorAlmacenamiento = "Error en el almacenamiento del circuito.";

// The pictures the window loads once at creation and releases at exit.
constexpr int kImagenesCompartidas[] = {1000, 1005, 1006, 1007, 1008, 1012, 1010, 1009, 1002, 1003, 1004};

void Error(const char* texto) { MuestraMensaje(kInformacion, texto, Icono::Error, Botones::Aceptar); }

}  // namespace

VentanaPrincipal::VentanaPrincipal(QWidget* padre)
    : QMainWindow(padre), ventana_(this), reloj_(kPeriodoDelTic, [this] { Tic(); }) {
  setObjectName(QStringLiteral("Brenvola"));
  setWindowTitle(QStringLiteral("Brenvola 0.9.7"));
  setWindowIcon(IconoDelPrograma());
  bEsNuevo = true;
  bModificado = false;
  szFile.clear();

  CreaBarraDeEstado();
  CreaBarraDeHerramientas();
  for (int numero : kImagenesCompartidas) CargaImagen(numero);
  // A fresh table with its own chip-pin port, then the supply and the clock.
  ReiniciaMesa();
  InicializaMesa();
  reloj_.Inicia();

  CreaMenu();
  mesa_ = new MesaDeTrabajo(this);
  mesa_->AlMoverRaton([this](const QString& texto) { estado_[3]->setText(texto); });
  setCentralWidget(mesa_);
  setGeometry(0, 0, 1024, 740);
  move(0, 0);
  resize(1024, 740);
}

VentanaPrincipal::~VentanaPrincipal() = default;

// ---- Menu, toolbar and status bar ----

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
  NuevaAccion(circuitos, QStringLiteral("Nuevo"), kOrdenNuevo);
  NuevaAccion(circuitos, QStringLiteral("Recuperar..."), kOrdenRecuperar);
  NuevaAccion(circuitos, QStringLiteral("Almacenar"), kOrdenAlmacenar);
  NuevaAccion(circuitos, QStringLiteral("Almacenar en..."), kOrdenAlmacenarEn);
  circuitos->addSeparator();
  NuevaAccion(circuitos, QStringLiteral("Salir"), kOrdenSalir);

  QMenu* tableros = barra->addMenu(QStringLiteral("Tableros"));
  NuevaAccion(tableros, QStringLiteral("Protoboard (breadboard)"), kOrdenProtoboard);
  NuevaAccion(tableros, QStringLiteral("Interruptores"), kOrdenInterruptores);
  NuevaAccion(tableros, QStringLiteral("Pulsadores"), kOrdenPulsadores);
  NuevaAccion(tableros, QStringLiteral("Leds"), kOrdenLeds);
  NuevaAccion(tableros, QStringLiteral("Leds de siete segmentos"), kOrdenSieteSegmentos);
  NuevaAccion(tableros, QStringLiteral("Temporizador"), kOrdenTemporizador);

  // The chip menu follows the catalogue: each entry's path names the menu and
  // its nested submenus, created in the order they first appear.
  QMenu* ttl = barra->addMenu(QStringLiteral("Circuitos TTL"));
  std::map<QString, QMenu*> submenus{{QStringLiteral("/Circuitos TTL"), ttl}};
  for (const EntradaDeCatalogo& e : Catalogo()) {
    QMenu* menu = ttl;
    QString ruta;
    for (const char* parte : e.ruta) {
      if (parte == nullptr) break;
      ruta += QStringLiteral("/") + QString::fromUtf8(parte);
      auto it = submenus.find(ruta);
      if (it == submenus.end()) it = submenus.emplace(ruta, menu->addMenu(QString::fromUtf8(parte))).first;
      menu = it->second;
    }
    NuevaAccion(menu, QString::fromUtf8(e.texto), e.codigo);
  }

  QMenu* tutoriales = barra->addMenu(QStringLiteral("Tutoriales"));
  NuevaAccion(tutoriales, QStringLiteral("PLA de 4 x 8 x 4"), kOrdenPLA);
  QMenu* ayuda = barra->addMenu(QStringLiteral("Ayuda"));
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
    const int numero = b.numero;
    connect(a, &QAction::triggered, this, [this, numero] { Comando(numero); });
  }
}

void VentanaPrincipal::CreaBarraDeEstado() {
  QStatusBar* barra = statusBar();
  barra->setSizeGripEnabled(true);
  partes_ = new QWidget(barra);
  partes_->setMinimumHeight(fontMetrics().height() + 4);
  for (auto& etiqueta : estado_) {
    etiqueta = new QLabel(partes_);
    etiqueta->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  }
  barra->addWidget(partes_, 1);
}

std::array<int, 4> VentanaPrincipal::BordesDeEstado(int w) { return {w - 210, w - 140, w - 100, w}; }

void VentanaPrincipal::ColocaPartesDeEstado() {
  const int w = width();
  const std::array<int, 4> bordes = BordesDeEstado(w);
  const int origen = partes_->mapTo(this, QPoint(0, 0)).x();
  int izquierda = 0;
  for (size_t i = 0; i < estado_.size(); ++i) {
    const int derecha = std::max(izquierda, bordes[i] - origen);
    estado_[i]->setGeometry(izquierda, 0, derecha - izquierda, partes_->height());
    izquierda = derecha;
  }
}

QString VentanaPrincipal::TextoDeEstado(int i) const {
  if (i < 0 || i >= static_cast<int>(estado_.size())) return {};
  return estado_[static_cast<size_t>(i)]->text();
}

QAction* VentanaPrincipal::Accion(int numero) const {
  auto it = acciones_.find(numero);
  return it == acciones_.end() ? nullptr : it->second;
}

void VentanaPrincipal::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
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
    case kOrdenSalir: QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); return;
    case kOrdenProtoboard: ColocaTablero(TipoDeTablero::kProtoboard); return;
    case kOrdenInterruptores: ColocaTablero(TipoDeTablero::kInterruptores); return;
    case kOrdenPulsadores: ColocaTablero(TipoDeTablero::kPulsadores); return;
    case kOrdenLeds: ColocaTablero(TipoDeTablero::kLeds); return;
    case kOrdenSieteSegmentos: ColocaTablero(TipoDeTablero::kSieteSegmentos); return;
    case kOrdenTemporizador:
      if (MuestraReloj() == Rechazo::Ninguno) {
        bModificado = true;
        mesa_->Repinta();
      }
      return;
    case kOrdenPLA:
      ::ColocaTablero(TipoDeTablero::kPLA);
      mesa_->Repinta();
      return;
    case kOrdenContacto: MuestraInformacion(); return;
    case kOrdenColorDeCable:
      mesa.cables.Color(&mesa_->Ventana());
      mesa_->Repinta();
      return;
    default:
      if (CreaComponente(numero) == Rechazo::Ninguno) mesa_->Repinta();
      return;
  }
}

void VentanaPrincipal::ColocaTablero(int tipo) {
  ::ColocaTablero(tipo);
  bModificado = true;
  mesa_->Repinta();
}

void VentanaPrincipal::MuestraInformacion() {
  DialogoAyuda dialogo(this);
  dialogo.exec();
}

bool VentanaPrincipal::ConfirmaGuardar() {
  const Respuesta r = MuestraMensaje("Circuito modificado", "¿Guardar los cambios del circuito?", Icono::Pregunta,
                                     Botones::SiNoCancelar);
  if (r == Respuesta::Cancelar) return false;
  if (r != Respuesta::Si) return true;
  if (bEsNuevo) {
    if (!GuardaCircuitoComo(&ventana_)) {
      Error(kErrorGrabacion);
      return false;
    }
  } else if (!GuardaCircuito(&ventana_)) {
    Error(kErrorAlmacenamiento);
    return false;
  }
  return true;
}

void VentanaPrincipal::Nuevo() {
  if (PuedeModificarse() != Rechazo::Ninguno) {
    Error(kApagueParaNuevo);
    return;
  }
  if (bEsNuevo && !bModificado) return;
  if (bModificado && !ConfirmaGuardar()) return;
  mesa_->OlvidaGestos();
  LimpiaMesa();
  InicializaMesa();
  bEsNuevo = true;
  bModificado = false;
  setWindowTitle(QStringLiteral("Nuevo circuito"));
  mesa_->Repinta();
}

void VentanaPrincipal::Recuperar() {
  if (PuedeModificarse() != Rechazo::Ninguno) {
    Error(kApagueParaRecuperar);
    return;
  }
  if (bModificado && !ConfirmaGuardar()) return;
  if (RecuperaCircuito(&ventana_)) Recuperado();
}

bool VentanaPrincipal::Abre(const std::string& ruta) {
  if (!AbreCircuito(ruta, &ventana_)) return false;
  Recuperado();
  return true;
}

void VentanaPrincipal::Recuperado() {
  mesa_->OlvidaGestos();
  bModificado = false;
  bEsNuevo = false;
  mesa_->Repinta();
}

void VentanaPrincipal::Almacenar() {
  if (bEsNuevo) {
    AlmacenarEn();
  } else if (bModificado) {
    if (GuardaCircuito(&ventana_))
      bModificado = false;
    else
      Error(kErrorAlmacenamiento);
  }
}

void VentanaPrincipal::AlmacenarEn() {
  if (GuardaCircuitoComo(&ventana_)) {
    bModificado = false;
    bEsNuevo = false;
  } else {
    Error(kErrorGrabacion);
  }
}

// ---- Tick and shut-down ----

void VentanaPrincipal::Tic() {
  if (cerrada_) return;
  const Punto d = mesa_->Desplazamiento();
  if (::Tic(&mesa_->Ventana(), d.x, d.y)) mesa_->Repinta();
}

void VentanaPrincipal::closeEvent(QCloseEvent* e) {
  if (cerrada_) {
    e->accept();
    return;
  }
  if (PuedeModificarse() != Rechazo::Ninguno) {
    Error(kApagueParaSalir);
    e->ignore();
    return;
  }
  if (bModificado && !ConfirmaGuardar()) {
    e->ignore();
    return;
  }
  reloj_.Detiene();
  LimpiaMesa();
  LiberaImagenes();
  mesa.pin.reset();
  cerrada_ = true;
  e->accept();
}
