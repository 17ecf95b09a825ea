/*
 * Draws the program's small pictures with QPainter instead of loading image files: the toolbar
 * strip, the undo and redo arrows and the program icon. Each strip picture has its own drawing
 * function that works in a 16 x 16 cell at the origin. TiraDeBotones shifts the painter one cell
 * to the right for each picture, and IconoDeBoton cuts one cell back out of a strip it builds
 * once. The program icon is drawn on a 32-unit grid and scaled to each requested side.
 */
#include "brenvola/app/iconos.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Side of one strip cell and of the arrow icons, in pixels; the strip is kLado * kImagenes wide,
// so 64 pixels for the four pictures.
constexpr int kLado = 16;
constexpr int kImagenes = 4;

// Image 0: a sheet of paper with a folded corner.
void DibujaNuevo(QPainter& p) {
  // The top-right corner is cut off from (10, 1) to (13, 4); the two lines below draw the fold
  // along that cut.
  QPolygon hoja;
  hoja << QPoint(3, 1) << QPoint(10, 1) << QPoint(13, 4) << QPoint(13, 14) << QPoint(3, 14);
  p.setPen(QColor(0, 0, 0));
  p.setBrush(QColor(255, 255, 255));
  p.drawPolygon(hoja);
  p.drawLine(10, 1, 10, 4);
  p.drawLine(10, 4, 13, 4);
}

// Image 1: an open yellow folder.
void DibujaAbrir(QPainter& p) {
  p.setPen(QColor(0, 0, 0));
  p.setBrush(QColor(230, 190, 60));
  p.drawRect(1, 4, 11, 9);
  p.drawRect(1, 3, 4, 1);
  // The lid is drawn after the back, so the lighter lid covers the back's lower part.
  QPolygon tapa;
  tapa << QPoint(3, 7) << QPoint(15, 7) << QPoint(12, 13) << QPoint(1, 13);
  p.setBrush(QColor(250, 220, 110));
  p.drawPolygon(tapa);
}

// Image 2: a floppy disk.
void DibujaGuardar(QPainter& p) {
  p.setPen(QColor(0, 0, 0));
  p.setBrush(QColor(40, 60, 150));
  p.drawRect(1, 1, 13, 13);
  p.setBrush(QColor(255, 255, 255));
  p.drawRect(4, 1, 7, 5);
  p.setBrush(QColor(190, 190, 190));
  p.drawRect(3, 9, 9, 5);
}

// Image 3: a painter's palette with four colour dabs.
void DibujaPaleta(QPainter& p) {
  p.setPen(QColor(0, 0, 0));
  p.setBrush(QColor(210, 170, 110));
  p.drawEllipse(1, 2, 14, 12);
  const QColor colores[] = {QColor(255, 0, 0), QColor(0, 160, 0), QColor(0, 0, 255), QColor(255, 220, 0)};
  const QPoint puntos[] = {QPoint(4, 5), QPoint(8, 4), QPoint(11, 7), QPoint(8, 10)};
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 4; ++i) {
    p.setBrush(colores[i]);
    p.drawRect(puntos[i].x(), puntos[i].y(), 3, 3);
  }
  p.setBrush(QColor(255, 255, 255));
  p.drawRect(4, 9, 2, 2);
}

}  // namespace

QImage TiraDeBotones() {
  QImage tira(kLado * kImagenes, kLado, QImage::Format_ARGB32);
  tira.fill(Qt::transparent);
  QPainter p(&tira);
  // The order of this table fixes each picture's index, which IconoDeBoton and the header's
  // numbering depend on.
  void (*dibujos[kImagenes])(QPainter&) = {DibujaNuevo, DibujaAbrir, DibujaGuardar, DibujaPaleta};
  for (int i = 0; i < kImagenes; ++i) {
    // save and restore undo the translation and any pen or brush a drawing function leaves, so
    // each picture starts in its own cell: picture i covers x from 16 * i to 16 * i + 15, so
    // picture 2 covers 32 to 47.
    p.save();
    p.translate(kLado * i, 0);
    dibujos[i](p);
    p.restore();
  }
  return tira;
}

// An arrow pointing left (undo) or right (redo): drawn here rather than asked
// of the style, whose icon theme lookup walks the icon folders at start-up.
QIcon IconoDeFlecha(bool haciaAtras) {
  QImage imagen(kLado, kLado, QImage::Format_ARGB32);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  // The polygon points left. For redo, translating by 16 and then scaling x by -1 maps x to 16 -
  // x, so the tip at 1.5 lands at 14.5.
  if (!haciaAtras) {
    p.translate(kLado, 0);
    p.scale(-1, 1);
  }
  QPolygonF flecha;
  flecha << QPointF(1.5, 8) << QPointF(7.5, 2.5) << QPointF(7.5, 5.5) << QPointF(14.5, 5.5) << QPointF(14.5, 10.5)
         << QPointF(7.5, 10.5) << QPointF(7.5, 13.5);
  p.setPen(QPen(QColor(20, 60, 20), 1));
  p.setBrush(QColor(60, 170, 60));
  p.drawPolygon(flecha);
  // Painting is ended before the image is turned into a pixmap.
  p.end();
  return QIcon(QPixmap::fromImage(imagen));
}

QIcon IconoDeBoton(int imagen) {
  // A function-local static, so the strip is built on the first call and reused by every later
  // call.
  static const QImage tira = TiraDeBotones();
  // An index outside 0..3 gives a null icon instead of a cut outside the strip.
  if (imagen < 0 || imagen >= kImagenes) return QIcon();
  return QIcon(QPixmap::fromImage(tira.copy(kLado * imagen, 0, kLado, kLado)));
}

QImage ImagenDelIcono(int lado) {
  QImage imagen(lado, lado, QImage::Format_ARGB32);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  // Every coordinate below is on a 32 x 32 grid. The scale maps it to lado: 0.5 for a 16-pixel
  // icon, 1.5 for 48.
  p.scale(lado / 32.0, lado / 32.0);
  // A breadboard with a chip straddling its channel and a lit LED.
  p.setPen(QColor(0, 0, 0));
  p.setBrush(QColor(235, 235, 225));
  p.drawRect(1, 4, 30, 24);
  p.setPen(QColor(120, 120, 120));
  for (int i = 0; i < 6; ++i) {
    p.drawPoint(4 + 5 * i, 7);
    p.drawPoint(4 + 5 * i, 25);
  }
  p.setPen(QColor(0, 0, 0));
  p.setBrush(QColor(40, 40, 40));
  p.drawRect(6, 11, 16, 10);
  p.setPen(QColor(200, 200, 200));
  for (int i = 0; i < 4; ++i) {
    p.drawLine(8 + 4 * i, 9, 8 + 4 * i, 11);
    p.drawLine(8 + 4 * i, 21, 8 + 4 * i, 23);
  }
  p.setPen(QColor(0, 0, 0));
  p.setBrush(QColor(255, 30, 30));
  p.drawEllipse(24, 12, 6, 6);
  p.end();
  return imagen;
}

QIcon IconoDelPrograma() {
  QIcon icono;
  // Three pixmap sizes let QIcon pick the closest one for each place the icon is shown.
  for (int lado : {16, 32, 48}) icono.addPixmap(QPixmap::fromImage(ImagenDelIcono(lado)));
  return icono;
}
