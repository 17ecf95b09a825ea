/*
 * Implements the behaviour shared by the switch and push-button boards. The constructor lays out
 * the ports, the power terminals and each control's drawing position. EntradaEn selects a control
 * and Conmuta toggles it. Posiciona and Transmite drive each output column from the stored states
 * while the board is powered, and with 'Z' otherwise. Dibuja overlays the on picture on every
 * active control.
 */
#include "brenvola/boards/tablero_de_controles.h"

#include "brenvola/boards/terminales.h"

#include "plataforma/imagen.h"
#include "plataforma/lienzo.h"

using Geometria = geometria::DeOchoControles;

TableroDeControles::TableroDeControles(TipoDeTablero t, std::span<const Terminales> rejillas, const Hilera& encendidos)
    : terminales(rejillas) {
  tipo = t;
  CreaPuertos(kPuertos);
  PreparaColumnasYAlimentacion(puertos.get(), kColumnas, kPuertoVcc, kPuertoGnd);
  CreaEntradas(kColumnas);
  for (int i = 0; i < kColumnas; ++i) {
    posicionesDeEntradas[i] = encendidos.Posicion(i);
    dimensionesDeEntradas[i] = encendidos.tamano;
  }
}

bool TableroDeControles::Alimentado() const { return EstaAlimentado(puertos[kPuertoVcc], puertos[kPuertoGnd]); }

// Column c's strip starts at port 3c, following the layout in which column c, row r is port 3c +
// r; for example, column 2 excites port 6.
void TableroDeControles::ExcitaColumna(int c, char nivel) { ExcitaTira(puertos[3 * c], nivel); }

Puerto* TableroDeControles::PuertoEn(int x, int y) { return PuertoEnTerminales(terminales, x, y); }

void TableroDeControles::NodoBase(int n) {
  nodoBase = n;
  // Columns take nodes n to n+7, VCC takes n+8 and GND takes n+9, filling the ten reserved
  // numbers; for example, base 40 gives GND node 49.
  for (int c = 0; c < kColumnas; ++c) puertos[3 * c].Nodo(n + c);
  puertos[kPuertoVcc].Nodo(n + 8);
  puertos[kPuertoGnd].Nodo(n + 9);
}

bool TableroDeControles::MarcadorEn(int x, int y) { return EnAsa(Geometria::kAsas, x - esquinaX, y - esquinaY); }

bool TableroDeControles::EntradaEn(int x, int y) {
  const int i = Geometria::kControles.En(x - esquinaX, y - esquinaY);
  if (i < 0) return false;
  seleccionado = i;
  return true;
}

void TableroDeControles::Conmuta() {
  unsigned char& e = estadosDeEntradas[seleccionado];
  e = e ? 0 : 1;
  // Unpowered, a toggle only changes the stored state; the column is driven later by Transmite.
  if (Alimentado()) ExcitaColumna(seleccionado, e ? '1' : '0');
}

void TableroDeControles::Posiciona(int c, bool activo) {
  if (c < 0 || c >= kColumnas) return;
  estadosDeEntradas[c] = activo ? 1 : 0;
  if (Alimentado()) ExcitaColumna(c, activo ? '1' : '0');
}

void TableroDeControles::Transmite() {
  const bool alimentado = Alimentado();
  for (int c = 0; c < kColumnas; ++c) ExcitaColumna(c, alimentado ? (estadosDeEntradas[c] ? '1' : '0') : 'Z');
}

void TableroDeControles::Dibuja(Lienzo& lienzo, Lienzo&) {
  if (imagenDeFondo) lienzo.Copia(esquinaX, esquinaY, *imagenDeFondo, 0, 0, anchura, altura);
  if (!imagenDeEntrada) return;
  for (int i = 0; i < numeroDeEntradas; ++i)
    if (estadosDeEntradas[i] != 0)
      lienzo.Copia(esquinaX + posicionesDeEntradas[i].x, esquinaY + posicionesDeEntradas[i].y, *imagenDeEntrada, 0, 0,
                   anchoDeEntrada, altoDeEntrada);
}
