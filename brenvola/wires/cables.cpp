#include "brenvola/wires/cables.h"

#include "plataforma/lienzo.h"

void Cables::CreaCable(int tablero, int x, int y) {
  estaCreando = true;
  enConstruccion.Color(color);
  enConstruccion.Inicia(tablero, x, y);
}

void Cables::EnMovimiento(int x, int y) {
  if (haCambiado) {
    if (indice >= 0 && indice < static_cast<int>(lista.size())) lista[indice].Modifica(x, y);
  } else if (estaCreando) {
    enConstruccion.Construye(x, y);
  }
}

void Cables::Concluye(int tablero, int x, int y) {
  enConstruccion.Concluye(tablero, x, y);
  lista.push_back(enConstruccion);
  haCambiado = false;
  estaCreando = false;
}

void Cables::BotonArriba(int, int) {
  haCambiado = false;
  estaCreando = false;
}

bool Cables::ParaModificar(int x, int y) {
  haCambiado = false;
  indice = -1;
  for (std::size_t i = 0; i < lista.size(); ++i) {
    if (lista[i].PasaPor(x, y)) {
      indice = static_cast<int>(i);
      haCambiado = true;
      return true;
    }
  }
  return false;
}

void Cables::RetiraCable() {
  if (indice >= 0 && indice < static_cast<int>(lista.size())) lista.erase(lista.begin() + indice);
  haCambiado = false;
  estaCreando = false;
}

void Cables::Desplaza(int tablero, Punto d) {
  for (Cable& c : lista) c.Desplaza(tablero, d);
}

void Cables::Dibuja(Lienzo& lienzo) {
  // The swatch of the colour for new wires, kept at the window's top-left.
  lienzo.Lapiz(5, color);
  lienzo.MueveA(deltaX + 86, deltaY + 2);
  lienzo.LineaA(deltaX + 105, deltaY + 2);
  for (Cable& c : lista) c.Dibuja(lienzo);
  if (estaCreando) enConstruccion.Dibuja(lienzo);
}
