/*
 * Builds the switch board as a TableroDeControles from its switch count, its terminal layout and
 * its lever positions. CentroDePuerto uses that same terminal layout.
 */
#include "brenvola/boards/tablero_de_interruptores.h"

using Geometria = geometria::Interruptores;

TableroDeInterruptores::TableroDeInterruptores()
    : TableroDeControles(kInterruptores, Geometria::kTerminales, Geometria::kPalancas) {}

Punto TableroDeInterruptores::CentroDePuerto(int i) { return ::CentroDePuerto(Geometria::kTerminales, i); }
