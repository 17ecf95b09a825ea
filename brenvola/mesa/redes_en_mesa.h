#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plataforma/punto.h"

class Puerto;
class Tablero;
struct Mesa;

// Where the holes and terminals of the table's nets are, for showing a
// student which points are joined and at which level.

// The table point at the centre of port i of board t; none for a board kind
// without terminal centres or an index outside its ports.
std::optional<Punto> CentroEnMesa(const Tablero& t, int i);

// The centres of every hole and terminal on the table that lies on the net of
// `puerto` (its strip and everything joined to it by wires), `puerto`'s own
// included; empty for null.
std::vector<Punto> PuntosDeLaRed(const Mesa& mesa, const Puerto* puerto);

// A point of a driven net and the level the last settle left on it.
struct PuntoConNivel {
  Punto centro;
  bool alto = false;
};
// Every hole and terminal of a net that an output, the supply or a ground
// drives, with its level.
std::vector<PuntoConNivel> NivelesDeLasRedes(const Mesa& mesa);

// The level of the net of `puerto` as a logic probe reads it: '1' or '0' on a
// driven net, and 0 on a net nothing drives (or for null).
char NivelDeSonda(const Puerto* puerto);

// A plugged chip's pin over a hole: the part ("7408"), the pin number, its
// datasheet name ("1Y", "/1CLR": see TramosDeNombre) and its role ("salida").
struct PatillaEnMesa {
  std::string parte;
  int numero = 0;
  std::string_view nombre;
  const char* papel = "";
};
// The chip pin plugged over the hole `puerto`, if any.
std::optional<PatillaEnMesa> PatillaBajo(const Mesa& mesa, const Puerto* puerto);

// What a plugged chip's pin over the hole `puerto` is, for a tooltip: the
// part, the pin number, its datasheet name and its role, e.g.
// "7408 · patilla 3 · 1Y · salida"; empty when no chip pin is plugged there.
std::string TextoDePatilla(const Mesa& mesa, const Puerto* puerto);
