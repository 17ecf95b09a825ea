// A push-button through an inverter lights a segment of the display board,
// settled by the table as the window would do it.
#include <gtest/gtest.h>

#include "brenvola/boards/tablero_de_pulsadores.h"
#include "brenvola/boards/tablero_de_siete_segmentos.h"
#include "brenvola/mesa/mesa.h"
#include "plataforma/dialogos_prueba.h"
#include "tests/circuito/montaje.h"

using namespace montaje;

namespace {

// Builds the circuit on a fresh table: a powered protoboard, chip 7004 at column 5, and
// push-button and display boards wired to it. It then toggles power and the button through the
// table's own calls.
TEST(PulsadorYSegmentos, ElSegmentoSeEnciendeMientrasSeMantieneElBoton) {
  Mesa mesa;
  DialogosDePrueba dialogos;
  InstaladorDeDialogos instalado(dialogos);
  ReiniciaMesa(mesa);
  InicializaMesa(mesa);
  Protoboard& p = NuevaProtoboard(mesa, 200, 100);
  ASSERT_TRUE(AlimentaDesdeFuente(mesa, p));
  // Enchufa returns the chip's index in mesa.componentes, negative when it could not be plugged.
  const int i = Enchufa(mesa, 7004, p, 5);
  ASSERT_GE(i, 0);
  const Componente& inversor = mesa.componentes[i];
  ASSERT_TRUE(AlimentaChip(p, inversor));
  auto* botones = static_cast<TableroDePulsadores*>(ColocaTablero(mesa, kPulsadores));
  botones->UbicaEn(300, 700);
  ASSERT_TRUE(AlimentaTablero(*botones, TableroDePulsadores::kPuertoVcc, TableroDePulsadores::kPuertoGnd, p));
  auto* display = static_cast<TableroDeSieteSegmentos*>(ColocaTablero(mesa, kSieteSegmentos));
  display->UbicaEn(700, 700);
  // The display's Vcc goes to a free hole on the top rail between columns 0 and 59.
  ASSERT_TRUE(Cablea(display->DireccionDePuerto(TableroDeSieteSegmentos::kPuertoVcc),
                     Libre(p, RielSuperior(0, 0), RielSuperior(0, 59))));
  ASSERT_TRUE(Cablea(botones->DireccionDePuerto(0), JuntoAPin(inversor, 1)));
  ASSERT_TRUE(Cablea(display->DireccionDePuerto(6), JuntoAPin(inversor, 2)));  // segment g of digit 0

  ConmutaEncendido(mesa);
  EXPECT_FALSE(display->EstadoDeLed(6));
  // The hit at (50, 60) from the board's corner picks the button that ConmutaControl then toggles.
  ASSERT_TRUE(botones->EntradaEn(botones->EsquinaX() + 50, botones->EsquinaY() + 60));
  ConmutaControl(mesa, *botones);  // press
  EXPECT_TRUE(display->EstadoDeLed(6));
  ConmutaControl(mesa, *botones);  // release
  EXPECT_FALSE(display->EstadoDeLed(6));
  // Power off: nothing lights, whatever the button.
  ConmutaEncendido(mesa);
  ConmutaControl(mesa, *botones);
  EXPECT_FALSE(display->EstadoDeLed(6));
  // No dialog may be raised along the way; the closing reset leaves the table clear for other
  // tests.
  EXPECT_TRUE(dialogos.llamadas.empty());
  ReiniciaMesa(mesa);
}

}  // namespace
