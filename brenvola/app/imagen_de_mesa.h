#pragma once
#include <QDateTime>
#include <QImage>
#include <QPageLayout>
#include <QRect>
#include <QString>
#include <string>

class QPainter;
class QPrinter;
struct Mesa;

// Pictures of a work table for worksheets: the area the circuit uses
// (boards, chips and wires with a small margin), saved as PNG or printed.

// The table area the circuit covers, in table coordinates; the whole table
// when nothing is placed.
QRect AreaUsada(const Mesa& mesa);
// The table as drawn on screen, cut to the used area or whole.
QImage ImagenDeMesa(Mesa& mesa, bool soloAreaUsada = true);
// The part `area` of the table drawn `escala` times finer: wires, shapes and
// text drawn at that resolution, the boards' pictures enlarged pixel by pixel.
QImage ImagenDeMesa(Mesa& mesa, QRect area, int escala);
// Writes ImagenDeMesa as a PNG file; false when it could not be written.
bool ExportaImagen(Mesa& mesa, const std::string& ruta, bool soloAreaUsada = true);

// What the margins of a printed page say: the page's title (above, with the
// date) and the circuit's file (below).
struct Membrete {
  QString titulo;
  QString archivo;  // empty for a circuit never saved
  QDateTime fecha;
};
// The page orientation that gives an area of this shape the most room:
// landscape when it is wider than tall.
QPageLayout::Orientation OrientacionQueCabe(QSize area);
// How many times finer than the screen to draw `area` for a printed picture
// `destino` device pixels large: the printer's own resolution, never less than
// twice the screen's, and no more than four times (or than a picture of
// about 40 million pixels allows).
int EscalaDeImpresion(QSize area, QSize destino);
// Prints the used area, drawn at the printer's resolution and scaled to fit
// the page between its margins, which carry the title, the date and the file.
void ImprimeMesa(Mesa& mesa, QPrinter& impresora, const Membrete& membrete);
// Draws that page with `p` on the printable area `pagina` of its device.
void DibujaPagina(Mesa& mesa, QPainter& p, const QRect& pagina, const Membrete& membrete);
