#pragma once
#include <QString>
#include <string_view>

class Puerto;
struct Mesa;

// Tooltips of the chips on the table.

// A pin name as rich text: its names joined by "/", each active-low name with
// a bar over it ("/BI//RBO" shows BI and RBO barred).
QString NombreConBarras(std::string_view nombre);

// The tooltip of a plugged chip's pin over the hole `puerto`: part, pin
// number, datasheet name and role, as TextoDePatilla words it, in rich text
// when the name carries a bar; empty when no pin is plugged there.
QString AyudaDePatilla(const Mesa& mesa, const Puerto* puerto);

// The tooltip over a chip's body: the drawing of its whole pinout; empty for a
// code outside the catalogue. Drawn once per code.
QString AyudaDeChip(int codigo);
