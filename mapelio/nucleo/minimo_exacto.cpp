#include "mapelio/nucleo/minimo_exacto.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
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
// Bits set in a word, without relying on a processor instruction the baseline may lack.
int Bits(std::uint64_t x) {
  x = x - ((x >> 1) & 0x5555555555555555ull);
  x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
  x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0full;
  return static_cast<int>((x * 0x0101010101010101ull) >> 56);
}
int Cuenta(const Minterms& a) { return Bits(a[0]) + Bits(a[1]) + Bits(a[2]) + Bits(a[3]); }
// Calls f(m) for every minterm of the set, in increasing order.
template <typename F>
void ParaCada(const Minterms& a, F&& f) {
  for (std::size_t w = 0; w < 4; ++w)
    for (std::uint64_t x = a[w]; x; x &= x - 1) f(static_cast<int>(w * 64) + std::countr_zero(x));
}

// A set of primes, one bit each.
using Primos = std::vector<std::uint64_t>;
void QuitaPrimo(Primos& a, int p) { a[static_cast<std::size_t>(p >> 6)] &= ~(std::uint64_t{1} << (p & 63)); }
template <typename F>
void ParaCadaPrimo(const Primos& a, F&& f) {
  for (std::size_t w = 0; w < a.size(); ++w)
    for (std::uint64_t x = a[w]; x; x &= x - 1) f(static_cast<int>(w * 64) + std::countr_zero(x));
}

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

// Lagrangian multipliers: one per row (minterm), and one for the limit on the number of terms.
struct Multiplicadores {
  std::array<double, 256> fila{};
  double terminos = 0;
};

// Minimum cover by depth-first branch and bound: fewest terms, then fewest literals. The
// search runs twice: first for the fewest terms (every prime costs 1), then, allowed no more
// terms than that, for the fewest literals (every prime costs its literals).
//
// Every node first shrinks its problem to the cyclic core: a row only one prime covers forces
// that prime, a prime whose rows a prime with no more literals also covers goes, and a row
// whose primes all cover another row goes. Its lower bound is the Lagrangian relaxation of
// the cover (and of the limit on terms), improved by subgradient steps from the multipliers
// its parent ended with. The same multipliers leave out every prime whose use alone would
// lift the bound to the best cover known, and force every prime whose absence would. A core
// that falls apart into blocks sharing no prime is solved block by block. Otherwise the node
// branches on the row with the fewest primes, trying the primes in order of their reduced
// cost; a greedy cover guided by the multipliers gives each node a cover to beat.
class Cobertor {
 public:
  static constexpr long INFINITO = std::numeric_limits<long>::max() / 4;
  static constexpr double PASO_TERMINOS = 0.005;

  Cobertor(std::vector<Minterms> cubre, std::vector<int> literales, const LimitesMinimo& limites)
      : cubre_(std::move(cubre)), literales_(literales.begin(), literales.end()), limites_(limites) {
    palabras_ = (cubre_.size() + 63) / 64;
    parte_.resize(cubre_.size());
    unos_.assign(cubre_.size(), 1);
    cubridoresFila_.assign(256 * palabras_, 0);
    cubridores_.assign(256 * palabras_, 0);
    for (std::size_t p = 0; p < cubre_.size(); ++p)
      ParaCada(cubre_[p], [&](int m) {
        cubridores_[static_cast<std::size_t>(m) * palabras_ + (p >> 6)] |= std::uint64_t{1} << (p & 63);
      });
    inicio_ = std::chrono::steady_clock::now();
  }

  struct Resultado {
    std::vector<int> cobertura;
    bool demostrada = true;
    long cotaTerminos = 0;  // fewest terms proven for any cover
  };

  // Cheapest cover of `filas`. `conocida`, a cover known beforehand (primes by index), starts
  // the search as the cover to beat when it is cheaper than a greedy one.
  Resultado Resuelve(const Minterms& filas, std::vector<int> conocida) {
    Resultado r;
    Primos activos(palabras_, 0);
    for (std::size_t p = 0; p < cubre_.size(); ++p)
      if (!Vacio(Y(cubre_[p], filas))) activos[p >> 6] |= std::uint64_t{1} << (p & 63);

    // Most functions, and the symmetric ones whose cores are all alike, are proven by the
    // quick search within its budget of nodes; the rest go on to the Lagrangian search,
    // starting from what the quick one proved and found.
    Resultado rapida{{}, false, 0};
    if (limites_.nodosRapida > 0) rapida = BuscaRapida(filas, activos, limites_.nodosRapida);
    if (rapida.demostrada) return rapida;
    std::vector<int> mejor = Voraz(filas, activos, nullptr, literales_);
    for (std::vector<int>* otra : {&rapida.cobertura, &conocida})
      if (!otra->empty() && CubreTodo(filas, *otra)) {
        QuitaSobrantes(filas, *otra);
        if (Menor(*otra, mejor)) mejor = std::move(*otra);
      }

    // The fewest terms, by rising ceilings: a search for covers of at most t terms, from the
    // bound at the root up. A tight ceiling prunes hardest, and the first that admits a cover
    // gives the fewest terms; the best cover known ends the climb.
    Multiplicadores u;
    IniciaMultiplicadores(filas, activos, unos_, u);
    std::vector<int> hallada;
    cotaRaiz_ = std::max(rapida.cotaTerminos, 1L);
    objetivoRaiz_ = static_cast<long>(mejor.size());
    for (long t = cotaRaiz_; t < static_cast<long>(mejor.size()) && !interrumpida_;) {
      raiz_ = true;
      if (Busca(filas, activos, t + 1, INFINITO, unos_, u, hallada) < INFINITO) {
        mejor = std::move(hallada);
        break;
      }
      if (interrumpida_) break;
      // The next ceiling's root starts from the multipliers this one ended with.
      u = uRaiz_;
      raizCaliente_ = true;
      t = std::max(t + 1, cotaRaiz_);  // no cover of t terms, nor below the root's bound
      cotaRaiz_ = t;
    }
    const long terminos = static_cast<long>(mejor.size());
    if (!interrumpida_) {
      // The fewest literals among the covers of that many terms.
      objetivoRaiz_ = 0;
      raizCaliente_ = false;
      IniciaMultiplicadores(filas, activos, literales_, u);
      raiz_ = true;
      cotaRaiz_ = terminos;
      if (Busca(filas, activos, Coste(mejor, literales_), terminos, literales_, u, hallada) < INFINITO)
        mejor = std::move(hallada);
    }
    r.demostrada = !interrumpida_;
    if (!r.demostrada) QuitaSobrantes(filas, mejor);
    r.cobertura = std::move(mejor);
    r.cotaTerminos = r.demostrada ? static_cast<long>(r.cobertura.size()) : std::max(cotaRaiz_, 1L);
    return r;
  }

 private:
  using Costes = std::vector<long>;

  // The quick search: depth-first branch and bound on one cost, a term above all the literals
  // of any cover together, so that the cheapest cover has the fewest terms and among those the
  // fewest literals. Its bound counts rows that share no prime (each needs a prime of its
  // own); cheap per node, and exact at once where the core is as regular as a symmetric
  // function's. Like the main search it rises through ceilings on the number of terms from the
  // root's bound. Gives up after `presupuesto` nodes: then `demostrada` is false, `cobertura`
  // holds the best cover found (maybe none) and `cotaTerminos` the fewest terms it proved.
  static constexpr long PESO_TERMINO = 4096;  // above 256 terms of 8 literals

  Resultado BuscaRapida(const Minterms& filas, const Primos& todos, long presupuesto) {
    pesos_.resize(cubre_.size());
    for (std::size_t p = 0; p < cubre_.size(); ++p) pesos_[p] = PESO_TERMINO + literales_[p];
    presupuestoRapida_ = presupuesto;
    elegidos_.clear();
    mejorRapida_.clear();
    // The reductions at the root do not depend on the ceiling: worked out once.
    Primos activos = todos;
    Minterms raiz = filas;
    for (bool cambio = true; cambio;)
      cambio = Forzados(raiz, activos, elegidos_) && !Vacio(raiz) && Dominados(raiz, activos);
    const long pesoRaiz = Coste(elegidos_, pesos_);
    cotaRaizRapida_ = 0;
    long refutado = 0;  // no cover has this many terms or fewer
    for (long techo = 0; mejorRapida_.empty() && presupuestoRapida_ >= 0 && !interrumpida_;) {
      pesoMejor_ = (techo + 1) * PESO_TERMINO;
      cotaTecho_ = -1;
      ExploraRapida(raiz, activos, pesoRaiz, true);
      if (cotaTecho_ < 0 || presupuestoRapida_ < 0 || interrumpida_) break;
      if (mejorRapida_.empty()) refutado = techo;
      techo = std::max(techo + 1, cotaRaizRapida_ / PESO_TERMINO);
    }
    Resultado r;
    r.cobertura = mejorRapida_;
    r.demostrada = !mejorRapida_.empty() && presupuestoRapida_ >= 0 && !interrumpida_;
    r.cotaTerminos = std::max(refutado + 1, cotaRaizRapida_ / PESO_TERMINO);
    if (r.demostrada) r.cotaTerminos = static_cast<long>(r.cobertura.size());
    return r;
  }

  // Lower bound on the cost of covering `filas`: rows that share no usable prime each need a
  // prime of their own, at least the cheapest of theirs. Two greedy choices of such rows are
  // tried, fewest primes first with ties once by increasing and once by decreasing row (on a
  // symmetric function they pick different sets); both are kept in `independientes_` for the
  // pruning, and the better bound is returned.
  long CotaIndependientes(const Minterms& filas) {
    orden_.clear();
    ParaCada(filas, [&](int m) {
      Minterms& v = vecinos_[static_cast<std::size_t>(m)];
      v = {};
      long barato = INFINITO;
      int k = 0;
      const std::uint64_t* s = FilaPrimos(m);
      for (std::size_t w = 0; w < palabras_; ++w)
        for (std::uint64_t x = s[w]; x; x &= x - 1) {
          const auto p = w * 64 + static_cast<std::size_t>(std::countr_zero(x));
          for (std::size_t i = 0; i < 4; ++i) v[i] |= parte_[p][i];
          barato = std::min(barato, pesos_[p]);
          ++k;
        }
      masBarato_[static_cast<std::size_t>(m)] = barato;
      orden_.push_back({k, m});
    });
    std::sort(orden_.begin(), orden_.end());
    auto porOrden = [&](bool creciente) {
      Independientes r;
      Minterms quedan = filas;
      auto toma = [&](int m) {
        if (!Tiene(quedan, m)) return;
        r.cota += masBarato_[static_cast<std::size_t>(m)];
        Pon(r.filas, m);
        quedan = Menos(quedan, vecinos_[static_cast<std::size_t>(m)]);
      };
      for (std::size_t i = 0; i < orden_.size();) {
        std::size_t j = i;
        while (j < orden_.size() && orden_[j].first == orden_[i].first) ++j;
        if (creciente)
          for (std::size_t x = i; x < j; ++x) toma(orden_[x].second);
        else
          for (std::size_t x = j; x > i; --x) toma(orden_[x - 1].second);
        i = j;
      }
      return r;
    };
    independientes_[0] = porOrden(true);
    independientes_[1] = porOrden(false);
    return std::max(independientes_[0].cota, independientes_[1].cota);
  }

  // One node of the quick search; `elegidos_` holds the primes chosen above it.
  void ExploraRapida(Minterms filas, Primos activos, long peso, bool raiz) {
    if (--presupuestoRapida_ < 0 || Interrumpe()) return;
    const std::size_t base = elegidos_.size();
    long cota = 0;
    bool recortado = false;  // primes were left out for the ceiling
    // The root's bounds: before any prime is left out for the ceiling, a bound on every
    // cover; after, only on the covers below the ceiling.
    auto anotaRaiz = [&](long valor) {
      if (!raiz) return;
      cotaTecho_ = std::max(cotaTecho_, valor);
      if (!recortado) cotaRaizRapida_ = std::max(cotaRaizRapida_, valor);
    };
    auto sale = [&] { elegidos_.resize(base); };
    for (bool limite = true; limite;) {
      for (bool cambio = true; cambio;) {
        const std::size_t antes = elegidos_.size();
        if (!Forzados(filas, activos, elegidos_)) return sale();
        for (std::size_t i = antes; i < elegidos_.size(); ++i) peso += pesos_[static_cast<std::size_t>(elegidos_[i])];
        if (peso >= pesoMejor_) {
          anotaRaiz(peso);
          return sale();
        }
        if (Vacio(filas)) {
          pesoMejor_ = peso;
          mejorRapida_ = elegidos_;
          return sale();
        }
        cambio = Dominados(filas, activos);
      }
      cota = peso + CotaIndependientes(filas);
      anotaRaiz(cota);
      if (cota >= pesoMejor_) return sale();
      // A prime that would lift a bound to the best cost goes: it covers at most one of the
      // independent rows, whose cheapest prime it replaces in that bound.
      limite = false;
      for (const Independientes& juego : independientes_)
        ParaCadaPrimo(activos, [&](int p) {
          long con = peso + juego.cota + pesos_[static_cast<std::size_t>(p)];
          const Minterms comun = Y(parte_[static_cast<std::size_t>(p)], juego.filas);
          if (!Vacio(comun)) {
            int i = 0;
            ParaCada(comun, [&](int m) { i = m; });
            con -= masBarato_[static_cast<std::size_t>(i)];
          }
          if (con >= pesoMejor_) {
            QuitaPrimo(activos, p);
            limite = true;
            recortado = true;
          }
        });
    }

    // Branch on the row with the fewest primes: each of them in turn, larger and cheaper
    // first; once a prime has been tried, the later branches leave it out.
    const int fila = FilaMasEstrecha(filas, activos);
    std::vector<std::pair<long, int>> opciones;  // (order key, prime)
    const std::uint64_t* s = FilaPrimos(fila);
    for (std::size_t w = 0; w < palabras_; ++w)
      for (std::uint64_t x = s[w] & activos[w]; x; x &= x - 1) {
        const int p = static_cast<int>(w * 64) + std::countr_zero(x);
        opciones.push_back({-Cuenta(parte_[static_cast<std::size_t>(p)]) * PESO_TERMINO * 2 + pesos_[static_cast<std::size_t>(p)], p});
      }
    std::sort(opciones.begin(), opciones.end());
    for (const auto& [clave, p] : opciones) {
      elegidos_.push_back(p);
      Primos a = activos;
      QuitaPrimo(a, p);
      ExploraRapida(Menos(filas, cubre_[static_cast<std::size_t>(p)]), std::move(a),
                    peso + pesos_[static_cast<std::size_t>(p)], false);
      elegidos_.pop_back();
      // A cover as cheap as this node's bound ends the node, one as cheap as the root's bound
      // ends the search: no branch can do better.
      if (presupuestoRapida_ < 0 || interrumpida_ || cota >= pesoMejor_ || cotaTecho_ >= pesoMejor_) return sale();
      QuitaPrimo(activos, p);
    }
    sale();
  }

  long Coste(const std::vector<int>& c, const Costes& coste) const {
    long s = 0;
    for (int p : c) s += coste[static_cast<std::size_t>(p)];
    return s;
  }
  // Fewer terms, or as many and fewer literals.
  bool Menor(const std::vector<int>& a, const std::vector<int>& b) const {
    return a.size() != b.size() ? a.size() < b.size() : Coste(a, literales_) < Coste(b, literales_);
  }

  bool CubreTodo(const Minterms& filas, const std::vector<int>& c) const {
    Minterms resto = filas;
    for (int p : c) resto = Menos(resto, cubre_[static_cast<std::size_t>(p)]);
    return Vacio(resto);
  }

  // Drops, most literals first, every prime whose rows the others also cover.
  void QuitaSobrantes(const Minterms& filas, std::vector<int>& cobertura) const {
    std::sort(cobertura.begin(), cobertura.end(), [&](int a, int b) {
      return literales_[static_cast<std::size_t>(a)] > literales_[static_cast<std::size_t>(b)];
    });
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

  // A cover by repeatedly taking the prime with the lowest price per uncovered row, then
  // dropping the primes left redundant. The price is the prime's cost, or with multipliers its
  // reduced cost over the rows it would cover (kept above a small positive price).
  std::vector<int> Voraz(const Minterms& todas, const Primos& activos, const Multiplicadores* u,
                         const Costes& coste) const {
    std::vector<int> r;
    Minterms filas = todas;
    while (!Vacio(filas)) {
      int elegido = -1;
      double mejor = std::numeric_limits<double>::max();
      ParaCadaPrimo(activos, [&](int p) {
        const Minterms nuevas = Y(cubre_[static_cast<std::size_t>(p)], filas);
        const int k = Cuenta(nuevas);
        if (k == 0) return;
        double precio = static_cast<double>(coste[static_cast<std::size_t>(p)]);
        if (u) {
          precio += u->terminos;
          ParaCada(nuevas, [&](int m) { precio -= u->fila[static_cast<std::size_t>(m)]; });
          precio = std::max(precio, 1e-3);
        }
        precio /= k;
        // Ties go to the prime with fewer literals.
        precio += 1e-9 * static_cast<double>(literales_[static_cast<std::size_t>(p)]);
        if (precio < mejor) {
          mejor = precio;
          elegido = p;
        }
      });
      if (elegido < 0) return {};
      r.push_back(elegido);
      filas = Menos(filas, cubre_[static_cast<std::size_t>(elegido)]);
    }
    QuitaSobrantes(todas, r);
    return r;
  }

  // Multipliers to start from: each row's cheapest price per row among its primes.
  void IniciaMultiplicadores(const Minterms& filas, const Primos& activos, const Costes& coste,
                             Multiplicadores& u) const {
    u = {};
    ParaCada(filas, [&](int m) {
      double barato = std::numeric_limits<double>::max();
      const std::uint64_t* todos = Cubridores(m);
      for (std::size_t w = 0; w < palabras_; ++w)
        for (std::uint64_t x = todos[w] & activos[w]; x; x &= x - 1) {
          const auto p = w * 64 + static_cast<std::size_t>(std::countr_zero(x));
          barato = std::min(barato, static_cast<double>(coste[p]) / Cuenta(Y(cubre_[p], filas)));
        }
      u.fila[static_cast<std::size_t>(m)] = barato;
    });
  }

  // True once the guard, the node limit or a stop request has ended the search.
  bool Interrumpe() {
    if (interrumpida_) return true;
    ++nodos_;
    if (nodos_ % NODOS_ENTRE_AVISOS == 0 && limites_.aviso) limites_.aviso();
    interrumpida_ = (limites_.nodos >= 0 && nodos_ > limites_.nodos) || limites_.parada.stop_requested() ||
                    std::chrono::steady_clock::now() - inicio_ >= limites_.tiempo;
    return interrumpida_;
  }

  // Costs are whole numbers: a lower bound rounds up, less a margin for rounding errors.
  static long Redondea(double cota) { return static_cast<long>(std::ceil(cota - 1e-6 * std::max(1.0, std::abs(cota)))); }

  // Lagrangian value of the multipliers for covers of at most `terminos` terms (INFINITO: no
  // limit, its multiplier stays 0): the rows' multipliers, less the terms' one per allowed
  // term, plus every negative reduced cost (a prime's cost plus the terms' multiplier less
  // the multipliers of its rows), which `reducido` receives per prime.
  double Lagrangiano(const Minterms& filas, const Primos& activos, long terminos, const Costes& coste,
                     const Multiplicadores& u, std::vector<double>& reducido) const {
    double valor = terminos < INFINITO ? -u.terminos * static_cast<double>(terminos) : 0.0;
    ParaCada(filas, [&](int m) { valor += u.fila[static_cast<std::size_t>(m)]; });
    ParaCadaPrimo(activos, [&](int p) {
      double r = static_cast<double>(coste[static_cast<std::size_t>(p)]) + u.terminos;
      ParaCada(Y(cubre_[static_cast<std::size_t>(p)], filas), [&](int m) { r -= u.fila[static_cast<std::size_t>(m)]; });
      reducido[static_cast<std::size_t>(p)] = r;
      if (r < 0) valor += r;
    });
    return valor;
  }

  // Subgradient steps towards the multipliers with the highest Lagrangian value, from `u`,
  // which ends holding the best ones found; `reducido` their reduced costs. Stops early once
  // the bound reaches `tope` (nothing below it) or the relaxation's solution is a cover of
  // exactly covered rows (the bound is then the optimum). Returns the best value.
  // At the root, a greedy cover priced by the current multipliers is tried every few steps;
  // `alMejorar` gets each one (it keeps the cheapest) and answers the ceiling it leaves.
  double Subgradiente(const Minterms& filas, const Primos& activos, long terminos, const Costes& coste, long tope,
                      bool raiz, Multiplicadores& u, std::vector<double>& reducido,
                      const std::function<long(const std::vector<int>&)>& alMejorar) const {
    // The core laid out flat for the steps: its rows, and per prime its cost and its rows.
    std::vector<std::uint8_t> lasFilas;
    ParaCada(filas, [&](int m) { lasFilas.push_back(static_cast<std::uint8_t>(m)); });
    std::vector<int> losPrimos;
    std::vector<double> costes;
    std::vector<std::uint8_t> elementos;
    std::vector<std::uint32_t> inicio{0};
    ParaCadaPrimo(activos, [&](int p) {
      losPrimos.push_back(p);
      costes.push_back(static_cast<double>(coste[static_cast<std::size_t>(p)]));
      ParaCada(Y(cubre_[static_cast<std::size_t>(p)], filas),
               [&](int m) { elementos.push_back(static_cast<std::uint8_t>(m)); });
      inicio.push_back(static_cast<std::uint32_t>(elementos.size()));
    });
    const std::size_t n = losPrimos.size();
    std::vector<double> r(n);
    const bool conLimite = terminos < INFINITO;
    auto valorDe = [&](const Multiplicadores& v) {
      double valor = conLimite ? -v.terminos * static_cast<double>(terminos) : 0.0;
      for (std::uint8_t m : lasFilas) valor += v.fila[m];
      for (std::size_t j = 0; j < n; ++j) {
        double x = costes[j] + v.terminos;
        for (std::uint32_t e = inicio[j]; e < inicio[j + 1]; ++e) x -= v.fila[elementos[e]];
        r[j] = x;
        if (x < 0) valor += x;
      }
      return valor;
    };

    // The root starts from rough multipliers and takes many steps; a child starts from its
    // parent's and takes few.
    const int pasos = raiz ? (raizCaliente_ ? 100 : 300) : 40;
    const int paciencia = raiz ? (raizCaliente_ ? 10 : 20) : 5;
    double paso = 2.0;
    double mejor = -std::numeric_limits<double>::max();
    Multiplicadores mejorU = u;
    std::array<int, 256> g{};
    int sinMejora = 0;
    for (int k = 0; k < pasos; ++k) {
      const double valor = valorDe(u);
      if (valor > mejor + 1e-9) {
        mejor = valor;
        mejorU = u;
        sinMejora = 0;
      } else if (++sinMejora >= paciencia) {
        paso /= 2;
        sinMejora = 0;
        if (paso < 0.01) break;
      }
      if (raiz && k % 60 == 5) tope = alMejorar(Voraz(filas, activos, &u, coste));
      if (!raiz && Redondea(mejor) >= tope) break;
      // Subgradient: per row one less the number of chosen primes (negative reduced cost);
      // for the terms, the chosen primes beyond the limit.
      for (std::uint8_t m : lasFilas) g[m] = 1;
      int elegidos = 0;
      for (std::size_t j = 0; j < n; ++j)
        if (r[j] < 0) {
          ++elegidos;
          for (std::uint32_t e = inicio[j]; e < inicio[j + 1]; ++e) --g[elementos[e]];
        }
      double norma = 0;
      for (std::uint8_t m : lasFilas) {
        if (g[m] < 0 && u.fila[m] <= 0) g[m] = 0;
        norma += g[m] * g[m];
      }
      // The number of terms is exact (no cover has fewer), so its multiplier may take either
      // sign.
      const double gTerminos = conLimite ? static_cast<double>(elegidos - terminos) : 0.0;
      if (norma == 0) break;  // the relaxation's solution is an optimal cover
      const double hueco = static_cast<double>(tope) - valor;
      if (hueco <= 0) break;
      const double t = paso * hueco / norma;
      for (std::uint8_t m : lasFilas) u.fila[m] = std::max(0.0, u.fila[m] + t * g[m]);
      // The terms' multiplier moves in small steps of its own: its subgradient counts whole
      // primes and would otherwise swamp the rows' steps.
      u.terminos += PASO_TERMINOS * t * gTerminos;
    }
    u = mejorU;
    valorDe(u);
    for (std::size_t j = 0; j < n; ++j) reducido[static_cast<std::size_t>(losPrimos[j])] = r[j];
    return mejor;
  }

  // The row with the fewest usable primes (the lowest of those).
  int FilaMasEstrecha(const Minterms& filas, const Primos& activos) {
    int fila = -1, menos = std::numeric_limits<int>::max();
    ParaCada(filas, [&](int m) {
      const std::uint64_t* s = FilaPrimos(m);
      int k = 0;
      for (std::size_t w = 0; w < palabras_; ++w) k += Bits(s[w] & activos[w]);
      if (k < menos) {
        menos = k;
        fila = m;
      }
    });
    return fila;
  }

  // Every prime that covers row m.
  const std::uint64_t* Cubridores(int m) const { return &cubridores_[static_cast<std::size_t>(m) * palabras_]; }
  // Primes still usable that cover row m (filled by Dominados).
  std::uint64_t* FilaPrimos(int m) { return &cubridoresFila_[static_cast<std::size_t>(m) * palabras_]; }

  // Forces the prime of every row that only one usable prime covers. False when some row has
  // none left (no cover).
  bool Forzados(Minterms& filas, Primos& activos, std::vector<int>& elegidos) const {
    bool posible = true;
    ParaCada(filas, [&](int m) {
      if (!posible || !Tiene(filas, m)) return;
      int cuantos = 0, unico = -1;
      const std::uint64_t* todos = Cubridores(m);
      for (std::size_t w = 0; w < palabras_ && cuantos < 2; ++w)
        if (const std::uint64_t x = todos[w] & activos[w]) {
          unico = static_cast<int>(w * 64) + std::countr_zero(x);
          cuantos += (x & (x - 1)) ? 2 : 1;
        }
      if (cuantos == 0) posible = false;
      if (cuantos == 1) {
        elegidos.push_back(unico);
        filas = Menos(filas, cubre_[static_cast<std::size_t>(unico)]);
        QuitaPrimo(activos, unico);
      }
    });
    return posible;
  }

  // Drops a prime whose remaining rows a prime with no more literals also covers, and a row
  // whose primes all cover another row, since covering the other covers it. Refills `parte_`
  // and the rows' usable primes on the way. True when anything was dropped.
  bool Dominados(Minterms& filas, Primos& activos) {
    bool cambio = false;
    lista_.clear();
    ParaCadaPrimo(activos, [&](int p) {
      parte_[static_cast<std::size_t>(p)] = Y(cubre_[static_cast<std::size_t>(p)], filas);
      if (Vacio(parte_[static_cast<std::size_t>(p)]))
        QuitaPrimo(activos, p);
      else
        lista_.push_back(p);
    });
    ParaCada(filas, [&](int m) {
      std::uint64_t* s = FilaPrimos(m);
      const std::uint64_t* todos = Cubridores(m);
      for (std::size_t w = 0; w < palabras_; ++w) s[w] = todos[w] & activos[w];
    });

    // The primes that cover all of p's rows are those among the primes of every one of them;
    // in a cyclic core that narrows down to p alone after a row or two.
    comun_.resize(palabras_);
    for (int p : lista_) {
      const auto& a = parte_[static_cast<std::size_t>(p)];
      const auto wp = static_cast<std::size_t>(p >> 6);
      const std::uint64_t bp = std::uint64_t{1} << (p & 63);
      std::copy(activos.begin(), activos.end(), comun_.begin());
      bool otros = true;
      ParaCada(a, [&](int m) {
        if (!otros) return;
        const std::uint64_t* s = FilaPrimos(m);
        std::uint64_t resto = 0;
        for (std::size_t w = 0; w < palabras_; ++w) {
          comun_[w] &= s[w];
          resto |= w == wp ? comun_[w] & ~bp : comun_[w];
        }
        otros = resto != 0;
      });
      if (!otros) continue;
      comun_[wp] &= ~bp;
      const long cp = literales_[static_cast<std::size_t>(p)];
      bool dominado = false;
      for (std::size_t w = 0; w < palabras_ && !dominado; ++w)
        for (std::uint64_t x = comun_[w]; x && !dominado; x &= x - 1) {
          const auto q = w * 64 + static_cast<std::size_t>(std::countr_zero(x));
          const long cq = literales_[q];
          // Of two primes with the same rows and the same cost, the first stays.
          dominado = cq < cp || (cq == cp && (static_cast<int>(q) < p || a != parte_[q]));
        }
      if (!dominado) continue;
      QuitaPrimo(activos, p);
      ParaCada(a, [&](int m) { FilaPrimos(m)[wp] &= ~bp; });
      cambio = true;
    }

    // Row m1 goes when the primes of another row m2 all cover it: m1 is then among the rows
    // of every prime of m2. Of two rows with the same primes, the lower stays.
    const Minterms todas = filas;
    ParaCada(todas, [&](int m2) {
      if (!Tiene(filas, m2)) return;
      const std::uint64_t* s2 = FilaPrimos(m2);
      int k2 = 0;
      for (std::size_t w = 0; w < palabras_; ++w) k2 += Bits(s2[w]);
      if (k2 == 0) return;
      Minterms dentro = filas;
      Quita(dentro, m2);
      for (std::size_t w = 0; w < palabras_ && !Vacio(dentro); ++w)
        for (std::uint64_t x = s2[w]; x && !Vacio(dentro); x &= x - 1)
          dentro = Y(dentro, parte_[w * 64 + static_cast<std::size_t>(std::countr_zero(x))]);
      if (Vacio(dentro)) return;
      ParaCada(dentro, [&](int m1) {
        if (m1 < m2) {
          const std::uint64_t* s1 = FilaPrimos(m1);
          int k1 = 0;
          for (std::size_t w = 0; w < palabras_; ++w) k1 += Bits(s1[w]);
          if (k1 == k2) return;  // the same primes
        }
        Quita(filas, m1);  // every prime that covers m2 covers m1
        cambio = true;
      });
    });
    return cambio;
  }

  // The rows joined to the first row through shared primes.
  Minterms Bloque(const Minterms& filas, const Primos& activos) const {
    Minterms bloque{};
    ParaCada(filas, [&](int m) {
      if (Vacio(bloque)) Pon(bloque, m);
    });
    for (bool crece = true; crece;) {
      crece = false;
      ParaCadaPrimo(activos, [&](int p) {
        const Minterms c = Y(cubre_[static_cast<std::size_t>(p)], filas);
        if (!Vacio(Y(c, bloque)) && !Dentro(c, bloque)) {
          for (std::size_t w = 0; w < 4; ++w) bloque[w] |= c[w];
          crece = true;
        }
      });
    }
    return bloque;
  }

  // Primes of `activos` that cover some row of `filas`.
  Primos Usables(const Minterms& filas, const Primos& activos) const {
    Primos r(palabras_, 0);
    ParaCadaPrimo(activos, [&](int p) {
      if (!Vacio(Y(cubre_[static_cast<std::size_t>(p)], filas)))
        r[static_cast<std::size_t>(p >> 6)] |= std::uint64_t{1} << (p & 63);
    });
    return r;
  }

  // Cheapest cover of `filas` by `activos` costing less than `tope` with at most `terminos`
  // terms (INFINITO: any number), written to `salida`; its cost, or INFINITO when there is
  // none (or the search was ended).
  long Busca(Minterms filas, Primos activos, long tope, long terminos, const Costes& coste, Multiplicadores u,
             std::vector<int>& salida) {
    const bool raiz = raiz_;
    raiz_ = false;
    if (Interrumpe()) return INFINITO;
    std::vector<int> forzados;
    // The best cover of this node's rows found so far, whole; a cover must cost less than
    // both it and the tope.
    long mejorTotal = INFINITO;
    std::vector<int> mejor;
    auto techo = [&] { return std::min(tope, mejorTotal); };
    auto fin = [&] {
      if (mejorTotal >= tope || interrumpida_) return INFINITO;
      salida = std::move(mejor);
      return mejorTotal;
    };
    auto anota = [&](long total, const std::vector<int>& resto, int ademas) {
      mejorTotal = total;
      mejor = forzados;
      mejor.insert(mejor.end(), resto.begin(), resto.end());
      if (ademas >= 0) mejor.push_back(ademas);
    };
    auto quedan = [&] { return terminos < INFINITO ? terminos - static_cast<long>(forzados.size()) : INFINITO; };

    std::vector<double> reducido(cubre_.size(), 0.0);
    double cota = 0;
    long base = 0;
    for (bool fijado = true, primera = true; fijado; primera = false) {
      for (bool cambio = true; cambio;) {
        if (!Forzados(filas, activos, forzados)) return fin();
        base = Coste(forzados, coste);
        if (base >= techo() || quedan() < 0) return fin();
        if (Vacio(filas)) {
          anota(base, {}, -1);
          return fin();
        }
        if (quedan() == 0) return fin();
        cambio = Dominados(filas, activos);
      }
      // A greedy cover to beat, at the root only: deeper down it rarely beats the ceiling the
      // parent hands on, and costs more than the bound.
      const std::vector<int> voraz = raiz ? Voraz(filas, activos, primera ? nullptr : &u, coste) : std::vector<int>{};
      if (!voraz.empty() && base + Coste(voraz, coste) < techo() && static_cast<long>(voraz.size()) <= quedan())
        anota(base + Coste(voraz, coste), voraz, -1);
      // The root's steps aim at the best cover known rather than the ceiling: the bound they
      // reach tells how many ceilings to skip.
      auto objetivo = [&] { return (raiz && primera ? std::max(techo(), objetivoRaiz_) : techo()) - base; };
      cota = Subgradiente(filas, activos, quedan(), coste, objetivo(), raiz && primera, u, reducido,
                          [&](const std::vector<int>& c) {
                            if (!c.empty() && base + Coste(c, coste) < techo() && static_cast<long>(c.size()) <= quedan())
                              anota(base + Coste(c, coste), c, -1);
                            return objetivo();
                          });
      if (raiz && primera) uRaiz_ = u;
      if (raiz && primera && terminos >= INFINITO)
        cotaRaiz_ = std::max(cotaRaiz_, static_cast<long>(forzados.size()) + Redondea(cota));
      if (base + Redondea(cota) >= techo()) return fin();
      // Limit bounds: a prime whose use would lift the bound to the ceiling goes; one whose
      // absence would is forced. Each is a statement about the covers of this node as it
      // stood before any of them.
      fijado = false;
      const long base0 = base, limite = techo();
      ParaCadaPrimo(activos, [&](int p) {
        const double r = reducido[static_cast<std::size_t>(p)];
        if (r >= 0 && base0 + Redondea(cota + r) >= limite) {
          QuitaPrimo(activos, p);
          fijado = true;
        } else if (r < 0 && base0 + Redondea(cota - r) >= limite) {
          forzados.push_back(p);
          filas = Menos(filas, cubre_[static_cast<std::size_t>(p)]);
          QuitaPrimo(activos, p);
          fijado = true;
        }
      });
    }

    // Blocks sharing no prime are solved one after the other, each within what the others'
    // bounds leave it. Under a limit on terms the blocks share that limit: they are split
    // only when each must keep to its own fewest terms.
    const Minterms primero = Bloque(filas, activos);
    if (primero != filas) {
      std::vector<Minterms> bloques{primero};
      for (Minterms resto = Menos(filas, primero); !Vacio(resto); resto = Menos(resto, bloques.back()))
        bloques.push_back(Bloque(resto, activos));
      std::vector<long> limites(bloques.size(), INFINITO);
      bool separa = true;
      if (terminos < INFINITO) {
        long suma = 0;
        for (std::size_t i = 0; i < bloques.size() && !interrumpida_; ++i) {
          Multiplicadores v;
          const Primos usables = Usables(bloques[i], activos);
          IniciaMultiplicadores(bloques[i], usables, unos_, v);
          std::vector<int> parte;
          limites[i] = Busca(bloques[i], usables, quedan() + 1, INFINITO, unos_, v, parte);
          suma += limites[i];
          if (limites[i] >= INFINITO || suma > quedan()) return fin();
        }
        separa = suma == quedan();
      }
      if (separa) {
        std::vector<long> cotas;
        long suma = 0;
        for (std::size_t i = 0; i < bloques.size(); ++i) {
          const Primos usables = Usables(bloques[i], activos);
          cotas.push_back(Redondea(Lagrangiano(bloques[i], usables, limites[i], coste, u, reducido)));
          suma += cotas.back();
        }
        std::vector<int> juntos;
        long total = 0;
        for (std::size_t i = 0; i < bloques.size(); ++i) {
          suma -= cotas[i];
          std::vector<int> parte;
          const long c = Busca(bloques[i], Usables(bloques[i], activos), techo() - base - total - suma, limites[i],
                               coste, u, parte);
          if (c >= INFINITO) return fin();
          total += c;
          juntos.insert(juntos.end(), parte.begin(), parte.end());
        }
        anota(base + total, juntos, -1);
        return fin();
      }
    }

    // Branch on the row with the fewest primes: each of them in turn, lowest reduced cost
    // first; once a prime has been tried, the later branches leave it out.
    const int fila = FilaMasEstrecha(filas, activos);
    std::vector<std::pair<double, int>> opciones;
    const std::uint64_t* s = FilaPrimos(fila);
    for (std::size_t w = 0; w < palabras_; ++w)
      for (std::uint64_t x = s[w] & activos[w]; x; x &= x - 1) {
        const int p = static_cast<int>(w * 64) + std::countr_zero(x);
        opciones.push_back({reducido[static_cast<std::size_t>(p)], p});
      }
    std::sort(opciones.begin(), opciones.end());
    const long rama = quedan() < INFINITO ? quedan() - 1 : INFINITO;
    for (const auto& [clave, p] : opciones) {
      if (base + Redondea(cota) >= techo()) break;  // nothing left below this node's bound
      const long cp = coste[static_cast<std::size_t>(p)];
      Primos a = activos;
      QuitaPrimo(a, p);
      std::vector<int> resto;
      const long c =
          Busca(Menos(filas, cubre_[static_cast<std::size_t>(p)]), std::move(a), techo() - base - cp, rama, coste, u, resto);
      if (interrumpida_) return INFINITO;
      if (c < INFINITO) anota(base + cp + c, resto, p);
      QuitaPrimo(activos, p);
    }
    return fin();
  }

  std::vector<Minterms> cubre_;
  Costes literales_;
  Costes unos_;  // every prime costs one term
  LimitesMinimo limites_;
  std::vector<Minterms> parte_;                // per prime: its rows left (Dominados)
  std::vector<std::uint64_t> cubridoresFila_;  // per row: the usable primes covering it
  std::vector<int> lista_;                     // scratch of Dominados
  std::vector<std::uint64_t> comun_;           // scratch of Dominados
  std::vector<std::uint64_t> cubridores_;      // per row: every prime covering it
  std::size_t palabras_ = 0;
  long nodos_ = 0;
  long cotaRaiz_ = 0;
  long objetivoRaiz_ = 0;      // what the root's steps aim at, when above the ceiling
  Multiplicadores uRaiz_;      // the multipliers the last root ended with
  bool raizCaliente_ = false;  // the root starts from a previous root's multipliers
  bool raiz_ = false;
  bool interrumpida_ = false;
  std::chrono::steady_clock::time_point inicio_;
  // The quick search's state.
  Costes pesos_;                // per prime: a term and its literals
  std::vector<int> elegidos_;   // primes chosen above the current node
  std::vector<int> mejorRapida_;
  long pesoMejor_ = 0;          // a cover must cost less than this
  long presupuestoRapida_ = 0;  // nodes left
  long cotaRaizRapida_ = 0;     // bound on every cover, found at the root
  long cotaTecho_ = -1;         // bound on the covers below the current ceiling
  std::array<Minterms, 256> vecinos_{};
  std::array<long, 256> masBarato_{};
  std::vector<std::pair<int, int>> orden_;  // (primes, row)
  struct Independientes {
    Minterms filas{};
    long cota = 0;
  };
  std::array<Independientes, 2> independientes_{};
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

// The complement: zeros (undefined entries included) become ones, ones zeros, don't cares stay.
std::vector<Entrada> Complemento(const std::vector<Entrada>& tabla) {
  std::vector<Entrada> complemento(tabla.size(), ENTRADA_X);
  for (std::size_t m = 0; m < tabla.size(); ++m) {
    if (tabla[m] == ENTRADA_UNO) complemento[m] = ENTRADA_CERO;
    if (tabla[m] == ENTRADA_CERO || tabla[m] == ENTRADA_INDEFINIDA) complemento[m] = ENTRADA_UNO;
  }
  return complemento;
}

// An unproven minimum, or the search's cover when that is cheaper (then with any redundant
// term dropped), still unproven and with the proven bound kept. A proven minimum stays.
CoberturaMinima MejorNoDemostrada(int numVar, const std::vector<int>& unos, CoberturaMinima propia,
                                  const std::vector<std::string>& busqueda) {
  if (propia.demostrada || busqueda.empty()) return propia;
  const int literales = CuentaLiterales(busqueda);
  if (busqueda.size() > propia.terminos.size() ||
      (busqueda.size() == propia.terminos.size() && literales >= propia.literales))
    return propia;
  // The cheapest cover among the search's own terms: a small problem, solved outright.
  CoberturaMinima r = CubreMinimo(numVar, unos, busqueda);
  r.demostrada = false;
  r.cotaTerminos = propia.cotaTerminos;
  return r;
}

}  // namespace

CoberturaMinima CubreMinimo(int numVar, const std::vector<int>& unos, const std::vector<std::string>& primos,
                            const LimitesMinimo& limites, const std::vector<std::string>& semilla) {
  CoberturaMinima r;
  if (numVar < NUMVAR_MINIMO || numVar > NUMVAR_MAXIMO) return r;
  Minterms filas{};
  for (int m : unos)
    if (m >= 0 && m < (1 << numVar)) Pon(filas, m);

  std::vector<Minterms> cubre;
  std::vector<int> literales;
  std::vector<std::size_t> origen;  // index in `primos`
  Minterms alcanzables{};
  for (std::size_t i = 0; i < primos.size(); ++i) {
    if (primos[i].size() != static_cast<std::size_t>(numVar)) continue;
    const Minterms c = MintermsDe(primos[i], numVar, filas);
    if (Vacio(c)) continue;
    for (std::size_t w = 0; w < 4; ++w) alcanzables[w] |= c[w];
    cubre.push_back(c);
    literales.push_back(Literales(primos[i]));
    origen.push_back(i);
  }
  filas = Y(filas, alcanzables);
  if (Vacio(filas)) return r;

  std::vector<int> conocida;
  for (const auto& t : semilla) {
    std::size_t p = 0;
    while (p < origen.size() && primos[origen[p]] != t) ++p;
    if (p < origen.size()) conocida.push_back(static_cast<int>(p));
  }
  Cobertor cobertor(std::move(cubre), literales, limites);
  Cobertor::Resultado hecho = cobertor.Resuelve(filas, std::move(conocida));
  r.demostrada = hecho.demostrada;
  r.cotaTerminos = static_cast<int>(hecho.cotaTerminos);
  std::vector<int>& elegidos = hecho.cobertura;
  // Larger groups first, then in the order of the given list.
  std::sort(elegidos.begin(), elegidos.end(), [&](int a, int b) {
    const int ca = literales[static_cast<std::size_t>(a)], cb = literales[static_cast<std::size_t>(b)];
    return ca != cb ? ca < cb : origen[static_cast<std::size_t>(a)] < origen[static_cast<std::size_t>(b)];
  });
  for (int p : elegidos) {
    r.terminos.push_back(primos[origen[static_cast<std::size_t>(p)]]);
    r.literales += literales[static_cast<std::size_t>(p)];
  }
  return r;
}

CoberturaMinima MinimaSumaDeProductos(int numVar, const std::vector<Entrada>& tabla, const LimitesMinimo& limites) {
  const std::vector<int> unos = MintermsIguales(numVar, tabla, true);
  if (unos.empty()) return {};
  return CubreMinimo(numVar, unos, PrimosDe(numVar, tabla), limites);
}

CoberturaMinima MinimoProductoDeSumas(int numVar, const std::vector<Entrada>& tabla, const LimitesMinimo& limites) {
  return MinimaSumaDeProductos(numVar, Complemento(tabla), limites);
}
std::vector<ImplicantePrimo> ImplicantesPrimos(int numVar, const std::vector<Entrada>& tabla) {
  if (numVar < NUMVAR_MINIMO || numVar > NUMVAR_MAXIMO) return {};
  return MarcaEsenciales(numVar, MintermsIguales(numVar, tabla, true), PrimosDe(numVar, tabla));
}

Soluciones ResuelveConMinimos(Minimizador& z, int numVar, const std::vector<Entrada>& tabla,
                              const LimitesMinimo& limites) {
  Soluciones s;
  z.ConstruyePrimos(numVar, tabla);
  const std::vector<int> unos = MintermsIguales(z.NumVar(), tabla, true);
  if (unos.empty()) return s;
  std::vector<std::string> primos;
  for (int k = 8; k >= 0; --k)
    for (const auto& t : z.Niveles()[static_cast<std::size_t>(k)]) primos.push_back(t);
  s.minimaSOP = CubreMinimo(z.NumVar(), unos, primos, limites);

  // The isolated ones belong to every cover; the search's goal leaves them out.
  const std::vector<std::string> aislados = z.UnosAislados();
  std::optional<Minimizador::Objetivo> objetivo;
  if (s.minimaSOP.demostrada)
    objetivo = Minimizador::Objetivo{static_cast<int>(s.minimaSOP.terminos.size() - aislados.size()),
                                     s.minimaSOP.literales - static_cast<int>(aislados.size()) * z.NumVar()};
  z.parada = limites.parada;
  s.karnaugh = z.BuscaCobertura(0, objetivo);
  for (const auto& t : aislados) s.karnaugh.push_back(t);
  // An ended search may leave a cover worse than the randomised search's: the better one is
  // shown, still unproven.
  s.minimaSOP = MejorNoDemostrada(z.NumVar(), unos, std::move(s.minimaSOP), s.karnaugh);
  s.karnaughMinima = s.minimaSOP.demostrada && s.karnaugh.size() == s.minimaSOP.terminos.size() &&
                     CuentaLiterales(s.karnaugh) == s.minimaSOP.literales;

  const std::vector<Entrada> complemento = Complemento(tabla);
  s.minimaPOS = MinimaSumaDeProductos(z.NumVar(), complemento, limites);
  if (!s.minimaPOS.demostrada && !limites.parada.stop_requested()) {
    // The same search over the zeros, with the same random source and no progress notices.
    Minimizador ceros = z;
    ceros.alTerminarPrueba = nullptr;
    ceros.alMejorar = nullptr;
    s.minimaPOS = MejorNoDemostrada(z.NumVar(), MintermsIguales(z.NumVar(), complemento, true), std::move(s.minimaPOS),
                                    ceros.Resuelve(z.NumVar(), complemento));
  }

  s.primos = MarcaEsenciales(z.NumVar(), unos, primos);
  return s;
}
