#pragma once

#include "brenvola/chips/familias/circuito_electronico.h"

// Adders, comparator, arithmetic logic unit, parity generator and the 4 x 4
// register file. Numbers are read from pins with bit 0 least significant and a
// high pin as a 1.

// Pins of a 4-bit adder: A1..A4, B1..B4, carry in, sum bits, carry out and the
// two pins that power it.
struct PinesDeSumador {
  int a[4];
  int b[4];
  int acarreoEntrada;
  int suma[4];
  int acarreoSalida;
  int tierra;
  int alimentacion;
};

// A + B + C0 on four sum pins and a carry out; all outputs low while unpowered.
class Sumador4 : public CircuitoElectronico {
 protected:
  Sumador4(long numeroDeParte, const char* tipos, const PinesDeSumador& pines);

 private:
  void ConAlimentacion(bool* niveles) const override;

  const PinesDeSumador& pines_;
};

// Its ground (12) and supply (5) pins are typed as plain inputs.
class Chip7483A : public Sumador4 {
 public:
  Chip7483A();
};

class Chip74283 : public Sumador4 {
 public:
  Chip74283();
};

// 4-bit magnitude comparator with cascade inputs.
class Chip7485 : public CircuitoElectronico {
 public:
  Chip7485();

 private:
  void ConAlimentacion(bool* niveles) const override;
};

// 4-bit arithmetic logic unit: sixteen logic and sixteen arithmetic functions.
class Chip74181 : public CircuitoElectronico {
 public:
  Chip74181();

 private:
  void ConAlimentacion(bool* niveles) const override;
};

// 9-bit odd/even parity generator.
class Chip74280 : public CircuitoElectronico {
 public:
  Chip74280();

 private:
  void ConAlimentacion(bool* niveles) const override;
};

// 4 words of 4 bits with separate write and read addresses; the memory lives in
// the sixteen state bits.
class Chip74170 : public CircuitoElectronico {
 public:
  Chip74170();
  void EstadoInicial(bool* niveles) const override;

 private:
  void ConAlimentacion(bool* niveles) const override;
  void SinAlimentacion(bool* niveles) const override;
};

extern const Chip7483A ci7483;
extern const Chip7485 ci7485;
extern const Chip74170 ci74170;
extern const Chip74181 ci74181;
extern const Chip74280 ci74280;
extern const Chip74283 ci74283;
