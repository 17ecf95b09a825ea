// The gate netlist of a minimised function and the chips that carry it: a sum of products as
// AND gates into OR gates, a product of sums as OR gates into AND gates, or the NAND form of a
// sum of products, with every negated variable taken from one shared inverter. Terms wider than
// the widest gate become trees of gates, and the gates are packed onto as few 74-series chips
// as the catalogue allows.
#pragma once

#include <string>
#include <vector>

#include "mapelio/nucleo/modelo_forma.h"

namespace montaje {

// How the terms are wired.
enum class Forma {
  SumaDeProductos,  // AND-OR: 7404, 7408/7411/7421 and 7432
  ProductoDeSumas,  // OR-AND: 7404, 7432 and 7408/7411/7421
  Nand,             // NAND-NAND: 7400/7410/7420/7430 and 7404
};

enum class Puerta { And, Or, Nand, Not };

// A signal of the netlist: a variable as its switch gives it (indice 0 is variable 1), the
// output of gate `indice`, or a fixed level.
struct Senal {
  enum class Tipo { Variable, Salida, Uno, Cero };
  Tipo tipo = Tipo::Cero;
  int indice = 0;
  friend bool operator==(const Senal&, const Senal&) = default;
};

struct Compuerta {
  Puerta tipo = Puerta::And;
  std::vector<Senal> entradas;
};

struct Red {
  int numVar = 0;
  std::vector<Compuerta> puertas;
  Senal salida;  // F
};

// The netlist of `terminos` (products for SumaDeProductos and Nand, the zero cubes of the sums
// for ProductoDeSumas) over `numVar` variables.
Red ConstruyeRed(int numVar, const std::vector<Termino>& terminos, Forma forma);

// The level F takes for minterm m (variable 1 the most significant bit), computed on the
// netlist itself: what a correct wiring of it must show.
bool Evalua(const Red& red, int m);

// One gate of a chip: the pins of its inputs, in order, and of its output.
struct Ranura {
  std::vector<int> entradas;
  int salida = 0;
};

// The gates of a 74-series gate chip (catalogue code 7000 + the digits after "74"), read from
// its datasheet pin names; empty for a chip that is not a plain gate chip.
std::vector<Ranura> RanurasDe(int codigo);

// A chip of the assembly: its catalogue code and, per gate of the chip in pin-name order, the
// netlist gate it carries (-1 for a spare gate).
struct ChipUsado {
  int codigo = 0;
  std::vector<int> puertas;
};

// The chips that carry every gate of the netlist: per kind of gate, the mix of chip types with
// the fewest chips (a narrower gate may take a wider one's place, its spare inputs tied to the
// level that leaves it alone). Inverters first, then the other chips by kind.
std::vector<ChipUsado> EmpaquetaPuertas(const Red& red);

// Catalogue code of a part number: 7408 -> 7008.
constexpr int Codigo(int parte) { return 7000 + parte % 100; }

}  // namespace montaje
