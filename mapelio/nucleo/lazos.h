// The groups of a solution drawn as loops on the Karnaugh map: which rectangles of map cells
// a term's loop encloses, which of their sides stay open because the group goes on across the
// map's edge, and the colour each term's loop (and its text in the tree) is drawn in. The map,
// the tree, the exported picture and the report all take their loops and colours from here.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "mapelio/nucleo/modelo_forma.h"

// A rectangle of whole data cells of the map, in map data coordinates: column and row counted
// from 0 without the header row and column (data cell (c, r) is grid cell (c + 1, r + 1)).
// A side is open when the group goes on across the map's edge there: the loop is drawn cut off
// at that edge, and its other part stands at the opposite edge.
struct PiezaLazo {
  int columna = 0;
  int fila = 0;
  int ancho = 1;
  int alto = 1;
  bool abiertaIzquierda = false;
  bool abiertaDerecha = false;
  bool abiertaArriba = false;
  bool abiertaAbajo = false;

  friend bool operator==(const PiezaLazo&, const PiezaLazo&) = default;
};

// The pieces of the loop around the cells a term covers on the map of `numVar` variables.
// The cells of a term are every combination of a set of map rows and a set of map columns.
// Each set is one run of neighbouring rows (columns), or a run that goes on across the edge,
// or, from three row (column) variables on, several runs placed as mirror images of each other;
// every run of rows combined with every run of columns is one piece. Pieces come row-run first,
// top to bottom, then left to right. Together they hold exactly the term's cells, each once.
std::vector<PiezaLazo> PiezasDeTermino(const Termino& t, int numVar);

// An opaque colour, one byte per channel.
struct ColorLazo {
  std::uint8_t rojo = 0;
  std::uint8_t verde = 0;
  std::uint8_t azul = 0;
  friend bool operator==(const ColorLazo&, const ColorLazo&) = default;
};

// Loop colours, in the order terms take them: sixteen hues far apart from each other (the
// first eight also for the common kinds of colour blindness) and from the map's own red
// zeros, black ones and the tree's blue, dark enough to read as text on the tree's green-grey
// and as lines on the map's light grey and on white paper. A branch with more terms starts the
// list again, with its loops dashed.
inline constexpr std::array<ColorLazo, 16> COLORES_LAZO{{
    {0x00, 0x72, 0xB2},  // blue
    {0xD5, 0x5E, 0x00},  // vermilion
    {0x11, 0x77, 0x33},  // green
    {0xAA, 0x33, 0x77},  // purple
    {0xA8, 0x78, 0x00},  // ochre
    {0x33, 0x22, 0x88},  // indigo
    {0x00, 0x8B, 0x8B},  // teal
    {0x88, 0x22, 0x22},  // maroon
    {0xEE, 0x00, 0xFF},  // violet
    {0xFF, 0x00, 0x66},  // crimson
    {0xBB, 0x66, 0xEE},  // lavender
    {0xFF, 0x11, 0xBB},  // magenta
    {0x00, 0x77, 0xFF},  // azure
    {0x77, 0x99, 0x00},  // olive
    {0x55, 0x44, 0x00},  // umber
    {0xDD, 0x66, 0x77},  // rose
}};
// Insets a loop can take, so that loops of neighbouring terms around the same cells stay apart.
inline constexpr int NIVELES_LAZO = 4;

// Colour of the loop (and the tree text) of the term at place `indice` of its branch.
ColorLazo ColorDeLazo(int indice);
// True for the terms whose colour is a repeat of an earlier one (the second round of the list
// and every other round after it): their loops are dashed.
bool LazoDiscontinuo(int indice);

// One term of a branch as a loop.
struct Lazo {
  int indice = 0;  // place of the term in its branch
  ColorLazo color;
  int nivel = 0;  // 0 .. NIVELES_LAZO - 1: how far the loop stands in from its cells' edge
  std::vector<PiezaLazo> piezas;
};

// A loop for every term of branch `rama` of the solution, in the branch's order; none for a
// branch outside the solution. For a sum the loop encloses the zeros the sum stands for.
std::vector<Lazo> LazosDeRama(const Solucion& s, int rama);

// The loops of the first branch whose root reads `raiz`; none when there is no such branch.
std::vector<Lazo> LazosDeRaiz(const Solucion& s, std::string_view raiz);

// The branch whose terms the map shows as loops: the selected root, or the root of the
// selected child. None without a selection, and none while the map has another variable
// count than the solution (its cells would be another function's).
std::optional<int> RamaConLazos(const ModeloForma& m);
