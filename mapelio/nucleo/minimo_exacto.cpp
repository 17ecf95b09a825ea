#include "mapelio/nucleo/minimo_exacto.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>

#include "mapelio/nucleo/minimizador.h"

namespace {

// A set of minterms, one bit each (256 bits).
using Minterms = std::array<std::uint64_t, 4>;

bool Vacio(const Minterms& a) { return (a[0] | a[1] | a[2] | a[3]) == 0; }
bool Tiene(const Minterms& a, int m) { return (a[static_cast<std::size_t>(m >> 6)] >> (m & 63)) & 1; }
void Pon(Minterms& a, int m) { a[static_cast<std::size_t>(m >> 6)] |= std::uint64_t{1} << (m & 63); }
void Quita(Minterms& a, int m) { a[static_cast<std::size_t>(m >> 6)] &= ~(std::uint64_t{1} << (m & 63)); }
Minterms Y(const Minterms& a, const Minterms& b) { return {a[0] & b[0], a[1] & b[1], a[2] & b[2], a[3] & b[3]}; }
Minterms Menos(const Minterms& a, const Minterms& b) {
  return {a[0] & ~b[0], a[1] & ~b[1], a[2] & ~b[2], a[3] & ~b[3]};
}
bool Dentro(const Minterms& a, const Minterms& b) {  // a is a subset of b
  return ((a[0] & ~b[0]) | (a[1] & ~b[1]) | (a[2] & ~b[2]) | (a[3] & ~b[3])) == 0;
}
int Cuenta(const Minterms& a) {
  return std::popcount(a[0]) + std::popcount(a[1]) + std::popcount(a[2]) + std::popcount(a[3]);
}
// Calls f(m) for every minterm of the set, in increasing order.
template <typename F>
void ParaCada(const Minterms& a, F&& f) {
  for (std::size_t w = 0; w < 4; ++w)
    for (std::uint64_t x = a[w]; x; x &= x - 1) f(static_cast<int>(w * 64) + std::countr_zero(x));
}

// A set of primes, one bit each.
using Primos = std::vector<std::uint64_t>;
bool TienePrimo(const Primos& a, int p) { return (a[static_cast<std::size_t>(p >> 6)] >> (p & 63)) & 1; }
void QuitaPrimo(Primos& a, int p) { a[static_cast<std::size_t>(p >> 6)] &= ~(std::uint64_t{1} << (p & 63)); }

// Minterms a term covers, restricted to `dentro`.
Minterms MintermsDe(const std::string& termino, int numVar, const Minterms& dentro) {
  std::uint8_t guiones = 0, valor = 0;
  for (int i = 0; i < numVar; ++i) {
    const auto bit = static_cast<std::uint8_t>(1u << (numVar - 1 - i));
    if (termino[static_cast<std::size_t>(i)] == '-')
      guiones |= bit;
    else if (termino[static_cast<std::size_t>(i)] == '1')
      valor |= bit;
  }
  Minterms r{};
  std::uint8_t sub = 0;
  do {  // every subset of the dashes
    const int m = valor | sub;
    if (Tiene(dentro, m)) Pon(r, m);
    sub = static_cast<std::uint8_t>((sub - guiones) & guiones);
  } while (sub != 0);
  return r;
}

int Literales(const std::string& t) {
  return static_cast<int>(std::count_if(t.begin(), t.end(), [](char c) { return c != '-'; }));
}

// Weighted set cover by depth-first branch and bound. A term costs more than all literals of
// any cover together, so the order of costs is: fewer terms, then fewer literals.
class Cobertor {
 public:
  static constexpr int COSTE_TERMINO = 4096;  // above 256 terms x 8 literals

  Cobertor(std::vector<Minterms> cubre, std::vector<int> coste) : cubre_(std::move(cubre)), coste_(std::move(coste)) {
    const int n = static_cast<int>(cubre_.size());
    palabras_ = static_cast<std::size_t>((n + 63) / 64);
    parte_.assign(cubre_.size(), {});
    cubridoresFila_.assign(256 * palabras_, 0);
    for (int p = 0; p < n; ++p)
      ParaCada(cubre_[static_cast<std::size_t>(p)],
               [&](int m) { cubridores_[static_cast<std::size_t>(m)].push_back(p); });
  }

  // Chosen primes of the cheapest cover of `filas`; `demostrada` false when the budget ran
  // out before the search finished.
  std::vector<int> Resuelve(const Minterms& filas, long presupuesto, bool& demostrada, const AvisoDeAvance& aviso) {
    aviso_ = &aviso;
    mejor_.clear();
    elegidos_.clear();
    nodos_ = presupuesto;
    Primos activos(palabras_, 0);
    for (std::size_t p = 0; p < cubre_.size(); ++p)
      if (!Vacio(Y(cubre_[p], filas))) activos[p >> 6] |= std::uint64_t{1} << (p & 63);
    // The search runs under a ceiling on the number of terms, raised one at a time from the
    // bound at the root: a tight ceiling prunes hardest, and the first ceiling that admits a
    // cover gives the minimum number of terms (the search then still lowers the literals).
    // Every ceiling's root starts from the rows, primes and forced primes that the
    // reductions leave: they do not depend on the ceiling, so they are worked out once.
    // The chosen primes stay at the front of `elegidos_`.
    Minterms raiz = filas;
    int costeRaiz = 0;
    for (bool cambio = true; cambio;)
      cambio = Forzados(raiz, activos, costeRaiz) && !Vacio(raiz) && Dominados(raiz, activos);
    const std::size_t forzados = elegidos_.size();
    cotaRaiz_ = -1;
    for (long techo = 0; mejor_.empty() && nodos_ >= 0;) {
      mejorCoste_ = static_cast<int>((techo + 1) * COSTE_TERMINO);
      cotaTecho_ = -1;
      Busca(raiz, activos, costeRaiz);
      if (cotaTecho_ < 0) break;  // no cover at all
      techo = std::max(techo + 1, cotaRaiz_ / COSTE_TERMINO);
    }
    demostrada = nodos_ >= 0;
    if (mejor_.empty()) {  // the forced primes, and the rest greedily
      mejor_.assign(elegidos_.begin(), elegidos_.begin() + static_cast<std::ptrdiff_t>(forzados));
      for (int p : Voraz(raiz, activos)) mejor_.push_back(p);
    }
    if (!demostrada) QuitaSobrantes(filas, mejor_);
    return mejor_;
  }

  // Drops, dearest first, every prime whose rows the others also cover (a cover left by an
  // exhausted budget may hold some; a minimum one never does).
  void QuitaSobrantes(const Minterms& filas, std::vector<int>& cobertura) const {
    std::sort(cobertura.begin(), cobertura.end(),
              [&](int a, int b) { return coste_[static_cast<std::size_t>(a)] > coste_[static_cast<std::size_t>(b)]; });
    for (std::size_t i = 0; i < cobertura.size();) {
      Minterms otras{};
      for (std::size_t j = 0; j < cobertura.size(); ++j)
        if (j != i)
          for (std::size_t w = 0; w < 4; ++w) otras[w] |= cubre_[static_cast<std::size_t>(cobertura[j])][w];
      if (Dentro(filas, otras))
        cobertura.erase(cobertura.begin() + static_cast<std::ptrdiff_t>(i));
      else
        ++i;
    }
  }

  // A cover by repeatedly taking the prime with the most uncovered rows (cheapest on ties).
  std::vector<int> Voraz(Minterms filas, const Primos& activos) const {
    std::vector<int> r;
    while (!Vacio(filas)) {
      int elegido = -1, mas = 0;
      for (std::size_t p = 0; p < cubre_.size(); ++p) {
        if (!TienePrimo(activos, static_cast<int>(p))) continue;
        const int k = Cuenta(Y(cubre_[p], filas));
        if (k > mas || (k == mas && k > 0 && coste_[p] < coste_[static_cast<std::size_t>(elegido)])) {
          mas = k;
          elegido = static_cast<int>(p);
        }
      }
      if (elegido < 0) break;
      r.push_back(elegido);
      filas = Menos(filas, cubre_[static_cast<std::size_t>(elegido)]);
    }
    return r;
  }

 private:
  void Elige(int p, Minterms& filas, Primos& activos, int& coste) {
    elegidos_.push_back(p);
    coste += coste_[static_cast<std::size_t>(p)];
    filas = Menos(filas, cubre_[static_cast<std::size_t>(p)]);
    QuitaPrimo(activos, p);
  }

  void Busca(Minterms filas, Primos activos, int coste) {
    const std::size_t base = elegidos_.size();
    ++profundidad_;
    Explora(filas, activos, coste);
    --profundidad_;
    elegidos_.resize(base);
  }

  // Primes still usable that cover row m.
  std::uint64_t* FilaPrimos(int m) { return &cubridoresFila_[static_cast<std::size_t>(m) * palabras_]; }

  // Lower bound on the cost of covering `filas`: ones that share no usable prime each need a
  // prime of their own, at least the cheapest of theirs. Three greedy choices of such
  // independent ones are tried (fewest primes first, in two tie orders; fewest neighbours left
  // first) and the best bound is returned; all sets are kept in `independientes_`.
  long CotaInferior(const Minterms& filas) {
    std::vector<std::pair<int, int>>& orden = orden_;  // (primes, row)
    orden.clear();
    ParaCada(filas, [&](int m) {
      Minterms& v = vecinos_[static_cast<std::size_t>(m)];
      v = {};
      int barato = std::numeric_limits<int>::max(), k = 0;
      const std::uint64_t* s = FilaPrimos(m);
      for (std::size_t w = 0; w < palabras_; ++w)
        for (std::uint64_t x = s[w]; x; x &= x - 1) {
          const auto p = w * 64 + static_cast<std::size_t>(std::countr_zero(x));
          const Minterms& c = parte_[p];
          for (std::size_t i = 0; i < 4; ++i) v[i] |= c[i];
          barato = std::min(barato, coste_[p]);
          ++k;
        }
      masBarato_[static_cast<std::size_t>(m)] = barato;
      orden.push_back({k, m});
    });
    std::sort(orden.begin(), orden.end());

    // Fewest primes first, ties once by increasing and once by decreasing minterm: the two
    // walks pick different sets on symmetric functions, and both sets feed the pruning.
    auto PorOrden = [&](bool creciente) {
      Independientes r;
      Minterms quedan = filas;
      auto Toma = [&](int m) {
        if (!Tiene(quedan, m)) return;
        r.cota += masBarato_[static_cast<std::size_t>(m)];
        Pon(r.filas, m);
        quedan = Menos(quedan, vecinos_[static_cast<std::size_t>(m)]);
      };
      for (std::size_t i = 0; i < orden.size();) {
        std::size_t j = i;
        while (j < orden.size() && orden[j].first == orden[i].first) ++j;
        if (creciente)
          for (std::size_t x = i; x < j; ++x) Toma(orden[x].second);
        else
          for (std::size_t x = j; x > i; --x) Toma(orden[x - 1].second);
        i = j;
      }
      return r;
    };
    independientes_[0] = PorOrden(true);
    independientes_[1] = PorOrden(false);

    return std::max(independientes_[0].cota, independientes_[1].cota);
  }

  // Forces the prime of every row that only one usable prime covers. False when some row has
  // none left (no cover below this node).
  bool Forzados(Minterms& filas, Primos& activos, int& coste) {
    bool imposible = false;
    ParaCada(filas, [&](int m) {
      if (imposible || !Tiene(filas, m)) return;
      int cuantos = 0, unico = -1;
      for (int p : cubridores_[static_cast<std::size_t>(m)])
        if (TienePrimo(activos, p)) {
          unico = p;
          if (++cuantos > 1) break;
        }
      if (cuantos == 0) imposible = true;
      if (cuantos == 1) Elige(unico, filas, activos, coste);
    });
    return !imposible;
  }

  // Drops a prime whose remaining rows a cheaper or equal prime also covers, and a row whose
  // primes all cover another row, since covering the other covers it. Refills `parte_` and
  // the rows' usable primes on the way. True when anything was dropped.
  bool Dominados(Minterms& filas, Primos& activos) {
    bool cambio = false;
    std::vector<int>& lista = lista_;
    lista.clear();
    for (std::size_t w = 0; w < palabras_; ++w)
      for (std::uint64_t x = activos[w]; x; x &= x - 1) {
        const int p = static_cast<int>(w * 64) + std::countr_zero(x);
        parte_[static_cast<std::size_t>(p)] = Y(cubre_[static_cast<std::size_t>(p)], filas);
        if (Vacio(parte_[static_cast<std::size_t>(p)]))
          QuitaPrimo(activos, p);
        else
          lista.push_back(p);
      }
    for (int p : lista) {
      const auto& a = parte_[static_cast<std::size_t>(p)];
      const int cp = coste_[static_cast<std::size_t>(p)];
      // A prime that covers all of p's rows covers its lowest one.
      int primera = 0;
      ParaCada(a, [&](int m) { primera = m; });
      for (int q : cubridores_[static_cast<std::size_t>(primera)]) {
        if (q == p || !TienePrimo(activos, q)) continue;
        const int cq = coste_[static_cast<std::size_t>(q)];
        if (cq > cp || !Dentro(a, parte_[static_cast<std::size_t>(q)])) continue;
        // Of two primes with the same ones and the same cost, the first stays.
        if (cq == cp && a == parte_[static_cast<std::size_t>(q)] && q > p) continue;
        QuitaPrimo(activos, p);
        cambio = true;
        break;
      }
    }

    ParaCada(filas, [&](int m) {
      std::uint64_t* s = FilaPrimos(m);
      std::fill(s, s + palabras_, std::uint64_t{0});
      for (int p : cubridores_[static_cast<std::size_t>(m)])
        if (TienePrimo(activos, p)) s[static_cast<std::size_t>(p >> 6)] |= std::uint64_t{1} << (p & 63);
    });
    // Row m1 goes when the primes of another row m2 all cover it; such an m1 lies among
    // the rows of any one prime of m2.
    const Minterms todas = filas;
    ParaCada(todas, [&](int m2) {
      if (!Tiene(filas, m2)) return;
      const std::uint64_t* s2 = FilaPrimos(m2);
      std::size_t w0 = 0;
      while (w0 < palabras_ && s2[w0] == 0) ++w0;
      if (w0 == palabras_) return;
      const auto p0 = w0 * 64 + static_cast<std::size_t>(std::countr_zero(s2[w0]));
      ParaCada(Y(parte_[p0], filas), [&](int m1) {
        if (m1 == m2 || !Tiene(filas, m1) || !Tiene(filas, m2)) return;
        const std::uint64_t* s1 = FilaPrimos(m1);
        bool dentro = true, igual = true;
        for (std::size_t w = 0; w < palabras_ && dentro; ++w) {
          dentro = (s2[w] & ~s1[w]) == 0;
          igual = igual && s2[w] == s1[w];
        }
        if (!dentro || (igual && m2 > m1)) return;
        Quita(filas, m1);  // every prime that covers m2 covers m1
        cambio = true;
      });
    });
    return cambio;
  }

  void Explora(Minterms& filas, Primos& activos, int coste) {
    if (--nodos_ < 0) return;
    if (nodos_ % NODOS_ENTRE_AVISOS == 0 && *aviso_) (*aviso_)();
    long cota = 0;
    bool recortado = false;  // primes were left out for the ceiling
    // The root's bounds: before any prime is left out for the ceiling, a bound on every
    // cover; after, only on the covers below the ceiling.
    auto AnotaRaiz = [&](long valor) {
      if (profundidad_ != 1) return;
      cotaTecho_ = std::max(cotaTecho_, valor);
      if (!recortado) cotaRaiz_ = std::max(cotaRaiz_, valor);
    };
    for (bool limite = true; limite;) {
      // Reductions until nothing changes: ones with a single prime force it; a prime whose
      // remaining ones a cheaper or equal prime also covers is dropped; a one whose primes all
      // cover another one is dropped, since covering the other covers it.
      for (bool cambio = true; cambio;) {
        if (!Forzados(filas, activos, coste)) return;
        if (coste >= mejorCoste_) {
          AnotaRaiz(coste);
          return;
        }
        if (Vacio(filas)) {
          mejorCoste_ = coste;
          mejor_ = elegidos_;
          return;
        }
        cambio = Dominados(filas, activos);
      }

      cota = coste + CotaInferior(filas);
      AnotaRaiz(cota);
      if (cota >= mejorCoste_) return;
      // A prime that would lift a bound to the best cost can be left out: it covers at most
      // one of the independent ones, whose cheapest prime it replaces in that bound.
      limite = false;
      for (const auto& [juego, valor] : independientes_)
        for (std::size_t w = 0; w < palabras_; ++w)
          for (std::uint64_t x = activos[w]; x; x &= x - 1) {
            const int p = static_cast<int>(w * 64) + std::countr_zero(x);
            long con = coste + valor + coste_[static_cast<std::size_t>(p)];
            const Minterms comun = Y(parte_[static_cast<std::size_t>(p)], juego);
            if (!Vacio(comun)) {
              int i = 0;
              ParaCada(comun, [&](int m) { i = m; });
              con -= masBarato_[static_cast<std::size_t>(i)];
            }
            if (con >= mejorCoste_) {
              QuitaPrimo(activos, p);
              limite = true;
              recortado = true;
            }
          }
    }

    // Branch on the one with the fewest primes: each of them in turn, larger and cheaper
    // first; once a prime has been tried, the later branches leave it out.
    int fila = -1, menos = std::numeric_limits<int>::max();
    ParaCada(filas, [&](int m) {
      const std::uint64_t* s = FilaPrimos(m);
      int k = 0;
      for (std::size_t w = 0; w < palabras_; ++w) k += std::popcount(s[w]);
      if (k < menos) {
        menos = k;
        fila = m;
      }
    });
    std::vector<std::pair<int, int>> opciones;  // (order key, prime)
    const std::uint64_t* s = FilaPrimos(fila);
    for (std::size_t w = 0; w < palabras_; ++w)
      for (std::uint64_t x = s[w]; x; x &= x - 1) {
        const int p = static_cast<int>(w * 64) + std::countr_zero(x);
        opciones.push_back(
            {-Cuenta(parte_[static_cast<std::size_t>(p)]) * COSTE_TERMINO * 2 + coste_[static_cast<std::size_t>(p)],
             p});
      }
    std::sort(opciones.begin(), opciones.end());
    for (const auto& [clave, p] : opciones) {
      Minterms f = filas;
      Primos a = activos;
      int c = coste;
      const std::size_t base = elegidos_.size();
      Elige(p, f, a, c);
      ++profundidad_;
      Explora(f, a, c);
      --profundidad_;
      elegidos_.resize(base);
      // A cover as cheap as this node's bound ends the node, one as cheap as the root's bound
      // ends the search: no branch can do better.
      if (nodos_ < 0 || cota >= mejorCoste_ || cotaTecho_ >= mejorCoste_) return;
      QuitaPrimo(activos, p);
    }
  }

  // Scratch of one node, refilled by every node before it branches.
  std::vector<Minterms> parte_;                // per prime: the rows it covers
  std::vector<std::uint64_t> cubridoresFila_;  // per row: the usable primes covering it
  std::array<Minterms, 256> vecinos_{};
  std::array<int, 256> masBarato_{};
  struct Independientes {
    Minterms filas{};
    long cota = 0;
  };
  std::array<Independientes, 2> independientes_{};
  long cotaRaiz_ = -1;   // lower bound on every cover, found at the root; -1 until known
  long cotaTecho_ = -1;  // lower bound on the covers below the current ceiling
  int profundidad_ = 0;
  std::vector<std::pair<int, int>> orden_;
  std::vector<int> lista_;
  std::vector<Minterms> cubre_;
  std::vector<int> coste_;
  std::array<std::vector<int>, 256> cubridores_;
  std::size_t palabras_ = 0;
  int mejorCoste_ = 0;
  std::vector<int> mejor_;
  std::vector<int> elegidos_;
  long nodos_ = 0;
  const AvisoDeAvance* aviso_ = nullptr;
};

// Primes of the ones and don't cares of a table, every level, most dashes first.
std::vector<std::string> PrimosDe(int numVar, const std::vector<Entrada>& tabla) {
  Minimizador z([](int) { return 0; });
  z.ConstruyePrimos(numVar, tabla);
  std::vector<std::string> r;
  for (int k = 8; k >= 0; --k)
    for (const auto& t : z.Niveles()[static_cast<std::size_t>(k)]) r.push_back(t);
  return r;
}

std::vector<int> MintermsIguales(int numVar, const std::vector<Entrada>& tabla, bool unos) {
  std::vector<int> r;
  for (int m = 0; m < (1 << numVar) && static_cast<std::size_t>(m) < tabla.size(); ++m) {
    const Entrada e = tabla[static_cast<std::size_t>(m)];
    if (unos ? e == ENTRADA_UNO : (e == ENTRADA_CERO || e == ENTRADA_INDEFINIDA)) r.push_back(m);
  }
  return r;
}

// The primes in the given order, each essential when it is the only one covering some one.
std::vector<ImplicantePrimo> MarcaEsenciales(int numVar, const std::vector<int>& unos,
                                             const std::vector<std::string>& primos) {
  Minterms filas{};
  for (int m : unos) Pon(filas, m);
  std::array<int, 256> cubridores{};
  std::vector<Minterms> cubre;
  for (const auto& t : primos) {
    cubre.push_back(MintermsDe(t, numVar, filas));
    ParaCada(cubre.back(), [&](int m) { ++cubridores[static_cast<std::size_t>(m)]; });
  }
  std::vector<ImplicantePrimo> r;
  for (std::size_t i = 0; i < primos.size(); ++i) {
    bool esencial = false;
    ParaCada(cubre[i], [&](int m) { esencial = esencial || cubridores[static_cast<std::size_t>(m)] == 1; });
    r.push_back({primos[i], esencial});
  }
  return r;
}

}  // namespace

CoberturaMinima CubreMinimo(int numVar, const std::vector<int>& unos, const std::vector<std::string>& primos,
                            long presupuesto, const AvisoDeAvance& aviso) {
  CoberturaMinima r;
  if (numVar < NUMVAR_MINIMO || numVar > NUMVAR_MAXIMO) return r;
  Minterms filas{};
  for (int m : unos)
    if (m >= 0 && m < (1 << numVar)) Pon(filas, m);

  std::vector<Minterms> cubre;
  std::vector<int> coste;
  std::vector<std::size_t> origen;  // index in `primos`
  Minterms alcanzables{};
  for (std::size_t i = 0; i < primos.size(); ++i) {
    if (primos[i].size() != static_cast<std::size_t>(numVar)) continue;
    const Minterms c = MintermsDe(primos[i], numVar, filas);
    if (Vacio(c)) continue;
    for (std::size_t w = 0; w < 4; ++w) alcanzables[w] |= c[w];
    cubre.push_back(c);
    coste.push_back(Cobertor::COSTE_TERMINO + Literales(primos[i]));
    origen.push_back(i);
  }
  filas = Y(filas, alcanzables);
  if (Vacio(filas)) return r;

  Cobertor cobertor(std::move(cubre), coste);
  std::vector<int> elegidos = cobertor.Resuelve(filas, presupuesto, r.demostrada, aviso);
  // Larger groups first, then in the order of the given list.
  std::sort(elegidos.begin(), elegidos.end(), [&](int a, int b) {
    const int ca = coste[static_cast<std::size_t>(a)], cb = coste[static_cast<std::size_t>(b)];
    return ca != cb ? ca < cb : origen[static_cast<std::size_t>(a)] < origen[static_cast<std::size_t>(b)];
  });
  for (int p : elegidos) {
    r.terminos.push_back(primos[origen[static_cast<std::size_t>(p)]]);
    r.literales += coste[static_cast<std::size_t>(p)] - Cobertor::COSTE_TERMINO;
  }
  return r;
}

CoberturaMinima MinimaSumaDeProductos(int numVar, const std::vector<Entrada>& tabla, const AvisoDeAvance& aviso) {
  const std::vector<int> unos = MintermsIguales(numVar, tabla, true);
  if (unos.empty()) return {};
  return CubreMinimo(numVar, unos, PrimosDe(numVar, tabla), PRESUPUESTO_NODOS, aviso);
}

CoberturaMinima MinimoProductoDeSumas(int numVar, const std::vector<Entrada>& tabla, const AvisoDeAvance& aviso) {
  // The complement: zeros become ones, ones zeros, don't cares stay.
  std::vector<Entrada> complemento(tabla.size(), ENTRADA_X);
  for (std::size_t m = 0; m < tabla.size(); ++m) {
    if (tabla[m] == ENTRADA_UNO) complemento[m] = ENTRADA_CERO;
    if (tabla[m] == ENTRADA_CERO || tabla[m] == ENTRADA_INDEFINIDA) complemento[m] = ENTRADA_UNO;
  }
  return MinimaSumaDeProductos(numVar, complemento, aviso);
}

std::vector<ImplicantePrimo> ImplicantesPrimos(int numVar, const std::vector<Entrada>& tabla) {
  if (numVar < NUMVAR_MINIMO || numVar > NUMVAR_MAXIMO) return {};
  return MarcaEsenciales(numVar, MintermsIguales(numVar, tabla, true), PrimosDe(numVar, tabla));
}

Soluciones ResuelveConMinimos(Minimizador& z, int numVar, const std::vector<Entrada>& tabla,
                              const AvisoDeAvance& aviso) {
  Soluciones s;
  z.ConstruyePrimos(numVar, tabla);
  const std::vector<int> unos = MintermsIguales(z.NumVar(), tabla, true);
  if (unos.empty()) return s;
  std::vector<std::string> primos;
  for (int k = 8; k >= 0; --k)
    for (const auto& t : z.Niveles()[static_cast<std::size_t>(k)]) primos.push_back(t);
  s.minimaSOP = CubreMinimo(z.NumVar(), unos, primos, PRESUPUESTO_NODOS, aviso);

  // The isolated ones belong to every cover; the search's goal leaves them out.
  const std::vector<std::string> aislados = z.UnosAislados();
  std::optional<Minimizador::Objetivo> objetivo;
  if (s.minimaSOP.demostrada)
    objetivo = Minimizador::Objetivo{static_cast<int>(s.minimaSOP.terminos.size() - aislados.size()),
                                     s.minimaSOP.literales - static_cast<int>(aislados.size()) * z.NumVar()};
  s.karnaugh = z.BuscaCobertura(0, objetivo);
  for (const auto& t : aislados) s.karnaugh.push_back(t);
  // An exhausted budget may leave a cover worse than the search's: the better one is shown.
  const int literalesBusqueda = CuentaLiterales(s.karnaugh);
  if (!s.minimaSOP.demostrada &&
      (s.karnaugh.size() < s.minimaSOP.terminos.size() ||
       (s.karnaugh.size() == s.minimaSOP.terminos.size() && literalesBusqueda < s.minimaSOP.literales))) {
    // Its terms are primes; the cheapest cover among them alone also drops any redundant one.
    s.minimaSOP = CubreMinimo(z.NumVar(), unos, s.karnaugh, PRESUPUESTO_NODOS, aviso);
    s.minimaSOP.demostrada = false;
  }
  s.karnaughMinima = s.minimaSOP.demostrada && s.karnaugh.size() == s.minimaSOP.terminos.size() &&
                     CuentaLiterales(s.karnaugh) == s.minimaSOP.literales;

  s.minimaPOS = MinimoProductoDeSumas(z.NumVar(), tabla, aviso);

  s.primos = MarcaEsenciales(z.NumVar(), unos, primos);
  return s;
}
