#include "brenvola/mesa/mesa.h"
#include "brenvola/mesa/operaciones.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "brenvola/boards/tablero_de_fuente_dc.h"
#include "brenvola/boards/tablero_de_temporizadores.h"
#include "brenvola/mesa/clases_de_tablero.h"
#include "brenvola/mesa/redes_en_mesa.h"
#include "tests/circuito/montaje.h"

using namespace montaje;

namespace {

class MesaNueva : public ::testing::Test {
 protected:
  Mesa mesa;
  void SetUp() override {
    ReiniciaMesa(mesa);
    InicializaMesa(mesa);
  }
  void TearDown() override { ReiniciaMesa(mesa); }
};

TEST_F(MesaNueva, EmpiezaConLaFuenteYElRelojOculto) {
  ASSERT_EQ(mesa.tablero.size(), 2u);
  Tablero& fuente = *mesa.tablero[0];
  Tablero& reloj = *mesa.tablero[1];
  EXPECT_EQ(&fuente, mesa.fuentedc);
  EXPECT_EQ(&reloj, mesa.reloj);
  EXPECT_EQ(fuente.Tipo(), kFuenteDC);
  EXPECT_EQ(fuente.Identificador(), 1);
  EXPECT_EQ(fuente.EsquinaX(), 10);
  EXPECT_EQ(fuente.EsquinaY(), 175);
  EXPECT_EQ(fuente.Anchura(), 77);
  EXPECT_EQ(fuente.Altura(), 128);
  EXPECT_EQ(fuente.DireccionDePuerto(3)->Nodo(), 0);
  EXPECT_EQ(fuente.DireccionDePuerto(4)->Nodo(), 1);
  EXPECT_EQ(reloj.Tipo(), kTemporizadores);
  EXPECT_EQ(reloj.Identificador(), 2);
  EXPECT_EQ(reloj.EsquinaX(), 80);
  EXPECT_EQ(reloj.EsquinaY(), 400);
  EXPECT_EQ(reloj.NodoBase(), 2);
  EXPECT_FALSE(static_cast<TableroDeTemporizadores&>(reloj).EstaVisible());
  EXPECT_EQ(mesa.nodoBase, 8);
  EXPECT_EQ(mesa.nIdentificador, 2);
  EXPECT_TRUE(mesa.componentes.Cuantos() == 0);
}

TEST_F(MesaNueva, LaPrimeraProtoboardTomaElTresYLosNodosOchoACientoTreintaYNueve) {
  Tablero* p = ColocaTablero(mesa, kProtoboard);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(mesa.tablero.back().get(), p);
  EXPECT_EQ(p->Identificador(), 3);
  EXPECT_EQ(p->EsquinaX(), 110);
  EXPECT_EQ(p->EsquinaY(), 110);
  EXPECT_EQ(p->Anchura(), 877);
  EXPECT_EQ(p->Altura(), 276);
  EXPECT_EQ(p->DireccionDePuerto(0)->Nodo(), 8);
  EXPECT_EQ(p->DireccionDePuerto(879)->Nodo(), 139);
  EXPECT_EQ(mesa.nodoBase, 140);
}

// The diagonal step runs on across circuits.
TEST_F(MesaNueva, ElPasoDiagonalNoSeReiniciaConUnCircuitoNuevo) {
  ColocaTablero(mesa, kProtoboard);
  ColocaTablero(mesa, kLeds);
  EXPECT_EQ(mesa.tablero.back()->EsquinaX(), 120);
  LimpiaMesa(mesa);
  EXPECT_TRUE(mesa.tablero.empty());
  EXPECT_EQ(mesa.nodoBase, 8 + 132 + 9);
  EXPECT_EQ(mesa.nIdentificador, 4);
  EXPECT_EQ(mesa.reloj, nullptr);
  EXPECT_EQ(mesa.fuentedc, nullptr);
  EXPECT_FALSE(Tic(mesa).repinta);
  InicializaMesa(mesa);
  EXPECT_EQ(mesa.fuentedc->EsquinaX(), 10);
  Tablero* p = ColocaTablero(mesa, kProtoboard);
  EXPECT_EQ(p->EsquinaX(), 150);
  EXPECT_EQ(p->EsquinaY(), 150);
  EXPECT_EQ(p->Identificador(), 3);
}

// The PLA board draws itself: it is proposed at the table's corner, not on
// the diagonal step, and takes no node numbers. The supply, [10..86] x
// [175..302], keeps it from (0, 0); the nearest free place is 100 to the right.
TEST_F(MesaNueva, LaPLASeColocaJuntoALaEsquinaSinNodos) {
  const int nodos = mesa.nodoBase;
  Tablero* t = ColocaTablero(mesa, kPLA);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ((Punto{t->EsquinaX(), t->EsquinaY()}), (Punto{100, 0}));
  EXPECT_EQ(t->Identificador(), 3);
  EXPECT_EQ(mesa.nodoBase, nodos);
}

struct CasoDeColocacion {
  int tipo;
  int ancho, alto;
  int nodos;
  int controles, lamparas;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CasoDeColocacion& c, std::ostream* os) { *os << "tipo " << c.tipo; }

class Colocaciones : public MesaNueva, public ::testing::WithParamInterface<CasoDeColocacion> {};

TEST_P(Colocaciones, CadaClaseReservaSusNodosYSuTamano) {
  const CasoDeColocacion& c = GetParam();
  const int base = mesa.nodoBase;
  Tablero* t = ColocaTablero(mesa, c.tipo);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Tipo(), c.tipo);
  EXPECT_EQ(t->Anchura(), c.ancho);
  EXPECT_EQ(t->Altura(), c.alto);
  EXPECT_EQ(t->NodoBase(), base);
  EXPECT_EQ(mesa.nodoBase, base + c.nodos);
  EXPECT_EQ(NodosReservados(c.tipo), c.nodos);
  EXPECT_EQ(t->NumeroDeEntradas(), c.controles);
  EXPECT_EQ(t->NumeroDeSalidas(), c.lamparas);
  EXPECT_EQ(mesa.tablero.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Clases, Colocaciones,
                         ::testing::Values(CasoDeColocacion{kProtoboard, 877, 276, 132, 0, 0},
                                           CasoDeColocacion{kInterruptores, 206, 81, 10, 8, 0},
                                           CasoDeColocacion{kLeds, 203, 58, 9, 0, 8}));

// Each row of the board kinds describes the board it creates: its kind, its
// command, and port centres where the table's hit test finds those very ports.
TEST(ClasesDeTablero, CadaFilaDescribeElTableroQueCrea) {
  std::set<int> tipos, ordenes;
  for (const ClaseDeTablero& c : ClasesDeTablero()) {
    SCOPED_TRACE(c.texto);
    EXPECT_TRUE(tipos.insert(c.tipo).second) << "kind repeated";
    EXPECT_EQ(ClaseDe(c.tipo), &c);
    if (c.menu != Menu::Ninguno) {
      EXPECT_TRUE(ordenes.insert(c.orden).second) << "command repeated";
      EXPECT_EQ(ClaseDeOrden(c.orden), &c);
    }
    Mesa mesa;
    InicializaMesa(mesa);
    Tablero* t = ColocaTablero(mesa, c.tipo);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Tipo(), c.tipo);
    if (!c.Propio()) {
      EXPECT_EQ(t->Anchura(), c.fondo.tamano.ancho);
      EXPECT_EQ(t->Altura(), c.fondo.tamano.alto);
    }
    if (c.centroDePuerto == nullptr || t->NumeroDePuertos() == 0) continue;
    // Away from the supply and the clock, which sit at fixed places.
    t->UbicaEn(600, 600);
    if (c.tipo == kTemporizadores) static_cast<TableroDeTemporizadores*>(t)->Muestra();
    for (int i = 0; i < t->NumeroDePuertos(); ++i) {
      const std::optional<Punto> centro = CentroEnMesa(*t, i);
      ASSERT_TRUE(centro) << i;
      const PuertoEnMesa bajo = BuscaPuerto(mesa, *centro);
      EXPECT_EQ(bajo.puerto, t->DireccionDePuerto(i)) << "port " << i;
    }
  }
  EXPECT_EQ(ClaseDe(7), nullptr);
  EXPECT_EQ(ClaseDeOrden(0), nullptr);
}

TEST_F(MesaNueva, UnaClaseDesconocidaNoColocaNada) {
  EXPECT_EQ(ColocaTablero(mesa, 7), nullptr);
  EXPECT_EQ(CreaTablero(7), nullptr);
  EXPECT_EQ(mesa.tablero.size(), 2u);
  EXPECT_EQ(mesa.nIdentificador, 2);
}

// ---- Plugging chips in ----

struct CasoDeInsercion {
  const char* nombre;
  int codigo;
  int hueco;                                 // hole under the reference point
  std::function<void(Mesa&, Protoboard&)> prepara;  // what is on the board before the drop
  bool admitido;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CasoDeInsercion& c, std::ostream* os) { *os << c.nombre; }

class Inserciones : public MesaNueva, public ::testing::WithParamInterface<CasoDeInsercion> {};

TEST_P(Inserciones, DecideSiElChipCabe) {
  const CasoDeInsercion& c = GetParam();
  Protoboard& p = NuevaProtoboard(mesa, 200, 100);
  if (c.prepara) c.prepara(mesa, p);
  EXPECT_EQ(EnchufaEn(mesa, c.codigo, p, c.hueco) >= 0, c.admitido);
}

const auto kNada = std::function<void(Mesa&, Protoboard&)>();

INSTANTIATE_TEST_SUITE_P(
    Casos, Inserciones,
    ::testing::Values(
        CasoDeInsercion{"CatorcePinesEnE59", 7000, 294, kNada, false},
        CasoDeInsercion{"CatorcePinesEnE58", 7000, 289, kNada, true},
        CasoDeInsercion{"DieciseisPinesEnD10", 7133, 48, kNada, false},
        CasoDeInsercion{"DieciseisPinesEnE10", 7133, 49, kNada, true},
        CasoDeInsercion{"FilaF", 7000, 324, kNada, false}, CasoDeInsercion{"Riel", 7000, 640, kNada, false},
        CasoDeInsercion{"SalidaSobreElPositivo", 7000, Arriba(0, 4),
                        [](Mesa& mesa, Protoboard& p) {
                          // pin 3 (output) lands in column 3, row F
                          ASSERT_TRUE(Cablea(mesa.fuentedc->DireccionDePuerto(0), p.DireccionDePuerto(Abajo(2, 4))));
                        },
                        false},
        CasoDeInsercion{"EntradaSobreElPositivo", 7000, Arriba(0, 4),
                        [](Mesa& mesa, Protoboard& p) {
                          ASSERT_TRUE(Cablea(mesa.fuentedc->DireccionDePuerto(0), p.DireccionDePuerto(Abajo(1, 4))));
                        },
                        true},
        CasoDeInsercion{"SalidaSobreOtraSalida", 7004, Arriba(10, 4),
                        [](Mesa& mesa, Protoboard& p) {
                          // a 7400 at column 1 drives column 3 (pin 3); a wire takes it to column 12,
                          // where the 7404's pin 4 (an output) would land
                          ASSERT_GE(Enchufa(mesa, 7000, p, 0), 0);
                          ASSERT_TRUE(Cablea(p.DireccionDePuerto(Abajo(2, 2)), p.DireccionDePuerto(Abajo(11, 4))));
                        },
                        false},
        CasoDeInsercion{"CableEnF7", 7000, Arriba(4, 4),
                        [](Mesa&, Protoboard& p) {
                          ASSERT_TRUE(Cablea(p.DireccionDePuerto(Abajo(6, 0)), p.DireccionDePuerto(Abajo(30, 0))));
                        },
                        false},
        CasoDeInsercion{"SobreOtroChip", 7000, Arriba(3, 4), [](Mesa& mesa, Protoboard& p) { ASSERT_GE(Enchufa(mesa, 7000, p, 0), 0); },
                        false},
        CasoDeInsercion{"CodigoAjenoEnCualquierHueco", 1234, 640, kNada, true}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(MesaNueva, SoloSeEnchufaEnUnaProtoboard) {
  NuevaProtoboard(mesa, 200, 100);
  mesa.componentes.Nuevo(7000);
  Componente& chip = mesa.componentes[0];
  // Over a supply terminal.
  const Punto t = TableroDeFuenteDC::CentroDePuerto(0);
  chip.UbicaEn({10 + t.x - 5, 175 + t.y});
  EXPECT_FALSE(PuedeInsertarComponente(mesa, chip));
  // Over nothing.
  chip.UbicaEn({1900, 1400});
  EXPECT_FALSE(PuedeInsertarComponente(mesa, chip));
  EXPECT_EQ(PuedeInsertarComponente(mesa, chip).casilla, nullptr);
}

TEST_F(MesaNueva, EnchufarOcupaLosHuecosYMarcaLasSalidas) {
  Protoboard& p = NuevaProtoboard(mesa, 200, 100);
  Puerto* lejos = p.DireccionDePuerto(Arriba(40, 0));
  ASSERT_TRUE(Cablea(p.DireccionDePuerto(Abajo(2, 4)), lejos));  // J3 to A41
  const int k = Enchufa(mesa, 7000, p, 0);
  ASSERT_GE(k, 0);
  const Componente& chip = mesa.componentes[k];
  for (int j = 1; j <= 7; ++j) {
    EXPECT_EQ(chip.DireccionDeCasilla(j), p.DireccionDePuerto(Abajo(j - 1, 0))) << j;
    EXPECT_EQ(chip.DireccionDeCasilla(15 - j), p.DireccionDePuerto(Arriba(j - 1, 4))) << 15 - j;
  }
  // Pin 3 is an output: F3..J3 and the net wired to them become "S".
  for (int fila = 0; fila < 5; ++fila) {
    EXPECT_EQ(p.DireccionDePuerto(Abajo(2, fila))->TipoOriginal(), 'S');
    EXPECT_EQ(p.DireccionDePuerto(Abajo(2, fila))->Tipo(), 'S');
    EXPECT_EQ(p.DireccionDePuerto(Abajo(0, fila))->Tipo(), 'F');  // pin 1 is an input
  }
  EXPECT_EQ(lejos->Tipo(), 'S');
  EXPECT_EQ(p.DireccionDePuerto(Arriba(40, 3))->Tipo(), 'S');
  // Pin 8 (output) is in E7: A7..E7 are marked.
  EXPECT_EQ(p.DireccionDePuerto(Arriba(6, 0))->TipoOriginal(), 'S');
  // Snapped one pixel left of the hole's centre, less the offset.
  const Punto centro = Protoboard::CentroDePuerto(Arriba(0, 4));
  EXPECT_EQ(chip.Ubicacion(), (Punto{200 + centro.x - 5 - 1, 100 + centro.y}));

  DesocupaComponente(mesa.componentes[k]);
  for (int j = 1; j <= 14; ++j) EXPECT_FALSE(chip.TieneCasilla(j)) << j;
  EXPECT_TRUE(p.DireccionDePuerto(Abajo(0, 0))->EstaLibre());
  EXPECT_TRUE(p.DireccionDePuerto(Arriba(6, 4))->EstaLibre());
  for (int fila = 0; fila < 5; ++fila) {
    EXPECT_EQ(p.DireccionDePuerto(Abajo(2, fila))->TipoOriginal(), 'F');
    EXPECT_EQ(p.DireccionDePuerto(Abajo(2, fila))->Tipo(), 'F');
    EXPECT_EQ(p.DireccionDePuerto(Arriba(6, fila))->Tipo(), 'F');
  }
  EXPECT_EQ(lejos->Tipo(), 'F');
  // The wire stays; only the chip left.
  EXPECT_FALSE(lejos->EstaLibre());
}

TEST_F(MesaNueva, ElChipCabeJustoHastaLaColumnaSesentaYCuatro) {
  Protoboard& p = NuevaProtoboard(mesa, 200, 100);
  const int k = EnchufaEn(mesa, 7000, p, 289);
  ASSERT_GE(k, 0);
  const Componente& chip = mesa.componentes[k];
  EXPECT_EQ(chip.DireccionDeCasilla(14)->Indice(), 289);
  EXPECT_EQ(chip.DireccionDeCasilla(8)->Indice(), 319);
  EXPECT_EQ(chip.DireccionDeCasilla(1)->Indice(), 605);
  EXPECT_EQ(chip.DireccionDeCasilla(7)->Indice(), 635);
}

TEST_F(MesaNueva, SacarUnChipSueltoNoHaceNada) {
  Protoboard& p = NuevaProtoboard(mesa, 200, 100);
  mesa.componentes.Nuevo(7000);
  DesocupaComponente(mesa.componentes[0]);
  EXPECT_TRUE(p.EstaLimpio());
  for (int pin = 1; pin <= 14; ++pin) EXPECT_FALSE(mesa.componentes[0].TieneCasilla(pin)) << pin;
}

TEST_F(MesaNueva, ReiniciarDejaLaMesaComoAlArrancar) {
  NuevaProtoboard(mesa, 200, 100);
  mesa.componentes.Nuevo(7000);
  mesa.bON = true;
  ReiniciaMesa(mesa);
  EXPECT_TRUE(mesa.tablero.empty());
  EXPECT_EQ(mesa.componentes.Cuantos(), 0);
  EXPECT_FALSE(mesa.bON);
  EXPECT_EQ(mesa.fuentedc, nullptr);
  ASSERT_NE(mesa.pin, nullptr);
  EXPECT_EQ(mesa.pin->NumeroDeSiguientes(), 0);
  EXPECT_EQ(mesa.pin->NumeroDeAnteriores(), 0);
  InicializaMesa(mesa);
  EXPECT_EQ(ColocaTablero(mesa, kProtoboard)->EsquinaX(), 110);
}

}  // namespace
