/*
 * Builds the DC supply board: ports 0..3 and 4..7 form two four-port strips, positive and ground,
 * and the board has one switch and one lamp. NodoBase numbers only the first port of each strip.
 * Conmuta flips the switch state, and Transmite turns that state into the levels written on the
 * first port of each strip. Dibuja adds the switch and lamp pictures only while the supply is on.
 */
#include "brenvola/boards/tablero_de_fuente_dc.h"

#include <string>

#include "plataforma/imagen.h"
#include "plataforma/lienzo.h"

using Geometria = geometria::FuenteDC;

TableroDeFuenteDC::TableroDeFuenteDC() {
  tipo = kFuenteDC;
  CreaPuertos(kPuertos);
  // Ports k and 4 + k get the same strip arguments (k, 4) and differ only in type, 'V' for the
  // positive strip and 'G' for ground.
  for (int k = 0; k < 4; ++k) {
    puertos[k].MiembroDeTira(k, 4);
    puertos[k].TipoOriginal('V');
    puertos[4 + k].MiembroDeTira(k, 4);
    puertos[4 + k].TipoOriginal('G');
  }
  // Only the first control and lamp exist in practice; the second entries stay zero.
  CreaEntradas(2);
  posicionesDeEntradas[0] = Geometria::kInterruptor.Posicion(0);
  dimensionesDeEntradas[0] = Geometria::kInterruptor.tamano;
  CreaSalidas(2);
  posicionesDeSalidas[0] = Geometria::kLampara.Posicion(0);
  dimensionesDeSalidas[0] = Geometria::kLampara.tamano;
}

Punto TableroDeFuenteDC::CentroDePuerto(int i) { return ::CentroDePuerto(Geometria::kTerminales, i); }

Puerto* TableroDeFuenteDC::PuertoEn(int x, int y) { return PuertoEnTerminales(Geometria::kTerminales, x, y); }

// Only ports 0 and 4 get node numbers here: n for the positive strip and n + 1 for ground, the two
// that kNodos reserves.
void TableroDeFuenteDC::NodoBase(int n) {
  nodoBase = n;
  puertos[0].Nodo(n);
  puertos[4].Nodo(n + 1);
}

bool TableroDeFuenteDC::MarcadorEn(int x, int y) { return Geometria::kAsa.Contiene(x - esquinaX, y - esquinaY); }

// En returns the index of the control hit, and only control 0 counts.
bool TableroDeFuenteDC::EntradaEn(int x, int y) { return Geometria::kInterruptor.En(x - esquinaX, y - esquinaY) == 0; }

void TableroDeFuenteDC::Conmuta() { estadosDeEntradas[0] = estadosDeEntradas[0] ? 0 : 1; }

// Each strip's first port gets both its own level and the level passed on to what follows it. On
// gives '1' and '0'; off floats both strips at 'Z'.
void TableroDeFuenteDC::Transmite() {
  const bool encendida = estadosDeEntradas[0] != 0;
  const char positivo = encendida ? '1' : 'Z';
  const char tierra = encendida ? '0' : 'Z';
  puertos[0].Estado(positivo);
  puertos[0].EstadoDelSiguiente(positivo);
  puertos[4].Estado(tierra);
  puertos[4].EstadoDelSiguiente(tierra);
}

void TableroDeFuenteDC::Dibuja(Lienzo& lienzo, Lienzo&) {
  if (imagenDeFondo) lienzo.Copia(esquinaX, esquinaY, *imagenDeFondo, 0, 0, anchura, altura);
  // While off, only the background is drawn.
  if (estadosDeEntradas[0] == 0) return;
  if (imagenDeEntrada)
    lienzo.Copia(esquinaX + kPosicionInterruptor.x, esquinaY + kPosicionInterruptor.y, *imagenDeEntrada, 0, 0,
                 anchoDeEntrada, altoDeEntrada);
  if (imagenDeSalida)
    lienzo.Copia(esquinaX + kPosicionLampara.x, esquinaY + kPosicionLampara.y, *imagenDeSalida, 0, 0, anchoDeSalida,
                 altoDeSalida);
}

// Draws the port's level when nivel is true and its type otherwise, as a two-character string such
// as "1 ". An index outside 0..7 draws nothing.
void TableroDeFuenteDC::TestDePuerto(Lienzo& lienzo, int i, bool nivel) {
  if (i < 0 || i >= kPuertos) return;
  const Puerto& p = puertos[i];
  const std::string texto{nivel ? p.Estado() : p.Tipo(), ' '};
  // Over the top-left corner of the terminal's socket.
  const Punto c = CentroDePuerto(i);
  lienzo.Texto(esquinaX + c.x - Terminales::kCentro, esquinaY + c.y - Terminales::kCentro - 3, texto);
}
