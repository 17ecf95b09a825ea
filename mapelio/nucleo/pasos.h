// The steps of a minimisation as a student follows them on paper: the Quine-McCluskey
// tabulation (the terms of each column grouped by their count of ones, each marked when it
// combined, the primes left) and the prime implicant chart (primes by the ones they cover,
// the columns only one prime covers marked, the chosen cover picked out). Built from what
// the minimiser recorded in its own run: no second algorithm.
#pragma once

#include <string>
#include <vector>

class Minimizador;

struct PasoTabulado {
  std::string termino;  // "0-1-"
  int unos = 0;         // count of "1" digits: the group the term belongs to
  bool usado = false;   // combined with another term of its group's neighbour: not prime
  std::vector<int> minterms;  // the minterms (ones and don't cares) it stands for, increasing
};

// One column of the tabulation: the terms with `guiones` dashes, by increasing count of ones
// (in the order the minimiser made them within a group).
struct ColumnaTabulado {
  int guiones = 0;
  std::vector<PasoTabulado> terminos;
};

// The prime implicant chart.
struct TablaDePrimos {
  std::vector<std::string> primos;  // rows: the primes that cover some one, larger first
  std::vector<int> unos;            // columns: the ones, increasing
  std::vector<std::vector<bool>> cubre;  // [row][column]
  std::vector<bool> columnaEsencial;     // a one that only one prime covers
  std::vector<bool> esencial;            // per row: the only prime of some one
  std::vector<bool> elegido;             // per row: in the chosen cover
};

struct PasosQuine {
  int numVar = 0;
  std::vector<ColumnaTabulado> columnas;  // from no dash on, up to the last column with terms
  TablaDePrimos tabla;
  bool Vacio() const { return columnas.empty(); }
};

// The steps of the minimiser's last run, with `cobertura` the cover it chose (terms as the
// minimiser writes them).
PasosQuine ConstruyePasos(const Minimizador& z, const std::vector<std::string>& cobertura);
