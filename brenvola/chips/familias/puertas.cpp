// The combinational gate chips.
//
// Every output is described by a row of a table: a list of product terms (each
// the AND of its input pins), combined by OR or by exclusive-OR, optionally
// inverted. A plain AND gate is one term with all its inputs; an OR gate has one
// term per input; an AND-OR-INVERT output has one term per AND group.
#include "brenvola/chips/familias/puertas.h"

#include <array>

// One output of a gate chip.
struct SalidaDePuerta {
  static constexpr int kMaxTerminos = 5;
  static constexpr int kMaxEntradasPorTermino = 13;
  enum class Combinacion { O, OExclusiva };
  // One product term: the AND of its pins; a 0 ends the list.
  using Termino = std::array<int, kMaxEntradasPorTermino + 1>;
  using Terminos = std::array<Termino, kMaxTerminos>;

  int pin = 0;  // 0 ends the chip's list of outputs
  bool invertida = false;
  Combinacion combinacion = Combinacion::O;
  Terminos terminos{};  // an empty term ends the list
};

namespace {

using Combinacion = SalidaDePuerta::Combinacion;
using Termino = SalidaDePuerta::Termino;
using Terminos = SalidaDePuerta::Terminos;
constexpr int kMaxSalidas = 6;

// Room for every output of a chip and the empty row that ends the list.
using Salidas = std::array<SalidaDePuerta, kMaxSalidas + 1>;

// Shorthands for the table rows below.
constexpr SalidaDePuerta Nand(int pin, Termino t) { return {pin, true, Combinacion::O, {t}}; }
constexpr SalidaDePuerta And(int pin, Termino t) { return {pin, false, Combinacion::O, {t}}; }
constexpr SalidaDePuerta Nor(int pin, Terminos t) { return {pin, true, Combinacion::O, t}; }
constexpr SalidaDePuerta Or(int pin, Terminos t) { return {pin, false, Combinacion::O, t}; }
constexpr SalidaDePuerta Xor(int pin, int a, int b) {
  return {pin, false, Combinacion::OExclusiva, {Termino{a}, Termino{b}}};
}
constexpr SalidaDePuerta Aoi(int pin, Terminos t) { return {pin, true, Combinacion::O, t}; }

// Pin roles: "E" input, "S" output, "G" ground, "V" supply, "N" not connected.
constexpr Salidas k7400 = {Nand(3, {1, 2}), Nand(6, {4, 5}), Nand(8, {9, 10}), Nand(11, {12, 13})};
constexpr Salidas k7402 = {Nor(1, {{{2}, {3}}}), Nor(4, {{{5}, {6}}}), Nor(10, {{{8}, {9}}}), Nor(13, {{{11}, {12}}})};
constexpr Salidas k7404 = {Nand(2, {1}), Nand(4, {3}), Nand(6, {5}), Nand(8, {9}), Nand(10, {11}), Nand(12, {13})};
constexpr Salidas k7408 = {And(3, {1, 2}), And(6, {4, 5}), And(8, {9, 10}), And(11, {12, 13})};
constexpr Salidas k7410 = {Nand(12, {1, 2, 13}), Nand(6, {3, 4, 5}), Nand(8, {9, 10, 11})};
constexpr Salidas k7411 = {And(12, {1, 2, 13}), And(6, {3, 4, 5}), And(8, {9, 10, 11})};
constexpr Salidas k7420 = {Nand(6, {1, 2, 4, 5}), Nand(8, {9, 10, 12, 13})};
constexpr Salidas k7421 = {And(6, {1, 2, 4, 5}), And(8, {9, 10, 12, 13})};
constexpr Salidas k7427 = {Nor(12, {{{1}, {2}, {13}}}), Nor(6, {{{3}, {4}, {5}}}), Nor(8, {{{9}, {10}, {11}}})};
constexpr Salidas k7430 = {Nand(8, {1, 2, 3, 4, 5, 6, 11, 12})};
constexpr Salidas k7432 = {Or(3, {{{1}, {2}}}), Or(6, {{{4}, {5}}}), Or(8, {{{9}, {10}}}), Or(11, {{{12}, {13}}})};
constexpr Salidas k7451 = {Aoi(8, {{{1, 12, 13}, {9, 10, 11}}}), Aoi(6, {{{2, 3}, {4, 5}}})};
constexpr Salidas k7454 = {Aoi(6, {{{1, 2}, {3, 4, 5}, {9, 10, 11}, {12, 13}}})};
constexpr Salidas k7455 = {Aoi(8, {{{1, 2, 3, 4}, {10, 11, 12, 13}}})};
constexpr Salidas k7486 = {Xor(3, 1, 2), Xor(6, 4, 5), Xor(8, 9, 10), Xor(11, 12, 13)};
constexpr Salidas k74133 = {Nand(9, {1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15})};
constexpr Salidas k74260 = {Nor(5, {{{1}, {2}, {3}, {12}, {13}}}), Nor(6, {{{4}, {8}, {9}, {10}, {11}}})};
constexpr Salidas k74386 = {Xor(3, 1, 2), Xor(4, 5, 6), Xor(10, 8, 9), Xor(11, 12, 13)};

bool Evalua(const SalidaDePuerta& s, const bool* n) {
  bool resultado = false;
  for (const Termino& t : s.terminos) {
    if (t[0] == 0) break;
    bool producto = true;
    for (int pin : t) {
      if (pin == 0) break;
      producto = producto && n[pin];
    }
    resultado = s.combinacion == Combinacion::O ? (resultado || producto) : (resultado != producto);
  }
  return s.invertida ? !resultado : resultado;
}

// The pin a gate chip's type string marks with `tipo`.
int PinDeTipo(const char* tipos, char tipo) {
  for (int i = 1; tipos[i] != '\0'; ++i)
    if (tipos[i] == tipo) return i;
  return 0;
}

}  // namespace

ChipDePuertas::ChipDePuertas(long numeroDeParte, int pines, const char* tipos, const SalidaDePuerta* salidas)
    : CircuitoElectronico(numeroDeParte, pines, 0, tipos, PinDeTipo(tipos, 'G'), PinDeTipo(tipos, 'V')),
      salidas_(salidas) {}

void ChipDePuertas::ConAlimentacion(bool* n) const {
  for (const SalidaDePuerta* s = salidas_; s->pin != 0; ++s) n[s->pin] = Evalua(*s, n);
}

Chip7400::Chip7400() : ChipDePuertas(7400, 14, " EESEESGSEESEEV", k7400.data()) {}
Chip7402::Chip7402() : ChipDePuertas(7402, 14, " SEESEEGEESEESV", k7402.data()) {}
Chip7404::Chip7404() : ChipDePuertas(7404, 14, " ESESESGSESESEV", k7404.data()) {}
Chip7408::Chip7408() : ChipDePuertas(7408, 14, " EESEESGSEESEEV", k7408.data()) {}
Chip7410::Chip7410() : ChipDePuertas(7410, 14, " EEEEESGSEEESEV", k7410.data()) {}
Chip7411::Chip7411() : ChipDePuertas(7411, 14, " EEEEESGSEEESEV", k7411.data()) {}
Chip7420::Chip7420() : ChipDePuertas(7420, 14, " EENEESGSEENEEV", k7420.data()) {}
Chip7421::Chip7421() : ChipDePuertas(7421, 14, " EENEESGSEENEEV", k7421.data()) {}
Chip7427::Chip7427() : ChipDePuertas(7427, 14, " EEEEESGSEEESEV", k7427.data()) {}
Chip7430::Chip7430() : ChipDePuertas(7430, 14, " EEEEEEGSNNEENV", k7430.data()) {}
Chip7432::Chip7432() : ChipDePuertas(7432, 14, " EESEESGSEESEEV", k7432.data()) {}
Chip7451::Chip7451() : ChipDePuertas(7451, 14, " EEEEESGSEEEEEV", k7451.data()) {}
Chip7454::Chip7454() : ChipDePuertas(7454, 14, " EEEEESGNEEEEEV", k7454.data()) {}
Chip7455::Chip7455() : ChipDePuertas(7455, 14, " EEEENNGSNEEEEV", k7455.data()) {}
Chip7486::Chip7486() : ChipDePuertas(7486, 14, " EESEESGSEESEEV", k7486.data()) {}
Chip74133::Chip74133() : ChipDePuertas(74133, 16, " EEEEEEEGSEEEEEEV", k74133.data()) {}
Chip74260::Chip74260() : ChipDePuertas(74260, 14, " EEEESSGEEEEEEV", k74260.data()) {}
Chip74386::Chip74386() : ChipDePuertas(74386, 14, " EESSEEGEESSEEV", k74386.data()) {}

// The shared instances, one per chip type, in part-number order.
const Chip7400 ci7400;
const Chip7402 ci7402;
const Chip7404 ci7404;
const Chip7408 ci7408;
const Chip7410 ci7410;
const Chip7411 ci7411;
const Chip7420 ci7420;
const Chip7421 ci7421;
const Chip7427 ci7427;
const Chip7430 ci7430;
const Chip7432 ci7432;
const Chip7451 ci7451;
const Chip7454 ci7454;
const Chip7455 ci7455;
const Chip7486 ci7486;
const Chip74133 ci74133;
const Chip74260 ci74260;
const Chip74386 ci74386;
