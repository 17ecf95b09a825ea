// A solved function built on Brenvola's breadboard: the root of the solution chosen by name,
// the assembly laid out, built on a work table through the bench's own operations and written
// as a circuit file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mapelio/montaje/plano.h"
#include "mapelio/nucleo/minimizador.h"
#include "mapelio/nucleo/modelo_forma.h"

struct Mesa;

namespace montaje {

// Name of the NAND form of the "Karnaugh" solution, as the command line and the menu give it.
inline constexpr std::string_view RAIZ_NAND = "NAND";

// The roots that can be built: every branch of the solution that writes the function (a sum
// of products or a product of sums), then the NAND form of "Karnaugh".
std::vector<std::string> RaicesMontables(const Solucion& s);

// The terms and the wiring of root `nombre` (matched without regard to case); none for a name
// that is not a buildable root of `s`.
struct Raiz {
  Forma forma = Forma::SumaDeProductos;
  std::vector<Termino> terminos;
};
std::optional<Raiz> RaizDeSolucion(const Solucion& s, std::string_view nombre);

// What building a root gave: the circuit file's text, or why there is none.
struct Circuito {
  bool correcto = false;
  int chips = 0;                  // chips the assembly needs
  std::string texto;              // the circuit file, version 0.9.7
  std::string mensaje;            // when not correcto: what to tell the user
  int rutasForzadas = 0;          // see Plano
};
Circuito MontaCircuito(int numVar, const Raiz& raiz);

// The solution Resolver shows for f (undefined entries read as zeros): the canonical forms,
// "Karnaugh" and, when f has a one, the minimum forms.
Solucion SolucionDeFuncion(Funcion f, FuenteAzar azar = FuenteAzarDelReloj());

// Builds a plan on the work table `mesa`, which must hold only what a new circuit holds. False when
// the table refused a board, a chip or a wire (the plan is then wrong).
bool ConstruyeEnMesa(Mesa& mesa, const Plano& plano);

}  // namespace montaje
