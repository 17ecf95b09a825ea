#pragma once
#include <span>

#include "plataforma/punto.h"

// Shapes of a board, in pixels from its top-left corner. A board kind
// describes its terminals, controls, lamps and handles once with these, and
// its picture, its hit tests and the table all read that one description, so
// that what the student sees is what a click finds.

// Width and height of a board, a control or a lamp picture, in pixels.
struct Dimension {
  int ancho = 0;
  int alto = 0;
  friend bool operator==(const Dimension&, const Dimension&) = default;
};

// A rectangle with both edges included.
struct Zona {
  int izquierda, arriba, derecha, abajo;
  constexpr bool Contiene(int a, int b) const { return izquierda <= a && a <= derecha && arriba <= b && b <= abajo; }
  // The same rectangle grown by n pixels on every side.
  constexpr Zona Ampliada(int n) const { return {izquierda - n, arriba - n, derecha + n, abajo + n}; }
};

// Terminals on a grid of sockets. The socket of column c, row r is 9 x 9
// pixels with its top-left corner at origen + (paso.x * c, paso.y * r); its
// centre, where a wire end or a chip pin snaps, lies 4 pixels further in.
// A click finds the terminal within the first `sensible` pixels of its cell
// (9 on most boards, 10 on some), but never past the socket of the last
// column or row. Port numbers run from `primero` by `porColumna` per column
// and `porFila` per row.
struct Terminales {
  static constexpr int kLado = 9;
  static constexpr int kCentro = 4;

  Punto origen;
  int columnas = 1, filas = 1;
  Punto paso{13, 13};
  Punto sensible{kLado, kLado};
  int primero = 0;
  int porColumna = 1, porFila = 1;

  constexpr int Puertos() const { return columnas * filas; }
  constexpr int Puerto(int c, int r) const { return primero + porColumna * c + porFila * r; }
  constexpr Punto Zocalo(int c, int r) const { return {origen.x + paso.x * c, origen.y + paso.y * r}; }
  constexpr Punto Centro(int c, int r) const {
    const Punto z = Zocalo(c, r);
    return {z.x + kCentro, z.y + kCentro};
  }
  // The frame around every socket of the grid.
  constexpr Zona Contorno() const {
    const Punto ultimo = Zocalo(columnas - 1, filas - 1);
    return {origen.x, origen.y, ultimo.x + kLado - 1, ultimo.y + kLado - 1};
  }

  // The port whose sensitive square holds the board point (a, b), with its
  // centre in `centro`; -1 (and `centro` untouched) when there is none.
  constexpr int PuertoEn(int a, int b, Punto& centro) const {
    const int p = a - origen.x, q = b - origen.y;
    if (p < 0 || q < 0 || p > paso.x * (columnas - 1) + kLado - 1 || q > paso.y * (filas - 1) + kLado - 1) return -1;
    if (p % paso.x >= sensible.x || q % paso.y >= sensible.y) return -1;
    const int c = p / paso.x, r = q / paso.y;
    centro = Centro(c, r);
    return Puerto(c, r);
  }

  // Does the grid hold port i; when it does, its centre goes to `centro`.
  // Ports run down the columns (porColumna spans a whole column) or along
  // the rows.
  constexpr bool CentroDe(int i, Punto& centro) const {
    const int j = i - primero;
    if (j < 0) return false;
    const bool porColumnas = porColumna >= porFila * filas;
    const int c = porColumnas ? j / porColumna : (j % porFila) / porColumna;
    const int r = porColumnas ? (j % porColumna) / porFila : j / porFila;
    if (c >= columnas || r >= filas || Puerto(c, r) != i) return false;
    centro = Centro(c, r);
    return true;
  }
};

// A row of equal rectangles (controls or lamps): entry i has its top-left
// corner at origen + (paso * i, 0).
struct Hilera {
  Punto origen;
  int cantidad = 0;
  int paso = 0;
  Dimension tamano;

  constexpr Punto Posicion(int i) const { return {origen.x + paso * i, origen.y}; }
  constexpr Zona ZonaDe(int i) const {
    const Punto p = Posicion(i);
    return {p.x, p.y, p.x + tamano.ancho - 1, p.y + tamano.alto - 1};
  }
  // The first entry whose rectangle holds the board point, or -1.
  constexpr int En(int a, int b) const {
    for (int i = 0; i < cantidad; ++i)
      if (ZonaDe(i).Contiene(a, b)) return i;
    return -1;
  }
};

// The port of the first grid whose sensitive square holds the board point
// (a, b), with its centre in `centro`; -1 (and `centro` untouched) when none.
constexpr int PuertoEn(std::span<const Terminales> rejillas, int a, int b, Punto& centro) {
  for (const Terminales& t : rejillas)
    if (const int i = t.PuertoEn(a, b, centro); i >= 0) return i;
  return -1;
}

// The centre of port i among the grids, or (0, 0) when none holds it.
constexpr Punto CentroDePuerto(std::span<const Terminales> rejillas, int i) {
  Punto centro{};
  for (const Terminales& t : rejillas)
    if (t.CentroDe(i, centro)) break;
  return centro;
}
