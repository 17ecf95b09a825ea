#include "mapelio/montaje/red.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <string_view>

#include "brenvola/chips/familias/patillaje.h"

namespace montaje {

namespace {

// Widest gate of each kind in the catalogue this assembly uses.
int Anchura(Puerta p) {
  switch (p) {
    case Puerta::And: return 4;
    case Puerta::Or: return 2;
    case Puerta::Nand: return 8;
    case Puerta::Not: return 1;
  }
  return 1;
}

class Constructor {
 public:
  explicit Constructor(Red& red) : red_(red), inversores_(static_cast<std::size_t>(red.numVar), -1) {}

  Senal Variable(int i) const { return {Senal::Tipo::Variable, i}; }

  // The negation of variable i, from its one shared inverter.
  Senal Negada(int i) {
    int& g = inversores_[static_cast<std::size_t>(i)];
    if (g < 0) g = Agrega(Puerta::Not, {Variable(i)}).indice;
    return {Senal::Tipo::Salida, g};
  }

  // The literal of variable i: its plain form or its negation.
  Senal Literal(int i, bool negado) { return negado ? Negada(i) : Variable(i); }

  // The complement of a literal without a gate: a variable's inverter, or the variable an
  // inverter negates.
  Senal Complemento(const Senal& s) {
    if (s.tipo == Senal::Tipo::Variable) return Negada(s.indice);
    for (std::size_t i = 0; i < inversores_.size(); ++i)
      if (s.tipo == Senal::Tipo::Salida && inversores_[i] == s.indice) return Variable(static_cast<int>(i));
    return Agrega(Puerta::Not, {s});
  }

  Senal Agrega(Puerta tipo, std::vector<Senal> entradas) {
    red_.puertas.push_back({tipo, std::move(entradas)});
    return {Senal::Tipo::Salida, static_cast<int>(red_.puertas.size()) - 1};
  }

  // AND or OR of any number of signals (at least one): the widest gates take the inputs in
  // turn, each output joining the queue, so k inputs need ceil((k-1)/(w-1)) gates.
  Senal Arbol(Puerta tipo, std::vector<Senal> entradas) {
    if (entradas.size() == 1) return entradas.front();
    const std::size_t w = static_cast<std::size_t>(Anchura(tipo));
    std::deque<Senal> cola(entradas.begin(), entradas.end());
    while (cola.size() > w) {
      std::vector<Senal> grupo(cola.begin(), cola.begin() + static_cast<std::ptrdiff_t>(w));
      cola.erase(cola.begin(), cola.begin() + static_cast<std::ptrdiff_t>(w));
      cola.push_back(Agrega(tipo, std::move(grupo)));
    }
    return Agrega(tipo, {cola.begin(), cola.end()});
  }

  // NAND of any number of signals (at least two): groups of at most eight are ANDed as the
  // inverted NAND of the group, and the NAND of those closes the tree.
  Senal Nand(std::vector<Senal> entradas) {
    const std::size_t w = static_cast<std::size_t>(Anchura(Puerta::Nand));
    if (entradas.size() <= w) return Agrega(Puerta::Nand, std::move(entradas));
    std::vector<Senal> productos;
    for (std::size_t i = 0; i < entradas.size(); i += w) {
      std::vector<Senal> grupo(entradas.begin() + static_cast<std::ptrdiff_t>(i),
                               entradas.begin() + static_cast<std::ptrdiff_t>(std::min(entradas.size(), i + w)));
      productos.push_back(grupo.size() == 1 ? grupo.front() : Agrega(Puerta::Not, {Nand(std::move(grupo))}));
    }
    return productos.size() == 1 ? Agrega(Puerta::Not, {productos.front()}) : Nand(std::move(productos));
  }

 private:
  Red& red_;
  std::vector<int> inversores_;  // gate of each variable's inverter, -1 while it has none
};

// The literals of a term: variable i appears where its mask bit is set; `negadoSi` is the
// level of the bit that makes it negated (1 in a product, 0 in a sum of a zero cube).
std::vector<std::pair<int, bool>> Literales(const Termino& t, int numVar, bool negadoSiUno) {
  std::vector<std::pair<int, bool>> l;
  for (int i = 0; i < numVar; ++i) {
    const int bit = 1 << (numVar - 1 - i);
    if ((t.mascara & bit) == 0) continue;
    const bool uno = (t.valor & bit) != 0;
    l.emplace_back(i, uno == negadoSiUno);
  }
  return l;
}

}  // namespace

Red ConstruyeRed(int numVar, const std::vector<Termino>& terminos, Forma forma) {
  Red red;
  red.numVar = numVar;
  Constructor c(red);
  const Senal uno{Senal::Tipo::Uno, 0}, cero{Senal::Tipo::Cero, 0};

  if (forma == Forma::ProductoDeSumas) {
    // Each term is 0 exactly on its cube: the sum of "a" where the cube has a 0, "|a" where 1.
    std::vector<Senal> sumas;
    for (const Termino& t : terminos) {
      std::vector<Senal> l;
      for (auto [i, negado] : Literales(t, numVar, true)) l.push_back(c.Literal(i, negado));
      if (l.empty()) {
        red.salida = cero;
        return red;
      }
      sumas.push_back(c.Arbol(Puerta::Or, std::move(l)));
    }
    red.salida = sumas.empty() ? uno : c.Arbol(Puerta::And, std::move(sumas));
    return red;
  }

  std::vector<std::vector<Senal>> productos;
  for (const Termino& t : terminos) {
    std::vector<Senal> l;
    for (auto [i, negado] : Literales(t, numVar, false)) l.push_back(c.Literal(i, negado));
    if (l.empty()) {
      red.salida = uno;
      return red;
    }
    productos.push_back(std::move(l));
  }
  if (productos.empty()) {
    red.salida = cero;
    return red;
  }

  if (forma == Forma::SumaDeProductos) {
    std::vector<Senal> s;
    for (auto& p : productos) s.push_back(c.Arbol(Puerta::And, std::move(p)));
    red.salida = c.Arbol(Puerta::Or, std::move(s));
    return red;
  }

  // NAND-NAND: each product's NAND (a lone literal's complement), then the NAND of those; a
  // single product is the complement of its NAND.
  std::vector<Senal> s;
  for (auto& p : productos) s.push_back(p.size() == 1 ? c.Complemento(p.front()) : c.Nand(std::move(p)));
  red.salida = s.size() == 1 ? c.Complemento(s.front()) : c.Nand(std::move(s));
  return red;
}

bool Evalua(const Red& red, int m) {
  std::vector<signed char> valor(red.puertas.size(), -1);
  std::function<bool(const Senal&)> nivel = [&](const Senal& s) -> bool {
    switch (s.tipo) {
      case Senal::Tipo::Uno: return true;
      case Senal::Tipo::Cero: return false;
      case Senal::Tipo::Variable: return ((m >> (red.numVar - 1 - s.indice)) & 1) != 0;
      case Senal::Tipo::Salida: break;
    }
    signed char& v = valor[static_cast<std::size_t>(s.indice)];
    if (v < 0) {
      const Compuerta& g = red.puertas[static_cast<std::size_t>(s.indice)];
      bool y = true, o = false;
      for (const Senal& e : g.entradas) {
        const bool b = nivel(e);
        y = y && b;
        o = o || b;
      }
      switch (g.tipo) {
        case Puerta::And: v = y; break;
        case Puerta::Or: v = o; break;
        case Puerta::Nand: v = !y; break;
        case Puerta::Not: v = !y; break;
      }
    }
    return v != 0;
  };
  return nivel(red.salida);
}

std::vector<Ranura> RanurasDe(int codigo) {
  // Names such as "1A", "1B", "1Y" (gate 1) or "A".."H", "Y" (a chip of one gate).
  std::map<char, Ranura> porPuerta;
  std::map<char, std::vector<std::pair<char, int>>> letras;
  for (int pin = 1;; ++pin) {
    const std::string_view n = NombreDePatilla(codigo, pin);
    if (n.empty()) break;
    if (n == "VCC" || n == "GND" || n == "NC") continue;
    const bool conNumero = n.size() == 2 && std::isdigit(static_cast<unsigned char>(n[0]));
    if (!(n.size() == 1 || conNumero)) return {};
    const char puerta = conNumero ? n[0] : '1';
    const char letra = n.back();
    if (letra == 'Y')
      porPuerta[puerta].salida = pin;
    else if (letra >= 'A' && letra <= 'H')
      letras[puerta].emplace_back(letra, pin);
    else
      return {};
  }
  std::vector<Ranura> r;
  for (auto& [puerta, ranura] : porPuerta) {
    auto l = letras[puerta];
    std::sort(l.begin(), l.end());
    for (auto [letra, pin] : l) ranura.entradas.push_back(pin);
    r.push_back(ranura);
  }
  return r;
}

namespace {

struct TipoDeChip {
  int parte;
  int anchura;  // inputs per gate
  int porChip;  // gates per chip
};

// Chip types per kind of gate, widest first.
std::vector<TipoDeChip> TiposDe(Puerta p) {
  switch (p) {
    case Puerta::And: return {{7421, 4, 2}, {7411, 3, 3}, {7408, 2, 4}};
    case Puerta::Or: return {{7432, 2, 4}};
    case Puerta::Nand: return {{7430, 8, 1}, {7420, 4, 2}, {7410, 3, 3}, {7400, 2, 4}};
    case Puerta::Not: return {{7404, 1, 6}};
  }
  return {};
}

// Fewest chips for gates of the given widths (sorted widest first) with the chip types from
// `desde` on: the widest gates always take the widest slots, so only how many chips of each
// type to use is searched. Returns the chip count and, in `cuantos`, the chips per type.
int MejorMezcla(const std::vector<TipoDeChip>& tipos, std::size_t desde, const std::vector<int>& anchuras,
                std::size_t primera, std::vector<int>& cuantos) {
  const std::size_t pendientes = anchuras.size() - primera;
  if (pendientes == 0) {
    std::fill(cuantos.begin() + static_cast<std::ptrdiff_t>(desde), cuantos.end(), 0);
    return 0;
  }
  if (desde == tipos.size()) return std::numeric_limits<int>::max();
  const TipoDeChip& t = tipos[desde];
  if (anchuras[primera] > t.anchura) return std::numeric_limits<int>::max();
  // Gates too wide for the next type must go here.
  std::size_t obligadas = pendientes;
  if (desde + 1 < tipos.size()) {
    obligadas = 0;
    while (obligadas < pendientes && anchuras[primera + obligadas] > tipos[desde + 1].anchura) ++obligadas;
  }
  const int por = t.porChip;
  const int minimo = static_cast<int>((obligadas + static_cast<std::size_t>(por) - 1) / static_cast<std::size_t>(por));
  const int maximo = static_cast<int>((pendientes + static_cast<std::size_t>(por) - 1) / static_cast<std::size_t>(por));
  int mejor = std::numeric_limits<int>::max();
  std::vector<int> resto(cuantos.size());
  for (int k = minimo; k <= maximo; ++k) {
    const std::size_t tomadas = std::min(pendientes, static_cast<std::size_t>(k * por));
    const int r = MejorMezcla(tipos, desde + 1, anchuras, primera + tomadas, resto);
    if (r == std::numeric_limits<int>::max() || k + r >= mejor) continue;
    mejor = k + r;
    cuantos = resto;
    cuantos[desde] = k;
  }
  return mejor;
}

}  // namespace

std::vector<ChipUsado> EmpaquetaPuertas(const Red& red) {
  std::vector<ChipUsado> chips;
  // Inverters first, then each kind in the order its first gate appears: signals flow left to
  // right along the breadboards.
  std::vector<Puerta> orden{Puerta::Not};
  for (const Compuerta& g : red.puertas)
    if (std::find(orden.begin(), orden.end(), g.tipo) == orden.end()) orden.push_back(g.tipo);
  for (Puerta p : orden) {
    std::vector<int> puertas;
    for (std::size_t g = 0; g < red.puertas.size(); ++g)
      if (red.puertas[g].tipo == p) puertas.push_back(static_cast<int>(g));
    if (puertas.empty()) continue;
    auto ancho = [&](int g) { return static_cast<int>(red.puertas[static_cast<std::size_t>(g)].entradas.size()); };
    std::stable_sort(puertas.begin(), puertas.end(), [&](int a, int b) { return ancho(a) > ancho(b); });
    std::vector<int> anchuras;
    for (int g : puertas) anchuras.push_back(ancho(g));
    const std::vector<TipoDeChip> tipos = TiposDe(p);
    std::vector<int> cuantos(tipos.size(), 0);
    MejorMezcla(tipos, 0, anchuras, 0, cuantos);
    // Widest gates into the widest chips, in netlist order within a width.
    std::size_t siguiente = 0;
    for (std::size_t t = 0; t < tipos.size(); ++t) {
      for (int k = 0; k < cuantos[t]; ++k) {
        ChipUsado chip{Codigo(tipos[t].parte), {}};
        for (int s = 0; s < tipos[t].porChip; ++s)
          chip.puertas.push_back(siguiente < puertas.size() ? puertas[siguiente++] : -1);
        chips.push_back(std::move(chip));
      }
    }
  }
  return chips;
}

}  // namespace montaje
