#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "brenvola/chips/familias/circuito_electronico.h"

// A chip model under test with its own 64-entry array of levels, as a placed
// chip would hand it over. Pins are set and read by number; groups of pins are
// read and written as binary values, the first pin of the list being bit 0.
class Zocalo {
 public:
  // Ground and supply default to the pins typed "G" and "V"; models that read
  // their supply pins as plain inputs name them explicitly.
  explicit Zocalo(const CircuitoElectronico& modelo, int tierra = 0, int alimentacion = 0)
      : modelo_(modelo), tierra_(tierra), alimentacion_(alimentacion) {
    const char* tipos = modelo_.TiposDePines();
    for (int i = 1; i <= modelo_.NumeroDePines(); ++i) {
      if (tierra_ == 0 && tipos[i] == 'G') tierra_ = i;
      if (alimentacion_ == 0 && tipos[i] == 'V') alimentacion_ = i;
    }
    Reinicia();
  }

  // Starting state, as after switching the power on: all clear, then the model's own.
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

  void Pon(int pin, bool nivel) {
    EXPECT_NE(modelo_.TiposDePines()[pin], 'S') << "pin " << pin << " is an output";
    n_[pin] = nivel;
  }
  void Pon(std::initializer_list<std::pair<int, bool>> pines) {
    for (const auto& [pin, nivel] : pines) Pon(pin, nivel);
  }
  void Pon(const std::vector<std::pair<int, bool>>& pines) {
    for (const auto& [pin, nivel] : pines) Pon(pin, nivel);
  }
  void PonValor(std::initializer_list<int> pines, unsigned valor) {
    int bit = 0;
    for (int pin : pines) Pon(pin, (valor >> bit++) & 1u);
  }
  // Forces an output pin, as if the chip had driven it in an earlier evaluation.
  void FuerzaSalida(int pin, bool nivel) { n_[pin] = nivel; }

  // Evaluates once and checks the contract: only output pins and state bits
  // may change.
  bool Evalua() {
    bool antes[64];
    std::memcpy(antes, n_, sizeof n_);
    const bool cambio = modelo_.Funcion(n_);
    const char* tipos = modelo_.TiposDePines();
    const int pines = modelo_.NumeroDePines();
    for (int i = 1; i < 64; ++i) {
      const bool escribible = (i <= pines && tipos[i] == 'S') || (i > pines && i <= pines + modelo_.NumeroDeEstados());
      if (!escribible) {
        EXPECT_EQ(antes[i], n_[i]) << "entry " << i << " was written";
      }
    }
    return cambio;
  }

  bool Pin(int pin) const { return n_[pin]; }
  unsigned Valor(std::initializer_list<int> pines) const {
    unsigned v = 0;
    int bit = 0;
    for (int pin : pines) v |= (n_[pin] ? 1u : 0u) << bit++;
    return v;
  }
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

 private:
  const CircuitoElectronico& modelo_;
  int tierra_;
  int alimentacion_;
  bool n_[64];
};
