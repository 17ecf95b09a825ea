#pragma once
#include "brenvola/circuit/tablero.h"

// The solderless breadboard: 64 columns of five holes above (A..E) and below
// (F..J) the centre channel, and a pair of 60-hole rails along the top and
// another along the bottom. Ports 0..319 upper block (port 5c + r), 320..639
// lower block, 640..759 upper rails (640 + 60·row + column), 760..879 lower
// rails. It reserves 132 node numbers.
class Protoboard : public Tablero {
 public:
  static constexpr int kPuertos = 880;
  static constexpr int kNodos = 132;
  static constexpr int kAncho = 877;
  static constexpr int kAlto = 276;
  // Rows A..E (port 5c + r), rows F..J, and the upper and lower rail pairs
  // (60 holes a row), at a pitch of 13 pixels.
  static constexpr Terminales kTerminales[] = {
      {.origen = {23, 62}, .columnas = 64, .filas = 5, .primero = 0, .porColumna = 5, .porFila = 1},
      {.origen = {23, 153}, .columnas = 64, .filas = 5, .primero = 320, .porColumna = 5, .porFila = 1},
      {.origen = {49, 10}, .columnas = 60, .filas = 2, .primero = 640, .porColumna = 1, .porFila = 60},
      {.origen = {49, 244}, .columnas = 60, .filas = 2, .primero = 760, .porColumna = 1, .porFila = 60},
  };
  // The grey squares at both ends of the centre channel.
  static constexpr Zona kAsas[] = {{2, 132, 12, 143}, {864, 132, 874, 143}};

  Protoboard();
  using Tablero::NodoBase;

  Puerto* PuertoEn(int x, int y) override;
  void Dibuja(Lienzo& lienzo, Lienzo& auxiliar) override;
  bool MarcadorEn(int x, int y) override;
  void NodoBase(int n) override;
  void TestDePuerto(Lienzo& lienzo, int i, bool nivel) override;

  // Centre of port i relative to the board's corner.
  static Punto CentroDePuerto(int i);
};
