#pragma once
#include <string_view>
#include <vector>

// The datasheet name of pin `patilla` (1-based) of the catalogue chip `codigo`,
// as printed on the DIP pinout ("1A", "1Y", "/CLR", "QA", "VCC", "NC"...), with
// "/" marking an active-low pin; empty for an unknown chip or pin.
std::string_view NombreDePatilla(int codigo, int patilla);

// One name of a pin name: a pin may carry two, separated by "/" ("U//D" is
// "U" and "/D"); a name starting with "/" is active low, printed with a bar
// over it.
struct TramoDeNombre {
  std::string_view texto;
  bool negado = false;
  bool operator==(const TramoDeNombre&) const = default;
};

// The names of a pin name, in order: "/BI//RBO" gives "BI" and "RBO", both
// active low; "MAX/MIN" gives "MAX" and "MIN".
std::vector<TramoDeNombre> TramosDeNombre(std::string_view nombre);
