#pragma once

// The bench every chip-model test drives a model on: the 64-entry array of
// levels a placed chip would hand the model, with helpers to power the chip,
// set and read pins by number or as binary numbers, and run sequences of steps.

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "brenvola/chips/familias/circuito_electronico.h"

// One pin and its level (written 0/1 or false/true).
struct Nivel {
  constexpr Nivel(int pin_, int alto_) : pin(pin_), alto(alto_ != 0) {}
  int pin;
  bool alto;
};

class BancoDeChip {
 public:
  // Ground and supply are the pins given, else the pins typed "G" and "V",
  // else pins 8 and 16 (models whose supply pins are typed as plain inputs).
  // The bench starts reset and powered, every other entry low.
  explicit BancoDeChip(const CircuitoElectronico& modelo, int tierra = 0, int alimentacion = 0)
      : modelo_(modelo), tierra_(tierra), alimentacion_(alimentacion) {
    const char* tipos = modelo_.TiposDePines();
    for (int i = 1; i <= modelo_.NumeroDePines(); ++i) {
      if (tierra == 0 && tipos[i] == 'G') tierra_ = i;
      if (alimentacion == 0 && tipos[i] == 'V') alimentacion_ = i;
    }
    if (tierra_ == 0) tierra_ = 8;
    if (alimentacion_ == 0) alimentacion_ = 16;
    Reinicia();
  }

  // Starting state, as after switching the power on: all clear, then the
  // model's own starting values, then powered.
  void Reinicia() {
    std::memset(n_, 0, sizeof n_);
    modelo_.EstadoInicial(n_);
    Enciende();
  }

  void Enciende() {
    n_[tierra_] = false;
    n_[alimentacion_] = true;
  }
  // Power board off: both rails float and read high.
  void Apaga() {
    n_[tierra_] = true;
    n_[alimentacion_] = true;
  }
  // A supply pin that reads low (the ground is still fine).
  void SinAlimentacion() {
    n_[tierra_] = false;
    n_[alimentacion_] = false;
  }

  // Sets input pins. A watching bench (BancoVigilado) refuses output pins.
  BancoDeChip& Pon(int pin, bool nivel) {
    if (vigila_) {
      EXPECT_NE(modelo_.TiposDePines()[pin], 'S') << "pin " << pin << " is an output";
    }
    n_[pin] = nivel;
    return *this;
  }
  BancoDeChip& Pon(std::initializer_list<std::pair<int, int>> pines) {
    for (const auto& [pin, nivel] : pines) Pon(pin, nivel != 0);
    return *this;
  }
  BancoDeChip& Pon(const std::vector<std::pair<int, bool>>& pines) {
    for (const auto& [pin, nivel] : pines) Pon(pin, nivel);
    return *this;
  }
  BancoDeChip& Pon(const std::vector<Nivel>& niveles) {
    for (const Nivel& v : niveles) Pon(v.pin, v.alto);
    return *this;
  }
  // Writes a number over input pins, the first pin being the least significant bit.
  template <typename Pines>
  BancoDeChip& PonValor(const Pines& pines, unsigned valor) {
    int bit = 0;
    for (int pin : pines) Pon(pin, ((valor >> bit++) & 1u) != 0);
    return *this;
  }
  BancoDeChip& PonValor(std::initializer_list<int> pines, unsigned valor) {
    return PonValor<std::initializer_list<int>>(pines, valor);
  }
  // Forces output pins, as if the chip had driven them in an earlier evaluation.
  void FuerzaSalida(int pin, bool nivel) { n_[pin] = nivel; }
  void FuerzaValor(const std::vector<int>& pines, int valor) {
    for (size_t i = 0; i < pines.size(); ++i) n_[pines[i]] = ((valor >> i) & 1) != 0;
  }

  // Evaluates once; true when the model reports an output change. A watching
  // bench also checks that only output pins and state bits were written.
  bool Evalua() {
    bool antes[64];
    std::memcpy(antes, n_, sizeof n_);
    const bool cambio = modelo_.Funcion(n_);
    if (vigila_) {
      const char* tipos = modelo_.TiposDePines();
      const int pines = modelo_.NumeroDePines();
      for (int i = 1; i < 64; ++i) {
        const bool escribible =
            (i <= pines && tipos[i] == 'S') || (i > pines && i <= pines + modelo_.NumeroDeEstados());
        if (!escribible) {
          EXPECT_EQ(antes[i], n_[i]) << "entry " << i << " was written";
        }
      }
    }
    return cambio;
  }

  bool Lee(int pin) const { return n_[pin]; }
  // Levels of the given pins as a string of '0' and '1', in the order given.
  template <typename Pines>
  std::string Lee(const Pines& pines) const {
    std::string s;
    for (int pin : pines) s += n_[pin] ? '1' : '0';
    return s;
  }
  // Number read from pins, least significant first.
  int Valor(const std::vector<int>& pines) const {
    int v = 0;
    for (size_t i = 0; i < pines.size(); ++i)
      if (n_[pines[i]]) v |= 1 << i;
    return v;
  }
  unsigned Valor(std::initializer_list<int> pines) const {
    unsigned v = 0;
    int bit = 0;
    for (int pin : pines) v |= (n_[pin] ? 1u : 0u) << bit++;
    return v;
  }
  // State bit k (1 is the first entry after the pins).
  bool Estado(int k) const { return n_[modelo_.NumeroDePines() + k]; }
  void Estado(int k, bool nivel) { n_[modelo_.NumeroDePines() + k] = nivel; }

  // Every output pin's level, pin 1 first, as a string of "0" and "1" ("-" for others).
  std::string Salidas() const {
    std::string s;
    for (int i = 1; i <= modelo_.NumeroDePines(); ++i)
      s += modelo_.TiposDePines()[i] == 'S' ? (n_[i] ? '1' : '0') : '-';
    return s;
  }

  bool* Niveles() { return n_; }
  const CircuitoElectronico& Modelo() const { return modelo_; }
  int Tierra() const { return tierra_; }
  int Alimentacion() const { return alimentacion_; }

 protected:
  bool vigila_ = false;

 private:
  const CircuitoElectronico& modelo_;
  int tierra_;
  int alimentacion_;
  bool n_[64];
};

// A bench that also watches the contract at every call: Pon sets no output
// pin, and an evaluation writes nothing but output pins and the model's
// declared state bits. (The 7473 keeps state past its declared bits, so the
// flip-flop tests use the plain bench.)
class BancoVigilado : public BancoDeChip {
 public:
  explicit BancoVigilado(const CircuitoElectronico& modelo, int tierra = 0, int alimentacion = 0)
      : BancoDeChip(modelo, tierra, alimentacion) {
    vigila_ = true;
  }
};

// One step of a sequence: pins to set, then one evaluation, then the expected
// output levels and (unless -1) the expected change flag.
struct Paso {
  std::vector<Nivel> entradas;
  std::vector<Nivel> salidas;
  int cambio = -1;
};

inline void Recorre(BancoDeChip& banco, const std::vector<Paso>& pasos) {
  for (std::size_t i = 0; i < pasos.size(); ++i) {
    SCOPED_TRACE("paso " + std::to_string(i));
    banco.Pon(pasos[i].entradas);
    const bool cambio = banco.Evalua();
    for (const Nivel& s : pasos[i].salidas) EXPECT_EQ(banco.Lee(s.pin), s.alto) << "pin " << s.pin;
    if (pasos[i].cambio >= 0) {
      EXPECT_EQ(cambio, pasos[i].cambio != 0);
    }
  }
}

// One step of a counting sequence: set these inputs, evaluate once, expect the
// count read from the given pins.
struct PasoDeCuenta {
  std::vector<Nivel> entradas;
  int valor;
};

inline void RecorreCuenta(BancoDeChip& banco, const std::vector<int>& salidas, const std::vector<PasoDeCuenta>& pasos) {
  for (std::size_t i = 0; i < pasos.size(); ++i) {
    SCOPED_TRACE("paso " + std::to_string(i));
    banco.Pon(pasos[i].entradas);
    banco.Evalua();
    EXPECT_EQ(banco.Valor(salidas), pasos[i].valor);
  }
}
