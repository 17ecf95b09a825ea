// How close the randomised greedy search comes to the true minimum. For random functions of
// 3 to 8 variables (fixed seeds) the exact minimum number of terms is found by branch and
// bound over the prime implicants, and compared with what one Resolver returns.
#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "bench/mapelio_casos.h"
#include "mapelio/nucleo/gray_bin.h"
#include "mapelio/nucleo/minimizador.h"

namespace {

using Mascara = std::array<std::uint64_t, 4>;

bool Vacia(const Mascara& m) { return (m[0] | m[1] | m[2] | m[3]) == 0; }
int Cuenta(const Mascara& m) {
  return std::popcount(m[0]) + std::popcount(m[1]) + std::popcount(m[2]) + std::popcount(m[3]);
}

// Exact minimum set cover of the ones by the primes, by depth-first branch and bound.
class Exacto {
 public:
  Exacto(int numVar, const std::vector<Entrada>& tabla, const std::array<std::vector<std::string>, 9>& niveles) {
    for (int m = 0; m < (1 << numVar); ++m)
      if (tabla[static_cast<std::size_t>(m)] == ENTRADA_UNO) {
        unos_[static_cast<std::size_t>(m >> 6)] |= std::uint64_t{1} << (m & 63);
        listaUnos_.push_back(m);
      }
    for (const auto& nivel : niveles)
      for (const auto& t : nivel) {
        Mascara c{};
        for (int m : listaUnos_)
          if (Cubre(m, t, numVar)) c[static_cast<std::size_t>(m >> 6)] |= std::uint64_t{1} << (m & 63);
        if (!Vacia(c)) primos_.push_back(c);
      }
    cubridores_.assign(256, {});
    for (std::size_t p = 0; p < primos_.size(); ++p)
      for (int m : listaUnos_)
        if ((primos_[p][static_cast<std::size_t>(m >> 6)] >> (m & 63)) & 1)
          cubridores_[static_cast<std::size_t>(m)].push_back(static_cast<int>(p));
  }

  // Smallest cover size, or -1 when the node budget ran out. `cota` is a known cover size.
  int Minimo(int cota, long presupuesto) {
    mejor_ = cota;
    nodos_ = presupuesto;
    excluido_.assign(primos_.size(), 0);
    Busca(unos_, 0);
    return nodos_ < 0 ? -1 : mejor_;
  }
  // Best cover size seen, also when the budget ran out.
  int Mejor() const { return mejor_; }

 private:
  bool Pendiente(const Mascara& p, int m) const { return (p[static_cast<std::size_t>(m >> 6)] >> (m & 63)) & 1; }

  void Busca(Mascara pendientes, int elegidos) {
    if (--nodos_ < 0) return;
    std::vector<int> excluidosAqui;
    auto Deshaz = [&] {
      for (int p : excluidosAqui) excluido_[static_cast<std::size_t>(p)] = 0;
    };
    // Reductions until nothing changes: a prime whose pending ones another usable prime also
    // covers is left out; a one that a single usable prime covers forces that prime.
    for (bool cambio = true; cambio;) {
      cambio = false;
      if (Vacia(pendientes)) {
        mejor_ = std::min(mejor_, elegidos);
        Deshaz();
        return;
      }
      if (elegidos + 1 >= mejor_) {
        Deshaz();
        return;
      }
      std::vector<int> usables;
      std::vector<Mascara> parte;
      for (std::size_t p = 0; p < primos_.size(); ++p) {
        if (excluido_[p]) continue;
        Mascara r;
        for (std::size_t w = 0; w < 4; ++w) r[w] = primos_[p][w] & pendientes[w];
        if (Vacia(r)) continue;
        usables.push_back(static_cast<int>(p));
        parte.push_back(r);
      }
      for (std::size_t i = 0; i < usables.size(); ++i) {
        for (std::size_t j = 0; j < usables.size(); ++j) {
          if (i == j || excluido_[static_cast<std::size_t>(usables[j])]) continue;
          bool dentro = true;
          for (std::size_t w = 0; w < 4 && dentro; ++w) dentro = (parte[i][w] & ~parte[j][w]) == 0;
          if (!dentro) continue;
          bool igual = true;
          for (std::size_t w = 0; w < 4 && igual; ++w) igual = parte[i][w] == parte[j][w];
          if (igual && i < j) continue;  // of two equal primes the first stays
          excluido_[static_cast<std::size_t>(usables[i])] = 1;
          excluidosAqui.push_back(usables[i]);
          break;
        }
      }
      for (int m : listaUnos_) {
        if (!Pendiente(pendientes, m)) continue;
        int unico = -1, k = 0;
        for (int p : cubridores_[static_cast<std::size_t>(m)])
          if (!excluido_[static_cast<std::size_t>(p)]) {
            ++k;
            unico = p;
          }
        if (k == 0) {
          Deshaz();
          return;  // this one can no longer be covered
        }
        if (k == 1) {
          for (std::size_t w = 0; w < 4; ++w) pendientes[w] &= ~primos_[static_cast<std::size_t>(unico)][w];
          ++elegidos;
          cambio = true;
          break;
        }
      }
    }
    // Pending ones by how many usable primes cover them.
    std::vector<std::pair<int, int>> porOpciones;
    for (int m : listaUnos_) {
      if (!Pendiente(pendientes, m)) continue;
      int k = 0;
      for (int p : cubridores_[static_cast<std::size_t>(m)]) k += !excluido_[static_cast<std::size_t>(p)];
      porOpciones.push_back({k, m});
    }
    std::sort(porOpciones.begin(), porOpciones.end());
    // Lower bound: ones that share no usable prime each need a term of their own.
    std::vector<char> usado(primos_.size(), 0);
    int cota = 0;
    for (const auto& [k, m] : porOpciones) {
      const auto& c = cubridores_[static_cast<std::size_t>(m)];
      if (std::any_of(c.begin(), c.end(), [&](int p) {
            return usado[static_cast<std::size_t>(p)] && !excluido_[static_cast<std::size_t>(p)];
          }))
        continue;
      for (int p : c) usado[static_cast<std::size_t>(p)] = 1;
      ++cota;
    }
    if (elegidos + cota >= mejor_) {
      Deshaz();
      return;
    }
    // Branch on the pending one with the fewest primes; once a prime has been tried, the
    // later branches leave it out.
    const int eleccion = porOpciones.front().second;
    std::vector<std::pair<int, int>> opciones;
    for (int p : cubridores_[static_cast<std::size_t>(eleccion)]) {
      if (excluido_[static_cast<std::size_t>(p)]) continue;
      Mascara r;
      for (std::size_t w = 0; w < 4; ++w) r[w] = primos_[static_cast<std::size_t>(p)][w] & pendientes[w];
      opciones.push_back({-Cuenta(r), p});
    }
    std::sort(opciones.begin(), opciones.end());
    for (const auto& [_, p] : opciones) {
      Mascara r;
      for (std::size_t w = 0; w < 4; ++w) r[w] = pendientes[w] & ~primos_[static_cast<std::size_t>(p)][w];
      Busca(r, elegidos + 1);
      if (nodos_ < 0) break;
      excluido_[static_cast<std::size_t>(p)] = 1;
      excluidosAqui.push_back(p);
    }
    Deshaz();
  }

  Mascara unos_{};
  std::vector<int> listaUnos_;
  std::vector<Mascara> primos_;
  std::vector<std::vector<int>> cubridores_;
  std::vector<char> excluido_;
  int mejor_ = 0;
  long nodos_ = 0;
};

struct Resultado {
  int heuristica = 0, minimo = -1, mejorVisto = 0;
};

Resultado Mide(int n, const std::vector<Entrada>& tabla, unsigned semilla, long presupuesto = 200'000) {
  auto g = std::make_shared<std::mt19937>(semilla);
  Minimizador z([g](int limite) { return std::uniform_int_distribution<int>(0, limite - 1)(*g); });
  Resultado r;
  r.heuristica = static_cast<int>(z.Resuelve(n, tabla).size());
  Exacto e(n, tabla, z.Niveles());
  r.minimo = e.Minimo(r.heuristica, presupuesto);
  r.mejorVisto = e.Mejor();
  return r;
}

}  // namespace

int main() {
  std::printf("vars  functions  reached-minimum  worst-excess  mean-excess  undecided\n");
  std::mt19937 g(20261217);
  for (int n = 3; n <= 8; ++n) {
    const int funciones = n <= 6 ? 300 : n == 7 ? 200 : 100;
    int alcanzado = 0, peor = 0, decididas = 0, sinDecidir = 0;
    long excesoTotal = 0;
    for (int f = 0; f < funciones; ++f) {
      const double pUno = std::uniform_real_distribution<double>(0.2, 0.7)(g);
      const double pX = f % 3 == 0 ? std::uniform_real_distribution<double>(0.0, 0.3)(g) : 0.0;
      std::vector<Entrada> t(static_cast<std::size_t>(1 << n), ENTRADA_CERO);
      for (auto& e : t) {
        const double u = std::uniform_real_distribution<double>(0.0, 1.0)(g);
        e = u < pUno ? ENTRADA_UNO : u < pUno + pX ? ENTRADA_X : ENTRADA_CERO;
      }
      if (std::count(t.begin(), t.end(), ENTRADA_UNO) == 0) t[0] = ENTRADA_UNO;
      const Resultado r = Mide(n, t, static_cast<unsigned>(n * 1000 + f));
      if (r.minimo < 0) {
        ++sinDecidir;
        continue;
      }
      ++decididas;
      const int exceso = r.heuristica - r.minimo;
      alcanzado += exceso == 0;
      peor = std::max(peor, exceso);
      excesoTotal += exceso;
    }
    std::printf("%4d  %9d  %14.1f%%  %12d  %11.3f  %9d\n", n, funciones,
                decididas ? 100.0 * alcanzado / decididas : 0.0, peor,
                decididas ? static_cast<double>(excesoTotal) / decididas : 0.0, sinDecidir);
    std::fflush(stdout);
  }
  const struct {
    const char* nombre;
    std::vector<Entrada> tabla;
  } especiales[] = {
      {"a: half ones", casos::MitadUnos()},
      {"d: ones and don't cares", casos::UnosEIndiferentes()},
      {"e: symmetric 1,3,4,5,7", casos::Simetrica()},
  };
  for (const auto& e : especiales) {
    const auto inicio = std::chrono::steady_clock::now();
    const Resultado r = Mide(8, e.tabla, 1, 2'000'000);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    if (r.minimo < 0)
      std::printf("%s: search %d terms, minimum not settled within the node budget, best cover seen %d (%.1f s)\n",
                  e.nombre, r.heuristica, r.mejorVisto, s);
    else
      std::printf("%s: search %d terms, minimum %d (%.1f s)\n", e.nombre, r.heuristica, r.minimo, s);
  }
  return 0;
}
