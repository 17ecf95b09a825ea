#pragma once
// The truth table a sweep of the bench reads, and what is done with it: the
// comparison of one output with a Mapelio function, the function of one output
// for a KDF file, and the texts both the window and the command line show.
// Nothing here knows the work table; the sweep itself is in barrido.h.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mapelio/nucleo/funcion.h"

inline constexpr int kMaximoDeEntradas = 8;
inline constexpr int kMaximoDeSalidas = 8;

// What a settle left on the outputs for one combination of the inputs.
struct FilaDeVerdad {
  std::uint8_t salidas = 0;  // output k is bit k
  bool oscila = false;       // the settle reached its pass limit: the levels are not a result
  bool Salida(int k) const { return ((salidas >> k) & 1u) != 0; }
  friend bool operator==(const FilaDeVerdad&, const FilaDeVerdad&) = default;
};

// One row per combination of the inputs, in binary order: in combination c
// input i (0 is the first variable, the most significant) is bit
// entradas - 1 - i of c, as Mapelio numbers its minterms.
struct TablaDeVerdad {
  int entradas = 0;
  int salidas = 0;
  std::vector<FilaDeVerdad> filas;

  int Combinaciones() const { return 1 << entradas; }
  bool Entrada(int combinacion, int i) const { return ((combinacion >> (entradas - 1 - i)) & 1) != 0; }
  friend bool operator==(const TablaDeVerdad&, const TablaDeVerdad&) = default;
};

// The combination a sweep in Gray order visits at its step k.
int CombinacionGray(int paso);

// A combination whose outputs were not the same in the three sweeps that look
// for memory: in binary order, then in Gray order, then in binary order again
// after the circuit was reset.
struct DependenciaDelOrden {
  int combinacion = 0;
  std::uint8_t binario = 0, gray = 0, reiniciado = 0;
  friend bool operator==(const DependenciaDelOrden&, const DependenciaDelOrden&) = default;
};

// The rows where the three sweeps disagree. A row that oscillated in any of
// them is left out: its levels mean nothing, and it is marked as oscillating.
std::vector<DependenciaDelOrden> FilasQueDependenDelOrden(const TablaDeVerdad& binario, const TablaDeVerdad& gray,
                                                          const TablaDeVerdad& reiniciado);

// ---- Names ----

// The default names of n variables, as Mapelio gives them: "a", "b", ...
std::u32string NombresPorDefecto(int n);
// Why a list of names cannot name n variables: empty when it can (n names of
// one letter or digit each, all different).
std::string ProblemaConNombres(std::u32string_view nombres, int n);

// ---- Mapelio functions ----

// The function of output `salida` as a KDF file holds it: the chosen variable
// names, one entry per row, undefined where the row oscillates. A KDF holds 3
// to 8 variables, so a table of fewer inputs gets unused variables after its
// own: each row is repeated for every value of them. The names not used by the
// variables are the first free letters of the alphabet.
Funcion FuncionDeSalida(const TablaDeVerdad& tabla, int salida, std::u32string_view nombres);

// Reads a KDF file for a check: like Mapelio's reader, but an entry the file
// leaves undefined ("_") stays undefined instead of becoming 0, so that the
// check does not hold the bench to a value the function never gave. Nothing
// when the file is not a sound KDF file.
std::optional<Funcion> FuncionDeKDF(std::string_view bytes);

// A combination where the bench does not do what the function says.
struct Discrepancia {
  int combinacion = 0;
  bool esperado = false;
  bool obtenido = false;
  bool oscila = false;  // the bench gave no level: `obtenido` means nothing
  friend bool operator==(const Discrepancia&, const Discrepancia&) = default;
};

struct Comparacion {
  int definidas = 0;  // entries of the function that are 0 or 1
  std::vector<Discrepancia> discrepancias;
  bool Coincide() const { return discrepancias.empty(); }
};

// Compares output `salida` of the table with every 0 and 1 of the function;
// don't cares and undefined entries are not compared. Nothing when the table
// and the function do not have the same number of variables.
std::optional<Comparacion> ComparaConFuncion(const TablaDeVerdad& tabla, int salida, const Funcion& funcion);

// ---- Texts ----

inline constexpr const char* kTextoOscila = "oscila";
inline constexpr const char* kTextoMemoria = "el circuito tiene memoria: la tabla depende del orden";

// "Correcto: las N combinaciones definidas coinciden".
std::string TextoDeCoincidencia(int definidas);
// "La mesa difiere de la función en N combinaciones:" (one: "combinación").
std::string TextoDeDiferencias(std::size_t n);
// Names given as UTF-8 texts, one per variable.
std::vector<std::string> NombresUtf8(std::u32string_view nombres);

// The table as text: a header with the input and output names, then one line
// per row with "0" and "1" under each name, or "oscila" instead of the outputs.
std::string TextoDeTabla(const TablaDeVerdad& tabla, const std::vector<std::string>& entradas,
                         const std::vector<std::string>& salidas);
// The rows that depend on the order, under the memory notice: the inputs,
// then the outputs in each of the three sweeps.
std::string TextoDeMemoria(const TablaDeVerdad& tabla, const std::vector<DependenciaDelOrden>& filas,
                           const std::vector<std::string>& entradas, const std::vector<std::string>& salidas);
// The combinations where the bench differs: the inputs, then the expected and
// the obtained level ("oscila" when the bench gave none).
std::string TextoDeDiscrepancias(const TablaDeVerdad& tabla, const std::vector<Discrepancia>& discrepancias,
                                 const std::vector<std::string>& entradas);
