#include "mapelio/nucleo/kdf.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <iomanip>
#include <locale>
#include <ostream>
#include <sstream>

#include "mapelio/nucleo/utf8.h"

namespace {

// Code points of the bytes 0x80..0x9F in Windows-1252; the five unassigned bytes keep their
// own value, as the system's conversion does.
constexpr std::array<char32_t, 32> kAltos = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                             0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                             0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                             0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t DeCp1252(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F) return kAltos[b - 0x80];
  return b;
}

char ACp1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t i = 0; i < kAltos.size(); ++i)
    if (kAltos[i] == c) return static_cast<char>(0x80 + i);
  return '?';
}

bool EsDigito(char32_t c) { return c >= U'0' && c <= U'9'; }
int ValorDigito(char32_t c) { return EsDigito(c) ? static_cast<int>(c - U'0') : 0; }

// A whole decimal number with an optional sign; false for anything else (also empty text or
// a value too large to matter).
bool LeeEntero(std::u32string_view s, long long& valor) {
  std::size_t i = 0;
  bool negativo = false;
  if (i < s.size() && (s[i] == U'+' || s[i] == U'-')) {
    negativo = s[i] == U'-';
    ++i;
  }
  if (i == s.size()) return false;
  long long v = 0;
  for (; i < s.size(); ++i) {
    if (!EsDigito(s[i])) return false;
    if (v > 100000000000000000LL) return false;
    v = v * 10 + ValorDigito(s[i]);
  }
  valor = negativo ? -v : v;
  return true;
}

// Takes at most `maximo` bytes after the first occurrence of `clave` in the line.
bool Extrae(std::string_view linea, std::string_view clave, std::size_t maximo, std::string& destino) {
  const std::size_t p = linea.find(clave);
  if (p == std::string_view::npos) return false;
  destino = Cp1252AUtf8(linea.substr(p + clave.size(), maximo));
  return true;
}

}  // namespace

std::string Cp1252AUtf8(std::string_view bytes) {
  std::string r;
  r.reserve(bytes.size());
  for (char b : bytes) r += CaracterUtf8(DeCp1252(static_cast<unsigned char>(b)));
  return r;
}

std::string Utf8ACp1252(std::string_view texto) {
  std::string r;
  for (char32_t c : DecodificaUtf8(texto)) r += ACp1252(c);
  return r;
}

std::string TextoKDF(const Funcion& f, std::string_view fechaHora) {
  std::string s;
  auto linea = [&](std::string_view utf8) {
    s += Utf8ACp1252(utf8);
    s += "\r\n";
  };
  linea("[Mapelio - KDF file]");
  linea("NO alterar este fichero, se perderán los datos");
  linea("Fecha/Hora:" + std::string(fechaHora));
  linea("NumVar:" + std::to_string(f.NumVar()));
  std::string nombres = "NomVar:";
  for (int i = 1; i <= 8; ++i) nombres += f.NombreUtf8(i);
  linea(nombres);
  std::string tabla = "Tabla:";
  long long crc = 0;
  for (int m = 0; m < f.Minterms(); ++m) {
    const Entrada e = f.Tabla(m);
    if (m > 0) tabla += ",";
    tabla += e == ENTRADA_INDEFINIDA ? std::string("_") : CaracterUtf8(e);
    crc += m + ValorDigito(e);
  }
  linea(tabla);
  linea("CRC:" + std::to_string(crc) + "S");
  return s;
}

bool EscribeKDF(std::ostream& os, const Funcion& f, std::string_view fechaHora) {
  const std::string s = TextoKDF(f, fechaHora);
  os.write(s.data(), static_cast<std::streamsize>(s.size()));
  os.flush();
  return static_cast<bool>(os);
}

CamposKDF LeeCamposKDF(std::string_view bytes) {
  CamposKDF c;
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::size_t fin = bytes.find_first_of("\r\n", i);
    if (fin == std::string_view::npos) fin = bytes.size();
    const std::string_view linea = bytes.substr(i, fin - i);
    Extrae(linea, "NumVar:", 1, c.numVar);
    Extrae(linea, "NomVar:", 16, c.nomVar);
    if (Extrae(linea, "Tabla:", 600, c.tabla)) c.tabla += ",";
    if (Extrae(linea, "CRC:", 15, c.crc) && !c.crc.empty() && c.crc.back() == 'S') c.crc.pop_back();
    Extrae(linea, "Fecha/Hora:", 50, c.fechaHora);
    if (fin == bytes.size()) break;
    // A line ends at CR LF, at LF or at CR.
    i = (bytes[fin] == '\r' && fin + 1 < bytes.size() && bytes[fin + 1] == '\n') ? fin + 2 : fin + 1;
  }
  return c;
}

bool CompruebaKDF(std::string_view numVar, std::string_view nomVar, std::string_view tabla, std::string_view crc) {
  long long n = 0;
  if (!LeeEntero(DecodificaUtf8(numVar), n)) n = 0;
  if (n < NUMVAR_MINIMO || n > NUMVAR_MAXIMO) return false;
  if (DecodificaUtf8(nomVar).size() != 8) return false;
  const std::u32string t = DecodificaUtf8(tabla);
  const std::size_t entradas = std::size_t{1} << n;
  if (t.size() != 2 * entradas) return false;
  long long suma = 0;
  for (std::size_t k = 0; k < entradas; ++k) suma += ValorDigito(t[2 * k]) + static_cast<long long>(k);
  long long leido = 0;
  if (!LeeEntero(DecodificaUtf8(crc), leido)) return false;
  return leido == suma;
}

bool AplicaKDF(const CamposKDF& campos, Funcion& f, Indefinidas indefinidas) {
  if (!CompruebaKDF(campos.numVar, campos.nomVar, campos.tabla, campos.crc)) return false;
  long long n = 0;
  LeeEntero(DecodificaUtf8(campos.numVar), n);
  const std::u32string nombres = DecodificaUtf8(campos.nomVar);
  const std::u32string t = DecodificaUtf8(campos.tabla);
  f.NumVar(static_cast<int>(n));
  for (int i = 1; i <= 8; ++i) f.NomVar(i, nombres[static_cast<std::size_t>(i - 1)]);
  for (int m = 0; m < f.Minterms(); ++m) {
    char32_t c = t[2 * static_cast<std::size_t>(m)];
    if (c == U'_') {
      if (indefinidas == Indefinidas::SeConservan) {
        f.Tabla(m, ENTRADA_INDEFINIDA);
        continue;
      }
      c = U'0';
    }
    f.Tabla(m, EntradaDeTexto(CaracterUtf8(c)));
  }
  return true;
}

std::string FechaHoraSistema() {
  const std::time_t ahora = std::time(nullptr);
  std::tm local{};
  localtime_r(&ahora, &local);
  std::ostringstream os;
  try {
    os.imbue(std::locale(""));
  } catch (...) {
    // An unusable locale in the environment leaves the classic format.
  }
  os << std::put_time(&local, "%x %X");
  return os.str();
}
