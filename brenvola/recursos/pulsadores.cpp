// Pictures of the push-button board and its pressed button.
#include "brenvola/boards/geometrias.h"
#include "brenvola/recursos/dibujos.h"
#include "brenvola/recursos/figuras.h"
#include "brenvola/recursos/paleta.h"
#include "brenvola/recursos/trazos.h"

using namespace paleta;
using geometria::Pulsadores;

namespace {

// A raised square button: bright rim, dark face; pressed: a light face with
// a grey inner frame.
void Boton(Trazos& t, int x, int y, bool presionado) {
  const int der = x + geometria::kBoton.ancho - 1, aba = y + geometria::kBoton.alto - 1;
  t.Relleno(x, y, der, aba, kAzulClaro);
  if (presionado)
    t.Marco(x + 2, y + 2, der - 2, aba - 2, kGris);
  else
    t.Relleno(x + 2, y + 2, der - 2, aba - 2, kAzulOscuro);
  t.Marco(x, y, der, aba, kNegro);
}
}  // namespace

Imagen DibujaTableroPulsadores() {
  Imagen img = PanelConAlimentacionLateral(Pulsadores::kTerminales);
  Trazos t(img);
  // Pull-up resistor from VCC and a push-button down to GND, feeding the outputs.
  t.Linea(15, 26, 15, 28, kGris);
  t.Resistencia(15, 28, 15, 38, kGris);
  t.Linea(15, 38, 15, 42, kGris);
  t.Linea(15, 40, 36, 40, kGris);
  t.Linea(12, 45, 18, 45, kGris);  // the button's bar
  t.Linea(15, 43, 15, 44, kGris);
  t.Punto(13, 47, kGris);
  t.Punto(17, 47, kGris);
  t.Linea(15, 49, 15, 54, kGris);
  for (int i = 0; i < Pulsadores::kBotones.cantidad; ++i)
    Boton(t, Pulsadores::kBotones.Posicion(i).x, Pulsadores::kBotones.Posicion(i).y, false);
  return img;
}

Imagen DibujaPulsadorPresionado() {
  Imagen img(geometria::kBoton.ancho, geometria::kBoton.alto, kBlanco);
  Trazos t(img);
  Boton(t, 0, 0, true);
  return img;
}
