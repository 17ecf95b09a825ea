/*
 * Turns the truth tables a bench sweep reads into Mapelio functions and into checks against one,
 * and writes them as aligned text. Tables are indexed by combination, with input 0 as the most
 * significant bit. A function of fewer inputs is widened by repeating each row over extra low
 * variables. The text helpers share one rule: each cell is right-aligned under its name, in a
 * column as wide as the name in code points.
 */
#include "brenvola/mesa/tabla_de_verdad.h"

#include <algorithm>

#include "mapelio/nucleo/gray_bin.h"
#include "mapelio/nucleo/kdf.h"
#include "mapelio/nucleo/utf8.h"

namespace {

// Only ASCII letters count, so digits and accented letters are rejected as names.
bool EsLetra(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

// The text of one level of a row: "1", "0".
const char* Nivel(bool v) { return v ? "1" : "0"; }

// Column widths: each column as wide as its name, at least one character.
std::size_t Ancho(const std::string& nombre) {
  // Width counts code points, so accented names align. An empty name still gets a column one wide.
  return std::max<std::size_t>(1, DecodificaUtf8(nombre).size());
}

// A cell: the text right-aligned in a column of `ancho` characters, after one blank.
void Columna(std::string& linea, const std::string& texto, std::size_t ancho) {
  // The text is never cut to the width. For example, "1" in a width of 3 becomes "   1", with one
  // separating blank and two of padding.
  const std::size_t largo = DecodificaUtf8(texto).size();
  linea += ' ';
  if (largo < ancho) linea.append(ancho - largo, ' ');
  linea += texto;
}

// The input cells of a combination, under the names' columns.
void CeldasDeEntradas(std::string& linea, const TablaDeVerdad& tabla, int combinacion,
                      const std::vector<std::string>& entradas) {
  // There must be at least as many names as inputs, because each input cell is as wide as its
  // name.
  for (int i = 0; i < tabla.entradas; ++i)
    Columna(linea, Nivel(tabla.Entrada(combinacion, i)), Ancho(entradas[static_cast<std::size_t>(i)]));
}

void Cabecera(std::string& linea, const std::vector<std::string>& nombres) {
  for (const std::string& n : nombres) Columna(linea, n, Ancho(n));
}

void CeldasDeSalidas(std::string& linea, std::uint8_t salidas, const std::vector<std::string>& nombres) {
  // Bit k of the outputs goes under name k.
  for (std::size_t k = 0; k < nombres.size(); ++k) Columna(linea, Nivel(((salidas >> k) & 1u) != 0), Ancho(nombres[k]));
}

}  // namespace

// Successive steps differ in one input. For example, step 2 gives 3 and step 3 gives 2.
int CombinacionGray(int paso) { return static_cast<int>(BinToGray(static_cast<std::uint32_t>(paso))); }

std::vector<DependenciaDelOrden> FilasQueDependenDelOrden(const TablaDeVerdad& binario, const TablaDeVerdad& gray,
                                                          const TablaDeVerdad& reiniciado) {
  std::vector<DependenciaDelOrden> filas;
  // Only the rows that all three tables have are compared.
  const std::size_t n = std::min({binario.filas.size(), gray.filas.size(), reiniciado.filas.size()});
  for (std::size_t c = 0; c < n; ++c) {
    const FilaDeVerdad& b = binario.filas[c];
    const FilaDeVerdad& g = gray.filas[c];
    const FilaDeVerdad& r = reiniciado.filas[c];
    if (b.oscila || g.oscila || r.oscila) continue;
    if (b.salidas != g.salidas || b.salidas != r.salidas)
      filas.push_back({static_cast<int>(c), b.salidas, g.salidas, r.salidas});
  }
  return filas;
}

std::u32string NombresPorDefecto(int n) {
  std::u32string nombres;
  // At most 26 names, so a larger n gets fewer names than variables.
  for (int i = 0; i < n && i < 26; ++i) nombres += static_cast<char32_t>(U'a' + i);
  return nombres;
}

std::string ProblemaConNombres(std::u32string_view nombres, int n) {
  if (static_cast<int>(nombres.size()) != n)
    return "Hace falta un nombre por variable: " + std::to_string(n) + ".";
  // The first problem found is reported: the count, then a non-letter, then a letter that repeats
  // an earlier one.
  for (std::size_t i = 0; i < nombres.size(); ++i) {
    if (!EsLetra(nombres[i])) return "Nombre de variable no permitido: " + CaracterUtf8(nombres[i]);
    for (std::size_t j = 0; j < i; ++j)
      if (nombres[j] == nombres[i]) return "Hay nombres repetidos: " + CaracterUtf8(nombres[i]);
  }
  return {};
}

Funcion FuncionDeSalida(const TablaDeVerdad& tabla, int salida, std::u32string_view nombres) {
  Funcion f;
  // The variable count is clamped to Mapelio's range, and all 8 names are always set, whatever
  // that count is.
  const int n = std::clamp(tabla.entradas, NUMVAR_MINIMO, NUMVAR_MAXIMO);
  f.NumVar(n);
  // The table's own names first, then free letters for the rest of the eight.
  std::u32string todos(nombres.substr(0, static_cast<std::size_t>(std::min(tabla.entradas, 8))));
  for (char32_t c = U'a'; todos.size() < 8 && c <= U'z'; ++c)
    if (todos.find(c) == std::u32string::npos) todos += c;
  for (char32_t c = U'A'; todos.size() < 8 && c <= U'Z'; ++c)
    if (todos.find(c) == std::u32string::npos) todos += c;
  for (int i = 1; i <= 8; ++i) f.NomVar(i, todos[static_cast<std::size_t>(i - 1)]);
  // The unused variables are the least significant: minterm m is row m >> sobra.
  const int sobra = n - tabla.entradas;
  for (int m = 0; m < f.Minterms(); ++m) {
    const std::size_t fila = static_cast<std::size_t>(m >> sobra);
    // A minterm past the table's rows is left at the Funcion's own value.
    if (fila >= tabla.filas.size()) continue;
    const FilaDeVerdad& r = tabla.filas[fila];
    f.Tabla(m, r.oscila ? ENTRADA_INDEFINIDA : (r.Salida(salida) ? ENTRADA_UNO : ENTRADA_CERO));
  }
  return f;
}

std::optional<Funcion> FuncionDeKDF(std::string_view bytes) {
  const CamposKDF campos = LeeCamposKDF(bytes);
  Funcion f;
  // A file that AplicaKDF rejects gives nothing.
  if (!AplicaKDF(campos, f)) return std::nullopt;
  const std::u32string tabla = DecodificaUtf8(campos.tabla);
  // Each entry is read at code point 2m of the decoded table text, and only '_' overrides what
  // AplicaKDF set.
  for (int m = 0; m < f.Minterms(); ++m)
    if (tabla[2 * static_cast<std::size_t>(m)] == U'_') f.Tabla(m, ENTRADA_INDEFINIDA);
  return f;
}

std::optional<Comparacion> ComparaConFuncion(const TablaDeVerdad& tabla, int salida, const Funcion& funcion) {
  // The variable count and the row count must both match exactly, so no widened function is
  // accepted.
  if (tabla.entradas != funcion.NumVar() || tabla.filas.size() != static_cast<std::size_t>(funcion.Minterms()))
    return std::nullopt;
  Comparacion c;
  for (int m = 0; m < funcion.Minterms(); ++m) {
    const Entrada e = funcion.Tabla(m);
    if (e != ENTRADA_UNO && e != ENTRADA_CERO) continue;
    ++c.definidas;
    const FilaDeVerdad& r = tabla.filas[static_cast<std::size_t>(m)];
    const bool esperado = e == ENTRADA_UNO;
    // An oscillating row always counts as a discrepancy on a defined entry, whatever level it
    // happened to read.
    if (r.oscila || r.Salida(salida) != esperado) c.discrepancias.push_back({m, esperado, r.Salida(salida), r.oscila});
  }
  return c;
}

std::string TextoDeCoincidencia(int definidas) {
  return "Correcto: las " + std::to_string(definidas) + " combinaciones definidas coinciden";
}

std::string TextoDeDiferencias(std::size_t n) {
  return "La mesa difiere de la función en " + std::to_string(n) + (n == 1 ? " combinación:" : " combinaciones:");
}

std::vector<std::string> NombresUtf8(std::u32string_view nombres) {
  std::vector<std::string> r;
  for (char32_t c : nombres) r.push_back(CaracterUtf8(c));
  return r;
}

std::string TextoDeTabla(const TablaDeVerdad& tabla, const std::vector<std::string>& entradas,
                         const std::vector<std::string>& salidas) {
  std::string texto;
  std::string linea;
  Cabecera(linea, entradas);
  linea += " |";
  Cabecera(linea, salidas);
  texto += linea + "\n";
  // Stops at the smaller of the combination count and the rows present, so a short table prints
  // only its rows.
  for (int c = 0; c < tabla.Combinaciones() && c < static_cast<int>(tabla.filas.size()); ++c) {
    linea.clear();
    CeldasDeEntradas(linea, tabla, c, entradas);
    linea += " |";
    const FilaDeVerdad& r = tabla.filas[static_cast<std::size_t>(c)];
    if (r.oscila)
      linea += std::string(" ") + kTextoOscila;
    else
      CeldasDeSalidas(linea, r.salidas, salidas);
    texto += linea + "\n";
  }
  return texto;
}

std::string TextoDeMemoria(const TablaDeVerdad& tabla, const std::vector<DependenciaDelOrden>& filas,
                           const std::vector<std::string>& entradas, const std::vector<std::string>& salidas) {
  std::string texto = std::string(kTextoMemoria) + "\n";
  std::string linea;
  Cabecera(linea, entradas);
  for (const char* orden : {" | en orden binario", " | en orden de Gray", " | tras reiniciar"}) {
    linea += orden;
    linea += ":";
    Cabecera(linea, salidas);
  }
  texto += linea + "\n";
  for (const DependenciaDelOrden& d : filas) {
    linea.clear();
    CeldasDeEntradas(linea, tabla, d.combinacion, entradas);
    // After the bar, the blanks make up the rest of the title. For example, " | tras reiniciar:"
    // is 18 code points, so " |" is followed by 16 blanks and the levels fall under the output
    // names in the header.
    for (auto [orden, valor] : {std::pair{" | en orden binario:", d.binario}, std::pair{" | en orden de Gray:", d.gray},
                                std::pair{" | tras reiniciar:", d.reiniciado}}) {
      // The bar, then blanks under the sweep's title, so the levels stand under the output names.
      linea += " |";
      linea.append(DecodificaUtf8(orden).size() - 2, ' ');
      CeldasDeSalidas(linea, valor, salidas);
    }
    texto += linea + "\n";
  }
  return texto;
}

std::string TextoDeDiscrepancias(const TablaDeVerdad& tabla, const std::vector<Discrepancia>& discrepancias,
                                 const std::vector<std::string>& entradas) {
  std::string texto;
  std::string linea;
  Cabecera(linea, entradas);
  // Both values use width 8, the length of "esperado" and "obtenido", so each level sits
  // right-aligned under its word.
  linea += " | esperado obtenido";
  texto += linea + "\n";
  for (const Discrepancia& d : discrepancias) {
    linea.clear();
    CeldasDeEntradas(linea, tabla, d.combinacion, entradas);
    linea += " |";
    Columna(linea, Nivel(d.esperado), 8);
    Columna(linea, d.oscila ? kTextoOscila : Nivel(d.obtenido), 8);
    texto += linea + "\n";
  }
  return texto;
}
