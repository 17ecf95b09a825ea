#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/comun/banco_de_chip.h"

// Drives every combination of the given input pins (the first pin is bit 0 of
// the combination), powered, and compares the listed outputs, as a string of
// '0'/'1' in the order given, with what `esperado` answers for the
// combination. A second evaluation with the same inputs must report no change.
inline void CompruebaTablaCompleta(const CircuitoElectronico& modelo, const std::vector<int>& entradas,
                                   const std::vector<int>& salidas, const std::function<std::string(int)>& esperado) {
  BancoDeChip banco(modelo);
  for (int combinacion = 0; combinacion < (1 << entradas.size()); ++combinacion) {
    banco.PonValor(entradas, combinacion);
    banco.Evalua();
    ASSERT_EQ(banco.Lee(salidas), esperado(combinacion)) << "entradas " << combinacion;
    ASSERT_FALSE(banco.Evalua()) << "entradas " << combinacion;
  }
}

inline bool Bit(int valor, int bit) { return ((valor >> bit) & 1) != 0; }
