#pragma once

#include "brenvola/chips/familias/circuito_electronico.h"

// Storage chips that are neither counters nor shift registers: level latches,
// set-reset latches, addressable latches and edge-triggered D registers. The
// stored bits are the output levels themselves; the registers keep one state
// bit, the previous level of their clock. Unpowered, every output is low.

// One D latch of a level-latch chip: while the enable pin is high, Q follows D.
// qNegada is 0 when the latch has no /Q output.
struct CerrojoD {
  int habilitacion;
  int d;
  int q;
  int qNegada;
};

// Four D latches in two pairs, each pair with its own enable.
class CerrojosDeNivel : public CircuitoElectronico {
 protected:
  CerrojosDeNivel(long numeroDeParte, int pines, const char* tipos, int tierra, int alimentacion,
                  const CerrojoD* cerrojos);

 private:
  void ConAlimentacion(bool* niveles) const override;

  const CerrojoD* cerrojos_;  // four of them
};

class Chip7475 : public CerrojosDeNivel {
 public:
  Chip7475();
};

class Chip7477 : public CerrojosDeNivel {
 public:
  Chip7477();
};

class Chip74375 : public CerrojosDeNivel {
 public:
  Chip74375();
};

// Four set-reset latches with active-low inputs; a set wins over a reset.
class Chip74279 : public CircuitoElectronico {
 public:
  Chip74279();

 private:
  void ConAlimentacion(bool* niveles) const override;
};

// Addressable latches: /CLR (pin 15) and /G (pin 14) choose between clear,
// decoder, addressable-latch and memory modes; pins 1, 2, 3 form the address.
class CerrojoDireccionable : public CircuitoElectronico {
 protected:
  // bitsDeDireccion address pins starting at pin 1; one data pin and
  // 2^bitsDeDireccion outputs per latch.
  CerrojoDireccionable(long numeroDeParte, int bitsDeDireccion, int cerrojos, const int* datos, const int* salidas);

 private:
  void ConAlimentacion(bool* niveles) const override;

  int bitsDeDireccion_;
  int cerrojos_;
  const int* datos_;    // one per latch
  const int* salidas_;  // latch after latch, Q0 first
};

// Two 4-bit addressable latches sharing address and mode pins.
class Chip74256 : public CerrojoDireccionable {
 public:
  Chip74256();
};

// One 8-bit addressable latch.
class Chip74259 : public CerrojoDireccionable {
 public:
  Chip74259();
};

// One stage of a D register: D is copied to Q on a rising clock edge.
// qNegada is 0 when the stage has no /Q output.
struct EtapaD {
  int d;
  int q;
  int qNegada;
};

// Rising-edge D registers. Pin 1 is either an asynchronous /CLR or an enable
// /E that lets clock edges through only while low.
class RegistroD : public CircuitoElectronico {
 public:
  enum class Pin1 { Borrado, Habilitacion };

 protected:
  RegistroD(long numeroDeParte, int pines, const char* tipos, int tierra, int alimentacion, int reloj, Pin1 pin1,
            const EtapaD* etapas, int numeroDeEtapas);

 private:
  void ConAlimentacion(bool* niveles) const override;
  void RecuerdaEntradas(bool* niveles) const override;

  int reloj_;
  Pin1 pin1_;
  const EtapaD* etapas_;
  int numeroDeEtapas_;
};

class Chip74174 : public RegistroD {
 public:
  Chip74174();
};

class Chip74175 : public RegistroD {
 public:
  Chip74175();
};

class Chip74273 : public RegistroD {
 public:
  Chip74273();
};

class Chip74377 : public RegistroD {
 public:
  Chip74377();
};

class Chip74378 : public RegistroD {
 public:
  Chip74378();
};

class Chip74379 : public RegistroD {
 public:
  Chip74379();
};

extern const Chip7475 ci7475;
extern const Chip7477 ci7477;
extern const Chip74174 ci74174;
extern const Chip74175 ci74175;
extern const Chip74256 ci74256;
extern const Chip74259 ci74259;
extern const Chip74273 ci74273;
extern const Chip74279 ci74279;
extern const Chip74375 ci74375;
extern const Chip74377 ci74377;
extern const Chip74378 ci74378;
extern const Chip74379 ci74379;
