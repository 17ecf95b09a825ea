#include "brenvola/circuit/protoboard.h"

#include <gtest/gtest.h>

#include <string>

#include "brenvola/mesa/mesa.h"
#include "plataforma/imagen.h"
#include "plataforma/lienzo.h"
#include "tests/circuito/montaje.h"

using montaje::Abajo;

namespace {

constexpr int kX = 110;
constexpr int kY = 120;

struct CasoDeImpacto {
  const char* nombre;
  int u, v;    // point relative to the corner
  int indice;  // -1: nothing
  int cx, cy;  // centre relative to the corner
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CasoDeImpacto& c, std::ostream* os) { *os << c.nombre; }

class Impactos : public ::testing::TestWithParam<CasoDeImpacto> {};

TEST_P(Impactos, EncuentraElHuecoYSuCentro) {
  const CasoDeImpacto& c = GetParam();
  Protoboard p;
  p.UbicaEn(kX, kY);
  // A previous hit leaves a known centre, which a miss must keep.
  ASSERT_NE(p.PuertoEn(kX + 23, kY + 62), nullptr);
  Puerto* hueco = p.PuertoEn(kX + c.u, kY + c.v);
  if (c.indice < 0) {
    EXPECT_EQ(hueco, nullptr);
    EXPECT_EQ(p.CentroX(), kX + 27);
    EXPECT_EQ(p.CentroY(), kY + 66);
    return;
  }
  ASSERT_NE(hueco, nullptr);
  EXPECT_EQ(hueco->Indice(), c.indice);
  EXPECT_EQ(hueco, p.DireccionDePuerto(c.indice));
  EXPECT_EQ(p.CentroX(), kX + c.cx);
  EXPECT_EQ(p.CentroY(), kY + c.cy);
  EXPECT_EQ(Protoboard::CentroDePuerto(c.indice), (Punto{c.cx, c.cy}));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Impactos,
    ::testing::Values(CasoDeImpacto{"A1", 23, 62, 0, 27, 66}, CasoDeImpacto{"HuecoEntreA1yA2", 32, 62, -1, 0, 0},
                      CasoDeImpacto{"A2", 36, 62, 5, 40, 66},
                      CasoDeImpacto{"E64", 23 + 13 * 63 + 8, 62 + 52 + 8, 319, 846, 118},
                      CasoDeImpacto{"DerechaDeE64", 23 + 13 * 63 + 9, 62 + 52 + 8, -1, 0, 0},
                      CasoDeImpacto{"DebajoDeE64", 23 + 13 * 63 + 8, 62 + 52 + 9, -1, 0, 0},
                      CasoDeImpacto{"F1", 27, 157, 320, 27, 157},
                      CasoDeImpacto{"J64", 23 + 13 * 63, 153 + 52, 639, 846, 209},
                      CasoDeImpacto{"RielSuperiorPrimero", 49, 10, 640, 53, 14},
                      CasoDeImpacto{"RielSuperiorFilaBaja", 53, 27, 700, 53, 27},
                      CasoDeImpacto{"RielInferiorUltimo", 49 + 13 * 59 + 8, 244 + 21, 879, 53 + 13 * 59, 261},
                      CasoDeImpacto{"IzquierdaDelRiel", 48, 10, -1, 0, 0}, CasoDeImpacto{"Canal", 400, 140, -1, 0, 0},
                      CasoDeImpacto{"FueraDelTablero", -5, 66, -1, 0, 0}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Protoboard, TirasDeColumnasYDeRieles) {
  Protoboard p;
  EXPECT_EQ(p.Tipo(), kProtoboard);
  EXPECT_EQ(p.NumeroDePuertos(), 880);
  EXPECT_EQ(p.NumeroDeEntradas(), 0);
  EXPECT_EQ(p.NumeroDeSalidas(), 0);
  struct Caso {
    int i, anteriores, siguientes;
  };
  for (Caso c : {Caso{0, 0, 4}, Caso{4, 4, 0}, Caso{322, 2, 2}, Caso{639, 4, 0}, Caso{640, 0, 59}, Caso{700, 0, 59},
                 Caso{759, 59, 0}, Caso{790, 30, 29}, Caso{879, 59, 0}}) {
    const Puerto& h = *p.DireccionDePuerto(c.i);
    EXPECT_EQ(h.Indice(), c.i);
    EXPECT_EQ(h.NumeroDeAnteriores(), c.anteriores) << c.i;
    EXPECT_EQ(h.NumeroDeSiguientes(), c.siguientes) << c.i;
    EXPECT_EQ(h.TipoOriginal(), 'F');
  }
}

TEST(Protoboard, NumeraSusCientoTreintaYDosNodos) {
  Protoboard p;
  p.NodoBase(8);
  EXPECT_EQ(p.NodoBase(), 8);
  struct Caso {
    int i, nodo;
  };
  for (Caso c : {Caso{20, 12}, Caso{24, 12}, Caso{340, 76}, Caso{344, 76}, Caso{319, 71}, Caso{639, 135},
                 Caso{640, 136}, Caso{699, 136}, Caso{700, 137}, Caso{760, 138}, Caso{879, 139}})
    EXPECT_EQ(p.DireccionDePuerto(c.i)->Nodo(), c.nodo) << c.i;
}

TEST(Protoboard, AsasEnLosExtremosDelCanal) {
  Protoboard p;
  p.UbicaEn(kX, kY);
  struct Caso {
    int u, v;
    bool asa;
  };
  for (Caso c : {Caso{2, 132, true}, Caso{12, 143, true}, Caso{864, 137, true}, Caso{874, 132, true},
                 Caso{1, 137, false}, Caso{13, 137, false}, Caso{7, 131, false}, Caso{7, 144, false},
                 Caso{863, 137, false}, Caso{875, 137, false}, Caso{400, 137, false}})
    EXPECT_EQ(p.MarcadorEn(kX + c.u, kY + c.v), c.asa) << c.u << "," << c.v;
}

TEST(Protoboard, SeDibujaCopiandoSuFondo) {
  Imagen fondo(877, 276, Rgb(10, 200, 30));
  Imagen mesa(1200, 600, Rgb(255, 255, 255));
  Imagen aux(1, 1);
  Lienzo lienzo(mesa), auxiliar(aux);
  Protoboard p;
  p.UbicaEn(kX, kY);
  p.ImagenDeFondo(&fondo, 877, 276);
  p.Dibuja(lienzo, auxiliar);
  EXPECT_EQ(mesa.Pixel(kX, kY), Rgb(10, 200, 30));
  EXPECT_EQ(mesa.Pixel(kX + 876, kY + 275), Rgb(10, 200, 30));
  EXPECT_EQ(mesa.Pixel(kX + 877, kY + 275), Rgb(255, 255, 255));
  EXPECT_EQ(mesa.Pixel(kX - 1, kY), Rgb(255, 255, 255));
}

}  // namespace
