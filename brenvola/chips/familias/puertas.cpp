// The combinational gate chips: NAND, NOR, NOT, AND, OR, exclusive-OR and
// AND-OR-INVERT in 14- and 16-pin packages.
//
// Every output is described by a row of a table: a list of product terms (each
// the AND of its input pins), combined by OR or by exclusive-OR, optionally
// inverted. A plain AND gate is one term with all its inputs; an OR gate has one
// term per input; an AND-OR-INVERT output has one term per AND group.
#include <array>

#include "brenvola/chips/familias/circuito_electronico.h"
#include "brenvola/chips/familias/familias.h"

namespace {

constexpr int kMaxTerminos = 5;
constexpr int kMaxEntradasPorTermino = 13;
constexpr int kMaxSalidas = 6;

enum class Combinacion { O, OExclusiva };

// One product term: the AND of its pins; a 0 ends the list.
using Termino = std::array<int, kMaxEntradasPorTermino + 1>;

struct Salida {
  int pin = 0;  // 0 ends the chip's list of outputs
  bool invertida = false;
  Combinacion combinacion = Combinacion::O;
  std::array<Termino, kMaxTerminos> terminos{};  // an empty term ends the list
};

using Salidas = std::array<Salida, kMaxSalidas>;

// Shorthands for the table rows below.
constexpr Salida Nand(int pin, Termino t) { return {pin, true, Combinacion::O, {t}}; }
constexpr Salida And(int pin, Termino t) { return {pin, false, Combinacion::O, {t}}; }
constexpr Salida Nor(int pin, std::array<Termino, kMaxTerminos> t) { return {pin, true, Combinacion::O, t}; }
constexpr Salida Or(int pin, std::array<Termino, kMaxTerminos> t) { return {pin, false, Combinacion::O, t}; }
constexpr Salida Xor(int pin, int a, int b) { return {pin, false, Combinacion::OExclusiva, {Termino{a}, Termino{b}}}; }
constexpr Salida Aoi(int pin, std::array<Termino, kMaxTerminos> t) { return {pin, true, Combinacion::O, t}; }

// A gate chip: outputs are pure functions of the present inputs; while the
// ground pin reads high or the supply pin reads low every output is low.
class ChipDePuertas : public CircuitoElectronico {
 public:
  ChipDePuertas(long numeroDeParte, int pines, const char* tipos, const Salidas& salidas)
      : CircuitoElectronico(numeroDeParte, pines, 0, tipos), salidas_(salidas) {
    for (int i = 1; i <= numeroDePines; ++i) {
      if (tiposDePines[i] == 'G') pinTierra_ = i;
      if (tiposDePines[i] == 'V') pinAlimentacion_ = i;
    }
  }

  bool Funcion(bool* n) const override {
    bool antes[kMaxSalidas] = {};
    for (int k = 0; k < kMaxSalidas && salidas_[k].pin != 0; ++k) antes[k] = n[salidas_[k].pin];

    const bool alimentado = !n[pinTierra_] && n[pinAlimentacion_];
    bool cambio = false;
    for (int k = 0; k < kMaxSalidas && salidas_[k].pin != 0; ++k) {
      const Salida& s = salidas_[k];
      const bool nivel = alimentado && Evalua(s, n);
      n[s.pin] = nivel;
      if (nivel != antes[k]) cambio = true;
    }
    return cambio;
  }

 private:
  static bool Evalua(const Salida& s, const bool* n) {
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

  Salidas salidas_;
  int pinTierra_ = 0;
  int pinAlimentacion_ = 0;
};

}  // namespace

// Pin roles: "E" input, "S" output, "G" ground, "V" supply, "N" not connected.
class Chip7400 : public ChipDePuertas {
 public:
  Chip7400()
      : ChipDePuertas(7400, 14, " EESEESGSEESEEV",
                      {Nand(3, {1, 2}), Nand(6, {4, 5}), Nand(8, {9, 10}), Nand(11, {12, 13})}) {}
};

class Chip7402 : public ChipDePuertas {
 public:
  Chip7402()
      : ChipDePuertas(7402, 14, " SEESEEGEESEESV",
                      {Nor(1, {{{2}, {3}}}), Nor(4, {{{5}, {6}}}), Nor(10, {{{8}, {9}}}), Nor(13, {{{11}, {12}}})}) {}
};

class Chip7404 : public ChipDePuertas {
 public:
  Chip7404()
      : ChipDePuertas(7404, 14, " ESESESGSESESEV",
                      {Nand(2, {1}), Nand(4, {3}), Nand(6, {5}), Nand(8, {9}), Nand(10, {11}), Nand(12, {13})}) {}
};

class Chip7408 : public ChipDePuertas {
 public:
  Chip7408()
      : ChipDePuertas(7408, 14, " EESEESGSEESEEV",
                      {And(3, {1, 2}), And(6, {4, 5}), And(8, {9, 10}), And(11, {12, 13})}) {}
};

class Chip7410 : public ChipDePuertas {
 public:
  Chip7410()
      : ChipDePuertas(7410, 14, " EEEEESGSEEESEV", {Nand(12, {1, 2, 13}), Nand(6, {3, 4, 5}), Nand(8, {9, 10, 11})}) {}
};

class Chip7411 : public ChipDePuertas {
 public:
  Chip7411()
      : ChipDePuertas(7411, 14, " EEEEESGSEEESEV", {And(12, {1, 2, 13}), And(6, {3, 4, 5}), And(8, {9, 10, 11})}) {}
};

class Chip7420 : public ChipDePuertas {
 public:
  Chip7420() : ChipDePuertas(7420, 14, " EENEESGSEENEEV", {Nand(6, {1, 2, 4, 5}), Nand(8, {9, 10, 12, 13})}) {}
};

class Chip7421 : public ChipDePuertas {
 public:
  Chip7421() : ChipDePuertas(7421, 14, " EENEESGSEENEEV", {And(6, {1, 2, 4, 5}), And(8, {9, 10, 12, 13})}) {}
};

class Chip7427 : public ChipDePuertas {
 public:
  Chip7427()
      : ChipDePuertas(7427, 14, " EEEEESGSEEESEV",
                      {Nor(12, {{{1}, {2}, {13}}}), Nor(6, {{{3}, {4}, {5}}}), Nor(8, {{{9}, {10}, {11}}})}) {}
};

class Chip7430 : public ChipDePuertas {
 public:
  Chip7430() : ChipDePuertas(7430, 14, " EEEEEEGSNNEENV", {Nand(8, {1, 2, 3, 4, 5, 6, 11, 12})}) {}
};

class Chip7432 : public ChipDePuertas {
 public:
  Chip7432()
      : ChipDePuertas(7432, 14, " EESEESGSEESEEV",
                      {Or(3, {{{1}, {2}}}), Or(6, {{{4}, {5}}}), Or(8, {{{9}, {10}}}), Or(11, {{{12}, {13}}})}) {}
};

class Chip7451 : public ChipDePuertas {
 public:
  Chip7451()
      : ChipDePuertas(7451, 14, " EEEEESGSEEEEEV", {Aoi(8, {{{1, 12, 13}, {9, 10, 11}}}), Aoi(6, {{{2, 3}, {4, 5}}})}) {
  }
};

class Chip7454 : public ChipDePuertas {
 public:
  Chip7454() : ChipDePuertas(7454, 14, " EEEEESGNEEEEEV", {Aoi(6, {{{1, 2}, {3, 4, 5}, {9, 10, 11}, {12, 13}}})}) {}
};

class Chip7455 : public ChipDePuertas {
 public:
  Chip7455() : ChipDePuertas(7455, 14, " EEEENNGSNEEEEV", {Aoi(8, {{{1, 2, 3, 4}, {10, 11, 12, 13}}})}) {}
};

class Chip7486 : public ChipDePuertas {
 public:
  Chip7486()
      : ChipDePuertas(7486, 14, " EESEESGSEESEEV", {Xor(3, 1, 2), Xor(6, 4, 5), Xor(8, 9, 10), Xor(11, 12, 13)}) {}
};

class Chip74133 : public ChipDePuertas {
 public:
  Chip74133()
      : ChipDePuertas(74133, 16, " EEEEEEEGSEEEEEEV", {Nand(9, {1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15})}) {}
};

class Chip74260 : public ChipDePuertas {
 public:
  Chip74260()
      : ChipDePuertas(74260, 14, " EEEESSGEEEEEEV",
                      {Nor(5, {{{1}, {2}, {3}, {12}, {13}}}), Nor(6, {{{4}, {8}, {9}, {10}, {11}}})}) {}
};

class Chip74386 : public ChipDePuertas {
 public:
  Chip74386()
      : ChipDePuertas(74386, 14, " EESSEEGEESSEEV", {Xor(3, 1, 2), Xor(4, 5, 6), Xor(10, 8, 9), Xor(11, 12, 13)}) {}
};

// The shared instances, one per chip type, in catalogue-code order.
Chip7400 ci7400;
Chip7402 ci7402;
Chip7404 ci7404;
Chip7408 ci7408;
Chip7410 ci7410;
Chip7411 ci7411;
Chip7420 ci7420;
Chip7421 ci7421;
Chip7427 ci7427;
Chip7430 ci7430;
Chip7432 ci7432;
Chip7451 ci7451;
Chip7454 ci7454;
Chip7455 ci7455;
Chip7486 ci7486;
Chip74133 ci74133;
Chip74260 ci74260;
Chip74386 ci74386;

CircuitoElectronico* ModeloDePuertas(int codigo) {
  switch (codigo) {
    case 7000: return &ci7400;
    case 7002: return &ci7402;
    case 7004: return &ci7404;
    case 7008: return &ci7408;
    case 7010: return &ci7410;
    case 7011: return &ci7411;
    case 7020: return &ci7420;
    case 7021: return &ci7421;
    case 7027: return &ci7427;
    case 7030: return &ci7430;
    case 7032: return &ci7432;
    case 7051: return &ci7451;
    case 7054: return &ci7454;
    case 7055: return &ci7455;
    case 7086: return &ci7486;
    case 7133: return &ci74133;
    case 7260: return &ci74260;
    case 7386: return &ci74386;
    default: return nullptr;
  }
}
