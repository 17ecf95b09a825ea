#pragma once
// Drawing of the Karnaugh map shared by the window, the exported picture and the report:
// the header and data cells, the loops around the groups of a solution, and the whole map
// with its variable labels drawn off-screen.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "mapelio/nucleo/funcion.h"
#include "mapelio/nucleo/lazos.h"

class QPainter;

namespace dibujo_mapa {

// The cell size the map was designed with; larger cells keep their text in the middle.
inline constexpr int kCeldaBase = 26;

QColor Color(const ColorLazo& c);
// A colour greyed: mixed halfway with a light grey, for what is shown out of date.
QColor Apagado(const QColor& c);

// A header cell: the Gray code of its row or column (the corner is empty), on the button
// colour with a raised bevel.
void DibujaCabecera(QPainter& p, const QString& texto, const QRect& r, bool esquina, const QPalette& paleta);
// A data cell: its entry in the entry's colour on `fondo`.
void DibujaDato(QPainter& p, const QString& texto, const QRect& r, const QColor& fondo, const QColor& tinta);

// Where the ink of any entry ("0", "1" or "X") falls in a data cell drawn at `r`: loops stay
// between this box and the cell's edge.
QRect TintaDato(const QRect& r);

// How a branch's loops are drawn. With a term picked out, its loop is drawn strong and every
// other one faint (a thin line); with none, every loop is drawn plain, or faint when the
// branch has more than kLazosLlanos terms, so that a long list (the prime implicants of eight
// variables) still leaves the map readable.
inline constexpr int kLazosLlanos = 12;
struct EstiloLazos {
  std::optional<int> destacado;  // index (Lazo::indice) of the term picked out
  // The scale the map is drawn at (on paper): plain lines are never thinner than 2.5 pixels
  // of the page, faint ones than 1.2, whatever the scale.
  double escala = 1.0;
};

// The loops of a branch over a map of `columnas` x `filas` data cells, where `rectDato(c, r)`
// gives the rectangle of data cell (c, r). Each loop is a rounded outline in its colour,
// standing in from its cells by its level, always between the cells' edges and their entries,
// so that no loop crosses an entry; a side open across the map's edge is drawn cut off at the
// edge of the data cells. The pieces of one term placed as mirror images of each other are
// joined by a thin dashed link in its colour, run along their common side's band.
void DibujaLazos(QPainter& p, const std::vector<Lazo>& lazos, int columnas, int filas,
                 const std::function<QRect(int, int)>& rectDato, const EstiloLazos& estilo = {});

// What the off-screen map shows besides the function's entries.
struct ContenidoMapa {
  std::vector<Lazo> lazos;
  EstiloLazos estilo;
  // Data cells drawn on the highlight colour, as grid cells (column, row); may be empty.
  std::function<bool(int, int)> resaltada;
};

// Size of the whole map picture with cells of `celda` pixels: labels, headers and data cells.
QSize TamanoMapa(const Funcion& f, int celda = kCeldaBase);
// Draws the whole map with its top-left corner at `origen`, as the window shows it.
void DibujaMapa(QPainter& p, QPoint origen, const Funcion& f, const ContenidoMapa& contenido, const QPalette& paleta,
                int celda = kCeldaBase);
// The map as a picture on a white background, `escala` pixels for each pixel of the map as
// drawn on the screen; its resolution says so, so it prints at the size the screen shows.
QImage ImagenMapa(const Funcion& f, const ContenidoMapa& contenido, const QPalette& paleta, int celda = kCeldaBase,
                  int escala = 1);
// The map as an SVG drawing, of the size the screen shows it.
QByteArray SvgMapa(const Funcion& f, const ContenidoMapa& contenido, const QPalette& paleta, int celda = kCeldaBase);

}  // namespace dibujo_mapa
