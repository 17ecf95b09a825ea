#pragma once

#include "brenvola/chips/familias/circuito_electronico.h"

// Dual flip-flop chips. The stored bit of each flip-flop is the level of its Q
// pin; the only private state is the previous level of each clock input, which
// follows the clock powered or not. Unpowered, every output is low.

struct DescripcionDeBiestables;

// A package of two flip-flops described by a table (see biestables.cpp).
class ChipDeBiestables : public CircuitoElectronico {
 protected:
  ChipDeBiestables(long numeroDeParte, int pines, int estados, const char* tipos, const DescripcionDeBiestables& d);

 private:
  void ConAlimentacion(bool* niveles) const override;
  void RecuerdaEntradas(bool* niveles) const override;

  const DescripcionDeBiestables& d_;
};

// JK, falling edge, /CLR only. Its previous clock levels sit in entries 15 and
// 16, beyond its pins, without declared state bits; it starts with both Q high.
class Chip7473 : public ChipDeBiestables {
 public:
  Chip7473();
  void EstadoInicial(bool* niveles) const override;
};

// D, rising edge, /PRE and /CLR.
class Chip7474 : public ChipDeBiestables {
 public:
  Chip7474();
};

// JK, falling edge, /PRE and /CLR.
class Chip7476A : public ChipDeBiestables {
 public:
  Chip7476A();
};

// JK, falling edge, /CLR only.
class Chip74107 : public ChipDeBiestables {
 public:
  Chip74107();
};

// J and negated K, rising edge, /PRE and /CLR.
class Chip74109 : public ChipDeBiestables {
 public:
  Chip74109();
};

// JK, falling edge, /PRE and /CLR.
class Chip74112 : public ChipDeBiestables {
 public:
  Chip74112();
};

// JK, falling edge, /PRE only.
class Chip74113 : public ChipDeBiestables {
 public:
  Chip74113();
};

// JK, falling edge, one clock and one /CLR shared by both flip-flops.
class Chip74114 : public ChipDeBiestables {
 public:
  Chip74114();
};

extern const Chip7473 ci7473;
extern const Chip7474 ci7474;
extern const Chip7476A ci7476;
extern const Chip74107 ci74107;
extern const Chip74109 ci74109;
extern const Chip74112 ci74112;
extern const Chip74113 ci74113;
extern const Chip74114 ci74114;
