#include "mapelio/nucleo/minimizador.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <limits>

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#include <x86intrin.h>
#define HAY_CONTADOR_DE_CICLOS 1
#endif

#include "mapelio/nucleo/gray_bin.h"

// ---------------------------------------------------------------------------------------------
// Term helpers on strings

std::optional<std::string> CombinaTerminos(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return std::nullopt;
  std::string r(a.size(), '-');
  int diferencias = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const char x = a[i];
    const char y = b[i];
    if (x == '-' || y == '-') {
      if (x != y) return std::nullopt;  // a dash against a digit
      continue;
    }
    if (x == y) {
      r[i] = x;
    } else {
      ++diferencias;  // "0" against "1" (or any other mismatch) becomes a dash
    }
  }
  if (diferencias != 1) return std::nullopt;
  return r;
}

bool Cubre(int m, std::string_view termino, int numVar) {
  if (numVar < 0 || termino.size() != static_cast<std::size_t>(numVar)) return false;
  const std::string bits = IntToBinStr(m, numVar);
  for (std::size_t i = 0; i < termino.size(); ++i) {
    if ((termino[i] == '0' || termino[i] == '1') && termino[i] != bits[i]) return false;
  }
  return true;
}

bool CubreTermino(std::string_view t, std::string_view u) {
  if (t.size() != u.size()) return false;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if ((t[i] == '0' || t[i] == '1') && t[i] != u[i]) return false;
  }
  return true;
}

int CuentaLiterales(const std::vector<std::string>& cobertura) {
  int n = 0;
  for (const auto& t : cobertura)
    for (char c : t)
      if (c == '0' || c == '1') ++n;
  return n;
}

// ---------------------------------------------------------------------------------------------
// Random source

namespace {

std::uint64_t SplitMix64(std::uint64_t& estado) {
  std::uint64_t z = (estado += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// A fine-grained clock reading. Where the processor has a time-stamp counter it is read
// directly: it ticks at the processor's rate and costs a third of a system clock read, which
// matters because the search reads the clock before every one of its tens of thousands of
// draws. Elsewhere the standard high-resolution clock serves.
std::uint64_t LecturaDelReloj() {
#ifdef HAY_CONTADOR_DE_CICLOS
  return __rdtsc();
#else
  return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
#endif
}

// One draw in [0, limite) from the generator at `estado`. A 32-bit draw times the limit gives
// the result in its high half; the few low halves that would favour some results are drawn
// again, which keeps the draw exactly uniform without a division in the common case.
int Sorteo(std::uint64_t& estado, int limite) {
  if (limite <= 1) return 0;
  const auto n = static_cast<std::uint32_t>(limite);
  std::uint64_t producto = (SplitMix64(estado) >> 32) * n;
  if (static_cast<std::uint32_t>(producto) < n) {
    const std::uint32_t umbral = (0u - n) % n;  // 2^32 mod n
    while (static_cast<std::uint32_t>(producto) < umbral) producto = (SplitMix64(estado) >> 32) * n;
  }
  return static_cast<int>(producto >> 32);
}

// One draw seeded afresh from the clock.
int AzarDelReloj(int limite) {
  std::uint64_t estado = LecturaDelReloj();
  return Sorteo(estado, limite);
}

// The search calls the clock source directly instead of through the std::function.
bool EsFuenteDelReloj(const FuenteAzar& azar) {
  const auto* directa = azar.target<int (*)(int)>();
  return directa != nullptr && *directa == &AzarDelReloj;
}

// Set bits of a word, by halves in parallel (std::popcount becomes a library call on the
// default x86-64 baseline, which has no popcount instruction).
int Unos64(std::uint64_t x) {
  x -= (x >> 1) & 0x5555555555555555ULL;
  x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
  return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}

}  // namespace

FuenteAzar FuenteAzarDelReloj() { return &AzarDelReloj; }

FuenteAzar FuenteAzarFija(std::uint64_t semilla) {
  // The state travels with the source: every copy goes on from where it was copied.
  return [estado = semilla](int limite) mutable { return Sorteo(estado, limite); };
}

// ---------------------------------------------------------------------------------------------
// Minimizador

namespace {

// Coverage of the ones of a function: one bit per minterm, 256 bits.
struct Mascara {
  std::array<std::uint64_t, 4> w{};
  void Pon(int m) { w[static_cast<std::size_t>(m >> 6)] |= std::uint64_t{1} << (m & 63); }
};

std::string TextoDeCubo(std::uint8_t guiones, std::uint8_t valor, int numVar) {
  std::string s(static_cast<std::size_t>(numVar), '0');
  for (int i = 0; i < numVar; ++i) {
    const int bit = numVar - 1 - i;
    if ((guiones >> bit) & 1)
      s[static_cast<std::size_t>(i)] = '-';
    else if ((valor >> bit) & 1)
      s[static_cast<std::size_t>(i)] = '1';
  }
  return s;
}

}  // namespace

Minimizador::Minimizador(FuenteAzar azar) : azar_(std::move(azar)) {
  if (!azar_) azar_ = FuenteAzarDelReloj();
}

Recuento Minimizador::RellenaIndefinidos(Funcion& f) {
  Recuento r;
  for (int m = 0; m < f.Minterms(); ++m) {
    const Entrada e = f.Tabla(m);
    if (e == ENTRADA_INDEFINIDA) {
      f.Tabla(m, ENTRADA_CERO);
      ++r.indefinidos;
    } else if (e == ENTRADA_UNO) {
      ++r.unos;
    } else if (e == ENTRADA_X) {
      ++r.indiferentes;
    }
  }
  return r;
}

void Minimizador::ConstruyePrimos(int numVar, const std::vector<Entrada>& tabla) {
  numVar_ = numVar < NUMVAR_MINIMO ? NUMVAR_MINIMO : numVar > NUMVAR_MAXIMO ? NUMVAR_MAXIMO : numVar;
  puntos_.clear();
  for (auto& n : niveles_) n.clear();
  for (auto& c : cubos_) c.clear();

  const int total = 1 << numVar_;
  for (int m = 0; m < total && static_cast<std::size_t>(m) < tabla.size(); ++m) {
    const Entrada e = tabla[static_cast<std::size_t>(m)];
    if (e == ENTRADA_CERO || e == ENTRADA_INDEFINIDA) continue;
    puntos_.push_back({m, e == ENTRADA_UNO ? 1 : VALOR_INDIFERENTE, false});
    cubos_[0].push_back({0, static_cast<std::uint8_t>(m)});
  }

  // Level k+1 from level k. Two terms combine only when they have the same dashes and digits
  // that differ in one bit, so the partners of term i are found by flipping each digit bit;
  // taking them in increasing position keeps the order of an i < j pair walk, and the
  // results are the same list, duplicates dropped at their later occurrences.
  std::array<std::vector<bool>, 9> combinado;
  std::vector<int> posicion(1 << 16, -1);
  std::vector<bool> visto(1 << 16, false);
  auto clave = [](std::uint8_t g, std::uint8_t v) { return (static_cast<int>(g) << 8) | v; };
  std::vector<int> socios;
  for (int k = 0; k < 8; ++k) {
    const auto& nivel = cubos_[static_cast<std::size_t>(k)];
    auto& siguiente = cubos_[static_cast<std::size_t>(k + 1)];
    combinado[static_cast<std::size_t>(k)].assign(nivel.size(), false);
    for (std::size_t i = 0; i < nivel.size(); ++i)
      posicion[clave(nivel[i].guiones, nivel[i].valor)] = static_cast<int>(i);
    for (std::size_t i = 0; i < nivel.size(); ++i) {
      const Cubo c = nivel[i];
      socios.clear();
      for (int b = 0; b < numVar_; ++b) {
        if ((c.guiones >> b) & 1) continue;
        const int j = posicion[clave(c.guiones, static_cast<std::uint8_t>(c.valor ^ (1u << b)))];
        if (j > static_cast<int>(i)) socios.push_back(j);
        if (j >= 0) combinado[static_cast<std::size_t>(k)][i] = true;
      }
      std::sort(socios.begin(), socios.end());
      for (int j : socios) {
        const Cubo d = nivel[static_cast<std::size_t>(j)];
        const std::uint8_t diferencia = c.valor ^ d.valor;
        const Cubo r{static_cast<std::uint8_t>(c.guiones | diferencia),
                     static_cast<std::uint8_t>(c.valor & ~diferencia)};
        const int kr = clave(r.guiones, r.valor);
        if (visto[static_cast<std::size_t>(kr)]) continue;
        visto[static_cast<std::size_t>(kr)] = true;
        siguiente.push_back(r);
      }
    }
    for (const Cubo& c : nivel) posicion[clave(c.guiones, c.valor)] = -1;
  }

  // The tabulation as it stands, kept for those who show how the primes were found.
  tabulados_ = cubos_;
  combinados_ = combinado;
  combinados_[8].assign(cubos_[8].size(), false);

  // A term covered by a term of a higher level is exactly a term that combined with another:
  // every cube holding it contains a cube one level up built from it. Those are removed.
  for (int k = 0; k < 8; ++k) {
    auto& nivel = cubos_[static_cast<std::size_t>(k)];
    std::vector<Cubo> primos;
    for (std::size_t i = 0; i < nivel.size(); ++i)
      if (!combinado[static_cast<std::size_t>(k)][i]) primos.push_back(nivel[i]);
    nivel = std::move(primos);
  }
  for (int k = 0; k <= 8; ++k)
    for (const Cubo& c : cubos_[static_cast<std::size_t>(k)])
      niveles_[static_cast<std::size_t>(k)].push_back(TextoDeCubo(c.guiones, c.valor, numVar_));
}

std::vector<Minimizador::TerminoTabulado> Minimizador::Tabulacion(int nivel) const {
  std::vector<TerminoTabulado> r;
  if (nivel < 0 || nivel > 8) return r;
  const auto k = static_cast<std::size_t>(nivel);
  for (std::size_t i = 0; i < tabulados_[k].size(); ++i)
    r.push_back({TextoDeCubo(tabulados_[k][i].guiones, tabulados_[k][i].valor, numVar_),
                 i < combinados_[k].size() && combinados_[k][i]});
  return r;
}

int Minimizador::NivelMaximo() const {
  for (int k = 8; k >= 0; --k)
    if (!niveles_[static_cast<std::size_t>(k)].empty()) return k;
  return -1;
}

int Minimizador::Puntuacion(std::string_view termino, bool soloPendientes) const {
  int n = 0;
  for (const TPunto& p : puntos_) {
    if (p.Valor != 1) continue;
    if (soloPendientes && p.Cubierto) continue;
    if (Cubre(p.Indice, termino, numVar_)) ++n;
  }
  return n;
}

std::vector<std::string> Minimizador::BuscaCobertura(int pruebas, std::optional<Objetivo> objetivo) {
  if (pruebas < 1) pruebas = Pruebas(numVar_);
  pruebasHechas_ = 0;
  const int h = NivelMaximo();

  // Working terms of levels H down to 1, each level in list order: the first term of the
  // highest score met in this order is at the highest level holding that score.
  struct Trabajo {
    int nivel;
    int indice;  // in its level
    int literales;
  };
  std::vector<Trabajo> terminos;
  std::array<int, 10> inicioNivel{}, finNivel{};
  for (int k = h; k >= 1; --k) {
    inicioNivel[static_cast<std::size_t>(k)] = static_cast<int>(terminos.size());
    const auto& nivel = cubos_[static_cast<std::size_t>(k)];
    for (std::size_t i = 0; i < nivel.size(); ++i) terminos.push_back({k, static_cast<int>(i), numVar_ - k});
    finNivel[static_cast<std::size_t>(k)] = static_cast<int>(terminos.size());
  }
  const auto n = terminos.size();

  // Ones, the ones each working term covers, and for each one the working terms covering
  // it (those of minterm m are cubridores[inicio[m] .. inicio[m+1])).
  Mascara unos;
  for (const TPunto& p : puntos_)
    if (p.Valor == 1) unos.Pon(p.Indice);
  std::vector<Mascara> cobertura(n);
  std::vector<std::int16_t> puntuacionInicial(n, 0);
  std::array<int, 257> inicioCubridores{};
  for (std::size_t t = 0; t < n; ++t) {
    const Cubo c = cubos_[static_cast<std::size_t>(terminos[t].nivel)][static_cast<std::size_t>(terminos[t].indice)];
    // Enumerate the minterms of the cube: the digits fixed, every subset of the dashes.
    std::uint8_t sub = 0;
    int puntos = 0;
    do {
      const int m = c.valor | sub;
      if ((unos.w[static_cast<std::size_t>(m >> 6)] >> (m & 63)) & 1) {
        cobertura[t].Pon(m);
        ++inicioCubridores[static_cast<std::size_t>(m) + 1];
        ++puntos;
      }
      sub = static_cast<std::uint8_t>((sub - c.guiones) & c.guiones);
    } while (sub != 0);
    puntuacionInicial[t] = static_cast<std::int16_t>(puntos);
  }
  for (std::size_t m = 0; m < 256; ++m) inicioCubridores[m + 1] += inicioCubridores[m];
  std::vector<std::int16_t> cubridores(static_cast<std::size_t>(inicioCubridores[256]));
  {
    std::array<int, 256> siguiente{};
    std::copy(inicioCubridores.begin(), inicioCubridores.begin() + 256, siguiente.begin());
    for (std::size_t t = 0; t < n; ++t)
      for (std::size_t w = 0; w < 4; ++w)
        for (std::uint64_t x = cobertura[t].w[w]; x; x &= x - 1) {
          const auto m = w * 64 + static_cast<std::size_t>(std::countr_zero(x));
          cubridores[static_cast<std::size_t>(siguiente[m]++)] = static_cast<std::int16_t>(t);
        }
  }
  // For each term its ones, in increasing order (those of term t are unoDe[inicioUnos[t] ..
  // inicioUnos[t+1])), each with the other terms covering it (those of entry j are
  // vecinos[unoDe[j].vecinos .. unoDe[j+1].vecinos], a last entry closing the list): choosing
  // a term walks exactly the terms whose score falls, never the chosen one itself.
  struct UnoDeTermino {
    std::uint64_t bit;      // the one in its word of the coverage mask
    std::uint32_t vecinos;  // where its other terms start
    std::uint32_t palabra;  // its word of the coverage mask
  };
  std::vector<std::uint32_t> inicioUnos(n + 1, 0);
  std::vector<UnoDeTermino> unoDe;
  std::vector<std::int16_t> vecinos;
  for (std::size_t t = 0; t < n; ++t) {
    for (std::size_t w = 0; w < 4; ++w)
      for (std::uint64_t x = cobertura[t].w[w]; x; x &= x - 1) {
        const auto m = w * 64 + static_cast<std::size_t>(std::countr_zero(x));
        unoDe.push_back({x & (0 - x), static_cast<std::uint32_t>(vecinos.size()), static_cast<std::uint32_t>(w)});
        for (int i = inicioCubridores[m]; i < inicioCubridores[m + 1]; ++i)
          if (cubridores[static_cast<std::size_t>(i)] != static_cast<std::int16_t>(t))
            vecinos.push_back(cubridores[static_cast<std::size_t>(i)]);
      }
    inicioUnos[t + 1] = static_cast<std::uint32_t>(unoDe.size());
  }
  unoDe.push_back({0, static_cast<std::uint32_t>(vecinos.size()), 0});

  // Terms grouped by level and score. Level k keeps, for each 64-term word of its list and
  // each score 0..2^k, a bit set of the terms holding that score (bit i = the word's i-th
  // term, so set bits read in list order); the words of one list word lie side by side by
  // score, so a term moving down one score moves to the word just before. During a trial
  // each term keeps the word it is in, which stands for its score. Scores only fall during
  // a trial, so each level's highest score is found by walking down from its previous one.
  std::array<std::uint32_t, 10> baseBits{}, paso{}, palabras{};
  std::uint32_t totalBits = 0;
  for (int k = 1; k <= h; ++k) {
    const auto kk = static_cast<std::size_t>(k);
    const auto tam = static_cast<std::uint32_t>(finNivel[kk] - inicioNivel[kk]);
    paso[kk] = (1u << k) + 1;
    palabras[kk] = (tam + 63) / 64;
    baseBits[kk] = totalBits;
    totalBits += paso[kk] * palabras[kk];
  }
  std::vector<std::uint64_t> bitDe(n);
  std::vector<std::uint32_t> palabraInicial(n);
  std::vector<std::uint64_t> bitsInicial(totalBits, 0);
  std::array<int, 10> maximoInicial{};
  for (std::size_t t = 0; t < n; ++t) {
    const Trabajo& w = terminos[t];
    const auto k = static_cast<std::size_t>(w.nivel);
    const auto i = static_cast<std::uint32_t>(w.indice);
    const int p = puntuacionInicial[t];
    bitDe[t] = std::uint64_t{1} << (i % 64);
    palabraInicial[t] = baseBits[k] + (i / 64) * paso[k] + static_cast<std::uint32_t>(p);
    bitsInicial[palabraInicial[t]] |= bitDe[t];
    maximoInicial[k] = std::max(maximoInicial[k], p);
  }

  std::vector<std::uint32_t> palabra(n);
  std::vector<int> enPalabra(*std::max_element(palabras.begin(), palabras.end()));  // group members per word
  std::vector<std::uint64_t> bits(totalBits);
  std::vector<int> elegidos, mejor;
  elegidos.reserve(n);
  int mejorCuenta = 1000;
  int mejorLiterales = 0;
  const bool delReloj = EsFuenteDelReloj(azar_);
  // Whether level k holds no term of score s.
  auto Vacio = [&](std::size_t k, std::uint32_t s) {
    const std::uint64_t* grupo = bits.data() + baseBits[k] + s;
    if (palabras[k] == 1) return *grupo == 0;  // the usual case: a level of at most 64 terms
    for (std::uint32_t pw = 0; pw < palabras[k]; ++pw)
      if (grupo[pw * paso[k]] != 0) return false;
    return true;
  };

  for (int prueba = 1; prueba <= pruebas; ++prueba) {
    std::copy(palabraInicial.begin(), palabraInicial.end(), palabra.begin());
    std::copy(bitsInicial.begin(), bitsInicial.end(), bits.begin());
    std::array<int, 10> maximoNivel = maximoInicial;
    Mascara pendientes = unos;
    elegidos.clear();
    int literales = 0;
    for (;;) {
      // The highest score, at the highest level holding it. A level's kept maximum is never
      // below its true one, so a level whose kept maximum does not beat the best so far is
      // passed over without bringing its maximum down to date.
      int maximo = 0, nivel = 0;
      for (int k = h; k >= 1; --k) {
        const auto kk = static_cast<std::size_t>(k);
        int& mk = maximoNivel[kk];
        if (mk <= maximo) continue;
        while (mk > 0 && Vacio(kk, static_cast<std::uint32_t>(mk))) --mk;
        if (mk > maximo) {
          maximo = mk;
          nivel = k;
        }
      }
      if (maximo <= 0) break;
      const auto k = static_cast<std::size_t>(nivel);
      const auto sm = static_cast<std::uint32_t>(maximo);
      int candidatos = 0;
      for (std::uint32_t pw = 0; pw < palabras[k]; ++pw)
        candidatos += enPalabra[pw] = Unos64(bits[baseBits[k] + pw * paso[k] + sm]);
      int r = 0;
      if (candidatos > 1) {
        r = delReloj ? AzarDelReloj(candidatos) : azar_(candidatos);
        if (r < 0 || r >= candidatos) r = 0;
      }
      // The r-th member of the group, in list order.
      int indice = -1;
      for (std::uint32_t pw = 0; indice < 0; ++pw) {
        if (r >= enPalabra[pw]) {
          r -= enPalabra[pw];
          continue;
        }
        std::uint64_t x = bits[baseBits[k] + pw * paso[k] + sm];
        for (; r > 0; --r) x &= x - 1;
        indice = static_cast<int>(pw) * 64 + std::countr_zero(x);
      }
      const auto elegido = static_cast<std::size_t>(inicioNivel[k] + indice);
      elegidos.push_back(static_cast<int>(elegido));
      literales += terminos[elegido].literales;
      // The chosen term leaves its group; all its ones are covered from now on, so no later
      // step reaches it again.
      bits[palabra[elegido]] &= ~bitDe[elegido];
      // Only the terms sharing a newly covered one change score: one less per shared one.
      const UnoDeTermino* uno = unoDe.data() + inicioUnos[elegido];
      const UnoDeTermino* ultimo = unoDe.data() + inicioUnos[elegido + 1];
      for (; uno != ultimo; ++uno) {
        std::uint64_t& pendiente = pendientes.w[uno->palabra];
        if ((pendiente & uno->bit) == 0) continue;
        pendiente &= ~uno->bit;
        const std::int16_t* t = vecinos.data() + uno->vecinos;
        const std::int16_t* fin = vecinos.data() + uno[1].vecinos;
        for (; t != fin; ++t) {
          const auto ti = static_cast<std::size_t>(*t);
          const std::uint32_t w = palabra[ti]--;
          const std::uint64_t bit = bitDe[ti];
          bits[w] &= ~bit;
          bits[w - 1] |= bit;
        }
      }
    }
    const int cuenta = static_cast<int>(elegidos.size());
    if (cuenta < mejorCuenta) {
      mejorCuenta = cuenta;
      mejor = elegidos;
      mejorLiterales = literales;
      if (alMejorar) alMejorar(cuenta);
    } else if (cuenta == mejorCuenta && literales < mejorLiterales) {
      mejor = elegidos;
      mejorLiterales = literales;
    }
    pruebasHechas_ = prueba;
    if (alTerminarPrueba) alTerminarPrueba(prueba);
    if (objetivo && mejorCuenta == objetivo->terminos && mejorLiterales == objetivo->literales) {
      if (prueba < pruebas && alTerminarPrueba) alTerminarPrueba(pruebas);
      break;
    }
    if (parada.stop_requested()) break;
  }

  std::vector<std::string> resultado;
  resultado.reserve(mejor.size());
  for (int t : mejor) {
    const Trabajo& w = terminos[static_cast<std::size_t>(t)];
    resultado.push_back(niveles_[static_cast<std::size_t>(w.nivel)][static_cast<std::size_t>(w.indice)]);
  }
  return resultado;
}

std::vector<std::string> Minimizador::UnosAislados() const {
  std::vector<std::string> r;
  for (const Cubo& c : cubos_[0]) {
    for (const TPunto& p : puntos_) {
      if (p.Indice == c.valor) {
        if (p.Valor == 1) r.push_back(TextoDeCubo(0, c.valor, numVar_));
        break;
      }
    }
  }
  return r;
}

std::vector<std::string> Minimizador::Resuelve(int numVar, const std::vector<Entrada>& tabla) {
  ConstruyePrimos(numVar, tabla);
  bool hayUno = false;
  for (const TPunto& p : puntos_) hayUno = hayUno || p.Valor == 1;
  if (!hayUno) return {};
  std::vector<std::string> solucion = BuscaCobertura();
  for (auto& t : UnosAislados()) solucion.push_back(std::move(t));
  return solucion;
}
