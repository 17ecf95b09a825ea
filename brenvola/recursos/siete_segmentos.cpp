// Picture of the seven-segment display board. Every segment and decimal point
// is a grey shape surrounded by black, so that a flood fill started at its
// fill point covers exactly that shape.
#include <string>

#include "brenvola/recursos/dibujos.h"
#include "brenvola/recursos/figuras.h"
#include "brenvola/recursos/paleta.h"
#include "brenvola/recursos/trazos.h"

using namespace paleta;

namespace {

constexpr int kPasoDeDigito = 104;

// A horizontal bar from x0 to x1 centred on row y, five pixels thick, with
// bevelled ends.
void BarraHorizontal(Trazos& t, int x0, int x1, int y) {
  t.Relleno(x0 + 2, y - 2, x1 - 2, y + 2, kGris);
  t.Relleno(x0 + 1, y - 1, x1 - 1, y + 1, kGris);
  t.Relleno(x0, y, x1, y, kGris);
}

// A vertical bar from y0 to y1 centred on column x.
void BarraVertical(Trazos& t, int x, int y0, int y1) {
  t.Relleno(x - 2, y0 + 2, x + 2, y1 - 2, kGris);
  t.Relleno(x - 1, y0 + 1, x + 1, y1 - 1, kGris);
  t.Relleno(x, y0, x, y1, kGris);
}

void Digito(Trazos& t, int dx) {
  // Grey frame around a black field.
  t.Relleno(dx + 39, 3, dx + 127, 101, kNegro);
  t.Marco(dx + 39, 3, dx + 127, 101, kGris);
  BarraHorizontal(t, dx + 64, dx + 96, 13);            // a
  BarraVertical(t, dx + 100, 17, 46);                  // b
  BarraVertical(t, dx + 100, 54, 86);                  // c
  BarraHorizontal(t, dx + 64, dx + 96, 90);            // d
  BarraVertical(t, dx + 60, 54, 86);                   // e
  BarraVertical(t, dx + 60, 17, 46);                   // f
  BarraHorizontal(t, dx + 64, dx + 96, 50);            // g
  t.ElipseRellena(dx + 107, 87, dx + 113, 93, kGris);  // decimal point
}

}  // namespace

Imagen DibujaTableroSieteSegmentos() {
  Imagen img(449, 130, kBlanco);
  Trazos t(img);
  t.Panel(kBlanco, kGris, 0, kBlanco);
  Pestana(t, 232, 0, 246, 6);
  t.Texto(7, 12, "VCC", kRojo);
  t.Agujero(12, 23);
  // An LED pointing down in series with a resistor, down to the bottom line.
  t.Linea(16, 33, 16, 40, kGris);
  for (int k = 0; k <= 4; ++k) t.Linea(12 + k, 41 + k, 20 - k, 41 + k, kGris);
  t.Linea(12, 46, 20, 46, kGris);
  t.Linea(16, 47, 16, 58, kGris);
  t.Resistencia(16, 58, 16, 80, kGris);
  t.Linea(16, 80, 16, 106, kGris);
  t.Linea(16, 106, 30, 106, kGris);
  for (int d = 0; d < 4; ++d) Digito(t, kPasoDeDigito * d);
  const char* letras = "abcdefgp";
  for (int i = 0; i < 32; ++i) {
    t.Texto(35 + 13 * i, 109, std::string(1, letras[i % 8]), kNegro);
    t.Agujero(33 + 13 * i, 119);
  }
  return img;
}
