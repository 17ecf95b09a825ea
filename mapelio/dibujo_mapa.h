#pragma once
// Drawing of the Karnaugh map shared by the window, the exported picture and the report:
// the header and data cells, the loops around the groups of a solution, and the whole map
// with its variable labels drawn off-screen.
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

#include "mapelio/nucleo/funcion.h"
#include "mapelio/nucleo/lazos.h"

class QPainter;

namespace dibujo_mapa {

// The cell size the map was designed with; larger cells keep their text in the middle.
inline constexpr int kCeldaBase = 26;

QColor Color(const ColorLazo& c);

// A header cell: the Gray code of its row or column (the corner is empty), on the button
// colour with a raised bevel.
void DibujaCabecera(QPainter& p, const QString& texto, const QRect& r, bool esquina, const QPalette& paleta);
// A data cell: its entry in the entry's colour on `fondo`.
void DibujaDato(QPainter& p, const QString& texto, const QRect& r, const QColor& fondo, const QColor& tinta);

// The loops of a branch over a map of `columnas` x `filas` data cells, where `rectDato(c, r)`
// gives the rectangle of data cell (c, r). Each loop is a rounded outline in its colour,
// standing in from its cells by its level; a side open across the map's edge is drawn cut off
// at the edge of the data cells.
void DibujaLazos(QPainter& p, const std::vector<Lazo>& lazos, int columnas, int filas,
                 const std::function<QRect(int, int)>& rectDato);

// What the off-screen map shows besides the function's entries.
struct ContenidoMapa {
  std::vector<Lazo> lazos;
  // Data cells drawn on the highlight colour, as grid cells (column, row); may be empty.
  std::function<bool(int, int)> resaltada;
};

// Size of the whole map picture with cells of `celda` pixels: labels, headers and data cells.
QSize TamanoMapa(const Funcion& f, int celda = kCeldaBase);
// Draws the whole map with its top-left corner at `origen`, as the window shows it.
void DibujaMapa(QPainter& p, QPoint origen, const Funcion& f, const ContenidoMapa& contenido, const QPalette& paleta,
                int celda = kCeldaBase);
// The map as a picture on a white background.
QImage ImagenMapa(const Funcion& f, const ContenidoMapa& contenido, const QPalette& paleta, int celda = kCeldaBase);

}  // namespace dibujo_mapa
