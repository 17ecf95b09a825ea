#pragma once
// Every picture of Mapelio's forms, drawn by code at the listed sizes.
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

class QPainter;

namespace dibujos {

QPixmap Logo();            // 269 x 77, the program's name over a small Karnaugh map
QPixmap CandadoCerrado();  // 49 x 49
QPixmap CandadoAbierto();  // 57 x 53
QPixmap Raton();           // 37 x 37
QPixmap Informacion();     // 21 x 21
QPixmap Nota();            // 317 x 89, the notation note of the report
// The same note drawn straight onto a page, sharp at any resolution.
void DibujaNota(QPainter& p, const QRect& caja);

// Glyphs of the speed buttons and the "Ok" button.
QPixmap GlifoAbrir();
QPixmap GlifoGuardar();
QPixmap GlifoResolver();
QPixmap GlifoNombres();
QPixmap GlifoBorrar();
QPixmap GlifoImprimir();
QPixmap GlifoOk();

// The icon of picture `dibujo`, `tamano` pixels big, drawn the first time something paints
// it rather than now: a glyph with text would load its font before the window is up.
QIcon IconoAlPintar(QPixmap (*dibujo)(), QSize tamano);

// The three 16 x 16 pictures of the solutions tree: 0 green plus, 1 black equals,
// 2 small black square.
QPixmap ImagenArbol(int indice);

QIcon IconoVentana();
// The program icon drawn on a transparent square of `lado` pixels.
QImage ImagenDelIcono(int lado);

// Substitutes for the fonts the forms were designed with.
QFont FuenteAgency(int pixeles, bool negrita = false);   // Agency FB
QFont FuenteNarrow(int pixeles, bool negrita = false);   // Arial Narrow
QFont FuenteArial(int pixeles, bool negrita = false);    // Arial, MS Sans Serif
QFont FuenteDenmark(int pixeles, bool negrita = false);  // Denmark
QFont FuenteHaettenschweiler(int pixeles);

}  // namespace dibujos
