#include "mapelio/nucleo/utf8.h"

namespace {

bool EsContinuacion(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

CaracterDecodificado DecodificaPrimero(std::string_view s) {
  if (s.empty()) return {};
  const auto b0 = static_cast<unsigned char>(s[0]);
  // Length and the range allowed for the second byte, which is what rules out
  // overlong forms (E0, F0), surrogates (ED) and code points past U+10FFFF (F4).
  std::size_t largo = 0;
  unsigned char minimo = 0x80, maximo = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    largo = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    largo = 3;
    if (b0 == 0xE0) minimo = 0xA0;
    if (b0 == 0xED) maximo = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    largo = 4;
    if (b0 == 0xF0) minimo = 0x90;
    if (b0 == 0xF4) maximo = 0x8F;
  }
  const CaracterDecodificado propio{b0, 1};
  if (largo == 0 || s.size() < largo) return propio;
  const auto b1 = static_cast<unsigned char>(s[1]);
  if (b1 < minimo || b1 > maximo) return propio;
  char32_t c = b0 & (largo == 2 ? 0x1F : largo == 3 ? 0x0F : 0x07);
  for (std::size_t k = 1; k < largo; ++k) {
    const auto b = static_cast<unsigned char>(s[k]);
    if (!EsContinuacion(b)) return propio;
    c = (c << 6) | (b & 0x3F);
  }
  return {c, largo};
}

std::u32string DecodificaUtf8(std::string_view s) {
  std::u32string r;
  r.reserve(s.size());
  while (!s.empty()) {
    const CaracterDecodificado c = DecodificaPrimero(s);
    r += c.codigo;
    s.remove_prefix(c.largo);
  }
  return r;
}
