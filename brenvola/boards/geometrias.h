#pragma once
#include "brenvola/circuit/geometria.h"

// The geometry of every board kind of the bench, in pixels from the board's
// top-left corner: its size, terminals, controls, lamps and handles. The
// board's hit tests, its picture and the table's size table all read these.
namespace geometria {

// Pictures shared by several kinds: the slide switch (switch board, supply),
// the LED (LED board, supply) and the pressed push-button.
inline constexpr Dimension kPalanca{15, 28};
inline constexpr Dimension kLed{18, 19};
inline constexpr Dimension kBoton{17, 19};

// A single terminal whose socket has its top-left corner at (x, y).
constexpr Terminales UnTerminal(int x, int y, int puerto) { return {.origen = {x, y}, .primero = puerto}; }

struct Leds {
  static constexpr Dimension kTamano{203, 58};
  // LED i's input, a terminal of its own under the LED; the last square is
  // one pixel narrower than the others.
  static constexpr Terminales kEntradas{
      .origen = {42, 40}, .columnas = 8, .paso = {20, 13}, .sensible = {10, Terminales::kLado}, .primero = 0};
  static constexpr Terminales kTierra = UnTerminal(7, 33, 8);
  static constexpr Terminales kTerminales[] = {kEntradas, kTierra};
  static constexpr Hilera kLamparas{{38, 14}, 8, 20, kLed};
  static constexpr Zona kAsa{98, 0, 111, 5};
};

// What the switch, push-button and clock boards share: a 206 x 81 panel with
// a grey tab on each side edge as handles, the VCC and GND terminals on the
// left, and output columns of three terminals each.
struct ConAlimentacionLateral {
  static constexpr Dimension kTamano{206, 81};
  static constexpr Zona kAsas[] = {{0, 33, 6, 47}, {199, 33, 205, 47}};
  static constexpr Terminales Vcc(int puerto) { return UnTerminal(11, 7, puerto); }
  static constexpr Terminales Gnd(int puerto) { return UnTerminal(11, 65, puerto); }
  // Column c, row r is port 3c + r.
  static constexpr Terminales Columnas(int x, int columnas, int pasoX, int sensible) {
    return {.origen = {x, 7},
            .columnas = columnas,
            .filas = 3,
            .paso = {pasoX, 13},
            .sensible = {sensible, sensible},
            .primero = 0,
            .porColumna = 3,
            .porFila = 1};
  }
};

// The switch and push-button boards: eight columns under which sit eight
// controls; a click anywhere on a control's 15 x 28 rectangle finds it.
struct DeOchoControles : ConAlimentacionLateral {
  static constexpr int kColumnas = 8;
  static constexpr int kPuertoVcc = 24;
  static constexpr int kPuertoGnd = 25;
  static constexpr Hilera kControles{{48, 47}, kColumnas, 19, kPalanca};
};

struct Interruptores : DeOchoControles {
  static constexpr Terminales kSalidas = Columnas(52, kColumnas, 19, Terminales::kLado);
  static constexpr Terminales kTerminales[] = {kSalidas, Vcc(kPuertoVcc), Gnd(kPuertoGnd)};
  // The on lever covers the off one drawn on the panel.
  static constexpr Hilera kPalancas = kControles;
};

struct Pulsadores : DeOchoControles {
  // Squares of ten pixels: a click reaches one pixel further right and down.
  static constexpr Terminales kSalidas = Columnas(52, kColumnas, 19, Terminales::kLado + 1);
  static constexpr Terminales kTerminales[] = {kSalidas, Vcc(kPuertoVcc), Gnd(kPuertoGnd)};
  // The buttons drawn on the panel, and where a pressed one is drawn over
  // them: one pixel lower.
  static constexpr Hilera kBotones{kControles.origen, kColumnas, kControles.paso, kBoton};
  static constexpr Hilera kPresionados{{48, 48}, kColumnas, kControles.paso, kPalanca};
};

struct Temporizadores : ConAlimentacionLateral {
  static constexpr int kColumnas = 4;
  static constexpr int kPuertoVcc = 12;
  static constexpr int kPuertoGnd = 13;
  static constexpr Terminales kSalidas = Columnas(55, kColumnas, 38, Terminales::kLado);
  static constexpr Terminales kTerminales[] = {kSalidas, Vcc(kPuertoVcc), Gnd(kPuertoGnd)};
};

struct FuenteDC {
  static constexpr Dimension kTamano{77, 128};
  static constexpr Terminales kPositivos{.origen = {57, 10}, .filas = 4, .primero = 0};
  static constexpr Terminales kTierras{.origen = {57, 70}, .filas = 4, .primero = 4};
  static constexpr Terminales kTerminales[] = {kPositivos, kTierras};
  static constexpr Hilera kInterruptor{{24, 62}, 1, 0, kPalanca};
  static constexpr Hilera kLampara{{23, 35}, 1, 0, kLed};
  static constexpr Zona kAsa{1, 52, 9, 68};
};

// A bar of a segment, from (x0, y0) to (x1, y1) on one line, and the point a
// flood fill starts from to light it; for the decimal point, the disc's box.
struct Segmento {
  Punto relleno;
  int x0, y0, x1, y1;
  bool disco = false;
};

struct SieteSegmentos {
  static constexpr Dimension kTamano{449, 130};
  static constexpr int kDigitos = 4;
  static constexpr int kPasoDeDigito = 104;
  // Segment inputs 8d + s, the last square one pixel narrower.
  static constexpr Terminales kEntradas{
      .origen = {33, 119}, .columnas = 32, .paso = {13, 13}, .sensible = {10, Terminales::kLado}, .primero = 0};
  static constexpr Terminales kVcc = UnTerminal(12, 23, 32);
  static constexpr Terminales kTerminales[] = {kEntradas, kVcc};
  static constexpr Zona kAsa{232, 0, 246, 6};
  // Digit 0's frame and segments a, b, c, d, e, f, g and the decimal point;
  // each digit to the right lies kPasoDeDigito further.
  static constexpr Zona kMarcoDeDigito{39, 3, 127, 101};
  static constexpr Segmento kSegmentos[] = {
      {{80, 13}, 64, 13, 96, 13}, {{100, 32}, 100, 17, 100, 46},       {{100, 70}, 100, 54, 100, 86},
      {{80, 90}, 64, 90, 96, 90}, {{60, 70}, 60, 54, 60, 86},          {{60, 32}, 60, 17, 60, 46},
      {{80, 50}, 64, 50, 96, 50}, {{110, 90}, 107, 87, 113, 93, true},
  };
  static constexpr Punto Relleno(int i) {
    const Punto p = kSegmentos[i % 8].relleno;
    return {p.x + kPasoDeDigito * (i / 8), p.y};
  }
};

struct PLA {
  static constexpr Dimension kTamano{550, 570};
  static constexpr Zona kAsa{0, 0, 15, 15};
  static constexpr Hilera kInterruptores{{37, 500}, 4, 50, kPalanca};
  static constexpr Hilera kLeds{{335, 510}, 4, 50, kLed};
};

}  // namespace geometria
