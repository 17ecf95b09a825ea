#pragma once
#include <QImage>
#include <QRect>
#include <string>

class QPrinter;
struct Mesa;

// Pictures of a work table for worksheets: the area the circuit uses
// (boards, chips and wires with a small margin), saved as PNG or printed.

// The table area the circuit covers, in table coordinates; the whole table
// when nothing is placed.
QRect AreaUsada(const Mesa& mesa);
// The table as drawn on screen, cut to the used area or whole.
QImage ImagenDeMesa(Mesa& mesa, bool soloAreaUsada = true);
// Writes ImagenDeMesa as a PNG file; false when it could not be written.
bool ExportaImagen(Mesa& mesa, const std::string& ruta, bool soloAreaUsada = true);
// Prints the used area scaled to fit the printer's page, keeping its proportions.
void ImprimeMesa(Mesa& mesa, QPrinter& impresora);
