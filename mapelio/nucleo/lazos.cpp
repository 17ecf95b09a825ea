#include "mapelio/nucleo/lazos.h"

#include "mapelio/nucleo/funcion.h"

namespace {

// A run of neighbouring rows (or columns) of the map, and whether it goes on across the
// edge before its first and after its last place.
struct Tramo {
  int desde = 0;
  int cuantos = 0;
  bool abiertoAntes = false;
  bool abiertoDespues = false;
};

// Runs of the places marked in `dentro`, in order. A run at one edge is open on that side
// when the other edge is marked too, since the map's last row (column) neighbours its first;
// a fully marked line is one closed run.
std::vector<Tramo> Tramos(const std::vector<bool>& dentro) {
  const int n = static_cast<int>(dentro.size());
  std::vector<Tramo> tramos;
  for (int i = 0; i < n;) {
    if (!dentro[static_cast<std::size_t>(i)]) {
      ++i;
      continue;
    }
    Tramo t{i, 0, false, false};
    while (i < n && dentro[static_cast<std::size_t>(i)]) {
      ++t.cuantos;
      ++i;
    }
    tramos.push_back(t);
  }
  if (tramos.size() > 1 && tramos.front().desde == 0 && tramos.back().desde + tramos.back().cuantos == n) {
    tramos.front().abiertoAntes = true;
    tramos.back().abiertoDespues = true;
  }
  return tramos;
}

}  // namespace

std::vector<PiezaLazo> PiezasDeTermino(const Termino& t, int numVar) {
  // The cells come from the map's own layout, as the highlight of a term finds them.
  Funcion disposicion;
  disposicion.NumVar(numVar);
  std::vector<bool> filas(static_cast<std::size_t>(disposicion.FilasMapa()), false);
  std::vector<bool> columnas(static_cast<std::size_t>(disposicion.ColumnasMapa()), false);
  // A level outside the term's variables, or beyond the map's, leaves no cell to enclose.
  if ((t.valor & ~t.mascara) != 0 || t.valor >= disposicion.Minterms()) return {};
  // Only the term's own minterms are visited: its fixed levels with every subset of its free
  // variables (the map is repainted with every loop of a branch, up to hundreds of terms).
  const auto libres = static_cast<unsigned>((disposicion.Minterms() - 1) & ~t.mascara);
  unsigned sub = 0;
  do {
    const Celda c = disposicion.CeldaDeMinterm(static_cast<int>(t.valor | sub));
    filas[static_cast<std::size_t>(c.fila - 1)] = true;
    columnas[static_cast<std::size_t>(c.columna - 1)] = true;
    sub = (sub - libres) & libres;
  } while (sub != 0);
  // A term fixes some row variables and some column variables independently, so it covers
  // every combination of a row it reaches and a column it reaches.
  std::vector<PiezaLazo> piezas;
  for (const Tramo& f : Tramos(filas))
    for (const Tramo& c : Tramos(columnas))
      piezas.push_back(PiezaLazo{c.desde, f.desde, c.cuantos, f.cuantos, c.abiertoAntes, c.abiertoDespues,
                                 f.abiertoAntes, f.abiertoDespues});
  return piezas;
}

ColorLazo ColorDeLazo(int indice) {
  const int n = static_cast<int>(COLORES_LAZO.size());
  return COLORES_LAZO[static_cast<std::size_t>(((indice % n) + n) % n)];
}

bool LazoDiscontinuo(int indice) {
  const int n = static_cast<int>(COLORES_LAZO.size());
  return indice >= 0 && (indice / n) % 2 == 1;
}

std::vector<Lazo> LazosDeRama(const Solucion& s, int rama) {
  std::vector<Lazo> lazos;
  if (rama < 0 || rama >= static_cast<int>(s.ramas.size())) return lazos;
  const std::vector<Termino>& terminos = s.ramas[static_cast<std::size_t>(rama)].terminos;
  for (int i = 0; i < static_cast<int>(terminos.size()); ++i) {
    const Termino& t = terminos[static_cast<std::size_t>(i)];
    lazos.push_back(Lazo{i, ColorDeLazo(i), i % NIVELES_LAZO, PiezasDeTermino(t, s.numVar)});
  }
  return lazos;
}

std::vector<Lazo> LazosDeRaiz(const Solucion& s, std::string_view raiz) {
  for (std::size_t i = 0; i < s.ramas.size(); ++i)
    if (s.ramas[i].raiz == raiz) return LazosDeRama(s, static_cast<int>(i));
  return {};
}

std::optional<int> RamaConLazos(const ModeloForma& m) {
  const std::optional<NodoSolucion> nodo = m.Seleccionado();
  if (!nodo || m.SolucionActual().numVar != m.NumVar()) return std::nullopt;
  return nodo->rama;
}
