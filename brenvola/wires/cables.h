#pragma once
#include <vector>

#include "brenvola/wires/cable.h"
#include "plataforma/color.h"
#include "plataforma/punto.h"

class Lienzo;

// Every wire of the circuit, the wire being drawn, the wire being edited and
// the colour for new wires. Three states: idle, drawing (estaCreando) and
// editing (haCambiado). The work table empties `lista` when it is cleared and
// the circuit reader appends loaded wires to it directly.
class Cables {
 public:
  Cables() = default;
  Cables(const Cables&) = delete;
  Cables& operator=(const Cables&) = delete;

  void CreaCable(int tablero, int x, int y);
  void EnMovimiento(int x, int y);
  void Concluye(int tablero, int x, int y);
  void BotonArriba(int x, int y);
  bool ParaModificar(int x, int y);
  void RetiraCable();
  void Desplaza(int tablero, Punto d);
  void Dibuja(Lienzo& lienzo);

  int Indice() const { return indice; }
  bool EstaCreando() const { return estaCreando; }
  bool HaCambiado() const { return haCambiado; }
  void DeltaX(int d) { deltaX = d; }
  void DeltaY(int d) { deltaY = d; }
  // The colour for new wires; the window lets the user choose it.
  ::Color ColorActual() const { return color; }
  void ColorActual(::Color c) { color = c; }
  const Cable& EnConstruccion() const { return enConstruccion; }

  std::vector<Cable> lista;

 private:
  int deltaX = 0;
  int deltaY = 0;
  Cable enConstruccion;
  int indice = -1;
  bool haCambiado = false;
  bool estaCreando = false;
  ::Color color = Rgb(0, 0, 255);
};
