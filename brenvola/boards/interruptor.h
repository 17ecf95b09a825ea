#pragma once
#include "plataforma/punto.h"

class Imagen;
class Lienzo;

// A free-standing switch: an on and an off picture, a place on the table and a
// state that a click inside the picture toggles. Two links (to a hole and to an
// LED) are carried for the board that owns it. It refers to its pictures; their
// owner keeps them alive.
class Interruptor {
 public:
  Interruptor() = default;

  // Stores both pictures; the size is taken from the on picture.
  void Imagenes(const Imagen* apagado, const Imagen* encendido);
  void UbicaEn(int x, int y) {
    posicionX = x;
    posicionY = y;
  }
  // Toggles and answers true when the point lies inside the picture.
  bool ClickEn(int x, int y);
  // "1" when on, "0" when off.
  char Estado() const { return estado ? '1' : '0'; }
  // On for any letter but "0".
  void Estado(char c) { estado = c != '0'; }

  void Dibuja(Lienzo& lienzo) const;

  struct Rectangulo {
    int izquierda, arriba, derecha, abajo;
    friend bool operator==(const Rectangulo&, const Rectangulo&) = default;
  };
  Rectangulo Region() const { return {posicionX, posicionY, posicionX + ancho, posicionY + alto}; }

  void ConectaLed(int l) { led = l; }
  void ConectaCasillas(int c) { casilla = c; }
  int Led() const { return led; }
  int Casilla() const { return casilla; }
  bool TieneLed() const { return led != -1; }
  bool TieneCasillas() const { return casilla != -1; }

 private:
  const Imagen* Actual() const { return estado ? imagenEncendido : imagenApagado; }

  const Imagen* imagenEncendido = nullptr;
  const Imagen* imagenApagado = nullptr;
  int posicionX = 0, posicionY = 0;
  int ancho = 0, alto = 0;
  int casilla = -1;
  int led = -1;
  bool estado = false;
};
