#include "brenvola/chips/componente.h"

#include <gtest/gtest.h>

#include <string>

#include "brenvola/chips/familias/circuito_electronico.h"
#include "brenvola/mesa/mesa.h"
#include "plataforma/imagen.h"
#include "plataforma/lienzo.h"
#include "tests/circuito/montaje.h"

using namespace montaje;

namespace {

class ChipEnMesa : public ::testing::Test {
 protected:
  Mesa mesa;
  void SetUp() override {
    ReiniciaMesa(mesa);
    InicializaMesa(mesa);
  }
  void TearDown() override { ReiniciaMesa(mesa); }
};

TEST(Componente, NivelesFueraDeLosPinesValenZ) {
  Componente c;
  c.Estado(1, '1');
  c.Estado(62, '0');
  c.Estado(63, '1');
  c.Estado(0, '1');
  EXPECT_EQ(c.Estado(1), '1');
  EXPECT_EQ(c.Estado(62), '0');
  EXPECT_EQ(c.Estado(0), 'Z');
  EXPECT_EQ(c.Estado(63), 'Z');
  EXPECT_EQ(c.Estado(-4), 'Z');
}

TEST(Componente, PinesMasEstadosNoPasanDeSesentaYTres) {
  Componente c;
  c.NumeroDeEstados(10);
  c.NumeroDePines(54);
  EXPECT_EQ(c.NumeroDePines(), 0);
  c.NumeroDePines(53);
  EXPECT_EQ(c.NumeroDePines(), 53);
  c.NumeroDeEstados(11);
  EXPECT_EQ(c.NumeroDeEstados(), 10);
}

TEST(Componente, UbicadoGuardaElAgarreAunqueFalle) {
  Imagen imagen(91, 41), mascara(91, 41);
  Componente c;
  c.Imagenes(&imagen, &mascara);
  EXPECT_EQ(c.Ancho(), 91);
  EXPECT_EQ(c.Alto(), 41);
  c.UbicaEn({100, 200});
  struct Caso {
    int x, y;
    bool dentro;
  };
  for (Caso k : {Caso{100, 200, true}, Caso{190, 240, true}, Caso{191, 220, false}, Caso{150, 241, false},
                 Caso{99, 220, false}}) {
    EXPECT_EQ(c.Ubicado(k.x, k.y), k.dentro) << k.x << "," << k.y;
    EXPECT_EQ(c.Agarre(), (Punto{k.x - 100, k.y - 200}));
  }
  // Dragging keeps the grab point under the mouse, only while moving.
  c.Ubicado(110, 205);
  c.EnMovimiento(300, 300);
  EXPECT_EQ(c.Ubicacion(), (Punto{100, 200}));
  c.Selecciona();
  c.EnMovimiento(300, 300);
  EXPECT_EQ(c.Ubicacion(), (Punto{290, 295}));
  c.BotonArriba(0, 0);
  EXPECT_FALSE(c.EstaMoviendo());
}

TEST(Componente, ViajaSoloConSuProtoboard) {
  struct Caso {
    bool insertado;
    int protoboard;
    Punto esperado;
  };
  for (Caso k : {Caso{true, 3, {30, 15}}, Caso{true, 4, {20, 20}}, Caso{false, 3, {20, 20}}}) {
    Componente c;
    c.UbicaEn({20, 20});
    c.NumeroDeProtoboard(k.protoboard);
    if (k.insertado) c.Inserta();
    c.Desplaza(3, {10, -5});
    EXPECT_EQ(c.Ubicacion(), k.esperado);
  }
}

TEST(Componente, EtiquetaDeLaParte) {
  struct Caso {
    int codigo;
    const char* texto;
  };
  for (Caso k : {Caso{7000, "74LS00"}, Caso{7008, "74LS08"}, Caso{7009, "74LS09"}, Caso{7010, "74LS10"},
                 Caso{7076, "74LS76"}, Caso{7133, "74LS133"}, Caso{7669, "74LS669"}}) {
    char texto[16];
    EtiquetaDeChip(k.codigo, texto, sizeof texto);
    EXPECT_STREQ(texto, k.texto);
  }
}

TEST(Componente, SinModeloEsInerte) {
  Componente c;
  c.Circuito(nullptr);
  Puerto hueco;
  c.AsignaCasilla(&hueco, 1);
  c.CalculaFunciones();
  c.Transmite();
  c.Reinicia();
  EXPECT_EQ(c.NumeroDePines(), 0);
  EXPECT_FALSE(c.HayCambio());
  EXPECT_EQ(hueco.Estado(), 'Z');
}

TEST(Componente, AlConectarElModeloCopiaPinesYTipos) {
  Componente c;
  const CircuitoElectronico* m = ChipTTL(7000);
  ASSERT_NE(m, nullptr);
  c.Circuito(m);
  EXPECT_EQ(c.Circuito(), m);
  EXPECT_EQ(c.NumeroDePines(), 14);
  EXPECT_EQ(std::string(c.TiposDePines() + 1), std::string(m->TiposDePines() + 1));
  for (int i = 1; i <= 14; ++i) EXPECT_EQ(c.Estado(i), '0') << i;
}

// A 7400 plugged in with its supply pin off the positive net.
TEST_F(ChipEnMesa, SinAlimentacionTodasLasSalidasCaen) {
  Protoboard& p = NuevaProtoboard(mesa, 200, 100);
  const int k = Enchufa(mesa, 7000, p, 0);
  ASSERT_GE(k, 0);
  Componente& chip = mesa.componentes[k];
  ASSERT_TRUE(Cablea(JuntoAPin(chip, 7), mesa.fuentedc->DireccionDePuerto(4)));  // ground only
  for (int pin : {3, 6, 8, 11}) chip.Estado(pin, pin == 3 ? '1' : '0');
  p.DireccionDePuerto(Abajo(0, 4))->Estado('0');  // input 1A low
  chip.CalculaFunciones();
  EXPECT_TRUE(chip.HayCambio());  // pin 3 fell
  for (int pin : {3, 6, 8, 11}) EXPECT_EQ(chip.Estado(pin), '0') << pin;
  chip.CalculaFunciones();
  EXPECT_FALSE(chip.HayCambio());
  chip.Transmite();
  EXPECT_EQ(p.DireccionDePuerto(Abajo(2, 4))->Estado(), '0');
}

TEST_F(ChipEnMesa, UnaEntradaAlAireCuentaComoAlta) {
  Protoboard& p = NuevaProtoboard(mesa, 200, 100);
  ASSERT_TRUE(AlimentaDesdeFuente(mesa, p));
  const int k = Enchufa(mesa, 7000, p, 0);
  ASSERT_GE(k, 0);
  ASSERT_TRUE(AlimentaChip(p, mesa.componentes[k]));
  mesa.fuentedc->Conmuta();
  mesa.fuentedc->Transmite();
  Componente& chip = mesa.componentes[k];
  chip.CalculaFunciones();
  EXPECT_EQ(chip.DireccionDeCasilla(1)->Estado(), 'Z');
  EXPECT_EQ(chip.Estado(1), '1');  // read as high, written back as a letter
  EXPECT_EQ(chip.Estado(3), '0');  // NAND of two highs
  EXPECT_FALSE(chip.HayCambio());
  ASSERT_TRUE(Cablea(JuntoAPin(chip, 1), p.DireccionDePuerto(RielSuperior(1, 40))));  // 1A to ground
  mesa.fuentedc->Transmite();
  chip.CalculaFunciones();
  EXPECT_EQ(chip.Estado(1), '0');
  EXPECT_EQ(chip.Estado(3), '1');
  EXPECT_TRUE(chip.HayCambio());
  chip.Transmite();
  EXPECT_EQ(p.DireccionDePuerto(Abajo(2, 4))->Estado(), '1');
  chip.TransmiteTipos();
  EXPECT_EQ(p.DireccionDePuerto(Abajo(2, 4))->Tipo(), 'S');
}

// The supply rule on its own: a chip works only on the supply's nets and
// with the right levels on them.
TEST(Componente, LaReglaDeAlimentacionPideLasRedesDeLaFuenteYSusNiveles) {
  const CircuitoElectronico* m = ChipTTL(7004);
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->PinDeAlimentacion(), 14);
  ASSERT_EQ(m->PinDeTierra(), 7);
  struct Caso {
    const char* nombre;
    char redVcc, redGnd;
    bool vcc, gnd;
    bool alimentado;
  };
  for (const Caso& c : {Caso{"fed", 'V', 'G', true, false, true},
                        Caso{"vcc on no net", ' ', 'G', true, false, false},
                        Caso{"vcc on an output's net", 'S', 'G', true, false, false},
                        Caso{"ground on no net", 'V', ' ', true, false, false},
                        Caso{"vcc and ground swapped", 'G', 'V', true, false, false},
                        Caso{"supply off", 'V', 'G', false, false, false},
                        Caso{"ground high", 'V', 'G', true, true, false}}) {
    bool niveles[64] = {};
    niveles[14] = c.vcc;
    niveles[7] = c.gnd;
    EXPECT_EQ(m->Alimentado(niveles, c.redVcc, c.redGnd), c.alimentado) << c.nombre;
  }
}

// A 7404 with its ground wired and its VCC pin left in the air, the supply
// on: the floating pin reads high as an input would, but nothing feeds it,
// so the inverter must not drive 1Y high from 1A low. Wired to the positive
// rail, the same chip does.
TEST(Componente, ConLaPatillaVccAlAireElChipNoTrabaja) {
  for (const bool conVcc : {false, true}) {
    SCOPED_TRACE(conVcc ? "VCC wired" : "VCC in the air");
    Mesa mesa;
    InicializaMesa(mesa);
    Protoboard& p = NuevaProtoboard(mesa, 200, 100);
    ASSERT_TRUE(AlimentaDesdeFuente(mesa, p));
    const int k = Enchufa(mesa, 7004, p, 0);
    ASSERT_GE(k, 0);
    Componente& chip = mesa.componentes[k];
    ASSERT_TRUE(Cablea(JuntoAPin(chip, 7), Libre(p, RielSuperior(1, 0), RielSuperior(1, 59))));
    ASSERT_TRUE(Cablea(JuntoAPin(chip, 1), Libre(p, RielSuperior(1, 0), RielSuperior(1, 59))));  // 1A low
    if (conVcc) {
      ASSERT_TRUE(Cablea(JuntoAPin(chip, 14), Libre(p, RielSuperior(0, 0), RielSuperior(0, 59))));
    }
    ASSERT_EQ(ConmutaEncendido(mesa).rechazo, Rechazo::Ninguno);
    ASSERT_TRUE(mesa.bON);
    if (!conVcc) {
      EXPECT_EQ(chip.DireccionDeCasilla(14)->Estado(), 'Z');
    }
    EXPECT_EQ(chip.Estado(2), conVcc ? '1' : '0');
    EXPECT_EQ(chip.DireccionDeCasilla(2)->Estado(), conVcc ? '1' : '0');
  }
}

struct CasoDeReinicio {
  int codigo;
  std::string esperado;  // levels of pins 1.. and state bits after a reset
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CasoDeReinicio& c, std::ostream* os) { *os << "catálogo " << c.codigo; }

class Reinicios : public ::testing::TestWithParam<CasoDeReinicio> {};

TEST_P(Reinicios, VuelveAlEstadoInicial) {
  const CasoDeReinicio& k = GetParam();
  Componente c;
  const CircuitoElectronico* m = ChipTTL(k.codigo);
  ASSERT_NE(m, nullptr);
  c.Circuito(m);
  for (int i = 1; i <= c.NumeroDePines() + c.NumeroDeEstados(); ++i) c.EstadosDePines()[i] = '1';
  c.Reinicia();
  EXPECT_EQ(std::string(c.EstadosDePines() + 1, k.esperado.size()), k.esperado);
}

INSTANTIATE_TEST_SUITE_P(Chips, Reinicios,
                         ::testing::Values(
                             // 7474: outputs 5, 6, 8, 9 low
                             CasoDeReinicio{7074, "00000000000000"},
                             // 74170: sixteen pins then sixteen memory bits, all low
                             CasoDeReinicio{7170, std::string(32, '0')}));

}  // namespace
