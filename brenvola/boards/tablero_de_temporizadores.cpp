/*
 * Runs the clock board: four output columns of three ports each, plus a VCC and a GND terminal.
 * Conmuta is one clock step; it advances a counter that wraps after 19 and toggles the column
 * outputs at different rates. Transmite writes the current levels again without stepping. Power is
 * checked from the supply ports on every call, and an unpowered step resets the counter and floats
 * every column. Visibility gates hit-testing and drawing.
 */
#include "brenvola/boards/tablero_de_temporizadores.h"

#include "brenvola/boards/terminales.h"

using Geometria = geometria::Temporizadores;

#include "plataforma/imagen.h"
#include "plataforma/lienzo.h"

TableroDeTemporizadores::TableroDeTemporizadores() {
  tipo = kTemporizadores;
  CreaPuertos(kPuertos);
  PreparaColumnasYAlimentacion(puertos.get(), kColumnas, kPuertoVcc, kPuertoGnd);
  CreaSalidas(kColumnas);  // the output values; the clock has no lamps
}

Punto TableroDeTemporizadores::CentroDePuerto(int i) { return ::CentroDePuerto(Geometria::kTerminales, i); }

bool TableroDeTemporizadores::Alimentado() const { return EstaAlimentado(puertos[kPuertoVcc], puertos[kPuertoGnd]); }

void TableroDeTemporizadores::ExcitaColumna(int c, char nivel) { ExcitaTira(puertos[3 * c], nivel); }

void TableroDeTemporizadores::Conmuta() {
  if (!Alimentado()) {
    contador = 0;
    for (int c = 0; c < kColumnas; ++c) ExcitaColumna(c, 'Z');
    return;
  }
  // The counter runs 0..19 and then wraps. Over those 20 steps column 0 toggles 20 times, column 1
  // ten times (even counts), column 2 four times (multiples of 5) and column 3 twice (0 and 10),
  // giving 10, 5, 2 and 1 full periods.
  contador = contador == 19 ? 0 : contador + 1;
  auto conmuta = [this](int c) { estadosDeSalidas[c] = estadosDeSalidas[c] ? 0 : 1; };
  conmuta(0);
  if (contador % 2 == 0) conmuta(1);
  if (contador % 5 == 0) conmuta(2);
  if (contador % 10 == 0) conmuta(3);
  for (int c = 0; c < kColumnas; ++c) ExcitaColumna(c, estadosDeSalidas[c] ? '1' : '0');
}

void TableroDeTemporizadores::Transmite() {
  const bool alimentado = Alimentado();
  // Writes the levels again without changing them, or 'Z' on every column when unpowered.
  for (int c = 0; c < kColumnas; ++c) ExcitaColumna(c, alimentado ? (estadosDeSalidas[c] ? '1' : '0') : 'Z');
}

Puerto* TableroDeTemporizadores::PuertoEn(int x, int y) {
  // A hidden board exposes no terminals to clicks.
  if (!visible) return nullptr;
  return PuertoEnTerminales(Geometria::kTerminales, x, y);
}

void TableroDeTemporizadores::NodoBase(int n) {
  nodoBase = n;
  // Only each column's first port takes a node: n..n+3 for the columns, n+4 for VCC and n+5 for
  // GND, six in all.
  for (int c = 0; c < kColumnas; ++c) puertos[3 * c].Nodo(n + c);
  puertos[kPuertoVcc].Nodo(n + 4);
  puertos[kPuertoGnd].Nodo(n + 5);
}

bool TableroDeTemporizadores::MarcadorEn(int x, int y) {
  return visible && EnAsa(Geometria::kAsas, x - esquinaX, y - esquinaY);
}

void TableroDeTemporizadores::Dibuja(Lienzo& lienzo, Lienzo&) {
  if (visible && imagenDeFondo) lienzo.Copia(esquinaX, esquinaY, *imagenDeFondo, 0, 0, anchura, altura);
}

void TableroDeTemporizadores::CopiaEstadoDe(const Tablero& otro) {
  Tablero::CopiaEstadoDe(otro);
  // For any other kind of board, only the base state is copied.
  if (const auto* reloj = dynamic_cast<const TableroDeTemporizadores*>(&otro)) {
    contador = reloj->contador;
    visible = reloj->visible;
  }
}
