#pragma once

#include "brenvola/chips/familias/circuito_electronico.h"

// Shift registers. Those with parallel outputs keep their contents in their
// output pins; the parallel-in serial-out ones keep their eight stages in state
// bits 2 to 9. State bit 1 always holds the previous level of the clock,
// which follows the clock powered or not. Unpowered, every output is low unless
// a chip says otherwise.

// 4 bits, shift right on clock 1 or parallel load on clock 2, falling edge.
class Chip7495 : public CircuitoElectronico {
 public:
  Chip7495();
  void EstadoInicial(bool* niveles) const override;

 private:
  void ConAlimentacion(bool* niveles) const override;
  void RecuerdaEntradas(bool* niveles) const override;
};

// 8 bits, serial in (A AND B), parallel out; supply pins read as plain inputs.
class Chip74164 : public CircuitoElectronico {
 public:
  Chip74164();

 private:
  void ConAlimentacion(bool* niveles) const override;
  void RecuerdaEntradas(bool* niveles) const override;
};

// 8 bits, asynchronous parallel load, serial out, gated clock.
class Chip74165 : public CircuitoElectronico {
 public:
  Chip74165();
  void EstadoInicial(bool* niveles) const override;

 private:
  void ConAlimentacion(bool* niveles) const override;
  void RecuerdaEntradas(bool* niveles) const override;
};

// 8 bits, synchronous parallel load, serial out; supply pins read as plain
// inputs. Unpowered, its stages are cleared.
class Chip74166 : public CircuitoElectronico {
 public:
  Chip74166();

 private:
  void ConAlimentacion(bool* niveles) const override;
  void SinAlimentacion(bool* niveles) const override;
  void RecuerdaEntradas(bool* niveles) const override;
};

// 4 bits, bidirectional, with parallel load; keeps its outputs while unpowered.
class Chip74194 : public CircuitoElectronico {
 public:
  Chip74194();
  void EstadoInicial(bool* niveles) const override;

 private:
  void ConAlimentacion(bool* niveles) const override;
  void SinAlimentacion(bool* niveles) const override;
  void RecuerdaEntradas(bool* niveles) const override;
};

// 4 bits, J and /K serial inputs, parallel load.
class Chip74195 : public CircuitoElectronico {
 public:
  Chip74195();
  void EstadoInicial(bool* niveles) const override;

 private:
  void ConAlimentacion(bool* niveles) const override;
  void RecuerdaEntradas(bool* niveles) const override;
};

extern const Chip7495 ci7495;
extern const Chip74164 ci74164;
extern const Chip74165 ci74165;
extern const Chip74166 ci74166;
extern const Chip74194 ci74194;
extern const Chip74195 ci74195;
