#include "mapelio/nucleo/funcion.h"

#include <cstdio>

#include "mapelio/nucleo/gray_bin.h"
#include "mapelio/nucleo/utf8.h"

namespace {

// Blanks and control characters are trimmed from cell texts.
bool EsBlanco(char c) { return static_cast<unsigned char>(c) <= 0x20; }

}  // namespace

std::string CaracterUtf8(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | ((c >> 18) & 0x07));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

std::string TextoEntradaVerdad(Entrada e) {
  if (e == ENTRADA_INDEFINIDA) return {};
  return "  " + CaracterUtf8(e);
}

std::string TextoEntradaMapa(Entrada e) {
  if (e == ENTRADA_INDEFINIDA) return {};
  return CaracterUtf8(e);
}

Entrada EntradaDeTexto(std::string_view texto) {
  while (!texto.empty() && EsBlanco(texto.front())) texto.remove_prefix(1);
  while (!texto.empty() && EsBlanco(texto.back())) texto.remove_suffix(1);
  if (texto.empty()) return ENTRADA_INDEFINIDA;
  return DecodificaPrimero(texto).codigo;
}

Funcion::Funcion() {
  for (int i = 0; i < 8; ++i) nombres_[static_cast<std::size_t>(i)] = U'a' + static_cast<char32_t>(i);
  tabla_.assign(static_cast<std::size_t>(Minterms()), ENTRADA_INDEFINIDA);
}

void Funcion::NumVar(int n) {
  if (n < NUMVAR_MINIMO || n > NUMVAR_MAXIMO) return;
  numVar_ = n;
  tabla_.assign(static_cast<std::size_t>(Minterms()), ENTRADA_INDEFINIDA);
}

char32_t Funcion::NomVar(int i) const {
  if (i < 1 || i > 8) return 0;
  return nombres_[static_cast<std::size_t>(i - 1)];
}

void Funcion::NomVar(int i, char32_t nombre) {
  if (i < 1 || i > 8) return;
  nombres_[static_cast<std::size_t>(i - 1)] = nombre;
}

Entrada Funcion::Tabla(int m) const {
  if (m < 0 || m >= Minterms()) return ENTRADA_INDEFINIDA;
  return tabla_[static_cast<std::size_t>(m)];
}

void Funcion::Tabla(int m, Entrada e) {
  if (m < 0 || m >= Minterms()) return;
  tabla_[static_cast<std::size_t>(m)] = e;
}

void Funcion::Borra() { tabla_.assign(static_cast<std::size_t>(Minterms()), ENTRADA_INDEFINIDA); }

std::string Funcion::TextoVerdad(int columna, int fila) const {
  if (columna < 0 || columna >= ColumnasVerdad() || fila < 0 || fila >= FilasVerdad()) return {};
  if (fila == 0) {
    if (columna == 0) return {};
    if (columna == numVar_ + 1) return " =";
    return " " + NombreUtf8(columna);
  }
  const int m = fila - 1;
  if (columna == 0) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%3d", m);
    return buf;
  }
  if (columna == numVar_ + 1) return TextoEntradaVerdad(Tabla(m));
  const int bit = (m >> (numVar_ - columna)) & 1;
  return bit ? " 1" : " 0";
}

std::string Funcion::CabeceraFilaMapa(int r) const {
  return IntToBinStr(static_cast<std::int32_t>(BinToGray(static_cast<std::uint32_t>(r))), VariablesFila());
}

std::string Funcion::CabeceraColumnaMapa(int c) const {
  return IntToBinStr(static_cast<std::int32_t>(BinToGray(static_cast<std::uint32_t>(c))), VariablesColumna());
}

std::string Funcion::TextoMapa(int columna, int fila) const {
  if (columna < 0 || columna > ColumnasMapa() || fila < 0 || fila > FilasMapa()) return {};
  if (columna == 0 && fila == 0) return {};
  if (fila == 0) return CabeceraColumnaMapa(columna - 1);
  if (columna == 0) return CabeceraFilaMapa(fila - 1);
  return TextoEntradaMapa(Tabla(MintermDeCeldaMapa(columna, fila)));
}

std::string Funcion::EtiquetaFilas() const {
  std::string s;
  for (int i = 1; i <= VariablesFila(); ++i) s += NombreUtf8(i);
  return s;
}

std::string Funcion::EtiquetaColumnas() const {
  std::string s;
  for (int i = VariablesFila() + 1; i <= numVar_; ++i) s += NombreUtf8(i);
  return s;
}

Celda Funcion::CeldaDeMinterm(int m) const {
  const std::string s = IntToBinStr(m, numVar_);
  const auto r = static_cast<std::size_t>(VariablesFila());
  const int fila = GrayToBin(BinStrToInt(std::string_view(s).substr(0, r)));
  const int columna = GrayToBin(BinStrToInt(std::string_view(s).substr(r)));
  return {columna + 1, fila + 1};
}

int Funcion::MintermDeCelda(std::string_view cabeceraFila, std::string_view cabeceraColumna) {
  std::string junto;
  for (char c : cabeceraFila)
    if (c != ' ') junto += c;
  for (char c : cabeceraColumna)
    if (c != ' ') junto += c;
  return BinStrToInt(junto);
}

int Funcion::MintermDeCeldaMapa(int columna, int fila) const {
  if (columna < 1 || columna > ColumnasMapa() || fila < 1 || fila > FilasMapa()) return -1;
  return MintermDeCelda(CabeceraFilaMapa(fila - 1), CabeceraColumnaMapa(columna - 1));
}
