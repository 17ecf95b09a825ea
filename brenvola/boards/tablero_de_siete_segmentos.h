#pragma once
#include "brenvola/boards/geometrias.h"
#include "brenvola/circuit/tablero.h"
#include "plataforma/color.h"

// Four common-anode seven-segment digits with decimal points: 32 active-low
// segment inputs (port 8d + s, segments a..g then p) and one common VCC
// terminal (port 32). A segment lights while VCC sits on the supply's live
// positive net and its input net is at "0". Lit segments are flood-filled red
// on the board's picture. It reserves 33 node numbers.
class TableroDeSieteSegmentos : public Tablero {
 public:
  static constexpr int kPuertos = 33;
  static constexpr int kSegmentos = 32;
  static constexpr int kPuertoVcc = 32;

  TableroDeSieteSegmentos();
  ~TableroDeSieteSegmentos() override;
  using Tablero::NodoBase;

  Puerto* PuertoEn(int x, int y) override;
  void Dibuja(Lienzo& lienzo, Lienzo& auxiliar) override;
  bool MarcadorEn(int x, int y) override;
  void NodoBase(int n) override;

  // Is segment i lit now.
  bool EstadoDeLed(int i) const;
  // The fill point of segment i relative to the board's corner.
  static Punto PuntoDeRelleno(int i);
  // Centre of port i relative to the board's corner.
  static Punto CentroDePuerto(int i);

 private:
  // The brush the lit segments are filled with.
  Color pincelRojo;
};
