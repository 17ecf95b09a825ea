// Guaranteed minimum forms of a function: the cover of its ones by prime implicants with the
// fewest terms, and among those the fewest literals, found by branch and bound; the same for
// its zeros (product of sums); and the list of primes with the essential ones marked.
#pragma once

#include <chrono>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

#include "mapelio/nucleo/funcion.h"

// Longest one minimum may take before it settles for the best cover found so far (then not
// proven minimal). A last guard only: every function of up to eight variables tried so far is
// proven in well under a second.
inline constexpr std::chrono::milliseconds TIEMPO_MAXIMO_MINIMO{5000};

// Called every NODOS_ENTRE_AVISOS nodes of the branch and bound, so that a window can show
// progress while a hard function is being solved. May be empty. Called on the thread that
// runs the search.
using AvisoDeAvance = std::function<void()>;
inline constexpr long NODOS_ENTRE_AVISOS = 16;

// Nodes the quick search (a plain branch and bound, cheap per node) may take before the
// Lagrangian search, slower per node but far stronger on hard cores, takes over. Most
// functions, the symmetric ones among them, are proven within it.
inline constexpr long NODOS_BUSQUEDA_RAPIDA = 100;

// What may end a search before it is proven: the time guard, a node count (tests), and a stop
// request (a window closed while it solves). An ended search still gives a valid cover.
struct LimitesMinimo {
  std::chrono::milliseconds tiempo = TIEMPO_MAXIMO_MINIMO;
  long nodos = -1;  // negative: no limit
  std::stop_token parada;
  AvisoDeAvance aviso;
  // The quick search's nodes (0: straight to the Lagrangian search); they count towards `nodos`.
  long nodosRapida = NODOS_BUSQUEDA_RAPIDA;
};

struct CoberturaMinima {
  std::vector<std::string> terminos;  // chosen primes, larger groups first
  int literales = 0;                  // "0" and "1" characters of all terms together
  bool demostrada = true;             // false: the search was ended, the cover may not be minimal
  // Fewest terms any cover can have, as far as proven: the number of terms when demostrada.
  int cotaTerminos = 0;
};

// Minimum cover of the minterms `unos` by `primos` (terms of numVar characters): fewest
// terms, then fewest literals. Every minterm must be covered by some prime; a minterm no
// prime covers is left out. Primes that cover none of the minterms are never chosen. `semilla`,
// a cover known beforehand (terms of `primos`; others are ignored), starts the search off: its
// cost bounds what is worth exploring, and it is the answer when nothing cheaper exists.
CoberturaMinima CubreMinimo(int numVar, const std::vector<int>& unos, const std::vector<std::string>& primos,
                            const LimitesMinimo& limites = {}, const std::vector<std::string>& semilla = {});

// Minimum sum of products of a table: covers the "1" entries with the primes of the ones and
// don't cares. Undefined entries count as zeros; any entry other than "1", "0" and undefined
// is a don't care. No one gives no terms (the function is 0).
CoberturaMinima MinimaSumaDeProductos(int numVar, const std::vector<Entrada>& tabla, const LimitesMinimo& limites = {});

// Minimum product of sums: the minimum sum of products of the zeros (undefined entries
// included), don't cares usable. Each term is the cube of zeros that its sum is 0 on:
// "0-1-" stands for the sum a+|c. No zero gives no terms (the function is 1).
CoberturaMinima MinimoProductoDeSumas(int numVar, const std::vector<Entrada>& tabla, const LimitesMinimo& limites = {});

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
  // When a minimum could not be proven (the time guard or a stop request ended it),
  // `minimaSOP` holds the better of the branch and bound's cover and the search's, and
  // `minimaPOS` the better of its own and a search's over the zeros.
};

// Primes, the minimum sum of products, then the search (stopping once it reaches that
// minimum), the isolated ones, the minimum product of sums and the primes list. The table
// must hold no undefined entry (Resolver turns them into zeros first; any left are zeros).
// With no one in the table everything stays empty. `limites` apply to each minimum; a stop
// request also ends the search early (the result is then only good for throwing away).
Soluciones ResuelveConMinimos(Minimizador& z, int numVar, const std::vector<Entrada>& tabla,
                              const LimitesMinimo& limites = {});
