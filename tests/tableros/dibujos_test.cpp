// The pictures of the boards and chips: sizes, flat colours, a socket under
// every terminal (and pin tabs over every hole a chip covers), and what each
// board draws on the table.
#include <set>
#include <string>

#include "brenvola/recursos/paleta.h"
#include "brenvola/recursos/recursos.h"
#include "comun.h"
#include "plataforma/imagen.h"
#include "plataforma/lienzo.h"

using namespace tableros;

namespace {

struct Tamano {
  int numero, ancho, alto;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Tamano& c, std::ostream* os) { *os << c.numero << ' ' << c.ancho << ' ' << c.alto; }

class Imagenes : public testing::TestWithParam<Tamano> {};

TEST_P(Imagenes, TamanoExactoYColoresPlanos) {
  const Tamano& t = GetParam();
  const Imagen& img = CargaImagen(t.numero);
  ASSERT_FALSE(img.EsNula());
  EXPECT_EQ(img.Ancho(), t.ancho);
  EXPECT_EQ(img.Alto(), t.alto);
  // Only the bench's flat colours: no blended edge pixels anywhere.
  const std::set<Color> paletas = {paleta::kBlanco,          paleta::kNegro,      paleta::kGris,
                                   paleta::kGrisClaro,       paleta::kGrisOscuro, paleta::kRojo,
                                   paleta::kRojoOscuro,      paleta::kAzul,       paleta::kPatilla,
                                   paleta::kBrilloDePatilla, paleta::kAzulOscuro, paleta::kAzulClaro};
  for (int y = 0; y < img.Alto(); ++y)
    for (int x = 0; x < img.Ancho(); ++x)
      ASSERT_TRUE(paletas.count(img.Pixel(x, y))) << "pixel (" << x << ", " << y << ") of " << t.numero;
}

INSTANTIATE_TEST_SUITE_P(Todas, Imagenes,
                         testing::Values(Tamano{1002, 877, 276}, Tamano{1003, 206, 81}, Tamano{1004, 15, 28},
                                         Tamano{1007, 203, 58}, Tamano{1008, 18, 19}, Tamano{1009, 206, 81},
                                         Tamano{1010, 77, 128}, Tamano{2001, 91, 41}, Tamano{2002, 91, 41},
                                         Tamano{2003, 104, 41}, Tamano{2004, 104, 41}, Tamano{2005, 117, 41},
                                         Tamano{2006, 117, 41}, Tamano{2007, 130, 41}, Tamano{2008, 130, 41},
                                         Tamano{2009, 156, 41}, Tamano{2010, 156, 41}, Tamano{1005, 206, 81},
                                         Tamano{1006, 17, 19}, Tamano{1012, 449, 130}, Tamano{2400, 57, 49},
                                         Tamano{2401, 45, 71}, Tamano{2402, 36, 53}, Tamano{2403, 18, 19},
                                         Tamano{2404, 18, 19}, Tamano{2405, 15, 28}, Tamano{2406, 15, 28}),
                         [](const testing::TestParamInfo<Tamano>& i) { return std::to_string(i.param.numero); });

struct Fondo {
  int tipo;
  int imagen;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Fondo& c, std::ostream* os) { *os << c.tipo << ' ' << c.imagen; }

class Zocalos : public testing::TestWithParam<Fondo> {};

// The centre of every terminal's sensitive square is a socket's hole, framed
// by the socket's 9 x 9 border; and the board's hit test finds that terminal
// there, so what the student sees is what a click answers.
TEST_P(Zocalos, CadaTerminalTieneSuZocalo) {
  const Fondo& f = GetParam();
  const Imagen& img = CargaImagen(f.imagen);
  auto t = Nuevo(f.tipo);
  t->UbicaEn(300, 200);
  for (int i = 0; i < t->NumeroDePuertos(); ++i) {
    const Punto c = CentroDePuerto(f.tipo, i);
    ASSERT_EQ(img.Pixel(c.x, c.y), paleta::kAgujero) << "port " << i << " at (" << c.x << ", " << c.y << ")";
    for (auto [dx, dy] : {std::pair{-4, 0}, {4, 0}, {0, -4}, {0, 4}, {-4, -4}, {4, 4}})
      ASSERT_EQ(img.Pixel(c.x + dx, c.y + dy), paleta::kMarcoDeAgujero) << "frame of port " << i;
    for (auto [dx, dy] : {std::pair{-3, 0}, {3, 0}, {0, -3}, {0, 3}})
      ASSERT_EQ(img.Pixel(c.x + dx, c.y + dy), paleta::kAgujero) << "hole of port " << i;
    for (auto [dx, dy] : {std::pair{-5, 0}, {5, 0}, {0, -5}, {0, 5}}) {
      const Color fuera = img.Pixel(c.x + dx, c.y + dy);
      ASSERT_NE(fuera, paleta::kMarcoDeAgujero) << "the socket of port " << i << " is wider than 9 pixels";
      ASSERT_NE(fuera, paleta::kAgujero) << "the socket of port " << i << " is wider than 9 pixels";
    }
    const Puerto* p = t->PuertoEn(300 + c.x, 200 + c.y);
    ASSERT_EQ(p, t->DireccionDePuerto(i));
    ASSERT_EQ(t->CentroX(), 300 + c.x);
    ASSERT_EQ(t->CentroY(), 200 + c.y);
  }
}

INSTANTIATE_TEST_SUITE_P(Todos, Zocalos,
                         testing::Values(Fondo{kProtoboard, 1002}, Fondo{kInterruptores, 1003}, Fondo{kLeds, 1007},
                                         Fondo{kTemporizadores, 1009}, Fondo{kFuenteDC, 1010}, Fondo{kPulsadores, 1005},
                                         Fondo{kSieteSegmentos, 1012}),
                         [](const testing::TestParamInfo<Fondo>& i) {
                           return std::string(NombreDeTipo(i.param.tipo));
                         });

struct Chip {
  int pines, imagen, mascara;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Chip& c, std::ostream* os) { *os << c.pines << ' ' << c.imagen << ' ' << c.mascara; }

class Chips : public testing::TestWithParam<Chip> {};

// A chip plugged in at hole E of a column lies with its corner one pixel
// left of the reference point (5, 0) from the hole centre: so the hole under
// top pin k is at picture pixel (6 + 13k, 0) and the row-F hole below it at
// (6 + 13k, F.y - E.y). Each must be on a pin tab, opaque in the mask.
TEST_P(Chips, PatillasSobreLosAgujerosYMascaraOpaca) {
  const Chip& c = GetParam();
  const Imagen& img = CargaImagen(c.imagen);
  const Imagen& mascara = CargaImagen(c.mascara);
  const int e = 4, f = 320;  // holes E1 and F1
  const int filaF = Protoboard::CentroDePuerto(f).y - Protoboard::CentroDePuerto(e).y;
  const int paso = Protoboard::CentroDePuerto(e + 5).x - Protoboard::CentroDePuerto(e).x;
  const std::set<Color> patilla = {paleta::kPatilla, paleta::kBrilloDePatilla};
  for (int k = 0; k < c.pines / 2; ++k) {
    for (int y : {0, filaF}) {
      const int x = 6 + paso * k;
      EXPECT_TRUE(patilla.count(img.Pixel(x, y))) << "pin tab " << k << " at (" << x << ", " << y << ")";
      EXPECT_EQ(mascara.Pixel(x, y), paleta::kNegro) << "mask at (" << x << ", " << y << ")";
    }
    // Between two tabs the table shows through.
    EXPECT_EQ(mascara.Pixel(paso * k, 0), paleta::kBlanco) << k;
  }
  // The body is opaque, and the picture is black wherever the mask lets the table show.
  EXPECT_EQ(mascara.Pixel(img.Ancho() / 2, img.Alto() / 2), paleta::kNegro);
  for (int y = 0; y < img.Alto(); ++y)
    for (int x = 0; x < img.Ancho(); ++x)
      if (mascara.Pixel(x, y) == paleta::kBlanco) {
        ASSERT_EQ(img.Pixel(x, y), paleta::kNegro) << "(" << x << ", " << y << ")";
      } else {
        ASSERT_EQ(mascara.Pixel(x, y), paleta::kNegro);
      }
  // The body outline is mid-grey and the pin-1 mark sits low on the left.
  EXPECT_EQ(img.Pixel(img.Ancho() / 2, 5), paleta::kGris);
  EXPECT_EQ(img.Pixel(6, 29), paleta::kGrisClaro);
}

INSTANTIATE_TEST_SUITE_P(Todos, Chips,
                         testing::Values(Chip{14, 2001, 2002}, Chip{16, 2003, 2004}, Chip{18, 2005, 2006},
                                         Chip{20, 2007, 2008}, Chip{24, 2009, 2010}),
                         [](const testing::TestParamInfo<Chip>& i) { return std::to_string(i.param.pines); });

// ---- What the boards draw ----

bool RegionIgual(const Imagen& lienzo, int x, int y, const Imagen& img, int sx, int sy, int ancho, int alto) {
  for (int j = 0; j < alto; ++j)
    for (int i = 0; i < ancho; ++i)
      if (lienzo.Pixel(x + i, y + j) != img.Pixel(sx + i, sy + j)) return false;
  return true;
}

class Dibujo : public MesaLimpia {
 protected:
  static constexpr int kX = 40, kY = 30;
  Imagen lienzo{400, 300, paleta::kAzul};
  Imagen auxiliar{10, 10};
};

TEST_F(Dibujo, LedsMuestranSoloLosEncendidos) {
  TableroDeFuenteDC fuente;
  fuente.Define(0, 0, 0, 0, 0, 1);
  TableroDeLeds leds;
  leds.Define(kX, kY, 0, 0, 10, 2);
  const Imagen& fondo = CargaImagen(1007);
  const Imagen& encendido = CargaImagen(1008);
  leds.ImagenDeFondo(&fondo, fondo.Ancho(), fondo.Alto());
  leds.ImagenDeSalida(&encendido, encendido.Ancho(), encendido.Alto());
  Cablea(fuente.DireccionDePuerto(4), leds.DireccionDePuerto(8));
  fuente.Conmuta();
  fuente.Transmite();
  leds.DireccionDePuerto(2)->Estado('1');
  {
    Lienzo l(lienzo), a(auxiliar);
    leds.Dibuja(l, a);
  }
  for (int i = 0; i < 8; ++i) {
    const Punto p = TableroDeLeds::PosicionDeLed(i);
    if (i == 2)
      EXPECT_TRUE(RegionIgual(lienzo, kX + p.x, kY + p.y, encendido, 0, 0, 18, 19));
    else
      EXPECT_TRUE(RegionIgual(lienzo, kX + p.x, kY + p.y, fondo, p.x, p.y, 18, 19)) << i;
  }
  EXPECT_TRUE(RegionIgual(lienzo, kX, kY, fondo, 0, 0, 203, 14));
  EXPECT_EQ(lienzo.Pixel(kX - 1, kY), paleta::kAzul);
  EXPECT_EQ(lienzo.Pixel(kX + 203, kY), paleta::kAzul);
}

TEST_F(Dibujo, InterruptoresMuestranLaPalancaDeLosEncendidos) {
  TableroDeInterruptores t;
  t.Define(kX, kY, 0, 0, 10, 2);
  const Imagen& fondo = CargaImagen(1003);
  const Imagen& palanca = CargaImagen(1004);
  t.ImagenDeFondo(&fondo, fondo.Ancho(), fondo.Alto());
  t.ImagenDeEntrada(&palanca, palanca.Ancho(), palanca.Alto());
  ASSERT_TRUE(t.EntradaEn(kX + 48 + 19 * 5, kY + 50));
  t.Conmuta();
  {
    Lienzo l(lienzo), a(auxiliar);
    t.Dibuja(l, a);
  }
  for (int i = 0; i < 8; ++i) {
    const Punto p = TableroDeInterruptores::PosicionDeInterruptor(i);
    const bool on = i == 5;
    EXPECT_TRUE(RegionIgual(lienzo, kX + p.x, kY + p.y, on ? palanca : fondo, on ? 0 : p.x, on ? 0 : p.y, 15, 28)) << i;
  }
  EXPECT_FALSE(RegionIgual(lienzo, kX + 48, kY + 47, palanca, 0, 0, 15, 28)) << "the on lever differs from the off one";
}

// Left of the first lever, level with its knob up and down, the levels the
// two positions give: "0" up and "1" down.
TEST_F(Dibujo, InterruptoresLlevanLasMarcasDeCeroYUno) {
  const Imagen& fondo = CargaImagen(1003);
  const Punto palanca = TableroDeInterruptores::PosicionDeInterruptor(0);
  // The ink of a 5 x 7 character cell, as a string of '#' and '.'.
  auto celda = [&](int y) {
    std::string s;
    for (int fy = 0; fy < 7; ++fy)
      for (int fx = 0; fx < 5; ++fx) s += fondo.Pixel(palanca.x - 7 + fx, y + fy) == paleta::kNegro ? '#' : '.';
    return s;
  };
  const std::string cero = celda(palanca.y + 4), uno = celda(palanca.y + 16);
  EXPECT_NE(cero.find('#'), std::string::npos);
  EXPECT_NE(uno.find('#'), std::string::npos);
  EXPECT_NE(cero, uno);
  // The panel draws every lever off, its knob up beside the "0".
  EXPECT_EQ(fondo.Pixel(palanca.x + 5, palanca.y + 5), paleta::kNegro);
  EXPECT_NE(fondo.Pixel(palanca.x + 5, palanca.y + 18), paleta::kNegro);
}

TEST_F(Dibujo, FuenteEncendidaMuestraPalancaYLampara) {
  TableroDeFuenteDC f;
  f.Define(kX, kY, 0, 0, 0, 1);
  const Imagen& fondo = CargaImagen(1010);
  const Imagen& palanca = CargaImagen(1004);
  const Imagen& lampara = CargaImagen(1008);
  f.ImagenDeFondo(&fondo, fondo.Ancho(), fondo.Alto());
  f.ImagenDeEntrada(&palanca, palanca.Ancho(), palanca.Alto());
  f.ImagenDeSalida(&lampara, lampara.Ancho(), lampara.Alto());
  {
    Lienzo l(lienzo), a(auxiliar);
    f.Dibuja(l, a);
  }
  EXPECT_TRUE(RegionIgual(lienzo, kX, kY, fondo, 0, 0, 77, 128));
  f.Conmuta();
  {
    Lienzo l(lienzo), a(auxiliar);
    f.Dibuja(l, a);
  }
  EXPECT_TRUE(RegionIgual(lienzo, kX + 24, kY + 62, palanca, 0, 0, 15, 28));
  EXPECT_TRUE(RegionIgual(lienzo, kX + 23, kY + 35, lampara, 0, 0, 18, 19));
  EXPECT_TRUE(RegionIgual(lienzo, kX + 57, kY + 10, fondo, 57, 10, 9, 100));
}

TEST_F(Dibujo, RelojOcultoNoSeDibuja) {
  TableroDeTemporizadores r;
  r.Define(kX, kY, 0, 0, 2, 2);
  const Imagen& fondo = CargaImagen(1009);
  r.ImagenDeFondo(&fondo, fondo.Ancho(), fondo.Alto());
  {
    Lienzo l(lienzo), a(auxiliar);
    r.Dibuja(l, a);
  }
  EXPECT_EQ(lienzo.Pixel(kX + 100, kY + 40), paleta::kAzul);
  r.Muestra();
  {
    Lienzo l(lienzo), a(auxiliar);
    r.Dibuja(l, a);
  }
  EXPECT_TRUE(RegionIgual(lienzo, kX, kY, fondo, 0, 0, 206, 81));
}

}  // namespace

namespace {

// Wherever a board answers that its handle is under the pointer, its picture
// shows the grey tab: the handle a student grabs is the one drawn.
TEST_P(Zocalos, CadaAsaEstaDibujada) {
  const Fondo& f = GetParam();
  const Imagen& img = CargaImagen(f.imagen);
  auto t = Nuevo(f.tipo);
  t->UbicaEn(300, 200);
  int puntos = 0;
  for (int b = 0; b < img.Alto(); ++b)
    for (int a = 0; a < img.Ancho(); ++a)
      if (t->MarcadorEn(300 + a, 200 + b)) {
        ++puntos;
        ASSERT_EQ(img.Pixel(a, b), paleta::kGris) << "handle point (" << a << ", " << b << ")";
      }
  EXPECT_GT(puntos, 0);
}

}  // namespace
