// The free-standing LED and switch widgets.
#include <gtest/gtest.h>

#include <vector>

#include "brenvola/boards/interruptor.h"
#include "brenvola/boards/visualizador_led.h"
#include "plataforma/imagen.h"
#include "plataforma/lienzo.h"

namespace {

// A click position and whether it is expected to toggle the switch.
struct Click {
  int x, y;
  bool acierta;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Click& c, std::ostream* os) { *os << c.x << ' ' << c.y << ' ' << c.acierta; }

// Each Click value runs the test below once.
class InterruptorClick : public testing::TestWithParam<Click> {};

// The switch's region takes the size of the on picture (15×28), not the off one (20×40). Placed at
// (37, 500), it accepts x 37 to 51 and y 500 to 527.
TEST_P(InterruptorClick, ConmutaSoloDentroDeSuImagen) {
  const Imagen apagado(20, 40), encendido(15, 28);
  Interruptor s;
  s.Imagenes(&apagado, &encendido);
  s.UbicaEn(37, 500);
  EXPECT_EQ(s.Estado(), '0');
  EXPECT_EQ(s.ClickEn(GetParam().x, GetParam().y), GetParam().acierta);
  EXPECT_EQ(s.Estado(), GetParam().acierta ? '1' : '0');
}

// Each edge is checked with one point just inside and one point just outside.
INSTANTIATE_TEST_SUITE_P(Bordes, InterruptorClick,
                         testing::Values(Click{37, 500, true}, Click{51, 527, true}, Click{52, 500, false},
                                         Click{37, 528, false}, Click{36, 500, false}, Click{37, 499, false}));

TEST(Interruptor, EstadoRegionYEnlaces) {
  const Imagen apagado(20, 40), encendido(15, 28);
  Interruptor s;
  EXPECT_EQ(s.Region(), (Interruptor::Rectangulo{0, 0, 0, 0}));
  EXPECT_FALSE(s.TieneLed());
  EXPECT_FALSE(s.TieneCasillas());
  EXPECT_EQ(s.Led(), -1);
  EXPECT_EQ(s.Casilla(), -1);
  s.Imagenes(&apagado, &encendido);
  s.UbicaEn(37, 500);
  // Right and bottom are one past the last pixel: 37 + 15 = 52 and 500 + 28 = 528.
  EXPECT_EQ(s.Region(), (Interruptor::Rectangulo{37, 500, 52, 528})) << "size of the on picture";
  s.ClickEn(40, 510);
  s.ClickEn(40, 510);
  EXPECT_EQ(s.Estado(), '0') << "two clicks toggle back";
  // Setting 'Z' reads back as '1', while '0' and '1' are kept as given.
  for (auto [letra, esperado] : {std::pair{'1', '1'}, {'0', '0'}, {'Z', '1'}}) {
    s.Estado(letra);
    EXPECT_EQ(s.Estado(), esperado) << letra;
  }
  s.ConectaLed(3);
  // A link is reported as -1 until one is made, so 0 is a valid link here.
  s.ConectaCasillas(0);
  EXPECT_TRUE(s.TieneLed());
  EXPECT_TRUE(s.TieneCasillas());
  EXPECT_EQ(s.Led(), 3);
  EXPECT_EQ(s.Casilla(), 0);
}

TEST(Interruptor, DibujaLaImagenDeSuEstado) {
  const Imagen apagado(15, 28, 0x111111), encendido(15, 28, 0x222222);
  Interruptor s;
  s.Imagenes(&apagado, &encendido);
  s.UbicaEn(100, 60);
  Imagen antes(200, 100, 0);
  {
    Lienzo l(antes);
    s.Dibuja(l);
  }
  EXPECT_EQ(antes.Pixel(100, 60), 0x111111u);
  s.ClickEn(101, 61);
  Imagen lienzo(200, 100, 0);
  {
    Lienzo l(lienzo);
    s.Dibuja(l);
  }
  EXPECT_EQ(lienzo.Pixel(100, 60), 0x222222u);
  EXPECT_EQ(lienzo.Pixel(114, 87), 0x222222u);
  // The picture is 15 px wide from x 100, so x 115 keeps the background.
  EXPECT_EQ(lienzo.Pixel(115, 87), 0u);
}

TEST(VisualizadorLed, RegionDeLaImagenApagada) {
  const Imagen apagado(18, 19), encendido(30, 30);
  VisualizadorLed led;
  EXPECT_EQ(led.Region(), (VisualizadorLed::Rectangulo{0, 0, 0, 0}));
  EXPECT_FALSE(led.Estado());
  led.Imagenes(&apagado, &encendido);
  led.UbicaEn(250, 80);
  // The LED region uses the off picture's size: 250 + 18 = 268 and 80 + 19 = 99, even though the
  // on picture is 30×30.
  EXPECT_EQ(led.Region(), (VisualizadorLed::Rectangulo{250, 80, 268, 99}));
}

TEST(VisualizadorLed, DibujaSegunSuEstado) {
  const Imagen apagado(18, 19, 0x000080), encendido(18, 19, 0x0000FF);
  VisualizadorLed led;
  led.Imagenes(&apagado, &encendido);
  led.UbicaEn(250, 80);
  // A fresh black canvas on each call keeps an earlier draw from showing through.
  auto dibujado = [&] {
    Imagen lienzo(300, 120, 0);
    {
      Lienzo l(lienzo);
      led.Dibuja(l);
    }
    return lienzo.Pixel(250, 80);
  };
  EXPECT_EQ(dibujado(), 0x000080u);
  led.Estado(true);
  EXPECT_TRUE(led.Estado());
  EXPECT_EQ(dibujado(), 0x0000FFu);
  led.Estado(false);
  EXPECT_FALSE(led.Estado());
  EXPECT_EQ(dibujado(), 0x000080u);

  led.Estado(true);
  Imagen lienzo(300, 120, 0);
  {
    Lienzo l(lienzo);
    led.Dibuja(l);
  }
  EXPECT_EQ(lienzo.Pixel(250, 80), 0x0000FFu);
  EXPECT_EQ(lienzo.Pixel(267, 98), 0x0000FFu);
  // Column 268 lies just past the 18-px picture drawn from x 250.
  EXPECT_EQ(lienzo.Pixel(268, 98), 0u);
}

}  // namespace
