/*
 * Implements the switch's picture setup, hit test and drawing: the on picture fixes the clickable
 * rectangle, and a click inside it toggles the state that Dibuja shows.
 */
#include "brenvola/boards/interruptor.h"

#include "plataforma/imagen.h"
#include "plataforma/lienzo.h"

void Interruptor::Imagenes(const Imagen* apagado, const Imagen* encendido) {
  imagenApagado = apagado;
  imagenEncendido = encendido;
  ancho = encendido ? encendido->Ancho() : 0;
  alto = encendido ? encendido->Alto() : 0;
}

bool Interruptor::ClickEn(int x, int y) {
  // Right and bottom edges are exclusive; without an on picture the size is zero and no point
  // hits.
  if (x < posicionX || x >= posicionX + ancho || y < posicionY || y >= posicionY + alto) return false;
  estado = !estado;
  return true;
}

void Interruptor::Dibuja(Lienzo& lienzo) const {
  if (const Imagen* imagen = Actual()) lienzo.Copia(posicionX, posicionY, *imagen);
}
