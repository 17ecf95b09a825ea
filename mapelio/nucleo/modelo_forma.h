// The state of Mapelio's main form without any widget: the function being edited, the
// editing lock, the data-changed flag, the solution of the last Resolver as data and the
// node of the solutions tree whose cells are highlighted on the map. The windows draw
// from it and send every edit to it; tests drive it directly.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mapelio/nucleo/funcion.h"
#include "mapelio/nucleo/minimizador.h"

// A term over the variables as two masks (bit NumVar-1 is variable 1, as in minterm numbers):
// `mascara` marks the variables that appear in it, `valor` holds the levels of the minterms it
// stands for at those variables. It covers minterm m when m agrees with `valor` on `mascara`.
struct Termino {
  std::uint8_t mascara = 0;
  std::uint8_t valor = 0;

  bool Cubre(int m) const { return (m & mascara) == valor; }
  friend bool operator==(const Termino&, const Termino&) = default;
};

// How a branch writes its terms.
//  Producto: a product of literals, "a" where the level is 1 and "|a" where it is 0; the empty
//            product is "1". It stands for the minterms where it is 1.
//  Suma:     a sum of literals, "a" where the level is 0 and "|a" where it is 1, so it is 0
//            exactly on the minterms it stands for (a maxterm stands for its own minterm).
enum class FormaTermino { Producto, Suma };

// The term of a pattern of NumVar characters "0", "1" and "-" (variable 1 first).
Termino TerminoDePatron(std::string_view patron);
// The pattern of a term back, NumVar characters.
std::string PatronDeTermino(const Termino& t, int numVar);
// The term that stands for minterm m alone.
Termino TerminoDeMinterm(int m, int numVar);
// Text of a term in the tree's notation with the given names ("|b·|c", "a+|b+c+|d", "1").
std::string TextoDeTermino(const Termino& t, FormaTermino forma, int numVar, const std::array<char32_t, 8>& nombres);

// One root of the solutions tree and its children.
struct RamaSolucion {
  std::string raiz;  // the root's text, e.g. "Karnaugh": nodes are looked up by it
  FormaTermino forma = FormaTermino::Producto;
  std::vector<Termino> terminos;  // the children, in the order shown
  // Shown in parentheses after the root's text ("mínima", "sin demostrar"); empty for none.
  std::string nota;
  // Shown after the note, behind a comma ("al menos 28 términos"); empty for none.
  std::string detalle;
  // Per child, whether it is shown with the essential mark; empty when no child is marked.
  std::vector<bool> esenciales;
  // True when the terms together write the function (a sum of products, or a product of sums
  // for FormaTermino::Suma); false for a mere list of terms, such as the prime implicants.
  bool expresion = true;
};

// A branch with root `raiz` whose terms are written as `forma`, no child yet, no note.
RamaSolucion NuevaRama(std::string_view raiz, FormaTermino forma);

// What the last Resolver found, with the count and names it was solved with: the tree keeps
// showing it after the count or the names of the function change, until it is rebuilt or cleared.
struct Solucion {
  int numVar = NUMVAR_INICIAL;
  std::array<char32_t, 8> nombres{};
  std::vector<RamaSolucion> ramas;  // in tree order

  bool Vacia() const { return ramas.empty(); }
  // Root text as the tree shows it: `raiz`, followed by " (nota)" when there is a note and
  // ", detalle" when there is a detail; "" outside the branches.
  std::string TextoRaiz(int rama) const;
  // Text of child `hijo` of branch `rama`, marked " (esencial)" when it is an essential prime;
  // "" outside the branches.
  std::string TextoHijo(int rama, int hijo) const;
  // Texts of every child of the first branch whose root reads `raiz`; empty when there is none.
  std::vector<std::string> TextosDeRama(std::string_view raiz) const;
  // Texts of every node in tree order: each root (`raiz`, without its note) followed by its
  // children.
  std::vector<std::string> TextosEnOrden() const;
};

// The three branches of Resolver: "S.O.P. MinTerm" (one product per one of the table),
// "P.O.S. MaxTerm" (one sum per zero) and "Karnaugh" (the solution terms, patterns as the
// minimiser gives them, in order).
Solucion ConstruyeSolucion(const Funcion& f, const std::vector<std::string>& terminos);

// A node of the solutions tree: branch index and child index, child -1 for the root itself.
struct NodoSolucion {
  int rama = 0;
  int hijo = -1;
  friend bool operator==(const NodoSolucion&, const NodoSolucion&) = default;
};

class ModeloForma {
 public:
  // Four variables named "a" to "h", every entry undefined, unlocked, no solution, no
  // highlight, data changed.
  ModeloForma() = default;

  const Funcion& FuncionActual() const { return funcion_; }
  int NumVar() const { return funcion_.NumVar(); }

  // --- the flags ---
  // True when the data may differ from what the last Resolver solved; the report refuses then.
  bool DatosCambiados() const { return datosCambiados_; }
  void DatosCambiados(bool v) { MarcaDatos(v); }
  // True while the solution shown was found for other data: there is one, and the data changed
  // since the Resolver that found it.
  bool SolucionAnticuada() const { return datosCambiados_ && !solucion_.Vacia(); }
  // Fired whenever the data-changed flag is set or the solution replaced, so that the windows
  // can show the solution as current or out of date.
  std::function<void()> alCambiarVigencia;
  // While locked the entries, the count and the names take no edits.
  bool Bloqueado() const { return bloqueado_; }
  void Bloquea() { bloqueado_ = true; }
  void Desbloquea() { bloqueado_ = false; }

  // --- edits (each marks the data changed) ---
  // New variable count, brought into 3..8; every entry becomes undefined, the names stay, the
  // highlight goes (the map it lit is gone). The solution stays. Returns the count set.
  int CambiaNumVar(int n);
  // Entry of minterm m; refused (false) while locked or for a minterm outside the table.
  bool PonEntrada(int m, Entrada e);
  // Every entry undefined; the solution and the highlight go.
  void Borra();
  // New names for the eight variables; the solution and the highlight go.
  void CambiaNombres(const std::array<char32_t, 8>& nombres);
  // A function read from a file takes the place of the edited one (count, names and entries);
  // the highlight goes, the solution stays.
  void AbreFuncion(const Funcion& f);
  // The whole function back as it was (for example an earlier snapshot); the highlight goes.
  void RestauraFuncion(const Funcion& f) { AbreFuncion(f); }

  // --- Resolver ---
  // First half of Resolver: clears the data-changed flag, locks, drops the highlight and turns
  // every undefined entry into a zero; returns the counts.
  Recuento EmpiezaResolver();
  // Second half: the three branches built from the function and the minimiser's terms.
  void FijaSolucion(const std::vector<std::string>& terminos);
  // Resolver stopped without a one: a solution of earlier data still shown would not be this
  // function's, so the data counts as changed while there is one.
  void SinUnos();

  // --- the solution and its highlight ---
  const Solucion& SolucionActual() const { return solucion_; }
  // Replaces the solution (the highlight goes). Callers that add branches of their own build
  // on ConstruyeSolucion and set the result here.
  void FijaSolucion(Solucion s);
  // Children of the "Karnaugh" branch as texts, as the report prints them.
  std::vector<std::string> TerminosKarnaugh() const;

  // The node whose cells the map highlights; none clears the highlight. A node outside the
  // solution counts as none.
  void Selecciona(std::optional<NodoSolucion> nodo);
  // Fired after every change of the selection, including the ones an edit or a new solution
  // makes by dropping it; the windows bring what they draw from the selection up to date.
  std::function<void()> alCambiarSeleccion;
  std::optional<NodoSolucion> Seleccionado() const { return seleccionado_; }
  // Map grid cells lit for the selected node, in increasing minterm order: every minterm its
  // term covers. A root lights nothing, and so does a solution of another variable count.
  std::vector<Celda> Resaltado() const;
  // True when the map cell (column, row) is lit.
  bool Resaltada(int columna, int fila) const;
  // True when minterm m (its row of the truth table) is lit.
  bool ResaltadoMinterm(int m) const;

 private:
  Funcion funcion_;
  bool datosCambiados_ = true;
  bool bloqueado_ = false;
  Solucion solucion_;
  std::optional<NodoSolucion> seleccionado_;
  std::vector<Celda> resaltado_;  // cache of Resaltado(), rebuilt when the selection changes

  void ActualizaResaltado();
  void MarcaDatos(bool cambiados);
};
