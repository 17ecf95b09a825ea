// Pictures of the breadboard, the switch, LED and clock boards and the DC
// supply, with their control and lamp pictures. Every socket is drawn on the
// sensitive square of its terminal.
#include <string>

#include "brenvola/boards/geometrias.h"
#include "brenvola/circuit/protoboard.h"
#include "brenvola/recursos/dibujos.h"
#include "brenvola/recursos/figuras.h"
#include "brenvola/recursos/paleta.h"
#include "brenvola/recursos/trazos.h"

using namespace paleta;
using namespace geometria;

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

void Pestana(Trazos& t, const Zona& asa) { t.Relleno(asa.izquierda, asa.arriba, asa.derecha, asa.abajo, kGris); }

void Zocalos(Trazos& t, std::span<const Terminales> rejillas) {
  for (const Terminales& r : rejillas)
    for (int c = 0; c < r.columnas; ++c)
      for (int f = 0; f < r.filas; ++f) t.Agujero(r.Zocalo(c, f).x, r.Zocalo(c, f).y);
}

Imagen PanelConAlimentacionLateral(std::span<const Terminales> terminales) {
  using G = ConAlimentacionLateral;
  Imagen img(G::kTamano.ancho, G::kTamano.alto, kBlanco);
  Trazos t(img);
  t.Panel(kBlanco, kGris, 6, kBlanco);
  for (const Zona& asa : G::kAsas) Pestana(t, asa);
  const Punto vcc = G::Vcc(0).origen, gnd = G::Gnd(0).origen;
  t.Texto(vcc.x - 4, vcc.y + Terminales::kLado + 2, "VCC", kRojo);
  t.Texto(gnd.x - 4, gnd.y - Terminales::kLado, "GND", kNegro);
  Zocalos(t, terminales);
  return img;
}

Imagen DibujaProtoboard() {
  Imagen img(Protoboard::kAncho, Protoboard::kAlto, kBlanco);
  Trazos t(img);
  t.Panel(kBlanco, kGris, 0, kBlanco);
  // Centre channel with the two grey handle squares at its ends.
  t.Relleno(14, 128, 862, 147, kGrisClaro);
  for (const Zona& asa : Protoboard::kAsas) Pestana(t, asa);
  // Rails: the top pair above a red line, the bottom pair below a blue line.
  t.Relleno(40, 37, 836, 37, kRojo);
  t.Relleno(40, 238, 836, 238, kAzul);
  t.Texto(34, 10, "+", kRojo);
  t.Texto(34, 23, "-", kAzul);
  t.Texto(34, 244, "+", kRojo);
  t.Texto(34, 257, "-", kAzul);
  // Terminal blocks: rows A..E above the channel, F..J below, and the rails.
  Zocalos(t, Protoboard::kTerminales);
  const Terminales& arriba = Protoboard::kTerminales[0];
  const Terminales& abajo = Protoboard::kTerminales[1];
  // Row letters at both ends of each row.
  for (int r = 0; r < arriba.filas; ++r) {
    const std::string a(1, static_cast<char>('A' + r)), f(1, static_cast<char>('F' + r));
    for (int x : {12, 858}) {
      t.Texto(x, arriba.Zocalo(0, r).y + 1, a, kGris);
      t.Texto(x, abajo.Zocalo(0, r).y + 1, f, kGris);
    }
  }
  // Column numbers centred above row A and below row J.
  for (int c = 0; c < arriba.columnas; ++c) {
    const std::string n = std::to_string(c + 1);
    const int x = arriba.Centro(c, 0).x - Trazos::AnchoDeTextoPequeno(n) / 2;
    t.TextoPequeno(x, 53, n, kGris);
    t.TextoPequeno(x, 218, n, kGris);
  }
  return img;
}

Imagen DibujaTableroInterruptores() {
  Imagen img = PanelConAlimentacionLateral(Interruptores::kTerminales);
  Trazos t(img);
  // Pull-up resistor from VCC and a switch down to GND, feeding the outputs.
  t.Linea(15, 26, 15, 28, kGris);
  t.Resistencia(15, 28, 15, 38, kGris);
  t.Linea(15, 38, 15, 41, kGris);
  t.Linea(15, 40, 36, 40, kGris);
  t.Linea(15, 41, 21, 47, kGris);  // open switch blade
  t.Punto(15, 49, kGris);
  t.Linea(15, 49, 15, 54, kGris);
  for (int i = 0; i < Interruptores::kPalancas.cantidad; ++i)
    Deslizante(t, Interruptores::kPalancas.Posicion(i).x, Interruptores::kPalancas.Posicion(i).y, false);
  // The level each lever position gives, left of the first lever and level
  // with its knob: 0 up, 1 down.
  const Punto primera = Interruptores::kPalancas.Posicion(0);
  t.Texto(primera.x - 7, primera.y + 4, "0", kNegro);
  t.Texto(primera.x - 7, primera.y + 16, "1", kNegro);
  return img;
}

Imagen DibujaPalancaEncendida() {
  Imagen img(kPalanca.ancho, kPalanca.alto, kBlanco);
  Trazos t(img);
  Deslizante(t, 0, 0, true);
  return img;
}

Imagen DibujaTableroLeds() {
  Imagen img(Leds::kTamano.ancho, Leds::kTamano.alto, kBlanco);
  Trazos t(img);
  t.Panel(kBlanco, kGris, 6, kBlanco);
  Pestana(t, Leds::kAsa);
  // Schematic: resistor in series with an LED pointing down to the ground
  // terminal, and the ground symbol under the terminal.
  t.Resistencia(34, 6, 11, 6, kGris);
  t.Linea(11, 6, 11, 15, kGris);
  for (int k = 0; k <= 5; ++k) t.Linea(6 + k, 16 + k, 16 - k, 16 + k, kGris);  // triangle pointing down
  t.Linea(6, 22, 16, 22, kGris);                                               // bar
  t.Linea(17, 17, 20, 14, kGris);                                              // light arrows
  t.Linea(19, 20, 22, 17, kGris);
  t.Linea(11, 23, 11, 31, kGris);
  t.Linea(11, 43, 11, 44, kGris);
  t.Linea(5, 45, 17, 45, kGris);
  t.Linea(7, 47, 15, 47, kGris);
  t.Linea(9, 49, 13, 49, kGris);
  for (int i = 0; i < Leds::kLamparas.cantidad; ++i)
    Led(t, Leds::kLamparas.Posicion(i).x, Leds::kLamparas.Posicion(i).y, false);
  Zocalos(t, Leds::kTerminales);
  return img;
}

Imagen DibujaLedEncendido() {
  Imagen img(kLed.ancho, kLed.alto, kBlanco);
  Trazos t(img);
  Led(t, 0, 0, true);
  return img;
}

Imagen DibujaTableroReloj() {
  Imagen img = PanelConAlimentacionLateral(Temporizadores::kTerminales);
  Trazos t(img);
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
  // Each label centred under its column.
  for (int c = 0; c < Temporizadores::kColumnas; ++c) {
    const int centro = Temporizadores::kSalidas.Centro(c, 0).x;
    t.Texto(centro - Trazos::AnchoDeTexto(etiquetas[c]) / 2, 50, etiquetas[c], kNegro);
  }
  return img;
}

Imagen DibujaFuenteDC() {
  Imagen img(FuenteDC::kTamano.ancho, FuenteDC::kTamano.alto, kBlanco);
  Trazos t(img);
  t.Panel(kBlanco, kNegro, 0, kBlanco);
  Pestana(t, FuenteDC::kAsa);
  t.Texto(15, 6, "VCC", kRojo);
  Led(t, FuenteDC::kLampara.origen.x, FuenteDC::kLampara.origen.y, false);
  Deslizante(t, FuenteDC::kInterruptor.origen.x, FuenteDC::kInterruptor.origen.y, false);
  t.Texto(15, 110, "GND", kNegro);
  // Positive strip in a red frame, ground strip in a black one, 3 pixels
  // around their sockets.
  const Zona positivos = FuenteDC::kPositivos.Contorno().Ampliada(3);
  const Zona tierras = FuenteDC::kTierras.Contorno().Ampliada(3);
  t.Marco(positivos.izquierda, positivos.arriba, positivos.derecha, positivos.abajo, kRojo);
  t.Marco(tierras.izquierda, tierras.arriba, tierras.derecha, tierras.abajo, kNegro);
  Zocalos(t, FuenteDC::kTerminales);
  return img;
}
