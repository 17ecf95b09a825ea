// Reading, building, settling and writing a circuit is the core's own work:
// this program creates no Qt application object, and a circuit with every
// kind of board, chips and wires goes through all of it.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "brenvola/boards/tablero_de_interruptores.h"
#include "brenvola/boards/tablero_de_leds.h"
#include "brenvola/boards/tablero_de_temporizadores.h"
#include "brenvola/mesa/archivo_circuito.h"
#include "brenvola/mesa/mesa.h"
#include "brenvola/mesa/operaciones.h"
#include "brenvola/wires/cables.h"
#include "brenvola/recursos/recursos.h"
#include "plataforma/dialogos_prueba.h"
#include "plataforma/imagen.h"
#include "plataforma/lienzo.h"
#include "tests/circuito/montaje.h"

using namespace montaje;

namespace {

std::string TextoDeLaMesa(const Mesa& mesa) {
  std::ostringstream os;
  EscribeCircuito(mesa, os);
  return os.str();
}

class SinAplicacion : public ::testing::Test {
 protected:
  Mesa mesa;
  void SetUp() override {
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    ReiniciaMesa(mesa);
    InicializaMesa(mesa);
  }
  void TearDown() override {
    ReiniciaMesa(mesa);
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
  }
  DialogosDePrueba dialogos;
  InstaladorDeDialogos instalado{dialogos};
};

// The centre of a port, found by scanning the boards for a point over it.
Punto CentroDe(Mesa& mesa, const Puerto* p) {
  for (auto& t : mesa.tablero)
    for (int y = t->EsquinaY(); y < t->EsquinaY() + t->Altura(); ++y)
      for (int x = t->EsquinaX(); x < t->EsquinaX() + t->Anchura(); ++x)
        if (t->PuertoEn(x, y) == p) return {t->CentroX(), t->CentroY()};
  ADD_FAILURE() << "port not on the table";
  return {};
}

// Lays a wire from a to b, with its drawing, as the window does.
Rechazo Tiende(Mesa& mesa, Puerto* a, Puerto* b) {
  if (a == nullptr || b == nullptr) return Rechazo::SinPuerto;
  const PuertoEnMesa ea = BuscaPuerto(mesa, CentroDe(mesa, a)), eb = BuscaPuerto(mesa, CentroDe(mesa, b));
  Cable c;
  c.Inicia(ea.tablero->Identificador(), ea.centro.x, ea.centro.y);
  c.Construye(eb.centro.x, eb.centro.y);
  c.Concluye(eb.tablero->Identificador(), eb.centro.x, eb.centro.y);
  return TiendeCable(mesa, a, b, c);
}

TEST_F(SinAplicacion, UnCircuitoSeLeeConstruyeAsientaYEscribe) {
  // A switch through a 7404 to an LED, and one board of every other kind.
  Protoboard& p = NuevaProtoboard(mesa, 200, 100);
  auto positivo = [&] { return Libre(p, RielSuperior(0, 0), RielSuperior(0, 59)); };
  auto tierra = [&] { return Libre(p, RielSuperior(1, 0), RielSuperior(1, 59)); };
  ASSERT_EQ(Tiende(mesa, mesa.fuentedc->DireccionDePuerto(0), positivo()), Rechazo::Ninguno);
  ASSERT_EQ(Tiende(mesa, mesa.fuentedc->DireccionDePuerto(4), tierra()), Rechazo::Ninguno);
  ASSERT_EQ(CreaComponente(mesa, 7004), Rechazo::Ninguno);
  Componente& inversor = mesa.componentes[0];
  const Punto hueco = Protoboard::CentroDePuerto(Arriba(0, 4));
  ASSERT_EQ(MueveComponente(mesa, inversor, {p.EsquinaX() + hueco.x - inversor.Desplazamiento().x,
                                       p.EsquinaY() + hueco.y - inversor.Desplazamiento().y}),
            Rechazo::Ninguno);
  ASSERT_EQ(Tiende(mesa, JuntoAPin(inversor, 14), positivo()), Rechazo::Ninguno);
  ASSERT_EQ(Tiende(mesa, JuntoAPin(inversor, 7), tierra()), Rechazo::Ninguno);
  auto* interruptores = static_cast<TableroDeInterruptores*>(ColocaTablero(mesa, kInterruptores));
  ASSERT_EQ(MueveTablero(mesa, *interruptores, {1200, 600}), Rechazo::Ninguno);
  ASSERT_EQ(Tiende(mesa, interruptores->DireccionDePuerto(TableroDeInterruptores::kPuertoVcc), positivo()), Rechazo::Ninguno);
  ASSERT_EQ(Tiende(mesa, interruptores->DireccionDePuerto(TableroDeInterruptores::kPuertoGnd), tierra()), Rechazo::Ninguno);
  auto* leds = static_cast<TableroDeLeds*>(ColocaTablero(mesa, kLeds));
  ASSERT_EQ(MueveTablero(mesa, *leds, {1200, 800}), Rechazo::Ninguno);
  ASSERT_EQ(Tiende(mesa, leds->DireccionDePuerto(TableroDeLeds::kPuertoTierra), tierra()), Rechazo::Ninguno);
  ASSERT_EQ(Tiende(mesa, interruptores->DireccionDePuerto(0), JuntoAPin(inversor, 1)), Rechazo::Ninguno);
  ASSERT_EQ(Tiende(mesa, leds->DireccionDePuerto(0), JuntoAPin(inversor, 2)), Rechazo::Ninguno);
  for (int tipo : {kPulsadores, kSieteSegmentos, kPLA}) ASSERT_NE(ColocaTablero(mesa, tipo), nullptr) << tipo;
  ASSERT_EQ(MuestraReloj(mesa), Rechazo::Ninguno);
  ASSERT_EQ(CreaComponente(mesa, 7086), Rechazo::Ninguno);  // one loose chip

  // Written out, read back and built again: the same text.
  const std::string texto = TextoDeLaMesa(mesa);
  CircuitoLeido leido;
  ASSERT_EQ(LeeCircuito(texto, leido), ResultadoDeLectura::Correcto);
  ASSERT_EQ(leido.cables.size(), 9u);
  ConstruyeCircuito(mesa, leido);
  EXPECT_EQ(TextoDeLaMesa(mesa), texto);
  ASSERT_EQ(mesa.tablero.size(), 8u);

  auto& s = static_cast<TableroDeInterruptores&>(*mesa.tablero[3]);
  auto& l = static_cast<TableroDeLeds&>(*mesa.tablero[4]);
  ASSERT_EQ(ConmutaEncendido(mesa).rechazo, Rechazo::Ninguno);
  EXPECT_TRUE(l.EstadoDeLed(0)) << "switch low, inverter high";
  ASSERT_TRUE(s.EntradaEn(s.EsquinaX() + 50, s.EsquinaY() + 60));
  ConmutaControl(mesa, s);
  EXPECT_FALSE(l.EstadoDeLed(0));
  EXPECT_TRUE(dialogos.llamadas.empty());
  ASSERT_EQ(ConmutaEncendido(mesa).rechazo, Rechazo::Ninguno);
  EXPECT_EQ(TextoDeLaMesa(mesa), texto);
}

// Placing boards and reading a circuit draw no picture; a board's pictures
// are drawn when it is first painted.
TEST_F(SinAplicacion, LasImagenesDeLosTablerosSeDibujanAlPintarlos) {
  ReiniciaMesa(mesa);
  LiberaImagenes();
  InicializaMesa(mesa);
  for (int tipo : {kProtoboard, kInterruptores, kPulsadores, kSieteSegmentos, kLeds}) ColocaTablero(mesa, tipo);
  CircuitoLeido leido;
  ASSERT_EQ(LeeCircuito(TextoDeLaMesa(mesa), leido), ResultadoDeLectura::Correcto);
  ConstruyeCircuito(mesa, leido);
  const int kDeTableros[] = {1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1012};
  for (int n : kDeTableros) EXPECT_FALSE(ImagenDibujada(n)) << n;

  auto* leds = static_cast<TableroDeLeds*>(mesa.tablero.back().get());
  ASSERT_EQ(leds->Tipo(), kLeds);
  Imagen lienzo(2000, 1500, Rgb(255, 255, 255)), auxiliar(1, 1);
  Lienzo l(lienzo), a(auxiliar);
  leds->Dibuja(l, a);
  EXPECT_TRUE(ImagenDibujada(1007));
  ASSERT_NE(leds->ImagenDeFondo(), nullptr);
  EXPECT_EQ(leds->ImagenDeFondo(), &CargaImagen(1007));
  EXPECT_EQ(lienzo.Pixel(leds->EsquinaX() + 5, leds->EsquinaY() + 20), CargaImagen(1007).Pixel(5, 20));
  EXPECT_FALSE(ImagenDibujada(1002));
}

}  // namespace
