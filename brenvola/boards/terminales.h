#pragma once
#include <span>

#include "brenvola/circuit/geometria.h"
#include "brenvola/circuit/puerto.h"

// Pieces shared by the boards that take their supply through a VCC and a GND
// terminal on their left side (switches, push-buttons, clock) and drive
// output columns.

// Powered: VCC on the supply's live positive net, GND on its live ground.
inline bool EstaAlimentado(const Puerto& vcc, const Puerto& gnd) {
  return vcc.Estado() == '1' && gnd.Estado() == '0' && vcc.Tipo() == 'V' && gnd.Tipo() == 'G';
}

// Lays out the ports of the output columns (three ports to a column, joined
// into one strip, outputs until wired) and of the two supply terminals
// (single-port strips that take the type of what they are wired to).
inline void PreparaColumnasYAlimentacion(Puerto* puertos, int columnas, int vcc, int gnd) {
  for (int c = 0; c < columnas; ++c)
    for (int r = 0; r < 3; ++r) {
      puertos[3 * c + r].MiembroDeTira(r, 3);
      puertos[3 * c + r].TipoOriginal('S');
    }
  for (int i : {vcc, gnd}) {
    puertos[i].MiembroDeTira(0, 1);
    puertos[i].TipoOriginal('F');
  }
}

// Drives a level onto an output column and every net wired to it: the
// pass-through write, then the spreading write on the column's first port.
inline void ExcitaTira(Puerto& primero, char nivel) {
  primero.EstadoDelSiguiente(nivel);
  primero.Estado(nivel);
}

// Does one of the board's handles hold the board point (a, b).
inline bool EnAsa(std::span<const Zona> asas, int a, int b) {
  for (const Zona& z : asas)
    if (z.Contiene(a, b)) return true;
  return false;
}
