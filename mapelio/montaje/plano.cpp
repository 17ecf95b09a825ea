#include "mapelio/montaje/plano.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <tuple>

#include "brenvola/boards/tablero_de_fuente_dc.h"
#include "brenvola/boards/tablero_de_interruptores.h"
#include "brenvola/boards/tablero_de_leds.h"
#include "brenvola/circuit/protoboard.h"
#include "brenvola/mesa/clases_de_tablero.h"

namespace montaje {

namespace {

// ---- The table's layout, in table pixels ----
// Breadboards in a column; each one's rails are fed once, from the supply (the first) or from
// the breadboard above, and its upper and lower rails are joined at the right end.
constexpr int kXProtoboard = 150;
constexpr int kYProtoboard = 190;
constexpr int kPasoProtoboard = 330;  // 54 pixels between two breadboards for wires
constexpr Punto kSitioFuente{10, 110};
constexpr Punto kSitioInterruptores{kXProtoboard + 380, 90};
constexpr Punto kSitioLeds{kXProtoboard + 666, 110};

// Chips are spread over as many breadboards as keep at most four on each (more room for the
// wires between them), up to seven on a breadboard when the table needs it. A breadboard has
// seven places for chips, pin 14 over column 3 + 8s: a free column between two places for
// wires down to the lower half, free columns at both ends, and a rail hole in line with every
// chip pin. Up to four chips take every other place; more spread over all seven.
int ColumnaDeChip(int m, int porProtoboard) {
  const int sitio = porProtoboard <= 4 ? 2 * m : (6 * m + (porProtoboard - 1) / 2) / (porProtoboard - 1);
  return 3 + 8 * sitio;
}

// Rail holes (column j of a row of 60, over hole column j + 2) with a fixed use.
constexpr int kRielEntradaVcc = 0;   // upper row 0: supply or breadboard above; lower row 1: next one
constexpr int kRielEntradaGnd = 8;   // upper row 1 and lower row 0, the same way
constexpr int kRielPuenteGnd = 56;   // upper row 1 to lower row 0
constexpr int kRielPuenteVcc = 57;   // upper row 0 to lower row 1
constexpr int kRielVccInterruptores = 16;
constexpr int kRielGndInterruptores = 24;
constexpr int kRielUnoConstante = 32;
constexpr int kRielCeroConstante = 40;
constexpr int kRielGndLeds = 48;

int RielSuperior(int fila, int j) { return 640 + 60 * fila + j; }
int RielInferior(int fila, int j) { return 760 + 60 * fila + j; }
int Hueco(int columna, bool arriba, int fila) { return (arriba ? 0 : 320) + 5 * columna + fila; }

int YProtoboard(int k) { return kYProtoboard + kPasoProtoboard * k; }
int XColumna(int c) { return kXProtoboard + 27 + 13 * c; }

// Horizontal tracks of each routing zone (table y), nearest to the holes first: the strip
// between the rails and the holes, the gaps between hole rows, then the room outside the
// rails, beyond the breadboard (shared with the breadboard next to it). Zone 0 runs under the
// switch and LED boards, above the first breadboard.
std::vector<int> Pistas(int zona) {
  const std::vector<int> arriba = {176, 182, 188, 194};
  if (zona == 0) return arriba;
  const int k = (zona - 1) / 2;
  const int y = YProtoboard(k);
  std::vector<int> r;
  if ((zona - 1) % 2 == 0) {
    for (int d : {59, 53, 47, 41, 35, 72, 85, 98}) r.push_back(y + d);
    if (k == 0) {
      r.insert(r.end(), arriba.rbegin(), arriba.rend());
    } else {
      for (int d = 4; d <= 58; d += 6) r.push_back(y - d);
    }
  } else {
    for (int d : {216, 222, 228, 234, 240, 203, 190, 177}) r.push_back(y + d);
    for (int d = 272; d <= 326 && y + d <= 1494; d += 6) r.push_back(y + d);
  }
  return r;
}
int ZonaDe(int protoboard, bool arriba) { return 1 + 2 * protoboard + (arriba ? 0 : 1); }

// Lanes of their own beside the breadboards: variable i on the left, its negation on the right.
int CarrilDeVariable(int i) { return kXProtoboard - 8 - 7 * i; }
int CarrilDeNegada(int i) { return kXProtoboard + Protoboard::kAncho + 52 + 7 * i; }

// A straight piece of a route along a line, and which net it carries.
struct Tramo {
  int desde, hasta;
  int red;
};

// Where one wire ends: a port and its centre, and the zone its route leaves by.
struct Extremo {
  Lugar lugar;
  Punto p;
  int zona;
};

class Trazador {
 public:
  // `libres`: the columns no chip takes on any breadboard, where wires may cross the channel.
  Trazador(Plano& plano, std::vector<int> libres) : plano_(plano), libres_(std::move(libres)) {}

  // Lays a wire of the given points and records its pieces.
  void Cable(const Extremo& a, const Extremo& b, const std::array<Punto, 6>& puntos, Color color, int red) {
    plano_.cables.push_back({a.lugar, b.lugar, color, puntos});
    for (int i = 0; i < 5; ++i) Registra(puntos[static_cast<std::size_t>(i)], puntos[static_cast<std::size_t>(i) + 1], red);
  }

  // A straight or L-shaped wire between two points (vertical first when `verticalPrimero`).
  void Directo(const Extremo& a, const Extremo& b, Color color, int red, bool verticalPrimero = true) {
    Punto esquina = verticalPrimero ? Punto{a.p.x, b.p.y} : Punto{b.p.x, a.p.y};
    if (a.p.x == b.p.x || a.p.y == b.p.y) esquina = a.p;
    Cable(a, b, {a.p, a.p, esquina, esquina, b.p, b.p}, color, red);
  }

  // A wire between two ends, leaving each by its zone: a U through one track when both share
  // a zone, otherwise down (or up) a free column between the two zones.
  void Ruta(const Extremo& a, const Extremo& b, Color color, int red, std::optional<int> propio = std::nullopt) {
    if (a.zona == b.zona) {
      std::optional<std::array<Punto, 6>> primera;
      for (int y : Pistas(a.zona)) {
        const std::array<Punto, 6> p{a.p, a.p, Punto{a.p.x, y}, Punto{b.p.x, y}, b.p, b.p};
        if (!primera) primera = p;
        if (Libre(p, red)) return Cable(a, b, p, color, red);
      }
      ++plano_.rutasForzadas;
      return Cable(a, b, *primera, color, red);
    }
    std::vector<int> carriles;
    for (int c : libres_) carriles.push_back(XColumna(c));
    for (int i = 0; i < 6; ++i) carriles.push_back(kXProtoboard + Protoboard::kAncho + 8 + 7 * i);  // up to the LEDs
    // A net with a lane of its own beside the breadboards takes it where it is as short as a
    // free column: that lane crosses no channel and leaves the free columns to the others.
    if (propio) carriles.push_back(*propio);
    std::stable_sort(carriles.begin(), carriles.end(), [&](int u, int v) {
      return std::abs(u - a.p.x) + std::abs(u - b.p.x) < std::abs(v - a.p.x) + std::abs(v - b.p.x);
    });
    ConCarril(a, b, carriles, Pistas(a.zona), color, red);
  }

  // The wire from switch `i`: up to its own track over the switch board, left to its own lane
  // beside the breadboards, down to a track of the far end's zone and on to it.
  void DesdeInterruptor(int i, const Extremo& a, const Extremo& b, Color color, int red) {
    const int y = kSitioInterruptores.y - 8 - 7 * i;
    const int x = CarrilDeVariable(i);
    ConCarril({a.lugar, {a.p.x, y}, -1}, b, {x}, {y}, color, red, a.p);
  }

  bool Libre(const std::array<Punto, 6>& p, int red) const {
    for (int i = 0; i < 5; ++i)
      if (!Libre(p[static_cast<std::size_t>(i)], p[static_cast<std::size_t>(i) + 1], red)) return false;
    return true;
  }

 private:
  // Routes a -> track of a's zone -> lane -> track of b's zone -> b, trying lanes in order.
  // `inicio`, when given, is the real start below a's point (a switch terminal).
  void ConCarril(const Extremo& a, const Extremo& b, const std::vector<int>& carriles, const std::vector<int>& pistasA,
                 Color color, int red, std::optional<Punto> inicio = std::nullopt) {
    const Punto p0 = inicio.value_or(a.p);
    std::optional<std::array<Punto, 6>> primera;
    for (int x : carriles) {
      for (int ya : pistasA) {
        if (!Libre(p0, {a.p.x, ya}, red) || !Libre({a.p.x, ya}, {x, ya}, red)) continue;
        for (int yb : Pistas(b.zona)) {
          const std::array<Punto, 6> p{p0, Punto{a.p.x, ya}, Punto{x, ya}, Punto{x, yb}, Punto{b.p.x, yb}, b.p};
          if (!primera) primera = p;
          if (Libre(p[2], p[3], red) && Libre(p[3], p[4], red) && Libre(p[4], p[5], red))
            return Cable({a.lugar, p0, a.zona}, b, Ajusta(p), color, red);
        }
      }
    }
    if (!primera) {
      const int x = carriles.front(), ya = pistasA.front(), yb = Pistas(b.zona).front();
      primera = {p0, Punto{a.p.x, ya}, Punto{x, ya}, Punto{x, yb}, Punto{b.p.x, yb}, b.p};
    }
    ++plano_.rutasForzadas;
    Cable({a.lugar, p0, a.zona}, b, Ajusta(*primera), color, red);
  }

  // A corner that lies on a straight line is merged into its neighbour, so that the wire is
  // drawn without a notch there.
  static std::array<Punto, 6> Ajusta(std::array<Punto, 6> p) {
    for (int i = 1; i < 5; ++i) {
      Punto& q = p[static_cast<std::size_t>(i)];
      const Punto& antes = p[static_cast<std::size_t>(i) - 1];
      const Punto& despues = p[static_cast<std::size_t>(i) + 1];
      if (q == antes || q == despues) continue;
      if ((antes.x == q.x && q.x == despues.x) || (antes.y == q.y && q.y == despues.y)) q = antes;
    }
    return p;
  }

  void Registra(Punto a, Punto b, int red) {
    if (a == b) return;
    const bool vertical = a.x == b.x;
    const Tramo t{vertical ? std::min(a.y, b.y) : std::min(a.x, b.x), vertical ? std::max(a.y, b.y) : std::max(a.x, b.x), red};
    (vertical ? verticales_ : horizontales_)[vertical ? a.x : a.y].push_back(t);
  }

  // May a piece of net `red` go from a to b: no piece of another net runs along it within a
  // wire's width, and where it crosses one, neither ends there (which would look joined).
  bool Libre(Punto a, Punto b, int red) const {
    if (a == b) return true;
    const bool vertical = a.x == b.x;
    const int fijo = vertical ? a.x : a.y;
    const int desde = vertical ? std::min(a.y, b.y) : std::min(a.x, b.x);
    const int hasta = vertical ? std::max(a.y, b.y) : std::max(a.x, b.x);
    const auto& paralelos = vertical ? verticales_ : horizontales_;
    for (auto it = paralelos.lower_bound(fijo - 5); it != paralelos.end() && it->first <= fijo + 5; ++it)
      for (const Tramo& t : it->second)
        if (t.red != red && t.desde <= hasta + 3 && desde <= t.hasta + 3) return false;
    // Pieces across: the crossing point is (their line on our axis, our line on theirs).
    const auto& cruzados = vertical ? horizontales_ : verticales_;
    for (auto it = cruzados.lower_bound(desde - 3); it != cruzados.end() && it->first <= hasta + 3; ++it) {
      for (const Tramo& t : it->second) {
        if (t.red == red || fijo < t.desde - 3 || fijo > t.hasta + 3) continue;
        if (std::abs(it->first - desde) < 5 || std::abs(it->first - hasta) < 5 || std::abs(fijo - t.desde) < 5 ||
            std::abs(fijo - t.hasta) < 5)
          return false;
      }
    }
    return true;
  }

  Plano& plano_;
  std::vector<int> libres_;
  // Pieces laid so far, by the x of the vertical ones and the y of the horizontal ones.
  std::map<int, std::vector<Tramo>> verticales_, horizontales_;
};

// A pin of a placed chip: its column and side.
struct Patilla {
  int tablero;  // plan board index
  int protoboard;
  int columna;
  bool arriba;
};
Patilla PatillaDe(const ChipPlano& chip, int pin) {
  const int protoboard = chip.tablero - kPrimeraProtoboard;
  if (pin <= 7) return {chip.tablero, protoboard, chip.columna + pin - 1, false};
  return {chip.tablero, protoboard, chip.columna + 14 - pin, true};
}

}  // namespace

Color ColorDeVariable(int i) {
  static constexpr Color kColores[] = {Rgb(0, 0, 255),   Rgb(255, 140, 0), Rgb(150, 0, 200), Rgb(0, 190, 210),
                                       Rgb(140, 80, 20), Rgb(230, 0, 160), Rgb(120, 130, 0), Rgb(90, 90, 160)};
  return kColores[static_cast<std::size_t>(i) % 8];
}

Montaje PreparaMontaje(int numVar, const std::vector<Termino>& terminos, Forma forma) {
  Montaje m;
  m.red = ConstruyeRed(numVar, terminos, forma);
  m.chips = EmpaquetaPuertas(m.red);
  return m;
}

bool CabeEnLaMesa(const Montaje& m) {
  return static_cast<int>(m.chips.size()) <= kChipsEnMesa && m.red.numVar <= TableroDeInterruptores::kColumnas;
}

std::string MensajeDeLimite(int chipsNecesarios) {
  return "El montaje necesita " + std::to_string(chipsNecesarios) + " circuitos integrados; caben " +
         std::to_string(kChipsEnMesa) + " en la mesa";
}

Punto CentroDe(const Plano& p, const Lugar& l) {
  const TableroPlano& t = p.tableros[static_cast<std::size_t>(l.tablero)];
  const ClaseDeTablero* clase = ClaseDe(t.tipo);
  const Punto c = clase != nullptr && clase->centroDePuerto != nullptr ? clase->centroDePuerto(l.puerto) : Punto{};
  return {t.esquina.x + c.x, t.esquina.y + c.y};
}

Plano Planifica(const Montaje& m) {
  Plano plano;
  const int chips = static_cast<int>(m.chips.size());
  const int protoboards = std::clamp((chips + 3) / 4, std::max(1, (chips + kChipsPorProtoboard - 1) / kChipsPorProtoboard),
                                     kProtoboardsEnMesa);
  const int porProtoboard = std::max(1, (chips + protoboards - 1) / protoboards);
  plano.tableros = {{kFuenteDC, kSitioFuente}, {kTemporizadores, {80, 400}}, {kInterruptores, kSitioInterruptores}, {kLeds, kSitioLeds}};
  for (int k = 0; k < protoboards; ++k) plano.tableros.push_back({kProtoboard, {kXProtoboard, YProtoboard(k)}});
  for (int i = 0; i < chips; ++i)
    plano.chips.push_back({m.chips[static_cast<std::size_t>(i)].codigo, kPrimeraProtoboard + i / porProtoboard,
                           ColumnaDeChip(i % porProtoboard, porProtoboard)});
  std::vector<bool> ocupada(64, false);
  for (const ChipPlano& c : plano.chips)
    for (int k = 0; k < 7; ++k) ocupada[static_cast<std::size_t>(c.columna + k)] = true;
  std::vector<int> libres;
  for (int c = 0; c < 64; ++c)
    if (!ocupada[static_cast<std::size_t>(c)]) libres.push_back(c);

  Trazador t(plano, libres);
  auto en = [&](int tablero, int puerto, int zona = -1) {
    const Lugar l{tablero, puerto};
    return Extremo{l, CentroDe(plano, l), zona};
  };
  constexpr int kRedVcc = -1, kRedGnd = -2;

  // ---- Supply: once per breadboard ----
  t.Directo(en(kTableroFuente, 0), en(kPrimeraProtoboard, RielSuperior(0, kRielEntradaVcc)), kColorVcc, kRedVcc, false);
  t.Directo(en(kTableroFuente, 4), en(kPrimeraProtoboard, RielSuperior(1, kRielEntradaGnd)), kColorGnd, kRedGnd, false);
  for (int k = 0; k < protoboards; ++k) {
    const int p = kPrimeraProtoboard + k;
    t.Directo(en(p, RielSuperior(0, kRielPuenteVcc)), en(p, RielInferior(1, kRielPuenteVcc)), kColorVcc, kRedVcc);
    t.Directo(en(p, RielSuperior(1, kRielPuenteGnd)), en(p, RielInferior(0, kRielPuenteGnd)), kColorGnd, kRedGnd);
    if (k + 1 < protoboards) {
      t.Directo(en(p, RielInferior(1, kRielEntradaVcc)), en(p + 1, RielSuperior(0, kRielEntradaVcc)), kColorVcc, kRedVcc);
      t.Directo(en(p, RielInferior(0, kRielEntradaGnd)), en(p + 1, RielSuperior(1, kRielEntradaGnd)), kColorGnd, kRedGnd);
    }
  }
  const int primera = kPrimeraProtoboard;
  t.Directo(en(kTableroInterruptores, TableroDeInterruptores::kPuertoVcc),
            en(primera, RielSuperior(0, kRielVccInterruptores)), kColorVcc, kRedVcc, false);
  t.Directo(en(kTableroInterruptores, TableroDeInterruptores::kPuertoGnd),
            en(primera, RielSuperior(1, kRielGndInterruptores)), kColorGnd, kRedGnd, false);
  t.Directo(en(kTableroLeds, TableroDeLeds::kPuertoTierra), en(primera, RielSuperior(1, kRielGndLeds)), kColorGnd, kRedGnd);

  // ---- Every chip from the rails; spare inputs tied where they leave their gate alone ----
  // Upper holes take the upper rails (row 0 VCC, row 1 GND), lower ones the lower rails (row 0
  // GND, row 1 VCC), in a straight wire from the hole nearest the rail.
  auto alRiel = [&](const Patilla& p, bool vcc) {
    const int j = p.columna - 2;
    const Extremo hueco = en(p.tablero, Hueco(p.columna, p.arriba, p.arriba ? 0 : 4));
    const Extremo riel = p.arriba ? en(p.tablero, RielSuperior(vcc ? 0 : 1, j)) : en(p.tablero, RielInferior(vcc ? 1 : 0, j));
    t.Directo(hueco, riel, vcc ? kColorVcc : kColorGnd, vcc ? kRedVcc : kRedGnd);
  };

  // Members of each net: the pins it reaches, by signal.
  std::map<std::pair<int, int>, std::vector<Patilla>> miembros;  // (type, index) of the signal
  auto clave = [](const Senal& s) { return std::make_pair(static_cast<int>(s.tipo), s.indice); };
  for (std::size_t i = 0; i < plano.chips.size(); ++i) {
    const ChipPlano& chip = plano.chips[i];
    alRiel(PatillaDe(chip, 14), true);
    alRiel(PatillaDe(chip, 7), false);
    const std::vector<Ranura> ranuras = RanurasDe(chip.codigo);
    const ChipUsado& uso = m.chips[i];
    for (std::size_t r = 0; r < ranuras.size(); ++r) {
      const int g = uso.puertas[r];
      if (g < 0) continue;
      const Compuerta& puerta = m.red.puertas[static_cast<std::size_t>(g)];
      miembros[clave({Senal::Tipo::Salida, g})].push_back(PatillaDe(chip, ranuras[r].salida));
      for (std::size_t e = 0; e < ranuras[r].entradas.size(); ++e) {
        const Patilla p = PatillaDe(chip, ranuras[r].entradas[e]);
        if (e < puerta.entradas.size())
          miembros[clave(puerta.entradas[e])].push_back(p);
        else
          alRiel(p, puerta.tipo != Puerta::Or);
      }
    }
  }

  // ---- Signals: each net a chain along its pins, in board order ----
  std::map<std::pair<int, int>, int> usados;  // wire ends per pin strip, (board, column and side)
  auto acceso = [&](const Patilla& p) {
    int& n = usados[{p.tablero, p.columna * 2 + (p.arriba ? 1 : 0)}];
    const int fila = p.arriba ? n : 4 - n;
    ++n;
    return en(p.tablero, Hueco(p.columna, p.arriba, fila), ZonaDe(p.protoboard, p.arriba));
  };
  const Extremo led = en(kTableroLeds, 0, 0);
  auto cadena = [&](std::vector<Patilla> pines, int variable, bool aLed, Color color, int red,
                    std::optional<int> carril) {
    std::sort(pines.begin(), pines.end(), [](const Patilla& a, const Patilla& b) {
      return std::make_tuple(a.tablero, !a.arriba, a.columna) < std::make_tuple(b.tablero, !b.arriba, b.columna);
    });
    if (variable >= 0) {
      const Extremo llave = en(kTableroInterruptores, 3 * variable);
      if (pines.empty()) {
        if (aLed) t.DesdeInterruptor(variable, llave, led, color, red);
        return;
      }
      t.DesdeInterruptor(variable, llave, acceso(pines.front()), color, red);
    }
    for (std::size_t i = 1; i < pines.size(); ++i) {
      const Extremo a = acceso(pines[i - 1]);
      const Extremo b = acceso(pines[i]);
      t.Ruta(a, b, color, red, carril);
    }
    if (aLed && !pines.empty()) t.Ruta(acceso(pines.back()), led, color, red, carril);
  };
  auto pinesDe = [&](const Senal& s) {
    auto it = miembros.find(clave(s));
    return it == miembros.end() ? std::vector<Patilla>{} : it->second;
  };
  for (int i = 0; i < m.red.numVar; ++i) {
    const Senal s{Senal::Tipo::Variable, i};
    cadena(pinesDe(s), i, m.red.salida == s, ColorDeVariable(i), i, CarrilDeVariable(i));
  }
  for (std::size_t g = 0; g < m.red.puertas.size(); ++g) {
    const Senal s{Senal::Tipo::Salida, static_cast<int>(g)};
    const Compuerta& puerta = m.red.puertas[g];
    const bool negada = puerta.tipo == Puerta::Not && puerta.entradas[0].tipo == Senal::Tipo::Variable;
    cadena(pinesDe(s), -1, m.red.salida == s, kColorSalida, 100 + static_cast<int>(g),
           negada ? std::optional<int>(CarrilDeNegada(puerta.entradas[0].indice)) : std::nullopt);
  }
  if (m.red.salida.tipo == Senal::Tipo::Uno)
    t.Ruta(led, en(primera, RielSuperior(0, kRielUnoConstante), 0), kColorVcc, kRedVcc);
  if (m.red.salida.tipo == Senal::Tipo::Cero)
    t.Ruta(led, en(primera, RielSuperior(1, kRielCeroConstante), 0), kColorGnd, kRedGnd);
  return plano;
}

}  // namespace montaje
