/*
 * Builds the push-button board as a TableroDeControles from its button count, its terminal layout
 * and its pressed-button positions. CentroDePuerto uses the same terminal layout.
 */
#include "brenvola/boards/tablero_de_pulsadores.h"

using Geometria = geometria::Pulsadores;

TableroDePulsadores::TableroDePulsadores()
    : TableroDeControles(kPulsadores, Geometria::kTerminales, Geometria::kPresionados) {}

Punto TableroDePulsadores::CentroDePuerto(int i) { return ::CentroDePuerto(Geometria::kTerminales, i); }
