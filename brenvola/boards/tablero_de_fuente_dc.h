#pragma once
#include "brenvola/boards/geometrias.h"
#include "brenvola/circuit/tablero.h"

// The bench's DC supply: a strip of four positive terminals (ports 0..3, type
// "V"), a strip of four ground terminals (ports 4..7, type "G"), the power
// switch (control 0: 0 off, 1 on) and the power lamp. On, the strips carry "1"
// and "0"; off, both carry "Z". It reserves 2 node numbers.
class TableroDeFuenteDC : public Tablero {
 public:
  static constexpr int kPuertos = 8;
  static constexpr int kNodos = 2;
  static constexpr int kAncho = geometria::FuenteDC::kTamano.ancho;
  static constexpr int kAlto = geometria::FuenteDC::kTamano.alto;
  static constexpr Punto kPosicionInterruptor = geometria::FuenteDC::kInterruptor.origen;
  static constexpr Punto kPosicionLampara = geometria::FuenteDC::kLampara.origen;

  TableroDeFuenteDC();
  using Tablero::NodoBase;

  Puerto* PuertoEn(int x, int y) override;
  void Dibuja(Lienzo& lienzo, Lienzo& auxiliar) override;
  void Transmite() override;
  void Conmuta() override;
  bool MarcadorEn(int x, int y) override;
  bool EntradaEn(int x, int y) override;
  void NodoBase(int n) override;
  void TestDePuerto(Lienzo& lienzo, int i, bool nivel) override;

  // Centre of port i relative to the board's corner.
  static Punto CentroDePuerto(int i);
};
