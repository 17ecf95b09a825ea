#include "mapelio/nucleo/expresiones.h"

#include <algorithm>

#include "mapelio/nucleo/textos.h"

namespace {

bool TodoGuiones(std::string_view t) {
  return std::all_of(t.begin(), t.end(), [](char c) { return c == '-'; });
}

// One literal: the name, negated in the notation's way.
std::string Literal(const Funcion& f, int variable, bool negada, Notacion n) {
  const std::string nombre = f.NombreUtf8(variable);
  if (!negada) return nombre;
  switch (n) {
    case Notacion::Programa: return "|" + nombre;
    case Notacion::Texto: return nombre + "'";
    case Notacion::LaTeX: return "\\overline{" + nombre + "}";
  }
  return nombre;
}

// Literals of a term in variable order; in a product "1" is plain, in a sum "0" is plain.
std::vector<std::string> Literales(std::string_view termino, const Funcion& f, bool suma, Notacion n) {
  std::vector<std::string> r;
  for (std::size_t i = 0; i < termino.size(); ++i) {
    if (termino[i] == '-') continue;
    const bool uno = termino[i] == '1';
    r.push_back(Literal(f, static_cast<int>(i) + 1, suma ? uno : !uno, n));
  }
  return r;
}

std::string Une(const std::vector<std::string>& piezas, std::string_view junta) {
  std::string r;
  for (std::size_t i = 0; i < piezas.size(); ++i) {
    if (i) r += junta;
    r += piezas[i];
  }
  return r;
}

}  // namespace

std::string TextoSuma(std::string_view termino, const Funcion& f) {
  if (TodoGuiones(termino)) return "0";
  return Une(Literales(termino, f, true, Notacion::Programa), "+");
}

std::string TextoImplicante(const ImplicantePrimo& primo, const Funcion& f) {
  std::string r = TextoTermino(primo.termino, f);
  if (primo.esencial) r += MARCA_ESENCIAL;
  return r;
}

std::string ExpresionSOP(const std::vector<std::string>& terminos, const Funcion& f, Notacion n) {
  if (terminos.empty()) return "F = 0";
  std::vector<std::string> productos;
  for (const auto& t : terminos) {
    if (TodoGuiones(t)) return "F = 1";
    productos.push_back(Une(Literales(t, f, false, n), n == Notacion::Programa ? PUNTO_MEDIO : ""));
  }
  return "F = " + Une(productos, " + ");
}

std::string ExpresionPOS(const std::vector<std::string>& terminos, const Funcion& f, Notacion n) {
  if (terminos.empty()) return "F = 1";
  std::vector<std::string> factores;
  for (const auto& t : terminos) {
    if (TodoGuiones(t)) return "F = 0";
    const auto literales = Literales(t, f, true, n);
    std::string suma = Une(literales, n == Notacion::Programa ? "+" : " + ");
    if (terminos.size() > 1 && literales.size() > 1) suma = "(" + suma + ")";
    factores.push_back(suma);
  }
  return "F = " + Une(factores, n == Notacion::Programa ? std::string(PUNTO_MEDIO) : std::string());
}

std::optional<std::string> ExpresionDeRama(const Solucion& s, int rama, Notacion n) {
  if (rama < 0 || rama >= static_cast<int>(s.ramas.size())) return std::nullopt;
  const RamaSolucion& r = s.ramas[static_cast<std::size_t>(rama)];
  if (!r.expresion) return std::nullopt;
  // The names and count the solution was found with, which the function may no longer have.
  Funcion f;
  f.NumVar(s.numVar);
  for (int i = 0; i < 8; ++i) f.NomVar(i + 1, s.nombres[static_cast<std::size_t>(i)]);
  std::vector<std::string> patrones;
  patrones.reserve(r.terminos.size());
  for (const Termino& t : r.terminos) patrones.push_back(PatronDeTermino(t, s.numVar));
  return r.forma == FormaTermino::Suma ? ExpresionPOS(patrones, f, n) : ExpresionSOP(patrones, f, n);
}
