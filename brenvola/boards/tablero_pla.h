#pragma once
#include <array>

#include "brenvola/boards/geometrias.h"
#include "brenvola/boards/interruptor.h"
#include "brenvola/boards/visualizador_led.h"
#include "brenvola/circuit/tablero.h"
#include "plataforma/color.h"
#include "plataforma/imagen.h"

// A self-contained programmable logic array of 4 inputs, 8 product terms and
// 4 outputs for teaching. Four switches give A..D, each with a true and a
// complement line; clicking a crosspoint of a row with a line (AND array) or
// with an output column (OR array) sets or clears a dot. It has no ports, uses
// no node numbers and takes no part in settling.
class TableroPLA : public Tablero {
 public:
  static constexpr int kCruces = 96;
  static constexpr int kAncho = geometria::PLA::kTamano.ancho;
  static constexpr int kAlto = geometria::PLA::kTamano.alto;

  // Its pictures, pictures 2400 to 2406 of `carga`, are copied at once; with
  // no loader it draws none.
  explicit TableroPLA(ImagenDiferida::Cargador carga = nullptr);
  ~TableroPLA() override;

  Pulsacion ClickIzquierdo(int x, int y) override;
  void Dibuja(Lienzo& lienzo, Lienzo& auxiliar) override;
  bool MarcadorEn(int x, int y) override;

  // Evaluates the array and sets the outputs and their four LEDs; true when
  // an output changed.
  bool CalculaSalida();
  void DibujaEx(Lienzo& lienzo);

  // Crosspoint k = 8 i + j: column i (0..7 literal lines, 8..11 outputs W..Z), row j.
  Punto PuntoDeCruce(int k) const { return puntos[k]; }
  bool Fusible(int k) const { return fusibles[k] != 0; }
  int Salida(int o) const { return salidas[o]; }
  const Interruptor& InterruptorDe(int k) const { return interruptores[k]; }
  const VisualizadorLed& LedDe(int k) const { return leds[k]; }

 private:
  void DibujaLineas();
  void DibujaSimbolos();
  void DibujaMarcas();

  // Each board keeps its own copies of its pictures.
  Imagen imagenInversor;
  Imagen imagenAnd;
  Imagen imagenOr;
  Imagen imagenInterruptorON;
  Imagen imagenInterruptor;
  Imagen imagenLedON;
  Imagen imagenLed;
  Lienzo* lienzo = nullptr;
  Lienzo* contextoAuxiliar = nullptr;
  std::array<Punto, kCruces> puntos{};
  std::array<unsigned char, kCruces> fusibles{};
  std::array<Interruptor, 4> interruptores;
  std::array<VisualizadorLed, 4> leds;
  Color pincelNegro = Rgb(0, 0, 0);
  std::array<unsigned char, 4> salidas{};
};
