// Guaranteed minimum forms of a function: the cover of its ones by prime implicants with the
// fewest terms, and among those the fewest literals, found by branch and bound; the same for
// its zeros (product of sums); and the list of primes with the essential ones marked.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "mapelio/nucleo/funcion.h"

// Nodes the branch and bound may visit before it settles for the best cover found so far
// (then not proven minimal). Most functions of eight variables need a few dozen; a node of a
// hard one costs some 30 to 60 microseconds, so the budget keeps each minimum, and with both
// of them Resolver, under about a second.
inline constexpr long PRESUPUESTO_NODOS = 10'000;

// Called every NODOS_ENTRE_AVISOS nodes of the branch and bound, so that a window can
// repaint while a hard function is being solved. May be empty.
using AvisoDeAvance = std::function<void()>;
inline constexpr long NODOS_ENTRE_AVISOS = 256;

struct CoberturaMinima {
  std::vector<std::string> terminos;  // chosen primes, larger groups first
  int literales = 0;                  // "0" and "1" characters of all terms together
  bool demostrada = true;             // false: the budget ran out, the cover may not be minimal
};

// Minimum cover of the minterms `unos` by `primos` (terms of numVar characters): fewest
// terms, then fewest literals. Every minterm must be covered by some prime; a minterm no
// prime covers is left out. Primes that cover none of the minterms are never chosen.
CoberturaMinima CubreMinimo(int numVar, const std::vector<int>& unos, const std::vector<std::string>& primos,
                            long presupuesto = PRESUPUESTO_NODOS, const AvisoDeAvance& aviso = {});

// Minimum sum of products of a table: covers the "1" entries with the primes of the ones and
// don't cares. Undefined entries count as zeros; any entry other than "1", "0" and undefined
// is a don't care. No one gives no terms (the function is 0).
CoberturaMinima MinimaSumaDeProductos(int numVar, const std::vector<Entrada>& tabla, const AvisoDeAvance& aviso = {});

// Minimum product of sums: the minimum sum of products of the zeros (undefined entries
// included), don't cares usable. Each term is the cube of zeros that its sum is 0 on:
// "0-1-" stands for the sum a+|c. No zero gives no terms (the function is 1).
CoberturaMinima MinimoProductoDeSumas(int numVar, const std::vector<Entrada>& tabla, const AvisoDeAvance& aviso = {});

// Prime implicants of the ones and don't cares, in the minimiser's level order (most dashes
// first), each marked essential when it is the only prime covering some one. Primes that
// cover only don't cares are listed too, never essential.
struct ImplicantePrimo {
  std::string termino;
  bool esencial = false;
};
std::vector<ImplicantePrimo> ImplicantesPrimos(int numVar, const std::vector<Entrada>& tabla);

class Minimizador;

// Everything one press of Resolver computes.
struct Soluciones {
  std::vector<std::string> karnaugh;  // the search's cover, isolated ones last
  CoberturaMinima minimaSOP;
  CoberturaMinima minimaPOS;
  std::vector<ImplicantePrimo> primos;
  // The search's cover has as few terms and literals as the proven minimum.
  bool karnaughMinima = false;
  // When the minimum sum of products could not be proven within the budget, `minimaSOP`
  // holds the better of the branch and bound's cover and the search's.
};

// Primes, the minimum sum of products, then the search (stopping once it reaches that
// minimum), the isolated ones, the minimum product of sums and the primes list. The table
// must hold no undefined entry (Resolver turns them into zeros first; any left are zeros).
// With no one in the table everything stays empty. `aviso` is passed to both minima.
Soluciones ResuelveConMinimos(Minimizador& z, int numVar, const std::vector<Entrada>& tabla,
                              const AvisoDeAvance& aviso = {});
