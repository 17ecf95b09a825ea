// Where everything of an assembly goes on Brenvola's work table: the supply, the switch board
// (switches 1..n are the variables in order), the LED board (LED 1 shows F), a column of
// breadboards with the chips in a row straddling the channel, and every wire with its route.
// Routes run along the free strips between the rails and the holes, between hole rows and down
// the free columns between chips, so no wire crosses a chip; wires of different nets never run
// on top of each other where another way exists.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "mapelio/montaje/red.h"
#include "plataforma/color.h"
#include "plataforma/punto.h"

namespace montaje {

inline constexpr int kChipsPorProtoboard = 7;
inline constexpr int kProtoboardsEnMesa = 4;
inline constexpr int kChipsEnMesa = kChipsPorProtoboard * kProtoboardsEnMesa;

// The boards of a plan, by index: the two every table has, then the ones the plan adds.
inline constexpr int kTableroFuente = 0;
inline constexpr int kTableroReloj = 1;
inline constexpr int kTableroInterruptores = 2;
inline constexpr int kTableroLeds = 3;
inline constexpr int kPrimeraProtoboard = 4;

// Wire colours by role.
inline constexpr Color kColorVcc = Rgb(220, 0, 0);
inline constexpr Color kColorGnd = Rgb(0, 0, 0);
inline constexpr Color kColorSalida = Rgb(0, 160, 0);
Color ColorDeVariable(int i);

// A port of a board of the plan.
struct Lugar {
  int tablero = 0;
  int puerto = 0;
  friend bool operator==(const Lugar&, const Lugar&) = default;
};

struct TableroPlano {
  int tipo = 0;
  Punto esquina;
};

// A chip with pin 14 (its last pin) over row E of `columna` of breadboard `tablero`.
struct ChipPlano {
  int codigo = 0;
  int tablero = 0;
  int columna = 0;
};

struct CablePlano {
  Lugar a, b;
  Color color = kColorSalida;
  std::array<Punto, 6> puntos{};
};

struct Plano {
  std::vector<TableroPlano> tableros;
  std::vector<ChipPlano> chips;
  std::vector<CablePlano> cables;
  // Wires that had to share a track or a lane with another net, or meet one end-on: routes
  // that are still correct but harder to copy. 0 for a tidy layout.
  int rutasForzadas = 0;
};

// Chips a netlist needs, packed.
struct Montaje {
  Red red;
  std::vector<ChipUsado> chips;
};
Montaje PreparaMontaje(int numVar, const std::vector<Termino>& terminos, Forma forma);

// Whether the chips fit the table, and the message that says they do not.
bool CabeEnLaMesa(const Montaje& m);
std::string MensajeDeLimite(int chipsNecesarios);

// The layout of an assembly that fits the table.
Plano Planifica(const Montaje& m);

// Centre of a port of a plan board on the table.
Punto CentroDe(const Plano& p, const Lugar& l);

}  // namespace montaje
