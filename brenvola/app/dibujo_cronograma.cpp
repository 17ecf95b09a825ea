/*
 * Draws a recorded timing diagram with QPainter and maps pixels back to samples for the panel that
 * shows it. Every function here uses the same geometry: a names column kAnchoDeNombres wide, an
 * axis band kAltoDelEje high, then one row of kAltoDeFila per signal and one for the group. Sample
 * i sits at x = kAnchoDeNombres + (i - primera) * pixelesPorMuestra. Tramos turns the visible
 * samples into pixel runs, and both the signal rows and the group row draw from them. Nothing is
 * kept between calls; each result depends only on the recording, the view and the size.
 */
#include "brenvola/app/dibujo_cronograma.h"

#include <QFontMetrics>
#include <QLine>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <vector>

#include "brenvola/mesa/cronograma.h"

using namespace dibujo_cronograma;

namespace {

// Palette: white page, grey names column, light grid, green level trace, amber dashed line for
// undriven nets, red hatch for oscillating ones, blue group bus, orange cursor, dark text and grey
// cause labels.
const QColor kFondo(255, 255, 255);
const QColor kFondoDeNombres(240, 240, 236);
const QColor kRejilla(228, 228, 228);
const QColor kTrazo(0, 110, 40);
const QColor kSinExcitar(150, 120, 0);
const QColor kOscila(200, 30, 30);
const QColor kGrupo(20, 60, 170);
const QColor kCursor(230, 100, 0);
const QColor kTexto(30, 30, 30);
const QColor kTenue(120, 120, 120);

// The rows of the diagram: the signals, then the group when there is one.
int Filas(const Cronograma& c) { return c.CuantasSenales() + (c.Grupo().empty() ? 0 : 1); }

// Top edge of a row, below the axis band: row 2 starts at 36 + 2 * 26 = 88.
int Y0DeFila(int fila) { return kAltoDelEje + fila * kAltoDeFila; }

// A step of the axis labels that leaves at least `minimo` pixels between them.
int PasoDeEtiquetas(double pixelesPorMuestra, int minimo) {
  // Tries 1, 2, 5, 10, 20, 50 and so on, and returns the first step whose width on screen reaches
  // `minimo`. At 12 pixels per sample and a minimum of 56 pixels, 1 and 2 give only 12 and 24, and
  // 5 gives 60, so labels go every 5 samples. At 1/64 pixel per sample 2000 gives only 31.25
  // pixels, so the answer is 5000.
  for (int base = 1;; base *= 10)
    for (int m : {1, 2, 5})
      if (base * m * pixelesPorMuestra >= minimo) return base * m;
}

// Runs of one value over the visible samples, in pixels: each visible
// pixel column gets one value, or is mixed when several samples with
// different values fall in it.
struct Tramo {
  int x0, x1;   // columns [x0, x1)
  int valor;    // the value over the run; kMezcla when the column is mixed
};
// Marks a mixed column; a `valor` callback returning -1 for a real value would have it drawn as
// mixed.
constexpr int kMezcla = -1;

// Fills `t` with runs covering the columns [x0, x0 + ancho), where `valor(i)` gives sample i's
// value as an int. Runs go left to right and do not overlap, and columns past the last sample get
// no run.
template <class Valor>
void Tramos(const Cronograma& c, const VistaDeCronograma& v, int x0, int ancho, Valor valor, std::vector<Tramo>& t) {
  t.clear();
  const int n = c.Muestras();
  if (n == 0 || ancho <= 0) return;
  const double ppm = v.pixelesPorMuestra;
  // Appends a run, or stretches the last one when it touches it and has the same value. Mixed runs
  // are never joined, so each stays one column wide and gets its own vertical mark. Empty runs,
  // such as a sample clipped at the right edge, are dropped.
  auto empuja = [&](int a, int b, int val) {
    if (b <= a) return;
    if (!t.empty() && t.back().valor == val && val != kMezcla && t.back().x1 == a) {
      t.back().x1 = b;
      return;
    }
    t.push_back({a, b, val});
  };
  // Zoomed in, each sample spans whole columns. At 12 pixels per sample, with primera 0 and x0
  // 190, sample 0 covers [190, 202) and sample 1 covers [202, 214). The loop goes one sample past
  // the right edge, and that run is clipped.
  if (ppm >= 1) {
    const int ultima = std::min(n, v.primera + static_cast<int>(std::ceil(ancho / ppm)) + 1);
    for (int i = std::max(0, v.primera); i < ultima; ++i) {
      const int a = x0 + static_cast<int>(std::floor((i - v.primera) * ppm));
      const int b = std::min(x0 + ancho, x0 + static_cast<int>(std::floor((i + 1 - v.primera) * ppm)));
      empuja(a, b, valor(i));
    }
    return;
  }
  // Zoomed out, each column covers the samples [i0, i1). At 0.25 pixel per sample, column 0 holds
  // samples primera to primera + 3, and it is mixed as soon as one of them differs from the first.
  for (int col = 0; col < ancho; ++col) {
    const int i0 = v.primera + static_cast<int>(std::floor(col / ppm));
    const int i1 = std::min(n, v.primera + static_cast<int>(std::floor((col + 1) / ppm)));
    if (i0 >= n) break;
    int val = valor(i0);
    for (int i = i0 + 1; i < i1 && val != kMezcla; ++i)
      if (valor(i) != val) val = kMezcla;
    empuja(x0 + col, x0 + col + 1, val);
  }
}

}  // namespace

// Three signals and a group need 36 + 4 * 26 + 8 = 148 pixels; the last 8 are a bottom margin.
int AltoDeCronograma(const Cronograma& c) { return Y0DeFila(Filas(c)) + 8; }

double MuestrasVisibles(const Cronograma&, const VistaDeCronograma& vista, int ancho) {
  // The width of the traces, never negative, divided by the zoom: 790 pixels at 12 per sample
  // leave 600 / 12 = 50 samples.
  return std::max(0, ancho - kAnchoDeNombres) / vista.pixelesPorMuestra;
}

std::optional<int> MuestraEn(const Cronograma& c, const VistaDeCronograma& vista, int x) {
  if (x < kAnchoDeNombres) return std::nullopt;
  // Counts whole samples from primera: x = 250 with primera 10 at 12 pixels per sample gives 10 +
  // floor(60 / 12) = 15.
  const int i = vista.primera + static_cast<int>(std::floor((x - kAnchoDeNombres) / vista.pixelesPorMuestra));
  if (i < 0 || i >= c.Muestras()) return std::nullopt;
  return i;
}

// Paints in layers: the backgrounds, then the axis with its labels and grid, each signal row, the
// group bus, and the cursor line on top. All sizes come from `tamano`, so the same call serves
// both the widget and an image.
void PintaCronograma(QPainter& p, const Cronograma& c, const VistaDeCronograma& v, QSize tamano) {
  const int ancho = tamano.width() - kAnchoDeNombres;
  p.fillRect(QRect(QPoint(0, 0), tamano), kFondo);
  p.fillRect(QRect(0, 0, kAnchoDeNombres, tamano.height()), kFondoDeNombres);
  QFont letra = p.font();
  letra.setPixelSize(12);
  p.setFont(letra);
  const QFontMetrics medidas(letra);
  const double ppm = v.pixelesPorMuestra;
  const int x0 = kAnchoDeNombres;

  // The axis: sample numbers, and under them the tick each labelled sample belongs to.
  p.setPen(kTexto);
  p.drawLine(x0, kAltoDelEje - 1, tamano.width(), kAltoDelEje - 1);
  // Under the cursor, its sample's number and cause.
  const bool conCursor = v.cursor && *v.cursor >= 0 && *v.cursor < c.Muestras();
  p.drawText(QRect(6, 2, kAnchoDeNombres - 10, 16), Qt::AlignLeft | Qt::AlignVCenter,
             conCursor ? QStringLiteral("muestra %1").arg(c.Primera() + *v.cursor) : QStringLiteral("muestra"));
  p.setPen(kTenue);
  QString causa = QStringLiteral("tic");
  if (conCursor) {
    const Muestra& m = c[*v.cursor];
    // Clock samples show their tick number; other samples show the text of their cause.
    causa = m.causa == Causa::Reloj ? QStringLiteral("tic %1").arg(m.tic) : QString::fromStdString(TextoDeCausa(m));
  }
  p.drawText(QRect(6, 18, kAnchoDeNombres - 10, 16), Qt::AlignLeft | Qt::AlignVCenter, causa);
  const int paso = PasoDeEtiquetas(ppm, 56);
  const std::int64_t primeraAbsoluta = c.Primera() + v.primera;
  // The grid lines are gathered here and drawn after the labels, in one call.
  std::vector<QLine> rejilla;
  const int ultimaVisible = std::min(c.Muestras(), v.primera + static_cast<int>(std::ceil(ancho / ppm)) + 1);
  // Labels fall on absolute sample numbers that are multiples of paso. With the view starting at
  // absolute 103 and paso 5, the first label is (103 + 4) / 5 * 5 = 105. The loop ends at the last
  // visible sample or at the right edge.
  for (std::int64_t n = (primeraAbsoluta + paso - 1) / paso * paso; n - c.Primera() < ultimaVisible; n += paso) {
    const int i = static_cast<int>(n - c.Primera());
    const int x = x0 + static_cast<int>(std::floor((i - v.primera) * ppm));
    if (x >= tamano.width()) break;
    rejilla.emplace_back(x, kAltoDelEje, x, Y0DeFila(Filas(c)));
    p.setPen(kTexto);
    p.drawLine(x, kAltoDelEje - 5, x, kAltoDelEje - 1);
    p.drawText(x + 2, 14, QString::number(n));
    p.setPen(kTenue);
    const Muestra& m = c[i];
    // A cause in words is cut short where the next label begins.
    const QString texto =
        m.causa == Causa::Reloj ? QString::number(m.tic) : QString::fromStdString(TextoDeCausa(m));
    // The cause is cut to the label spacing less 6 pixels, and never below 8: paso 5 at 12 pixels
    // per sample leaves 54.
    p.drawText(x + 2, 30, medidas.elidedText(texto, Qt::ElideRight, std::max(8, static_cast<int>(paso * ppm) - 6)));
  }
  p.setPen(kRejilla);
  p.drawLines(rejilla.data(), static_cast<int>(rejilla.size()));

  // One row per signal.
  std::vector<Tramo> tramos;
  std::vector<QLine> lineas, medias;
  const int filas = c.CuantasSenales();
  for (int k = 0; k < filas; ++k) {
    const int y0 = Y0DeFila(k);
    const int alto = y0 + 5, bajo = y0 + kAltoDeFila - 6, medio = (alto + bajo) / 2;
    p.setPen(kRejilla);
    p.drawLine(0, y0 + kAltoDeFila - 1, tamano.width(), y0 + kAltoDeFila - 1);
    QString nombre = QString::fromStdString(c.Senales()[static_cast<size_t>(k)].nombre);
    if (v.cursor && *v.cursor < c.Muestras())
      nombre += QStringLiteral(" = ") + QString::fromUtf8(TextoDeNivel((c[*v.cursor]).De(k)).data());
    p.setPen(kTexto);
    p.drawText(QRect(6, y0, kAnchoDeNombres - 10, kAltoDeFila), Qt::AlignLeft | Qt::AlignVCenter,
               medidas.elidedText(nombre, Qt::ElideMiddle, kAnchoDeNombres - 10));

    Tramos(c, v, x0, ancho, [&](int i) { return static_cast<int>(c[i].De(k)); }, tramos);
    lineas.clear();
    medias.clear();
    // -2 is neither a level nor kMezcla, so the first run gets no edge.
    int anterior = -2;
    for (const Tramo& t : tramos) {
      const Nivel n = static_cast<Nivel>(t.valor);
      const bool logico = t.valor != kMezcla && (n == Nivel::Alto || n == Nivel::Bajo);
      // A mixed column is drawn as a full-height vertical stroke, which also stands for the edges
      // hidden inside it.
      if (t.valor == kMezcla) {
        lineas.emplace_back(t.x0, alto, t.x0, bajo);
      } else if (logico) {
        const int y = n == Nivel::Alto ? alto : bajo;
        lineas.emplace_back(t.x0, y, t.x1, y);
        // The edge from the run before, when both are levels.
        if (anterior == static_cast<int>(Nivel::Alto) || anterior == static_cast<int>(Nivel::Bajo))
          if (anterior != t.valor) lineas.emplace_back(t.x0, alto, t.x0, bajo);
      } else if (n == Nivel::SinExcitar) {
        medias.emplace_back(t.x0, medio, t.x1, medio);
      } else if (n == Nivel::Oscila) {
        // The oscillation band is painted at once, under the traces drawn after the loop. Its
        // width is at least 1, so a one-column run still shows.
        const QRect banda(t.x0, alto, std::max(1, t.x1 - t.x0), bajo - alto + 1);
        p.fillRect(banda, QBrush(kOscila, Qt::BDiagPattern));
        p.setPen(kOscila);
        p.drawLine(banda.topLeft(), banda.topRight());
        p.drawLine(banda.bottomLeft(), banda.bottomRight());
      }
      // After an undriven, oscillating or mixed run, anterior is no level, so the next level
      // starts without an edge.
      anterior = t.valor;
    }
    // Level traces and edges are drawn in one batch at 2 pixels, and the undriven middle lines in
    // another batch, dashed.
    p.setPen(QPen(kTrazo, 2));
    p.drawLines(lineas.data(), static_cast<int>(lineas.size()));
    p.setPen(QPen(kSinExcitar, 1, Qt::DashLine));
    p.drawLines(medias.data(), static_cast<int>(medias.size()));
  }

  // The group as a bus with its number in decimal.
  if (!c.Grupo().empty()) {
    const int y0 = Y0DeFila(filas);
    const int alto = y0 + 4, bajo = y0 + kAltoDeFila - 5;
    QStringList partes;
    for (int g : c.Grupo()) partes << QString::fromStdString(c.Senales()[static_cast<size_t>(g)].nombre);
    p.setPen(kGrupo);
    p.drawText(QRect(6, y0, kAnchoDeNombres - 10, kAltoDeFila), Qt::AlignLeft | Qt::AlignVCenter,
               medidas.elidedText(QStringLiteral("Grupo (%1)").arg(partes.join(QStringLiteral(", "))), Qt::ElideRight,
                                  kAnchoDeNombres - 10));
    Tramos(
        c, v, x0, ancho,
        [&](int i) {
          const std::optional<unsigned> valor = c.ValorDelGrupo(i);
          // A sample without a group value gets 1 << 20, which the loop below shows as "?".
          return valor ? static_cast<int>(*valor) : 1 << 20;
        },
        tramos);
    p.setPen(QPen(kGrupo, 1.5));
    for (const Tramo& t : tramos) {
      if (t.valor == kMezcla) {
        p.drawLine(t.x0, alto, t.x0, bajo);
        continue;
      }
      const int a = t.x0, b = t.x1;
      // Each run is a hexagon whose bevel is at most 3 pixels and at most half the run: a 4-pixel
      // run gets 2, and a 1-pixel run gets 0.
      const int bisel = std::min(3, (b - a) / 2);
      const QPoint puntos[] = {{a, (alto + bajo) / 2}, {a + bisel, alto}, {b - bisel, alto},
                               {b, (alto + bajo) / 2}, {b - bisel, bajo}, {a + bisel, bajo}};
      p.drawPolygon(puntos, 6);
      const QString texto = t.valor == 1 << 20 ? QStringLiteral("?") : QString::number(t.valor);
      // The number is written only when it fits with 4 pixels to spare.
      if (medidas.horizontalAdvance(texto) + 4 < b - a)
        p.drawText(QRect(a, alto, b - a, bajo - alto), Qt::AlignCenter, texto);
    }
  }

  // The cursor.
  if (v.cursor && *v.cursor >= v.primera) {
    // The line runs through the middle of its sample: cursor 15 with primera 10 at 12 pixels per
    // sample lands at 190 + floor(5.5 * 12) = 256. A cursor before primera or past the right edge
    // is not drawn.
    const int x = x0 + static_cast<int>(std::floor((*v.cursor - v.primera + 0.5) * ppm));
    if (x < tamano.width()) {
      p.setPen(QPen(kCursor, 1));
      p.drawLine(x, kAltoDelEje, x, Y0DeFila(Filas(c)));
    }
  }
}

QImage ImagenDeCronograma(const Cronograma& c, const VistaDeCronograma& vista, QSize tamano) {
  // Every pixel is painted, so the image needs no prior fill; the painter is ended before the
  // image is returned.
  QImage imagen(tamano, QImage::Format_RGB32);
  QPainter p(&imagen);
  PintaCronograma(p, c, vista, tamano);
  p.end();
  return imagen;
}
