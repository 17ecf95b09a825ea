// Pictures of the breadboard, the switch, LED and clock boards and the DC
// supply, with their control and lamp pictures. Every socket is drawn on the
// sensitive square of its terminal.
#include <string>

#include "brenvola/recursos/dibujos.h"
#include "brenvola/recursos/figuras.h"
#include "brenvola/recursos/paleta.h"
#include "brenvola/recursos/trazos.h"

using namespace paleta;

void Deslizante(Trazos& t, int x, int y, bool encendido) {
  t.Relleno(x, y, x + 14, y + 27, kBlanco);
  t.Marco(x, y, x + 14, y + 27, kRojo);
  t.Relleno(x + 6, y + 3, x + 8, y + 24, kGrisClaro);
  const int arriba = encendido ? y + 15 : y + 3;
  t.Relleno(x + 3, arriba, x + 11, arriba + 9, kNegro);
}

void Led(Trazos& t, int x, int y, bool encendido) {
  t.Relleno(x, y, x + 17, y + 18, kBlanco);
  t.ElipseRellena(x + 1, y + 1, x + 16, y + 17, encendido ? kRojo : kRojoOscuro);
  t.ElipseContorno(x + 1, y + 1, x + 16, y + 17, kNegro);
  // Upper-left quarter of a smaller oval.
  Imagen arco(18, 19, kNegro);
  Trazos a(arco);
  a.ElipseContorno(4, 4, 12, 13, kBlanco);
  for (int py = 0; py <= 8; ++py)
    for (int px = 0; px <= 8; ++px)
      if (arco.Pixel(px, py) == kBlanco) t.Punto(x + px, y + py, encendido ? kBlanco : kGrisOscuro);
}

void Pestana(Trazos& t, int izq, int arr, int der, int aba) { t.Relleno(izq, arr, der, aba, kGris); }

void AlimentacionIzquierda(Trazos& t) {
  t.Agujero(11, 7);
  t.Texto(7, 18, "VCC", kRojo);
  t.Texto(7, 56, "GND", kNegro);
  t.Agujero(11, 65);
}

Imagen DibujaProtoboard() {
  Imagen img(877, 276, kBlanco);
  Trazos t(img);
  t.Panel(kBlanco, kGris, 0, kBlanco);
  // Centre channel with the two grey handle squares at its ends.
  t.Relleno(14, 128, 862, 147, kGrisClaro);
  Pestana(t, 2, 132, 12, 143);
  Pestana(t, 864, 132, 874, 143);
  // Rails: the top pair above a red line, the bottom pair below a blue line.
  t.Relleno(40, 37, 836, 37, kRojo);
  t.Relleno(40, 238, 836, 238, kAzul);
  t.Texto(34, 10, "+", kRojo);
  t.Texto(34, 23, "-", kAzul);
  t.Texto(34, 244, "+", kRojo);
  t.Texto(34, 257, "-", kAzul);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 60; ++c) {
      t.Agujero(49 + 13 * c, 10 + 13 * r);
      t.Agujero(49 + 13 * c, 244 + 13 * r);
    }
  // Terminal blocks: rows A..E above the channel, F..J below.
  for (int c = 0; c < 64; ++c)
    for (int r = 0; r < 5; ++r) {
      t.Agujero(23 + 13 * c, 62 + 13 * r);
      t.Agujero(23 + 13 * c, 153 + 13 * r);
    }
  for (int r = 0; r < 5; ++r) {
    const std::string arriba(1, static_cast<char>('A' + r)), abajo(1, static_cast<char>('F' + r));
    t.Texto(12, 63 + 13 * r, arriba, kGris);
    t.Texto(858, 63 + 13 * r, arriba, kGris);
    t.Texto(12, 154 + 13 * r, abajo, kGris);
    t.Texto(858, 154 + 13 * r, abajo, kGris);
  }
  // Column numbers above row A and below row J.
  for (int c = 0; c < 64; ++c) {
    const std::string n = std::to_string(c + 1);
    const int x = 27 + 13 * c - Trazos::AnchoDeTextoPequeno(n) / 2;
    t.TextoPequeno(x, 53, n, kGris);
    t.TextoPequeno(x, 218, n, kGris);
  }
  return img;
}

Imagen DibujaTableroInterruptores() {
  Imagen img(206, 81, kBlanco);
  Trazos t(img);
  t.Panel(kBlanco, kGris, 6, kBlanco);
  Pestana(t, 0, 33, 6, 47);
  Pestana(t, 199, 33, 205, 47);
  AlimentacionIzquierda(t);
  // Pull-up resistor from VCC and a switch down to GND, feeding the outputs.
  t.Linea(15, 26, 15, 28, kGris);
  t.Resistencia(15, 28, 15, 38, kGris);
  t.Linea(15, 38, 15, 41, kGris);
  t.Linea(15, 40, 36, 40, kGris);
  t.Linea(15, 41, 21, 47, kGris);  // open switch blade
  t.Punto(15, 49, kGris);
  t.Linea(15, 49, 15, 54, kGris);
  for (int c = 0; c < 8; ++c)
    for (int r = 0; r < 3; ++r) t.Agujero(52 + 19 * c, 7 + 13 * r);
  for (int i = 0; i < 8; ++i) Deslizante(t, 48 + 19 * i, 47, false);
  return img;
}

Imagen DibujaPalancaEncendida() {
  Imagen img(15, 28, kBlanco);
  Trazos t(img);
  Deslizante(t, 0, 0, true);
  return img;
}

Imagen DibujaTableroLeds() {
  Imagen img(203, 58, kBlanco);
  Trazos t(img);
  t.Panel(kBlanco, kGris, 6, kBlanco);
  Pestana(t, 98, 0, 111, 5);
  // Schematic: resistor in series with an LED pointing down to the ground
  // terminal, and the ground symbol under the terminal.
  t.Resistencia(34, 6, 11, 6, kGris);
  t.Linea(11, 6, 11, 15, kGris);
  for (int k = 0; k <= 5; ++k) t.Linea(6 + k, 16 + k, 16 - k, 16 + k, kGris);  // triangle pointing down
  t.Linea(6, 22, 16, 22, kGris);                                               // bar
  t.Linea(17, 17, 20, 14, kGris);                                              // light arrows
  t.Linea(19, 20, 22, 17, kGris);
  t.Linea(11, 23, 11, 31, kGris);
  t.Agujero(7, 33);
  t.Linea(11, 43, 11, 44, kGris);
  t.Linea(5, 45, 17, 45, kGris);
  t.Linea(7, 47, 15, 47, kGris);
  t.Linea(9, 49, 13, 49, kGris);
  for (int i = 0; i < 8; ++i) {
    Led(t, 38 + 20 * i, 14, false);
    t.Agujero(42 + 20 * i, 40);
  }
  return img;
}

Imagen DibujaLedEncendido() {
  Imagen img(18, 19, kBlanco);
  Trazos t(img);
  Led(t, 0, 0, true);
  return img;
}

Imagen DibujaTableroReloj() {
  Imagen img(206, 81, kBlanco);
  Trazos t(img);
  t.Panel(kBlanco, kGris, 6, kBlanco);
  Pestana(t, 0, 33, 6, 47);
  Pestana(t, 199, 33, 205, 47);
  AlimentacionIzquierda(t);
  // Oscillator block between VCC and GND, with a square wave inside.
  t.Linea(15, 26, 15, 30, kGris);
  t.Marco(9, 31, 35, 49, kGris);
  t.Linea(15, 50, 15, 54, kGris);
  t.Linea(13, 44, 17, 44, kGris);
  t.Linea(17, 44, 17, 36, kGris);
  t.Linea(17, 36, 22, 36, kGris);
  t.Linea(22, 36, 22, 44, kGris);
  t.Linea(22, 44, 27, 44, kGris);
  t.Linea(27, 44, 27, 36, kGris);
  t.Linea(27, 36, 31, 36, kGris);
  t.Linea(36, 40, 48, 40, kGris);
  const char* etiquetas[] = {"10 Hz", "5 Hz", "2 Hz", "1 Hz"};
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 3; ++r) t.Agujero(55 + 38 * c, 7 + 13 * r);
    t.Texto(59 + 38 * c - Trazos::AnchoDeTexto(etiquetas[c]) / 2, 50, etiquetas[c], kNegro);
  }
  return img;
}

Imagen DibujaFuenteDC() {
  Imagen img(77, 128, kBlanco);
  Trazos t(img);
  t.Panel(kBlanco, kNegro, 0, kBlanco);
  Pestana(t, 1, 52, 9, 68);
  t.Texto(15, 6, "VCC", kRojo);
  Led(t, 23, 35, false);
  Deslizante(t, 24, 62, false);
  t.Texto(15, 110, "GND", kNegro);
  // Positive strip in a red frame, ground strip in a black one.
  t.Marco(54, 7, 68, 60, kRojo);
  t.Marco(54, 67, 68, 120, kNegro);
  for (int k = 0; k < 4; ++k) {
    t.Agujero(57, 10 + 13 * k);
    t.Agujero(57, 70 + 13 * k);
  }
  return img;
}
