#pragma once
#include "plataforma/punto.h"

class Imagen;
class Lienzo;

// A free-standing LED: an off and an on picture, a place on the table and a
// state. It refers to its pictures; their owner keeps them alive.
class VisualizadorLed {
 public:
  VisualizadorLed() = default;

  // Stores both pictures; the size is taken from the off picture.
  void Imagenes(const Imagen* apagado, const Imagen* encendido);
  void UbicaEn(int x, int y) {
    posicionX = x;
    posicionY = y;
  }
  void Estado(bool e) { estado = e; }
  bool Estado() const { return estado; }

  // Copies the picture of the current state at (posicionX, posicionY).
  void Dibuja(Lienzo& lienzo) const;

  struct Rectangulo {
    int izquierda, arriba, derecha, abajo;
    friend bool operator==(const Rectangulo&, const Rectangulo&) = default;
  };
  Rectangulo Region() const { return {posicionX, posicionY, posicionX + ancho, posicionY + alto}; }

  int PosicionX() const { return posicionX; }
  int PosicionY() const { return posicionY; }

 private:
  const Imagen* Actual() const { return estado ? imagenEncendido : imagenApagado; }

  const Imagen* imagenApagado = nullptr;
  const Imagen* imagenEncendido = nullptr;
  int posicionX = 0, posicionY = 0;
  int ancho = 0, alto = 0;
  bool estado = false;
};
