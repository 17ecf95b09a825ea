// Board geometry: hit tests of terminals, handles and controls, the port
// layout a board is built with, and its node numbering.
#include <set>
#include <string>
#include <vector>

#include "comun.h"

using namespace tableros;

namespace {

// Every case adds these to its board-relative point and the board is placed here, so a hit test
// that ignored the board's corner would land on the wrong square and fail.
constexpr int kEsquinaX = 130, kEsquinaY = 270;  // boards lie away from the origin

// One probe of PuertoEn: a point given from the board's corner, the port index expected there, and
// the centre, also from the corner, that the board must then report. centro is left empty for a
// miss.
struct CasoPuerto {
  int tipo;
  int x, y;    // relative to the board's corner
  int puerto;  // -1: none
  Punto centro;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CasoPuerto& c, std::ostream* os) { *os << c.tipo << ' ' << c.x << ' ' << c.y << ' ' << c.puerto; }

// Test names join the kind's name with the probe's x and y by underscores; within each
// instantiation the points differ, so the names stay unique.
std::string NombrePuerto(const testing::TestParamInfo<CasoPuerto>& i) {
  return std::string(NombreDeTipo(i.param.tipo)) + "_" + std::to_string(i.param.x) + "_" + std::to_string(i.param.y);
}

class PuertoEn : public testing::TestWithParam<CasoPuerto> {};

// Port 0 is hit first so CentroX and CentroY hold a known value; then the case point is probed. A
// miss must return null and leave that centre as it was, and a hit must give the expected index
// and move the centre to the case's square.
TEST_P(PuertoEn, DevuelveElPuertoYSuCentro) {
  const CasoPuerto& c = GetParam();
  auto t = Nuevo(c.tipo);
  t->UbicaEn(kEsquinaX, kEsquinaY);
  // A previous hit leaves a known centre, which a miss must keep.
  const Punto previo = CentroDePuerto(c.tipo, 0);
  ASSERT_EQ(t->PuertoEn(kEsquinaX + previo.x, kEsquinaY + previo.y), t->DireccionDePuerto(0));
  const Puerto* p = t->PuertoEn(kEsquinaX + c.x, kEsquinaY + c.y);
  if (c.puerto < 0) {
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(t->CentroX(), kEsquinaX + previo.x);
    EXPECT_EQ(t->CentroY(), kEsquinaY + previo.y);
    return;
  }
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Indice(), c.puerto);
  EXPECT_EQ(t->CentroX(), kEsquinaX + c.centro.x);
  EXPECT_EQ(t->CentroY(), kEsquinaY + c.centro.y);
}

// Eight LED terminals 20 pixels apart from centre (46, 44), port 7 at 186 = 46 + 7 × 20; the cases
// bound port 0's square at x 42 to 51 and y 40 to 48, so 52 to 61 is a gap. Port 8 stands apart at
// (11, 37) with a 9-pixel square, x 7 to 15 and y 33 to 41.
INSTANTIATE_TEST_SUITE_P(Leds, PuertoEn,
                         testing::Values(CasoPuerto{kLeds, 42, 40, 0, {46, 44}}, CasoPuerto{kLeds, 51, 48, 0, {46, 44}},
                                         CasoPuerto{kLeds, 52, 44, -1, {}}, CasoPuerto{kLeds, 61, 44, -1, {}},
                                         CasoPuerto{kLeds, 62, 44, 1, {66, 44}},
                                         CasoPuerto{kLeds, 190, 44, 7, {186, 44}}, CasoPuerto{kLeds, 191, 44, -1, {}},
                                         CasoPuerto{kLeds, 46, 39, -1, {}}, CasoPuerto{kLeds, 46, 49, -1, {}},
                                         CasoPuerto{kLeds, 7, 33, 8, {11, 37}}, CasoPuerto{kLeds, 15, 41, 8, {11, 37}},
                                         CasoPuerto{kLeds, 6, 37, -1, {}}, CasoPuerto{kLeds, 16, 37, -1, {}},
                                         CasoPuerto{kLeds, 11, 32, -1, {}}, CasoPuerto{kLeds, 11, 42, -1, {}}),
                         NombrePuerto);

// Three ports a column, rows 13 pixels apart (11, 24, 37) and columns 19 apart, with 9-pixel
// squares: port 0 spans x 52 to 60, so 61 misses, and port 23 is column 7, row 2, at 56 + 7 × 19 =
// 189. Ports 24 and 25 stand apart at (15, 11) and (15, 69).
INSTANTIATE_TEST_SUITE_P(
    Interruptores, PuertoEn,
    testing::Values(CasoPuerto{kInterruptores, 52, 7, 0, {56, 11}}, CasoPuerto{kInterruptores, 60, 15, 0, {56, 11}},
                    CasoPuerto{kInterruptores, 61, 11, -1, {}}, CasoPuerto{kInterruptores, 70, 11, -1, {}},
                    CasoPuerto{kInterruptores, 71, 11, 3, {75, 11}}, CasoPuerto{kInterruptores, 56, 16, -1, {}},
                    CasoPuerto{kInterruptores, 56, 19, -1, {}}, CasoPuerto{kInterruptores, 56, 20, 1, {56, 24}},
                    CasoPuerto{kInterruptores, 56, 33, 2, {56, 37}}, CasoPuerto{kInterruptores, 193, 41, 23, {189, 37}},
                    CasoPuerto{kInterruptores, 194, 41, -1, {}}, CasoPuerto{kInterruptores, 56, 42, -1, {}},
                    CasoPuerto{kInterruptores, 11, 7, 24, {15, 11}}, CasoPuerto{kInterruptores, 19, 15, 24, {15, 11}},
                    CasoPuerto{kInterruptores, 10, 11, -1, {}}, CasoPuerto{kInterruptores, 20, 11, -1, {}},
                    CasoPuerto{kInterruptores, 15, 65, 25, {15, 69}}, CasoPuerto{kInterruptores, 15, 73, 25, {15, 69}},
                    CasoPuerto{kInterruptores, 15, 74, -1, {}}, CasoPuerto{kInterruptores, 15, 64, -1, {}}),
    NombrePuerto);

// One column in two groups of four, 13 pixels apart: ports 0 to 3 from y 14 to 53, then a gap (58
// to 69 miss) and ports 4 to 7 from 74 to 113; each square is 9 pixels wide, x 57 to 65.
INSTANTIATE_TEST_SUITE_P(
    FuenteDC, PuertoEn,
    testing::Values(CasoPuerto{kFuenteDC, 57, 10, 0, {61, 14}}, CasoPuerto{kFuenteDC, 65, 18, 0, {61, 14}},
                    CasoPuerto{kFuenteDC, 61, 19, -1, {}}, CasoPuerto{kFuenteDC, 61, 22, -1, {}},
                    CasoPuerto{kFuenteDC, 61, 23, 1, {61, 27}}, CasoPuerto{kFuenteDC, 61, 57, 3, {61, 53}},
                    CasoPuerto{kFuenteDC, 61, 58, -1, {}}, CasoPuerto{kFuenteDC, 61, 69, -1, {}},
                    CasoPuerto{kFuenteDC, 61, 70, 4, {61, 74}}, CasoPuerto{kFuenteDC, 61, 117, 7, {61, 113}},
                    CasoPuerto{kFuenteDC, 61, 118, -1, {}}, CasoPuerto{kFuenteDC, 56, 14, -1, {}},
                    CasoPuerto{kFuenteDC, 66, 14, -1, {}}),
    NombrePuerto);

// Same three-row columns as the switch board but 38 pixels apart, so port 3 sits at x 97 and port
// 11 at 59 + 3 × 38 = 173; ports 12 and 13 stand apart at (15, 11) and (15, 69).
INSTANTIATE_TEST_SUITE_P(
    Temporizadores, PuertoEn,
    testing::Values(CasoPuerto{kTemporizadores, 55, 7, 0, {59, 11}}, CasoPuerto{kTemporizadores, 63, 15, 0, {59, 11}},
                    CasoPuerto{kTemporizadores, 64, 11, -1, {}}, CasoPuerto{kTemporizadores, 92, 11, -1, {}},
                    CasoPuerto{kTemporizadores, 93, 11, 3, {97, 11}}, CasoPuerto{kTemporizadores, 59, 20, 1, {59, 24}},
                    CasoPuerto{kTemporizadores, 177, 41, 11, {173, 37}}, CasoPuerto{kTemporizadores, 178, 41, -1, {}},
                    CasoPuerto{kTemporizadores, 11, 7, 12, {15, 11}}, CasoPuerto{kTemporizadores, 15, 73, 13, {15, 69}},
                    CasoPuerto{kTemporizadores, 10, 11, -1, {}}, CasoPuerto{kTemporizadores, 20, 69, -1, {}}),
    NombrePuerto);

// A timer board that has not been shown answers neither at any terminal centre nor at its handle;
// Muestra makes the handle at (3, 40) answer, and Oculta turns visibility back off.
TEST(PuertoEnReloj, OcultoNoOfreceTerminalesNiMarcador) {
  TableroDeTemporizadores t;
  t.UbicaEn(kEsquinaX, kEsquinaY);
  for (int i = 0; i < TableroDeTemporizadores::kPuertos; ++i) {
    const Punto c = TableroDeTemporizadores::CentroDePuerto(i);
    EXPECT_EQ(t.PuertoEn(kEsquinaX + c.x, kEsquinaY + c.y), nullptr) << i;
  }
  EXPECT_FALSE(t.MarcadorEn(kEsquinaX + 3, kEsquinaY + 40));
  t.Muestra();
  EXPECT_TRUE(t.MarcadorEn(kEsquinaX + 3, kEsquinaY + 40));
  t.Oculta();
  EXPECT_FALSE(t.EstaVisible());
}

// A point from the board's corner and whether MarcadorEn must report the handle there.
struct CasoPunto {
  int tipo;
  int x, y;
  bool esperado;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CasoPunto& c, std::ostream* os) { *os << c.tipo << ' ' << c.x << ' ' << c.y << ' ' << c.esperado; }

class MarcadorEn : public testing::TestWithParam<CasoPunto> {};

TEST_P(MarcadorEn, Asa) {
  const CasoPunto& c = GetParam();
  auto t = Nuevo(c.tipo);
  t->UbicaEn(kEsquinaX, kEsquinaY);
  EXPECT_EQ(t->MarcadorEn(kEsquinaX + c.x, kEsquinaY + c.y), c.esperado)
      << NombreDeTipo(c.tipo) << " (" << c.x << ", " << c.y << ")";
}

// The cases bound each handle: on the LED board x 98 to 111 and y 0 to 5; on the switch and timer
// boards one strip each side, x 0 to 6 and 199 to 205, y 33 to 47, with the middle (100, 40)
// outside; on the supply, x 1 to 9 and y 52 to 68.
INSTANTIATE_TEST_SUITE_P(
    Todos, MarcadorEn,
    testing::Values(CasoPunto{kLeds, 98, 0, true}, CasoPunto{kLeds, 111, 5, true}, CasoPunto{kLeds, 97, 0, false},
                    CasoPunto{kLeds, 112, 0, false}, CasoPunto{kLeds, 98, 6, false},
                    CasoPunto{kInterruptores, 0, 33, true}, CasoPunto{kInterruptores, 6, 47, true},
                    CasoPunto{kInterruptores, 7, 40, false}, CasoPunto{kInterruptores, 199, 33, true},
                    CasoPunto{kInterruptores, 205, 47, true}, CasoPunto{kInterruptores, 198, 40, false},
                    CasoPunto{kInterruptores, 0, 32, false}, CasoPunto{kInterruptores, 0, 48, false},
                    CasoPunto{kTemporizadores, 0, 33, true}, CasoPunto{kTemporizadores, 205, 47, true},
                    CasoPunto{kTemporizadores, 7, 40, false}, CasoPunto{kTemporizadores, 100, 40, false},
                    CasoPunto{kFuenteDC, 0, 60, false}, CasoPunto{kFuenteDC, 1, 60, true},
                    CasoPunto{kFuenteDC, 9, 52, true}, CasoPunto{kFuenteDC, 9, 68, true},
                    CasoPunto{kFuenteDC, 10, 60, false}, CasoPunto{kFuenteDC, 5, 51, false},
                    CasoPunto{kFuenteDC, 5, 69, false}));

// A probe of EntradaEn: a point from the corner, whether it must hit a control, and, for the
// switch board only, which switch must be selected afterwards.
struct CasoEntrada {
  int tipo;
  int x, y;
  bool esperado;
  int seleccionado;  // for the switch board: the switch now selected
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CasoEntrada& c, std::ostream* os) {
  *os << c.tipo << ' ' << c.x << ' ' << c.y << ' ' << c.esperado << ' ' << c.seleccionado;
}

class EntradaEn : public testing::TestWithParam<CasoEntrada> {};

// Only the switch board keeps a selection, so only it is primed and checked: a hit moves the
// selection to the switch under the point, and a miss must leave switch 4 selected.
TEST_P(EntradaEn, Control) {
  const CasoEntrada& c = GetParam();
  auto t = Nuevo(c.tipo);
  t->UbicaEn(kEsquinaX, kEsquinaY);
  if (c.tipo == kInterruptores) {
    // Switch k's lever starts at x 48 + 19k, so 48 + 76 = 124 at y 50 falls on switch 4.
    ASSERT_TRUE(t->EntradaEn(kEsquinaX + 48 + 19 * 4, kEsquinaY + 50));  // selects switch 4
  }
  EXPECT_EQ(t->EntradaEn(kEsquinaX + c.x, kEsquinaY + c.y), c.esperado) << "(" << c.x << ", " << c.y << ")";
  if (c.tipo == kInterruptores) {
    EXPECT_EQ(static_cast<TableroDeInterruptores&>(*t).Seleccionado(), c.seleccionado) << "a miss keeps the selection";
  }
}

// Each lever is a 15 × 28 area: switch 0 at x 48 to 62, y 47 to 74, then a gap (63 to 66) before
// switch 1 at 67; switch 7 runs 181 to 195. The supply's one lever spans x 24 to 38, y 62 to 89.
// The LED and timer boards have no control, even at a terminal centre.
INSTANTIATE_TEST_SUITE_P(
    Todos, EntradaEn,
    testing::Values(CasoEntrada{kInterruptores, 48, 47, true, 0}, CasoEntrada{kInterruptores, 62, 74, true, 0},
                    CasoEntrada{kInterruptores, 63, 60, false, 4}, CasoEntrada{kInterruptores, 66, 60, false, 4},
                    CasoEntrada{kInterruptores, 67, 60, true, 1}, CasoEntrada{kInterruptores, 181, 60, true, 7},
                    CasoEntrada{kInterruptores, 195, 60, true, 7}, CasoEntrada{kInterruptores, 196, 60, false, 4},
                    CasoEntrada{kInterruptores, 50, 46, false, 4}, CasoEntrada{kInterruptores, 50, 75, false, 4},
                    CasoEntrada{kFuenteDC, 24, 62, true, 0}, CasoEntrada{kFuenteDC, 38, 89, true, 0},
                    CasoEntrada{kFuenteDC, 23, 62, false, 0}, CasoEntrada{kFuenteDC, 39, 62, false, 0},
                    CasoEntrada{kFuenteDC, 24, 61, false, 0}, CasoEntrada{kFuenteDC, 24, 90, false, 0},
                    CasoEntrada{kLeds, 46, 20, false, 0}, CasoEntrada{kTemporizadores, 59, 11, false, 0}));

// The layout every kind builds: port count, kind code, counts, and per port
// its original type and strip (as "first..last" of the strip).
struct Disposicion {
  int tipo;
  int puertos, entradas, salidas;
  std::vector<std::string> puertosEsperados;  // "T a s" per port: type, before, after
  int nodos;                                  // node numbers reserved
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Disposicion& c, std::ostream* os) {
  *os << c.tipo << ' ' << c.puertos << ' ' << c.entradas << ' ' << c.salidas << ' ' << c.nodos;
}

// Expected entries for column strips of three: row f has f ports before it and 2 − f after, so one
// column of 'S' gives "S 0 2", "S 1 1", "S 2 0".
std::vector<std::string> Columnas(int columnas, char tipo) {
  std::vector<std::string> r;
  for (int c = 0; c < columnas; ++c)
    for (int f = 0; f < 3; ++f)
      r.push_back(std::string(1, tipo) + " " + std::to_string(f) + " " + std::to_string(2 - f));
  return r;
}

// Takes a by value and appends b to it, returning the joined list for a table entry.
std::vector<std::string> Mas(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class Construccion : public testing::TestWithParam<Disposicion> {};

// Builds a board of each kind and checks its declared counts, then walks every port: its index,
// its original type with how many ports come before and after it on its strip, and that a new port
// keeps its original type, reads 'Z' and is free.
TEST_P(Construccion, PuertosTirasYContadores) {
  const Disposicion& d = GetParam();
  auto t = Nuevo(d.tipo);
  EXPECT_EQ(t->Tipo(), d.tipo);
  ASSERT_EQ(t->NumeroDePuertos(), d.puertos);
  EXPECT_EQ(t->NumeroDeEntradas(), d.entradas);
  EXPECT_EQ(t->NumeroDeSalidas(), d.salidas);
  // Guards the loop below: a table shorter than the port count would be indexed past its end.
  ASSERT_EQ(static_cast<int>(d.puertosEsperados.size()), d.puertos);
  for (int i = 0; i < d.puertos; ++i) {
    const Puerto& p = *t->DireccionDePuerto(i);
    EXPECT_EQ(p.Indice(), i);
    const std::string real = std::string(1, p.TipoOriginal()) + " " + std::to_string(p.NumeroDeAnteriores()) + " " +
                             std::to_string(p.NumeroDeSiguientes());
    EXPECT_EQ(real, d.puertosEsperados[i]) << "port " << i;
    EXPECT_EQ(p.Tipo(), p.TipoOriginal());
    EXPECT_EQ(p.Estado(), 'Z');
    EXPECT_TRUE(p.EstaLibre());
  }
  for (int i = 0; i <= d.entradas; ++i) EXPECT_EQ(t->EstadoDeEntrada(i), 0) << "every control starts off";
  EXPECT_TRUE(t->EstaLimpio());
}

// Define places the board with base node 40 and identifier 7. Because the set of nodes its ports
// use has exactly nodos members, the lowest 40 and the highest 40 + nodos − 1, those nodes are
// exactly the contiguous range from the base, with no gap and nothing past the reservation.
TEST_P(Construccion, NumeraSusNodosSinSalirseDeSuReserva) {
  const Disposicion& d = GetParam();
  auto t = Nuevo(d.tipo);
  t->Define(kEsquinaX, kEsquinaY, 10, 10, 40, 7);
  EXPECT_EQ(t->NodoBase(), 40);
  EXPECT_EQ(t->Identificador(), 7);
  EXPECT_EQ(t->EsquinaX(), kEsquinaX);
  std::set<int> usados;
  for (int i = 0; i < d.puertos; ++i) usados.insert(t->DireccionDePuerto(i)->Nodo());
  EXPECT_EQ(static_cast<int>(usados.size()), d.nodos);
  EXPECT_EQ(*usados.begin(), 40);
  EXPECT_EQ(*usados.rbegin(), 40 + d.nodos - 1);
}

// Ports sharing a strip share a node: the switch board's 8 columns of three plus 2 lone ports give
// 10 nodes, the timer board's 4 columns plus 2 give 6, the supply's two strips of four give 2, and
// each of the LED board's 9 ports has its own.
INSTANTIATE_TEST_SUITE_P(
    Todos, Construccion,
    testing::Values(
        Disposicion{
            kLeds, 9, 0, 8, {"E 0 0", "E 0 0", "E 0 0", "E 0 0", "E 0 0", "E 0 0", "E 0 0", "E 0 0", "F 0 0"}, 9},
        Disposicion{kInterruptores, 26, 8, 0, Mas(Columnas(8, 'S'), {"F 0 0", "F 0 0"}), 10},
        Disposicion{kFuenteDC, 8, 2, 2, {"V 0 3", "V 1 2", "V 2 1", "V 3 0", "G 0 3", "G 1 2", "G 2 1", "G 3 0"}, 2},
        Disposicion{kTemporizadores, 14, 0, 4, Mas(Columnas(4, 'S'), {"F 0 0", "F 0 0"}), 6}),
    [](const testing::TestParamInfo<Disposicion>& i) { return std::string(NombreDeTipo(i.param.tipo)); });

struct CasoNodo {
  int tipo;
  int puerto;
  int nodo;  // with base node 20
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CasoNodo& c, std::ostream* os) { *os << c.tipo << ' ' << c.puerto << ' ' << c.nodo; }

class Numeracion : public testing::TestWithParam<CasoNodo> {};

// Only the base node is set, with no Define. Nodes count up from the base one per strip: switch
// port 23 is in column 23 / 3 = 7, node 27, ports 24 and 25 take 28 and 29, and the supply's ports
// 0 to 3 share 20 while 4 to 7 share 21.
TEST_P(Numeracion, NodoDeCadaTerminal) {
  const CasoNodo& c = GetParam();
  auto t = Nuevo(c.tipo);
  t->NodoBase(20);
  EXPECT_EQ(t->DireccionDePuerto(c.puerto)->Nodo(), c.nodo) << NombreDeTipo(c.tipo) << " port " << c.puerto;
}

INSTANTIATE_TEST_SUITE_P(Todos, Numeracion,
                         testing::Values(CasoNodo{kLeds, 0, 20}, CasoNodo{kLeds, 7, 27}, CasoNodo{kLeds, 8, 28},
                                         CasoNodo{kInterruptores, 0, 20}, CasoNodo{kInterruptores, 2, 20},
                                         CasoNodo{kInterruptores, 3, 21}, CasoNodo{kInterruptores, 23, 27},
                                         CasoNodo{kInterruptores, 24, 28}, CasoNodo{kInterruptores, 25, 29},
                                         CasoNodo{kFuenteDC, 0, 20}, CasoNodo{kFuenteDC, 3, 20},
                                         CasoNodo{kFuenteDC, 4, 21}, CasoNodo{kFuenteDC, 7, 21},
                                         CasoNodo{kTemporizadores, 1, 20}, CasoNodo{kTemporizadores, 11, 23},
                                         CasoNodo{kTemporizadores, 12, 24}, CasoNodo{kTemporizadores, 13, 25}));

}  // namespace

namespace {

// The grid of terminal squares every board describes its terminals with.
struct CasoRejilla {
  // A probe of a Terminales grid on its own: a and b are a point in the board's coordinates, and
  // nombre names the case in listings.
  const char* nombre;
  Terminales rejilla;
  int a, b;    // board point
  int puerto;  // -1: none
  Punto centro;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CasoRejilla& c, std::ostream* os) { *os << c.nombre; }

class RejillaDeTerminales : public testing::TestWithParam<CasoRejilla> {};

// PuertoEn must report the index and write the square's centre only on a hit; CentroDe then has to
// map that index back to the same centre, so the two directions agree.
TEST_P(RejillaDeTerminales, PuertoYCentroEnAmbosSentidos) {
  const CasoRejilla& c = GetParam();
  // A sentinel outside the grid, so a write on a miss shows up.
  Punto centro{-1, -1};
  EXPECT_EQ(c.rejilla.PuertoEn(c.a, c.b, centro), c.puerto);
  if (c.puerto < 0) {
    EXPECT_EQ(centro, (Punto{-1, -1})) << "a miss leaves the centre alone";
    return;
  }
  EXPECT_EQ(centro, c.centro);
  Punto inverso{};
  ASSERT_TRUE(c.rejilla.CentroDe(c.puerto, inverso));
  EXPECT_EQ(inverso, c.centro);
}

// Column-major (3 ports a column) with 10-pixel squares, and row-major rails
// (60 ports a row) with 9-pixel ones.
constexpr Terminales kColumnas{
    .origen = {52, 7}, .columnas = 8, .filas = 3, .paso = {19, 13}, .sensible = {10, 10}, .porColumna = 3};
// The rails give only origin, size, first index and strides; the cases bear out a 13-pixel step
// each way and 9-pixel squares. The port index is first + column × porColumna + row × porFila:
// (62, 23) is column (62 − 49) / 13 = 1, row (23 − 10) / 13 = 1, so 640 + 1 + 60 = 701, centre
// (66, 27).
constexpr Terminales kRieles{
    .origen = {49, 10}, .columnas = 60, .filas = 2, .primero = 640, .porColumna = 1, .porFila = 60};

// kColumnas worked: (71, 33) is column (71 − 52) / 19 = 1, row (33 − 7) / 13 = 2, so port 1 × 3 +
// 2 = 5 with centre (52 + 19 + 4, 7 + 26 + 4) = (75, 37). The first square answers at its tenth
// pixel, (61, 16), while the cases for the last column and last row expect a miss there.
INSTANTIATE_TEST_SUITE_P(
    Casos, RejillaDeTerminales,
    testing::Values(CasoRejilla{"primera", kColumnas, 52, 7, 0, {56, 11}},
                    CasoRejilla{"decimo_pixel", kColumnas, 61, 16, 0, {56, 11}},
                    CasoRejilla{"hueco", kColumnas, 62, 7, -1, {}},
                    CasoRejilla{"fila_y_columna", kColumnas, 71, 33, 5, {75, 37}},
                    CasoRejilla{"ultima_sin_decimo_pixel", kColumnas, 194, 41, -1, {}},
                    CasoRejilla{"ultima_fila_sin_decimo_pixel", kColumnas, 193, 42, -1, {}},
                    CasoRejilla{"ultima", kColumnas, 193, 41, 23, {189, 37}},
                    CasoRejilla{"antes", kColumnas, 51, 7, -1, {}}, CasoRejilla{"encima", kColumnas, 52, 6, -1, {}},
                    CasoRejilla{"riel_primero", kRieles, 49, 10, 640, {53, 14}},
                    CasoRejilla{"riel_segunda_fila", kRieles, 62, 23, 701, {66, 27}},
                    CasoRejilla{"riel_noveno_pixel", kRieles, 57, 18, 640, {53, 14}},
                    CasoRejilla{"riel_decimo_pixel", kRieles, 58, 14, -1, {}},
                    CasoRejilla{"riel_ultimo", kRieles, 49 + 13 * 59 + 8, 31, 759, {49 + 13 * 59 + 4, 27}}),
    [](const testing::TestParamInfo<CasoRejilla>& i) { return std::string(i.param.nombre); });

// CentroDe refuses indexes outside the grid and leaves c untouched: kColumnas holds 0 to 23, so 24
// and −1 fail, and kRieles holds 640 to 759 (640 + 120 − 1), so 639 and 760 fail.
TEST(RejillaDeTerminales, CentroDeUnPuertoAjeno) {
  Punto c{-1, -1};
  EXPECT_FALSE(kColumnas.CentroDe(24, c));
  EXPECT_FALSE(kColumnas.CentroDe(-1, c));
  EXPECT_FALSE(kRieles.CentroDe(639, c));
  EXPECT_FALSE(kRieles.CentroDe(760, c));
  EXPECT_EQ(c, (Punto{-1, -1}));
}

}  // namespace
