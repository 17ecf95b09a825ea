#include "mapelio/dibujos.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace dibujos {

namespace {

QPixmap Lienzo(int ancho, int alto) {
  QPixmap p(ancho, alto);
  p.fill(Qt::transparent);
  return p;
}

QFont Fuente(const QString& familia, int pixeles, bool negrita, int estiramiento = 100) {
  QFont f(familia);
  f.setPixelSize(pixeles);
  f.setBold(negrita);
  if (estiramiento != 100) f.setStretch(estiramiento);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

// Body and shackle of a padlock; the shackle is lifted and turned aside when open.
void DibujaCandado(QPainter& p, QRect cuerpo, bool abierto) {
  p.setRenderHint(QPainter::Antialiasing);
  QPen arco(QColor(0x70, 0x70, 0x78), 5);
  arco.setCapStyle(Qt::FlatCap);
  p.setPen(arco);
  p.setBrush(Qt::NoBrush);
  const int ancho = cuerpo.width() * 6 / 10;
  const int x0 = abierto ? cuerpo.right() - ancho / 2 - 2 : cuerpo.center().x() - ancho / 2;
  const int alto = cuerpo.top() - 4;
  QPainterPath camino;
  const int base = abierto ? cuerpo.top() - 6 : cuerpo.top() + 1;
  camino.moveTo(x0, abierto ? base : cuerpo.top() + 1);
  camino.lineTo(x0, alto / 2 + 8);
  camino.arcTo(QRectF(x0, 3, ancho, ancho), 180, -180);
  camino.lineTo(x0 + ancho, cuerpo.top() + 1);
  p.drawPath(camino);
  QLinearGradient g(cuerpo.topLeft(), cuerpo.bottomRight());
  g.setColorAt(0, QColor(0xF5, 0xD0, 0x40));
  g.setColorAt(1, QColor(0xB0, 0x80, 0x10));
  p.setPen(QPen(QColor(0x60, 0x40, 0x00), 1));
  p.setBrush(g);
  p.drawRoundedRect(cuerpo, 4, 4);
  p.setBrush(Qt::black);
  p.setPen(Qt::NoPen);
  const QPoint c = cuerpo.center();
  p.drawEllipse(QPoint(c.x(), c.y() - 2), 3, 3);
  p.drawRect(c.x() - 1, c.y(), 3, 7);
}

QPixmap Glifo(const std::function<void(QPainter&)>& dibuja) {
  QPixmap pm = Lienzo(32, 32);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  dibuja(p);
  return pm;
}

// Draws its picture when first asked for it, then answers as an icon of that picture does.
class MotorAlPintar : public QIconEngine {
 public:
  MotorAlPintar(QPixmap (*dibujo)(), QSize tamano) : dibujo_(dibujo), tamano_(tamano) {}
  void paint(QPainter* p, const QRect& r, QIcon::Mode modo, QIcon::State estado) override {
    Icono().paint(p, r, Qt::AlignCenter, modo, estado);
  }
  QPixmap pixmap(const QSize& tamano, QIcon::Mode modo, QIcon::State estado) override {
    return Icono().pixmap(tamano, modo, estado);
  }
  QSize actualSize(const QSize& tamano, QIcon::Mode, QIcon::State) override {
    return tamano_.boundedTo(tamano);
  }
  QIconEngine* clone() const override { return new MotorAlPintar(*this); }

 private:
  const QIcon& Icono() {
    if (icono_.isNull()) icono_ = QIcon(dibujo_());
    return icono_;
  }
  QPixmap (*dibujo_)();
  QSize tamano_;
  QIcon icono_;
};

}  // namespace

QIcon IconoAlPintar(QPixmap (*dibujo)(), QSize tamano) { return QIcon(new MotorAlPintar(dibujo, tamano)); }

QFont FuenteAgency(int pixeles, bool negrita) {
  return Fuente(QStringLiteral("Liberation Sans Narrow"), pixeles, negrita);
}
QFont FuenteNarrow(int pixeles, bool negrita) {
  return Fuente(QStringLiteral("Liberation Sans Narrow"), pixeles, negrita);
}
QFont FuenteArial(int pixeles, bool negrita) { return Fuente(QStringLiteral("Liberation Sans"), pixeles, negrita); }
QFont FuenteDenmark(int pixeles, bool negrita) { return Fuente(QStringLiteral("DejaVu Serif"), pixeles, negrita); }
QFont FuenteHaettenschweiler(int pixeles) { return Fuente(QStringLiteral("Liberation Sans Narrow"), pixeles, true); }

QPixmap Logo() {
  QPixmap pm = Lienzo(269, 77);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // A small four-by-four map with a group of ones ringed.
  const int x0 = 6, y0 = 8, lado = 15;
  for (int f = 0; f < 4; ++f) {
    for (int c = 0; c < 4; ++c) {
      QRect r(x0 + c * lado, y0 + f * lado, lado - 1, lado - 1);
      p.fillRect(r, QColor(0xEE, 0xEE, 0xEE));
      p.setPen(QColor(0x90, 0x90, 0x90));
      p.drawRect(r);
      const bool uno = (c == 1 || c == 2) && (f == 1 || f == 2);
      p.setPen(uno ? Qt::black : QColor(0xFF, 0, 0));
      p.setFont(Fuente(QStringLiteral("Liberation Sans"), 10, true));
      p.drawText(r, Qt::AlignCenter, uno ? QStringLiteral("1") : QStringLiteral("0"));
    }
  }
  p.setPen(QPen(QColor(0x00, 0x90, 0x00), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRect(x0 + lado - 2, y0 + lado - 2, 2 * lado + 3, 2 * lado + 3), 6, 6);
  // The name.
  QFont f = Fuente(QStringLiteral("DejaVu Serif"), 40, true);
  f.setItalic(true);
  p.setFont(f);
  p.setPen(QColor(0x00, 0x00, 0x80));
  p.drawText(QRect(76, 2, 190, 56), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Mapelio"));
  p.setFont(Fuente(QStringLiteral("Liberation Sans Narrow"), 12, false));
  p.setPen(QColor(0x00, 0x70, 0x00));
  p.drawText(QRect(78, 56, 160, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Simplificación de funciones"));
  return pm;
}

QPixmap CandadoCerrado() {
  QPixmap pm = Lienzo(49, 49);
  QPainter p(&pm);
  DibujaCandado(p, QRect(8, 22, 33, 25), false);
  return pm;
}

QPixmap CandadoAbierto() {
  QPixmap pm = Lienzo(57, 53);
  QPainter p(&pm);
  DibujaCandado(p, QRect(6, 26, 33, 25), true);
  return pm;
}

QPixmap Raton() {
  QPixmap pm = Lienzo(37, 37);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.2));
  p.setBrush(QColor(0xF0, 0xF0, 0xF0));
  p.drawRoundedRect(QRectF(9, 4, 19, 29), 9, 9);
  p.drawLine(QPointF(9, 15), QPointF(28, 15));
  p.drawLine(QPointF(18.5, 4), QPointF(18.5, 15));
  // Left button pressed.
  QPainterPath boton;
  boton.moveTo(18.5, 4.6);
  boton.lineTo(18.5, 15);
  boton.lineTo(9.6, 15);
  boton.lineTo(9.6, 12);
  boton.quadTo(9.6, 4.6, 18.5, 4.6);
  p.fillPath(boton, QColor(0x00, 0x90, 0x00));
  return pm;
}

QPixmap Informacion() {
  QPixmap pm = Lienzo(21, 21);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x00, 0x30, 0x90), 1));
  p.setBrush(QColor(0x30, 0x70, 0xD0));
  p.drawEllipse(QRectF(0.5, 0.5, 20, 20));
  p.setPen(Qt::white);
  p.setFont(Fuente(QStringLiteral("DejaVu Serif"), 15, true));
  p.drawText(QRect(0, 0, 21, 21), Qt::AlignCenter, QStringLiteral("i"));
  return pm;
}

void DibujaNota(QPainter& p, const QRect& caja) {
  p.save();
  p.translate(caja.topLeft());
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(QRect(0, 0, caja.width(), caja.height()), Qt::white);
  p.setPen(Qt::black);
  p.setFont(Fuente(QStringLiteral("Liberation Sans"), 13, true));
  p.drawText(QRect(0, 4, caja.width(), 20), Qt::AlignHCenter | Qt::AlignVCenter,
             QStringLiteral("El signo | indica negación (NOT)"));
  // Left: | (a·|b); right: the same product with a bar over b and over the whole.
  const QFont f = Fuente(QStringLiteral("Liberation Sans"), 22, false);
  p.setFont(f);
  const int base = 70;
  p.drawText(60, base, QStringLiteral("|(a·|b)"));
  p.drawText(150, base, QStringLiteral("="));
  const QFontMetrics fm(f);
  const int x = 185;
  p.drawText(x, base, QStringLiteral("a·b"));
  const int anchoA = fm.horizontalAdvance(QStringLiteral("a·"));
  const int anchoTodo = fm.horizontalAdvance(QStringLiteral("a·b"));
  const int alto = fm.ascent();
  p.setPen(QPen(Qt::black, 1.5));
  p.drawLine(QPointF(x + anchoA, base - alto + 3), QPointF(x + anchoTodo, base - alto + 3));
  p.drawLine(QPointF(x, base - alto - 2), QPointF(x + anchoTodo, base - alto - 2));
  p.restore();
}

QPixmap Nota() {
  QPixmap pm(317, 89);
  QPainter p(&pm);
  DibujaNota(p, QRect(0, 0, 317, 89));
  return pm;
}

QPixmap GlifoAbrir() {
  return Glifo([](QPainter& p) {
    p.setPen(QPen(QColor(0x80, 0x60, 0x00), 1));
    p.setBrush(QColor(0xE8, 0xC0, 0x40));
    p.drawRect(3, 9, 22, 18);
    p.drawRect(3, 6, 9, 3);
    p.setBrush(QColor(0xF8, 0xE0, 0x70));
    QPolygonF tapa({QPointF(7, 14), QPointF(30, 14), QPointF(25, 27), QPointF(3, 27)});
    p.drawPolygon(tapa);
  });
}

QPixmap GlifoGuardar() {
  return Glifo([](QPainter& p) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0x30, 0x50, 0xA0));
    p.drawRect(4, 4, 24, 24);
    p.setBrush(Qt::white);
    p.drawRect(8, 4, 16, 10);
    p.setBrush(QColor(0xC0, 0xC0, 0xC0));
    p.drawRect(9, 19, 14, 9);
    p.fillRect(19, 6, 3, 6, QColor(0x30, 0x50, 0xA0));
  });
}

QPixmap GlifoResolver() {
  return Glifo([](QPainter& p) {
    p.setPen(QPen(QColor(0x00, 0x80, 0x00), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(6, 17, 13, 25);
    p.drawLine(13, 25, 27, 7);
  });
}

QPixmap GlifoNombres() {
  return Glifo([](QPainter& p) {
    p.setPen(QPen(QColor(0x00, 0x00, 0x80), 1));
    p.setBrush(QColor(0xFF, 0xFF, 0xE0));
    p.drawRect(3, 6, 26, 20);
    p.setFont(Fuente(QStringLiteral("DejaVu Serif"), 14, true));
    p.drawText(QRect(3, 6, 26, 20), Qt::AlignCenter, QStringLiteral("ab"));
  });
}

QPixmap GlifoBorrar() {
  return Glifo([](QPainter& p) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0xF0, 0x90, 0xA0));
    QPolygonF goma({QPointF(4, 20), QPointF(16, 8), QPointF(28, 16), QPointF(16, 28)});
    p.drawPolygon(goma);
    p.setBrush(QColor(0x60, 0x80, 0xE0));
    QPolygonF punta({QPointF(4, 20), QPointF(10, 14), QPointF(22, 22), QPointF(16, 28)});
    p.drawPolygon(punta);
  });
}

QPixmap GlifoImprimir() {
  return Glifo([](QPainter& p) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(9, 3, 14, 10);
    p.setBrush(QColor(0xA0, 0xA0, 0xA0));
    p.drawRect(3, 12, 26, 11);
    p.setBrush(Qt::white);
    p.drawRect(9, 19, 14, 10);
    p.drawLine(11, 23, 21, 23);
    p.drawLine(11, 26, 21, 26);
  });
}

QPixmap GlifoOk() {
  QPixmap pm = Lienzo(16, 16);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x00, 0x80, 0x00), 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(2, 8), QPointF(6, 13));
  p.drawLine(QPointF(6, 13), QPointF(14, 3));
  return pm;
}

QPixmap ImagenArbol(int indice) {
  QPixmap pm = Lienzo(16, 16);
  QPainter p(&pm);
  switch (indice) {
    case 0:  // green plus
      p.fillRect(7, 2, 3, 12, QColor(0x00, 0x80, 0x00));
      p.fillRect(2, 7, 12, 3, QColor(0x00, 0x80, 0x00));
      break;
    case 1:  // black equals
      p.fillRect(2, 4, 12, 3, Qt::black);
      p.fillRect(2, 10, 12, 3, Qt::black);
      break;
    default:  // small black square
      p.fillRect(5, 5, 6, 6, Qt::black);
      break;
  }
  return pm;
}

QImage ImagenDelIcono(int lado) {
  QImage imagen(lado, lado, QImage::Format_ARGB32);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.scale(lado / 32.0, lado / 32.0);
  for (int f = 0; f < 2; ++f) {
    for (int c = 0; c < 2; ++c) {
      QRect r(2 + c * 14, 2 + f * 14, 13, 13);
      p.fillRect(r, (c + f) % 2 ? QColor(0xAA, 0xFF, 0xAA) : QColor(0xEE, 0xEE, 0xEE));
      p.setPen(Qt::black);
      p.drawRect(r);
      p.setFont(Fuente(QStringLiteral("Liberation Sans"), 11, true));
      p.drawText(r, Qt::AlignCenter, (c + f) % 2 ? QStringLiteral("1") : QStringLiteral("0"));
    }
  }
  p.end();
  return imagen;
}

QIcon IconoVentana() { return QIcon(QPixmap::fromImage(ImagenDelIcono(32))); }

}  // namespace dibujos
