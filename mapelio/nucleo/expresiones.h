// Texts of the minimum forms: the children of the tree roots "Mínima S.O.P.", "Mínima P.O.S."
// and "Implicantes primos", and the whole expression "F = ..." for copying, in three
// notations. All texts are UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mapelio/nucleo/funcion.h"
#include "mapelio/nucleo/minimo_exacto.h"
#include "mapelio/nucleo/modelo_forma.h"

inline constexpr std::string_view RAIZ_MINIMA_SOP = "Mínima S.O.P.";
inline constexpr std::string_view RAIZ_MINIMA_POS = "Mínima P.O.S.";
inline constexpr std::string_view RAIZ_PRIMOS = "Implicantes primos";
inline constexpr std::string_view MARCA_ESENCIAL = " (esencial)";

// Sum for a product-of-sums term, the cube of zeros it is 0 on: "0-1-" -> "a+|c" (a digit
// "0" gives the plain name, "1" the negated one); the all-dash term gives "0".
std::string TextoSuma(std::string_view termino, const Funcion& f);

// Child of "Implicantes primos": the product, followed by " (esencial)" when it is essential.
std::string TextoImplicante(const ImplicantePrimo& primo, const Funcion& f);

// How an expression is written.
enum class Notacion {
  Programa,  // the tree's own: "|" negation, "·" AND, "+" OR: "F = |a·b + c"
  Texto,     // plain text: "F = a'b + c", sums "(a + b')(c + d)"
  LaTeX,     // "F = \overline{a}b + c", sums "(a + \overline{b})(c + d)"
};

// The whole sum of products: "F = ..." ("F = 0" without terms, "F = 1" for the all-dash term).
std::string ExpresionSOP(const std::vector<std::string>& terminos, const Funcion& f, Notacion n);
// The whole product of sums from its zero cubes ("F = 1" without terms, "F = 0" for the
// all-dash term). A sum of several literals stands in parentheses when there is more than
// one factor.
std::string ExpresionPOS(const std::vector<std::string>& terminos, const Funcion& f, Notacion n);

// The function that branch `rama` of a solution writes, with the solution's own count and
// names: a sum of products for a branch of products ("Karnaugh", "S.O.P. MinTerm", "Mínima
// S.O.P."), a product of sums for a branch of sums ("P.O.S. MaxTerm", "Mínima P.O.S.").
// None for a branch that is a list rather than an expression ("Implicantes primos") and
// outside the branches.
std::optional<std::string> ExpresionDeRama(const Solucion& s, int rama, Notacion n);
