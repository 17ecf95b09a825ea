#pragma once
#include "brenvola/boards/geometrias.h"
#include "brenvola/circuit/tablero.h"

// The bench's clock: four square waves (nominally 10, 5, 2 and 1 Hz), each on
// a column of three terminals (ports 3c..3c+2, type "S"), driven while the
// board is powered through its VCC (port 12) and GND (port 13) terminals. One
// step per tick; it is hidden until shown from the menu. It reserves 6 node
// numbers.
class TableroDeTemporizadores : public Tablero {
 public:
  static constexpr int kPuertos = 14;
  static constexpr int kColumnas = geometria::Temporizadores::kColumnas;
  static constexpr int kNodos = 6;
  static constexpr int kAncho = geometria::Temporizadores::kTamano.ancho;
  static constexpr int kAlto = geometria::Temporizadores::kTamano.alto;
  static constexpr int kPuertoVcc = geometria::Temporizadores::kPuertoVcc;
  static constexpr int kPuertoGnd = geometria::Temporizadores::kPuertoGnd;

  TableroDeTemporizadores();
  using Tablero::NodoBase;

  Puerto* PuertoEn(int x, int y) override;
  void Dibuja(Lienzo& lienzo, Lienzo& auxiliar) override;
  void Transmite() override;
  // One clock step.
  void Conmuta() override;
  bool MarcadorEn(int x, int y) override;
  void NodoBase(int n) override;
  // Also the count and whether the board is shown.
  void CopiaEstadoDe(const Tablero& otro) override;

  void Muestra() { visible = true; }
  void Oculta() { visible = false; }
  bool EstaVisible() const { return visible; }
  // A step changes outputs, so the circuit must be settled after it.
  bool TieneSalidas() const { return true; }
  int Contador() const { return contador; }

  bool Alimentado() const;

  // Centre of port i relative to the board's corner.
  static Punto CentroDePuerto(int i);

 private:
  void ExcitaColumna(int c, char nivel);

  int contador = 0;
  bool visible = false;
};
