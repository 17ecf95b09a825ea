#pragma once

#include "brenvola/chips/familias/circuito_electronico.h"

// The combinational gate chips: NAND, NOR, NOT, AND, OR, exclusive-OR and
// AND-OR-INVERT in 14- and 16-pin packages. Outputs are pure functions of the
// present inputs; unpowered, every output is low.

struct SalidaDePuerta;

// A gate chip described by a table of its outputs (see puertas.cpp).
class ChipDePuertas : public CircuitoElectronico {
 protected:
  // salidas: up to six rows, a row with pin 0 after the last.
  ChipDePuertas(long numeroDeParte, int pines, const char* tipos, const SalidaDePuerta* salidas);

 private:
  void ConAlimentacion(bool* niveles) const override;

  const SalidaDePuerta* salidas_;
};

class Chip7400 : public ChipDePuertas {
 public:
  Chip7400();
};

class Chip7402 : public ChipDePuertas {
 public:
  Chip7402();
};

class Chip7404 : public ChipDePuertas {
 public:
  Chip7404();
};

class Chip7408 : public ChipDePuertas {
 public:
  Chip7408();
};

class Chip7410 : public ChipDePuertas {
 public:
  Chip7410();
};

class Chip7411 : public ChipDePuertas {
 public:
  Chip7411();
};

class Chip7420 : public ChipDePuertas {
 public:
  Chip7420();
};

class Chip7421 : public ChipDePuertas {
 public:
  Chip7421();
};

class Chip7427 : public ChipDePuertas {
 public:
  Chip7427();
};

class Chip7430 : public ChipDePuertas {
 public:
  Chip7430();
};

class Chip7432 : public ChipDePuertas {
 public:
  Chip7432();
};

class Chip7451 : public ChipDePuertas {
 public:
  Chip7451();
};

class Chip7454 : public ChipDePuertas {
 public:
  Chip7454();
};

class Chip7455 : public ChipDePuertas {
 public:
  Chip7455();
};

class Chip7486 : public ChipDePuertas {
 public:
  Chip7486();
};

class Chip74133 : public ChipDePuertas {
 public:
  Chip74133();
};

class Chip74260 : public ChipDePuertas {
 public:
  Chip74260();
};

class Chip74386 : public ChipDePuertas {
 public:
  Chip74386();
};

extern const Chip7400 ci7400;
extern const Chip7402 ci7402;
extern const Chip7404 ci7404;
extern const Chip7408 ci7408;
extern const Chip7410 ci7410;
extern const Chip7411 ci7411;
extern const Chip7420 ci7420;
extern const Chip7421 ci7421;
extern const Chip7427 ci7427;
extern const Chip7430 ci7430;
extern const Chip7432 ci7432;
extern const Chip7451 ci7451;
extern const Chip7454 ci7454;
extern const Chip7455 ci7455;
extern const Chip7486 ci7486;
extern const Chip74133 ci74133;
extern const Chip74260 ci74260;
extern const Chip74386 ci74386;
