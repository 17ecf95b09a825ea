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

// Note of the "Karnaugh" root, measured against the proven minimum only: "mínima" when the
// search's cover has as few terms and literals; "no mínima: 2 términos de más" when it has more
// terms, or "no mínima: 1 literal de más" when it has as many terms but more literals. When the
// minimum could not be proven: "sin demostrar".
std::string NotaKarnaugh(const Soluciones& r);

// Note of a minimum root: "sin demostrar" when the search for it was ended before it proved
// its cover minimal, else "".
std::string NotaMinima(const CoberturaMinima& c);

// What is proven when a minimum is not: "al menos 28 términos" (the fewest terms any cover
// can have, as far as proven); "" for a proven minimum.
std::string CotaMinima(const CoberturaMinima& c);

// Counts of a branch for the report: "3 términos, 7 literales", followed by "; 2 esenciales"
// for a branch whose children carry the essential mark.
std::string ResumenDeRama(const RamaSolucion& rama);
