#pragma once
#include <span>

#include "brenvola/circuit/geometria.h"
#include "brenvola/recursos/trazos.h"

// Pieces shared by several board pictures.
// Slide switch, 15 x 28, red frame, black knob in the upper half (off) or the lower half (on).
void Deslizante(Trazos& t, int x, int y, bool encendido);
// LED, 18 x 19 on white: a red oval with a black outline and a highlight arc.
void Led(Trazos& t, int x, int y, bool encendido);
// Grey tab over a board's handle.
void Pestana(Trazos& t, const Zona& asa);
// A 9 x 9 socket under every terminal of the grids.
void Zocalos(Trazos& t, std::span<const Terminales> rejillas);
// The part the switch, push-button and clock boards share: the panel, a tab
// on each side edge, the VCC socket with its red label below and the GND
// socket with its black label above, and the sockets of every terminal.
Imagen PanelConAlimentacionLateral(std::span<const Terminales> terminales);
