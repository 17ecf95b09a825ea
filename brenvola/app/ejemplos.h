#pragma once
#include <string>
#include <vector>

// The example circuits shipped with the program: circuit files in the
// program's share folder (or the source tree's "ejemplos/brenvola" when run
// from a build). Each opens as a new, unsaved circuit.
struct Ejemplo {
  std::string titulo;  // as the menu and the caption show it
  std::string ruta;    // full path of its circuit file
};

// The folder the examples are read from; empty when none is found.
std::string CarpetaDeEjemplos();
// The examples found there, in the menu's order: the known ones first with
// their titles, then any other circuit file by its name.
std::vector<Ejemplo> Ejemplos();
