// Minimiser: prime implicants by Quine-McCluskey combining and a small cover found by a
// repeated randomised greedy search. Draws nothing; reports progress through two callbacks.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "mapelio/nucleo/funcion.h"

// A term is a string of NumVar characters "0", "1" and "-" (variable 1 first).

// Combination of two terms that differ in exactly one digit position and have their dashes
// in the same places: "0-1" + "0-0" -> "0--". Anything else gives nothing.
std::optional<std::string> CombinaTerminos(std::string_view a, std::string_view b);

// True when `termino` has exactly numVar characters and agrees with minterm m on every digit.
bool Cubre(int m, std::string_view termino, int numVar);

// True when t covers u: same length, and at every digit position of t, u holds the same digit.
bool CubreTermino(std::string_view t, std::string_view u);

// Number of "0" and "1" characters in all terms together.
int CuentaLiterales(const std::vector<std::string>& cobertura);

// Uniform random integer in [0, limite) for limite >= 1.
using FuenteAzar = std::function<int(int limite)>;

// The program's source: a uniform generator seeded afresh from a fine-grained clock (the
// processor's time-stamp counter where there is one, else the high-resolution clock) before
// every draw.
FuenteAzar FuenteAzarDelReloj();

// A source that draws the same sequence on every run: a generator seeded once with `semilla`,
// whose state each copy carries along (a copy draws what the original would have drawn next).
// For answers that must not change from one run to the next.
FuenteAzar FuenteAzarFija(std::uint64_t semilla = 1);

// A point of the function: an entry that is a one or a don't care.
struct TPunto {
  int Indice = 0;         // minterm number
  int Valor = 0;          // 1 for a one; VALOR_INDIFERENTE for a don't care (or any other char)
  bool Cubierto = false;  // read by Puntuacion; the search keeps its own coverage masks
};
inline constexpr int VALOR_INDIFERENTE = 2;

// Counts made while undefined entries are turned into zeros.
struct Recuento {
  int unos = 0;          // "1" entries
  int indiferentes = 0;  // "X" entries only
  int indefinidos = 0;   // undefined entries that became "0"
};

class Minimizador {
 public:
  explicit Minimizador(FuenteAzar azar = FuenteAzarDelReloj());

  // Fired after every trial with its number, 1 .. Pruebas(numVar).
  std::function<void(int prueba)> alTerminarPrueba;
  // Fired whenever a trial beats the best count so far, with the new count.
  std::function<void(int cuenta)> alMejorar;
  // Once a stop is requested, the cover search ends after the trial under way.
  std::stop_token parada;

  // Number of trials of the cover search: 8 * 2^numVar + 1.
  static int Pruebas(int numVar) { return 8 * (1 << numVar) + 1; }

  // Turns every undefined entry into a zero and counts ones, "X" entries and undefined ones.
  static Recuento RellenaIndefinidos(Funcion& f);

  // Whole minimisation of the table (undefined entries must already be zeros, or they are
  // read as zeros): builds the primes, runs the trials, appends the isolated ones. Returns
  // the solution terms in order; empty when the table holds no one.
  std::vector<std::string> Resuelve(int numVar, const std::vector<Entrada>& tabla);

  // --- the stages, usable alone (Resuelve runs them in this order) ---

  // Points and prime implicants by level (`Niveles()`), with non-primes removed.
  void ConstruyePrimos(int numVar, const std::vector<Entrada>& tabla);
  // The cover search over levels 1..H; returns the best cover (without isolated ones).
  // `pruebas` below 1 means the program's count, Pruebas(NumVar()). The random source is
  // asked only when more than one candidate ties. With a goal (the terms and literals of a
  // minimum cover of levels 1..H), the trials stop once the best cover reaches it, and the
  // trial-finished notification then fires once more with the last trial's number: no later
  // trial could replace that cover, so the result is the same as without the goal.
  struct Objetivo {
    int terminos = 0;
    int literales = 0;
  };
  std::vector<std::string> BuscaCobertura(int pruebas = 0, std::optional<Objetivo> objetivo = std::nullopt);
  // Trials run by the last BuscaCobertura (fewer than asked when it reached its goal).
  int PruebasHechas() const { return pruebasHechas_; }
  // Level-0 primes whose entry is a one, in increasing minterm order.
  std::vector<std::string> UnosAislados() const;

  // Number of points with Valor 1 that `termino` covers; with soloPendientes, only those
  // not yet Cubierto.
  int Puntuacion(std::string_view termino, bool soloPendientes) const;

  int NumVar() const { return numVar_; }
  const std::vector<TPunto>& Puntos() const { return puntos_; }
  std::vector<TPunto>& Puntos() { return puntos_; }
  // Levels 0..8: level k holds the terms with exactly k dashes, in production order.
  const std::array<std::vector<std::string>, 9>& Niveles() const { return niveles_; }
  // The whole Quine-McCluskey tabulation of the last ConstruyePrimos, before the terms that
  // combined were removed: level k lists every term with exactly k dashes in production
  // order, each marked when it combined with another (so is not prime).
  struct TerminoTabulado {
    std::string termino;
    bool combinado = false;
  };
  std::vector<TerminoTabulado> Tabulacion(int nivel) const;
  // Highest non-empty level after ConstruyePrimos (0 when only level 0 holds terms, -1 if none).
  int NivelMaximo() const;

 private:
  // A term as two bit masks over the variables (bit numVar-1 is variable 1): where the
  // dashes are, and the digits elsewhere.
  struct Cubo {
    std::uint8_t guiones = 0;
    std::uint8_t valor = 0;
  };

  FuenteAzar azar_;
  int numVar_ = 0;
  std::array<std::vector<Cubo>, 9> cubos_;
  // Every cube of each level before the non-primes went, and whether it combined.
  std::array<std::vector<Cubo>, 9> tabulados_;
  std::array<std::vector<bool>, 9> combinados_;
  std::vector<TPunto> puntos_;
  std::array<std::vector<std::string>, 9> niveles_;
  int pruebasHechas_ = 0;
};
