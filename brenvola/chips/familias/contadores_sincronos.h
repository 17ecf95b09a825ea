#pragma once

#include "brenvola/chips/familias/circuito_electronico.h"

// Synchronous counters. Each keeps its count in its own QA..QD pins and only the
// previous level of its clock input(s) in state bits, which follow the clocks
// powered or not; counting is on rising edges. All are powered through pins 8
// and 16.

// 74160 to 74163: /CLR, ENP/ENT enables, synchronous load, RCO. `arriba` gives
// the next value for each present one.
class ContadorConBorrado : public CircuitoElectronico {
 public:
  void EstadoInicial(bool* niveles) const override;

 protected:
  // todoEnElFlanco: clear and outputs only at the clock edge (else the clear is
  // asynchronous and the outputs are written at every evaluation).
  ContadorConBorrado(long numeroDeParte, const int (&arriba)[16], int maximo, bool todoEnElFlanco);

 private:
  void ConAlimentacion(bool* niveles) const override;
  void RecuerdaEntradas(bool* niveles) const override;

  const int* arriba_;
  int maximo_;
  bool todoEnElFlanco_;
};

// 74168, 74169, 74669: up/down, /ENP and /ENT, synchronous load, /RCO.
class ContadorReversible : public CircuitoElectronico {
 protected:
  // escribeSiempre: outputs at every powered evaluation, /RCO gated by /ENT.
  ContadorReversible(long numeroDeParte, const int (&arriba)[16], const int (&abajo)[16], int maximo,
                     bool escribeSiempre);

 private:
  void ConAlimentacion(bool* niveles) const override;
  void RecuerdaEntradas(bool* niveles) const override;

  const int* arriba_;
  const int* abajo_;
  int maximo_;
  bool escribeSiempre_;
};

// 74190, 74191: up/down with one clock, count enable, asynchronous load,
// MAX/MIN and /RCO.
class ContadorDeUnReloj : public CircuitoElectronico {
 public:
  void EstadoInicial(bool* niveles) const override;

 protected:
  ContadorDeUnReloj(long numeroDeParte, const char* tipos, const int (&arriba)[16], const int (&abajo)[16], int maximo);

 private:
  void ConAlimentacion(bool* niveles) const override;
  void SinAlimentacion(bool* niveles) const override;
  void RecuerdaEntradas(bool* niveles) const override;

  const int* arriba_;
  const int* abajo_;
  int maximo_;
};

// 74192, 74193: separate up and down clocks, clear, asynchronous load, /CO, /BO.
class ContadorDeDosRelojes : public CircuitoElectronico {
 protected:
  ContadorDeDosRelojes(long numeroDeParte, const int (&arriba)[16], const int (&abajo)[16], int maximo);

 private:
  void ConAlimentacion(bool* niveles) const override;
  void RecuerdaEntradas(bool* niveles) const override;

  const int* arriba_;
  const int* abajo_;
  int maximo_;
};

// Decade, asynchronous clear, synchronous load, ENP/ENT enables, RCO.
class Chip74160 : public ContadorConBorrado {
 public:
  Chip74160();
};

// Binary, asynchronous clear.
class Chip74161 : public ContadorConBorrado {
 public:
  Chip74161();
};

// Decade, everything at the clock edge.
class Chip74162 : public ContadorConBorrado {
 public:
  Chip74162();
};

// Binary, everything at the clock edge.
class Chip74163 : public ContadorConBorrado {
 public:
  Chip74163();
};

// Decade up/down, everything at the clock edge.
class Chip74168 : public ContadorReversible {
 public:
  Chip74168();
  void EstadoInicial(bool* niveles) const override;
};

// Binary up/down, everything at the clock edge.
class Chip74169 : public ContadorReversible {
 public:
  Chip74169();
  void EstadoInicial(bool* niveles) const override;
};

// Binary up/down whose outputs follow the count at every evaluation.
class Chip74669 : public ContadorReversible {
 public:
  Chip74669();
};

// Decade up/down with one clock, count enable and asynchronous load.
class Chip74190 : public ContadorDeUnReloj {
 public:
  Chip74190();
};

// Binary up/down with one clock, count enable and asynchronous load; its
// supply pins are typed as plain inputs.
class Chip74191 : public ContadorDeUnReloj {
 public:
  Chip74191();
};

// Decade up/down with separate up and down clocks.
class Chip74192 : public ContadorDeDosRelojes {
 public:
  Chip74192();
};

// Binary up/down with separate up and down clocks.
class Chip74193 : public ContadorDeDosRelojes {
 public:
  Chip74193();
};

extern const Chip74160 ci74160;
extern const Chip74161 ci74161;
extern const Chip74162 ci74162;
extern const Chip74163 ci74163;
extern const Chip74168 ci74168;
extern const Chip74169 ci74169;
extern const Chip74190 ci74190;
extern const Chip74191 ci74191;
extern const Chip74192 ci74192;
extern const Chip74193 ci74193;
extern const Chip74669 ci74669;
