#pragma once
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "brenvola/chips/componente.h"
#include "brenvola/wires/cable.h"

class Tablero;
struct Mesa;

// The circuit file: a text file whose first line is "Version 0.9.7", then the
// board count and one record per board, the clock line, the wire count and
// records, the chip count and records. Tokens are separated by white space.

// One board record as stored: kind, corner, size, base node (not used when
// reading) and identifier.
struct RegistroDeTablero {
  int tipo = 0;
  int x = 0, y = 0;
  int anchura = 0, altura = 0;
  int nodoBase = 0;
  int identificador = 0;
};

// Record writers (each record is one line without its line end).
std::ostream& operator<<(std::ostream& os, const Tablero& t);
std::ostream& operator<<(std::ostream& os, const Cable& c);
std::ostream& operator<<(std::ostream& os, const Componente& c);

// A whole file, read and checked, before it touches the table.
struct CircuitoLeido {
  std::vector<RegistroDeTablero> tableros;
  bool relojVisible = false;
  std::vector<Cable> cables;
  std::vector<Componente> componentes;
};

enum class ResultadoDeLectura { Correcto, VersionIncorrecta, Danado };

// Reads a whole file from its text. Only a file that is complete and sound
// gives Correcto and fills `circuito`: the right version, every count and
// number present and in range, known board kinds, exactly one supply and
// one clock board.
ResultadoDeLectura LeeCircuito(const std::string& texto, CircuitoLeido& circuito);

// Writes the table as a circuit file.
void EscribeCircuito(const Mesa& mesa, std::ostream& os);

// Replaces the table with a circuit read by LeeCircuito: boards numbered
// afresh in file order, wires replayed (a wire whose ends are not two free
// ports that may be joined stays unconnected), chips plugged in where they fit.
void ConstruyeCircuito(Mesa& mesa, const CircuitoLeido& circuito);
