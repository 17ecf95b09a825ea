/*
 * Stores an LED's two pictures and draws the one that matches its state at its stored position. A
 * null picture draws nothing.
 */
#include "brenvola/boards/visualizador_led.h"

#include "plataforma/imagen.h"
#include "plataforma/lienzo.h"

void VisualizadorLed::Imagenes(const Imagen* apagado, const Imagen* encendido) {
  imagenApagado = apagado;
  imagenEncendido = encendido;
  // Region uses this size, which is zero when there is no off picture.
  ancho = apagado ? apagado->Ancho() : 0;
  alto = apagado ? apagado->Alto() : 0;
}

void VisualizadorLed::Dibuja(Lienzo& lienzo) const {
  if (const Imagen* imagen = Actual()) lienzo.Copia(posicionX, posicionY, *imagen);
}

