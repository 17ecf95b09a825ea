#pragma once
#include "plataforma/imagen.h"

// The pinout of a catalogue chip as a small datasheet drawing: the top view of
// the package with its notch, every pin's number inside the body and its
// datasheet name outside, active-low names with a bar over them, and the part
// number above. Pins 1 to n/2 run down the left side, the others up the right.
// A null picture for a code outside the catalogue. Text needs the application
// object (see Lienzo).
Imagen DibujaPatillaje(int codigo);
