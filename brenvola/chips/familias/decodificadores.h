#pragma once

#include "brenvola/chips/familias/circuito_electronico.h"

// Decoders, seven-segment decoders, priority encoders and multiplexers (with
// and without storage). Address and select inputs are binary numbers whose
// first-named input is the least significant bit. All are powered through
// their ground and supply pins; unpowered, every output is low unless a chip
// says otherwise.

// BCD to one-of-ten decoder, active-low outputs.
class Chip7442 : public CircuitoElectronico {
 public:
  Chip7442();

 private:
  void ConAlimentacion(bool* niveles) const override;
};

// BCD to seven-segment decoder with lamp test and ripple blanking; the two
// chips differ only in the segment table (the 74247 draws the tails of 6 and 9).
class DecodificadorSieteSegmentos : public CircuitoElectronico {
 public:
  // Segments lit for each code 0..15: bit 0 is segment a, bit 6 segment g.
  using Tabla = unsigned char[16];
  DecodificadorSieteSegmentos(long codigo, const Tabla& segmentos);

 private:
  void ConAlimentacion(bool* niveles) const override;

  const Tabla& segmentos;
};

class Chip7447 : public DecodificadorSieteSegmentos {
 public:
  Chip7447();
};

class Chip74247 : public DecodificadorSieteSegmentos {
 public:
  Chip74247();
};

// 3-to-8 decoder whose address is held in a latch (state bits 1..3 = A, B, C).
class Chip74137 : public CircuitoElectronico {
 public:
  Chip74137();

 private:
  void ConAlimentacion(bool* niveles) const override;
};

// 3-to-8 decoder, active-low outputs.
class Chip74138 : public CircuitoElectronico {
 public:
  Chip74138();

 private:
  void ConAlimentacion(bool* niveles) const override;
};

// Two independent 2-to-4 decoders.
class Chip74139 : public CircuitoElectronico {
 public:
  Chip74139();

 private:
  void ConAlimentacion(bool* niveles) const override;
  void SinAlimentacion(bool* niveles) const override;
};

// Two 2-to-4 decoders sharing one address.
class Chip74155 : public CircuitoElectronico {
 public:
  Chip74155();

 private:
  void ConAlimentacion(bool* niveles) const override;
  void SinAlimentacion(bool* niveles) const override;
};

// Ten-line to four-line priority encoder, active-low inputs and outputs.
class Chip74147 : public CircuitoElectronico {
 public:
  Chip74147();

 private:
  void ConAlimentacion(bool* niveles) const override;
};

// Eight-line to three-line priority encoder with enable in and out.
class Chip74148 : public CircuitoElectronico {
 public:
  Chip74148();

 private:
  void ConAlimentacion(bool* niveles) const override;
};

// Eight-to-one multiplexer with true and inverted outputs.
class Chip74151 : public CircuitoElectronico {
 public:
  Chip74151();

 private:
  void ConAlimentacion(bool* niveles) const override;
};

// Two four-to-one multiplexers with a shared select; the 74352 inverts.
class MultiplexorDoble4a1 : public CircuitoElectronico {
 public:
  MultiplexorDoble4a1(long codigo, bool invertida);

 private:
  void ConAlimentacion(bool* niveles) const override;

  bool invertida;
};

class Chip74153 : public MultiplexorDoble4a1 {
 public:
  Chip74153();
};

class Chip74352 : public MultiplexorDoble4a1 {
 public:
  Chip74352();
};

// Four two-to-one multiplexers with a shared select; the 74158 inverts.
class MultiplexorCuadruple2a1 : public CircuitoElectronico {
 public:
  MultiplexorCuadruple2a1(long codigo, bool invertida);

 private:
  void ConAlimentacion(bool* niveles) const override;

  bool invertida;
};

class Chip74157 : public MultiplexorCuadruple2a1 {
 public:
  Chip74157();
};

class Chip74158 : public MultiplexorCuadruple2a1 {
 public:
  Chip74158();
};

// One stored bit of a multiplexer with storage: the data pin chosen with the
// select input low, the one chosen with it high, the true output and (0 when
// there is none) the inverted output.
struct BitAlmacenado {
  int conSeleccionBaja;
  int conSeleccionAlta;
  int q;
  int qNegada;
};

// Four two-to-one multiplexers that store the chosen word on a clock edge
// (state bit 1 = clock level of the previous evaluation, followed powered or
// not). Unpowered, every output is low.
class MultiplexorConRegistro : public CircuitoElectronico {
 protected:
  MultiplexorConRegistro(long codigo, int pines, const char* tipos, int tierra, int alimentacion, int reloj,
                         bool flancoDeBajada, int seleccion, const BitAlmacenado (&bits)[4]);

 private:
  void ConAlimentacion(bool* niveles) const override;
  void RecuerdaEntradas(bool* niveles) const override;

  int reloj_;
  bool flancoDeBajada_;
  int seleccion_;
  const BitAlmacenado* bits_;
};

// Falling edge.
class Chip74298 : public MultiplexorConRegistro {
 public:
  Chip74298();
};

// Rising edge, with inverted outputs.
class Chip74398 : public MultiplexorConRegistro {
 public:
  Chip74398();
};

// Rising edge.
class Chip74399 : public MultiplexorConRegistro {
 public:
  Chip74399();
};

// Shared models of the family.
extern const Chip7442 ci7442;
extern const Chip7447 ci7447;
extern const Chip74137 ci74137;
extern const Chip74138 ci74138;
extern const Chip74139 ci74139;
extern const Chip74147 ci74147;
extern const Chip74148 ci74148;
extern const Chip74151 ci74151;
extern const Chip74153 ci74153;
extern const Chip74155 ci74155;
extern const Chip74157 ci74157;
extern const Chip74158 ci74158;
extern const Chip74247 ci74247;
extern const Chip74298 ci74298;
extern const Chip74352 ci74352;
extern const Chip74398 ci74398;
extern const Chip74399 ci74399;
