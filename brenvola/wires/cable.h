#pragma once
#include <array>

#include "plataforma/color.h"
#include "plataforma/punto.h"

class Lienzo;

// The drawing of one wire: a route of six points P0..P5 running in horizontal
// and vertical legs from end A (P0) to end B (P5), with its colour, its width
// and the identifiers of the boards holding its two ends. The electrical join
// of the two terminals is kept by their ports, not here.
class Cable {
 public:
  Cable();

  void Inicia(int tablero, int x, int y);
  void Construye(int x, int y);
  void Concluye(int tablero, int x, int y);
  void Desplaza(int tablero, Punto d);
  bool Contiene(int tablero) const { return tableroA == tablero || tableroB == tablero; }
  bool PasaPor(int x, int y);
  void Modifica(int x, int y);
  void Redondea(Lienzo& lienzo, const Punto& a, const Punto& b, const Punto& c);
  void Dibuja(Lienzo& lienzo);
  void Color(const ::Color& c) { color = c; }
  void Anchura(const int& a) { anchura = a; }

  int AX() const { return puntos[0].x; }
  int AY() const { return puntos[0].y; }
  int BX() const { return puntos[5].x; }
  int BY() const { return puntos[5].y; }

  // Read access for the circuit file and the tests.
  const Punto& P(int i) const { return puntos[i]; }
  Punto& P(int i) { return puntos[i]; }
  ::Color ColorDeCable() const { return color; }
  int AnchuraDeCable() const { return anchura; }
  int TableroA() const { return tableroA; }
  int TableroB() const { return tableroB; }
  void Tableros(int a, int b) {
    tableroA = a;
    tableroB = b;
  }
  bool VerticalPrimero() const { return verticalPrimero; }
  bool Sencillo() const { return sencillo; }
  bool Tramo1Vertical() const { return tramo1Vertical; }
  bool Tramo1Horizontal() const { return tramo1Horizontal; }
  bool Tramo2Vertical() const { return tramo2Vertical; }
  bool Tramo2Horizontal() const { return tramo2Horizontal; }
  bool Tramo3Vertical() const { return tramo3Vertical; }
  bool Tramo3Horizontal() const { return tramo3Horizontal; }

 private:
  std::array<Punto, 6> puntos{};
  bool verticalPrimero = false;
  bool orientacionDecidida = false;
  bool sencillo = false;
  bool tramo1Vertical = false, tramo1Horizontal = false;
  bool tramo2Vertical = false, tramo2Horizontal = false;
  bool tramo3Vertical = false, tramo3Horizontal = false;
  int anchura = 5;
  ::Color color = 0;
  int desplazamientoX = 0, desplazamientoY = 0;
  int tableroA = -1, tableroB = -1;
};
