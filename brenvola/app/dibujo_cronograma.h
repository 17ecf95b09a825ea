#pragma once
// The picture of a timing diagram: a column of names, one trace per signal
// (low and high lines with their edges, a hatched band where the net
// oscillated, a middle line where nothing drove it), the group's number as a
// bus, a time axis in samples with the tick numbers, and the cursor. The
// panel, its PNG export and the command line all draw through here.
#include <QImage>
#include <QSize>
#include <optional>

class QPainter;
class Cronograma;

struct VistaDeCronograma {
  double pixelesPorMuestra = 12;  // zoom along the time axis
  int primera = 0;                // the first sample shown (index among the kept ones)
  std::optional<int> cursor;      // the sample under the cursor, if any
};

namespace dibujo_cronograma {
inline constexpr int kAnchoDeNombres = 190;
inline constexpr int kAltoDelEje = 36;
inline constexpr int kAltoDeFila = 26;
inline constexpr double kZoomMinimo = 1.0 / 64;
inline constexpr double kZoomMaximo = 64;
}  // namespace dibujo_cronograma

// Height the diagram needs for its signals, its group and its axis.
int AltoDeCronograma(const Cronograma& c);
// Samples that fit in a diagram `ancho` pixels wide at the zoom of `vista`.
double MuestrasVisibles(const Cronograma& c, const VistaDeCronograma& vista, int ancho);
// The sample under diagram x, or none left of the traces or past the last.
std::optional<int> MuestraEn(const Cronograma& c, const VistaDeCronograma& vista, int x);

// Draws the diagram on `p` over the rectangle (0, 0, tamano).
void PintaCronograma(QPainter& p, const Cronograma& c, const VistaDeCronograma& vista, QSize tamano);
// The diagram as a picture of `tamano` (the visible part at that zoom).
QImage ImagenDeCronograma(const Cronograma& c, const VistaDeCronograma& vista, QSize tamano);
