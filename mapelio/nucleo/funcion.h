// The Boolean function being edited: variable count, the eight names and the output column,
// plus the layout of its truth table and Karnaugh map. No user interface here.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// One entry of the output column, held as the character it shows (a Unicode code point).
// A file may bring in any other single character; the minimiser treats it as a don't care.
using Entrada = char32_t;
inline constexpr Entrada ENTRADA_INDEFINIDA = 0;  // not entered yet: shown empty
inline constexpr Entrada ENTRADA_UNO = U'1';
inline constexpr Entrada ENTRADA_CERO = U'0';
inline constexpr Entrada ENTRADA_X = U'X';  // don't care

inline constexpr int NUMVAR_MINIMO = 3;
inline constexpr int NUMVAR_MAXIMO = 8;
inline constexpr int NUMVAR_INICIAL = 4;

// A grid cell, (column, row) counted from 0 with the header row and column at 0.
struct Celda {
  int columna = 0;
  int fila = 0;
  friend bool operator==(const Celda&, const Celda&) = default;
};

// Text of an entry in the truth-table output cell ("  1", "  0", "  X", "" when undefined).
std::string TextoEntradaVerdad(Entrada e);
// Text of an entry in a map cell ("1", "0", "X", "" when undefined).
std::string TextoEntradaMapa(Entrada e);
// Entry shown by a cell text (UTF-8): leading and trailing blanks (and control characters)
// are removed; an empty text is undefined, otherwise the first remaining character is the entry.
Entrada EntradaDeTexto(std::string_view texto);
// A name or entry character as UTF-8.
std::string CaracterUtf8(char32_t c);

class Funcion {
 public:
  Funcion();  // four variables, names "a" to "h", every entry undefined

  // Variable count, 3 to 8. Setting it (also to the same value) leaves every entry undefined;
  // the names survive. Values outside 3..8 are ignored.
  int NumVar() const { return numVar_; }
  void NumVar(int n);

  // Name of variable i (1 to 8). Setting an index outside 1..8 does nothing; reading one gives 0.
  char32_t NomVar(int i) const;
  void NomVar(int i, char32_t nombre);
  const std::array<char32_t, 8>& Nombres() const { return nombres_; }
  std::string NombreUtf8(int i) const { return CaracterUtf8(NomVar(i)); }

  // Number of minterms, 2^NumVar.
  int Minterms() const { return 1 << numVar_; }

  // Entry of minterm m (variable 1 is the most significant bit). Out of range reads as
  // undefined and writes are ignored.
  Entrada Tabla(int m) const;
  void Tabla(int m, Entrada e);
  const std::vector<Entrada>& Tabla() const { return tabla_; }
  std::vector<Entrada>& Tabla() { return tabla_; }

  // Every entry undefined (Borrar).
  void Borra();

  // --- map split ---
  int VariablesFila() const { return numVar_ / 2; }               // R: the first R variables
  int VariablesColumna() const { return numVar_ - numVar_ / 2; }  // C: the remaining ones
  int FilasMapa() const { return 1 << VariablesFila(); }          // data rows, 2^R
  int ColumnasMapa() const { return 1 << VariablesColumna(); }    // data columns, 2^C

  // --- truth table grid: NumVar + 2 columns, 2^NumVar + 1 rows ---
  int ColumnasVerdad() const { return numVar_ + 2; }
  int FilasVerdad() const { return Minterms() + 1; }
  // Text of any cell: header row ("", " a", ..., " ="), minterm column ("%3d"), variable
  // values (" 1"/" 0") and the output cell ("  1", "" ...). Outside the grid: "".
  std::string TextoVerdad(int columna, int fila) const;

  // --- Karnaugh map grid: 2^C + 1 columns, 2^R + 1 rows ---
  std::string CabeceraFilaMapa(int r) const;     // data row r: IntToBinStr(BinToGray(r), R)
  std::string CabeceraColumnaMapa(int c) const;  // data column c: IntToBinStr(BinToGray(c), C)
  // Text of any map grid cell: corner "", headers, data cells with the entry ("1", "X", "").
  std::string TextoMapa(int columna, int fila) const;
  // Labels beside the map: the first R names together ("ab"), and the other C names ("cd").
  std::string EtiquetaFilas() const;
  std::string EtiquetaColumnas() const;

  // Grid cell of the map that shows minterm m.
  Celda CeldaDeMinterm(int m) const;
  // Minterm under a row header and a column header (blanks removed, joined, BinStrToInt).
  static int MintermDeCelda(std::string_view cabeceraFila, std::string_view cabeceraColumna);
  // Minterm shown by grid cell (columna, fila) of the map, or -1 for a header cell or a cell
  // outside the data area.
  int MintermDeCeldaMapa(int columna, int fila) const;

  // Same count, same eight names and same entries.
  friend bool operator==(const Funcion&, const Funcion&) = default;

 private:
  int numVar_ = NUMVAR_INICIAL;
  std::array<char32_t, 8> nombres_{};
  std::vector<Entrada> tabla_;
};
