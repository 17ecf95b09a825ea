#pragma once
#include "plataforma/imagen.h"

// One drawing function per picture; recursos.cpp maps numbers to them.
Imagen DibujaMesa();                   // 1000, 2000 x 1500
Imagen DibujaProtoboard();             // 1002, 877 x 276
Imagen DibujaTableroInterruptores();   // 1003, 206 x 81
Imagen DibujaPalancaEncendida();       // 1004, 15 x 28
Imagen DibujaTableroPulsadores();      // 1005, 206 x 81
Imagen DibujaPulsadorPresionado();     // 1006, 17 x 19
Imagen DibujaTableroLeds();            // 1007, 203 x 58
Imagen DibujaLedEncendido();           // 1008, 18 x 19
Imagen DibujaTableroReloj();           // 1009, 206 x 81
Imagen DibujaFuenteDC();               // 1010, 77 x 128
Imagen DibujaTableroSieteSegmentos();  // 1012, 449 x 130
// Chip package picture and mask for a pin count of 14, 16, 18, 20 or 24.
Imagen DibujaChip(int pines);         // 2001, 2003, 2005, 2007, 2009
Imagen DibujaMascaraChip(int pines);  // 2002, 2004, 2006, 2008, 2010
// PLA tutorial board pictures 2400..2406.
Imagen DibujaPLA(int numero);
