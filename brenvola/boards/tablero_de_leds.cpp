/*
 * Builds the LED board: kLeds input terminals and one ground terminal, each its own single-port
 * strip with its own node number. EstadoDeLed decides from the ports' current levels whether an
 * LED is lit, and Dibuja overlays the lit picture on each LED it reports as on.
 */
#include "brenvola/boards/tablero_de_leds.h"

#include "plataforma/imagen.h"
#include "plataforma/lienzo.h"

TableroDeLeds::TableroDeLeds() {
  tipo = TipoDeTablero::kLeds;
  CreaPuertos(kPuertos);
  for (int i = 0; i < kPuertos; ++i) {
    puertos[i].MiembroDeTira(0, 1);
    // Inputs are 'E'. The ground terminal, index 8, is 'F'.
    puertos[i].TipoOriginal(i < kLeds ? 'E' : 'F');
  }
  CreaSalidas(kLeds);
  for (int i = 0; i < kLeds; ++i) {
    posicionesDeSalidas[i] = PosicionDeLed(i);
    dimensionesDeSalidas[i] = geometria::Leds::kLamparas.tamano;
  }
}

Punto TableroDeLeds::CentroDePuerto(int i) { return ::CentroDePuerto(geometria::Leds::kTerminales, i); }

Punto TableroDeLeds::PosicionDeLed(int i) { return geometria::Leds::kLamparas.Posicion(i); }

Puerto* TableroDeLeds::PuertoEn(int x, int y) { return PuertoEnTerminales(geometria::Leds::kTerminales, x, y); }

void TableroDeLeds::NodoBase(int n) {
  nodoBase = n;
  // One node per port, n through n + 8, which makes up the nine in kNodos.
  for (int i = 0; i < kPuertos; ++i) puertos[i].Nodo(n + i);
}

bool TableroDeLeds::MarcadorEn(int x, int y) { return geometria::Leds::kAsa.Contiene(x - esquinaX, y - esquinaY); }

// All three tests must pass. For example, ground at '0' with type 'G' and input 3 at '1' lights
// LED 3, but the same input with ground at 'Z' stays dark. An index outside the LED range is
// unlit.
bool TableroDeLeds::EstadoDeLed(int i) const {
  if (i < 0 || i >= kLeds) return false;
  const Puerto& tierra = puertos[kPuertoTierra];
  return tierra.Estado() == '0' && tierra.Tipo() == 'G' && puertos[i].Estado() == '1';
}

void TableroDeLeds::Dibuja(Lienzo& lienzo, Lienzo&) {
  if (imagenDeFondo) lienzo.Copia(esquinaX, esquinaY, *imagenDeFondo, 0, 0, anchura, altura);
  // With no lit picture only the background is drawn.
  if (!imagenDeSalida) return;
  for (int i = 0; i < numeroDeSalidas; ++i)
    if (EstadoDeLed(i))
      lienzo.Copia(esquinaX + posicionesDeSalidas[i].x, esquinaY + posicionesDeSalidas[i].y, *imagenDeSalida, 0, 0,
                   anchoDeSalida, altoDeSalida);
}
