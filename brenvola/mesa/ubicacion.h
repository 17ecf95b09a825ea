#pragma once
#include <vector>

#include "brenvola/circuit/geometria.h"
#include "plataforma/punto.h"

struct Mesa;

// Where a new board lands on the work table.
//
// The table proposes a place (the diagonal cascade of EncuentraUbicacion);
// the board goes to the free place nearest to it: wholly on the table, with
// kHolgura points of table between it and every board, chip and wire already
// there. Only when no such place is left does it land on the proposed place.

// The work table, in table points.
inline constexpr Dimension kTamanoDeMesa{2000, 1500};
// The least gap left between a new board and what is already on the table.
inline constexpr int kHolgura = 10;
// The places tried lie on a grid of this step through the proposed place.
inline constexpr int kPasoDeUbicacion = 10;

// The rectangles (inclusive corners) the boards drawn on the table cover:
// every board but a hidden clock.
std::vector<Zona> ZonasDeTableros(const Mesa& mesa);

// What covers the table now, one rectangle (inclusive corners) per visible
// board, chip and wire stretch.
std::vector<Zona> ZonasOcupadas(const Mesa& mesa);

// The top-left corner for a board of `tamano` near `propuesto`, given what
// covers the table: the nearest place (straight-line distance, then the
// higher, then the further left) that keeps kHolgura from every zone, or
// `propuesto` itself when there is none.
Punto UbicacionLibre(const std::vector<Zona>& ocupadas, Dimension tamano, Punto propuesto);
// The same for the table as it is now.
Punto UbicacionLibre(const Mesa& mesa, Dimension tamano, Punto propuesto);
