// Eight-variable functions used to time and judge the minimiser.
#pragma once

#include <algorithm>
#include <bit>
#include <numeric>
#include <random>
#include <vector>

#include "mapelio/nucleo/funcion.h"

namespace casos {

// (a) 128 ones at random places, zeros elsewhere.
inline std::vector<Entrada> MitadUnos(unsigned semilla = 1) {
  std::vector<int> orden(256);
  std::iota(orden.begin(), orden.end(), 0);
  std::mt19937 g(semilla);
  std::shuffle(orden.begin(), orden.end(), g);
  std::vector<Entrada> t(256, ENTRADA_CERO);
  for (int i = 0; i < 128; ++i) t[static_cast<std::size_t>(orden[static_cast<std::size_t>(i)])] = ENTRADA_UNO;
  return t;
}

// (b) odd parity: 128 ones, none next to another.
inline std::vector<Entrada> ParidadImpar() {
  std::vector<Entrada> t(256, ENTRADA_CERO);
  for (unsigned m = 0; m < 256; ++m)
    if (std::popcount(m) % 2) t[m] = ENTRADA_UNO;
  return t;
}

// (c) every entry a one.
inline std::vector<Entrada> TodoUnos() { return std::vector<Entrada>(256, ENTRADA_UNO); }

// (d) about 40 % ones and 25 % don't cares.
inline std::vector<Entrada> UnosEIndiferentes(unsigned semilla = 2) {
  std::mt19937 g(semilla);
  std::vector<Entrada> t(256, ENTRADA_CERO);
  for (auto& e : t) {
    const unsigned r = g() % 100;
    e = r < 40 ? ENTRADA_UNO : r < 65 ? ENTRADA_X : ENTRADA_CERO;
  }
  return t;
}

// (e) symmetric: 1 exactly when 1, 3, 4, 5 or 7 of the eight inputs are 1.
inline std::vector<Entrada> Simetrica() {
  std::vector<Entrada> t(256, ENTRADA_CERO);
  for (unsigned m = 0; m < 256; ++m) {
    const int k = std::popcount(m);
    if (k == 1 || k == 3 || k == 4 || k == 5 || k == 7) t[m] = ENTRADA_UNO;
  }
  return t;
}

// A table written as 256 characters "0", "1" and "X", minterm 0 first.
inline std::vector<Entrada> DeTexto(const char* texto) {
  std::vector<Entrada> t(256, ENTRADA_CERO);
  for (std::size_t m = 0; m < 256 && texto[m] != '\0'; ++m)
    t[m] = texto[m] == '1' ? ENTRADA_UNO : texto[m] == 'X' ? ENTRADA_X : ENTRADA_CERO;
  return t;
}

// (f) many ones and don't cares whose minimum sum of products once took a plain branch and
// bound over 50 000 nodes.
inline std::vector<Entrada> Dificil() {
  return DeTexto(
      "01111XX111XX1X111111111XX1XXX1101X01XXX10111111111X11X11011X1X11"
      "X1X1X110X11111011XXX1101X011111111XX1111X1111X11X11X0111101111XX"
      "0X1111X1X110111X0X101001X11111111XX1XX111110011X1X001111X1X11111"
      "111111100101111111111111011XXX1110X1111X0X0X1X111X11111X11111X11");
}

// (g) many ones and don't cares whose minimum sum of products is proven after some two
// thousand nodes.
inline std::vector<Entrada> Costosa() {
  return DeTexto(
      "10X111111111111X10111011111X111X011X1X1011111101X1111011110X1000"
      "1XXX1X111010XX110X11XX110X0X101101X10XXX11XX1X0111010X10X101XX11"
      "XX00X00X0X101101X11X10X1111XX1XX11101111011011100X1XX1011XX1X111"
      "1X11110X1X111X11111101X01XX11001X1101101X11X01X111011XXX11XX1110");
}

}  // namespace casos
