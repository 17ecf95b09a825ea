/*
 * Simulates a small PLA with its own switches and LEDs, apart from the circuit nets. The
 * constructor lays out the 96 crosspoint centres column by column and binds the switches and LEDs
 * to the board's pictures. ClickIzquierdo toggles a dot or a switch, reports the area to repaint,
 * and evaluates the array again through CalculaSalida, which turns the switches and dots into
 * product terms and then outputs. Each draw rebuilds the whole board and moves the switches and
 * LEDs to the board's current corner.
 */
#include "brenvola/boards/tablero_pla.h"

#include "plataforma/lienzo.h"

namespace {
constexpr Color kNegro = Rgb(0, 0, 0);
constexpr Color kBlanco = Rgb(255, 255, 255);
constexpr int kFilas = 8;
constexpr int kLineas = 8;     // literal lines A, not A, B, not B, ...
constexpr int kColumnas = 12;  // literal lines then the outputs W..Z

using Geometria = geometria::PLA;
constexpr Punto PosicionDeInterruptor(int k) { return Geometria::kInterruptores.Posicion(k); }
constexpr Punto PosicionDeLed(int k) { return Geometria::kLeds.Posicion(k); }
}  // namespace

namespace {
// With no loader, each picture is an empty Imagen.
Imagen Carga(ImagenDiferida::Cargador carga, int numero) { return carga != nullptr ? carga(numero) : Imagen(); }
}  // namespace

TableroPLA::TableroPLA(ImagenDiferida::Cargador carga)
    : imagenInversor(Carga(carga, 2402)),
      imagenAnd(Carga(carga, 2400)),
      imagenOr(Carga(carga, 2401)),
      imagenInterruptorON(Carga(carga, 2406)),
      imagenInterruptor(Carga(carga, 2405)),
      imagenLedON(Carga(carga, 2404)),
      imagenLed(Carga(carga, 2403)) {
  tipo = kPLA;
  numeroDeEntradas = 4;
  numeroDeSalidas = 4;
  for (int i = 0; i < kColumnas; ++i)
    for (int j = 0; j < kFilas; ++j) {
      // Literal lines sit at a 25-pixel pitch from x 43 (i = 7 gives 218). Output columns sit at
      // 50i − 56 (i = 8 gives 344, i = 11 gives 494), which matches the OR verticals in
      // DibujaLineas. Rows are at 43 + 50j.
      const int x = i < kLineas ? 43 + 25 * i : 50 * i - 56;
      // Index 8i + j keeps a column's eight rows together, so fusibles[8l + t] is line l on row t
      // and 64 + 8o + t is output o on row t.
      puntos[8 * i + j] = {x, 43 + 50 * j};
    }
  for (int k = 0; k < 4; ++k) {
    interruptores[k].Imagenes(&imagenInterruptor, &imagenInterruptorON);
    // These positions are relative to the board; DibujaExÂ moves them to table coordinates on each
    // draw.
    interruptores[k].UbicaEn(PosicionDeInterruptor(k).x, PosicionDeInterruptor(k).y);
    leds[k].Imagenes(&imagenLed, &imagenLedON);
    leds[k].UbicaEn(PosicionDeLed(k).x, PosicionDeLed(k).y);
  }
}

TableroPLA::~TableroPLA() = default;

bool TableroPLA::MarcadorEn(int x, int y) { return Geometria::kAsa.Contiene(x - esquinaX, y - esquinaY); }

Pulsacion TableroPLA::ClickIzquierdo(int x, int y) {
  Pulsacion p;
  for (int k = 0; k < kCruces; ++k) {
    const int px = esquinaX + puntos[k].x, py = esquinaY + puntos[k].y;
    // A hit means a squared distance of at most 24 from the centre. A click 3 right and 3 down
    // gives 18 and is taken; 4 and 4 gives 32 and is ignored. Only the first crosspoint hit is
    // toggled.
    if ((px - x) * (px - x) + (py - y) * (py - y) > 24) continue;
    fusibles[k] = fusibles[k] ? 0 : 1;
    // The dot appears or disappears at once: the window repaints its square
    // from the table, which draws the dots that are set.
    p.que = Pulsacion::Que::Cruce;
    p.indice = k;
    // This square matches the dot that DibujaMarcas draws.
    p.zona = {px - 4, py - 4, px + 5, py + 5};
    break;
  }
  // Switches are tried only when no crosspoint was hit.
  for (int k = 0; p.que == Pulsacion::Que::Nada && k < numeroDeEntradas; ++k) {
    if (!interruptores[k].ClickEn(x, y)) continue;
    const Interruptor::Rectangulo r = interruptores[k].Region();
    p.que = Pulsacion::Que::Control;
    p.indice = k;
    p.zona = {r.izquierda, r.arriba, r.derecha, r.abajo};
  }
  // A click that hits nothing returns at once, with no evaluation.
  if (!p) return p;
  if (CalculaSalida()) {
    // The lamp area runs from LED 0 to LED 3, so a single repaint covers all four LEDs.
    const VisualizadorLed::Rectangulo a = leds[0].Region(), b = leds[3].Region();
    p.cambianLamparas = true;
    p.lamparas = {a.izquierda, a.arriba, b.derecha, b.abajo};
  }
  return p;
}

bool TableroPLA::CalculaSalida() {
  bool literal[kLineas];
  for (int k = 0; k < 4; ++k) {
    // Any switch state other than '0' counts as true. Even lines carry the input and odd lines its
    // complement.
    literal[2 * k] = interruptores[k].Estado() != '0';
    literal[2 * k + 1] = !literal[2 * k];
  }
  bool termino[kFilas];
  // AND array: a row stays true unless a dotted line on it is false, so a row with no dots is
  // always true. Dots on A and not B make the row true only for A = 1 and B = 0.
  for (int t = 0; t < kFilas; ++t) {
    termino[t] = true;
    for (int l = 0; l < kLineas; ++l)
      if (fusibles[8 * l + t] && !literal[l]) termino[t] = false;
  }
  bool cambio = false;
  for (int o = 0; o < 4; ++o) {
    unsigned char s = 0;
    for (int t = 0; t < kFilas; ++t)
      if (fusibles[64 + 8 * o + t] && termino[t]) s = 1;
    // Compares against the old value before overwriting it, so the result reports any output
    // change.
    cambio = cambio || s != salidas[o];
    salidas[o] = s;
  }
  for (int o = 0; o < numeroDeSalidas; ++o) leds[o].Estado(salidas[o] != 0);
  return cambio;
}

void TableroPLA::Dibuja(Lienzo& canvas, Lienzo& auxiliar) {
  // The auxiliary canvas is kept, though DibujaEx draws only on the main one.
  contextoAuxiliar = &auxiliar;
  DibujaEx(canvas);
}

void TableroPLA::DibujaEx(Lienzo& l) {
  // The helpers below draw through this pointer, so it must be set before they are called.
  lienzo = &l;
  const int X = esquinaX, Y = esquinaY;
  l.Lapiz(1, kNegro);
  l.Pincel(kBlanco);
  // The board is painted white first, so cleared dots and old LED states disappear.
  l.Rectangulo(X, Y, X + kAncho, Y + kAlto);
  DibujaLineas();
  DibujaSimbolos();
  DibujaMarcas();
  l.ColorDeTexto(kNegro);
  l.Texto(X + 42, Y + 540, "A          B          C          D");
  l.Texto(X + 336, Y + 540, "W          X          Y          Z");
  for (int k = 0; k < 4; ++k) {
    interruptores[k].UbicaEn(X + PosicionDeInterruptor(k).x, Y + PosicionDeInterruptor(k).y);
    interruptores[k].Dibuja(l);
  }
  for (int k = 0; k < 4; ++k) {
    leds[k].UbicaEn(X + PosicionDeLed(k).x, Y + PosicionDeLed(k).y);
    leds[k].Dibuja(l);
  }
}

void TableroPLA::DibujaLineas() {
  Lienzo& l = *lienzo;
  const int X = esquinaX, Y = esquinaY;
  auto linea = [&](int x0, int y0, int x1, int y1) {
    l.MueveA(X + x0, Y + y0);
    l.LineaA(X + x1, Y + y1);
  };
  // True lines run down to 500 and complement lines to 486. The short bars at y 485 join each true
  // line to its complement, and DibujaMarcas dots those joins.
  for (int i = 0; i < kLineas; ++i) linea(43 + 25 * i, 35, 43 + 25 * i, i % 2 == 0 ? 500 : 486);
  for (int k = 0; k < 4; ++k) linea(43 + 50 * k, 485, 68 + 50 * k, 485);
  // Rows cross both arrays, from x 37 to x 500.
  for (int j = 0; j < kFilas; ++j) linea(37, 43 + 50 * j, 500, 43 + 50 * j);
  for (int k = 0; k < 4; ++k) linea(344 + 50 * k, 35, 344 + 50 * k, 510);
}

void TableroPLA::DibujaSimbolos() {
  Lienzo& l = *lienzo;
  const int X = esquinaX, Y = esquinaY;
  // One inverter per input, one AND per row and one OR per output, each copied at a fixed size.
  for (int k = 0; k < 4; ++k) l.Copia(X + 50 + 50 * k, Y + 420, imagenInversor, 0, 0, 36, 53);
  for (int j = 0; j < kFilas; ++j) l.Copia(X + 250, Y + 20 + 50 * j, imagenAnd, 0, 0, 57, 49);
  for (int k = 0; k < 4; ++k) l.Copia(X + 322 + 50 * k, Y + 420, imagenOr, 0, 0, 45, 71);
}

void TableroPLA::DibujaMarcas() {
  Lienzo& l = *lienzo;
  const int X = esquinaX, Y = esquinaY;
  l.Elipse(X + Geometria::kAsa.izquierda, Y + Geometria::kAsa.arriba, X + Geometria::kAsa.derecha,
           Y + Geometria::kAsa.abajo);
  // The brush is saved so that the black dots do not change the caller's brush; it is restored or
  // cleared afterwards.
  const bool habiaPincel = l.TienePincel();
  const Color pincelAnterior = l.ColorDePincel();
  l.Pincel(pincelNegro);
  for (int k = 0; k < 4; ++k) l.Elipse(X + 41 + 50 * k, Y + 483, X + 46 + 50 * k, Y + 488);
  for (int k = 0; k < kCruces; ++k) {
    if (!fusibles[k]) continue;
    const int px = X + puntos[k].x, py = Y + puntos[k].y;
    l.Elipse(px - 4, py - 4, px + 5, py + 5);
  }
  if (habiaPincel)
    l.Pincel(pincelAnterior);
  else
    l.SinPincel();
}
