// A settle runs up to 1000 passes inside one user action: evaluating and
// transmitting chips must not touch the heap.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "brenvola/boards/tablero_de_interruptores.h"
#include "brenvola/mesa/mesa.h"
#include "plataforma/dialogos_prueba.h"
#include "tests/circuito/montaje.h"

namespace {
std::atomic<long> asignaciones{0};
}

void* operator new(std::size_t n) {
  ++asignaciones;
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace montaje;

namespace {

TEST(Asentamiento, NoPideMemoria) {
  Mesa mesa;
  ReiniciaMesa(mesa);
  InicializaMesa(mesa);
  DialogosDePrueba dialogos;
  InstaladorDeDialogos instalado(dialogos);
  Protoboard& p = NuevaProtoboard(mesa, 200, 100);
  ASSERT_TRUE(AlimentaDesdeFuente(mesa, p));
  // A 7400 gate clocking a 7474 flip-flop, driven by a switch.
  const int nand = Enchufa(mesa, 7000, p, 0);
  const int biestable = Enchufa(mesa, 7074, p, 8);
  ASSERT_GE(nand, 0);
  ASSERT_GE(biestable, 0);
  for (int k : {nand, biestable}) ASSERT_TRUE(AlimentaChip(p, mesa.componentes[k]));
  ASSERT_TRUE(UnePines(mesa.componentes[nand], 3, mesa.componentes[biestable], 3));
  auto* interruptores = static_cast<TableroDeInterruptores*>(ColocaTablero(mesa, kInterruptores));
  ASSERT_TRUE(
      AlimentaTablero(*interruptores, TableroDeInterruptores::kPuertoVcc, TableroDeInterruptores::kPuertoGnd, p));
  ASSERT_TRUE(Cablea(interruptores->DireccionDePuerto(0), JuntoAPin(mesa.componentes[nand], 1)));
  ConmutaEncendido(mesa);

  long antes = asignaciones.load();
  for (int i = 0; i < 4; ++i) {
    interruptores->Conmuta();
    EXPECT_LT(EjecutaFunciones(mesa).pasadas, 1000);
  }
  EXPECT_EQ(asignaciones.load() - antes, 0) << "a settle asked for memory";

  // An inverter wired onto itself: 1000 passes per settle, and only the limit
  // message itself may allocate.
  const int inversor = Enchufa(mesa, 7004, p, 20);
  ASSERT_GE(inversor, 0);
  ASSERT_TRUE(AlimentaChip(p, mesa.componentes[inversor]));
  ASSERT_TRUE(UnePines(mesa.componentes[inversor], 2, mesa.componentes[inversor], 1));
  for (auto& t : mesa.tablero) t->Transmite();  // the new wires get the supply levels
  dialogos.llamadas.reserve(16);
  EjecutaFunciones(mesa);
  antes = asignaciones.load();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(EjecutaFunciones(mesa).pasadas, 1000);
  EXPECT_LT(asignaciones.load() - antes, 4 * 10) << "the passes of a settle asked for memory";
  ReiniciaMesa(mesa);
}

}  // namespace
