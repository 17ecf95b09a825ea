#include "mapelio/nucleo/minimizador.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <limits>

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

}  // namespace

FuenteAzar FuenteAzarDelReloj() {
  return [](int limite) {
    if (limite <= 1) return 0;
    // Seeded afresh from the clock for every draw; rejection keeps the draw exactly uniform.
    std::uint64_t estado =
        static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    const auto n = static_cast<std::uint64_t>(limite);
    const std::uint64_t tope =
        std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % n;
    std::uint64_t x;
    do {
      x = SplitMix64(estado);
    } while (x >= tope);
    return static_cast<int>(x % n);
  };
}

// ---------------------------------------------------------------------------------------------
// Minimizador

namespace {

// Coverage of the ones of a function: one bit per minterm, 256 bits.
struct Mascara {
  std::array<std::uint64_t, 4> w{};
  void Pon(int m) { w[static_cast<std::size_t>(m >> 6)] |= std::uint64_t{1} << (m & 63); }
  int Cuenta() const { return std::popcount(w[0]) + std::popcount(w[1]) + std::popcount(w[2]) + std::popcount(w[3]); }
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

  // Working terms of levels H down to 1, each level in list order: scanning this array with
  // a strictly-greater test finds the highest score at the highest level holding it.
  struct Trabajo {
    int nivel;
    int indice;  // in its level
    int literales;
  };
  std::vector<Trabajo> terminos;
  std::vector<Mascara> cobertura;
  std::vector<int> inicioNivel(10, 0), finNivel(10, 0);
  for (int k = h; k >= 1; --k) {
    inicioNivel[static_cast<std::size_t>(k)] = static_cast<int>(terminos.size());
    const auto& nivel = cubos_[static_cast<std::size_t>(k)];
    for (std::size_t i = 0; i < nivel.size(); ++i) {
      terminos.push_back({k, static_cast<int>(i), numVar_ - k});
      cobertura.emplace_back();
    }
    finNivel[static_cast<std::size_t>(k)] = static_cast<int>(terminos.size());
  }
  const int n = static_cast<int>(terminos.size());

  // Ones and, for each one, the working terms that cover it.
  Mascara unos;
  for (const TPunto& p : puntos_)
    if (p.Valor == 1) unos.Pon(p.Indice);
  std::vector<std::vector<std::int16_t>> cubridores(256);
  std::vector<std::int16_t> puntuacionInicial(static_cast<std::size_t>(n), 0);
  for (int t = 0; t < n; ++t) {
    const Cubo c = cubos_[static_cast<std::size_t>(terminos[static_cast<std::size_t>(t)].nivel)]
                         [static_cast<std::size_t>(terminos[static_cast<std::size_t>(t)].indice)];
    // Enumerate the minterms of the cube: the digits fixed, every subset of the dashes.
    std::uint8_t sub = 0;
    do {
      const int m = c.valor | sub;
      if ((unos.w[static_cast<std::size_t>(m >> 6)] >> (m & 63)) & 1) {
        cobertura[static_cast<std::size_t>(t)].Pon(m);
        cubridores[static_cast<std::size_t>(m)].push_back(static_cast<std::int16_t>(t));
      }
      sub = static_cast<std::uint8_t>((sub - c.guiones) & c.guiones);
    } while (sub != 0);
    puntuacionInicial[static_cast<std::size_t>(t)] =
        static_cast<std::int16_t>(cobertura[static_cast<std::size_t>(t)].Cuenta());
  }

  // Terms grouped by level and score: for each level k a bit set of its terms per score
  // 0..2^k (bit i = the level's i-th term, so set bits read in list order), the size of each
  // group, and the number of terms of each score over all levels. Scores only fall during a
  // trial, so the highest score is found by walking down from the previous one.
  std::array<int, 10> palabras{}, baseBits{}, baseCuenta{};
  int totalBits = 0, totalCuentas = 0;
  for (int k = 1; k <= h; ++k) {
    const int tam = finNivel[static_cast<std::size_t>(k)] - inicioNivel[static_cast<std::size_t>(k)];
    palabras[static_cast<std::size_t>(k)] = (tam + 63) / 64;
    baseBits[static_cast<std::size_t>(k)] = totalBits;
    baseCuenta[static_cast<std::size_t>(k)] = totalCuentas;
    totalBits += ((1 << k) + 1) * palabras[static_cast<std::size_t>(k)];
    totalCuentas += (1 << k) + 1;
  }
  std::vector<std::uint64_t> bitsInicial(static_cast<std::size_t>(totalBits), 0);
  std::vector<int> cuentaInicial(static_cast<std::size_t>(totalCuentas), 0);
  std::array<int, 257> totalInicial{};
  int maximoInicial = 0;
  for (int t = 0; t < n; ++t) {
    const Trabajo& w = terminos[static_cast<std::size_t>(t)];
    const int p = puntuacionInicial[static_cast<std::size_t>(t)];
    const auto k = static_cast<std::size_t>(w.nivel);
    bitsInicial[static_cast<std::size_t>(baseBits[k] + p * palabras[k] + w.indice / 64)] |= std::uint64_t{1}
                                                                                            << (w.indice % 64);
    ++cuentaInicial[static_cast<std::size_t>(baseCuenta[k] + p)];
    ++totalInicial[static_cast<std::size_t>(p)];
    maximoInicial = std::max(maximoInicial, p);
  }

  constexpr std::int16_t kQuitado = -30000;  // removed: never again above 0
  std::vector<std::int16_t> puntuacion;
  std::vector<std::uint64_t> bits;
  std::vector<int> cuentaGrupo;
  std::array<int, 257> total{};
  std::vector<int> elegidos, mejor;
  int mejorCuenta = 1000;
  int mejorLiterales = 0;

  // Moves term t from one score group to another (nuevo < 0: out of every group).
  auto Mueve = [&](int t, int viejo, int nuevo) {
    const Trabajo& w = terminos[static_cast<std::size_t>(t)];
    const auto k = static_cast<std::size_t>(w.nivel);
    const std::uint64_t bit = std::uint64_t{1} << (w.indice % 64);
    const int palabra = w.indice / 64;
    bits[static_cast<std::size_t>(baseBits[k] + viejo * palabras[k] + palabra)] &= ~bit;
    --cuentaGrupo[static_cast<std::size_t>(baseCuenta[k] + viejo)];
    --total[static_cast<std::size_t>(viejo)];
    if (nuevo < 0) return;
    bits[static_cast<std::size_t>(baseBits[k] + nuevo * palabras[k] + palabra)] |= bit;
    ++cuentaGrupo[static_cast<std::size_t>(baseCuenta[k] + nuevo)];
    ++total[static_cast<std::size_t>(nuevo)];
  };

  for (int prueba = 1; prueba <= pruebas; ++prueba) {
    puntuacion = puntuacionInicial;
    bits = bitsInicial;
    cuentaGrupo = cuentaInicial;
    total = totalInicial;
    int maximo = maximoInicial;
    Mascara pendientes = unos;
    elegidos.clear();
    int literales = 0;
    for (;;) {
      while (maximo > 0 && total[static_cast<std::size_t>(maximo)] == 0) --maximo;
      if (maximo <= 0) break;
      int nivel = h;
      while (cuentaGrupo[static_cast<std::size_t>(baseCuenta[static_cast<std::size_t>(nivel)] + maximo)] == 0) --nivel;
      const auto k = static_cast<std::size_t>(nivel);
      const int candidatos = cuentaGrupo[static_cast<std::size_t>(baseCuenta[k] + maximo)];
      int r = 0;
      if (candidatos > 1) {
        r = azar_(candidatos);
        if (r < 0 || r >= candidatos) r = 0;
      }
      // The r-th member of the group, in list order.
      const std::uint64_t* grupo = &bits[static_cast<std::size_t>(baseBits[k] + maximo * palabras[k])];
      int indice = -1;
      for (int pw = 0; indice < 0; ++pw) {
        std::uint64_t x = grupo[pw];
        const int enPalabra = std::popcount(x);
        if (r >= enPalabra) {
          r -= enPalabra;
          continue;
        }
        for (; r > 0; --r) x &= x - 1;
        indice = pw * 64 + std::countr_zero(x);
      }
      const int elegido = inicioNivel[k] + indice;
      elegidos.push_back(elegido);
      literales += terminos[static_cast<std::size_t>(elegido)].literales;
      Mueve(elegido, maximo, -1);
      puntuacion[static_cast<std::size_t>(elegido)] = kQuitado;
      // Only the terms sharing a newly covered one change score: one less per shared one.
      const Mascara& cub = cobertura[static_cast<std::size_t>(elegido)];
      for (std::size_t w = 0; w < 4; ++w) {
        std::uint64_t nuevos = cub.w[w] & pendientes.w[w];
        pendientes.w[w] &= ~nuevos;
        while (nuevos) {
          const int m = static_cast<int>(w * 64) + std::countr_zero(nuevos);
          nuevos &= nuevos - 1;
          for (std::int16_t t : cubridores[static_cast<std::size_t>(m)]) {
            std::int16_t& p = puntuacion[static_cast<std::size_t>(t)];
            if (p <= 0) continue;  // removed
            Mueve(t, p, p - 1);
            --p;
          }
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
