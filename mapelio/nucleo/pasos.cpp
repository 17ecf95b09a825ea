/*
 * Rebuilds the Quine-McCluskey steps from what a finished Minimizador run recorded. First it marks
 * the function's points. Then it reads Tabulacion(k) by dash count into columns, collecting the
 * terms that never combined as the primes. Next it lays out the chart, with primes that cover at
 * least one one as rows against the ones as columns. Last it marks essential columns and rows and
 * flags the rows whose text is in the chosen cover.
 */
#include "mapelio/nucleo/pasos.h"

#include <algorithm>

#include "mapelio/nucleo/minimizador.h"

namespace {

// The count of ones is the group a term is sorted into within its column.
int Unos(const std::string& t) { return static_cast<int>(std::count(t.begin(), t.end(), '1')); }

int Guiones(const std::string& t) { return static_cast<int>(std::count(t.begin(), t.end(), '-')); }

// The minterms a term stands for that are points of the function, increasing: its digits
// fixed, every combination of its dashes.
std::vector<int> Minterms(const std::string& t, const std::vector<bool>& esPunto) {
  const int n = static_cast<int>(t.size());
  unsigned valor = 0;
  unsigned libres = 0;
  for (int i = 0; i < n; ++i) {
    // The first character maps to the highest bit, as in minterm numbers.
    const unsigned bit = 1u << (n - 1 - i);
    if (t[static_cast<std::size_t>(i)] == '-')
      libres |= bit;
    else if (t[static_cast<std::size_t>(i)] == '1')
      valor |= bit;
  }
  std::vector<int> r;
  unsigned sub = 0;
  // Do-while so that sub=0 (the digits alone) is visited even when there are no dashes.
  do {
    const unsigned m = valor | sub;
    // Combinations beyond the table, or minterms that are not points, are left out.
    if (m < esPunto.size() && esPunto[m]) r.push_back(static_cast<int>(m));
    // This steps sub through every subset of libres in increasing order and wraps to 0 after the
    // last. For libres 0b101 it gives 0, 1, 4, 5, so the minterms come out increasing.
    sub = (sub - libres) & libres;
  } while (sub != 0);
  return r;
}

}  // namespace

PasosQuine ConstruyePasos(const Minimizador& z, const std::vector<std::string>& cobertura) {
  PasosQuine r;
  r.numVar = z.NumVar();
  const int minterms = 1 << r.numVar;
  std::vector<bool> esPunto(static_cast<std::size_t>(minterms), false);
  // Points with an index outside the table are ignored.
  for (const TPunto& p : z.Puntos())
    if (p.Indice >= 0 && p.Indice < minterms) esPunto[static_cast<std::size_t>(p.Indice)] = true;

  std::vector<std::string> primos;
  // The loop stops at the first empty level, so the columns are contiguous from zero dashes.
  for (int k = 0; k <= 8; ++k) {
    const std::vector<Minimizador::TerminoTabulado> nivel = z.Tabulacion(k);
    if (nivel.empty()) break;
    ColumnaTabulado columna;
    columna.guiones = k;
    for (const auto& t : nivel) {
      PasoTabulado paso{t.termino, Unos(t.termino), t.combinado, Minterms(t.termino, esPunto)};
      columna.terminos.push_back(std::move(paso));
      // Primes are collected column by column, so fewer dashes come first before the sort below.
      if (!t.combinado) primos.push_back(t.termino);
    }
    // A stable sort keeps the minimiser's order within each group of ones.
    std::stable_sort(columna.terminos.begin(), columna.terminos.end(),
                     [](const PasoTabulado& a, const PasoTabulado& b) { return a.unos < b.unos; });
    r.columnas.push_back(std::move(columna));
  }

  TablaDePrimos& tabla = r.tabla;
  for (const TPunto& p : z.Puntos())
    if (p.Valor == 1 && p.Indice < minterms) tabla.unos.push_back(p.Indice);
  std::sort(tabla.unos.begin(), tabla.unos.end());
  // Larger groups first, as the tree lists the primes.
  std::stable_sort(primos.begin(), primos.end(),
                   [](const std::string& a, const std::string& b) { return Guiones(a) > Guiones(b); });
  // This maps a minterm to its chart column, with -1 for minterms that are not ones.
  std::vector<int> columnaDe(static_cast<std::size_t>(minterms), -1);
  for (std::size_t c = 0; c < tabla.unos.size(); ++c) columnaDe[static_cast<std::size_t>(tabla.unos[c])] = static_cast<int>(c);
  for (const std::string& p : primos) {
    std::vector<bool> fila(tabla.unos.size(), false);
    bool alguno = false;
    for (int m : Minterms(p, esPunto)) {
      const int c = columnaDe[static_cast<std::size_t>(m)];
      if (c < 0) continue;
      fila[static_cast<std::size_t>(c)] = true;
      alguno = true;
    }
    if (!alguno) continue;  // a prime of don't cares alone covers no column
    tabla.primos.push_back(p);
    tabla.cubre.push_back(std::move(fila));
    // Elegido needs an exact text match against the cover.
    tabla.elegido.push_back(std::find(cobertura.begin(), cobertura.end(), p) != cobertura.end());
  }
  tabla.esencial.assign(tabla.primos.size(), false);
  // A column covered by exactly one row is essential, and so is that row. If the one at column 5
  // is covered only by row 2, both are marked. A column no row covers stays unmarked.
  for (std::size_t c = 0; c < tabla.unos.size(); ++c) {
    int cuantos = 0;
    std::size_t unico = 0;
    for (std::size_t f = 0; f < tabla.primos.size(); ++f)
      if (tabla.cubre[f][c]) {
        ++cuantos;
        unico = f;
      }
    tabla.columnaEsencial.push_back(cuantos == 1);
    if (cuantos == 1) tabla.esencial[unico] = true;
  }
  return r;
}
