#include "mapelio/imagen_pulsable.h"

#include <QMouseEvent>

void ImagenPulsable::mouseReleaseEvent(QMouseEvent* e) {
  QLabel::mouseReleaseEvent(e);
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit Click();
}
