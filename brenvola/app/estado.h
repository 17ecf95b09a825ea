#pragma once
#include "brenvola/mesa/clases_de_tablero.h"

// Numbers the bench program's windows share: the tick and the commands.

// Identifier of the tick timer and its period.
constexpr int TEMPORIZADOR_10HZ = 1;
constexpr int kPeriodoDelTic = 47;
// Entries of the toolbar, separators included.
constexpr int NUMBUTTS = 6;

// Command numbers of the menu and the toolbar; each board kind has its own
// (OrdenDeTablero) in its row of the board kinds.
enum Orden : int {
  kOrdenNuevo = 101,
  kOrdenRecuperar = 102,
  kOrdenAlmacenar = 103,
  kOrdenAlmacenarEn = 104,
  kOrdenExportarImagen = 105,
  kOrdenImprimir = 106,
  kOrdenTablaDeVerdad = 107,
  kOrdenComprobarConFuncion = 108,
  kOrdenColorDeCable = 120,
  kOrdenDeshacer = 130,
  kOrdenRehacer = 131,
  kOrdenEliminar = 132,
  kOrdenVerNiveles = 140,
  kOrdenContacto = 300,
  kOrdenGuia = 301,
  kOrdenSalir = 905,
  kOrdenTemporizador = 4994,
};
