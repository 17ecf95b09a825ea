// Push-button, seven-segment and PLA boards: geometry, levels, the segment
// fill and the PLA's array.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "brenvola/boards/tablero_de_fuente_dc.h"
#include "brenvola/boards/tablero_de_pulsadores.h"
#include "brenvola/boards/tablero_de_siete_segmentos.h"
#include "brenvola/boards/tablero_pla.h"
#include "brenvola/mesa/mesa.h"
#include "brenvola/recursos/paleta.h"
#include "brenvola/recursos/recursos.h"
#include "plataforma/dialogos_prueba.h"
#include "plataforma/lienzo.h"

namespace {

// ASSERT_TRUE inside a void helper ends only this helper when it fails, so the calling test keeps
// running. It only stops the ports from being connected when PuedeConectarPuertos rejects the
// pair.
void Cablea(Puerto* a, Puerto* b) {
  ASSERT_TRUE(PuedeConectarPuertos(a, b));
  ConectaPuertos(a, b);
}

// Each test starts from a table that is first reset and then initialised, and the table is reset
// again afterwards. The dialog hooks stay installed for as long as the fixture object lives.
class ConFuente : public ::testing::Test {
 protected:
  Mesa mesa;
  void SetUp() override {
    ReiniciaMesa(mesa);
    InicializaMesa(mesa);
  }
  void TearDown() override { ReiniciaMesa(mesa); }
  // ConmutaEncendido is only called while the source's input 0 reads 0, so calling Enciende twice
  // leaves the power on instead of switching it off again.
  void Enciende() {
    if (mesa.fuentedc->EstadoDeEntrada(0) == 0) ConmutaEncendido(mesa);
  }
  Puerto* Positivo(int i) { return mesa.fuentedc->DireccionDePuerto(i); }    // 0..3
  // The ground ports follow the four positive ones, so Tierra(1) is port 5 of the source.
  Puerto* Tierra(int i) { return mesa.fuentedc->DireccionDePuerto(4 + i); }  // 4..7
  DialogosDePrueba dialogos;
  // This member is declared after dialogos, so it is built from an object that already exists.
  InstaladorDeDialogos instalado{dialogos};
};

// ---- Push-buttons ----

TEST(PulsadoresGeometria, PuertoEnUsaCuadrosDeDiezPixeles) {
  TableroDePulsadores t;
  t.Define(100, 200, 206, 81, 0, 1);
  struct Caso {
    int a, b, puerto;
  } casos[] = {
      {61, 7, 0},                                   // column 0's square reaches x 61 (the switch board stops at 60)
      {62, 7, -1},                                  // the gap
      {52, 16, 0},                                  // row 0 is ten pixels high
      {52, 17, -1},  {52, 20, 1},   {193, 41, 23},  // last column, last row
      {194, 41, -1}, {193, 42, -1}, {10, 7, -1},    // the VCC square starts after x 10
      {11, 7, 24},   {19, 73, 25},
  };
  // Each case holds an offset from the corner at (100, 200), and a negative port means no port may
  // be found there.
  for (const Caso& c : casos) {
    Puerto* p = t.PuertoEn(100 + c.a, 200 + c.b);
    EXPECT_EQ(p, c.puerto < 0 ? nullptr : t.DireccionDePuerto(c.puerto)) << c.a << "," << c.b;
  }
  // This only requires that some port covers offset (60, 28), without naming which one.
  ASSERT_NE(t.PuertoEn(100 + 60, 200 + 28), nullptr);
  EXPECT_EQ(t.CentroX(), 100 + 56);
  EXPECT_EQ(t.CentroY(), 200 + 24);
  EXPECT_TRUE(t.MarcadorEn(100 + 3, 200 + 40));
  EXPECT_TRUE(t.MarcadorEn(100 + 205, 200 + 33));
  EXPECT_FALSE(t.MarcadorEn(100 + 7, 200 + 40));
  // Button k's input sits at x 48 + 19k, so this click selects button 7.
  EXPECT_TRUE(t.EntradaEn(100 + 48 + 19 * 7, 200 + 74));
  EXPECT_EQ(t.Seleccionado(), 7);
  EXPECT_FALSE(t.EntradaEn(100 + 48, 200 + 46));
  EXPECT_EQ(t.NodoBase(), 0);
  // Node numbers are not the base plus the port index, since 20 + 23 would give 43. The test only
  // fixes the last three ports to the consecutive nodes 27 to 29.
  t.NodoBase(20);
  EXPECT_EQ(t.DireccionDePuerto(23)->Nodo(), 27);
  EXPECT_EQ(t.DireccionDePuerto(24)->Nodo(), 28);
  EXPECT_EQ(t.DireccionDePuerto(25)->Nodo(), 29);
}

TEST_F(ConFuente, ElPulsadorSoloDaUnoMientrasSeMantiene) {
  // The static_cast relies on kPulsadores producing a TableroDePulsadores.
  auto* t = static_cast<TableroDePulsadores*>(ColocaTablero(mesa, kPulsadores));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Anchura(), 206);
  Cablea(t->DireccionDePuerto(24), Positivo(0));
  Cablea(t->DireccionDePuerto(25), Tierra(0));
  // Port 8 (3*2 + 2) is the one this test expects to follow button 2.
  Puerto* columna = t->DireccionDePuerto(3 * 2 + 2);
  // Off: a press shows the button down but writes no level.
  ASSERT_TRUE(t->EntradaEn(t->EsquinaX() + 48 + 19 * 2, t->EsquinaY() + 60));
  ConmutaControl(mesa, *t);
  EXPECT_EQ(t->EstadoDeEntrada(2), 1);
  EXPECT_EQ(columna->Estado(), 'Z');
  ConmutaControl(mesa, *t);  // release
  // Switching the power on drives the released button's port from 'Z' to '0'.
  Enciende();
  EXPECT_EQ(columna->Estado(), '0');
  ASSERT_TRUE(t->EntradaEn(t->EsquinaX() + 48 + 19 * 2, t->EsquinaY() + 60));
  ConmutaControl(mesa, *t);
  EXPECT_EQ(columna->Estado(), '1');
  // Released anywhere: the window calls Conmuta again on the same board.
  ConmutaControl(mesa, *t);
  EXPECT_EQ(columna->Estado(), '0');
  EXPECT_EQ(t->EstadoDeEntrada(2), 0);
}

// ---- Seven-segment displays ----

TEST(SieteSegmentosGeometria, EntradasNodosYAsa) {
  TableroDeSieteSegmentos t;
  t.Define(10, 20, 449, 130, 40, 5);
  // Nodes run consecutively from the base of 40: port 0 is node 40, port 31 is node 71 and port 32
  // is node 72.
  EXPECT_EQ(t.DireccionDePuerto(0)->Nodo(), 40);
  EXPECT_EQ(t.DireccionDePuerto(31)->Nodo(), 71);
  EXPECT_EQ(t.DireccionDePuerto(32)->Nodo(), 72);
  struct Caso {
    int a, b, puerto;
  } casos[] = {{33, 119, 0},   {42, 127, 0},  {43, 123, -1}, {436, 123, 31}, {444, 123, 31}, {445, 123, -1},
               {446, 123, -1}, {33, 118, -1}, {12, 23, 32},  {20, 31, 32},   {21, 31, -1}};
  for (const Caso& c : casos) {
    Puerto* p = t.PuertoEn(10 + c.a, 20 + c.b);
    EXPECT_EQ(p, c.puerto < 0 ? nullptr : t.DireccionDePuerto(c.puerto)) << c.a << "," << c.b;
  }
  // Along the top edge the marker starts at x 232.
  EXPECT_TRUE(t.MarcadorEn(10 + 232, 20));
  EXPECT_FALSE(t.MarcadorEn(10 + 231, 20));
  EXPECT_FALSE(t.MarcadorEn(10 + 240, 27));
  EXPECT_EQ(t.DireccionDePuerto(5)->TipoOriginal(), 'E');
  EXPECT_EQ(t.DireccionDePuerto(32)->TipoOriginal(), 'F');
}

TEST_F(ConFuente, UnSegmentoSeEnciendeConVccVivoYEntradaBaja) {
  auto* t = static_cast<TableroDeSieteSegmentos*>(ColocaTablero(mesa, kSieteSegmentos));
  // Segment inputs are driven from the same source through different rails.
  Cablea(t->DireccionDePuerto(32), Positivo(1));
  Cablea(t->DireccionDePuerto(0), Tierra(1));    // segment a of digit 0 to ground
  Cablea(t->DireccionDePuerto(1), Positivo(2));  // segment b to the positive rail
  // Off: nothing lights.
  EXPECT_FALSE(t->EstadoDeLed(0));
  Enciende();
  EXPECT_TRUE(t->EstadoDeLed(0));
  EXPECT_FALSE(t->EstadoDeLed(1));  // "1" is dark
  EXPECT_FALSE(t->EstadoDeLed(2));  // unwired: "Z" is dark
  // Drawing fills exactly the lit segment red.
  Imagen canvas(2000, 1500, paleta::kBlanco);
  Lienzo l(canvas), aux(canvas);
  t->Dibuja(l, aux);
  // PuntoDeRelleno returns points relative to the board's corner, so the corner is added before
  // the canvas is read.
  const Punto a = TableroDeSieteSegmentos::PuntoDeRelleno(0), b = TableroDeSieteSegmentos::PuntoDeRelleno(1);
  EXPECT_EQ(canvas.Pixel(t->EsquinaX() + a.x, t->EsquinaY() + a.y), paleta::kRojo);
  EXPECT_EQ(canvas.Pixel(t->EsquinaX() + b.x, t->EsquinaY() + b.y), paleta::kGris);
  // The previous brush is put back.
  EXPECT_TRUE(l.TienePincel());
}

// Filling each segment's point on the board's picture turns exactly that
// segment red: only grey segment pixels change, inside that digit's panel,
// and no two segments share a pixel.
TEST(SieteSegmentosDibujo, CadaRellenoCubreSoloSuSegmento) {
  const Imagen& original = CargaImagen(1012);
  ASSERT_FALSE(original.EsNula());
  // Pixels changed by earlier segments are gathered across the whole loop, so any overlap between
  // two segments is caught.
  std::set<std::pair<int, int>> usados;
  for (int i = 0; i < 32; ++i) {
    const Punto p = TableroDeSieteSegmentos::PuntoDeRelleno(i);
    ASSERT_EQ(original.Pixel(p.x, p.y), paleta::kGris) << "segment " << i;
    // A fresh copy for every segment keeps one fill from leaking into the check of the next.
    Imagen copia = original;
    Lienzo l(copia);
    l.Pincel(paleta::kRojo);
    l.RellenaHastaNegro(p.x, p.y);
    int cambiados = 0;
    // Eight points per digit: segment 9 belongs to digit 1, so its changed pixels must lie at x
    // 145 to 229.
    const int digito = i / 8;
    for (int y = 0; y < copia.Alto(); ++y)
      for (int x = 0; x < copia.Ancho(); ++x) {
        if (copia.Pixel(x, y) == original.Pixel(x, y)) continue;
        ++cambiados;
        ASSERT_EQ(copia.Pixel(x, y), paleta::kRojo);
        ASSERT_EQ(original.Pixel(x, y), paleta::kGris) << "segment " << i << " leaked at " << x << "," << y;
        ASSERT_GT(x, 40 + 104 * digito) << "segment " << i;
        ASSERT_LT(x, 126 + 104 * digito) << "segment " << i;
        ASSERT_TRUE(usados.insert({x, y}).second) << "segments share pixel " << x << "," << y;
      }
    // More than 20 changed pixels rules out a fill that stopped at a single stray dot.
    EXPECT_GT(cambiados, 20) << "segment " << i;
  }
}

// ---- PLA ----

class PLA : public ::testing::Test {
 protected:
  Mesa mesa;
  // Clicking a cross's exact point toggles it, and the test fails if the click is not accepted.
  void Pincha(int k) { ASSERT_TRUE(pla.ClickIzquierdo(pla.PuntoDeCruce(k).x, pla.PuntoDeCruce(k).y)); }
  // Clicks only when the current state differs from the one wanted, so calling this twice with the
  // same value changes nothing. The click lands 2 px inside the switch's top-left corner.
  void PonInterruptor(int k, bool on) {
    if ((pla.InterruptorDe(k).Estado() == '1') != on) {
      const auto r = pla.InterruptorDe(k).Region();
      ASSERT_TRUE(pla.ClickIzquierdo(r.izquierda + 2, r.arriba + 2));
    }
  }
  TableroPLA pla{CargaImagen};
};

TEST_F(PLA, SinPuntosTodasLasSalidasSonCero) {
  EXPECT_FALSE(pla.CalculaSalida());
  for (int o = 0; o < 4; ++o) EXPECT_EQ(pla.Salida(o), 0);
  for (int o = 0; o < 4; ++o) EXPECT_FALSE(pla.LedDe(o).Estado());
}

// A cross index below 64 is 8 × column + term: column 2c is input c and column 2c+1 is its
// complement. Index 64 + 8 × output + term joins a term to an output, so {1, 17, 65} means A and B
// in term 1, sent to W.
TEST_F(PLA, LosCrucesProgramanLaFuncion) {
  struct Caso {
    const char* nombre;
    std::vector<int> cruces;
    int entradas;  // bit k = switch k (A = bit 0)
    int salidas;   // bit o = output o (W = bit 0)
  } casos[] = {
      {"fila_vacia_a_W", {64}, 0b0000, 0b0001},
      {"fila_vacia_a_W_todas", {64}, 0b1111, 0b0001},
      {"W_sigue_a_A_cero", {0, 64}, 0b0000, 0b0000},
      {"W_sigue_a_A_uno", {0, 64}, 0b0001, 0b0001},
      {"A_y_no_A_nunca", {0, 8, 64}, 0b0001, 0b0000},
      {"A_y_no_A_nunca_cero", {0, 8, 64}, 0b0000, 0b0000},
      {"A_y_B", {1, 17, 65}, 0b0011, 0b0001},
      {"A_y_B_falta_B", {1, 17, 65}, 0b0001, 0b0000},
      {"no_D_a_Z_y_a_Y", {7 * 8 + 3, 64 + 16 + 3, 64 + 24 + 3}, 0b0000, 0b1100},
      {"no_D_con_D", {7 * 8 + 3, 64 + 16 + 3, 64 + 24 + 3}, 0b1000, 0b0000},
  };
  for (const Caso& c : casos) {
    TableroPLA p{CargaImagen};
    for (int k : c.cruces) ASSERT_TRUE(p.ClickIzquierdo(p.PuntoDeCruce(k).x, p.PuntoDeCruce(k).y));
    for (int s = 0; s < 4; ++s) {
      const auto r = p.InterruptorDe(s).Region();
      if (c.entradas & (1 << s)) {
        // Every switch starts off, so a click on its corner turns it on exactly when bit s is set.
        ASSERT_TRUE(p.ClickIzquierdo(r.izquierda, r.arriba));
      }
    }
    for (int o = 0; o < 4; ++o) EXPECT_EQ(p.Salida(o), (c.salidas >> o) & 1) << c.nombre << " output " << o;
    for (int o = 0; o < 4; ++o) EXPECT_EQ(p.LedDe(o).Estado(), ((c.salidas >> o) & 1) != 0) << c.nombre;
  }
}

TEST_F(PLA, QuitarUnPuntoRecalculaYRepintaSuCuadro) {
  const Punto c = pla.PuntoDeCruce(64);
  const Pulsacion p = pla.ClickIzquierdo(c.x, c.y);
  EXPECT_EQ(pla.Salida(0), 1);
  EXPECT_EQ(p.que, Pulsacion::Que::Cruce);
  EXPECT_EQ(p.indice, 64);
  // The zone to repaint runs from 4 px before the cross point to 5 px after it on each axis.
  EXPECT_EQ((std::array<int, 4>{p.zona.izquierda, p.zona.arriba, p.zona.derecha, p.zona.abajo}),
            (std::array<int, 4>{c.x - 4, c.y - 4, c.x + 5, c.y + 5}));
  // Output W went high: its LED is part of what must be painted again.
  EXPECT_TRUE(p.cambianLamparas);
  const auto led = pla.LedDe(0).Region();
  EXPECT_TRUE(p.lamparas.Contiene(led.izquierda, led.arriba));
  // A second click on the same cross removes it and recomputes at once, so W falls back to 0.
  Pincha(64);
  EXPECT_FALSE(pla.Fusible(64));
  EXPECT_EQ(pla.Salida(0), 0);
}

TEST_F(PLA, ToleranciaDelClicEnUnCruce) {
  const Punto c = pla.PuntoDeCruce(10);
  // The click limit on squared distance from the point lies between 20, which is accepted, and 25,
  // which is rejected.
  EXPECT_FALSE(pla.ClickIzquierdo(c.x + 4, c.y + 3));  // 16 + 9 = 25
  EXPECT_FALSE(pla.Fusible(10));
  EXPECT_TRUE(pla.ClickIzquierdo(c.x + 4, c.y + 2));  // 16 + 4 = 20
  EXPECT_TRUE(pla.Fusible(10));
}

TEST_F(PLA, GeometriaDeLosCruces) {
  EXPECT_EQ(pla.PuntoDeCruce(0), (Punto{43, 43}));
  // Columns step 25 px in x and terms step 50 px in y from (43, 43), so index 63 lands 175 and 350
  // px further on.
  EXPECT_EQ(pla.PuntoDeCruce(8 * 7 + 7), (Punto{43 + 175, 43 + 350}));
  // The four output columns of the OR array start at x 344 and step 50 px apart.
  for (int i = 8; i < 12; ++i) EXPECT_EQ(pla.PuntoDeCruce(8 * i).x, 344 + 50 * (i - 8));
  EXPECT_TRUE(pla.MarcadorEn(15, 15));
  EXPECT_FALSE(pla.MarcadorEn(16, 0));
  // Defining it keeps the base node at 0.
  pla.Define(0, 0, 0, 0, 33, 4);
  EXPECT_EQ(pla.NodoBase(), 0);
  EXPECT_EQ(pla.NumeroDePuertos(), 0);
  EXPECT_TRUE(pla.EstaLimpio());
  // It counts four controls and four lamps but keeps no state bytes for them.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(pla.EstadoDeEntrada(i), 0);
    EXPECT_EQ(pla.EstadoDeSalida(i), 0);
  }
}

TEST_F(PLA, DibujaPuntosYLedsSobreElLienzo) {
  // Switch A on, A crossed in term 0 and term 0 sent to W together light LED W.
  PonInterruptor(0, true);
  Pincha(0);
  Pincha(64);
  Imagen canvas(800, 700, paleta::kBlanco);
  Lienzo l(canvas), aux(canvas);
  pla.UbicaEn(100, 50);
  pla.Dibuja(l, aux);
  const Punto c = pla.PuntoDeCruce(0);
  EXPECT_EQ(canvas.Pixel(100 + c.x, 50 + c.y), paleta::kNegro);
  const Punto sin = pla.PuntoDeCruce(1);
  // This cross was never clicked, so 3 px from its point the canvas stays white.
  EXPECT_EQ(canvas.Pixel(100 + sin.x + 3, 50 + sin.y + 3), paleta::kBlanco);
  // LED W lit, drawn with the lit picture at its place under the board's corner.
  EXPECT_EQ(canvas.Pixel(100 + 335 + 8, 50 + 510 + 9), CargaImagen(2404).Pixel(8, 9));
  // The two pictures differ at (8, 9), so the previous check can tell the lit picture from the
  // unlit one.
  EXPECT_NE(CargaImagen(2404).Pixel(8, 9), CargaImagen(2403).Pixel(8, 9));
}

}  // namespace
