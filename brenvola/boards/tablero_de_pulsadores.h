#pragma once
#include "brenvola/boards/tablero_de_controles.h"

// Eight momentary push-buttons: button c drives output column c with "1"
// while it is held and "0" once it is up, while the board is powered (see
// TableroDeControles). The window presses a button with Conmuta and releases
// it with Conmuta again.
class TableroDePulsadores : public TableroDeControles {
 public:
  TableroDePulsadores();

  // Centre of port i relative to the board's corner.
  static Punto CentroDePuerto(int i);
};
