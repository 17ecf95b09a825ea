/*
 * Turns the work table into pictures for export and printing. AreaUsada finds the rectangle
 * covered by boards, chips and wire points. ImagenDeMesa draws through DibujaMesa in one of two
 * ways: the whole table at screen scale, then cropped, or only one area at a finer integer scale.
 * ExportaImagen encodes the cropped picture as PNG. DibujaPagina lays out a page with a header and
 * footer around the circuit and chooses the resolution with EscalaDeImpresion; ImprimeMesa only
 * opens a painter on the printer and passes its viewport to DibujaPagina.
 */
#include "brenvola/app/imagen_de_mesa.h"

#include <QBuffer>
#include <QByteArray>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <string_view>

#include "brenvola/app/mesa_de_trabajo.h"
#include "brenvola/mesa/mesa.h"
#include "brenvola/mesa/ubicacion.h"
#include "plataforma/archivos.h"
#include "plataforma/imagen.h"
#include "plataforma/qt_puente.h"

namespace {

// Table pixels added on every side of the used area before it is clipped to the table.
constexpr int kMargen = 10;
// Bounds of the printed picture's resolution, in pixels per table pixel, and
// of its size.
constexpr int kEscalaMinima = 2;
constexpr int kEscalaMaxima = 4;
// Ceiling on the area's pixels times escala squared; it can only lower the scale, and never below
// kEscalaMinima.
constexpr double kPixelesMaximos = 40e6;

}  // namespace

QRect AreaUsada(const Mesa& mesa) {
  const QRect mesaEntera(0, 0, kTamanoDeMesa.ancho, kTamanoDeMesa.alto);
  QRect area;
  // A union of bounding rectangles. Uniting with the initial null QRect gives the other rectangle,
  // so area stays empty only when nothing is placed.
  for (const Zona& z : ZonasDeTableros(mesa)) area |= QRect(QPoint(z.izquierda, z.arriba), QPoint(z.derecha, z.abajo));
  for (const Componente& c : mesa.componentes) area |= QRect(c.Ubicacion().x, c.Ubicacion().y, c.Ancho(), c.Alto());
  for (const Cable& c : mesa.cables.lista)
    for (int i = 0; i < 6; ++i) area |= QRect(c.P(i).x - 3, c.P(i).y - 3, 7, 7);
  if (area.isEmpty()) return mesaEntera;
  // For example, a used area from (100, 50) to (300, 200) grows to (90, 40) to (310, 210) and is
  // then clipped to the table.
  return area.adjusted(-kMargen, -kMargen, kMargen, kMargen).intersected(mesaEntera);
}

QImage ImagenDeMesa(Mesa& mesa, QRect area, int escala) {
  // A scale below 1 is treated as 1.
  escala = std::max(1, escala);
  // The canvas is the area times escala. The area's corner is passed as the origin, so table point
  // (area.x, area.y) lands at the canvas' top-left corner.
  Imagen lienzo(area.width() * escala, area.height() * escala, Rgb(255, 255, 255));
  // DibujaMesa takes a second image for the boards' drawing; a 1 x 1 one is passed here.
  Imagen auxiliar(1, 1);
  DibujaMesa(mesa, lienzo, auxiliar, escala, {area.x(), area.y()});
  // copy() makes the returned image hold its own pixels once the local canvas is gone.
  return QImagenDe(lienzo).copy();
}

QImage ImagenDeMesa(Mesa& mesa, bool soloAreaUsada) {
  Imagen lienzo(kTamanoDeMesa.ancho, kTamanoDeMesa.alto, Rgb(255, 255, 255));
  Imagen auxiliar(1, 1);
  DibujaMesa(mesa, lienzo, auxiliar);
  const QImage entera = QImagenDe(lienzo).copy();
  // Drawn whole at scale 1 and then cropped, whereas the other overload draws only the area.
  return soloAreaUsada ? entera.copy(AreaUsada(mesa)) : entera;
}

bool ExportaImagen(Mesa& mesa, const std::string& ruta, bool soloAreaUsada) {
  // Encoded in memory, then written as every other file of the program is.
  QByteArray png;
  QBuffer memoria(&png);
  // If the buffer cannot be opened or the PNG cannot be encoded, the function returns false before
  // anything is written to disk.
  if (!memoria.open(QIODevice::WriteOnly) || !ImagenDeMesa(mesa, soloAreaUsada).save(&memoria, "PNG")) return false;
  return EscribeArchivo(ruta, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}

QPageLayout::Orientation OrientacionQueCabe(QSize area) {
  // A square area gets portrait.
  return area.width() > area.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

int EscalaDeImpresion(QSize area, QSize destino) {
  // An empty size would mean dividing by zero, so the minimum scale is returned.
  if (area.isEmpty() || destino.isEmpty()) return kEscalaMinima;
  // ajuste is the number of device pixels per table pixel in the fitted picture, limited by the
  // tighter side. It is rounded up and clamped to 2..4. For a 600 x 400 area, 2400 x 1600 gives 4,
  // and 1500 x 1000 gives 2.5, rounded up to 3.
  const double ajuste = std::min(static_cast<double>(destino.width()) / area.width(),
                                 static_cast<double>(destino.height()) / area.height());
  int escala = std::clamp(static_cast<int>(std::ceil(ajuste)), kEscalaMinima, kEscalaMaxima);
  const double pixeles = static_cast<double>(area.width()) * area.height();
  while (escala > kEscalaMinima && pixeles * escala * escala > kPixelesMaximos) --escala;
  return escala;
}

void ImprimeMesa(Mesa& mesa, QPrinter& impresora, const Membrete& membrete) {
  QPainter p(&impresora);
  // If the painter could not begin on the printer, nothing is drawn.
  if (p.isActive()) DibujaPagina(mesa, p, p.viewport(), membrete);
}

void DibujaPagina(Mesa& mesa, QPainter& p, const QRect& pagina, const Membrete& membrete) {
  QFont letra(QStringLiteral("Arial"), 9);
  QFont titulo = letra;
  titulo.setBold(true);
  // The line height is measured on the page's own device, so it is in the same device pixels as
  // pagina.
  const int renglon = QFontMetrics(titulo, p.device()).height();
  const int separacion = renglon / 2;

  // Above: the title and the date, over a rule; below: the file.
  const QRect arriba(pagina.left(), pagina.top(), pagina.width(), renglon);
  // bottom() is the last row inside the rectangle, hence the + 1, which puts the footer's last row
  // on pagina's last row.
  const QRect abajo(pagina.left(), pagina.bottom() - renglon + 1, pagina.width(), renglon);
  p.setPen(Qt::black);
  p.setFont(titulo);
  p.drawText(arriba, Qt::AlignLeft | Qt::AlignVCenter, membrete.titulo);
  p.setFont(letra);
  const QLocale espanol(QLocale::Spanish, QLocale::Spain);
  p.drawText(arriba, Qt::AlignRight | Qt::AlignVCenter,
             espanol.toString(membrete.fecha, QStringLiteral("d 'de' MMMM 'de' yyyy, HH:mm")));
  // A circuit that has no file name gets a fixed text in the footer instead.
  const QString archivo = membrete.archivo.isEmpty() ? QStringLiteral("Circuito sin almacenar") : membrete.archivo;
  p.drawText(abajo, Qt::AlignLeft | Qt::AlignVCenter, archivo);
  p.drawText(abajo, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Brenvola 0.9.7"));
  // The rule thickness follows the line height at one twelfth of it, but is never below one pixel.
  const int grosor = std::max(1, renglon / 12);
  // The upper rule sits half a gap below the header; the lower rule sits half a gap plus its
  // thickness above the footer.
  p.fillRect(QRect(pagina.left(), arriba.bottom() + separacion / 2, pagina.width(), grosor), Qt::black);
  p.fillRect(QRect(pagina.left(), abajo.top() - separacion / 2 - grosor, pagina.width(), grosor), Qt::black);

  // The circuit between them, as large as fits, centred.
  const QRect hueco = pagina.adjusted(0, renglon + separacion * 2, 0, -(renglon + separacion * 2));
  const QRect area = AreaUsada(mesa);
  QSize tamano = area.size();
  // tamano becomes the largest size with the area's proportions that fits in hueco; for example, a
  // 600 x 400 area in a 1000 x 1000 gap gives 1000 x 667.
  tamano.scale(hueco.size(), Qt::KeepAspectRatio);
  // Drawn at an integer scale chosen for tamano, then smoothly scaled into destino.
  const QImage imagen = ImagenDeMesa(mesa, area, EscalaDeImpresion(area.size(), tamano));
  // Centred horizontally only; the picture starts at the top of hueco.
  const QRect destino(hueco.left() + (hueco.width() - tamano.width()) / 2, hueco.top(), tamano.width(),
                      tamano.height());
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(destino, imagen);
}
