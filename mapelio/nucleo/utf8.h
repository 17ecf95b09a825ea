#pragma once
// The one UTF-8 decoder of Mapelio, for every text it reads: entries and
// names typed in the grids and dialogs, the fields of KDF files and the lines
// of the report.
//
// Only well-formed sequences decode: no overlong form, no surrogate, nothing
// beyond U+10FFFF, none cut short. Any other byte reads as one character of
// its own value, as Latin-1 text would, so no byte is ever lost or merged
// with its neighbours.
#include <cstddef>
#include <string>
#include <string_view>

struct CaracterDecodificado {
  char32_t codigo = 0;
  std::size_t largo = 0;  // bytes taken from the text; 0 only for an empty text
};

// The first character of `s`.
CaracterDecodificado DecodificaPrimero(std::string_view s);

// Every character of `s`.
std::u32string DecodificaUtf8(std::string_view s);
