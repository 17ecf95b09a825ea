/*
 * Implements the shared base of the chip models. The constructors bound the pin and state counts,
 * copy the pin-type string and list the 'S' pins as outputs. Funcion saves those outputs, runs the
 * powered or unpowered hook, then RecuerdaEntradas, and reports whether any output moved.
 */
#include "brenvola/chips/familias/circuito_electronico.h"

CircuitoElectronico::CircuitoElectronico(long codigo_, int pines, int estados, const char* tipos)
    : numeroDePines(pines), numeroDeEstados(estados), codigo(codigo_), tiposDePines{} {
  // Pins plus state bits are capped at 62 so that they fit the 64-entry level array after index 0;
  // a count out of range leaves a model without pins.
  if (numeroDePines < 0 || numeroDeEstados < 0 || numeroDePines + numeroDeEstados > 62) {
    numeroDePines = 0;
    numeroDeEstados = 0;
  }
  tiposDePines[0] = ' ';
  // Copying stops at the end of the string, so a short string leaves the remaining type slots as
  // zero characters.
  for (int i = 1; i <= numeroDePines && tipos != nullptr && tipos[i] != '\0'; ++i) tiposDePines[i] = tipos[i];
  tiposDePines[numeroDePines + 1] = '\0';
  for (int i = 1; i <= numeroDePines; ++i)
    if (tiposDePines[i] == 'S') salidas_[numeroDeSalidas_++] = static_cast<unsigned char>(i);
}

CircuitoElectronico::CircuitoElectronico(long codigo_, int pines, int estados, const char* tipos, int tierra,
                                         int alimentacion)
    : CircuitoElectronico(codigo_, pines, estados, tipos) {
  // If either pin is out of range, both stay 0 and the model counts as always powered.
  if (tierra >= 1 && tierra <= numeroDePines && alimentacion >= 1 && alimentacion <= numeroDePines) {
    tierra_ = tierra;
    alimentacion_ = alimentacion;
  }
}

bool CircuitoElectronico::Alimentado(const bool* niveles, char redDeAlimentacion, char redDeTierra) const {
  if (tierra_ == 0) return true;
  return redDeAlimentacion == 'V' && redDeTierra == 'G' && niveles[alimentacion_] && !niveles[tierra_];
}

bool CircuitoElectronico::Funcion(bool* niveles) const { return Funcion(niveles, 'V', 'G'); }

bool CircuitoElectronico::Funcion(bool* niveles, char redDeAlimentacion, char redDeTierra) const {
  // The outputs are saved before the hooks run, because the hooks overwrite levels in place.
  bool antes[62];
  for (int k = 0; k < numeroDeSalidas_; ++k) antes[k] = niveles[salidas_[k]];

  if (Alimentado(niveles, redDeAlimentacion, redDeTierra))
    ConAlimentacion(niveles);
  else
    SinAlimentacion(niveles);
  RecuerdaEntradas(niveles);

  for (int k = 0; k < numeroDeSalidas_; ++k)
    if (antes[k] != niveles[salidas_[k]]) return true;
  return false;
}

void CircuitoElectronico::EstadoInicial(bool*) const {}

void CircuitoElectronico::ConAlimentacion(bool*) const {}

void CircuitoElectronico::SinAlimentacion(bool* niveles) const { PonSalidas(niveles, false); }

void CircuitoElectronico::RecuerdaEntradas(bool*) const {}

void CircuitoElectronico::PonSalidas(bool* niveles, bool nivel) const {
  for (int k = 0; k < numeroDeSalidas_; ++k) niveles[salidas_[k]] = nivel;
}
