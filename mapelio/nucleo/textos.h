// Texts that the forms show: the branches of the solutions tree, the search and highlight
// rules of the tree, and the lines of the printed report. All texts are UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "mapelio/nucleo/funcion.h"

// Roots of the solutions tree, in order.
inline constexpr std::string_view RAIZ_SOP = "S.O.P. MinTerm";
inline constexpr std::string_view RAIZ_POS = "P.O.S. MaxTerm";
inline constexpr std::string_view RAIZ_KARNAUGH = "Karnaugh";
inline constexpr std::string_view PUNTO_MEDIO = "\u00B7";  // joins the literals of a product

// Product of all variables for minterm m: "|a·b·|c·d" for m = 5 of four variables.
std::string TextoMinterm(int m, const Funcion& f);
// Sum of all variables for maxterm m: "a+|b+c+|d" for m = 5.
std::string TextoMaxterm(int m, const Funcion& f);
// Product for a solution term ("-00-" -> "|b·|c"); the all-dash term gives "1".
std::string TextoTermino(std::string_view termino, const Funcion& f);

// Children of the three roots after Resolver.
struct RamasSoluciones {
  std::vector<std::string> sop;       // one per "1" entry, increasing minterm
  std::vector<std::string> pos;       // one per "0" entry, increasing minterm
  std::vector<std::string> karnaugh;  // one per solution term, in solution order
};
RamasSoluciones ConstruyeRamas(const Funcion& f, const std::vector<std::string>& solucion);

// Upper-case form used by the tree search (ASCII and the Latin-1 letters).
std::string Mayusculas(std::string_view texto);
// True when both texts are equal once upper-cased.
bool CoincideNodo(std::string_view textoNodo, std::string_view buscado);
// Index of the first text (tree order: each root followed by its children) that matches,
// or -1 (also for an empty list).
int BuscaNodo(const std::vector<std::string>& textosEnOrden, std::string_view buscado);

// Term pattern built from a child's text: NumVar dashes, with the positions of the variables
// named by its literals set ("c·|d" -> "--10", "a+|b" -> "01--"). Sums split at "+", products
// at "·"; a literal's name is the last character of its piece.
std::string PatronDeTexto(std::string_view textoHijo, const Funcion& f);
// Map grid cells to highlight for a clicked node: empty for a root text, otherwise every cell
// of a minterm covered by the node's pattern, in increasing minterm order.
std::vector<Celda> CeldasResaltadas(std::string_view textoNodo, const Funcion& f);

// --- report ---
inline constexpr int LARGO_LINEA_INFORME = 85;

// "f( a,b,c,d )".
std::string EncabezadoFuncion(const Funcion& f);
// "f=( 1,1,0,... )" broken into lines.
std::vector<std::string> LineasVerdad(const Funcion& f);
// "( 0,1,2 )": minterms whose entry is a one.
std::vector<std::string> LineasSOP(const Funcion& f);
// "( 3,4 )": minterms whose entry is a zero.
std::vector<std::string> LineasPOS(const Funcion& f);
// "(c·|d)+(|b·|c)" from the children of "Karnaugh"; no child gives one empty line.
std::vector<std::string> LineasKarnaugh(const std::vector<std::string>& hijosKarnaugh);
// "|( |(c·|d)·|(|b·|c) )"; no child gives "|( )".
std::vector<std::string> LineasNAND(const std::vector<std::string>& hijosKarnaugh);
// "(a+|b)·(c+d)" from the children of a product of sums; no child gives one empty line.
std::vector<std::string> LineasProductoDeSumas(const std::vector<std::string>& sumas);
// "a·b (esencial), |c·d" from the children of a list; no separator ends a line.
std::vector<std::string> LineasLista(const std::vector<std::string>& elementos);
// Children of "Karnaugh" read back from a tree: every text after the first one matching
// "Karnaugh"; empty when there is none.
std::vector<std::string> HijosKarnaugh(const std::vector<std::string>& textosEnOrden);
