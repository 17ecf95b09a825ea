#include "brenvola/chips/familias/circuito_electronico.h"

#include "brenvola/chips/familias/familias.h"

CircuitoElectronico::CircuitoElectronico(long codigo_, int pines, int estados, const char* tipos)
    : numeroDePines(pines), numeroDeEstados(estados), codigo(codigo_), tiposDePines{} {
  if (numeroDePines < 0 || numeroDeEstados < 0 || numeroDePines + numeroDeEstados > 62) {
    numeroDePines = 0;
    numeroDeEstados = 0;
  }
  tiposDePines[0] = ' ';
  for (int i = 1; i <= numeroDePines && tipos != nullptr && tipos[i] != '\0'; ++i) tiposDePines[i] = tipos[i];
  tiposDePines[numeroDePines + 1] = '\0';
}

bool CircuitoElectronico::Funcion(bool*) const { return false; }

void CircuitoElectronico::EstadoInicial(bool*) const {}

CircuitoElectronico* ChipTTL(int codigo) {
  using Busqueda = CircuitoElectronico* (*)(int);
  static constexpr Busqueda familias[] = {
      ModeloDePuertas,
      ModeloDeBiestables,
      ModeloDeContadoresAsincronos,
      ModeloDeCerrojosYRegistros,
      ModeloDeRegistrosDeDesplazamiento,
      ModeloDeDecodificadores,
      ModeloDeAritmeticos,
      ModeloDeContadoresSincronos,
  };
  for (Busqueda buscar : familias)
    if (CircuitoElectronico* m = buscar(codigo)) return m;
  return nullptr;
}
