/*
 * Draws the label's picture lazily at the left, centred vertically, and emits Click on a
 * left-button release that lands inside the widget.
 */
#include "mapelio/imagen_pulsable.h"

#include <QMouseEvent>
#include <QPainter>

void ImagenPulsable::mouseReleaseEvent(QMouseEvent* e) {
  QLabel::mouseReleaseEvent(e);
  // Releasing outside the widget after pressing inside sends no Click.
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit Click();
}

void ImagenPulsable::paintEvent(QPaintEvent* e) {
  if (dibujo_ == nullptr) {
    QLabel::paintEvent(e);
    return;
  }
  // Drawn only on the first paint, then reused.
  if (dibujado_.isNull()) dibujado_ = dibujo_();
  QPainter p(this);
  p.drawPixmap(0, (height() - dibujado_.height()) / 2, dibujado_);
}
