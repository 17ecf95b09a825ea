// Pictures of the PLA tutorial board: gate symbols in black line art on
// white, its switch and its LED.
#include <cmath>

#include "brenvola/boards/geometrias.h"
#include "brenvola/recursos/dibujos.h"
#include "brenvola/recursos/figuras.h"
#include "brenvola/recursos/paleta.h"
#include "brenvola/recursos/trazos.h"

using namespace paleta;

namespace {

// AND gate pointing right, 57 x 49: flat left side, semicircular right end,
// with input and output stubs.
Imagen And() {
  Imagen img(57, 49, kBlanco);
  Trazos t(img);
  t.Linea(0, 24, 8, 24, kNegro);
  t.Linea(8, 4, 8, 44, kNegro);
  t.Linea(8, 4, 28, 4, kNegro);
  t.Linea(8, 44, 28, 44, kNegro);
  for (int a = -90; a <= 90; ++a) {
    const double r = a * 3.14159265358979 / 180.0;
    t.Punto(28 + static_cast<int>(std::lround(20 * std::cos(r))), 24 + static_cast<int>(std::lround(20 * std::sin(r))),
            kNegro);
  }
  t.Linea(48, 24, 56, 24, kNegro);
  return img;
}

// OR gate pointing down, 45 x 71: a concave top edge with an input stub at its
// middle, curved sides meeting in a point at the bottom, and an output stub.
Imagen Or() {
  Imagen img(45, 71, kBlanco);
  Trazos t(img);
  t.Linea(22, 0, 22, 16, kNegro);
  for (int x = 4; x <= 40; ++x) {
    const double u = (x - 22) / 18.0;
    t.Punto(x, 12 + static_cast<int>(std::lround(4 * (1 - u * u))), kNegro);
  }
  for (int y = 12; y <= 60; ++y) {
    const double v = (y - 12) / 48.0;
    const int ancho = static_cast<int>(std::lround(18 * std::sqrt(1 - v * v)));
    t.Punto(22 - ancho, y, kNegro);
    t.Punto(22 + ancho, y, kNegro);
  }
  t.Linea(22, 60, 22, 70, kNegro);
  return img;
}

// Inverter pointing up, 36 x 53: triangle with its base at the bottom and a
// small circle at its top vertex, with stubs.
Imagen Inversor() {
  Imagen img(36, 53, kBlanco);
  Trazos t(img);
  t.Linea(18, 45, 18, 52, kNegro);
  t.Linea(4, 44, 32, 44, kNegro);
  t.Linea(4, 44, 18, 14, kNegro);
  t.Linea(32, 44, 18, 14, kNegro);
  t.ElipseContorno(15, 7, 21, 13, kNegro);
  t.Linea(18, 0, 18, 6, kNegro);
  return img;
}

Imagen Pieza(bool interruptor, bool encendido) {
  const Dimension d = interruptor ? geometria::kPalanca : geometria::kLed;
  Imagen img(d.ancho, d.alto, kBlanco);
  Trazos t(img);
  if (interruptor)
    Deslizante(t, 0, 0, encendido);
  else
    Led(t, 0, 0, encendido);
  return img;
}

}  // namespace

Imagen DibujaPLA(int numero) {
  switch (numero) {
    case 2400: return And();
    case 2401: return Or();
    case 2402: return Inversor();
    case 2403: return Pieza(false, false);
    case 2404: return Pieza(false, true);
    case 2405: return Pieza(true, false);
    case 2406: return Pieza(true, true);
    default: return Imagen();
  }
}
