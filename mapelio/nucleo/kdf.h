// The KDF file: seven Windows-1252 lines with CR LF ends holding the variable count, the
// eight names, the output column, the saving date-time and a checksum.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

#include "mapelio/nucleo/funcion.h"

// Field texts read from a file (UTF-8). A field whose key is missing is empty.
struct CamposKDF {
  std::string numVar;     // the character after "NumVar:"
  std::string nomVar;     // at most 16 characters after "NomVar:"
  std::string tabla;      // at most 600 characters after "Tabla:", plus a final ","
  std::string crc;        // at most 15 characters after "CRC:", a final "S" removed
  std::string fechaHora;  // at most 50 characters after "Fecha/Hora:"
};

// The seven lines, encoded as Windows-1252 with CR LF after each. Undefined entries are "_".
// `fechaHora` (UTF-8) is written after "Fecha/Hora:".
std::string TextoKDF(const Funcion& f, std::string_view fechaHora);
// Same bytes to a stream; false when the stream failed.
bool EscribeKDF(std::ostream& os, const Funcion& f, std::string_view fechaHora);

// No KDF file comes near this size; a larger file is read as one without fields.
inline constexpr std::size_t kTamanoMaximoKDF = std::size_t{64} << 20;

// Reads the fields from the raw file bytes (Windows-1252; lines end at CR LF, LF or CR;
// keys anywhere in a line, later lines replace earlier values). Never fails.
CamposKDF LeeCamposKDF(std::string_view bytes);

// Checks the field texts (UTF-8): variable count 3..8, eight names, table length 2 * 2^n and
// the checksum.
bool CompruebaKDF(std::string_view numVar, std::string_view nomVar, std::string_view tabla, std::string_view crc);

// What an undefined entry, written "_", reads as: a file opened by the user reads it as "0";
// a recovery copy of unsaved work keeps it undefined, so the work comes back exactly.
enum class Indefinidas { ComoCeros, SeConservan };

// When the fields are valid, replaces the function with them (count, names, entries with "_"
// read as `indefinidas` says) and returns true; otherwise returns false and leaves `f` untouched.
bool AplicaKDF(const CamposKDF& campos, Funcion& f, Indefinidas indefinidas = Indefinidas::ComoCeros);

// The local date and time as the system writes it: short date, a blank, long time.
std::string FechaHoraSistema();

// Conversions at the file boundary.
std::string Cp1252AUtf8(std::string_view bytes);
std::string Utf8ACp1252(std::string_view texto);  // characters without a code become "?"
