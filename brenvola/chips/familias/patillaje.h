#pragma once
#include <string_view>

// The datasheet name of pin `patilla` (1-based) of the catalogue chip `codigo`,
// as printed on the DIP pinout ("1A", "1Y", "/CLR", "QA", "VCC", "NC"...), with
// "/" marking an active-low pin; empty for an unknown chip or pin.
std::string_view NombreDePatilla(int codigo, int patilla);
