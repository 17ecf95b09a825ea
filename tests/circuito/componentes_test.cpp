#include "brenvola/chips/componentes.h"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <typeinfo>

#include "brenvola/chips/familias/circuito_electronico.h"
#include "brenvola/mesa/mesa.h"
#include "plataforma/imagen.h"
#include "tests/circuito/montaje.h"

using namespace montaje;

namespace {

TEST(Catalogo, OchentaYOchoCodigosDistintos) {
  std::set<int> codigos;
  for (const EntradaDeCatalogo& e : Catalogo()) {
    codigos.insert(e.codigo);
    EXPECT_GE(e.codigo, 7000);
    EXPECT_LE(e.codigo, 7999);
    EXPECT_EQ(EntradaDelCatalogo(e.codigo), &e);
    ASSERT_NE(e.ruta[0], nullptr);
    EXPECT_STREQ(e.ruta[0], "Circuitos TTL");
  }
  EXPECT_EQ(Catalogo().size(), 88u);
  EXPECT_EQ(codigos.size(), 88u);
  EXPECT_EQ(EntradaDelCatalogo(7001), nullptr);
}

std::string Ruta(const EntradaDeCatalogo& e) {
  std::string r;
  for (const char* s : e.ruta)
    if (s != nullptr) r += std::string(r.empty() ? "" : " > ") + s;
  return r;
}

TEST(Catalogo, TextosYRutasDelMenu) {
  struct Caso {
    int codigo;
    const char* ruta;
    const char* texto;
    const char* modelo;
  };
  for (Caso k : {
           Caso{7000, "Circuitos TTL > Puertas básicas > Nand", "7400  - 2 entradas (x4)", "Chip7400"},
           Caso{7032, "Circuitos TTL > Puertas básicas > Or", "7432 - 2 entradas (x4)", "Chip7432"},
           Caso{7027, "Circuitos TTL > Puertas básicas > Nor", "7427  - 3 entradas(x3)", "Chip7427"},
           Caso{7055, "Circuitos TTL > Puertas básicas > And - Or - Invert", "7455 - 2-ancho, 4-entradas AND-OR-INVERT",
                "Chip7455"},
           Caso{7170, "Circuitos TTL > Memoria", "74170 - Memoria de lectura y escritura 4 x 4", "Chip74170"},
           Caso{7074, "Circuitos TTL > Secuenciales > Flip-flops", "7474A  - D  preset, clear, flanco positivo (x2)",
                "Chip7474"},
           Caso{7076, "Circuitos TTL > Secuenciales > Flip-flops", "7476A  - JK preset, clear, flanco negativo (x2)",
                "Chip7476A"},
           Caso{7083, "Circuitos TTL > Combinacionales > Sumadores", "7483A - 4 bits", "Chip7483A"},
           Caso{7375, "Circuitos TTL > Secuenciales > Registros > con Latches", "74375 - 4 latches D", "Chip74375"},
           Caso{7490, "Circuitos TTL > Secuenciales > Contadores > Asíncronos", "74490 - Contador de décadas (x2)",
                "Chip74490"},
           Caso{7669, "Circuitos TTL > Secuenciales > Contadores > Síncronos", "74669  - Bidireccional, módulo 16",
                "Chip74669"},
       }) {
    const EntradaDeCatalogo* e = EntradaDelCatalogo(k.codigo);
    ASSERT_NE(e, nullptr) << k.codigo;
    EXPECT_EQ(Ruta(*e), k.ruta);
    EXPECT_STREQ(e->texto, k.texto);
    ASSERT_NE(e->modelo, nullptr);
    EXPECT_EQ(e->modelo, ChipTTL(k.codigo));
    int error = 0;
    char* clase = abi::__cxa_demangle(typeid(*e->modelo).name(), nullptr, nullptr, &error);
    ASSERT_EQ(error, 0);
    EXPECT_STREQ(clase, k.modelo);
    std::free(clase);
  }
}

TEST(Catalogo, CodigosQueNoSonDelCatalogo) {
  EXPECT_EQ(ChipTTL(7001), nullptr);
  EXPECT_EQ(ChipTTL(7400), nullptr);
  ASSERT_NE(ChipTTL(7490), nullptr);
  EXPECT_EQ(ChipTTL(7490)->Codigo(), 74490);
  ASSERT_NE(ChipTTL(7090), nullptr);
  EXPECT_EQ(ChipTTL(7090)->Codigo(), 7490);
}

class Coleccion : public ::testing::Test {
 protected:
  Mesa mesa;
  void SetUp() override {
    ReiniciaMesa(mesa);
    InicializaMesa(mesa);
  }
  void TearDown() override { ReiniciaMesa(mesa); }
  Componentes& chips = mesa.componentes;
};

TEST_F(Coleccion, DosChipsDelMismoTipoCompartenModeloPeroNoNiveles) {
  chips.Nuevo(7000);
  chips.Nuevo(7000);
  ASSERT_EQ(chips.Cuantos(), 2);
  EXPECT_EQ(chips[0].Circuito(), chips[1].Circuito());
  EXPECT_EQ(chips[0].Circuito(), ChipTTL(7000));
  chips[0].Estado(1, '1');
  EXPECT_EQ(chips[1].Estado(1), '0');
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(chips[i].Ubicacion(), (Punto{20, 50}));
    EXPECT_EQ(chips[i].Desplazamiento(), (Punto{5, 0}));
    EXPECT_TRUE(chips[i].Etiqueta());
    EXPECT_EQ(chips[i].Codigo(), 7000);
    EXPECT_FALSE(chips[i].EstaInsertado());
  }
  // Both lie at (20, 50): a click there picks the first one.
  ASSERT_TRUE(chips.Ubicado(25, 55));
  EXPECT_EQ(chips.Indice(), 0);
}

TEST_F(Coleccion, UnCodigoDesconocidoDaUnChipInerteEInvisible) {
  chips.Nuevo(7001);
  ASSERT_EQ(chips.Cuantos(), 1);
  EXPECT_EQ(chips[0].Circuito(), nullptr);
  EXPECT_EQ(chips[0].Imagen_(), nullptr);
  EXPECT_EQ(chips[0].Desplazamiento(), (Punto{0, 0}));
  EXPECT_FALSE(chips[0].Etiqueta());
  EXPECT_EQ(chips[0].Codigo(), 7001);
  EXPECT_FALSE(chips.Ubicado(20, 50));  // no picture, no size
}

TEST_F(Coleccion, ArrastrarYSoltar) {
  chips.Nuevo(7000);
  chips.Nuevo(7004);
  ASSERT_TRUE(chips.Ubicado(25, 52));
  chips.Selecciona();
  EXPECT_TRUE(chips.EstaMoviendo());
  EXPECT_TRUE(chips[0].EstaMoviendo());
  chips.EnMovimiento(125, 152);
  EXPECT_EQ(chips.Ubicacion(), (Punto{120, 150}));
  EXPECT_EQ(chips[1].Ubicacion(), (Punto{20, 50}));
  chips.Retira();
  EXPECT_EQ(chips[0].Ubicacion(), (Punto{20, 40}));
  EXPECT_FALSE(chips.EstaInsertado());
  chips.BotonArriba(0, 0);
  EXPECT_FALSE(chips.EstaMoviendo());
  EXPECT_EQ(chips.Indice(), -1);
}

TEST_F(Coleccion, SinSeleccionNadaCambia) {
  chips.Nuevo(7000);
  EXPECT_FALSE(chips.Ubicado(900, 900));
  chips.Selecciona();
  chips.Retira();
  chips.Inserta();
  chips.Ubicacion({1, 1});
  chips.EliminaSeleccionado();
  EXPECT_FALSE(chips.EstaMoviendo());
  EXPECT_EQ(chips.Codigo(), 0);
  EXPECT_EQ(chips.NumeroDePines(), 0);
  EXPECT_EQ(chips.TiposDePines(), nullptr);
  EXPECT_FALSE(chips.EstaInsertado());
  ASSERT_EQ(chips.Cuantos(), 1);
  EXPECT_EQ(chips[0].Ubicacion(), (Punto{20, 50}));
  EXPECT_FALSE(chips[0].EstaInsertado());
}

TEST_F(Coleccion, BorrarElUnicoChip) {
  chips.Nuevo(7000);
  ASSERT_TRUE(chips.ParaEliminar(30, 60));
  EXPECT_TRUE(chips[0].EstaMoviendo());
  EXPECT_FALSE(chips.EstaMoviendo());
  chips.EliminaSeleccionado();
  EXPECT_EQ(chips.Cuantos(), 0);
  EXPECT_FALSE(chips.EstaInsertado());
}

TEST_F(Coleccion, BorrarUnChipDelMedioSubeLosDeDetras) {
  for (int codigo : {7000, 7004, 7008}) chips.Nuevo(codigo);
  chips[1].UbicaEn({500, 500});
  ASSERT_TRUE(chips.ParaEliminar(510, 510));
  chips.EliminaSeleccionado();
  ASSERT_EQ(chips.Cuantos(), 2);
  EXPECT_EQ(chips[0].Codigo(), 7000);
  EXPECT_EQ(chips[1].Codigo(), 7008);
}

TEST_F(Coleccion, LosChipsViajanConSuProtoboard) {
  Protoboard& p = NuevaProtoboard(mesa, 200, 100);
  const int dentro = Enchufa(mesa, 7000, p, 0);
  ASSERT_GE(dentro, 0);
  chips.Nuevo(7004);  // refused elsewhere and sent to its waiting place
  chips[1].UbicaEn({20, 40});
  const Punto antes = chips[dentro].Ubicacion();
  chips.Desplaza(p.Identificador(), {10, -5});
  EXPECT_EQ(chips[dentro].Ubicacion(), (Punto{antes.x + 10, antes.y - 5}));
  EXPECT_EQ(chips[1].Ubicacion(), (Punto{20, 40}));
}

TEST_F(Coleccion, RecargaDevuelveModeloEImagenes) {
  Componente leido;
  leido.Codigo(7181);
  leido.NumeroDePines(24);
  chips.Agrega(leido);
  Componente ajeno;
  ajeno.Codigo(42);
  chips.Agrega(ajeno);
  chips.Recarga();
  EXPECT_EQ(chips[0].Circuito(), ChipTTL(7181));
  EXPECT_EQ(chips[1].Circuito(), nullptr);
  EXPECT_EQ(chips[1].Imagen_(), nullptr);
}

TEST_F(Coleccion, ImagenSegunElNumeroDePines) {
  struct Caso {
    int codigo;
    int ancho;
  };
  for (Caso k : {Caso{7000, 91}, Caso{7133, 104}, Caso{7398, 130}, Caso{7181, 156}}) {
    chips.Nuevo(k.codigo);
    const Componente& c = chips[chips.Cuantos() - 1];
    if (c.Imagen_() == nullptr) GTEST_SKIP() << "chip pictures not drawn";
    EXPECT_EQ(c.Ancho(), k.ancho) << k.codigo;
    EXPECT_EQ(c.Alto(), 41);
    ASSERT_NE(c.Mascara(), nullptr);
    EXPECT_EQ(c.Mascara()->Ancho(), k.ancho);
  }
  // A pin count without a pair of its own uses the 14-pin pair.
  Componente raro;
  chips.ImagenesDeChip(raro, 22);
  EXPECT_EQ(raro.Ancho(), 91);
}

}  // namespace
