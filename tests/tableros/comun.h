#pragma once
// Shared helpers of the board tests: a board of each kind by its kind code,
// wiring through the table's own net operation, and a clean table.
#include <gtest/gtest.h>

#include <memory>

#include "brenvola/boards/tablero_de_fuente_dc.h"
#include "brenvola/boards/tablero_de_interruptores.h"
#include "brenvola/boards/tablero_de_leds.h"
#include "brenvola/boards/tablero_de_pulsadores.h"
#include "brenvola/boards/tablero_de_siete_segmentos.h"
#include "brenvola/boards/tablero_de_temporizadores.h"
#include "brenvola/mesa/mesa.h"
#include "brenvola/circuit/protoboard.h"

namespace tableros {

inline std::unique_ptr<Tablero> Nuevo(int tipo) {
  switch (tipo) {
    case kProtoboard: return std::make_unique<Protoboard>();
    case kInterruptores: return std::make_unique<TableroDeInterruptores>();
    case kLeds: return std::make_unique<TableroDeLeds>();
    case kFuenteDC: return std::make_unique<TableroDeFuenteDC>();
    case kTemporizadores: {
      auto t = std::make_unique<TableroDeTemporizadores>();
      t->Muestra();
      return t;
    }
    case kPulsadores: return std::make_unique<TableroDePulsadores>();
    case kSieteSegmentos: return std::make_unique<TableroDeSieteSegmentos>();
    default: return nullptr;
  }
}

// Centre of port i relative to the corner, from the board's own geometry.
inline Punto CentroDePuerto(int tipo, int i) {
  switch (tipo) {
    case kProtoboard: return Protoboard::CentroDePuerto(i);
    case kInterruptores: return TableroDeInterruptores::CentroDePuerto(i);
    case kLeds: return TableroDeLeds::CentroDePuerto(i);
    case kFuenteDC: return TableroDeFuenteDC::CentroDePuerto(i);
    case kTemporizadores: return TableroDeTemporizadores::CentroDePuerto(i);
    case kPulsadores: return TableroDePulsadores::CentroDePuerto(i);
    case kSieteSegmentos: return TableroDeSieteSegmentos::CentroDePuerto(i);
    default: return {};
  }
}

inline const char* NombreDeTipo(int tipo) {
  switch (tipo) {
    case kProtoboard: return "Protoboard";
    case kInterruptores: return "Interruptores";
    case kLeds: return "Leds";
    case kFuenteDC: return "FuenteDC";
    case kTemporizadores: return "Temporizadores";
    case kPulsadores: return "Pulsadores";
    case kSieteSegmentos: return "SieteSegmentos";
    default: return "Desconocido";
  }
}

// Lays a wire the way the window does; fails the test when it is refused.
inline void Cablea(Puerto* a, Puerto* b) {
  ASSERT_TRUE(PuedeConectarPuertos(a, b));
  ConectaPuertos(a, b);
}

class MesaLimpia : public testing::Test {
 protected:
  Mesa mesa;
  void SetUp() override { ReiniciaMesa(mesa); }
  void TearDown() override { ReiniciaMesa(mesa); }
};

}  // namespace tableros
