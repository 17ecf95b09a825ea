#include "plataforma/lienzo.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cstring>
#include <vector>

#include "plataforma/qt_puente.h"

// What a drawing context remembers between calls. Every operation opens its
// own QPainter on the destination, so the picture may also be written pixel by
// pixel (or copied, or moved) between calls without surprises.
struct Lienzo::Estado {
  bool conLapiz = true;
  int anchoLapiz = 1;
  Color colorLapiz = Rgb(0, 0, 0);
  bool conPincel = true;
  Color colorPincel = Rgb(255, 255, 255);
  int x = 0;
  int y = 0;
  Color colorTexto = Rgb(0, 0, 0);
  Color colorFondo = Rgb(255, 255, 255);
  bool transparente = false;
  std::string familia = "MS Sans Serif";
  int altura = 13;
  bool negrita = false;
  // Units to pixels: (p - origen) * escala.
  int escala = 1;
  Punto origen{0, 0};
};

namespace {

QPen PlumaDe(const Lienzo::Estado& e) {
  if (!e.conLapiz) return QPen(Qt::NoPen);
  QPen pluma(AQColor(e.colorLapiz));
  pluma.setWidth(std::max(1, e.anchoLapiz));
  // Flat ends: a line does not cover its end point, so consecutive lines
  // meet without drawing the shared pixel twice.
  pluma.setCapStyle(Qt::FlatCap);
  pluma.setJoinStyle(Qt::MiterJoin);
  return pluma;
}

void Prepara(QPainter& p, const Lienzo::Estado& e) {
  if (e.escala != 1 || e.origen.x != 0 || e.origen.y != 0) {
    QTransform t;
    t.scale(e.escala, e.escala);
    t.translate(-e.origen.x, -e.origen.y);
    p.setTransform(t);
  }
  p.setRenderHint(QPainter::Antialiasing, false);
  // On a finer picture the glyphs have pixels enough to be smoothed.
  p.setRenderHint(QPainter::TextAntialiasing, e.escala > 1);
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.setPen(PlumaDe(e));
  p.setBrush(e.conPincel ? QBrush(AQColor(e.colorPincel)) : QBrush(Qt::NoBrush));
}

// The part of a copy that lies inside both pictures.
struct Tramo {
  int x, y, sx, sy, ancho, alto;
};

bool Recorta(Tramo& t, int anchoOrigen, int altoOrigen, int anchoDestino, int altoDestino) {
  if (t.ancho < 0) t.ancho = anchoOrigen - t.sx;
  if (t.alto < 0) t.alto = altoOrigen - t.sy;
  // Source outside its picture.
  if (t.sx < 0) {
    t.x -= t.sx;
    t.ancho += t.sx;
    t.sx = 0;
  }
  if (t.sy < 0) {
    t.y -= t.sy;
    t.alto += t.sy;
    t.sy = 0;
  }
  t.ancho = std::min(t.ancho, anchoOrigen - t.sx);
  t.alto = std::min(t.alto, altoOrigen - t.sy);
  // Destination outside its picture.
  if (t.x < 0) {
    t.sx -= t.x;
    t.ancho += t.x;
    t.x = 0;
  }
  if (t.y < 0) {
    t.sy -= t.y;
    t.alto += t.y;
    t.y = 0;
  }
  t.ancho = std::min(t.ancho, anchoDestino - t.x);
  t.alto = std::min(t.alto, altoDestino - t.y);
  return t.ancho > 0 && t.alto > 0;
}

enum class Operacion { Copia, And, Or };

void CopiaCon(Operacion op, Imagen& destino, int x, int y, const Imagen& origen, int sx, int sy, int ancho, int alto,
              const Lienzo::Estado& e) {
  if (destino.EsNula() || origen.EsNula()) return;
  // A shallow copy keeps the source's pixels alive and unchanged even when the
  // source is the destination itself (the first write below then detaches).
  QImage fuente = QImagenDe(origen);
  if (fuente.format() != QImage::Format_RGB32) fuente = fuente.convertToFormat(QImage::Format_RGB32);
  QImage& dst = QImagenDe(destino);
  x -= e.origen.x;
  y -= e.origen.y;
  if (e.escala > 1) {
    // The source part enlarged pixel by pixel, copied to the scaled corner.
    // Cut to the source alone: the destination is cut below, once scaled.
    constexpr int kSinLimite = 1 << 24;
    Tramo parte{0, 0, sx, sy, ancho, alto};
    if (!Recorta(parte, fuente.width(), fuente.height(), kSinLimite, kSinLimite)) return;
    x += parte.x;
    y += parte.y;
    fuente = fuente.copy(parte.sx, parte.sy, parte.ancho, parte.alto)
                 .scaled(parte.ancho * e.escala, parte.alto * e.escala, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    x *= e.escala;
    y *= e.escala;
    sx = sy = 0;
    ancho = alto = -1;
  }
  Tramo t{x, y, sx, sy, ancho, alto};
  if (!Recorta(t, fuente.width(), fuente.height(), dst.width(), dst.height())) return;
  for (int fila = 0; fila < t.alto; ++fila) {
    const auto* s = reinterpret_cast<const QRgb*>(fuente.constScanLine(t.sy + fila)) + t.sx;
    auto* d = reinterpret_cast<QRgb*>(dst.scanLine(t.y + fila)) + t.x;
    switch (op) {
      case Operacion::Copia: std::memmove(d, s, static_cast<std::size_t>(t.ancho) * sizeof(QRgb)); break;
      case Operacion::And:
        for (int i = 0; i < t.ancho; ++i) d[i] &= s[i];
        break;
      case Operacion::Or:
        for (int i = 0; i < t.ancho; ++i) d[i] |= s[i];
        break;
    }
  }
}

// Pixels whose colour bits are all zero are the borders of a fill.
inline bool EsNegro(QRgb p) { return (p & 0x00FFFFFFu) == 0; }

}  // namespace

Lienzo::Lienzo(Imagen& destino) : destino_(destino), estado_(std::make_unique<Estado>()) {}
Lienzo::Lienzo(Imagen& destino, int escala, Punto origen) : Lienzo(destino) {
  estado_->escala = std::max(1, escala);
  estado_->origen = origen;
}
Lienzo::~Lienzo() = default;

void Lienzo::Copia(int x, int y, const Imagen& origen, int sx, int sy, int ancho, int alto) {
  CopiaCon(Operacion::Copia, destino_, x, y, origen, sx, sy, ancho, alto, *estado_);
}
void Lienzo::CopiaAnd(int x, int y, const Imagen& origen, int sx, int sy, int ancho, int alto) {
  CopiaCon(Operacion::And, destino_, x, y, origen, sx, sy, ancho, alto, *estado_);
}
void Lienzo::CopiaOr(int x, int y, const Imagen& origen, int sx, int sy, int ancho, int alto) {
  CopiaCon(Operacion::Or, destino_, x, y, origen, sx, sy, ancho, alto, *estado_);
}

void Lienzo::Lapiz(int ancho, Color c) {
  estado_->conLapiz = true;
  estado_->anchoLapiz = std::max(1, ancho);
  estado_->colorLapiz = c;
}
void Lienzo::SinLapiz() { estado_->conLapiz = false; }
void Lienzo::Pincel(Color c) {
  estado_->conPincel = true;
  estado_->colorPincel = c;
}
void Lienzo::SinPincel() { estado_->conPincel = false; }
bool Lienzo::TienePincel() const { return estado_->conPincel; }
Color Lienzo::ColorDePincel() const { return estado_->colorPincel; }

void Lienzo::MueveA(int x, int y) {
  estado_->x = x;
  estado_->y = y;
}

void Lienzo::LineaA(int x, int y) {
  if (estado_->conLapiz && !destino_.EsNula() && (x != estado_->x || y != estado_->y)) {
    QPainter p(&QImagenDe(destino_));
    Prepara(p, *estado_);
    // On a plain picture a line along x covers the pixel rows from its own
    // one down (a pen one pixel wide: that row alone), and one along y the
    // columns from its own one right. On a finer picture the stroke moves half
    // a unit across itself to cover the same units' blocks.
    if (estado_->escala > 1) p.translate(estado_->y == y ? 0.0 : 0.5, estado_->x == x ? 0.0 : 0.5);
    p.drawLine(estado_->x, estado_->y, x, y);
  }
  estado_->x = x;
  estado_->y = y;
}

void Lienzo::Rectangulo(int izquierda, int arriba, int derecha, int abajo) {
  if (destino_.EsNula() || derecha <= izquierda || abajo <= arriba) return;
  if (!estado_->conLapiz && !estado_->conPincel) return;
  QPainter p(&QImagenDe(destino_));
  Prepara(p, *estado_);
  // With a pen the outline runs over the outermost pixels of the box; without
  // one the brush covers exactly the box.
  const int recorte = estado_->conLapiz ? 1 : 0;
  p.drawRect(QRect(izquierda, arriba, derecha - izquierda - recorte, abajo - arriba - recorte));
}

void Lienzo::Elipse(int izquierda, int arriba, int derecha, int abajo) {
  if (destino_.EsNula() || derecha <= izquierda || abajo <= arriba) return;
  if (!estado_->conLapiz && !estado_->conPincel) return;
  QPainter p(&QImagenDe(destino_));
  Prepara(p, *estado_);
  const int recorte = estado_->conLapiz ? 1 : 0;
  p.drawEllipse(QRect(izquierda, arriba, derecha - izquierda - recorte, abajo - arriba - recorte));
}

void Lienzo::RellenaHastaNegro(int x, int y) {
  if (!estado_->conPincel || destino_.EsNula()) return;
  // The middle pixel of the unit's square.
  x = (x - estado_->origen.x) * estado_->escala + estado_->escala / 2;
  y = (y - estado_->origen.y) * estado_->escala + estado_->escala / 2;
  const int w = destino_.Ancho();
  const int h = destino_.Alto();
  if (x < 0 || y < 0 || x >= w || y >= h) return;
  QImage& img = QImagenDe(destino_);
  auto* base = reinterpret_cast<QRgb*>(img.bits());
  const auto paso = static_cast<std::size_t>(img.bytesPerLine() / 4);
  auto px = [&](int cx, int cy) -> QRgb& { return base[static_cast<std::size_t>(cy) * paso + cx]; };
  if (EsNegro(px(x, y))) return;

  // Scan-line fill with an explicit stack. The fill colour may already occur
  // inside the region, so visited pixels are tracked apart from their colour.
  const QRgb relleno = AQRgb(estado_->colorPincel);
  std::vector<bool> visto(static_cast<std::size_t>(w) * h, false);
  auto fueVisto = [&](int cx, int cy) { return visto[static_cast<std::size_t>(cy) * w + cx]; };
  std::vector<std::pair<int, int>> pila;
  pila.emplace_back(x, y);
  while (!pila.empty()) {
    auto [cx, cy] = pila.back();
    pila.pop_back();
    if (fueVisto(cx, cy) || EsNegro(px(cx, cy))) continue;
    int izq = cx;
    while (izq > 0 && !fueVisto(izq - 1, cy) && !EsNegro(px(izq - 1, cy))) --izq;
    int der = cx;
    while (der + 1 < w && !fueVisto(der + 1, cy) && !EsNegro(px(der + 1, cy))) ++der;
    for (int i = izq; i <= der; ++i) {
      px(i, cy) = relleno;
      visto[static_cast<std::size_t>(cy) * w + i] = true;
    }
    for (int ny : {cy - 1, cy + 1}) {
      if (ny < 0 || ny >= h) continue;
      bool enTramo = false;
      for (int i = izq; i <= der; ++i) {
        const bool libre = !fueVisto(i, ny) && !EsNegro(px(i, ny));
        if (libre && !enTramo) pila.emplace_back(i, ny);
        enTramo = libre;
      }
    }
  }
}

namespace {

bool HayFuentes() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }
QString DeUtf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

int Lienzo::AnchoDeTexto(const std::string& texto) const {
  if (texto.empty() || !HayFuentes()) return 0;
  return QFontMetrics(FuenteQt(estado_->familia, estado_->altura, estado_->negrita)).horizontalAdvance(DeUtf8(texto));
}

int Lienzo::AltoDeTexto() const {
  if (!HayFuentes()) return 0;
  return QFontMetrics(FuenteQt(estado_->familia, estado_->altura, estado_->negrita)).height();
}

void Lienzo::Texto(int x, int y, const std::string& texto) {
  if (destino_.EsNula() || texto.empty() || !HayFuentes()) return;
  QPainter p(&QImagenDe(destino_));
  Prepara(p, *estado_);
  const QFont fuente = FuenteQt(estado_->familia, estado_->altura, estado_->negrita);
  p.setFont(fuente);
  const QFontMetrics medidas(fuente);
  const QString cadena = DeUtf8(texto);
  if (!estado_->transparente)
    p.fillRect(QRect(x, y, medidas.horizontalAdvance(cadena), medidas.height()), AQColor(estado_->colorFondo));
  p.setPen(AQColor(estado_->colorTexto));
  p.drawText(QPoint(x, y + medidas.ascent()), cadena);
}

void Lienzo::ColorDeTexto(Color c) { estado_->colorTexto = c; }
void Lienzo::ColorDeFondo(Color c) { estado_->colorFondo = c; }

bool Lienzo::FondoTransparente(bool transparente) {
  const bool anterior = estado_->transparente;
  estado_->transparente = transparente;
  return anterior;
}

void Lienzo::Fuente(const std::string& familia, int alturaEnPixeles, bool negrita) {
  estado_->familia = familia;
  estado_->altura = std::max(1, alturaEnPixeles);
  estado_->negrita = negrita;
}
