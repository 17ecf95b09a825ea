#pragma once

#include "brenvola/chips/familias/circuito_electronico.h"

// Ripple counters. Each counting section keeps its value in its own output pins
// and advances on a falling edge of its clock; the state bits hold only the
// previous clock levels, which follow the clocks powered or not.

struct DescripcionDeContadores;

// A package of ripple counters described by a table (see
// contadores_asincronos.cpp).
class ChipDeContadores : public CircuitoElectronico {
 protected:
  ChipDeContadores(long numeroDeParte, int pines, int estados, const char* tipos, const DescripcionDeContadores& d);

 private:
  void ConAlimentacion(bool* niveles) const override;
  void SinAlimentacion(bool* niveles) const override;
  void RecuerdaEntradas(bool* niveles) const override;

  const DescripcionDeContadores& d_;
};

// Divide by 2 and by 5, set-to-nine and reset inputs.
class Chip7490 : public ChipDeContadores {
 public:
  Chip7490();
  void EstadoInicial(bool* niveles) const override;
};

// Divide by 2 and by 6; keeps its outputs while unpowered.
class Chip7492 : public ChipDeContadores {
 public:
  Chip7492();
  void EstadoInicial(bool* niveles) const override;
};

// Divide by 2 and by 8; keeps its outputs while unpowered.
class Chip7493 : public ChipDeContadores {
 public:
  Chip7493();
  void EstadoInicial(bool* niveles) const override;
};

// Divide by 2 and by 5 with clear and asynchronous load.
class Chip74196 : public ChipDeContadores {
 public:
  Chip74196();
};

// Divide by 2 and by 8 with clear and asynchronous load.
class Chip74197 : public ChipDeContadores {
 public:
  Chip74197();
};

// The 7490 on other pins.
class Chip74290 : public ChipDeContadores {
 public:
  Chip74290();
};

// The 7493 on other pins, but cleared while unpowered.
class Chip74293 : public ChipDeContadores {
 public:
  Chip74293();
};

// Two divide-by-2 and divide-by-5 counters, each with its own clear.
class Chip74390 : public ChipDeContadores {
 public:
  Chip74390();
};

// Two 4-bit binary counters, each with its own clear.
class Chip74393 : public ChipDeContadores {
 public:
  Chip74393();
};

// Two decade counters, each with its own set-to-nine and clear.
class Chip74490 : public ChipDeContadores {
 public:
  Chip74490();
};

extern const Chip7490 ci7490;
extern const Chip7492 ci7492;
extern const Chip7493 ci7493;
extern const Chip74196 ci74196;
extern const Chip74197 ci74197;
extern const Chip74290 ci74290;
extern const Chip74293 ci74293;
extern const Chip74390 ci74390;
extern const Chip74393 ci74393;
extern const Chip74490 ci74490;
