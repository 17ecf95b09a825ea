#include "mapelio/dibujo_mapa.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "mapelio/dibujos.h"
#include "mapelio/main_estilo.h"
#include "mapelio/rejilla.h"

namespace dibujo_mapa {

namespace {

// The variable labels beside the map, as the window shows them.
constexpr int kAltoEtiqueta = 22;
constexpr int kMargen = 6;
// The column names start this far into the map, over its first header cells.
constexpr int kSangriaColumnas = 30;
const QColor kTintaEtiquetas(0x00, 0x00, 0x80);

QFont FuenteEtiquetas() { return dibujos::FuenteAgency(16, true); }

int AnchoEtiquetaFilas(const Funcion& f) {
  return QFontMetrics(FuenteEtiquetas()).horizontalAdvance(QString::fromStdString(f.EtiquetaFilas())) + 4;
}

int AnchoEtiquetaColumnas(const Funcion& f) {
  return QFontMetrics(FuenteEtiquetas()).horizontalAdvance(QString::fromStdString(f.EtiquetaColumnas())) + 4;
}

// Offset of the text placed for a cell of the base size, keeping it central in a larger one.
QPoint Centrado(const QRect& r) { return {(r.width() - kCeldaBase) / 2, (r.height() - kCeldaBase) / 2}; }

}  // namespace

QColor Color(const ColorLazo& c) { return QColor(c.rojo, c.verde, c.azul); }

void DibujaCabecera(QPainter& p, const QString& texto, const QRect& r, bool esquina, const QPalette& paleta) {
  p.setFont(dibujos::FuenteNarrow(11, !esquina));
  p.fillRect(r, paleta.color(QPalette::Button));
  p.setPen(esquina ? QColor(0x00, 0x80, 0x00) : paleta.color(QPalette::WindowText));
  const QPoint extra = Centrado(r);
  p.drawText(QRect(r.left() + 12 - 2 * static_cast<int>(texto.size()) + extra.x(), r.top() + 6 + extra.y(), r.width(),
                   r.height()),
             Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, texto);
  Rejilla::DibujaRelieve(p, r);
}

void DibujaDato(QPainter& p, const QString& texto, const QRect& r, const QColor& fondo, const QColor& tinta) {
  p.setFont(dibujos::FuenteNarrow(15, true));
  p.fillRect(r, fondo);
  p.setPen(tinta);
  const QPoint extra = Centrado(r);
  p.drawText(QRect(r.left() + 8 + extra.x(), r.top() + 3 + extra.y(), r.width(), r.height()),
             Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, texto);
}

void DibujaLazos(QPainter& p, const std::vector<Lazo>& lazos, int columnas, int filas,
                 const std::function<QRect(int, int)>& rectDato) {
  if (lazos.empty() || columnas < 1 || filas < 1) return;
  const QRect primera = rectDato(0, 0);
  const QRect ultima = rectDato(columnas - 1, filas - 1);
  if (primera.isEmpty() || ultima.isEmpty()) return;
  const QRectF zona(QPointF(primera.topLeft()), QPointF(ultima.right() + 1, ultima.bottom() + 1));
  // Lines, insets and corners grow with the cells, so a larger map reads the same.
  const int celda = std::min(primera.width(), primera.height());
  const qreal grosor = std::max(2, celda / 12);
  const qreal paso = std::max(1.5, celda / 13.0);
  const qreal radioMaximo = celda * 0.4;

  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  p.setClipRect(zona);
  for (const Lazo& lazo : lazos) {
    p.setPen(QPen(Color(lazo.color), grosor, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    const qreal dentro = 1.5 + lazo.nivel * paso + grosor / 2;
    for (const PiezaLazo& pieza : lazo.piezas) {
      const QRect a = rectDato(pieza.columna, pieza.fila);
      const QRect b = rectDato(pieza.columna + pieza.ancho - 1, pieza.fila + pieza.alto - 1);
      QRectF caja = QRectF(QPointF(a.topLeft()), QPointF(b.right() + 1, b.bottom() + 1))
                        .adjusted(dentro, dentro, -dentro, -dentro);
      const qreal radio = std::min({caja.width() / 2, caja.height() / 2, radioMaximo});
      // An open side runs on past the map's edge, where the clip cuts it: the outline ends
      // there without turning its corners.
      const qreal fuera = dentro + radio + grosor;
      if (pieza.abiertaIzquierda) caja.setLeft(caja.left() - fuera);
      if (pieza.abiertaDerecha) caja.setRight(caja.right() + fuera);
      if (pieza.abiertaArriba) caja.setTop(caja.top() - fuera);
      if (pieza.abiertaAbajo) caja.setBottom(caja.bottom() + fuera);
      p.drawRoundedRect(caja, radio, radio);
    }
  }
  p.restore();
}

QSize TamanoMapa(const Funcion& f, int celda) {
  const int paso = celda + 1;
  const int anchoRejilla = (f.ColumnasMapa() + 1) * paso + 1;
  const int altoRejilla = (f.FilasMapa() + 1) * paso + 1;
  const int izquierda = kMargen + AnchoEtiquetaFilas(f) + 2;
  const int ancho = std::max(anchoRejilla, kSangriaColumnas + AnchoEtiquetaColumnas(f));
  return {izquierda + ancho + kMargen, kMargen + kAltoEtiqueta + 2 + altoRejilla + kMargen};
}

void DibujaMapa(QPainter& p, QPoint origen, const Funcion& f, const ContenidoMapa& contenido, const QPalette& paleta,
                int celda) {
  const int paso = celda + 1;
  const int columnas = f.ColumnasMapa() + 1;
  const int filas = f.FilasMapa() + 1;
  const int anchoFilas = AnchoEtiquetaFilas(f);
  // The grid's frame; the cells start one pixel inside it, as in the window.
  const QPoint marco = origen + QPoint(kMargen + anchoFilas + 2, kMargen + kAltoEtiqueta + 2);
  const QPoint rejilla = marco + QPoint(1, 1);
  const auto rectCelda = [&](int c, int r) {
    return QRect(rejilla.x() + c * paso, rejilla.y() + r * paso, celda, celda);
  };

  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing);
  // Variable labels: the row names end beside the map's top, the column names stand over it.
  p.setFont(FuenteEtiquetas());
  p.setPen(kTintaEtiquetas);
  p.drawText(QRect(marco.x() - 2 - anchoFilas, marco.y() + 3, anchoFilas, kAltoEtiqueta),
             Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(f.EtiquetaFilas()));
  p.drawText(
      QRect(marco.x() + kSangriaColumnas, marco.y() - 2 - kAltoEtiqueta, AnchoEtiquetaColumnas(f), kAltoEtiqueta),
      Qt::AlignLeft | Qt::AlignBottom, QString::fromStdString(f.EtiquetaColumnas()));

  for (int r = 0; r < filas; ++r) {
    for (int c = 0; c < columnas; ++c) {
      const QRect caja = rectCelda(c, r);
      const bool fija = r == 0 || c == 0;
      p.setPen(Rejilla::ColorLinea(fija));
      p.drawLine(caja.right() + 1, caja.top(), caja.right() + 1, caja.bottom() + 1);
      p.drawLine(caja.left(), caja.bottom() + 1, caja.right() + 1, caja.bottom() + 1);
      const QString texto = QString::fromStdString(f.TextoMapa(c, r));
      p.save();
      p.setClipRect(caja);
      if (fija) {
        DibujaCabecera(p, texto, caja, c == 0 && r == 0, paleta);
      } else {
        const bool lit = contenido.resaltada && contenido.resaltada(c, r);
        DibujaDato(p, texto, caja, lit ? estilo::kVerdeClaro : estilo::kGrisClaro, estilo::ColorEntrada(texto));
      }
      p.restore();
    }
  }
  p.setPen(Qt::black);
  p.drawRect(QRect(marco, QSize(columnas * paso, filas * paso)));
  p.restore();

  DibujaLazos(p, contenido.lazos, f.ColumnasMapa(), f.FilasMapa(),
              [&](int c, int r) { return rectCelda(c + 1, r + 1); });
}

QImage ImagenMapa(const Funcion& f, const ContenidoMapa& contenido, const QPalette& paleta, int celda) {
  QImage imagen(TamanoMapa(f, celda), QImage::Format_RGB32);
  imagen.fill(Qt::white);
  QPainter p(&imagen);
  DibujaMapa(p, QPoint(0, 0), f, contenido, paleta, celda);
  p.end();
  return imagen;
}

}  // namespace dibujo_mapa
