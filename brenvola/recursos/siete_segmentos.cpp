// Picture of the seven-segment display board. Every segment and decimal point
// is a grey shape surrounded by black, so that a flood fill started at its
// fill point covers exactly that shape.
#include <string>

#include "brenvola/boards/geometrias.h"
#include "brenvola/recursos/dibujos.h"
#include "brenvola/recursos/figuras.h"
#include "brenvola/recursos/paleta.h"
#include "brenvola/recursos/trazos.h"

using namespace paleta;
using geometria::SieteSegmentos;

namespace {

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
  const Zona& m = SieteSegmentos::kMarcoDeDigito;
  t.Relleno(dx + m.izquierda, m.arriba, dx + m.derecha, m.abajo, kNegro);
  t.Marco(dx + m.izquierda, m.arriba, dx + m.derecha, m.abajo, kGris);
  for (const geometria::Segmento& s : SieteSegmentos::kSegmentos) {
    if (s.disco)
      t.ElipseRellena(dx + s.x0, s.y0, dx + s.x1, s.y1, kGris);
    else if (s.y0 == s.y1)
      BarraHorizontal(t, dx + s.x0, dx + s.x1, s.y0);
    else
      BarraVertical(t, dx + s.x0, s.y0, s.y1);
  }
}

}  // namespace

Imagen DibujaTableroSieteSegmentos() {
  Imagen img(SieteSegmentos::kTamano.ancho, SieteSegmentos::kTamano.alto, kBlanco);
  Trazos t(img);
  t.Panel(kBlanco, kGris, 0, kBlanco);
  Pestana(t, SieteSegmentos::kAsa);
  t.Texto(7, 12, "VCC", kRojo);
  // An LED pointing down in series with a resistor, down to the bottom line.
  t.Linea(16, 33, 16, 40, kGris);
  for (int k = 0; k <= 4; ++k) t.Linea(12 + k, 41 + k, 20 - k, 41 + k, kGris);
  t.Linea(12, 46, 20, 46, kGris);
  t.Linea(16, 47, 16, 58, kGris);
  t.Resistencia(16, 58, 16, 80, kGris);
  t.Linea(16, 80, 16, 106, kGris);
  t.Linea(16, 106, 30, 106, kGris);
  for (int d = 0; d < SieteSegmentos::kDigitos; ++d) Digito(t, SieteSegmentos::kPasoDeDigito * d);
  // Each input's letter above its socket.
  const char* letras = "abcdefgp";
  const Terminales& entradas = SieteSegmentos::kEntradas;
  for (int i = 0; i < entradas.columnas; ++i)
    t.Texto(entradas.Zocalo(i, 0).x + 2, entradas.origen.y - 10, std::string(1, letras[i % 8]), kNegro);
  Zocalos(t, SieteSegmentos::kTerminales);
  return img;
}
