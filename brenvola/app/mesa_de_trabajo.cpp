#include "brenvola/app/mesa_de_trabajo.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "brenvola/app/documento.h"
#include "brenvola/app/ayudas_de_chip.h"
#include "brenvola/app/estado.h"
#include "brenvola/mesa/clases_de_tablero.h"
#include "brenvola/mesa/redes_en_mesa.h"
#include "brenvola/mesa/mesa.h"
#include "brenvola/mesa/operaciones.h"
#include "brenvola/mesa/ubicacion.h"
#include "plataforma/dialogos.h"
#include "plataforma/lienzo.h"

namespace {

constexpr int kPasoDeLinea = 20;
constexpr int kPasoDePagina = 100;
// Half the side of the square outlining a hole or terminal of the net under
// the pointer, and the radius of a level mark.
constexpr int kMedioContorno = 5;
constexpr int kRadioDeNivel = 2;

constexpr const char* kTituloRealimentacion = "Información";
constexpr const char* kTextoRealimentacion =
    "El circuito posee realimentaciones y el límite de\n"
    "iteraciones para hallar una solución fue alcanzado.\n"
    "La simulación continuará con el último estado obtenido.";

}  // namespace

void DibujaMesa(Mesa& mesa, Imagen& lienzo, Imagen& auxiliar) { DibujaMesa(mesa, lienzo, auxiliar, 1, {0, 0}); }

void DibujaMesa(Mesa& mesa, Imagen& lienzo, Imagen& auxiliar, int escala, Punto origen) {
  QImagenDe(lienzo).fill(Qt::white);
  ::Lienzo canvas(lienzo, escala, origen);
  ::Lienzo scratch(auxiliar);
  for (auto& t : mesa.tablero) t->Dibuja(canvas, scratch);
  mesa.componentes.Dibuja(canvas);
  mesa.cables.Dibuja(canvas);
}

MesaDeTrabajo::MesaDeTrabajo(Documento& documento, QWidget* padre)
    : QAbstractScrollArea(padre), documento_(documento), mesa(documento.mesa), ventana_(viewport()) {
  setObjectName(QStringLiteral("MesaDeTrabajo"));
  // The canvas is made at the first paint: the window shows sooner without it.
  wPantalla = kTamanoDeMesa.ancho;
  hPantalla = kTamanoDeMesa.alto;
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  viewport()->setMouseTracking(true);
  // The painting covers the whole viewport: nothing to erase first.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  horizontalScrollBar()->setSingleStep(kPasoDeLinea);
  verticalScrollBar()->setSingleStep(kPasoDeLinea);
  connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this,
          [this](int accion) { Desplazamiento(Qt::Horizontal, accion); });
  connect(verticalScrollBar(), &QScrollBar::actionTriggered, this,
          [this](int accion) { Desplazamiento(Qt::Vertical, accion); });
  AjustaBarras();
}

MesaDeTrabajo::~MesaDeTrabajo() = default;

void MesaDeTrabajo::Repinta() {
  soloAyudas_ = QRect();
  // The table may have changed under the pointer: outline its net afresh.
  puertoSobrevolado_ = BuscaPuerto(mesa, raton).puerto;
  contornos_ = PuntosDeLaRed(mesa, puertoSobrevolado_);
  ventana_.Repinta();
}

void MesaDeTrabajo::VerNiveles(bool ver) {
  verNiveles_ = ver;
  Repinta();
}

QString MesaDeTrabajo::TextoDeSonda() const {
  if (!mesa.bON) return {};
  const Puerto* puerto = BuscaPuerto(mesa, raton).puerto;
  if (puerto == nullptr) return {};
  switch (NivelDeSonda(puerto)) {
    case '1': return QStringLiteral("Nivel: 1");
    case '0': return QStringLiteral("Nivel: 0");
    default: return QStringLiteral("sin conexión");
  }
}

void MesaDeTrabajo::Sobrevuela() {
  const Puerto* puerto = BuscaPuerto(mesa, raton).puerto;
  ActualizaAyuda(puerto);
  if (puerto == puertoSobrevolado_) return;
  puertoSobrevolado_ = puerto;
  std::vector<Punto> nuevos = PuntosDeLaRed(mesa, puerto);
  // Only the squares of the old and the new outlines need painting again.
  QRegion cambio;
  const QTransform t = Transformacion();
  auto cuadro = [this, &t](Punto c) {
    const QRect r(c.x - offset.x - kMedioContorno - 1, c.y - offset.y - kMedioContorno - 1, 2 * kMedioContorno + 3,
                  2 * kMedioContorno + 3);
    return zoom_ == 100 ? r : t.mapRect(QRectF(r)).toAlignedRect().adjusted(-1, -1, 1, 1);
  };
  for (Punto c : contornos_) cambio += cuadro(c);
  for (Punto c : nuevos) cambio += cuadro(c);
  contornos_ = std::move(nuevos);
  if (cambio.isEmpty()) return;
  soloAyudas_ |= cambio.boundingRect();
  viewport()->update(cambio);
}

void MesaDeTrabajo::ActualizaAyuda(const Puerto* puerto) {
  QString ayuda = AyudaDePatilla(mesa, puerto);
  // Over a chip's body, between its two rows of pin tabs: its whole pinout.
  constexpr int kPatilla = 5;
  if (ayuda.isEmpty() && puerto == nullptr)
    for (const Componente& c : mesa.componentes) {
      const Punto u = c.Ubicacion();
      if (raton.x >= u.x && raton.x < u.x + c.Ancho() && raton.y >= u.y + kPatilla &&
          raton.y < u.y + c.Alto() - kPatilla) {
        ayuda = AyudaDeChip(c.Codigo());
        break;
      }
    }
  if (viewport()->toolTip() != ayuda) viewport()->setToolTip(ayuda);
}

void MesaDeTrabajo::PintaAyudas(QPainter& p, const QRect& area) const {
  if (verNiveles_ && mesa.bON) {
    for (const PuntoConNivel& n : NivelesDeLasRedes(mesa)) {
      const QPoint c(n.centro.x - offset.x, n.centro.y - offset.y);
      if (!area.adjusted(-kRadioDeNivel, -kRadioDeNivel, kRadioDeNivel, kRadioDeNivel).contains(c)) continue;
      // A dark mark gets a light ring so that it shows on a black hole.
      p.setPen(n.alto ? QPen(Qt::NoPen) : QPen(Qt::white, 1));
      p.setBrush(n.alto ? QColor(230, 0, 0) : QColor(40, 40, 40));
      p.drawEllipse(c, kRadioDeNivel, kRadioDeNivel);
    }
  }
  if (!contornos_.empty()) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 120, 255), 2));
    for (Punto c : contornos_)
      p.drawRect(c.x - offset.x - kMedioContorno, c.y - offset.y - kMedioContorno, 2 * kMedioContorno,
                 2 * kMedioContorno);
  }
}

// The scroll bars cover the zoomed table: a position runs from 0 to the
// zoomed table size less the visible size, and the thumb is as large as the
// visible part.
void MesaDeTrabajo::AjustaBarras() {
  const QSize visible = viewport()->size();
  const QPoint guardado = pixeles_;
  QScrollBar* h = horizontalScrollBar();
  QScrollBar* v = verticalScrollBar();
  h->setPageStep(visible.width());
  h->setRange(0, std::max(0, AnchoZoom() - visible.width()));
  v->setPageStep(visible.height());
  v->setRange(0, std::max(0, AltoZoom() - visible.height()));
  h->setValue(guardado.x());
  v->setValue(guardado.y());
  pixeles_ = {h->value(), v->value()};
  ColocaVista();
}

void MesaDeTrabajo::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  AjustaBarras();
  Repinta();
}

// One scroll action: lines move 20 pixels, pages 100; the thumb goes where it
// is dragged; other actions leave the table where it is. The result stays
// between 0 and the zoomed table size less the visible size.
void MesaDeTrabajo::Desplazamiento(Qt::Orientation orientacion, int accion) {
  const bool horizontal = orientacion == Qt::Horizontal;
  QScrollBar* barra = horizontal ? horizontalScrollBar() : verticalScrollBar();
  int posicion = horizontal ? pixeles_.x() : pixeles_.y();
  switch (accion) {
    case QAbstractSlider::SliderSingleStepSub: posicion -= kPasoDeLinea; break;
    case QAbstractSlider::SliderSingleStepAdd: posicion += kPasoDeLinea; break;
    case QAbstractSlider::SliderPageStepSub: posicion -= kPasoDePagina; break;
    case QAbstractSlider::SliderPageStepAdd: posicion += kPasoDePagina; break;
    case QAbstractSlider::SliderMove: posicion = barra->sliderPosition(); break;
    default: break;  // any other action (to an edge) keeps the position
  }
  const int visible = horizontal ? viewport()->width() : viewport()->height();
  const int tamano = horizontal ? AnchoZoom() : AltoZoom();
  if (posicion > tamano - visible) posicion = tamano - visible;
  if (posicion < 0) posicion = 0;
  barra->setSliderPosition(posicion);
}

// The scroll bars moved: the table follows, and the wire colour swatch stays
// at the visible area's corner.
void MesaDeTrabajo::scrollContentsBy(int, int) {
  pixeles_ = {horizontalScrollBar()->value(), verticalScrollBar()->value()};
  ColocaVista();
  Repinta();
}

void MesaDeTrabajo::ColocaVista() {
  offset.x = static_cast<int>(std::floor(pixeles_.x() / Factor()));
  offset.y = static_cast<int>(std::floor(pixeles_.y() / Factor()));
  mesa.cables.DeltaX(offset.x);
  mesa.cables.DeltaY(offset.y);
  ventana_.Transformacion(Transformacion());
}

QTransform MesaDeTrabajo::Transformacion() const {
  QTransform t;
  t.translate(-pixeles_.x(), -pixeles_.y());
  t.scale(Factor(), Factor());
  t.translate(offset.x, offset.y);
  return t;
}

QPoint MesaDeTrabajo::EnVista(Punto p) const {
  if (zoom_ == 100) return {p.x - offset.x, p.y - offset.y};
  return {static_cast<int>(std::floor(p.x * Factor())) - pixeles_.x(),
          static_cast<int>(std::floor(p.y * Factor())) - pixeles_.y()};
}

void MesaDeTrabajo::CambiaZoom(int porcentaje) {
  CambiaZoom(porcentaje, QPoint(viewport()->width() / 2, viewport()->height() / 2));
}

void MesaDeTrabajo::CambiaZoom(int porcentaje, QPoint ancla) {
  if (std::find(std::begin(kZooms), std::end(kZooms), porcentaje) == std::end(kZooms) || porcentaje == zoom_) return;
  // The table point under the anchor, before and after.
  const double x = (ancla.x() + pixeles_.x()) / Factor();
  const double y = (ancla.y() + pixeles_.y()) / Factor();
  zoom_ = porcentaje;
  pixeles_ = QPoint(static_cast<int>(std::lround(x * Factor())) - ancla.x(),
                    static_cast<int>(std::lround(y * Factor())) - ancla.y());
  AjustaBarras();
  Repinta();
  if (alCambiarZoom_) alCambiarZoom_(zoom_);
}

void MesaDeTrabajo::PasaZoom(int pasos) { PasaZoom(pasos, QPoint(viewport()->width() / 2, viewport()->height() / 2)); }

void MesaDeTrabajo::PasaZoom(int pasos, QPoint ancla) {
  const auto actual = std::find(std::begin(kZooms), std::end(kZooms), zoom_);
  const long i =
      std::clamp<long>(std::distance(std::begin(kZooms), actual) + pasos, 0, static_cast<long>(std::size(kZooms)) - 1);
  CambiaZoom(kZooms[i], ancla);
}

// Ctrl with the wheel zooms about the pointer; the wheel alone scrolls.
void MesaDeTrabajo::wheelEvent(QWheelEvent* e) {
  if (!(e->modifiers() & Qt::ControlModifier)) {
    QAbstractScrollArea::wheelEvent(e);
    return;
  }
  restoRueda_ += e->angleDelta().y();
  const int pasos = restoRueda_ / 120;
  restoRueda_ -= pasos * 120;
  if (pasos != 0) PasaZoom(pasos, e->position().toPoint());
  e->accept();
}

void MesaDeTrabajo::paintEvent(QPaintEvent* e) {
  // A repaint that only the hover outlines asked for copies the canvas as it
  // was last drawn; any other draws the table again.
  const bool soloAyudas = !soloAyudas_.isEmpty() && soloAyudas_.contains(e->rect());
  soloAyudas_ = QRect();
  const bool primera = lienzo_.EsNula();
  if (primera) {
    lienzo_ = Imagen(wPantalla, hPantalla, Rgb(255, 255, 255));
    auxiliar_ = Imagen(1, 1);
  }
  if (!soloAyudas || primera) DibujaMesa(mesa, lienzo_, auxiliar_);
  QPainter p(viewport());
  p.fillRect(e->rect(), palette().window());
  // Everything below is drawn in window points (table points less the
  // offset); the transform scales them to the zoom.
  const QTransform t = Transformacion();
  const QTransform inversa = t.inverted();
  QRect area = e->rect();
  QRect visible(QPoint(0, 0), viewport()->size());
  if (zoom_ != 100) {
    p.setTransform(t);
    area = inversa.mapRect(QRectF(area)).toAlignedRect().adjusted(-1, -1, 1, 1);
    visible = inversa.mapRect(QRectF(visible)).toAlignedRect();
  }
  const QRect fuente = area.translated(offset.x, offset.y).intersected(QRect(0, 0, wPantalla, hPantalla));
  if (!fuente.isEmpty()) p.drawImage(fuente.topLeft() - QPoint(offset.x, offset.y), QImagenDe(lienzo_), fuente);
  ventana_.PintaSuperposicion(p, area);
  PintaAyudas(p, area.intersected(visible));
}

void MesaDeTrabajo::PuntoDeMesa(const QMouseEvent* e) {
  const QPointF p = e->position();
  if (zoom_ == 100) {
    const QPoint q = p.toPoint();
    raton = {q.x() + offset.x, q.y() + offset.y};
    return;
  }
  raton = {static_cast<int>(std::floor((p.x() + pixeles_.x()) / Factor())),
           static_cast<int>(std::floor((p.y() + pixeles_.y()) / Factor()))};
}

// Moves the mouse pointer onto a table point.
void MesaDeTrabajo::PunteroA(Punto p) { ventana_.MuevePuntero(p.x - offset.x, p.y - offset.y); }

void MesaDeTrabajo::OlvidaGestos() {
  tableroEnMovimiento = nullptr;
  inicioDeCable = nullptr;
  bPulsado = false;
  bConmutado = false;
  mesa.cables.BotonArriba(raton.x, raton.y);
  if (mesa.componentes.EstaMoviendo()) mesa.componentes.BotonArriba(raton.x, raton.y);
}

void MesaDeTrabajo::mouseMoveEvent(QMouseEvent* e) {
  PuntoDeMesa(e);
  if (alMoverRaton_) alMoverRaton_(QStringLiteral("(%1, %2)").arg(raton.x).arg(raton.y));
  if (tableroEnMovimiento != nullptr) {
    MueveTablero(mesa, *tableroEnMovimiento, {raton.x - delta.x, raton.y - delta.y});
    Repinta();
  } else if (mesa.cables.HaCambiado()) {
    ReformaCable(mesa, mesa.cables.Indice(), raton);
    Repinta();
  } else if (mesa.cables.EstaCreando()) {
    mesa.cables.EnMovimiento(raton.x, raton.y);
    Repinta();
  } else if (mesa.componentes.EstaMoviendo()) {
    mesa.componentes.EnMovimiento(raton.x, raton.y);
    Repinta();
  }
  Sobrevuela();
  if (alActuar_) alActuar_();
}

void MesaDeTrabajo::EligePunto(std::function<void(const Tablero*, int)> f) {
  if (eligePunto_) eligePunto_(nullptr, -1);
  eligePunto_ = std::move(f);
  if (eligePunto_) viewport()->setCursor(Qt::CrossCursor);
}

void MesaDeTrabajo::mousePressEvent(QMouseEvent* e) {
  PuntoDeMesa(e);
  if (eligePunto_) {
    // The press picks a point (the left button) or gives up (any other);
    // the table itself is not touched, nor is the release that follows.
    const PuertoEnMesa p = e->button() == Qt::LeftButton ? BuscaPuerto(mesa, raton) : PuertoEnMesa{};
    auto f = std::move(eligePunto_);
    eligePunto_ = nullptr;
    viewport()->unsetCursor();
    soltarElegido_ = true;
    f(p.puerto != nullptr ? p.tablero : nullptr, p.puerto != nullptr ? p.puerto->Indice() : -1);
    return;
  }
  if (e->button() == Qt::LeftButton)
    BotonIzquierdoAbajo();
  else if (e->button() == Qt::RightButton && !BotonDerechoAbajo() && alMenu_)
    alMenu_(raton, e->globalPosition().toPoint());
  FinDeGesto();
  if (alActuar_) alActuar_();
}

// A quick second click already arrived as a press; the double-click event
// that follows it is not a further press.
void MesaDeTrabajo::mouseDoubleClickEvent(QMouseEvent* e) { e->accept(); }

void MesaDeTrabajo::mouseReleaseEvent(QMouseEvent* e) {
  PuntoDeMesa(e);
  if (soltarElegido_) {
    soltarElegido_ = false;
    return;
  }
  if (e->button() == Qt::LeftButton) BotonIzquierdoArriba();
  FinDeGesto();
  if (alActuar_) alActuar_();
}

void MesaDeTrabajo::BotonIzquierdoAbajo() {
  const int x = raton.x, y = raton.y;
  tableroEnMovimiento = nullptr;
  inicioDeCable = nullptr;
  bPulsado = false;
  bConmutado = false;

  for (size_t i = 0; i < mesa.tablero.size(); ++i) {
    Tablero& t = *mesa.tablero[i];
    if (t.MarcadorEn(x, y)) {
      if (const Rechazo r = PuedeModificarse(mesa); r != Rechazo::Ninguno) {
        Rechazado(r);
        return;
      }
      tableroEnMovimiento = &t;
      delta = {x - t.EsquinaX(), y - t.EsquinaY()};
      return;
    }
    const ClaseDeTablero* clase = ClaseDe(t.Tipo());
    const Mando mando = clase != nullptr ? clase->mando : Mando::Ninguno;
    if ((mando == Mando::Interruptor || mando == Mando::Pulsador) && t.EntradaEn(x, y)) {
      const Efecto e = ConmutaControl(mesa, t);
      Registra(e, mando == Mando::Interruptor ? Causa::Interruptor : Causa::Pulsador);
      if (mando == Mando::Interruptor) {
        bConmutado = true;
      } else {
        iTablero = static_cast<int>(i);
        bPulsado = true;
      }
      Repinta();
      Avisa(e);
      return;
    }
    if (mando == Mando::Encendido && &t == mesa.fuentedc && t.EntradaEn(x, y)) {
      bConmutado = true;
      const Efecto e = ConmutaEncendido(mesa);
      if (mesa.bON)
        documento_.cronograma.Empieza(mesa);
      else
        documento_.cronograma.Termina();
      Repinta();
      Avisa(e);
      return;
    }
  }

  for (auto& t : mesa.tablero) {
    const Pulsacion p = t->ClickIzquierdo(x, y);
    if (!p) continue;
    // Only what the press changed is painted again: the control, and its
    // lamps when they changed.
    auto repinta = [&](const Zona& z) {
      ventana_.Repinta(z.izquierda - offset.x, z.arriba - offset.y, z.derecha - offset.x, z.abajo - offset.y);
    };
    repinta(p.zona);
    if (p.cambianLamparas) repinta(p.lamparas);
    return;
  }

  // A press on a free port always starts a wire, even where another wire's
  // band passes over it; a wire is reshaped from its band away from free
  // ports. A press on a taken port does nothing, and a press on no port picks
  // up the chip under it.
  if (EmpiezaCable()) return;
  if (mesa.cables.ParaModificar(x, y)) {
    // A wire stays as it is while the module is on, like everything else.
    if (const Rechazo r = PuedeModificarse(mesa); r != Rechazo::Ninguno) {
      mesa.cables.BotonArriba(x, y);
      Rechazado(r);
      return;
    }
    Repinta();
    return;
  }
  const PuertoEnMesa bajo = BuscaPuerto(mesa, raton);
  if (bajo.puerto != nullptr) {
    Rechazado(PuedeEmpezarCable(mesa, bajo.puerto));
    return;
  }
  if (mesa.componentes.Ubicado(x, y)) {
    const Rechazo r = LevantaComponente(mesa, *mesa.componentes.Seleccionado());
    if (r == Rechazo::Ninguno)
      mesa.componentes.Selecciona();
    else
      Rechazado(r);
  }
}

bool MesaDeTrabajo::EmpiezaCable() {
  const PuertoEnMesa bajo = BuscaPuerto(mesa, raton);
  if (PuedeEmpezarCable(mesa, bajo.puerto) != Rechazo::Ninguno) return false;
  inicioDeCable = bajo.puerto;
  PunteroA(bajo.centro);
  mesa.cables.CreaCable(bajo.tablero->Identificador(), bajo.centro.x, bajo.centro.y);
  Repinta();
  return true;
}

void MesaDeTrabajo::Rechazado(Rechazo r) {
  if (r != Rechazo::Ninguno && alRechazar_) alRechazar_(QString::fromUtf8(TextoDeRechazo(r)));
}

void MesaDeTrabajo::BotonIzquierdoArriba() {
  const int x = raton.x, y = raton.y;
  if (mesa.cables.EstaCreando()) {
    const PuertoEnMesa fin = BuscaPuerto(mesa, raton);
    Cable cable = mesa.cables.EnConstruccion();
    if (fin.tablero != nullptr) cable.Concluye(fin.tablero->Identificador(), fin.centro.x, fin.centro.y);
    const Rechazo r = TiendeCable(mesa, inicioDeCable, fin.puerto, cable);
    if (r == Rechazo::Ninguno) {
      PunteroA(fin.centro);
      Editado();
    } else if (r != Rechazo::MismoPuerto) {
      // A click on a free port without a drag is no attempt at a wire.
      Rechazado(r);
    }
    inicioDeCable = nullptr;
    mesa.cables.BotonArriba(x, y);
    Repinta();
  } else if (tableroEnMovimiento != nullptr) {
    // Placed like a last move, so the wire ends and chips stay with the board
    // even when the button comes up away from the last move's point.
    MueveTablero(mesa, *tableroEnMovimiento, {x - delta.x, y - delta.y});
    tableroEnMovimiento = nullptr;
    Editado();
    Repinta();
  } else if (mesa.cables.HaCambiado()) {
    mesa.cables.BotonArriba(x, y);
    Editado();
    Repinta();
  } else if (mesa.componentes.EstaMoviendo()) {
    if (Componente* chip = mesa.componentes.Seleccionado()) Rechazado(SueltaComponente(mesa, *chip));
    mesa.componentes.BotonArriba(x, y);
    Editado();
    Repinta();
  } else if (bPulsado) {
    Efecto e;
    if (iTablero >= 0 && iTablero < static_cast<int>(mesa.tablero.size()))
      e = ConmutaControl(mesa, *mesa.tablero[static_cast<size_t>(iTablero)]);
    Registra(e, Causa::Pulsador);
    bPulsado = false;
    Repinta();
    Avisa(e);
  }
}

bool MesaDeTrabajo::BotonDerechoAbajo() {
  if (PuedeModificarse(mesa) != Rechazo::Ninguno) return false;
  const int x = raton.x, y = raton.y;
  if (mesa.cables.ParaModificar(x, y)) {
    EliminaCable(mesa, mesa.cables.Indice());
    mesa.cables.BotonArriba(x, y);  // the wire under the point is gone, not being reshaped
    Editado();
    Repinta();
    return true;
  }
  if (mesa.componentes.ParaEliminar(x, y)) {
    EliminaComponente(mesa, mesa.componentes.Indice());
    Editado();
    Repinta();
    return true;
  }
  // The first removable board whose handle is under the point.
  for (auto& t : mesa.tablero) {
    if (!t->MarcadorEn(x, y)) continue;
    const Rechazo r = RetiraTablero(mesa, *t);
    if (r == Rechazo::TableroFijo) continue;
    if (r == Rechazo::Ninguno) {
      Editado();
      Repinta();
    } else {
      MuestraMensaje("Información", TextoDeRechazo(r), Icono::Error, Botones::Aceptar);
    }
    return true;
  }
  return false;
}

void MesaDeTrabajo::Registra(const Efecto& efecto, Causa causa) {
  if (efecto.asentamientos > 0) documento_.cronograma.Registra(mesa, causa);
}

void MesaDeTrabajo::Avisa(const Efecto& efecto) {
  if (avisando_) return;
  avisando_ = true;
  for (int i = 0; i < efecto.avisos; ++i) MuestraMensaje(kTituloRealimentacion, kTextoRealimentacion);
  avisando_ = false;
}

void MesaDeTrabajo::Editado() {
  documento_.bModificado = true;
  editado_ = true;
}

// Tells the window once the gesture that changed the circuit is over.
void MesaDeTrabajo::FinDeGesto() {
  if (!editado_) return;
  editado_ = false;
  if (alEditar_) alEditar_();
}

bool MesaDeTrabajo::EnGesto() const {
  return tableroEnMovimiento != nullptr || inicioDeCable != nullptr || mesa.componentes.EstaMoviendo() ||
         mesa.cables.HaCambiado();
}

void MesaDeTrabajo::EliminaBajoElPuntero() {
  if (EnGesto()) return;
  BotonDerechoAbajo();
  FinDeGesto();
}
