#include "brenvola/circuit/tablero.h"

#include <gtest/gtest.h>

#include "brenvola/boards/tablero_de_fuente_dc.h"
#include "brenvola/boards/tablero_de_leds.h"
#include "brenvola/mesa/mesa.h"
#include "brenvola/circuit/protoboard.h"
#include "plataforma/imagen.h"
#include "tests/circuito/montaje.h"
#include "tests/circuito/tiras.h"

using namespace montaje;

namespace {

class Tableros : public ::testing::Test {
 protected:
  Mesa mesa;
  void SetUp() override { ReiniciaMesa(mesa); }
  void TearDown() override { ReiniciaMesa(mesa); }
};

TEST_F(Tableros, LaImagenDeFondoFijaElTamanoTrasDefine) {
  Protoboard p;
  Imagen fondo(877, 276);
  p.Define(30, 40, 10, 20, 8, 3);
  EXPECT_EQ(p.Anchura(), 10);
  p.ImagenDeFondo(&fondo, fondo.Ancho(), fondo.Alto());
  EXPECT_EQ(p.Anchura(), 877);
  EXPECT_EQ(p.Altura(), 276);
  EXPECT_EQ(p.ImagenDeFondo(), &fondo);
  EXPECT_EQ(p.EsquinaX(), 30);
  EXPECT_EQ(p.EsquinaY(), 40);
  EXPECT_EQ(p.Identificador(), 3);
  // Define ran the kind's numbering.
  EXPECT_EQ(p.NodoBase(), 8);
  EXPECT_EQ(p.DireccionDePuerto(0)->Nodo(), 8);
}

TEST_F(Tableros, DefineSinNumeracionPropiaDejaElNodoBaseEnCero) {
  Tiras t{2};
  t.Define(1, 2, 3, 4, 50, 9);
  EXPECT_EQ(t.NodoBase(), 0);
  EXPECT_EQ(t[0].Nodo(), 0);
  EXPECT_EQ(t.Identificador(), 9);
}

TEST_F(Tableros, EstadosFueraDeRangoValenCero) {
  Tiras t{1};
  t.Controles({1, 1}, {1});
  struct Caso {
    int i;
    unsigned char entrada, salida;
  };
  for (Caso c : {Caso{0, 1, 1}, Caso{1, 1, 0}, Caso{2, 0, 0}, Caso{-1, 0, 0}, Caso{1000, 0, 0}}) {
    EXPECT_EQ(t.EstadoDeEntrada(c.i), c.entrada) << c.i;
    EXPECT_EQ(t.EstadoDeSalida(c.i), c.salida) << c.i;
  }
  EXPECT_EQ(t.DireccionDePuerto(1), nullptr);
  EXPECT_EQ(t.DireccionDePuerto(-1), nullptr);
}

TEST_F(Tableros, LimpioHastaQueAlgoSeEnchufaOSeCablea) {
  Protoboard& p = NuevaProtoboard(mesa, 200, 100);
  EXPECT_TRUE(p.EstaLimpio());
  p.DireccionDePuerto(879)->Conecta(mesa.pin.get());
  EXPECT_FALSE(p.EstaLimpio());
  p.DireccionDePuerto(879)->Desconecta();
  EXPECT_TRUE(p.EstaLimpio());
  ASSERT_TRUE(Cablea(p.DireccionDePuerto(0), p.DireccionDePuerto(5)));
  EXPECT_FALSE(p.EstaLimpio());
}

TEST_F(Tableros, LaFuenteReenviaSusTiposALasRedesCableadas) {
  InicializaMesa(mesa);
  Protoboard& p = NuevaProtoboard(mesa, 200, 100);
  Tablero& f = *mesa.fuentedc;
  ASSERT_TRUE(Cablea(f.DireccionDePuerto(2), p.DireccionDePuerto(RielSuperior(0, 3))));
  ASSERT_TRUE(Cablea(f.DireccionDePuerto(7), p.DireccionDePuerto(RielInferior(1, 3))));
  p.DireccionDePuerto(RielSuperior(0, 0))->Tipo('F');
  p.DireccionDePuerto(RielInferior(1, 0))->Tipo('F');
  f.EnviaTipos();
  EXPECT_EQ(p.DireccionDePuerto(RielSuperior(0, 59))->Tipo(), 'V');
  EXPECT_EQ(p.DireccionDePuerto(RielInferior(1, 59))->Tipo(), 'G');
}

TEST_F(Tableros, UnTableroDeLedsNoReenviaNada) {
  InicializaMesa(mesa);
  Protoboard& p = NuevaProtoboard(mesa, 200, 100);
  Tablero& leds = *ColocaTablero(mesa, kLeds);
  ASSERT_TRUE(Cablea(leds.DireccionDePuerto(0), p.DireccionDePuerto(Arriba(3, 0))));
  ASSERT_TRUE(Cablea(leds.DireccionDePuerto(8), p.DireccionDePuerto(Arriba(4, 0))));
  p.DireccionDePuerto(Arriba(3, 1))->Tipo('F');
  leds.EnviaTipos();
  EXPECT_EQ(p.DireccionDePuerto(Arriba(3, 1))->Tipo(), 'F');
  EXPECT_EQ(p.DireccionDePuerto(Arriba(4, 1))->Tipo(), 'F');
}

TEST_F(Tableros, SoloEsIgualASiMismo) {
  Tiras a{1}, b{1};
  EXPECT_TRUE(a == a);
  EXPECT_FALSE(a == b);
}

}  // namespace
