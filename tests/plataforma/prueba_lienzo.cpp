#include <gtest/gtest.h>

#include <set>

#include "plataforma/imagen.h"
#include "plataforma/lienzo.h"

namespace {

constexpr Color kNegro = Rgb(0, 0, 0);
constexpr Color kBlanco = Rgb(255, 255, 255);

// Every pixel a different colour, so a pixel copied from the wrong place shows.
Color ColorDeFondo(int x, int y) { return Rgb(x * 8 + 1, y * 12 + 1, 100 + x + y); }

Imagen Fondo(int w, int h) {
  Imagen img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.Pixel(x, y, ColorDeFondo(x, y));
  return img;
}

// A masked sprite as the chips are drawn: the picture is black outside the
// package, the mask is white outside and black inside.
constexpr int kAnchoChip = 6;
constexpr int kAltoChip = 4;
bool DentroDelChip(int x, int /*y*/) { return x >= 1 && x <= 4; }
Color ColorDelChip(int x, int y) { return (x == 1 && y == 1) ? kBlanco : Rgb(40 + x, 40 + y, 40); }

Imagen PictureDelChip() {
  Imagen img(kAnchoChip, kAltoChip, kNegro);
  for (int y = 0; y < kAltoChip; ++y)
    for (int x = 0; x < kAnchoChip; ++x)
      if (DentroDelChip(x, y)) img.Pixel(x, y, ColorDelChip(x, y));
  return img;
}

Imagen MascaraDelChip() {
  Imagen img(kAnchoChip, kAltoChip, kBlanco);
  for (int y = 0; y < kAltoChip; ++y)
    for (int x = 0; x < kAnchoChip; ++x)
      if (DentroDelChip(x, y)) img.Pixel(x, y, kNegro);
  return img;
}

struct CasoMascara {
  const char* nombre;
  int x, y;
};

void PrintTo(const CasoMascara& c, std::ostream* os) { *os << c.nombre; }

class CopiaConMascara : public ::testing::TestWithParam<CasoMascara> {};

TEST_P(CopiaConMascara, MuestraElChipSoloDondeLaMascaraEsNegra) {
  const auto& caso = GetParam();
  constexpr int w = 30, h = 20;
  Imagen destino = Fondo(w, h);
  {
    Lienzo l(destino);
    l.CopiaAnd(caso.x, caso.y, MascaraDelChip());
    l.CopiaOr(caso.x, caso.y, PictureDelChip());
  }
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int cx = x - caso.x, cy = y - caso.y;
      const bool enChip = cx >= 0 && cy >= 0 && cx < kAnchoChip && cy < kAltoChip && DentroDelChip(cx, cy);
      const Color esperado = enChip ? ColorDelChip(cx, cy) : ColorDeFondo(x, y);
      ASSERT_EQ(destino.Pixel(x, y), esperado) << caso.nombre << " at " << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Posiciones, CopiaConMascara,
                         ::testing::Values(CasoMascara{"dentro", 5, 7}, CasoMascara{"en_la_esquina", 0, 0},
                                           CasoMascara{"sale_por_arriba_izquierda", -2, -1},
                                           CasoMascara{"sale_por_abajo_derecha", 27, 18},
                                           CasoMascara{"fuera_del_todo", 40, 3}, CasoMascara{"fuera_negativo", -6, 2}),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST(Copia, OpacaDeUnaParteDelOrigen) {
  Imagen destino(10, 10, kBlanco);
  const Imagen origen = Fondo(8, 8);
  Lienzo(destino).Copia(2, 3, origen, 4, 5, 3, 2);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      const bool dentro = x >= 2 && x < 5 && y >= 3 && y < 5;
      EXPECT_EQ(destino.Pixel(x, y), dentro ? ColorDeFondo(x + 2, y + 2) : kBlanco) << x << "," << y;
    }
  // A size that runs past the source stops at its edge.
  Imagen otro(10, 10, kBlanco);
  Lienzo(otro).Copia(0, 0, origen, 6, 6, 50, 50);
  EXPECT_EQ(otro.Pixel(1, 1), ColorDeFondo(7, 7));
  EXPECT_EQ(otro.Pixel(2, 2), kBlanco);
  EXPECT_EQ(otro.Pixel(2, 0), kBlanco);
}

TEST(Copia, AndYOrSonBitABitSobreElRgb) {
  Imagen destino(1, 1, Rgb(0xF0, 0x0F, 0xAA));
  Lienzo l(destino);
  l.CopiaAnd(0, 0, Imagen(1, 1, Rgb(0x3C, 0xFF, 0x0F)));
  EXPECT_EQ(destino.Pixel(0, 0), Rgb(0x30, 0x0F, 0x0A));
  l.CopiaOr(0, 0, Imagen(1, 1, Rgb(0x01, 0x80, 0x50)));
  EXPECT_EQ(destino.Pixel(0, 0), Rgb(0x31, 0x8F, 0x5A));
}

TEST(Copia, DeUnaPicturaSobreSiMisma) {
  Imagen img = Fondo(6, 1);
  Lienzo(img).Copia(1, 0, img, 0, 0, 5, 1);
  EXPECT_EQ(img.Pixel(0, 0), ColorDeFondo(0, 0));
  for (int x = 1; x < 6; ++x) EXPECT_EQ(img.Pixel(x, 0), ColorDeFondo(x - 1, 0)) << x;
}

// --- flood fill ---

// Rows of a small picture: '#' black, '.' white, 'r' red, 'g' green.
Imagen DesdeTexto(const std::vector<std::string>& filas) {
  Imagen img(static_cast<int>(filas[0].size()), static_cast<int>(filas.size()));
  for (int y = 0; y < img.Alto(); ++y)
    for (int x = 0; x < img.Ancho(); ++x) {
      const char c = filas[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      img.Pixel(x, y, c == '#' ? kNegro : c == 'r' ? Rgb(255, 0, 0) : c == 'g' ? Rgb(0, 255, 0) : kBlanco);
    }
  return img;
}

struct CasoRelleno {
  const char* nombre;
  std::vector<std::string> antes;
  int x, y;
  std::vector<std::string> despues;  // 'B' where the brush colour must be
};

void PrintTo(const CasoRelleno& c, std::ostream* os) { *os << c.nombre; }

class RellenoHastaNegro : public ::testing::TestWithParam<CasoRelleno> {};

TEST_P(RellenoHastaNegro, CubreSoloLaRegionConectada) {
  const auto& caso = GetParam();
  Imagen img = DesdeTexto(caso.antes);
  const Imagen original = img;
  const Color azul = Rgb(0, 0, 255);
  Lienzo l(img);
  l.Pincel(azul);
  l.RellenaHastaNegro(caso.x, caso.y);
  for (int y = 0; y < img.Alto(); ++y)
    for (int x = 0; x < img.Ancho(); ++x) {
      const bool relleno = caso.despues[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == 'B';
      EXPECT_EQ(img.Pixel(x, y), relleno ? azul : original.Pixel(x, y)) << caso.nombre << " at " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Regiones, RellenoHastaNegro,
    ::testing::Values(
        CasoRelleno{"dos_regiones_separadas_por_una_linea",
                    {"...#....", "...#....", "...#....", "...#...."},
                    1,
                    1,
                    {"BBB#....", "BBB#....", "BBB#....", "BBB#...."}},
        CasoRelleno{"el_otro_lado", {"...#....", "...#....", "...#...."}, 7, 2, {"...#BBBB", "...#BBBB", "...#BBBB"}},
        CasoRelleno{"empezar_en_negro_no_hace_nada", {"...#....", "...#...."}, 3, 0, {"...#....", "...#...."}},
        CasoRelleno{"cualquier_color_no_negro_se_cubre", {".r.#", "gg.#", "####"}, 0, 0, {"BBB#", "BBB#", "####"}},
        CasoRelleno{"solo_conexion_por_lados_no_por_esquinas",
                    {"..#.", ".#..", "#...", "...."},
                    0,
                    0,
                    {"BB#.", "B#..", "#...", "...."}},
        CasoRelleno{"forma_de_u_rodea_un_hueco",
                    {"#.##.#", "#.##.#", "#....#", "######"},
                    1,
                    0,
                    {"#B##B#", "#B##B#", "#BBBB#", "######"}},
        CasoRelleno{"anillo_cerrado_deja_fuera_el_exterior",
                    {"......", ".####.", ".#..#.", ".####.", "......"},
                    2,
                    2,
                    {"......", ".####.", ".#BB#.", ".####.", "......"}}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST(Relleno, ColorYaIgualAlPincelNoLoDetieneYFueraNoHaceNada) {
  // The region already holds the brush colour in places: the fill still spreads past them.
  Imagen img = DesdeTexto({"r.r.r", "#####", "....."});
  Lienzo l(img);
  l.Pincel(Rgb(255, 0, 0));
  l.RellenaHastaNegro(0, 0);
  for (int x = 0; x < 5; ++x) EXPECT_EQ(img.Pixel(x, 0), Rgb(255, 0, 0));
  EXPECT_EQ(img.Pixel(0, 2), kBlanco);
  l.RellenaHastaNegro(-1, 0);
  l.RellenaHastaNegro(5, 2);
  EXPECT_EQ(img.Pixel(4, 2), kBlanco);
  // No brush: nothing is filled.
  l.SinPincel();
  l.RellenaHastaNegro(0, 2);
  EXPECT_EQ(img.Pixel(0, 2), kBlanco);
}

TEST(Relleno, UnaMesaEnteraConUnLaberintoNoDesbordaLaPila) {
  // A serpentine corridor the whole height of a work table: a recursive fill
  // would need millions of frames.
  Imagen img(2000, 1500, kBlanco);
  for (int x = 1; x < 2000; x += 2)
    for (int y = 0; y < 1500; ++y)
      if (!((x / 2) % 2 == 0 ? y == 1499 : y == 0)) img.Pixel(x, y, kNegro);
  Lienzo l(img);
  l.Pincel(Rgb(0, 200, 0));
  l.RellenaHastaNegro(0, 0);
  EXPECT_EQ(img.Pixel(1998, 700), Rgb(0, 200, 0));
  EXPECT_EQ(img.Pixel(1, 1499), Rgb(0, 200, 0));
  EXPECT_EQ(img.Pixel(1, 700), kNegro);
}

// --- pens, lines, rectangles, ellipses ---

std::set<std::pair<int, int>> PixelesDe(const Imagen& img, Color c) {
  std::set<std::pair<int, int>> s;
  for (int y = 0; y < img.Alto(); ++y)
    for (int x = 0; x < img.Ancho(); ++x)
      if (img.Pixel(x, y) == c) s.insert({x, y});
  return s;
}

TEST(Lineas, DesdeLaPosicionActualSinElPuntoFinal) {
  const Color rojo = Rgb(255, 0, 0);
  Imagen img(20, 20, kBlanco);
  Lienzo l(img);
  l.Lapiz(1, rojo);
  l.MueveA(2, 5);
  l.LineaA(8, 5);  // 2..7 on row 5
  l.LineaA(8, 9);  // continues from (8,5): 5..8 on column 8
  std::set<std::pair<int, int>> esperado;
  for (int x = 2; x < 8; ++x) esperado.insert({x, 5});
  for (int y = 5; y < 9; ++y) esperado.insert({8, y});
  EXPECT_EQ(PixelesDe(img, rojo), esperado);
}

TEST(Lineas, AnchoDelLapizYSinLapiz) {
  const Color verde = Rgb(0, 255, 0);
  Imagen img(20, 20, kBlanco);
  Lienzo l(img);
  l.Lapiz(3, verde);
  l.MueveA(2, 10);
  l.LineaA(12, 10);
  for (int y = 9; y <= 11; ++y) EXPECT_EQ(img.Pixel(6, y), verde) << y;
  EXPECT_EQ(img.Pixel(6, 8), kBlanco);
  EXPECT_EQ(img.Pixel(6, 12), kBlanco);
  l.SinLapiz();
  l.MueveA(0, 0);
  l.LineaA(19, 0);
  EXPECT_TRUE(PixelesDe(img, verde).count({5, 0}) == 0);
}

TEST(Rectangulos, DerechaYAbajoQuedanFuera) {
  const Color borde = Rgb(0, 0, 0), relleno = Rgb(255, 0, 0);
  Imagen img(20, 20, kBlanco);
  Lienzo l(img);
  l.Lapiz(1, borde);
  l.Pincel(relleno);
  l.Rectangulo(2, 3, 8, 7);  // pixels 2..7 by 3..6
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      const bool dentro = x >= 2 && x < 8 && y >= 3 && y < 7;
      const bool enBorde = dentro && (x == 2 || x == 7 || y == 3 || y == 6);
      const Color esperado = !dentro ? kBlanco : enBorde ? borde : relleno;
      EXPECT_EQ(img.Pixel(x, y), esperado) << x << "," << y;
    }
}

TEST(Rectangulos, SinLapizElPincelCubreLaCajaYSinPincelSoloElBorde) {
  const Color c = Rgb(10, 20, 30);
  Imagen img(12, 12, kBlanco);
  Lienzo l(img);
  l.SinLapiz();
  l.Pincel(c);
  l.Rectangulo(1, 1, 4, 3);
  std::set<std::pair<int, int>> esperado;
  for (int y = 1; y < 3; ++y)
    for (int x = 1; x < 4; ++x) esperado.insert({x, y});
  EXPECT_EQ(PixelesDe(img, c), esperado);

  Imagen hueco(12, 12, kBlanco);
  Lienzo h(hueco);
  h.Lapiz(1, c);
  h.SinPincel();
  h.Rectangulo(2, 2, 7, 7);
  EXPECT_EQ(hueco.Pixel(2, 2), c);
  EXPECT_EQ(hueco.Pixel(6, 6), c);
  EXPECT_EQ(hueco.Pixel(4, 4), kBlanco);
  EXPECT_EQ(hueco.Pixel(7, 4), kBlanco);
}

TEST(Elipses, DentroDeSuCajaConBordeYRelleno) {
  const Color borde = Rgb(0, 0, 0), relleno = Rgb(0, 0, 255);
  Imagen img(30, 30, kBlanco);
  Lienzo l(img);
  l.Lapiz(1, borde);
  l.Pincel(relleno);
  l.Elipse(5, 5, 17, 15);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x)
      if (img.Pixel(x, y) != kBlanco) {
        EXPECT_TRUE(x >= 5 && x < 17 && y >= 5 && y < 15) << "outside its box at " << x << "," << y;
      }
  EXPECT_EQ(img.Pixel(11, 10), relleno);  // centre
  EXPECT_EQ(img.Pixel(5, 5), kBlanco);    // corners of the box stay clear
  EXPECT_EQ(img.Pixel(16, 14), kBlanco);
  EXPECT_EQ(img.Pixel(11, 5), borde);  // top and left extremes lie on the outline
  EXPECT_EQ(img.Pixel(5, 10), borde);
}

TEST(Elipses, NoHayAntialiasing) {
  // Only pure pen and brush colours: a smoothed edge would break the black
  // borders the flood fill relies on.
  Imagen img(40, 40, kBlanco);
  Lienzo l(img);
  l.Lapiz(2, kNegro);
  l.Pincel(Rgb(255, 0, 0));
  l.Elipse(3, 3, 37, 31);
  l.MueveA(0, 39);
  l.LineaA(39, 1);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      const Color c = img.Pixel(x, y);
      EXPECT_TRUE(c == kBlanco || c == kNegro || c == Rgb(255, 0, 0)) << x << "," << y;
    }
}

// --- text ---

struct CasoTexto {
  const char* nombre;
  bool transparente;
};

void PrintTo(const CasoTexto& c, std::ostream* os) { *os << c.nombre; }

class Texto : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(Texto, SoloColorDeTextoYFondoSinSuavizado) {
  const Color fondoImagen = Rgb(0, 255, 0), tinta = Rgb(0, 0, 0), fondoTexto = Rgb(255, 255, 0);
  Imagen img(120, 40, fondoImagen);
  Lienzo l(img);
  l.Fuente("Arial", 16, true);
  l.ColorDeTexto(tinta);
  l.ColorDeFondo(fondoTexto);
  l.FondoTransparente(GetParam().transparente);
  l.Texto(10, 10, "Sí 74LS00");
  int tinta_n = 0, fondo_n = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 120; ++x) {
      const Color c = img.Pixel(x, y);
      if (c == tinta) {
        ++tinta_n;
      } else if (c == fondoTexto) {
        ++fondo_n;
      } else {
        ASSERT_EQ(c, fondoImagen) << x << "," << y;
      }
      if (c != fondoImagen) {
        EXPECT_GE(x, 10);
        EXPECT_GE(y, 10);
      }
    }
  EXPECT_GT(tinta_n, 30);
  // Nothing beyond the measured box.
  const int ancho = l.AnchoDeTexto("Sí 74LS00"), alto = l.AltoDeTexto();
  EXPECT_GT(ancho, 40);
  EXPECT_GE(alto, 16);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 120; ++x)
      if (x >= 10 + ancho || y >= 10 + alto) {
        ASSERT_EQ(img.Pixel(x, y), fondoImagen) << x << "," << y;
      }
  if (GetParam().transparente) {
    EXPECT_EQ(fondo_n, 0);
  } else {
    EXPECT_GT(fondo_n, 100);
  }
}

INSTANTIATE_TEST_SUITE_P(Fondos, Texto, ::testing::Values(CasoTexto{"opaco", false}, CasoTexto{"transparente", true}),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST(Texto, MedidasCrecenConElTextoYLaAltura) {
  Imagen img(4, 4);
  Lienzo l(img);
  l.Fuente("Arial", 12);
  EXPECT_EQ(l.AnchoDeTexto(""), 0);
  const int corto = l.AnchoDeTexto("74"), largo = l.AnchoDeTexto("7400 7400");
  EXPECT_GT(corto, 0);
  EXPECT_GT(largo, corto);
  const int alto = l.AltoDeTexto();
  l.Fuente("Arial", 24);
  EXPECT_GT(l.AltoDeTexto(), alto);
  EXPECT_GT(l.AnchoDeTexto("74"), corto);
}

TEST(Texto, FondoTransparenteDevuelveElModoAnterior) {
  Imagen img(4, 4);
  Lienzo l(img);
  EXPECT_FALSE(l.FondoTransparente(true));  // opaque to begin with
  EXPECT_TRUE(l.FondoTransparente(false));
  EXPECT_FALSE(l.FondoTransparente(false));
}

}  // namespace

namespace {

// A finer context: the origin unit lands on the picture's corner and each
// unit is a block of escala x escala pixels.
TEST(LienzoFino, CopiasAmpliadasPixelAPixel) {
  const Imagen fondo = Fondo(4, 3);
  Imagen img(30, 30, kBlanco);
  Lienzo l(img, 3, {10, 20});
  l.Copia(11, 22, fondo, 1, 0, 2, 3);  // source columns 1..2 to units (11..12, 22..24)
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) {
      const int ux = x / 3 + 10, uy = y / 3 + 20;
      const bool dentro = ux >= 11 && ux <= 12 && uy >= 22 && uy <= 24;
      ASSERT_EQ(img.Pixel(x, y), dentro ? ColorDeFondo(ux - 10, uy - 22) : kBlanco) << x << "," << y;
    }
  // The masked copies work block by block too.
  Imagen chip(30, 30, Rgb(0, 200, 0));
  Lienzo c(chip, 2, {0, 0});
  c.CopiaAnd(0, 0, MascaraDelChip());
  c.CopiaOr(0, 0, PictureDelChip());
  for (int y = 0; y < 2 * kAltoChip; ++y)
    for (int x = 0; x < 2 * kAnchoChip; ++x)
      EXPECT_EQ(chip.Pixel(x, y), DentroDelChip(x / 2, y / 2) ? ColorDelChip(x / 2, y / 2) : Rgb(0, 200, 0))
          << x << "," << y;
}

TEST(LienzoFino, LineasYRellenosEnLaEscala) {
  const Color verde = Rgb(0, 255, 0), rojo = Rgb(255, 0, 0);
  Imagen img(40, 40, kBlanco);
  Lienzo l(img, 4, {1, 1});
  // A one-unit pen is one block wide: units (2..5, 3) are pixels (4..19, 8..11).
  l.Lapiz(1, verde);
  l.MueveA(2, 3);
  l.LineaA(6, 3);
  for (int x = 4; x < 20; ++x)
    for (int y = 8; y < 12; ++y) EXPECT_EQ(img.Pixel(x, y), verde) << x << "," << y;
  EXPECT_EQ(img.Pixel(12, 7), kBlanco);
  EXPECT_EQ(img.Pixel(12, 12), kBlanco);
  // A fill from a unit covers the pixels of its region at this scale: the
  // black frame of units (1..8, 5..9) encloses units (2..7, 6..8).
  Imagen marco(8, 5, kNegro);
  for (int y = 1; y < 4; ++y)
    for (int x = 1; x < 7; ++x) marco.Pixel(x, y, kBlanco);
  l.Copia(1, 5, marco);
  l.Pincel(rojo);
  l.RellenaHastaNegro(4, 7);
  EXPECT_EQ(PixelesDe(img, rojo).size(), 6u * 3u * 16u);
  EXPECT_EQ(img.Pixel((2 - 1) * 4, (6 - 1) * 4), rojo);
  EXPECT_EQ(img.Pixel((7 - 1) * 4 + 3, (8 - 1) * 4 + 3), rojo);
}

}  // namespace
