#pragma once
#include <memory>
#include <string>

#include "plataforma/color.h"
#include "plataforma/imagen.h"
#include "plataforma/punto.h"

// A drawing context over one Imagen. Coordinates are pixels of that picture.
// Rectangles and ellipses take (left, top, right, bottom) with right and bottom
// excluded, as the bench's geometry is written.
class Lienzo {
 public:
  explicit Lienzo(Imagen& destino);
  // A context for a finer picture of the same drawing (a printed page): the
  // point `origen` lands on the picture's top-left corner and every unit is
  // `escala` x `escala` pixels. Lines, shapes and text are drawn at that
  // resolution; copied pictures are enlarged pixel by pixel, so their flat
  // colours and black borders stay exact. Coordinates and text sizes are still
  // given in units.
  Lienzo(Imagen& destino, int escala, Punto origen);
  ~Lienzo();
  Lienzo(const Lienzo&) = delete;
  Lienzo& operator=(const Lienzo&) = delete;

  // Picture copies: (x, y) is the destination corner; the source part is
  // (sx, sy) with the given size, or the whole source when ancho/alto are < 0.
  void Copia(int x, int y, const Imagen& origen, int sx = 0, int sy = 0, int ancho = -1, int alto = -1);
  void CopiaAnd(int x, int y, const Imagen& origen, int sx = 0, int sy = 0, int ancho = -1, int alto = -1);
  void CopiaOr(int x, int y, const Imagen& origen, int sx = 0, int sy = 0, int ancho = -1, int alto = -1);

  // Starts as a new drawing context on a screen does: black pen of width 1,
  // white brush, black text on an opaque white background.
  // Pen: solid, of a width in pixels and a colour. SinLapiz draws no outlines.
  void Lapiz(int ancho, Color c);
  void SinLapiz();
  // Brush: solid colour. SinPincel leaves shapes unfilled.
  void Pincel(Color c);
  void SinPincel();
  // The current brush, so a drawing step can put back what it found.
  bool TienePincel() const;
  Color ColorDePincel() const;

  // Lines from the current position.
  void MueveA(int x, int y);
  void LineaA(int x, int y);
  void Elipse(int izquierda, int arriba, int derecha, int abajo);
  void Rectangulo(int izquierda, int arriba, int derecha, int abajo);
  // Fills with the current brush colour every pixel connected to (x, y) that is
  // not pure black. Nothing happens on a black start pixel.
  void RellenaHastaNegro(int x, int y);

  // Text in the current font with its top-left corner at (x, y), UTF-8.
  // Fonts need the application object: without one (core tests that build no
  // QGuiApplication) text is not drawn and measures 0.
  void Texto(int x, int y, const std::string& texto);
  // Size in pixels the text takes in the current font (the box an opaque background fills).
  int AnchoDeTexto(const std::string& texto) const;
  int AltoDeTexto() const;
  void ColorDeTexto(Color c);
  void ColorDeFondo(Color c);
  // Transparent background: only the glyphs are drawn. Returns the old mode.
  bool FondoTransparente(bool transparente);
  void Fuente(const std::string& familia, int alturaEnPixeles, bool negrita = false);

  struct Estado;

 private:
  Imagen& destino_;
  std::unique_ptr<Estado> estado_;
};
