#pragma once

// Base of every chip behaviour model. A model is stateless and shared by every
// placed chip of its type: the placed chip hands it a 64-entry array of levels
// (entry i is pin i; entries after the pins are the model's state bits) and the
// model computes outputs and new state in place.
//
// Funcion does what every chip shares: it notes the output levels, checks the
// supply pins, runs the model's powered behaviour or its unpowered rule, lets
// the model record the inputs it compares against next time, and answers
// whether an output pin moved. A model only writes those hooks.
class CircuitoElectronico {
 public:
  // Part number (7400, 74107, 7476 for the 7476A...), pin count, state-bit
  // count and the pin-type string (index 0 is a blank, pin i at index i).
  // More than 62 pins plus state bits gives a model without pins. A model built
  // this way has no supply pins and does nothing.
  CircuitoElectronico(long codigo, int numeroDePines, int numeroDeEstados, const char* tipos);
  virtual ~CircuitoElectronico() = default;

  // Evaluates once; true when some output pin changed level. The supply
  // pins' nets are taken as the supply's own.
  bool Funcion(bool* niveles) const;
  // The same on a chip plugged in the table: `redDeAlimentacion` and
  // `redDeTierra` are the kinds of net (Puerto::Tipo) its supply and ground
  // pins sit on, ' ' for a pin on no net.
  bool Funcion(bool* niveles, char redDeAlimentacion, char redDeTierra) const;
  // Whether the chip works, the one supply rule: its supply pin's net is fed
  // by the supply ('V') and reads 1, its ground pin's net is the ground ('G')
  // and reads 0. A model without supply pins always works.
  bool Alimentado(const bool* niveles, char redDeAlimentacion, char redDeTierra) const;
  // The supply and ground pins, 0 for a model without them.
  int PinDeAlimentacion() const { return alimentacion_; }
  int PinDeTierra() const { return tierra_; }
  // Writes the starting values into an array the caller cleared to false.
  virtual void EstadoInicial(bool* niveles) const;

  int NumeroDePines() const { return numeroDePines; }
  int NumeroDeEstados() const { return numeroDeEstados; }
  const char* TiposDePines() const { return tiposDePines; }
  long Codigo() const { return codigo; }

 protected:
  // A chip powered while its ground pin reads low and its supply pin reads
  // high. The pins are named here because some chips type them as inputs.
  CircuitoElectronico(long codigo, int numeroDePines, int numeroDeEstados, const char* tipos, int tierra,
                      int alimentacion);

  // The chip's behaviour while powered.
  virtual void ConAlimentacion(bool* niveles) const;
  // The chip's behaviour while unpowered; unless a model says otherwise,
  // every output pin goes low and the state bits stay as they are.
  virtual void SinAlimentacion(bool* niveles) const;
  // Runs after either of the two, powered or not: a model that acts on input
  // edges records here the levels the next evaluation compares against.
  virtual void RecuerdaEntradas(bool* niveles) const;

  // Writes one level on every output pin.
  void PonSalidas(bool* niveles, bool nivel) const;

  int numeroDePines;
  int numeroDeEstados;
  long codigo;
  char tiposDePines[64];

 private:
  int tierra_ = 0;  // 0: no supply pins, always evaluated as powered
  int alimentacion_ = 0;
  int numeroDeSalidas_ = 0;
  unsigned char salidas_[62] = {};  // the output pins, in pin order
};

// The shared model for a catalogue code (7000 + the digits after "74"), or
// nullptr for any other number.
const CircuitoElectronico* ChipTTL(int codigoDeCatalogo);
