#include <QCursor>
#include <QPainter>
#include <QWidget>

#include "plataforma/qt_puente.h"

VentanaQt::VentanaQt(QWidget* widget) : widget_(widget) {}
VentanaQt::~VentanaQt() = default;

void VentanaQt::AjustaTamano() {
  // The overlay covers every window point the widget shows.
  QSize tamano;
  if (widget_ != nullptr) {
    const QRect cubierto = transformacion_.inverted().mapRect(widget_->rect());
    tamano = widget_->size();
    if (!transformacion_.isIdentity()) tamano = QSize(cubierto.right() + 2, cubierto.bottom() + 2);
  }
  if (superposicion_.size() == tamano) return;
  superposicion_ = QImage(tamano, QImage::Format_ARGB32_Premultiplied);
  superposicion_.fill(Qt::transparent);
  sucio_ = QRect();
}

void VentanaQt::Transformacion(const QTransform& t) {
  if (t == transformacion_) return;
  transformacion_ = t;
  if (!sucio_.isEmpty()) superposicion_.fill(Qt::transparent);
  sucio_ = QRect();
  AjustaTamano();
}

// A window area as the widget shows it, widened to whole pixels.
QRect VentanaQt::EnWidget(const QRect& area) const {
  if (transformacion_.isIdentity()) return area;
  return transformacion_.mapRect(QRectF(area)).toAlignedRect().adjusted(-1, -1, 1, 1);
}

void VentanaQt::DibujaDirecto(int x, int y, const Imagen& imagen, int sx, int sy, int ancho, int alto) {
  if (widget_ == nullptr || imagen.EsNula()) return;
  AjustaTamano();
  if (ancho < 0) ancho = imagen.Ancho() - sx;
  if (alto < 0) alto = imagen.Alto() - sy;
  const QRect origen = QRect(sx, sy, ancho, alto).intersected(QRect(0, 0, imagen.Ancho(), imagen.Alto()));
  if (origen.isEmpty()) return;
  const QRect destino(QPoint(x + origen.x() - sx, y + origen.y() - sy), origen.size());
  {
    QPainter p(&superposicion_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(destino.topLeft(), QImagenDe(imagen), origen);
  }
  const QRect visible = destino.intersected(superposicion_.rect());
  if (visible.isEmpty()) return;
  sucio_ = sucio_.united(visible);
  widget_->update(EnWidget(visible));
}

void VentanaQt::Repinta() {
  if (widget_ == nullptr) return;
  if (!sucio_.isEmpty()) superposicion_.fill(Qt::transparent);
  sucio_ = QRect();
  widget_->update();
}

void VentanaQt::Repinta(int izquierda, int arriba, int derecha, int abajo) {
  if (widget_ == nullptr || derecha <= izquierda || abajo <= arriba) return;
  const QRect area(izquierda, arriba, derecha - izquierda, abajo - arriba);
  if (!sucio_.isEmpty() && sucio_.intersects(area)) {
    QPainter p(&superposicion_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(area, Qt::transparent);
    if (area.contains(sucio_)) sucio_ = QRect();
  }
  widget_->update(EnWidget(area));
}

void VentanaQt::MuevePuntero(int x, int y) {
  if (widget_ == nullptr) return;
  QCursor::setPos(widget_->mapToGlobal(transformacion_.map(QPointF(x, y)).toPoint()));
}

void VentanaQt::PintaSuperposicion(QPainter& painter, const QRect& area) const {
  if (sucio_.isEmpty()) return;
  const QRect parte = area.intersected(sucio_);
  if (parte.isEmpty()) return;
  painter.drawImage(parte.topLeft(), superposicion_, parte);
}

void VentanaQt::Titulo(const std::string& titulo) {
  if (widget_ == nullptr) return;
  widget_->window()->setWindowTitle(QString::fromUtf8(titulo.data(), static_cast<qsizetype>(titulo.size())));
}
