#include <gtest/gtest.h>

#include "brenvola/wires/cable.h"
#include "brenvola/wires/cables.h"
#include "plataforma/lienzo.h"

namespace {

const Color kBlanco = Rgb(255, 255, 255);
const Color kNegro = Rgb(0, 0, 0);
const Color kVerde = Rgb(0, 200, 0);

TEST(CableDibuja, BandaNegraConAlmaDeColor) {
  Imagen img(300, 300, kBlanco);
  Lienzo l(img);
  Cable c;
  c.Color(kVerde);
  c.Inicia(1, 50, 100);
  c.Concluye(2, 250, 100);
  c.Dibuja(l);
  // Width 5: rows 98..102 are the wire, the middle three coloured.
  EXPECT_EQ(img.Pixel(150, 97), kBlanco);
  EXPECT_EQ(img.Pixel(150, 98), kNegro);
  EXPECT_EQ(img.Pixel(150, 99), kVerde);
  EXPECT_EQ(img.Pixel(150, 100), kVerde);
  EXPECT_EQ(img.Pixel(150, 101), kVerde);
  EXPECT_EQ(img.Pixel(150, 102), kNegro);
  EXPECT_EQ(img.Pixel(150, 103), kBlanco);
}

TEST(CableDibuja, LaEsquinaSeRecortaYLosTramosCortosNo) {
  // A long L: the outer corner is cut by 3 pixels.
  Imagen img(300, 300, kBlanco);
  Lienzo l(img);
  Cable c;
  c.Color(kVerde);
  c.Inicia(1, 50, 100);
  c.Construye(150, 102);  // horizontal first
  c.Concluye(2, 150, 200);
  ASSERT_EQ(c.P(2), (Punto{150, 100}));
  c.Dibuja(l);
  EXPECT_EQ(img.Pixel(152, 98), kBlanco) << "outer corner should be cut";
  EXPECT_NE(img.Pixel(150, 150), kBlanco);
  EXPECT_NE(img.Pixel(100, 100), kBlanco);
}

TEST(CablesDibuja, MuestraElColorActualArribaALaIzquierdaDeLaVista) {
  Imagen img(400, 300, kBlanco);
  Lienzo l(img);
  Cables cs;
  cs.ColorActual(Rgb(250, 0, 0));
  cs.DeltaX(100);
  cs.DeltaY(50);
  cs.Dibuja(l);
  EXPECT_EQ(img.Pixel(100 + 95, 50 + 2), Rgb(250, 0, 0));
  EXPECT_EQ(img.Pixel(100 + 80, 50 + 2), kBlanco);
}

TEST(CablesColor, ElegirCambiaSoloLosCablesNuevos) {
  Cables cs;
  cs.CreaCable(1, 10, 10);
  cs.Concluye(2, 10, 60);
  cs.BotonArriba(10, 60);
  EXPECT_EQ(cs.ColorActual(), Rgb(0, 0, 255));
  cs.ColorActual(Rgb(10, 20, 30));
  EXPECT_EQ(cs.ColorActual(), Rgb(10, 20, 30));
  EXPECT_EQ(cs.lista[0].ColorDeCable(), Rgb(0, 0, 255));
  cs.CreaCable(1, 20, 10);
  EXPECT_EQ(cs.EnConstruccion().ColorDeCable(), Rgb(10, 20, 30));
}

}  // namespace
