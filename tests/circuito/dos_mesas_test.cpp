// Tables share nothing: two different circuits settled in two threads at the
// same time give exactly what each gives alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "brenvola/boards/tablero_de_interruptores.h"
#include "brenvola/boards/tablero_de_leds.h"
#include "brenvola/mesa/mesa.h"
#include "tests/circuito/montaje.h"

using namespace montaje;

namespace {

// A fed breadboard with two fed chips (codes at columns), the switch board
// and the LED board fed from it.
struct Banco {
  const Componente* a = nullptr;
  const Componente* b = nullptr;
  Tablero* llaves = nullptr;
  Tablero* leds = nullptr;
};
void MontaBanco(Mesa& mesa, std::pair<int, int> chipA, std::pair<int, int> chipB, Banco& banco) {
  InicializaMesa(mesa);
  Protoboard& p = NuevaProtoboard(mesa, 200, 100);
  ASSERT_TRUE(AlimentaDesdeFuente(mesa, p));
  const int a = Enchufa(mesa, chipA.first, p, chipA.second);
  const int b = Enchufa(mesa, chipB.first, p, chipB.second);
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  banco.a = &mesa.componentes[a];
  banco.b = &mesa.componentes[b];
  ASSERT_TRUE(AlimentaChip(p, *banco.a));
  ASSERT_TRUE(AlimentaChip(p, *banco.b));
  banco.llaves = ColocaTablero(mesa, kInterruptores);
  banco.llaves->UbicaEn(1200, 600);
  ASSERT_TRUE(
      AlimentaTablero(*banco.llaves, TableroDeInterruptores::kPuertoVcc, TableroDeInterruptores::kPuertoGnd, p));
  banco.leds = ColocaTablero(mesa, kLeds);
  banco.leds->UbicaEn(1200, 800);
  ASSERT_TRUE(Cablea(banco.leds->DireccionDePuerto(TableroDeLeds::kPuertoTierra),
                     Libre(p, RielSuperior(1, 0), RielSuperior(1, 59))));
}

// Switches 0 and 1 into a 7400's first gate; its output to LED 0 and through
// a 7404 to LED 1.
void MontaPuertas(Mesa& mesa) {
  Banco k;
  ASSERT_NO_FATAL_FAILURE(MontaBanco(mesa, {7000, 0}, {7004, 10}, k));
  const Componente &a = *k.a, &b = *k.b;
  ASSERT_TRUE(Cablea(k.llaves->DireccionDePuerto(0), JuntoAPin(a, 1)));
  ASSERT_TRUE(Cablea(k.llaves->DireccionDePuerto(3), JuntoAPin(a, 2)));
  ASSERT_TRUE(UnePines(a, 3, b, 1));
  ASSERT_TRUE(Cablea(k.leds->DireccionDePuerto(0), JuntoAPin(a, 3)));
  ASSERT_TRUE(Cablea(k.leds->DireccionDePuerto(1), JuntoAPin(b, 2)));
}

// Switch 0 through the six inverters of a 7404 to LED 0; switch 1 into a NAND
// whose output feeds its other input, a ring that never comes to rest while
// the switch is up; its output to LED 1.
void MontaCadenaYAnillo(Mesa& mesa) {
  Banco k;
  ASSERT_NO_FATAL_FAILURE(MontaBanco(mesa, {7004, 0}, {7000, 20}, k));
  const Componente &c = *k.a, &n = *k.b;
  ASSERT_TRUE(Cablea(k.llaves->DireccionDePuerto(0), JuntoAPin(c, 1)));
  for (const auto& [salida, entrada] : {std::pair{2, 3}, {4, 5}, {6, 9}, {8, 11}, {10, 13}})
    ASSERT_TRUE(UnePines(c, salida, c, entrada));
  ASSERT_TRUE(Cablea(k.leds->DireccionDePuerto(0), JuntoAPin(c, 12)));
  ASSERT_TRUE(Cablea(k.llaves->DireccionDePuerto(3), JuntoAPin(n, 1)));
  ASSERT_TRUE(UnePines(n, 3, n, 2));
  ASSERT_TRUE(Cablea(k.leds->DireccionDePuerto(1), JuntoAPin(n, 3)));
}

// Everything a settle leaves behind: every port's level, every chip's pins
// and state, the passes and whether the feedback message was asked for.
std::string Foto(const Mesa& mesa, const Efecto& e) {
  std::string foto;
  for (const auto& t : mesa.tablero)
    for (int i = 0; i < t->NumeroDePuertos(); ++i) foto += t->DireccionDePuerto(i)->Estado();
  foto += '|';
  for (const Componente& chip : mesa.componentes)
    foto.append(chip.EstadosDePines() + 1, static_cast<size_t>(chip.NumeroDePines() + chip.NumeroDeEstados()));
  foto += '|' + std::to_string(e.ultimo.pasadas) + (e.avisos > 0 ? "!" : "");
  return foto;
}

// Switches the supply on, then flips the first two switches in a fixed order,
// one settle per flip; what the table holds after each settle.
std::vector<std::string> Recorre(Mesa& mesa, int pasos) {
  std::vector<std::string> fotos;
  Tablero* llaves = nullptr;
  for (const auto& t : mesa.tablero)
    if (t->Tipo() == kInterruptores) llaves = t.get();
  if (llaves == nullptr) return fotos;
  fotos.push_back(Foto(mesa, ConmutaEncendido(mesa)));
  for (int k = 0; k < pasos; ++k) {
    const int columna = (k * 7 / 3) % 2;
    llaves->EntradaEn(llaves->EsquinaX() + 50 + 19 * columna, llaves->EsquinaY() + 60);
    fotos.push_back(Foto(mesa, ConmutaControl(mesa, *llaves)));
  }
  return fotos;
}

TEST(DosMesas, AsentadasALaVezEnDosHilosDanLoMismoQueSolas) {
  constexpr int kPasos = 200;
  std::vector<std::string> puertasSolas, anilloSolo;
  {
    Mesa mesa;
    MontaPuertas(mesa);
    ASSERT_FALSE(HasFatalFailure());
    puertasSolas = Recorre(mesa, kPasos);
  }
  {
    Mesa mesa;
    MontaCadenaYAnillo(mesa);
    ASSERT_FALSE(HasFatalFailure());
    anilloSolo = Recorre(mesa, kPasos);
  }
  ASSERT_EQ(puertasSolas.size(), static_cast<size_t>(kPasos + 1));
  ASSERT_EQ(anilloSolo.size(), static_cast<size_t>(kPasos + 1));
  // The two circuits differ, and the ring reaches the pass limit now and then.
  EXPECT_NE(puertasSolas, anilloSolo);
  EXPECT_NE(std::count_if(anilloSolo.begin(), anilloSolo.end(), [](const std::string& f) { return f.back() == '!'; }),
            0);

  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    Mesa puertas, anillo;
    MontaPuertas(puertas);
    MontaCadenaYAnillo(anillo);
    ASSERT_FALSE(HasFatalFailure());
    std::vector<std::string> enHiloPuertas, enHiloAnillo;
    std::thread uno([&] { enHiloPuertas = Recorre(puertas, kPasos); });
    std::thread dos([&] { enHiloAnillo = Recorre(anillo, kPasos); });
    uno.join();
    dos.join();
    EXPECT_EQ(enHiloPuertas, puertasSolas) << "round " << vuelta;
    EXPECT_EQ(enHiloAnillo, anilloSolo) << "round " << vuelta;
  }
}

}  // namespace
