#pragma once
#include "brenvola/circuit/imagen_diferida.h"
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

// Bench picture `numero`, drawn by CargaImagen the first time it is used.
inline ImagenDiferida ImagenDeRecurso(int numero) { return {CargaImagen, numero}; }
