// The one UTF-8 decoder: well-formed sequences decode, every other byte reads
// as itself. The rows marked "was decoded" are the forms one of the two former
// decoders accepted.
#include "mapelio/nucleo/utf8.h"

#include <gtest/gtest.h>

#include <string>

#include "mapelio/nucleo/funcion.h"
#include "mapelio/nucleo/kdf.h"

namespace {

struct Caso {
  const char* nombre;
  std::string bytes;
  std::u32string caracteres;
};

const Caso kCasos[] = {
    {"ascii", "a1X", U"a1X"},
    {"two bytes", "\xC3\xB3", U"\u00F3"},
    {"three bytes", "\xE2\x82\xAC", U"\u20AC"},
    {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
    {"smallest of each length", std::string("\x00\xC2\x80\xE0\xA0\x80\xF0\x90\x80\x80", 10),
     std::u32string(U"\u0000\u0080\u0800\U00010000", 4)},
    {"largest of each length", "\x7F\xDF\xBF\xEF\xBF\xBF\xF4\x8F\xBF\xBF", U"\u007F\u07FF\uFFFF\U0010FFFF"},
    {"around the surrogates", "\xED\x9F\xBF\xEE\x80\x80", U"\uD7FF\uE000"},
    // Overlong forms (was decoded: C0 AF as "/", E0 80 AF as "/", F0 80 80 AF as "/").
    {"overlong two bytes", "\xC0\xAF", U"\u00C0\u00AF"},
    {"overlong C1", "\xC1\xBF", U"\u00C1\u00BF"},
    {"overlong three bytes", "\xE0\x80\xAF", U"\u00E0\u0080\u00AF"},
    {"overlong four bytes", "\xF0\x80\x80\xAF", U"\u00F0\u0080\u0080\u00AF"},
    // Surrogates and code points past U+10FFFF (was decoded).
    {"surrogate", "\xED\xA0\x80", U"\u00ED\u00A0\u0080"},
    {"past U+10FFFF", "\xF4\x90\x80\x80", U"\u00F4\u0090\u0080\u0080"},
    {"F5 lead (was decoded)", "\xF5\x80\x80\x80", U"\u00F5\u0080\u0080\u0080"},
    {"FF", "\xFF", U"\u00FF"},
    // Broken sequences: nothing is merged with what follows.
    {"stray continuation", "\x80z", U"\u0080z"},
    {"cut short at the end", "a\xE2\x82", U"a\u00E2\u0082"},
    {"cut short before ascii", "\xE2\x82z", U"\u00E2\u0082z"},
    {"lead before a lead", "\xC3\xC3\xB3", U"\u00C3\u00F3"},
};

TEST(Utf8, DecodesOnlyWellFormedSequences) {
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(DecodificaUtf8(c.bytes), c.caracteres);
    // The first character alone, and the bytes it takes.
    const CaracterDecodificado primero = DecodificaPrimero(c.bytes);
    EXPECT_EQ(primero.codigo, c.caracteres.front());
    EXPECT_EQ(DecodificaUtf8(c.bytes.substr(primero.largo)), c.caracteres.substr(1));
  }
  EXPECT_EQ(DecodificaPrimero("").largo, 0u);
  EXPECT_EQ(DecodificaUtf8(""), U"");
}

TEST(Utf8, EveryCharacterWrittenIsReadBack) {
  for (char32_t c = 0; c <= 0x10FFFF; c += (c < 0x3000 ? 1 : 0x3F)) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    EXPECT_EQ(DecodificaUtf8(CaracterUtf8(c)), std::u32string(1, c)) << std::hex << static_cast<unsigned>(c);
  }
}

// A cell or a name gets the same character whichever way it is decoded: an
// overlong "1" typed in a cell is not a one.
TEST(Utf8, CellsNamesAndFilesAgree) {
  EXPECT_EQ(EntradaDeTexto("\xC0\xB1"), U'\u00C0');
  EXPECT_EQ(EntradaDeTexto("  \xC3\xB3  "), U'\u00F3');
  EXPECT_EQ(EntradaDeTexto("\xF0\x80\x80\xB1"), U'\u00F0');
  // Writing a KDF file: an unpaired surrogate was one "?"; now each of its bytes is a character,
  // kept where Windows-1252 has it.
  EXPECT_EQ(Utf8ACp1252("\xED\xA0\x80z"), "\xED\xA0?z");
  EXPECT_EQ(Utf8ACp1252("\xC3\xB3\xE2\x82\xAC"), "\xF3\x80");
}

}  // namespace
