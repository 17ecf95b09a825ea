// The tree's branches of the guaranteed minimum forms and of the prime implicants.
#pragma once

#include <string>

#include "mapelio/nucleo/minimo_exacto.h"
#include "mapelio/nucleo/modelo_forma.h"

// Appends "Mínima S.O.P." (products), "Mínima P.O.S." (sums, each lighting the zeros it is 0
// on) and "Implicantes primos" (products, essential ones marked; a list, not an expression)
// after the branches already in `s`, and notes on the "Karnaugh" root how the search's cover
// compares with the minimum.
void AgregaRamasMinimas(Solucion& s, const Soluciones& r);

// Note of the "Karnaugh" root: "mínima" when the search's cover is a proven minimum; "no
// mínima: 2 términos de más" when it has more terms than the best cover known, or "no mínima:
// 1 literal de más" when it has as many terms but more literals (true even when that best
// cover is not proven minimal: a better cover exists); "mínima sin demostrar" when it is as
// good as the best cover known but the minimum could not be proven.
std::string NotaKarnaugh(const Soluciones& r);

// Note of a minimum root: "sin demostrar" when the search for it ran out of budget, else "".
std::string NotaMinima(const CoberturaMinima& c);
