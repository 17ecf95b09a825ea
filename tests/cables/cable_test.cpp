/*
 * Checks the six-point wire route and the list that draws and edits wires: laying a wire out point
 * by point, reshaping its route when the board under one end moves, finding which leg a point
 * touches, and dragging that leg. A Cable keeps end A in P(0) and end B in P(5); when the route
 * has fewer than five legs, inner points repeat a corner or an end, and the expected routes spell
 * that layout out. PasaPor must run before Modifica, since the leg it finds is the one Modifica
 * moves. ParaModificar plays that part for Cables before EnMovimiento drags. Routes are compared
 * as text so that a failure prints every point, and the table-driven suites name each row after
 * the rule or branch it covers.
 */
#include <gtest/gtest.h>

#include <array>

#include "brenvola/wires/cable.h"
#include "brenvola/wires/cables.h"

namespace {

using Ruta = std::array<Punto, 6>;

// Copies the six points out so a whole route can be compared, or printed through Texto, in one
// step.
Ruta RutaDe(const Cable& c) {
  Ruta r;
  // P(0) is end A and P(5) is end B; the four points between hold the corners.
  for (int i = 0; i < 6; ++i) r[i] = c.P(i);
  return r;
}

// Builds a wire straight from a route, without Inicia and Concluye, and puts end A on board
// tableroA and end B on tableroB; the defaults 1 and 2 let the Desplaza rows pick an end by its
// board number.
Cable CableCon(const Ruta& r, int tableroA = 1, int tableroB = 2) {
  Cable c;
  // P(i) hands back a writable point, so the route is set in place.
  for (int i = 0; i < 6; ++i) c.P(i) = r[i];
  c.Tableros(tableroA, tableroB);
  return c;
}

// Renders a route as (x,y) pairs, e.g. (100,100)(100,100)(160,100)..., so that EXPECT_EQ on two
// strings shows both full routes when any single point differs.
std::string Texto(const Ruta& r) {
  std::string s;
  for (const Punto& p : r) s += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
  return s;
}

// A fresh wire has every point at Punto{}, width 5, no board at either end (-1) and a
// horizontal-first bend.
TEST(CableNuevo, ValoresIniciales) {
  Cable c;
  // Ruta{} holds six default points, the same as a Cable that was never laid out.
  EXPECT_EQ(Texto(RutaDe(c)), Texto(Ruta{}));
  EXPECT_EQ(c.AnchuraDeCable(), 5);
  EXPECT_EQ(c.TableroA(), -1);
  EXPECT_EQ(c.TableroB(), -1);
  EXPECT_FALSE(c.VerticalPrimero());
}

// While the pointer is still near the start, the bend is undecided and follows the previous
// orientation; once the pointer leaves that square, the orientation is fixed for the rest of the
// wire.
TEST(CableTendido, LaOrientacionSeDecideAlSalirDelCuadro) {
  Cable c;
  c.Inicia(3, 100, 100);
  c.Construye(103, 97);  // inside the 9 x 9 square: keeps the previous bend (horizontal)
  EXPECT_FALSE(c.VerticalPrimero());
  // A horizontal-first bend takes the pointer's x and the start's y: (103, 100).
  EXPECT_EQ(c.P(2), (Punto{103, 100}));
  // Leaving the square 10 across and 20 down turns the wire vertical first, so the bend takes the
  // start's x and the pointer's y: (100, 120).
  c.Construye(110, 120);
  EXPECT_TRUE(c.VerticalPrimero());
  EXPECT_EQ(c.P(2), (Punto{100, 120}));
  // An L keeps its bend twice, in P(2) and P(3), just as it keeps each end twice.
  EXPECT_EQ(c.P(3), (Punto{100, 120}));
  c.Construye(150, 125);  // decided once: stays vertical-first
  EXPECT_TRUE(c.VerticalPrimero());
  // Concluye fixes end B at (160, 120) with its board; the bend at (100, 120) already lies level
  // with it, so the L is kept.
  c.Concluye(4, 160, 120);
  EXPECT_EQ(Texto(RutaDe(c)), Texto({{{100, 100}, {100, 100}, {100, 120}, {100, 120}, {160, 120}, {160, 120}}}));
  // Inicia gave board 3 to end A and Concluye gave board 4 to end B.
  EXPECT_EQ(c.TableroA(), 3);
  EXPECT_EQ(c.TableroB(), 4);
}

// A tie, 10 across and 10 down, goes to vertical first.
TEST(CableTendido, DiagonalExactaEsVertical) {
  Cable c;
  c.Inicia(1, 100, 100);
  c.Construye(110, 110);
  EXPECT_TRUE(c.VerticalPrimero());
}

// Ends that share an x give the straight form whatever bend Construye chose at (140, 130): P(0) to
// P(2) hold the start and P(3) to P(5) hold the end.
TEST(CableTendido, ExtremosAlineadosDanLaFormaRecta) {
  Cable c;
  c.Inicia(1, 100, 100);
  c.Construye(140, 130);
  // End B at (100,160) has the same x of 100 as end A.
  c.Concluye(2, 100, 160);
  EXPECT_EQ(Texto(RutaDe(c)), Texto({{{100, 100}, {100, 100}, {100, 100}, {100, 160}, {100, 160}, {100, 160}}}));
}

// The orientation decided for one wire stays in the Cable object, and the next wire started on it
// with Inicia falls back on it while still undecided.
TEST(CableTendido, LaOrientacionPasaAlCableSiguiente) {
  Cable c;
  c.Inicia(1, 100, 100);
  // Straight down from the start: the first wire is decided vertical first.
  c.Construye(100, 150);
  c.Concluye(2, 130, 150);
  c.Inicia(1, 300, 300);
  c.Construye(302, 301);  // undecided: bend follows the previous wire (vertical-first)
  // A vertical-first bend takes the start's x of 300 and the pointer's y of 301.
  EXPECT_EQ(c.P(2), (Punto{300, 301}));
}

// One row for Desplaza: a route, which end's board moves, the offset, and the route that must
// result.
struct CasoDesplaza {
  const char* nombre;
  Ruta antes;
  bool extremoA;  // the board holding end A moves (else end B)
  // Offset added to the moving end; in every row the other end keeps its place.
  Punto d;
  // Expected points after the reshaping, P(0) first.
  Ruta despues;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CasoDesplaza& c, std::ostream* os) { *os << c.nombre; }

// Fixture for the Desplaza tables; it holds no state, and each row builds its own wire.
class CableDesplaza : public ::testing::TestWithParam<CasoDesplaza> {};

// Builds the row's route with end A on board 1 and end B on board 2, moves one board, and compares
// the whole route.
TEST_P(CableDesplaza, ReformaLaRuta) {
  const CasoDesplaza& caso = GetParam();
  Cable c = CableCon(caso.antes, 1, 2);
  // Desplaza takes a board number, not an end, so 1 moves end A and 2 moves end B here.
  c.Desplaza(caso.extremoA ? 1 : 2, caso.d);
  EXPECT_EQ(Texto(RutaDe(c)), Texto(caso.despues)) << caso.nombre;
}

// Rows are named after the reshaping rules. In recta_vertical, end A moves from (100,100) by
// (20,0) to (120,100). The old start stays as the doubled bend P(2)=P(3)=(100,100), so the wire
// runs across to x 100 and then down to B at (100,200). Moved by (0,10) instead, A at (100,110) is
// still in line with B and the route stays straight. The last argument names each generated test
// after its row, so the names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(Reglas, CableDesplaza,
                         ::testing::Values(
                             // rule 3: straight vertical, the old start becomes the bend
                             CasoDesplaza{"recta_vertical",
                                          {{{100, 100}, {100, 100}, {100, 100}, {100, 200}, {100, 200}, {100, 200}}},
                                          true,
                                          {20, 0},
                                          {{{120, 100}, {120, 100}, {100, 100}, {100, 100}, {100, 200}, {100, 200}}}},
                             CasoDesplaza{"recta_vertical_inclinada",
                                          {{{100, 100}, {100, 100}, {100, 100}, {100, 200}, {100, 200}, {100, 200}}},
                                          true,
                                          {20, 5},
                                          {{{120, 105}, {120, 105}, {100, 100}, {100, 100}, {100, 200}, {100, 200}}}},
                             // rule 3, still aligned: stays straight
                             CasoDesplaza{"recta_vertical_alineada",
                                          {{{100, 100}, {100, 100}, {100, 100}, {100, 200}, {100, 200}, {100, 200}}},
                                          true,
                                          {0, 10},
                                          {{{100, 110}, {100, 110}, {100, 110}, {100, 200}, {100, 200}, {100, 200}}}},
                             // rule 4: straight horizontal moved off the line: one slanted leg
                             CasoDesplaza{"recta_horizontal",
                                          {{{100, 100}, {100, 100}, {100, 100}, {200, 100}, {200, 100}, {200, 100}}},
                                          true,
                                          {0, 10},
                                          {{{100, 110}, {100, 110}, {200, 100}, {200, 100}, {200, 100}, {200, 100}}}},
                             // rule 1: the bend slides with the end
                             CasoDesplaza{"ele_horizontal_primero",
                                          {{{100, 100}, {100, 100}, {160, 100}, {160, 100}, {160, 200}, {160, 200}}},
                                          true,
                                          {0, 30},
                                          {{{100, 130}, {100, 130}, {160, 130}, {160, 130}, {160, 200}, {160, 200}}}},
                             // rule 2 seen from end B: the route is read backwards
                             CasoDesplaza{"ele_desde_b",
                                          {{{100, 100}, {100, 100}, {160, 100}, {160, 100}, {160, 200}, {160, 200}}},
                                          false,
                                          {10, 0},
                                          {{{100, 100}, {100, 100}, {170, 100}, {170, 100}, {170, 200}, {170, 200}}}},
                             // rule 5: three legs H-V-H, end A moves vertically: the first leg follows
                             CasoDesplaza{"tres_tramos_hvh",
                                          {{{100, 100}, {100, 100}, {150, 100}, {150, 200}, {200, 200}, {200, 200}}},
                                          true,
                                          {0, 20},
                                          {{{100, 120}, {100, 120}, {150, 120}, {150, 200}, {200, 200}, {200, 200}}}},
                             // rule 5, end A lands level with end B: straight form
                             CasoDesplaza{"tres_tramos_hvh_alinea",
                                          {{{100, 100}, {100, 100}, {150, 100}, {150, 200}, {200, 200}, {200, 200}}},
                                          true,
                                          {0, 100},
                                          {{{100, 200}, {100, 200}, {100, 200}, {200, 200}, {200, 200}, {200, 200}}}},
                             // rule 6: V-H-V, end A moves sideways
                             CasoDesplaza{"tres_tramos_vhv",
                                          {{{100, 100}, {100, 100}, {100, 150}, {200, 150}, {200, 200}, {200, 200}}},
                                          true,
                                          {30, 0},
                                          {{{130, 100}, {130, 100}, {130, 150}, {200, 150}, {200, 200}, {200, 200}}}},
                             // rule 9 (first branch): Q0 lands in line with Q3: the copies read the old Q4 first
                             CasoDesplaza{"cinco_tramos_regla9",
                                          {{{100, 100}, {100, 100}, {100, 150}, {150, 150}, {150, 200}, {250, 200}}},
                                          true,
                                          {50, 0},
                                          {{{150, 100}, {150, 100}, {150, 200}, {150, 200}, {250, 200}, {250, 200}}}},
                             // rule 7: five legs V-H-V-H-V, end A slides up to the level of Q1
                             CasoDesplaza{"cinco_tramos_regla7",
                                          {{{100, 100}, {100, 150}, {150, 150}, {150, 200}, {200, 200}, {200, 250}}},
                                          true,
                                          {0, 50},
                                          {{{100, 150}, {100, 150}, {150, 150}, {150, 200}, {200, 200}, {200, 250}}}},
                             // rule 13: any other shape (a slanted route) is handled as rule 1
                             CasoDesplaza{"forma_libre",
                                          {{{100, 100}, {100, 100}, {150, 130}, {150, 130}, {200, 200}, {200, 200}}},
                                          true,
                                          {10, 0},
                                          {{{110, 100}, {110, 100}, {150, 100}, {150, 100}, {200, 200}, {200, 200}}}}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// One row for every branch of every rule that re-shapes a route whose end
// moved, and of its mirror image: a wrong comparison or a wrong coordinate in
// any branch changes the route of its row.
INSTANTIATE_TEST_SUITE_P(
    CadaRama, CableDesplaza,
    ::testing::Values(CasoDesplaza{"ele_h_extremo_bajo_el_otro",
                                   {{{100, 100}, {100, 100}, {160, 100}, {160, 100}, {160, 200}, {160, 200}}},
                                   true,
                                   {60, 20},
                                   {{{160, 120}, {160, 120}, {160, 120}, {160, 200}, {160, 200}, {160, 200}}}},
                      CasoDesplaza{"ele_h_extremo_nivelado",
                                   {{{100, 100}, {100, 100}, {160, 100}, {160, 100}, {160, 200}, {160, 200}}},
                                   true,
                                   {0, 100},
                                   {{{100, 200}, {100, 200}, {100, 200}, {160, 200}, {160, 200}, {160, 200}}}},
                      CasoDesplaza{"ele_v_extremo_bajo_el_otro",
                                   {{{100, 100}, {100, 100}, {100, 200}, {100, 200}, {160, 200}, {160, 200}}},
                                   true,
                                   {60, 30},
                                   {{{160, 130}, {160, 130}, {160, 200}, {160, 200}, {160, 200}, {160, 200}}}},
                      CasoDesplaza{"ele_v_extremo_nivelado",
                                   {{{100, 100}, {100, 100}, {100, 200}, {100, 200}, {160, 200}, {160, 200}}},
                                   true,
                                   {20, 100},
                                   {{{120, 200}, {120, 200}, {120, 200}, {160, 200}, {160, 200}, {160, 200}}}},
                      CasoDesplaza{"ele_v_codo_se_desliza",
                                   {{{100, 100}, {100, 100}, {100, 200}, {100, 200}, {160, 200}, {160, 200}}},
                                   true,
                                   {20, 0},
                                   {{{120, 100}, {120, 100}, {120, 200}, {120, 200}, {160, 200}, {160, 200}}}},
                      CasoDesplaza{"recta_vertical_nivelada",
                                   {{{100, 100}, {100, 100}, {100, 100}, {100, 200}, {100, 200}, {100, 200}}},
                                   true,
                                   {30, 100},
                                   {{{130, 200}, {130, 200}, {130, 200}, {100, 200}, {100, 200}, {100, 200}}}},
                      CasoDesplaza{"recta_horizontal_alineada",
                                   {{{100, 100}, {100, 100}, {100, 100}, {200, 100}, {200, 100}, {200, 100}}},
                                   true,
                                   {10, 0},
                                   {{{110, 100}, {110, 100}, {110, 100}, {200, 100}, {200, 100}, {200, 100}}}},
                      CasoDesplaza{"recta_horizontal_bajo_el_otro",
                                   {{{100, 100}, {100, 100}, {100, 100}, {200, 100}, {200, 100}, {200, 100}}},
                                   true,
                                   {100, 30},
                                   {{{200, 130}, {200, 130}, {200, 130}, {200, 100}, {200, 100}, {200, 100}}}},
                      CasoDesplaza{"zeta_h_bajo_el_segundo_codo",
                                   {{{100, 100}, {100, 100}, {150, 100}, {150, 200}, {200, 200}, {200, 200}}},
                                   true,
                                   {50, 30},
                                   {{{150, 130}, {150, 130}, {150, 200}, {150, 200}, {200, 200}, {200, 200}}}},
                      CasoDesplaza{"zeta_v_alineada",
                                   {{{100, 100}, {100, 100}, {100, 150}, {200, 150}, {200, 200}, {200, 200}}},
                                   true,
                                   {100, 0},
                                   {{{200, 100}, {200, 100}, {200, 100}, {200, 200}, {200, 200}, {200, 200}}}},
                      CasoDesplaza{"zeta_v_nivel_del_segundo_codo",
                                   {{{100, 100}, {100, 100}, {100, 150}, {200, 150}, {200, 200}, {200, 200}}},
                                   true,
                                   {30, 50},
                                   {{{130, 150}, {130, 150}, {200, 150}, {200, 150}, {200, 200}, {200, 200}}}},
                      CasoDesplaza{"cinco_v_bajo_el_segundo_codo",
                                   {{{100, 100}, {100, 150}, {150, 150}, {150, 200}, {200, 200}, {200, 250}}},
                                   true,
                                   {50, 10},
                                   {{{150, 110}, {150, 110}, {150, 200}, {200, 200}, {200, 250}, {200, 250}}}},
                      CasoDesplaza{"cinco_v_de_lado",
                                   {{{100, 100}, {100, 150}, {150, 150}, {150, 200}, {200, 200}, {200, 250}}},
                                   true,
                                   {10, 0},
                                   {{{110, 100}, {110, 150}, {150, 150}, {150, 200}, {200, 200}, {200, 250}}}},
                      CasoDesplaza{"cinco_v_arriba",
                                   {{{100, 100}, {100, 150}, {150, 150}, {150, 200}, {200, 200}, {200, 250}}},
                                   true,
                                   {0, 10},
                                   {{{100, 110}, {100, 150}, {150, 150}, {150, 200}, {200, 200}, {200, 250}}}},
                      CasoDesplaza{"cuatro_hasta_q4_h_desde_b",
                                   {{{200, 250}, {200, 250}, {200, 200}, {150, 200}, {150, 150}, {100, 150}}},
                                   false,
                                   {50, -40},
                                   {{{200, 250}, {200, 250}, {200, 200}, {150, 200}, {150, 110}, {150, 110}}}},
                      CasoDesplaza{"cinco_h_bajo_el_primer_codo",
                                   {{{100, 100}, {150, 100}, {150, 150}, {200, 150}, {200, 200}, {250, 200}}},
                                   true,
                                   {50, 0},
                                   {{{150, 100}, {150, 100}, {150, 150}, {200, 150}, {200, 200}, {250, 200}}}},
                      CasoDesplaza{"cinco_h_nivel_del_segundo_codo",
                                   {{{100, 100}, {150, 100}, {150, 150}, {200, 150}, {200, 200}, {250, 200}}},
                                   true,
                                   {10, 50},
                                   {{{110, 150}, {110, 150}, {200, 150}, {200, 200}, {250, 200}, {250, 200}}}},
                      CasoDesplaza{"cinco_h_arriba",
                                   {{{100, 100}, {150, 100}, {150, 150}, {200, 150}, {200, 200}, {250, 200}}},
                                   true,
                                   {0, 10},
                                   {{{100, 110}, {150, 110}, {150, 150}, {200, 150}, {200, 200}, {250, 200}}}},
                      CasoDesplaza{"cuatro_desde_q1_v_nivel_del_primer_codo",
                                   {{{100, 100}, {100, 100}, {100, 150}, {150, 150}, {150, 200}, {250, 200}}},
                                   true,
                                   {20, 50},
                                   {{{120, 150}, {120, 150}, {150, 150}, {150, 200}, {250, 200}, {250, 200}}}},
                      CasoDesplaza{"cuatro_desde_q1_v_de_lado",
                                   {{{100, 100}, {100, 100}, {100, 150}, {150, 150}, {150, 200}, {250, 200}}},
                                   true,
                                   {20, 0},
                                   {{{120, 100}, {120, 100}, {120, 150}, {150, 150}, {150, 200}, {250, 200}}}},
                      CasoDesplaza{"cuatro_hasta_q4_h_nivel_del_segundo_codo",
                                   {{{100, 100}, {150, 100}, {150, 150}, {200, 150}, {200, 200}, {200, 200}}},
                                   true,
                                   {10, 50},
                                   {{{110, 150}, {110, 150}, {200, 150}, {200, 150}, {200, 200}, {200, 200}}}},
                      CasoDesplaza{"cuatro_hasta_q4_h_bajo_el_segundo_codo",
                                   {{{100, 100}, {150, 100}, {150, 150}, {200, 150}, {200, 200}, {200, 200}}},
                                   true,
                                   {50, 10},
                                   {{{150, 110}, {150, 110}, {150, 150}, {200, 150}, {200, 200}, {200, 200}}}},
                      CasoDesplaza{"cuatro_hasta_q4_h_arriba",
                                   {{{100, 100}, {150, 100}, {150, 150}, {200, 150}, {200, 200}, {200, 200}}},
                                   true,
                                   {0, 10},
                                   {{{100, 110}, {150, 110}, {150, 150}, {200, 150}, {200, 200}, {200, 200}}}},
                      CasoDesplaza{"cuatro_desde_q1_h_nivel_del_tercer_codo",
                                   {{{100, 100}, {100, 100}, {150, 100}, {150, 150}, {200, 150}, {200, 250}}},
                                   true,
                                   {0, 50},
                                   {{{100, 150}, {100, 150}, {200, 150}, {200, 150}, {200, 250}, {200, 250}}}},
                      CasoDesplaza{"cuatro_desde_q1_h_bajo_el_primer_codo",
                                   {{{100, 100}, {100, 100}, {150, 100}, {150, 150}, {200, 150}, {200, 250}}},
                                   true,
                                   {50, 20},
                                   {{{150, 120}, {150, 120}, {150, 150}, {200, 150}, {200, 250}, {200, 250}}}},
                      CasoDesplaza{"cuatro_desde_q1_h_arriba",
                                   {{{100, 100}, {100, 100}, {150, 100}, {150, 150}, {200, 150}, {200, 250}}},
                                   true,
                                   {0, 20},
                                   {{{100, 120}, {100, 120}, {150, 120}, {150, 150}, {200, 150}, {200, 250}}}},
                      CasoDesplaza{"cuatro_hasta_q4_v_bajo_el_segundo_codo",
                                   {{{100, 100}, {100, 150}, {150, 150}, {150, 200}, {200, 200}, {200, 200}}},
                                   true,
                                   {50, 10},
                                   {{{150, 110}, {150, 110}, {150, 200}, {150, 200}, {200, 200}, {200, 200}}}},
                      CasoDesplaza{"cuatro_hasta_q4_v_nivel_del_segundo_codo",
                                   {{{100, 100}, {100, 150}, {150, 150}, {150, 200}, {200, 200}, {200, 200}}},
                                   true,
                                   {10, 50},
                                   {{{110, 150}, {110, 150}, {150, 150}, {150, 200}, {200, 200}, {200, 200}}}},
                      CasoDesplaza{"cuatro_hasta_q4_v_de_lado",
                                   {{{100, 100}, {100, 150}, {150, 150}, {150, 200}, {200, 200}, {200, 200}}},
                                   true,
                                   {10, 0},
                                   {{{110, 100}, {110, 150}, {150, 150}, {150, 200}, {200, 200}, {200, 200}}}},
                      CasoDesplaza{"forma_libre_bajo_el_otro",
                                   {{{100, 100}, {100, 100}, {150, 130}, {150, 130}, {200, 200}, {200, 200}}},
                                   true,
                                   {100, 0},
                                   {{{200, 100}, {200, 100}, {150, 100}, {150, 200}, {200, 200}, {200, 200}}}},
                      CasoDesplaza{"forma_libre_casi_cuatro_tramos",
                                   {{{100, 80}, {100, 100}, {100, 150}, {150, 150}, {150, 200}, {250, 200}}},
                                   true,
                                   {20, 0},
                                   {{{120, 80}, {120, 80}, {100, 80}, {150, 80}, {150, 200}, {250, 200}}}},
                      CasoDesplaza{"forma_libre_nivelada",
                                   {{{100, 100}, {100, 100}, {150, 130}, {150, 130}, {200, 200}, {200, 200}}},
                                   true,
                                   {0, 100},
                                   {{{100, 200}, {100, 200}, {100, 200}, {150, 200}, {200, 200}, {200, 200}}}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// When both ends sit on the moved board, the whole route is translated: every point moves by (10,
// -5) and the L keeps its shape.
TEST(CableDesplazaTablero, AmbosExtremosEnElMismoTableroMuevenTodo) {
  Cable c = CableCon({{{100, 100}, {100, 100}, {160, 100}, {160, 100}, {160, 200}, {160, 200}}}, 5, 5);
  // Board 5 is both TableroA and TableroB here, so one call moves both ends.
  c.Desplaza(5, {10, -5});
  EXPECT_EQ(Texto(RutaDe(c)), Texto({{{110, 95}, {110, 95}, {170, 95}, {170, 95}, {170, 195}, {170, 195}}}));
}

// A board that holds neither end leaves every point as it was; Contiene reports only boards 1 and
// 2, the boards of the two ends.
TEST(CableDesplazaTablero, OtroTableroNoCambiaNada) {
  const Ruta r{{{100, 100}, {100, 100}, {160, 100}, {160, 100}, {160, 200}, {160, 200}}};
  Cable c = CableCon(r, 1, 2);
  c.Desplaza(7, {10, 10});
  EXPECT_EQ(Texto(RutaDe(c)), Texto(r));
  EXPECT_TRUE(c.Contiene(1));
  EXPECT_TRUE(c.Contiene(2));
  EXPECT_FALSE(c.Contiene(7));
}

// A vertical leg at x 100 is hit within 2 pixels on either side at width 5 (98 to 102) and within
// 3 at width 6 (97 to 103), so the extra pixel of width adds one pixel of reach on each side here.
TEST(CablePasaPor, ToleranciaSegunAnchura) {
  struct Caso {
    int anchura, x;
    bool toca;
  } casos[] = {{5, 97, false}, {5, 98, true}, {5, 102, true}, {5, 103, false},
               {6, 96, false}, {6, 97, true}, {6, 103, true}, {6, 104, false}};
  for (const Caso& k : casos) {
    // A new wire for each row, set to the row's width before the hit test.
    Cable c = CableCon({{{100, 100}, {100, 100}, {100, 100}, {100, 200}, {100, 200}, {100, 200}}});
    c.Anchura(k.anchura);
    // The message names the width and x of a failing row.
    EXPECT_EQ(c.PasaPor(k.x, 150), k.toca) << "anchura " << k.anchura << " x " << k.x;
  }
}

TEST(CablePasaPor, LosTramosExtremosNoSeTocan) {
  // Three legs in the middle, but the end legs P0-P1 and P4-P5 are real legs here.
  Cable c = CableCon({{{0, 100}, {50, 100}, {50, 150}, {150, 150}, {150, 200}, {300, 200}}});
  // Points on P(0)-P(1) and P(4)-P(5) miss, while the middle legs P(1)-P(2) and P(2)-P(3) below
  // are hit and reported as legs 1 and 2.
  EXPECT_FALSE(c.PasaPor(20, 100));
  EXPECT_FALSE(c.PasaPor(250, 200));
  // (50, 120) lies on leg 1, the vertical P(1)-P(2); a route of this shape is not the simple form.
  EXPECT_TRUE(c.PasaPor(50, 120));
  EXPECT_TRUE(c.Tramo1Vertical());
  EXPECT_FALSE(c.Sencillo());
  // One pixel off the horizontal leg 2 still hits at the default width 5, and Tramo2Horizontal
  // then reports the leg found.
  EXPECT_TRUE(c.PasaPor(100, 151));
  EXPECT_TRUE(c.Tramo2Horizontal());
}

// Grabbing the vertical leg of an L at (160,150) finds leg 3 in the simple form. Dragging it to x
// 130 keeps both ends and splits the corner into P(2)=(130,100) and P(3)=(130,200), giving three
// legs.
TEST(CableModifica, ArrastrarElTramoDeUnaEleLaAbreEnTres) {
  Cable c = CableCon({{{100, 100}, {100, 100}, {160, 100}, {160, 100}, {160, 200}, {160, 200}}});
  ASSERT_TRUE(c.PasaPor(160, 150));
  EXPECT_TRUE(c.Tramo3Vertical());
  EXPECT_TRUE(c.Sencillo());
  c.Modifica(130, 150);
  EXPECT_EQ(Texto(RutaDe(c)), Texto({{{100, 100}, {100, 100}, {130, 100}, {130, 200}, {160, 200}, {160, 200}}}));
  // The drag goes on with the same leg, and the ends never move.
  c.Modifica(120, 150);
  EXPECT_EQ(Texto(RutaDe(c)), Texto({{{100, 100}, {100, 100}, {120, 100}, {120, 200}, {160, 200}, {160, 200}}}));
}

// Dragging the leg back to x 160, in line with end B, merges the legs again.
TEST(CableModifica, DevolverElTramoAlExtremoRecomponeLaEle) {
  Cable c = CableCon({{{100, 100}, {100, 100}, {160, 100}, {160, 100}, {160, 200}, {160, 200}}});
  ASSERT_TRUE(c.PasaPor(160, 150));
  c.Modifica(130, 150);
  c.Modifica(160, 150);  // back in line with end B: the legs merge
  // Both ends stay where they were through the two drags.
  EXPECT_EQ(c.P(0), (Punto{100, 100}));
  EXPECT_EQ(c.P(5), (Punto{160, 200}));
  // The merged route stores the start three times and the bend once, at P(3), not the doubled bend
  // the L had before; the same point still hits leg 3.
  EXPECT_EQ(Texto(RutaDe(c)), Texto({{{100, 100}, {100, 100}, {100, 100}, {160, 100}, {160, 200}, {160, 200}}}));
  EXPECT_TRUE(c.PasaPor(160, 150));
  EXPECT_TRUE(c.Tramo3Vertical());
}

// With no leg found by the last PasaPor, Modifica leaves the route untouched.
TEST(CableModifica, SinTramoNoMueveNada) {
  const Ruta r{{{100, 100}, {100, 100}, {160, 100}, {160, 100}, {160, 200}, {160, 200}}};
  Cable c = CableCon(r);
  ASSERT_FALSE(c.PasaPor(0, 0));
  c.Modifica(130, 150);
  EXPECT_EQ(Texto(RutaDe(c)), Texto(r));
}

// One row for a leg drag: the route, the grab point, the leg and form PasaPor must report, the
// drag target, and the route that must result.
struct CasoArrastre {
  const char* nombre;
  Ruta antes;
  Punto agarre;
  const char* tramo;  // the leg PasaPor finds: 1..3, V(ertical) or H(orizontal)
  // Expected Sencillo() once the leg is found: true for the L rows and false for the Z rows.
  bool sencillo;
  // Point handed to Modifica; in every row it differs from the grab point only in the coordinate
  // across the leg.
  Punto destino;
  Ruta despues;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CasoArrastre& c, std::ostream* os) { *os << c.nombre; }

// Turns the leg flags into the codes of CasoArrastre::tramo, checking them in order so that the
// first flag set wins; "--" means no leg was found.
std::string TramoHallado(const Cable& c) {
  if (c.Tramo1Vertical()) return "1V";
  if (c.Tramo1Horizontal()) return "1H";
  if (c.Tramo2Vertical()) return "2V";
  if (c.Tramo2Horizontal()) return "2H";
  if (c.Tramo3Vertical()) return "3V";
  if (c.Tramo3Horizontal()) return "3H";
  return "--";
}

// Fixture for the leg-drag table; each row builds its own wire.
class CableArrastre : public ::testing::TestWithParam<CasoArrastre> {};

// Every leg that can be grabbed, along x and along y, in an L (simple form)
// and in a three-leg route: the leg found and where a drag leaves the route.
TEST_P(CableArrastre, MueveElTramoHallado) {
  const CasoArrastre& caso = GetParam();
  Cable c = CableCon(caso.antes);
  // Stops the row if the grab misses, since Modifica would then leave the route as it was and the
  // later checks would say little.
  ASSERT_TRUE(c.PasaPor(caso.agarre.x, caso.agarre.y));
  // The leg code and the form are read as PasaPor left them, before the drag changes the route.
  EXPECT_EQ(TramoHallado(c), caso.tramo);
  EXPECT_EQ(c.Sencillo(), caso.sencillo);
  c.Modifica(caso.destino.x, caso.destino.y);
  EXPECT_EQ(Texto(RutaDe(c)), Texto(caso.despues));
}

// Covers each grabbable leg in an L and in the Z shapes. In zeta_h_primer_tramo, grabbing leg 1 at
// (120,100) and dragging it to y 120 moves P(1) to (100,120) and P(2) to (150,120). P(0) stays at
// (100,100), so a short vertical stub now joins end A to the moved leg. In ele_h_tramo_horizontal,
// the L's horizontal leg dragged to y 130 gives three legs: down to (100,130), across to (160,130)
// and down to (160,200).
INSTANTIATE_TEST_SUITE_P(
    Tramos, CableArrastre,
    ::testing::Values(CasoArrastre{"ele_h_tramo_horizontal",
                                   {{{100, 100}, {100, 100}, {160, 100}, {160, 100}, {160, 200}, {160, 200}}},
                                   {130, 100},
                                   "1H",
                                   true,
                                   {130, 130},
                                   {{{100, 100}, {100, 100}, {100, 130}, {160, 130}, {160, 200}, {160, 200}}}},
                      CasoArrastre{"ele_v_tramo_vertical",
                                   {{{100, 100}, {100, 100}, {100, 200}, {100, 200}, {160, 200}, {160, 200}}},
                                   {100, 150},
                                   "1V",
                                   true,
                                   {130, 150},
                                   {{{100, 100}, {100, 100}, {130, 100}, {130, 200}, {160, 200}, {160, 200}}}},
                      CasoArrastre{"ele_v_tramo_horizontal",
                                   {{{100, 100}, {100, 100}, {100, 200}, {100, 200}, {160, 200}, {160, 200}}},
                                   {130, 200},
                                   "3H",
                                   true,
                                   {130, 170},
                                   {{{100, 100}, {100, 100}, {100, 170}, {160, 170}, {160, 200}, {160, 200}}}},
                      CasoArrastre{"zeta_h_primer_tramo",
                                   {{{100, 100}, {100, 100}, {150, 100}, {150, 200}, {200, 200}, {200, 200}}},
                                   {120, 100},
                                   "1H",
                                   false,
                                   {120, 120},
                                   {{{100, 100}, {100, 120}, {150, 120}, {150, 200}, {200, 200}, {200, 200}}}},
                      CasoArrastre{"zeta_h_tramo_medio",
                                   {{{100, 100}, {100, 100}, {150, 100}, {150, 200}, {200, 200}, {200, 200}}},
                                   {150, 150},
                                   "2V",
                                   false,
                                   {170, 150},
                                   {{{100, 100}, {100, 100}, {170, 100}, {170, 200}, {200, 200}, {200, 200}}}},
                      CasoArrastre{"zeta_h_ultimo_tramo",
                                   {{{100, 100}, {100, 100}, {150, 100}, {150, 200}, {200, 200}, {200, 200}}},
                                   {180, 200},
                                   "3H",
                                   false,
                                   {180, 180},
                                   {{{100, 100}, {100, 100}, {150, 100}, {150, 180}, {200, 180}, {200, 200}}}},
                      CasoArrastre{"zeta_v_primer_tramo",
                                   {{{100, 100}, {100, 100}, {100, 150}, {200, 150}, {200, 200}, {200, 200}}},
                                   {100, 120},
                                   "1V",
                                   false,
                                   {120, 120},
                                   {{{100, 100}, {120, 100}, {120, 150}, {200, 150}, {200, 200}, {200, 200}}}},
                      CasoArrastre{"zeta_v_tramo_medio",
                                   {{{100, 100}, {100, 100}, {100, 150}, {200, 150}, {200, 200}, {200, 200}}},
                                   {150, 150},
                                   "2H",
                                   false,
                                   {150, 170},
                                   {{{100, 100}, {100, 100}, {100, 170}, {200, 170}, {200, 200}, {200, 200}}}},
                      CasoArrastre{"zeta_v_ultimo_tramo",
                                   {{{100, 100}, {100, 100}, {100, 150}, {200, 150}, {200, 200}, {200, 200}}},
                                   {200, 180},
                                   "3V",
                                   false,
                                   {180, 180},
                                   {{{100, 100}, {100, 100}, {100, 150}, {180, 150}, {180, 200}, {200, 200}}}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Releasing the button while a wire is being drawn ends the drawing and leaves lista empty.
TEST(Cables, SoltarSinConcluirNoAnadeCable) {
  Cables cs;
  cs.CreaCable(1, 100, 100);
  cs.EnMovimiento(150, 160);
  // EnMovimiento during creation keeps the wire in progress.
  EXPECT_TRUE(cs.EstaCreando());
  cs.BotonArriba(150, 160);
  EXPECT_FALSE(cs.EstaCreando());
  EXPECT_TRUE(cs.lista.empty());
}

// The list's colour starts as blue, Rgb(0, 0, 255). A colour set before CreaCable is the one the
// finished wire carries, and Concluye both adds the wire with its board B and ends the drawing.
TEST(Cables, ConcluirAnadeUnaCopiaConElColorActual) {
  Cables cs;
  EXPECT_EQ(cs.ColorActual(), Rgb(0, 0, 255));
  cs.ColorActual(Rgb(200, 10, 10));
  cs.CreaCable(1, 100, 100);
  cs.EnMovimiento(100, 150);
  cs.Concluye(2, 160, 150);
  ASSERT_EQ(cs.lista.size(), 1u);
  EXPECT_EQ(cs.lista[0].ColorDeCable(), Rgb(200, 10, 10));
  EXPECT_EQ(cs.lista[0].TableroB(), 2);
  EXPECT_FALSE(cs.EstaCreando());
}

// Two wires from (100,100), ending at (100,200) and (100,210), both cover (100,150). ParaModificar
// picks index 0, the first in lista, and marks the list as changed.
TEST(Cables, ParaModificarEligeElPrimeroYRetiraCable) {
  Cables cs;
  for (int i = 0; i < 2; ++i) {
    cs.CreaCable(1, 100, 100);
    cs.Concluye(2, 100, 200 + 10 * i);  // both run over (100, 150)
  }
  ASSERT_TRUE(cs.ParaModificar(100, 150));
  EXPECT_EQ(cs.Indice(), 0);
  EXPECT_TRUE(cs.HaCambiado());
  // RetiraCable drops the chosen wire, leaving the one that ends at y 210, and clears the changed
  // mark.
  cs.RetiraCable();
  ASSERT_EQ(cs.lista.size(), 1u);
  EXPECT_EQ(cs.lista[0].BY(), 210);
  EXPECT_FALSE(cs.HaCambiado());

  // After a miss the index is -1 and nothing is removed.
  EXPECT_FALSE(cs.ParaModificar(500, 500));
  cs.RetiraCable();
  EXPECT_EQ(cs.lista.size(), 1u);
}

// The move to (160,100) decides the bend before Concluye places end B.
TEST(Cables, EditarMueveElTramoElegido) {
  Cables cs;
  cs.CreaCable(1, 100, 100);
  cs.EnMovimiento(160, 100);
  cs.Concluye(2, 160, 200);  // L: horizontal first
  // (160,150) lies on the L's vertical leg, which becomes the leg being edited.
  ASSERT_TRUE(cs.ParaModificar(160, 150));
  // While editing, EnMovimiento drags that leg from x 160 to x 130, so the corner P(2) goes from
  // (160,100) to (130,100).
  cs.EnMovimiento(130, 150);
  EXPECT_EQ(cs.lista[0].P(2), (Punto{130, 100}));
  // Releasing the button ends the edit and clears the changed mark.
  cs.BotonArriba(130, 150);
  EXPECT_FALSE(cs.HaCambiado());
}

}  // namespace
