#pragma once
// Numbers the bench program's windows share: the tick and the commands.

// Identifier of the tick timer and its period.
constexpr int TEMPORIZADOR_10HZ = 1;
constexpr int kPeriodoDelTic = 47;
// Entries of the toolbar, separators included.
constexpr int NUMBUTTS = 6;

// Command numbers of the menu and the toolbar.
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
  kOrdenPLA = 4992,
  kOrdenTemporizador = 4994,
  kOrdenSieteSegmentos = 4995,
  kOrdenLeds = 4996,
  kOrdenPulsadores = 4997,
  kOrdenInterruptores = 4998,
  kOrdenProtoboard = 4999,
};
