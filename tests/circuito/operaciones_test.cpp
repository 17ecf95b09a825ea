// The table's edits called with explicit operands, as the window, the file
// reader and the tests all call them: what each one does, and each reason it
// gives when it refuses (and then changes nothing).
#include "brenvola/mesa/operaciones.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>

#include "brenvola/boards/tablero_de_fuente_dc.h"
#include "brenvola/boards/tablero_de_leds.h"
#include "brenvola/boards/tablero_de_temporizadores.h"
#include "brenvola/mesa/mesa.h"
#include "brenvola/wires/cable.h"
#include "tests/circuito/montaje.h"

using namespace montaje;

// Failure messages name the reason.
void PrintTo(Rechazo r, std::ostream* os) { *os << static_cast<int>(r) << " \"" << TextoDeRechazo(r) << '"'; }

namespace {

// Fixture shared by every test below: a freshly initialised table plus one breadboard at corner
// (200, 100), whose holes the tests reach either through p or through H(mesa, i).
class Operaciones : public ::testing::Test {
 protected:
  Mesa mesa;
  void SetUp() override {
    // Resetting before initialising, and again in TearDown, means each test starts from and leaves
    // behind the same empty table, so no wires, chips or switch state carry over between tests.
    ReiniciaMesa(mesa);
    InicializaMesa(mesa);
    // Placed after InicializaMesa so that the supply and clock the tests reach through
    // mesa.fuentedc and mesa.reloj already exist.
    p = &NuevaProtoboard(mesa, 200, 100);
  }
  void TearDown() override { ReiniciaMesa(mesa); }

  Puerto* Hueco(int i) { return p->DireccionDePuerto(i); }
  // Absolute centre of port i: the board's corner plus the port's offset. Only the supply uses its
  // own layout; every other board, the clock included, is measured with breadboard geometry.
  Punto Centro(const Tablero& t, int i) {
    const Punto c = t.Tipo() == kFuenteDC ? TableroDeFuenteDC::CentroDePuerto(i) : Protoboard::CentroDePuerto(i);
    return {t.EsquinaX() + c.x, t.EsquinaY() + c.y};
  }
  // The drawing of a wire from port i of board a to port j of board b.
  Cable Dibujo(const Tablero& a, int i, const Tablero& b, int j) {
    const Punto ca = Centro(a, i), cb = Centro(b, j);
    // The drawing starts on board a's port centre, is built out to b's centre and is closed on
    // board b, so its first and last points sit exactly on the two holes.
    Cable c;
    c.Inicia(a.Identificador(), ca.x, ca.y);
    c.Construye(cb.x, cb.y);
    c.Concluye(b.Identificador(), cb.x, cb.y);
    return c;
  }
  // Lays a real wire between two holes of the fixture's breadboard, with a drawing whose ends
  // match those holes.
  Rechazo Tiende(int i, int j) { return TiendeCable(mesa, Hueco(i), Hueco(j), Dibujo(*p, i, *p, j)); }

  // Points into the table's own board list; it is valid only between SetUp and the reset in
  // TearDown.
  Protoboard* p = nullptr;
};

// The breadboard the fixture placed, and its holes.
Protoboard& P(Mesa& mesa) { return *static_cast<Protoboard*>(mesa.tablero[2].get()); }
Puerto* H(Mesa& mesa, int i) { return P(mesa).DireccionDePuerto(i); }
// Supply ports 0..3 form the positive terminal and 4..7 the ground terminal (the grouping
// AlimentaDesdeFuente uses), so Fuente(mesa, 1) is positive and Fuente(mesa, 5) is ground.
Puerto* Fuente(Mesa& mesa, int i) { return mesa.fuentedc->DireccionDePuerto(i); }

// ---- Laying a wire ----

struct CasoDeCable {
  const char* nombre;
  // Runs before the ends are fetched, so an end can be a hole that the setup has just filled.
  std::function<void(Mesa&)> prepara;  // what is on the table first
  std::function<Puerto*(Mesa&)> a, b;  // the two ends
  // The reason that both the check and the edit must return.
  Rechazo esperado;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CasoDeCable& c, std::ostream* os) { *os << c.nombre; }

class TenderCable : public Operaciones, public ::testing::WithParamInterface<CasoDeCable> {};

TEST_P(TenderCable, UneLasRedesOExplicaPorQueNo) {
  const CasoDeCable& c = GetParam();
  if (c.prepara) c.prepara(mesa);
  Puerto* a = c.a(mesa);
  Puerto* b = c.b(mesa);
  // Nets are recorded before anything changes; -1 stands for a missing end so the comparison never
  // dereferences null.
  const int nodoA = a != nullptr ? a->Nodo() : -1;
  const int nodoB = b != nullptr ? b->Nodo() : -1;
  const size_t cables = mesa.cables.lista.size();
  Cable dibujo;
  // Arbitrary board ids mark this drawing, so the success branch can tell that the drawing passed
  // in is the one stored.
  dibujo.Tableros(7, 8);

  // The check-only call must give exactly the same verdict as the edit that acts on it.
  EXPECT_EQ(PuedeTenderCable(mesa, a, b), c.esperado);
  ASSERT_EQ(TiendeCable(mesa, a, b, dibujo), c.esperado);
  if (c.esperado == Rechazo::Ninguno) {
    EXPECT_EQ(a->OtroPuerto(), b);
    EXPECT_EQ(b->OtroPuerto(), a);
    // Joining two nets keeps the smaller node number: columns on nets 3 and 8, for example, both
    // end up on net 3.
    EXPECT_EQ(a->Nodo(), std::min(nodoA, nodoB));
    EXPECT_EQ(b->Nodo(), a->Nodo());
    ASSERT_EQ(mesa.cables.lista.size(), cables + 1);
    EXPECT_EQ(mesa.cables.lista.back().TableroA(), 7);
    return;
  }
  // On any refusal nothing may change: no new drawing, both nets as before, and the two ports
  // still not joined to each other.
  EXPECT_EQ(mesa.cables.lista.size(), cables);
  if (a != nullptr) {
    EXPECT_EQ(a->Nodo(), nodoA);
  }
  if (b != nullptr) {
    EXPECT_EQ(b->Nodo(), nodoB);
  }
  if (a != nullptr && b != nullptr) {
    EXPECT_NE(a->OtroPuerto(), b);
  }
}

// End provider for the SinPuerto cases, standing for a press that found no port.
Puerto* Ninguno(Mesa&) { return nullptr; }

// Hole rows: Arriba(4, 0) and Arriba(4, 3) lie in the same five-hole column and so share a net
// (MismaRed). Enchufa at column 3 puts the chip's last pin on Arriba(3, 4), which fills that hole.
// In YaUnidasPorOtroCable, row 0 of columns 4 and 9 is already wired, so row 1 of those same
// columns is on one net. Joining positive to ground, or positive to a chip output, would tie two
// outputs together (DosSalidas).
INSTANTIATE_TEST_SUITE_P(
    Casos, TenderCable,
    ::testing::Values(
        CasoDeCable{"DosColumnasLibres", nullptr, [](Mesa& mesa) { return H(mesa, Arriba(0, 0)); }, [](Mesa& mesa) { return H(mesa, Arriba(5, 0)); },
                    Rechazo::Ninguno},
        CasoDeCable{"DeLaFuenteALaProtoboard", nullptr, [](Mesa& mesa) { return Fuente(mesa, 1); }, [](Mesa& mesa) { return H(mesa, RielSuperior(0, 3)); },
                    Rechazo::Ninguno},
        CasoDeCable{"ConElModuloEncendido", [](Mesa& mesa) { mesa.bON = true; }, [](Mesa& mesa) { return H(mesa, Arriba(0, 0)); },
                    [](Mesa& mesa) { return H(mesa, Arriba(5, 0)); }, Rechazo::ModuloEncendido},
        CasoDeCable{"SinPuertoDeSalida", nullptr, Ninguno, [](Mesa& mesa) { return H(mesa, Arriba(0, 0)); }, Rechazo::SinPuerto},
        CasoDeCable{"SinPuertoDeLlegada", nullptr, [](Mesa& mesa) { return H(mesa, Arriba(0, 0)); }, Ninguno, Rechazo::SinPuerto},
        CasoDeCable{"ElMismoPuerto", nullptr, [](Mesa& mesa) { return H(mesa, Arriba(0, 0)); }, [](Mesa& mesa) { return H(mesa, Arriba(0, 0)); },
                    Rechazo::MismoPuerto},
        CasoDeCable{"SalidaConCable", [](Mesa& mesa) { ASSERT_TRUE(Cablea(H(mesa, Arriba(0, 0)), H(mesa, Arriba(30, 0)))); },
                    [](Mesa& mesa) { return H(mesa, Arriba(0, 0)); }, [](Mesa& mesa) { return H(mesa, Arriba(5, 0)); }, Rechazo::PuertoOcupado},
        CasoDeCable{"LlegadaBajoUnChip", [](Mesa& mesa) { ASSERT_GE(Enchufa(mesa, 7000, P(mesa), 3), 0); }, [](Mesa& mesa) { return H(mesa, Arriba(0, 0)); },
                    [](Mesa& mesa) { return H(mesa, Arriba(3, 4)); }, Rechazo::PuertoOcupado},
        CasoDeCable{"MismaColumna", nullptr, [](Mesa& mesa) { return H(mesa, Arriba(4, 0)); }, [](Mesa& mesa) { return H(mesa, Arriba(4, 3)); },
                    Rechazo::MismaRed},
        CasoDeCable{"YaUnidasPorOtroCable", [](Mesa& mesa) { ASSERT_TRUE(Cablea(H(mesa, Arriba(4, 0)), H(mesa, Arriba(9, 0)))); },
                    [](Mesa& mesa) { return H(mesa, Arriba(4, 1)); }, [](Mesa& mesa) { return H(mesa, Arriba(9, 1)); }, Rechazo::MismaRed},
        CasoDeCable{"PositivoATierra", nullptr, [](Mesa& mesa) { return Fuente(mesa, 1); }, [](Mesa& mesa) { return Fuente(mesa, 5); },
                    Rechazo::DosSalidas},
        // pin 3 of a 7400 plugged at column 1, an output, lands in column 3 below the channel
        CasoDeCable{"PositivoASalidaDeChip", [](Mesa& mesa) { ASSERT_GE(Enchufa(mesa, 7000, P(mesa), 0), 0); }, [](Mesa& mesa) { return Fuente(mesa, 1); },
                    [](Mesa& mesa) { return H(mesa, Abajo(2, 3)); }, Rechazo::DosSalidas}),
    [](const auto& info) { return std::string(info.param.nombre); });

// ---- Reshaping and removing a wire ----

TEST_F(Operaciones, QuitarUnCableSeparaSusRedesYBorraSuDibujo) {
  ASSERT_EQ(Tiende(Arriba(0, 0), Arriba(5, 0)), Rechazo::Ninguno);
  ASSERT_EQ(Tiende(Arriba(5, 1), Arriba(9, 0)), Rechazo::Ninguno);
  EXPECT_EQ(H(mesa, Arriba(0, 3))->Nodo(), H(mesa, Arriba(9, 3))->Nodo());
  // Index 0 is the first wire laid. Its removal must free both of its holes, split column 0 from
  // column 5, and leave the second wire in place.
  ASSERT_EQ(EliminaCable(mesa, 0), Rechazo::Ninguno);
  ASSERT_EQ(mesa.cables.lista.size(), 1u);
  EXPECT_TRUE(H(mesa, Arriba(0, 0))->EstaLibre());
  EXPECT_TRUE(H(mesa, Arriba(5, 0))->EstaLibre());
  EXPECT_NE(H(mesa, Arriba(0, 3))->Nodo(), H(mesa, Arriba(5, 3))->Nodo());
  // The other wire still joins columns 6 and 10.
  EXPECT_EQ(H(mesa, Arriba(5, 3))->Nodo(), H(mesa, Arriba(9, 3))->Nodo());
  EXPECT_EQ(H(mesa, Arriba(5, 1))->OtroPuerto(), H(mesa, Arriba(9, 0)));
}

TEST_F(Operaciones, QuitarUnCableSeRechazaEncendidoOFueraDeLaLista) {
  ASSERT_EQ(Tiende(Arriba(0, 0), Arriba(5, 0)), Rechazo::Ninguno);
  // With a single wire in the list, -1 and 1 both fall outside it. A removal refused with the
  // module on must leave both the drawing and the join in place.
  for (int indice : {-1, 1}) EXPECT_EQ(EliminaCable(mesa, indice), Rechazo::NoExiste) << indice;
  mesa.bON = true;
  EXPECT_EQ(EliminaCable(mesa, 0), Rechazo::ModuloEncendido);
  EXPECT_EQ(mesa.cables.lista.size(), 1u);
  EXPECT_EQ(H(mesa, Arriba(0, 0))->OtroPuerto(), H(mesa, Arriba(5, 0)));
}

// A hand-edited file may hold a second wire into a hole that already has one;
// the reader keeps its drawing unjoined. Removing it must leave the first
// wire's join whole on both sides.
TEST_F(Operaciones, QuitarUnCableQueNoUneNadaNoCortaOtroCable) {
  ASSERT_EQ(Tiende(Arriba(0, 0), Arriba(5, 0)), Rechazo::Ninguno);
  // The drawing is pushed straight into the list without joining any ports, as the file reader
  // does, so wire 1 ends on Arriba(0, 0) while that hole still belongs to wire 0.
  mesa.cables.lista.push_back(Dibujo(*p, Arriba(0, 0), *p, Arriba(20, 0)));
  // Removing a wire that joins nothing must not touch net numbering, so nodoBase has to stay the
  // same.
  const int nodoBase = mesa.nodoBase;
  ASSERT_EQ(EliminaCable(mesa, 1), Rechazo::Ninguno);
  EXPECT_EQ(mesa.cables.lista.size(), 1u);
  EXPECT_EQ(H(mesa, Arriba(0, 0))->OtroPuerto(), H(mesa, Arriba(5, 0)));
  EXPECT_EQ(H(mesa, Arriba(5, 0))->OtroPuerto(), H(mesa, Arriba(0, 0)));
  EXPECT_EQ(H(mesa, Arriba(0, 3))->Nodo(), H(mesa, Arriba(5, 3))->Nodo());
  EXPECT_EQ(mesa.nodoBase, nodoBase);
}

TEST_F(Operaciones, ReformarUnCableMueveElTramoTomado) {
  ASSERT_EQ(Tiende(Arriba(0, 0), Abajo(20, 4)), Rechazo::Ninguno);
  Cable& c = mesa.cables.lista[0];
  // A laid drawing has six points, P(0) to P(5); its first leg runs from P(0) to P(2).
  const Punto antes = c.P(2);
  // Grab the wire halfway along its first leg and pull that leg aside.
  const Punto medio{(c.P(0).x + c.P(2).x) / 2, (c.P(0).y + c.P(2).y) / 2};
  ASSERT_TRUE(c.PasaPor(medio.x, medio.y));
  // The grab is pulled 30 units right and 30 down. The leg's corner moves, while P(0) and P(5)
  // stay pinned to their holes.
  EXPECT_EQ(ReformaCable(mesa, 0, {medio.x + 30, medio.y + 30}), Rechazo::Ninguno);
  EXPECT_NE(c.P(2), antes);
  EXPECT_EQ(c.P(0), Centro(*p, Arriba(0, 0)));
  EXPECT_EQ(c.P(5), Centro(*p, Abajo(20, 4)));
  for (int indice : {-1, 1}) EXPECT_EQ(ReformaCable(mesa, indice, medio), Rechazo::NoExiste) << indice;

  // With the module on the wire keeps its shape.
  const Cable reformado = c;
  mesa.bON = true;
  EXPECT_EQ(ReformaCable(mesa, 0, {medio.x - 30, medio.y - 30}), Rechazo::ModuloEncendido);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(c.P(i), reformado.P(i)) << i;
  mesa.bON = false;
}

// ---- Chips ----

struct CasoDeChip {
  const char* nombre;
  int codigo;
  // The chip is aimed with its reference point over this hole, which is the hole that its
  // highest-numbered pin should take.
  int hueco;                      // hole under the reference point; -1 for a point on no board
  std::function<void(Mesa&)> prepara;  // what is on the breadboard before the drop
  Rechazo esperado;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CasoDeChip& c, std::ostream* os) { *os << c.nombre; }

class SoltarChip : public Operaciones, public ::testing::WithParamInterface<CasoDeChip> {};

TEST_P(SoltarChip, LoEnchufaOLoDevuelveASuLugarDeEspera) {
  const CasoDeChip& c = GetParam();
  if (c.prepara) c.prepara(mesa);
  ASSERT_EQ(CreaComponente(mesa, c.codigo), Rechazo::Ninguno);
  Componente& chip = mesa.componentes[mesa.componentes.Cuantos() - 1];
  const Punto d = chip.Desplazamiento();
  // (1900, 1400) is a point on no board; BuscaPuerto finds nothing there either.
  const Punto centro = c.hueco >= 0 ? Centro(*p, c.hueco) : Punto{1900, 1400};
  chip.UbicaEn({centro.x - d.x, centro.y - d.y});

  EXPECT_EQ(PuedeInsertarComponente(mesa, chip).rechazo, c.esperado);
  ASSERT_EQ(SueltaComponente(mesa, chip), c.esperado);
  if (c.esperado == Rechazo::Ninguno) {
    EXPECT_TRUE(chip.EstaInsertado());
    EXPECT_EQ(chip.NumeroDeProtoboard(), p->Identificador());
    // For a 14-pin 7000, pin 14 is the reference pin and lands on the aimed hole in row E.
    EXPECT_EQ(chip.DireccionDeCasilla(chip.NumeroDePines()), H(mesa, c.hueco));
    // Once plugged in, the chip sits one unit left of where it was dropped.
    EXPECT_EQ(chip.Ubicacion(), (Punto{centro.x - d.x - 1, centro.y - d.y}));
    return;
  }
  EXPECT_FALSE(chip.EstaInsertado());
  // A refused drop sends the chip back to its waiting place at (20, 40), with no hole held by any
  // pin.
  EXPECT_EQ(chip.Ubicacion(), (Punto{20, 40}));
  for (int pin = 1; pin <= chip.NumeroDePines(); ++pin) EXPECT_FALSE(chip.TieneCasilla(pin)) << pin;
}

// Rows run A..E as fila 0..4 and F..J from hole 320, so a board has 64 columns (0..63). A 14-pin
// chip spans 7 columns: at column 57 it reaches 63, but at 58 it would need column 64. A 16-pin
// chip spans 8, so column 57 is already too far. With the last pin at column c, pins 1..7 take row
// F of columns c..c+6. That is why Abajo(6, 0) lies under a chip aimed at column 4, and why a chip
// at column 3 overlaps one at column 0.
INSTANTIATE_TEST_SUITE_P(
    Casos, SoltarChip,
    ::testing::Values(CasoDeChip{"SobreElCanal", 7000, Arriba(0, 4), nullptr, Rechazo::Ninguno},
                      CasoDeChip{"HastaLaUltimaColumna", 7000, Arriba(57, 4), nullptr, Rechazo::Ninguno},
                      CasoDeChip{"FueraDeTodoTablero", 7000, -1, nullptr, Rechazo::FueraDeProtoboard},
                      CasoDeChip{"PasaDelBorde", 7000, Arriba(58, 4), nullptr, Rechazo::PasaDelBorde},
                      CasoDeChip{"DieciseisPinesPasanDelBorde", 7133, Arriba(57, 4), nullptr, Rechazo::PasaDelBorde},
                      CasoDeChip{"FilaD", 7000, Arriba(9, 3), nullptr, Rechazo::NoCruzaCanal},
                      CasoDeChip{"FilaF", 7000, Abajo(0, 0), nullptr, Rechazo::NoCruzaCanal},
                      CasoDeChip{"Riel", 7000, RielSuperior(0, 0), nullptr, Rechazo::NoCruzaCanal},
                      CasoDeChip{"CableBajoUnaPata", 7000, Arriba(4, 4),
                                 [](Mesa& mesa) { ASSERT_TRUE(Cablea(H(mesa, Abajo(6, 0)), H(mesa, Abajo(30, 0)))); }, Rechazo::HuecosOcupados},
                      CasoDeChip{"SobreOtroChip", 7000, Arriba(3, 4), [](Mesa& mesa) { ASSERT_GE(Enchufa(mesa, 7000, P(mesa), 0), 0); },
                                 Rechazo::HuecosOcupados},
                      // pin 3 (an output) would land in column 3, row F, wired to the positive terminal
                      CasoDeChip{"SalidaSobreElPositivo", 7000, Arriba(0, 4),
                                 [](Mesa& mesa) { ASSERT_TRUE(Cablea(Fuente(mesa, 0), H(mesa, Abajo(2, 4)))); }, Rechazo::DosSalidas}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Operaciones, SoloSeFabricanLosChipsDelCatalogo) {
  // An unknown code creates nothing; a known one adds a loose chip that is not plugged in.
  EXPECT_EQ(CreaComponente(mesa, 1234), Rechazo::CodigoDesconocido);
  EXPECT_EQ(mesa.componentes.Cuantos(), 0);
  EXPECT_EQ(CreaComponente(mesa, 7004), Rechazo::Ninguno);  // the 7404
  ASSERT_EQ(mesa.componentes.Cuantos(), 1);
  EXPECT_EQ(mesa.componentes[0].Codigo(), 7004);
  EXPECT_FALSE(mesa.componentes[0].EstaInsertado());
}

TEST_F(Operaciones, MoverUnChipLoSacaDeSusHuecosYLoEnchufaEnLosNuevos) {
  const int k = Enchufa(mesa, 7000, *p, 0);
  ASSERT_GE(k, 0);
  Componente& chip = mesa.componentes[k];
  const Punto d = chip.Desplazamiento();
  const Punto destino = Centro(*p, Arriba(20, 4));
  // The move frees the old holes of pin 14 (Arriba(0, 4)) and pin 1 (Abajo(0, 0)). The old output
  // column gets its original type back, and the output column follows pin 3 from column 2 to
  // column 22.
  ASSERT_EQ(MueveComponente(mesa, chip, {destino.x - d.x, destino.y - d.y}), Rechazo::Ninguno);
  EXPECT_TRUE(H(mesa, Arriba(0, 4))->EstaLibre());
  EXPECT_TRUE(H(mesa, Abajo(0, 0))->EstaLibre());
  EXPECT_EQ(H(mesa, Abajo(2, 4))->TipoOriginal(), 'F');  // the old output column is free again
  EXPECT_EQ(chip.DireccionDeCasilla(14), H(mesa, Arriba(20, 4)));
  EXPECT_EQ(H(mesa, Abajo(22, 4))->Tipo(), 'S');
  EXPECT_TRUE(chip.EstaInsertado());

  // Off the breadboard it waits at its place, not plugged in.
  EXPECT_EQ(MueveComponente(mesa, chip, {1900, 1400}), Rechazo::FueraDeProtoboard);
  EXPECT_TRUE(p->EstaLimpio());
  EXPECT_EQ(chip.Ubicacion(), (Punto{20, 40}));
}

TEST_F(Operaciones, ConElModuloEncendidoLosChipsNoSeTocan) {
  const int k = Enchufa(mesa, 7000, *p, 0);
  ASSERT_GE(k, 0);
  Componente& chip = mesa.componentes[k];
  const Punto antes = chip.Ubicacion();
  // With the module on, every chip edit is refused before anything happens, so the chip keeps both
  // its place and its holes.
  mesa.bON = true;
  EXPECT_EQ(LevantaComponente(mesa, chip), Rechazo::ModuloEncendido);
  EXPECT_EQ(MueveComponente(mesa, chip, {900, 900}), Rechazo::ModuloEncendido);
  EXPECT_EQ(EliminaComponente(mesa, k), Rechazo::ModuloEncendido);
  EXPECT_EQ(mesa.componentes.Cuantos(), 1);
  EXPECT_EQ(chip.Ubicacion(), antes);
  EXPECT_EQ(chip.DireccionDeCasilla(14), H(mesa, Arriba(0, 4)));
}

TEST_F(Operaciones, LevantarUnChipLoSacaDeSusHuecos) {
  const int k = Enchufa(mesa, 7000, *p, 0);
  ASSERT_GE(k, 0);
  // Lifting leaves the breadboard clean and the chip with no hole recorded, even for pin 1.
  ASSERT_EQ(LevantaComponente(mesa, mesa.componentes[k]), Rechazo::Ninguno);
  EXPECT_TRUE(p->EstaLimpio());
  EXPECT_FALSE(mesa.componentes[k].TieneCasilla(1));
}

TEST_F(Operaciones, BorrarUnChipLiberaSusHuecos) {
  ASSERT_GE(Enchufa(mesa, 7000, *p, 0), 0);
  const int k = Enchufa(mesa, 7004, *p, 10);
  ASSERT_GE(k, 0);
  // With two chips, indices -1 and 2 are out of range. Deleting index 0 shifts the 7404 down to
  // index 0, restores the first chip's output column to type 'F', and leaves the second chip's
  // holes taken.
  for (int indice : {-1, 2}) EXPECT_EQ(EliminaComponente(mesa, indice), Rechazo::NoExiste) << indice;
  ASSERT_EQ(EliminaComponente(mesa, 0), Rechazo::Ninguno);
  ASSERT_EQ(mesa.componentes.Cuantos(), 1);
  EXPECT_EQ(mesa.componentes[0].Codigo(), 7004);
  EXPECT_TRUE(H(mesa, Arriba(0, 4))->EstaLibre());
  EXPECT_EQ(H(mesa, Abajo(2, 4))->Tipo(), 'F');
  EXPECT_FALSE(H(mesa, Arriba(10, 4))->EstaLibre());
}

// ---- Boards ----

TEST_F(Operaciones, MoverUnTableroLlevaSusChipsYLosExtremosDeSusCables) {
  const int k = Enchufa(mesa, 7000, *p, 0);
  ASSERT_GE(k, 0);
  ASSERT_EQ(TiendeCable(mesa, Fuente(mesa, 1), H(mesa, RielSuperior(0, 3)), Dibujo(*mesa.fuentedc, 1, *p, RielSuperior(0, 3))),
            Rechazo::Ninguno);
  const Punto chip = mesa.componentes[k].Ubicacion();
  const Cable antes = mesa.cables.lista[0];
  // The corner moves by (+30, +40) from (200, 100). Chips and wire ends on this board shift by the
  // same amount, while the end on the supply stays.
  ASSERT_EQ(MueveTablero(mesa, *p, {230, 140}), Rechazo::Ninguno);
  EXPECT_EQ(p->EsquinaX(), 230);
  EXPECT_EQ(p->EsquinaY(), 140);
  EXPECT_EQ(mesa.componentes[k].Ubicacion(), (Punto{chip.x + 30, chip.y + 40}));
  const Cable& despues = mesa.cables.lista[0];
  EXPECT_EQ(despues.P(0), antes.P(0));  // the supply stayed
  EXPECT_EQ(despues.P(5), (Punto{antes.P(5).x + 30, antes.P(5).y + 40}));
  // The moved wire end still lands exactly on the hole it was joined to.
  EXPECT_EQ(BuscaPuerto(mesa, despues.P(5)).puerto, H(mesa, RielSuperior(0, 3)));
}

TEST_F(Operaciones, UnTableroNoSeMueveEncendidoNiFueraDeLaMesa) {
  mesa.bON = true;
  EXPECT_EQ(MueveTablero(mesa, *p, {500, 500}), Rechazo::ModuloEncendido);
  EXPECT_EQ(p->EsquinaX(), 200);
  mesa.bON = false;
  // A breadboard that was never put on the table is unknown to both edits.
  Protoboard suelta;
  EXPECT_EQ(MueveTablero(mesa, suelta, {500, 500}), Rechazo::NoExiste);
  EXPECT_EQ(RetiraTablero(mesa, suelta), Rechazo::NoExiste);
}

struct CasoDeRetiro {
  const char* nombre;
  std::function<Tablero&(Mesa&)> tablero;
  std::function<void(Mesa&)> prepara;
  Rechazo esperado;
  // Whether the table's board count stays the same after the attempt. The clock stays listed even
  // when its removal succeeds.
  bool sigueEnLaMesa;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CasoDeRetiro& c, std::ostream* os) { *os << c.nombre; }

class RetirarTablero : public Operaciones, public ::testing::WithParamInterface<CasoDeRetiro> {};

TEST_P(RetirarTablero, SoloSeRetiraUnTableroLimpio) {
  const CasoDeRetiro& c = GetParam();
  if (c.prepara) c.prepara(mesa);
  Tablero& t = c.tablero(mesa);
  const size_t antes = mesa.tablero.size();
  EXPECT_EQ(RetiraTablero(mesa, t), c.esperado);
  EXPECT_EQ(mesa.tablero.size(), c.sigueEnLaMesa ? antes : antes - 1);
}

// H(mesa, 0) is hole 0, the same as Arriba(0, 0).
INSTANTIATE_TEST_SUITE_P(
    Casos, RetirarTablero,
    ::testing::Values(
        CasoDeRetiro{"ProtoboardVacia", P, nullptr, Rechazo::Ninguno, false},
        CasoDeRetiro{"ProtoboardConCable", P, [](Mesa& mesa) { ASSERT_TRUE(Cablea(H(mesa, 0), H(mesa, Arriba(9, 0)))); },
                     Rechazo::TableroOcupado, true},
        CasoDeRetiro{"ProtoboardConChip", P, [](Mesa& mesa) { ASSERT_GE(Enchufa(mesa, 7000, P(mesa), 0), 0); }, Rechazo::TableroOcupado,
                     true},
        CasoDeRetiro{"ConElModuloEncendido", P, [](Mesa& mesa) { mesa.bON = true; }, Rechazo::ModuloEncendido, true},
        CasoDeRetiro{"LaFuente", [](Mesa& mesa) -> Tablero& { return *mesa.fuentedc; }, nullptr, Rechazo::TableroFijo, true},
        CasoDeRetiro{"ElRelojSoloSeOculta", [](Mesa& mesa) -> Tablero& { return *mesa.reloj; }, nullptr, Rechazo::Ninguno, true},
        CasoDeRetiro{"ElRelojConCable", [](Mesa& mesa) -> Tablero& { return *mesa.reloj; },
                     [](Mesa& mesa) { ASSERT_TRUE(Cablea(mesa.reloj->DireccionDePuerto(0), H(mesa, Arriba(9, 0)))); },
                     Rechazo::TableroOcupado, true}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Operaciones, RetirarElRelojLoOcultaYElMenuLoVuelveAMostrar) {
  auto& reloj = static_cast<TableroDeTemporizadores&>(*mesa.reloj);
  // After initialisation the clock starts hidden; showing it puts it at (100, 400), and asking
  // again while it is visible is refused.
  EXPECT_EQ(MuestraReloj(mesa), Rechazo::Ninguno);
  EXPECT_TRUE(reloj.EstaVisible());
  EXPECT_EQ(reloj.EsquinaX(), 100);
  EXPECT_EQ(reloj.EsquinaY(), 400);
  EXPECT_EQ(MuestraReloj(mesa), Rechazo::RelojVisible);
  ASSERT_EQ(MueveTablero(mesa, reloj, {300, 600}), Rechazo::Ninguno);
  // Removing the clock only hides it: mesa.reloj keeps the same object, and showing it again puts
  // it back at (100, 400) rather than where it was moved.
  ASSERT_EQ(RetiraTablero(mesa, reloj), Rechazo::Ninguno);
  EXPECT_FALSE(reloj.EstaVisible());
  EXPECT_EQ(mesa.reloj, &reloj);
  EXPECT_EQ(MuestraReloj(mesa), Rechazo::Ninguno);
  EXPECT_EQ(reloj.EsquinaX(), 100);
}

TEST_F(Operaciones, SinFuenteNiRelojNoHayNadaQueConmutarNiMostrar) {
  // After LimpiaMesa the table has no supply and no clock, so switching power on and showing the
  // clock both fail, and bON stays false.
  LimpiaMesa(mesa);
  EXPECT_EQ(ConmutaEncendido(mesa).rechazo, Rechazo::SinFuente);
  EXPECT_FALSE(mesa.bON);
  EXPECT_EQ(MuestraReloj(mesa), Rechazo::NoExiste);
}

TEST_F(Operaciones, ConmutarLaFuenteEnciendeYApaga) {
  EXPECT_EQ(ConmutaEncendido(mesa).rechazo, Rechazo::Ninguno);
  EXPECT_TRUE(mesa.bON);
  EXPECT_EQ(ConmutaEncendido(mesa).rechazo, Rechazo::Ninguno);
  EXPECT_FALSE(mesa.bON);
}

// ---- The port under a point ----

TEST_F(Operaciones, ElPuertoBajoUnPuntoDaSuTableroYSuCentro) {
  const Punto c = Centro(*p, Abajo(7, 2));
  // A point a few units off the hole's centre, here (+2, −3), still finds that hole and reports
  // its exact centre. A point on no board gives null for both the port and the board.
  const PuertoEnMesa en = BuscaPuerto(mesa, {c.x + 2, c.y - 3});
  EXPECT_EQ(en.puerto, H(mesa, Abajo(7, 2)));
  EXPECT_EQ(en.tablero, p);
  EXPECT_EQ(en.centro, c);
  const PuertoEnMesa nada = BuscaPuerto(mesa, {1900, 1400});
  EXPECT_EQ(nada.puerto, nullptr);
  EXPECT_EQ(nada.tablero, nullptr);
}

// ---- Texts ----

TEST(TextosDeRechazo, CadaMotivoTieneSuPropioTextoEnCastellano) {
  EXPECT_STREQ(TextoDeRechazo(Rechazo::Ninguno), "");
  EXPECT_STREQ(TextoDeRechazo(Rechazo::TableroOcupado), "Primero debe retirar los cables y componentes.");
  std::set<std::string> vistos;
  // The loop assumes the refusal reasons run with no gaps from ModuloEncendido to NoExiste. Every
  // one must have a text that is non-empty, unlike any other, and ends in a period; a reason added
  // outside that range escapes this check.
  for (int r = static_cast<int>(Rechazo::ModuloEncendido); r <= static_cast<int>(Rechazo::NoExiste); ++r) {
    const std::string texto = TextoDeRechazo(static_cast<Rechazo>(r));
    EXPECT_FALSE(texto.empty()) << r;
    EXPECT_TRUE(vistos.insert(texto).second) << texto;
    EXPECT_EQ(texto.back(), '.') << texto;
  }
}

}  // namespace
