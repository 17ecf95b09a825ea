// The tree's branches of the guaranteed minimum forms and of the prime implicants.
#pragma once

#include "mapelio/nucleo/minimo_exacto.h"
#include "mapelio/nucleo/modelo_forma.h"

// Appends "Mínima S.O.P." (products), "Mínima P.O.S." (sums, each lighting the zeros it is 0
// on) and "Implicantes primos" (products) after the branches already in `s`.
void AgregaRamasMinimas(Solucion& s, const Soluciones& r);
