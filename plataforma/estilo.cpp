#include "plataforma/estilo.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace {

// The toolbar's "more buttons" chevron: two small arrowheads pointing right
// (a horizontal toolbar) or down (a vertical one), in the palette's text colour.
QIcon Cheurones(bool horizontal, const QColor& color) {
  constexpr int kLado = 16;
  QPixmap imagen(kLado, kLado);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  if (!horizontal) {
    p.translate(kLado, 0);
    p.rotate(90);
  }
  p.setPen(QPen(color, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (qreal x : {4.0, 9.0}) {
    const QPointF punta[] = {{x, 4.5}, {x + 3.5, 8.0}, {x, 11.5}};
    p.drawPolyline(punta, 3);
  }
  p.end();
  return QIcon(imagen);
}

}  // namespace

QIcon EstiloDeLaAplicacion::standardIcon(StandardPixmap icono, const QStyleOption* opcion,
                                         const QWidget* widget) const {
  switch (icono) {
    case SP_ToolBarHorizontalExtensionButton:
    case SP_ToolBarVerticalExtensionButton: {
      const QPalette paleta = widget != nullptr ? widget->palette() : standardPalette();
      return Cheurones(icono == SP_ToolBarHorizontalExtensionButton, paleta.color(QPalette::ButtonText));
    }
    default: return QProxyStyle::standardIcon(icono, opcion, widget);
  }
}
