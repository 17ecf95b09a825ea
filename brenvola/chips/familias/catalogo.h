#pragma once
#include <span>

#include "brenvola/chips/familias/circuito_electronico.h"

// One entry of the chip catalogue, the table the chip menu is built from.
struct EntradaDeCatalogo {
  int codigo;                         // catalogue code, also the menu command identifier
  const char* ruta[4];                // submenus from the top, nullptr after the last
  const char* texto;                  // menu text
  const CircuitoElectronico* modelo;  // the chip's shared behaviour model
  int pines;                          // pin count
};

// The 88 catalogue entries, in menu order.
std::span<const EntradaDeCatalogo> Catalogo();
// The catalogue entry of a code, or nullptr.
const EntradaDeCatalogo* EntradaDelCatalogo(int codigo);
