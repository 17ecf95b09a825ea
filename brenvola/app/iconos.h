#pragma once
// Pictures of the program's own window furniture, drawn by code: the program
// icon, the toolbar's strip of 16 x 16 button images and the undo arrows.
#include <QIcon>
#include <QImage>

// The program icon (large and small).
QIcon IconoDelPrograma();
// The program icon drawn on a transparent square of `lado` pixels.
QImage ImagenDelIcono(int lado);
// The toolbar strip: images of 16 x 16 side by side. Image 0 new document,
// 1 open folder, 2 save, 3 colour palette.
QImage TiraDeBotones();
// One image of the strip.
QIcon IconoDeBoton(int imagen);
// The undo (pointing left) or redo (pointing right) arrow.
QIcon IconoDeFlecha(bool haciaAtras);
