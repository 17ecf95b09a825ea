#pragma once
#include "plataforma/imagen.h"

// The bench's pictures, drawn by code on first use and kept for the whole run,
// by resource number: 1000 work-table canvas, 1002..1012 boards and their
// controls, 2001..2010 chip pictures and masks, 2400..2406 PLA board pictures.
// An unknown number gives a null picture.
const Imagen& CargaImagen(int numero);

// Frees every picture drawn so far (program exit); the next CargaImagen draws again.
void LiberaImagenes();

// Whether picture `numero` has been drawn since start-up or the last LiberaImagenes.
bool ImagenDibujada(int numero);

// A picture something on the table shows: one given by its address, or a
// bench picture by number that CargaImagen draws the first time it is used,
// usually at its first paint. It converts to the picture's address, nullptr
// for none (or for a number without picture).
class ImagenDiferida {
 public:
  ImagenDiferida() = default;
  ImagenDiferida(const Imagen* imagen) : imagen_(imagen) {}
  static ImagenDiferida Recurso(int numero) {
    ImagenDiferida d;
    d.numero_ = numero;
    return d;
  }
  operator const Imagen*() const;
  const Imagen* operator->() const { return *this; }

 private:
  mutable const Imagen* imagen_ = nullptr;
  mutable int numero_ = 0;  // still to be drawn, when not 0
};
