/*
 * Builds the seven-segment board: 32 segment inputs and a VCC terminal, each its own single-port
 * strip numbered consecutively from the base node. EstadoDeLed decides from the ports' current
 * levels whether a segment lights. Dibuja flood-fills each lit segment red, starting from that
 * segment's fill point, and then puts back the canvas brush it found.
 */
#include "brenvola/boards/tablero_de_siete_segmentos.h"

#include "plataforma/imagen.h"
#include "plataforma/lienzo.h"

using Geometria = geometria::SieteSegmentos;

TableroDeSieteSegmentos::TableroDeSieteSegmentos() : pincelRojo(Rgb(255, 0, 0)) {
  tipo = kSieteSegmentos;
  CreaPuertos(kPuertos);
  for (int i = 0; i < kSegmentos; ++i) {
    puertos[i].MiembroDeTira(0, 1);
    puertos[i].TipoOriginal('E');
  }
  puertos[kPuertoVcc].MiembroDeTira(0, 1);
  puertos[kPuertoVcc].TipoOriginal('F');
  CreaSalidas(kSegmentos);
  // Only fill points are stored as output positions, because a fill needs just a start point and
  // no size.
  for (int i = 0; i < kSegmentos; ++i) posicionesDeSalidas[i] = PuntoDeRelleno(i);
}

TableroDeSieteSegmentos::~TableroDeSieteSegmentos() = default;

Punto TableroDeSieteSegmentos::PuntoDeRelleno(int i) { return Geometria::Relleno(i); }

Punto TableroDeSieteSegmentos::CentroDePuerto(int i) { return ::CentroDePuerto(Geometria::kTerminales, i); }

Puerto* TableroDeSieteSegmentos::PuertoEn(int x, int y) { return PuertoEnTerminales(Geometria::kTerminales, x, y); }

void TableroDeSieteSegmentos::NodoBase(int n) {
  nodoBase = n;
  // Nodes n through n + 32, one per port.
  for (int i = 0; i < kPuertos; ++i) puertos[i].Nodo(n + i);
}

bool TableroDeSieteSegmentos::MarcadorEn(int x, int y) { return Geometria::kAsa.Contiene(x - esquinaX, y - esquinaY); }

bool TableroDeSieteSegmentos::EstadoDeLed(int i) const {
  if (i < 0 || i >= kSegmentos) return false;
  const Puerto& vcc = puertos[kPuertoVcc];
  // The segments are active low. For example, VCC at '1' with type 'V' and port 9 at '0' lights
  // segment b of the second digit (9 = 8 × 1 + 1). An input at 'Z' stays dark.
  return vcc.Estado() == '1' && vcc.Tipo() == 'V' && puertos[i].Estado() == '0';
}

void TableroDeSieteSegmentos::Dibuja(Lienzo& lienzo, Lienzo&) {
  // Unlike the LED board, having no background picture means nothing is drawn at all, lit segments
  // included.
  if (imagenDeFondo == nullptr) return;
  lienzo.Copia(esquinaX, esquinaY, *imagenDeFondo, 0, 0, anchura, altura);
  // The brush is saved so that the red fill does not carry over into later drawing on the same
  // canvas. It is restored, or cleared if there was none.
  const bool habiaPincel = lienzo.TienePincel();
  const Color pincelAnterior = lienzo.ColorDePincel();
  lienzo.Pincel(pincelRojo);
  for (int i = 0; i < numeroDeSalidas; ++i)
    if (EstadoDeLed(i))
      lienzo.RellenaHastaNegro(esquinaX + posicionesDeSalidas[i].x, esquinaY + posicionesDeSalidas[i].y);
  if (habiaPincel)
    lienzo.Pincel(pincelAnterior);
  else
    lienzo.SinPincel();
}
