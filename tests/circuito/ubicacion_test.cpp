#include "brenvola/mesa/ubicacion.h"

#include <gtest/gtest.h>

#include "brenvola/boards/tablero_de_temporizadores.h"
#include "brenvola/circuit/protoboard.h"
#include "brenvola/mesa/mesa.h"
#include "brenvola/wires/cable.h"

namespace {

// Every case asks where a board of this size lands. A place is free when the
// board, grown by kHolgura on every side, touches nothing: against a zone
// [l..r] x [t..b] that is x >= r + 11, x <= l - 110, y >= b + 11 or y <= t - 60.
// The cases below put the answer exactly on such a limit, so that a gap one
// point narrower or wider than kHolgura gives another place.
constexpr Dimension kTamano{100, 50};

// What the cases put on the table.

// A board of `tipo` moved to (x, y).
Tablero& TableroEn(Mesa& mesa, int tipo, int x, int y) {
  Tablero* t = ColocaTablero(mesa, tipo);
  t->UbicaEn(x, y);
  return *t;
}

// A 14-pin chip (91 x 41) lying with its top-left corner at (x, y).
void Chip(Mesa& mesa, int x, int y) {
  mesa.componentes.Nuevo(7000);
  mesa.componentes[mesa.componentes.Cuantos() - 1].UbicaEn({x, y});
}

// A wire of the usual width (5) running straight down column x from y0 to y1.
void CableVertical(Mesa& mesa, int x, int y0, int y1) {
  Cable c;
  for (int i = 0; i < 6; ++i) c.P(i) = {x, y0 + (y1 - y0) * i / 5};
  mesa.cables.lista.push_back(c);
}

struct CasoDeUbicacion {
  const char* nombre;
  void (*monta)(Mesa&);
  Punto propuesto;
  Punto esperado;
};

void PrintTo(const CasoDeUbicacion& c, std::ostream* os) { *os << c.nombre; }

class Ubicaciones : public ::testing::TestWithParam<CasoDeUbicacion> {
 protected:
  Mesa mesa;
  void SetUp() override { ReiniciaMesa(mesa); }
  void TearDown() override { ReiniciaMesa(mesa); }
};

TEST_P(Ubicaciones, ElTableroNuevoVaAlLugarLibreMasCercano) {
  const CasoDeUbicacion& c = GetParam();
  c.monta(mesa);
  EXPECT_EQ(UbicacionLibre(mesa, kTamano, c.propuesto), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Ubicaciones,
    ::testing::Values(
        CasoDeUbicacion{"MesaVacia", [](Mesa&) {}, {500, 400}, {500, 400}},
        // Off the grid of the table's own points: the grid runs through the proposal.
        CasoDeUbicacion{"MesaVaciaFueraDeLaRejilla", [](Mesa&) {}, {503, 407}, {503, 407}},
        CasoDeUbicacion{"LugarPropuestoLibre", [](Mesa& m) { TableroEn(m, kProtoboard, 1000, 900); }, {500, 400},
                        {500, 400}},
        // The chip's left side is kHolgura points right of the board's right side.
        CasoDeUbicacion{"ChipAJustoLaHolgura", [](Mesa& m) { Chip(m, 610, 400); }, {500, 400}, {500, 400}},
        // One point closer, and the board steps one grid place left.
        CasoDeUbicacion{"ChipUnPuntoDentroDeLaHolgura", [](Mesa& m) { Chip(m, 609, 400); }, {500, 400},
                        {490, 400}},
        // Zone [480..570] x [370..410]: 30 down beats 90 up, 90 right, 130 left.
        CasoDeUbicacion{"ChipEncimaBajaLoJusto", [](Mesa& m) { Chip(m, 480, 370); }, {500, 400}, {500, 430}},
        // LED board, zone [450..652] x [396..453]: 70 up or 70 down (160 left,
        // 170 right); the higher wins.
        CasoDeUbicacion{"TableroEncimaEmpateVertical", [](Mesa& m) { TableroEn(m, kLeds, 450, 396); },
                        {500, 400}, {500, 330}},
        // Wire zone [546..552] x [197..703]: 70 left or 70 right (270 up, 320
        // down); the further left wins.
        CasoDeUbicacion{"CableEncimaEmpateHorizontal", [](Mesa& m) { CableVertical(m, 549, 200, 700); },
                        {500, 400}, {430, 400}},
        // The PLA board has no size of its own; it covers its picture,
        // [300..849] x [200..769]: 260 up beats 310 left.
        CasoDeUbicacion{"TableroPLAEncima", [](Mesa& m) { TableroEn(m, kPLA, 300, 200); }, {500, 400}, {500, 140}},
        // The hidden clock covers nothing; shown, [450..655] x [330..410], the
        // board goes 30 down, under it.
        CasoDeUbicacion{"RelojOcultoNoCuenta",
                        [](Mesa& m) {
                          static_cast<TableroDeTemporizadores&>(TableroEn(m, kTemporizadores, 450, 330)).Oculta();
                        },
                        {500, 400}, {500, 400}},
        CasoDeUbicacion{"RelojVisibleCuenta",
                        [](Mesa& m) {
                          static_cast<TableroDeTemporizadores&>(TableroEn(m, kTemporizadores, 450, 330)).Muestra();
                        },
                        {500, 400}, {500, 430}},
        // Near the far corner the board is pulled back onto the table, on the
        // grid through the proposal: x + 100 <= 2000, y + 50 <= 1500.
        CasoDeUbicacion{"JuntoAlBordeQuedaEnLaMesa", [](Mesa&) {}, {1955, 1483}, {1895, 1443}},
        // Breadboards side by side over the whole table: no place is free, so
        // the board lands on the proposal.
        CasoDeUbicacion{"MesaLlena",
                        [](Mesa& m) {
                          for (int x = 0; x < kTamanoDeMesa.ancho; x += Protoboard::kAncho)
                            for (int y = 0; y < kTamanoDeMesa.alto; y += Protoboard::kAlto)
                              TableroEn(m, kProtoboard, x, y);
                        },
                        {503, 407}, {503, 407}}),
    [](const ::testing::TestParamInfo<CasoDeUbicacion>& i) { return std::string(i.param.nombre); });

}  // namespace
