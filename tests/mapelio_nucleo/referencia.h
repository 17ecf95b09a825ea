// A plain, literal version of the minimiser that works on term strings throughout: the
// levels are built by the full pair walk, non-primes are removed by pairwise covering, and
// every score is recounted by walking the points with Cubre. It is slow on purpose and serves
// as the yardstick for the fast minimiser (same random source, same answer) and for timing.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "mapelio/nucleo/funcion.h"
#include "mapelio/nucleo/gray_bin.h"
#include "mapelio/nucleo/minimizador.h"

namespace referencia {

// The one and don't care points, with levels 0 to 8 holding the terms by their count of dashes,
// for up to eight variables.
struct Primos {
  int numVar = 0;
  std::vector<TPunto> puntos;
  std::array<std::vector<std::string>, 9> niveles;
};

// Level 0 holds the point strings, each level pairs all its terms into the next, and a top-down
// pass then drops every term covered by a higher one, so only primes remain. For example, "0000"
// and "0001" give "000-", which then removes both.
inline Primos ConstruyePrimos(int numVar, const std::vector<Entrada>& tabla) {
  Primos p;
  p.numVar = numVar;
  for (int m = 0; m < (1 << numVar); ++m) {
    const Entrada e = tabla[static_cast<std::size_t>(m)];
    if (e == ENTRADA_CERO || e == ENTRADA_INDEFINIDA) continue;
    p.puntos.push_back({m, e == ENTRADA_UNO ? 1 : VALOR_INDIFERENTE, false});
    p.niveles[0].push_back(IntToBinStr(m, numVar));
  }
  // k stops at 7 so that k + 1 stays within the nine levels.
  for (std::size_t k = 0; k < 8; ++k) {
    const auto& nivel = p.niveles[k];
    for (std::size_t i = 0; i < nivel.size(); ++i)
      for (std::size_t j = i + 1; j < nivel.size(); ++j)
        if (auto r = CombinaTerminos(nivel[i], nivel[j])) {
          auto& sig = p.niveles[k + 1];
          // The same term can come from two pairs, such as "0-0-" from ("000-", "010-") and
          // ("0-00", "0-01"), so it is added once.
          if (std::find(sig.begin(), sig.end(), *r) == sig.end()) sig.push_back(*r);
        }
  }
  for (int k = 8; k >= 1; --k)
    for (const auto& t : p.niveles[static_cast<std::size_t>(k)])
      for (int j = 0; j < k; ++j) {
        auto& bajo = p.niveles[static_cast<std::size_t>(j)];
        bajo.erase(std::remove_if(bajo.begin(), bajo.end(), [&](const std::string& u) { return CubreTermino(t, u); }),
                   bajo.end());
      }
  return p;
}

// Counts the one points the term covers, don't cares never counting, and skips points already
// covered when soloPendientes is set.
inline int Puntuacion(const Primos& p, const std::string& t, bool soloPendientes) {
  int n = 0;
  for (const auto& punto : p.puntos)
    if (punto.Valor == 1 && !(soloPendientes && punto.Cubierto) && Cubre(punto.Indice, t, p.numVar)) ++n;
  return n;
}

// One trial; the random source is asked only when several candidates tie.
inline std::vector<std::string> Prueba(Primos& p, const FuenteAzar& azar) {
  // h is the highest non-empty level; with only level 0 it stays 0, no candidates exist and the
  // cover comes out empty.
  int h = 0;
  for (int k = 8; k >= 1; --k)
    if (!p.niveles[static_cast<std::size_t>(k)].empty()) {
      h = k;
      break;
    }
  struct T {
    std::string t;
    int s;
  };
  std::array<std::vector<T>, 9> trabajo;
  for (int k = 1; k <= h; ++k)
    for (const auto& t : p.niveles[static_cast<std::size_t>(k)])
      trabajo[static_cast<std::size_t>(k)].push_back({t, Puntuacion(p, t, false)});
  // Primos is reused across trials, so the marks of the previous trial are cleared.
  for (auto& punto : p.puntos) punto.Cubierto = false;
  std::vector<std::string> cobertura;
  for (;;) {
    // Higher levels are scanned first and only a strictly greater score replaces, so a tie keeps
    // the term with more dashes.
    int mejor = 0, nivel = 0;
    for (int k = h; k >= 1; --k)
      for (const auto& w : trabajo[static_cast<std::size_t>(k)])
        if (w.s > mejor) {
          mejor = w.s;
          nivel = k;
        }
    if (mejor <= 0) break;
    auto& lista = trabajo[static_cast<std::size_t>(nivel)];
    std::vector<std::size_t> candidatos;
    for (std::size_t i = 0; i < lista.size(); ++i)
      if (lista[i].s == mejor) candidatos.push_back(i);
    const std::size_t elegido = candidatos.size() > 1
                                    ? candidatos[static_cast<std::size_t>(azar(static_cast<int>(candidatos.size())))]
                                    : candidatos[0];
    const std::string t = lista[elegido].t;
    cobertura.push_back(t);
    for (auto& punto : p.puntos)
      if (punto.Valor == 1 && Cubre(punto.Indice, t, p.numVar)) punto.Cubierto = true;
    // The chosen term leaves the list and every score is recounted over the still-uncovered ones,
    // so the loop ends once no term covers any of them.
    lista.erase(lista.begin() + static_cast<std::ptrdiff_t>(elegido));
    for (int k = 1; k <= h; ++k)
      for (auto& w : trabajo[static_cast<std::size_t>(k)]) w.s = Puntuacion(p, w.t, true);
  }
  return cobertura;
}

inline std::vector<std::string> Resuelve(int numVar, const std::vector<Entrada>& tabla, const FuenteAzar& azar) {
  Primos p = ConstruyePrimos(numVar, tabla);
  // With no one point there is nothing to cover and the answer is empty.
  if (std::none_of(p.puntos.begin(), p.puntos.end(), [](const TPunto& x) { return x.Valor == 1; })) return {};
  std::vector<std::string> mejor;
  int mejorCuenta = 1000;
  for (int prueba = 1; prueba <= Minimizador::Pruebas(numVar); ++prueba) {
    auto c = Prueba(p, azar);
    const int cuenta = static_cast<int>(c.size());
    // Fewer terms win; with as many terms, fewer literals win; a full tie keeps the earlier trial.
    if (cuenta < mejorCuenta || (cuenta == mejorCuenta && CuentaLiterales(c) < CuentaLiterales(mejor))) {
      mejorCuenta = cuenta;
      mejor = c;
    }
  }
  // Level 0 strings that survive combined with nothing; those that are ones are appended to the
  // answer, lone don't cares left out.
  for (const auto& t : p.niveles[0]) {
    const int m = BinStrToInt(t);
    for (const auto& punto : p.puntos)
      if (punto.Indice == m && punto.Valor == 1) mejor.push_back(t);
  }
  return mejor;
}

}  // namespace referencia
