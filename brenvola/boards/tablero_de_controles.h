#pragma once
#include <span>

#include "brenvola/boards/geometrias.h"
#include "brenvola/circuit/tablero.h"

// What the switch and push-button boards have in common: eight controls, of
// which control c drives output column c (ports 3c, 3c+1, 3c+2, one strip,
// type "S") with "0" or "1" while the board is powered through its VCC (port
// 24) and GND (port 25) terminals; otherwise the columns carry "Z". A click
// on a control selects it and Conmuta toggles it. The kinds differ in their
// terminal squares and in where the picture of a control that is on is drawn.
// It reserves 10 node numbers.
class TableroDeControles : public Tablero {
 public:
  static constexpr int kPuertos = 26;
  static constexpr int kColumnas = geometria::DeOchoControles::kColumnas;
  static constexpr int kNodos = 10;
  static constexpr int kAncho = geometria::DeOchoControles::kTamano.ancho;
  static constexpr int kAlto = geometria::DeOchoControles::kTamano.alto;
  static constexpr int kPuertoVcc = geometria::DeOchoControles::kPuertoVcc;
  static constexpr int kPuertoGnd = geometria::DeOchoControles::kPuertoGnd;

  using Tablero::NodoBase;

  Puerto* PuertoEn(int x, int y) override;
  void Dibuja(Lienzo& lienzo, Lienzo& auxiliar) override;
  void Transmite() override;
  void Conmuta() override;
  bool MarcadorEn(int x, int y) override;
  bool EntradaEn(int x, int y) override;
  void NodoBase(int n) override;

  // VCC terminal on the supply's live positive net and GND on its live ground.
  bool Alimentado() const;
  // The control EntradaEn last found.
  int Seleccionado() const { return seleccionado; }
  // Puts control c on (a switch up, a push-button held down) or off, as a
  // sweep of the inputs sets it; while the board is powered its column
  // follows. A control outside 0..7 is ignored.
  void Posiciona(int c, bool activo);

 protected:
  // `terminales` and `encendidos` (where the picture of a control that is on
  // goes) are the kind's own geometry and outlive the board.
  TableroDeControles(TipoDeTablero tipo, std::span<const Terminales> terminales, const Hilera& encendidos);

 private:
  void ExcitaColumna(int c, char nivel);

  std::span<const Terminales> terminales;
  int seleccionado = 0;
};
