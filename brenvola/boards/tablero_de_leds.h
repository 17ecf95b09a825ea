#pragma once
#include "brenvola/boards/geometrias.h"
#include "brenvola/circuit/tablero.h"

// Eight LEDs showing the levels of the nets wired to their inputs (ports 0..7,
// each a terminal of its own, type "E"), and a ground terminal (port 8). An LED
// lights only while the ground terminal is on the supply's ground net with the
// supply on and its own input net is at "1". It reserves 9 node numbers.
class TableroDeLeds : public Tablero {
 public:
  static constexpr int kPuertos = 9;
  // Number of LEDs. Inside the class it hides the kind code of the same name;
  // write TipoDeTablero::kLeds for the kind.
  static constexpr int kLeds = 8;
  static constexpr int kNodos = 9;
  static constexpr int kAncho = geometria::Leds::kTamano.ancho;
  static constexpr int kAlto = geometria::Leds::kTamano.alto;
  static constexpr int kPuertoTierra = 8;

  TableroDeLeds();
  using Tablero::NodoBase;

  Puerto* PuertoEn(int x, int y) override;
  void Dibuja(Lienzo& lienzo, Lienzo& auxiliar) override;
  bool MarcadorEn(int x, int y) override;
  void NodoBase(int n) override;

  // Is LED i lit now.
  bool EstadoDeLed(int i) const;

  // Centre of port i relative to the board's corner.
  static Punto CentroDePuerto(int i);
  // Top-left corner of LED i's picture relative to the board's corner.
  static Punto PosicionDeLed(int i);
};
