#include "brenvola/mesa/clases_de_tablero.h"

#include "brenvola/boards/tablero_de_fuente_dc.h"
#include "brenvola/boards/tablero_de_interruptores.h"
#include "brenvola/boards/tablero_de_leds.h"
#include "brenvola/boards/tablero_de_pulsadores.h"
#include "brenvola/boards/tablero_de_siete_segmentos.h"
#include "brenvola/boards/tablero_de_temporizadores.h"
#include "brenvola/boards/tablero_pla.h"
#include "brenvola/circuit/protoboard.h"

namespace {

// A board of class T: built by its default constructor, or handed the picture
// loader when it keeps pictures of its own.
template <class T>
std::unique_ptr<Tablero> Crea(ImagenDiferida::Cargador carga) {
  if constexpr (std::is_constructible_v<T, ImagenDiferida::Cargador>)
    return std::make_unique<T>(carga);
  else
    return std::make_unique<T>();
}

namespace g = geometria;

constexpr ClaseDeTablero kClases[] = {
    {kProtoboard, Menu::Tableros, "Protoboard (breadboard)", "Protoboard", kOrdenProtoboard, Crea<Protoboard>,
     {1002, {Protoboard::kAncho, Protoboard::kAlto}}, {}, {}, 132, Protoboard::CentroDePuerto, Mando::Ninguno},
    {kInterruptores, Menu::Tableros, "Interruptores", "Interruptores", kOrdenInterruptores, Crea<TableroDeInterruptores>,
     {1003, g::Interruptores::kTamano}, {1004, g::kPalanca}, {}, 10, TableroDeInterruptores::CentroDePuerto,
     Mando::Interruptor},
    {kPulsadores, Menu::Tableros, "Pulsadores", "Pulsadores", kOrdenPulsadores, Crea<TableroDePulsadores>,
     {1005, g::Pulsadores::kTamano}, {1006, g::kBoton}, {}, 10, TableroDePulsadores::CentroDePuerto,
     Mando::Pulsador},
    {kLeds, Menu::Tableros, "Leds", "Leds", kOrdenLeds, Crea<TableroDeLeds>, {1007, g::Leds::kTamano}, {},
     {1008, g::kLed}, 9, TableroDeLeds::CentroDePuerto, Mando::Ninguno},
    {kSieteSegmentos, Menu::Tableros, "Leds de siete segmentos", "Siete segmentos", kOrdenSieteSegmentos,
     Crea<TableroDeSieteSegmentos>, {1012, g::SieteSegmentos::kTamano}, {}, {}, 33,
     TableroDeSieteSegmentos::CentroDePuerto, Mando::Ninguno},
    {kFuenteDC, Menu::Ninguno, "Fuente DC", "Fuente", 0, Crea<TableroDeFuenteDC>, {1010, g::FuenteDC::kTamano},
     {1004, g::kPalanca}, {1008, g::kLed}, 2, TableroDeFuenteDC::CentroDePuerto, Mando::Encendido},
    {kTemporizadores, Menu::Ninguno, "Temporizador", "Temporizador", 0, Crea<TableroDeTemporizadores>,
     {1009, g::Temporizadores::kTamano}, {}, {}, 6, TableroDeTemporizadores::CentroDePuerto, Mando::Ninguno},
    {kPLA, Menu::Tutoriales, "PLA de 4 x 8 x 4", "PLA", kOrdenPLA, Crea<TableroPLA>, {}, {}, {}, 0, nullptr,
     Mando::Ninguno, true},
};

}  // namespace

std::span<const ClaseDeTablero> ClasesDeTablero() { return kClases; }

const ClaseDeTablero* ClaseDe(int tipo) {
  for (const ClaseDeTablero& c : kClases)
    if (c.tipo == tipo) return &c;
  return nullptr;
}

const ClaseDeTablero* ClaseDeOrden(int orden) {
  if (orden == 0) return nullptr;
  for (const ClaseDeTablero& c : kClases)
    if (c.orden == orden) return &c;
  return nullptr;
}
