// Pictures of the bench that carry text: the text takes the GUI
// application's fonts, so these run here, where the application exists.
#include <gtest/gtest.h>

#include "brenvola/chips/componente.h"
#include "brenvola/circuit/protoboard.h"
#include "plataforma/imagen.h"
#include "plataforma/lienzo.h"

namespace {

// Hole indices below the channel; columns and rows count from 0.
int Abajo(int columna, int fila) { return 320 + 5 * columna + fila; }

TEST(Componente, SeDibujaConMascaraYEtiqueta) {
  Imagen imagen(91, 41, Rgb(0, 0, 0)), mascara(91, 41, Rgb(255, 255, 255));
  for (int x = 10; x < 80; ++x)
    for (int y = 5; y < 35; ++y) {
      mascara.Pixel(x, y, Rgb(0, 0, 0));
      imagen.Pixel(x, y, Rgb(40, 40, 40));
    }
  Imagen mesaDibujo(300, 200, Rgb(0, 200, 0));
  Lienzo lienzo(mesaDibujo);
  Componente c;
  c.Imagenes(&imagen, &mascara);
  c.UbicaEn({50, 60});
  c.Dibuja(lienzo);
  EXPECT_EQ(mesaDibujo.Pixel(50 + 20, 60 + 6), Rgb(40, 40, 40));  // chip
  EXPECT_EQ(mesaDibujo.Pixel(50 + 2, 60 + 2), Rgb(0, 200, 0));    // around it
  // The label in grey from (24, 15) on, over the chip.
  auto etiquetaVisible = [&] {
    for (int x = 50 + 24; x < 50 + 80; ++x)
      for (int y = 60 + 15; y < 60 + 35; ++y)
        if (Rojo(mesaDibujo.Pixel(x, y)) > 60) return true;
    return false;
  };
  EXPECT_FALSE(etiquetaVisible());
  c.Codigo(7000);
  c.Etiqueta(true);
  c.Dibuja(lienzo);
  EXPECT_TRUE(etiquetaVisible());
  // Without a mask nothing is drawn.
  Componente sinMascara;
  sinMascara.Imagenes(&imagen, nullptr);
  sinMascara.UbicaEn({200, 100});
  sinMascara.Dibuja(lienzo);
  EXPECT_EQ(mesaDibujo.Pixel(200 + 20, 100 + 6), Rgb(0, 200, 0));
}

// The diagnostic writes a letter at the top-left of the hole's cell.
TEST(Protoboard, ElDiagnosticoEscribeJuntoAlHueco) {
  Imagen dibujo(400, 300, Rgb(255, 255, 255));
  Lienzo lienzo(dibujo);
  lienzo.ColorDeTexto(Rgb(0, 0, 0));
  Protoboard p;
  p.UbicaEn(0, 0);
  p.TestDePuerto(lienzo, Abajo(10, 2), false);  // hole H11, cell at (153, 179)
  auto tinta = [&](int x0, int y0, int x1, int y1) {
    for (int x = x0; x < x1; ++x)
      for (int y = y0; y < y1; ++y)
        if (dibujo.Pixel(x, y) != Rgb(255, 255, 255)) return true;
    return false;
  };
  EXPECT_TRUE(tinta(153, 176, 175, 195));
  EXPECT_FALSE(tinta(0, 0, 400, 170));
  p.TestDePuerto(lienzo, 880, true);  // no such port: nothing
}

}  // namespace
