#include "brenvola/boards/tablero_de_pulsadores.h"

#include "brenvola/boards/terminales.h"

#include "plataforma/imagen.h"
#include "plataforma/lienzo.h"

TableroDePulsadores::TableroDePulsadores() {
  tipo = kPulsadores;
  CreaPuertos(kPuertos);
  for (int c = 0; c < kColumnas; ++c)
    for (int r = 0; r < 3; ++r) {
      puertos[3 * c + r].MiembroDeTira(r, 3);
      puertos[3 * c + r].TipoOriginal('S');
    }
  for (int i : {kPuertoVcc, kPuertoGnd}) {
    puertos[i].MiembroDeTira(0, 1);
    puertos[i].TipoOriginal('F');
  }
  CreaEntradas(kColumnas);
  for (int i = 0; i < kColumnas; ++i) {
    posicionesDeEntradas[i] = {48 + 19 * i, 48};
    dimensionesDeEntradas[i] = {15, 28};
  }
}

Punto TableroDePulsadores::CentroDePuerto(int i) {
  if (i == kPuertoVcc) return {15, 11};
  if (i == kPuertoGnd) return {15, 69};
  return {56 + 19 * (i / 3), 11 + 13 * (i % 3)};
}

bool TableroDePulsadores::Alimentado() const { return EstaAlimentado(puertos[kPuertoVcc], puertos[kPuertoGnd]); }

void TableroDePulsadores::ExcitaColumna(int c, char nivel) { ExcitaTira(puertos[3 * c], nivel); }

Puerto* TableroDePulsadores::PuertoEn(int x, int y) {
  const int a = x - esquinaX, b = y - esquinaY;
  const int e = a - 52, g = b - 7;
  // Column squares are ten pixels here (remainder up to 9).
  if (0 <= e && e <= 141 && 0 <= g && g <= 34 && e % 19 <= 9 && g % 13 <= 9) {
    const int c = e / 19, r = g / 13;
    centroX = esquinaX + 56 + 19 * c;
    centroY = esquinaY + 11 + 13 * r;
    return &puertos[3 * c + r];
  }
  if (const int lado = TerminalLateral(a, b); lado != kNingunTerminal) {
    centroX = esquinaX + 15;
    centroY = esquinaY + (lado == kTerminalVcc ? 11 : 69);
    return &puertos[lado == kTerminalVcc ? kPuertoVcc : kPuertoGnd];
  }
  return nullptr;
}

void TableroDePulsadores::NodoBase(int n) {
  nodoBase = n;
  for (int c = 0; c < kColumnas; ++c) puertos[3 * c].Nodo(n + c);
  puertos[kPuertoVcc].Nodo(n + 8);
  puertos[kPuertoGnd].Nodo(n + 9);
}

bool TableroDePulsadores::MarcadorEn(int x, int y) {
  const int a = x - esquinaX, b = y - esquinaY;
  return EnAsaLateral(a, b);
}

bool TableroDePulsadores::EntradaEn(int x, int y) {
  const int a = x - esquinaX, b = y - esquinaY;
  if (b < 47 || b > 74) return false;
  for (int i = 0; i < kColumnas; ++i)
    if (48 + 19 * i <= a && a <= 62 + 19 * i) {
      seleccionado = i;
      return true;
    }
  return false;
}

void TableroDePulsadores::Conmuta() {
  unsigned char& e = estadosDeEntradas[seleccionado];
  e = e ? 0 : 1;
  if (Alimentado()) ExcitaColumna(seleccionado, e ? '1' : '0');
}

void TableroDePulsadores::Transmite() {
  const bool alimentado = Alimentado();
  for (int c = 0; c < kColumnas; ++c) ExcitaColumna(c, alimentado ? (estadosDeEntradas[c] ? '1' : '0') : 'Z');
}

void TableroDePulsadores::Dibuja(Lienzo& lienzo, Lienzo&) {
  if (imagenDeFondo) lienzo.Copia(esquinaX, esquinaY, *imagenDeFondo, 0, 0, anchura, altura);
  if (!imagenDeEntrada) return;
  for (int i = 0; i < numeroDeEntradas; ++i)
    if (estadosDeEntradas[i] != 0)
      lienzo.Copia(esquinaX + posicionesDeEntradas[i].x, esquinaY + posicionesDeEntradas[i].y, *imagenDeEntrada, 0, 0,
                   anchoDeEntrada, altoDeEntrada);
}
