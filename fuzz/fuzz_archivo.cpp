// Feeds arbitrary bytes to the circuit file reader. A file that reads as
// sound is built on the table, written out and read back: it must give the
// same text again. Reading, building, settling and writing need no Qt
// application object, so none is created.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "brenvola/mesa/archivo_circuito.h"
#include "brenvola/mesa/mesa.h"

namespace {
std::string Escribe(const Mesa& mesa) {
  std::ostringstream os;
  EscribeCircuito(mesa, os);
  return os.str();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
  const std::string texto(reinterpret_cast<const char*>(datos), tamano);
  CircuitoLeido circuito;
  if (LeeCircuito(texto, circuito) != ResultadoDeLectura::Correcto) return 0;
  Mesa mesa;
  ConstruyeCircuito(mesa, circuito);
  const std::string escrito = Escribe(mesa);
  CircuitoLeido otra;
  if (LeeCircuito(escrito, otra) != ResultadoDeLectura::Correcto) std::abort();
  ConstruyeCircuito(mesa, otra);
  if (Escribe(mesa) != escrito) std::abort();
  // Power on and settle whatever was built.
  ConmutaEncendido(mesa);
  return 0;
}
