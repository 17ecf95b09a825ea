#include "brenvola/circuit/asentamiento.h"

#include "brenvola/circuit/mesa.h"
#include "plataforma/dialogos.h"

namespace {

// A settle (or its limit message) is running.
bool asentando = false;

constexpr int kMaximoDePasadas = 1000;
constexpr const char* kTituloRealimentacion = "Información";
constexpr const char* kTextoRealimentacion =
    "El circuito posee realimentaciones y el límite de\n"
    "iteraciones para hallar una solución fue alcanzado.\n"
    "La simulación continuará con el último estado obtenido.";

}  // namespace

bool EstaAsentando() { return asentando; }

void ReiniciaAsentamiento() { asentando = false; }

int EjecutaFunciones() {
  if (asentando) return 0;
  asentando = true;
  int pasadas = 0;
  bool cambio;
  do {
    mesa.componentes.CalculaFunciones();
    mesa.componentes.Transmite();
    ++pasadas;
    cambio = mesa.componentes.HayCambio();
  } while (cambio && pasadas <= kMaximoDePasadas - 1);
  if (pasadas == kMaximoDePasadas) MuestraMensaje(kTituloRealimentacion, kTextoRealimentacion);
  asentando = false;
  return pasadas;
}
