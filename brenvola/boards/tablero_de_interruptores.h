#pragma once
#include "brenvola/boards/tablero_de_controles.h"

// Eight two-position switches: switch c drives output column c with "0" or
// "1" while the board is powered (see TableroDeControles). A click toggles it.
class TableroDeInterruptores : public TableroDeControles {
 public:
  TableroDeInterruptores();

  // Centre of port i relative to the board's corner.
  static Punto CentroDePuerto(int i);
  // Top-left corner of switch i's picture relative to the board's corner.
  static Punto PosicionDeInterruptor(int i) { return geometria::Interruptores::kPalancas.Posicion(i); }
};
