#include "mapelio/dibujo_mapa.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "mapelio/dibujos.h"
#include "mapelio/main_estilo.h"
#include "mapelio/rejilla.h"
#include "mapelio/nucleo/textos.h"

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

QColor Apagado(const QColor& c) {
  constexpr int kGris = 0xA0;
  return QColor((c.red() + kGris) / 2, (c.green() + kGris) / 2, (c.blue() + kGris) / 2);
}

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

QRect TintaDato(const QRect& r) {
  // As DibujaDato places its text: the box of every glyph an entry may show, put where the
  // text's baseline falls in this cell.
  const QFont fuente = dibujos::FuenteNarrow(15, true);
  const QFontMetrics fm(fuente);
  QRect tinta;
  for (const QString& t : {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("X")})
    tinta = tinta.united(fm.tightBoundingRect(t));
  const QPoint extra = Centrado(r);
  return tinta.translated(r.left() + 8 + extra.x(), r.top() + 3 + extra.y() + fm.ascent());
}

namespace {

// Distances from a data cell's edges to its entry's ink, less two pixels and a half kept clear
// (a smoothed line shades the pixels beside it).
struct Bandas {
  qreal izquierda, arriba, derecha, abajo;
};

Bandas BandasDe(const QRect& celda) {
  constexpr qreal kHolgura = 2.5;
  const QRect t = TintaDato(celda);
  return {std::max<qreal>(1, t.left() - celda.left() - kHolgura), std::max<qreal>(1, t.top() - celda.top() - kHolgura),
          std::max<qreal>(1, celda.right() - t.right() - kHolgura),
          std::max<qreal>(1, celda.bottom() - t.bottom() - kHolgura)};
}

// How far in from the cell's edge the middle of a line of width `grosor` at level `nivel`
// stands, within a band: level 0 near the edge, the last level against the band's inner side.
qreal Dentro(qreal banda, qreal grosor, int nivel) {
  const qreal desde = 0.5 + grosor / 2;
  const qreal hasta = std::max(desde, banda - grosor / 2);
  return desde + (hasta - desde) * nivel / (NIVELES_LAZO - 1);
}

}  // namespace

void DibujaLazos(QPainter& p, const std::vector<Lazo>& lazos, int columnas, int filas,
                 const std::function<QRect(int, int)>& rectDato, const EstiloLazos& estilo) {
  if (lazos.empty() || columnas < 1 || filas < 1) return;
  const QRect primera = rectDato(0, 0);
  const QRect ultima = rectDato(columnas - 1, filas - 1);
  if (primera.isEmpty() || ultima.isEmpty()) return;
  const QRectF zona(QPointF(primera.topLeft()), QPointF(ultima.right() + 1, ultima.bottom() + 1));
  // Lines and corners grow with the cells, so a larger map reads the same.
  const int celda = std::min(primera.width(), primera.height());
  const qreal escala = estilo.escala > 0 ? estilo.escala : 1.0;
  const qreal lado = celda;
  // On the screen (scale 1, or a whole multiple of it) the widths are whole pixels and the lines
  // stand on the pixel grid, so that each is drawn crisp in its own colour, however thin.
  const bool rejilla = escala == std::floor(escala);
  auto ancho = [&](qreal w) { return rejilla ? std::round(w) : w; };
  const qreal llano = ancho(std::max<qreal>({2.0, std::floor(lado / 12), 2.5 / escala}));
  const qreal fuerte = ancho(std::max<qreal>({3.0, lado / 8, 3.5 / escala}));
  const qreal fino = ancho(std::max<qreal>({1.0, lado / 26, 1.2 / escala}));
  // A line's middle on the pixel grid: on a pixel's middle for an odd width, between two
  // pixels for an even one; `haciaAbajo` rounds down (left and top sides, towards the cell's
  // edge) or up (right and bottom sides), never towards the entry.
  auto enRejilla = [&](qreal v, qreal w, bool haciaAbajo) {
    if (!rejilla) return v;
    const qreal medio = static_cast<int>(std::lround(w)) % 2 ? 0.5 : 0.0;
    return (haciaAbajo ? std::floor(v - medio) : std::ceil(v - medio)) + medio;
  };
  const qreal radioMaximo = celda * 0.2;
  const Bandas banda = BandasDe(primera);
  const bool todosFinos = estilo.destacado.has_value() || static_cast<int>(lazos.size()) > kLazosLlanos;

  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  p.setClipRect(zona);
  auto dibuja = [&](const Lazo& lazo) {
    const bool destacado = estilo.destacado == lazo.indice;
    const qreal grosor = destacado ? fuerte : todosFinos ? fino : llano;
    QPen lapiz(Color(lazo.color), grosor, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    if (LazoDiscontinuo(lazo.indice)) lapiz.setDashPattern({4, 2});
    p.setPen(lapiz);
    const qreal izquierda = Dentro(banda.izquierda, grosor, lazo.nivel);
    const qreal arriba = Dentro(banda.arriba, grosor, lazo.nivel);
    const qreal derecha = Dentro(banda.derecha, grosor, lazo.nivel);
    const qreal abajo = Dentro(banda.abajo, grosor, lazo.nivel);
    auto caja = [&](const PiezaLazo& pieza) {
      const QRect a = rectDato(pieza.columna, pieza.fila);
      const QRect b = rectDato(pieza.columna + pieza.ancho - 1, pieza.fila + pieza.alto - 1);
      return QRectF(QPointF(enRejilla(a.left() + izquierda, grosor, true), enRejilla(a.top() + arriba, grosor, true)),
                    QPointF(enRejilla(b.right() + 1 - derecha, grosor, false),
                            enRejilla(b.bottom() + 1 - abajo, grosor, false)));
    };
    for (const PiezaLazo& pieza : lazo.piezas) {
      QRectF r = caja(pieza);
      const qreal radio = std::min({r.width() / 2, r.height() / 2, radioMaximo});
      // An open side runs on past the map's edge, where the clip cuts it: the outline ends
      // there without turning its corners.
      const qreal fuera = celda + grosor;
      if (pieza.abiertaIzquierda) r.setLeft(r.left() - fuera);
      if (pieza.abiertaDerecha) r.setRight(r.right() + fuera);
      if (pieza.abiertaArriba) r.setTop(r.top() - fuera);
      if (pieza.abiertaAbajo) r.setBottom(r.bottom() + fuera);
      p.drawRoundedRect(r, radio, radio);
    }
    // Mirror images: pieces of the same rows (columns) with cells of other terms between them,
    // not the two ends of a group that goes on across the edge. The link runs along the top
    // (left) band, where no entry is.
    const qreal anchoEnlace = ancho(std::max<qreal>(1, grosor / 2));
    QPen enlace(Color(lazo.color), anchoEnlace, Qt::DashLine, Qt::FlatCap);
    p.setPen(enlace);
    for (std::size_t i = 0; i < lazo.piezas.size(); ++i) {
      for (std::size_t j = i + 1; j < lazo.piezas.size(); ++j) {
        const PiezaLazo& a = lazo.piezas[i];
        const PiezaLazo& b = lazo.piezas[j];
        const QRectF ra = caja(a);
        const QRectF rb = caja(b);
        if (a.fila == b.fila && a.alto == b.alto && a.columna + a.ancho < b.columna &&
            !(a.abiertaIzquierda && b.abiertaDerecha)) {
          // The next piece to the right in the same rows only.
          const bool siguiente = std::none_of(lazo.piezas.begin(), lazo.piezas.end(), [&](const PiezaLazo& c) {
            return c.fila == a.fila && c.columna > a.columna && c.columna < b.columna;
          });
          if (siguiente) {
            const qreal y = enRejilla(ra.top(), anchoEnlace, true);
            p.drawLine(QPointF(ra.right(), y), QPointF(rb.left(), y));
          }
        }
        if (a.columna == b.columna && a.ancho == b.ancho && a.fila + a.alto < b.fila &&
            !(a.abiertaArriba && b.abiertaAbajo)) {
          const bool siguiente = std::none_of(lazo.piezas.begin(), lazo.piezas.end(), [&](const PiezaLazo& c) {
            return c.columna == a.columna && c.fila > a.fila && c.fila < b.fila;
          });
          if (siguiente) {
            const qreal x = enRejilla(ra.left(), anchoEnlace, true);
            p.drawLine(QPointF(x, ra.bottom()), QPointF(x, rb.top()));
          }
        }
      }
    }
  };
  // The loop picked out is drawn last, over the faint ones.
  for (const Lazo& lazo : lazos)
    if (estilo.destacado != lazo.indice) dibuja(lazo);
  for (const Lazo& lazo : lazos)
    if (estilo.destacado == lazo.indice) dibuja(lazo);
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
              [&](int c, int r) { return rectCelda(c + 1, r + 1); }, contenido.estilo);
}

QImage ImagenMapa(const Funcion& f, const ContenidoMapa& contenido, const QPalette& paleta, int celda, int escala) {
  escala = std::max(1, escala);
  QImage imagen(TamanoMapa(f, celda) * escala, QImage::Format_RGB32);
  imagen.fill(Qt::white);
  // 96 pixels per inch on the screen.
  const int puntosPorMetro = static_cast<int>(96 / 0.0254 * escala + 0.5);
  imagen.setDotsPerMeterX(puntosPorMetro);
  imagen.setDotsPerMeterY(puntosPorMetro);
  QPainter p(&imagen);
  p.scale(escala, escala);
  DibujaMapa(p, QPoint(0, 0), f, contenido, paleta, celda);
  p.end();
  return imagen;
}

QByteArray SvgMapa(const Funcion& f, const ContenidoMapa& contenido, const QPalette& paleta, int celda) {
  QByteArray datos;
  QBuffer buffer(&datos);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  const QSize tamano = TamanoMapa(f, celda);
  svg.setSize(tamano);
  svg.setViewBox(QRect(QPoint(0, 0), tamano));
  svg.setResolution(96);
  svg.setTitle(QStringLiteral("Mapa de Karnaugh"));
  svg.setDescription(QString::fromStdString(EncabezadoFuncion(f)));
  QPainter p;
  if (!p.begin(&svg)) return {};
  p.fillRect(QRect(QPoint(0, 0), tamano), Qt::white);
  DibujaMapa(p, QPoint(0, 0), f, contenido, paleta, celda);
  p.end();
  return datos;
}

}  // namespace dibujo_mapa
