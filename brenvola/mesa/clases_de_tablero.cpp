/*
 * Lists the board kinds as one constant table, kClases, each with a menu, names, an order, a
 * factory, pictures, a port count, port centres, port names and a control kind. ClaseDe finds a
 * kind by type and ClaseDeOrden by its order. The port-naming functions turn a port index into the
 * Spanish label of that hole, terminal, LED or segment.
 */
#include "brenvola/mesa/clases_de_tablero.h"

#include <algorithm>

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
  // if constexpr instantiates only the chosen branch, so a class without one of the two
  // constructors still compiles.
  if constexpr (std::is_constructible_v<T, ImagenDiferida::Cargador>)
    return std::make_unique<T>(carga);
  else
    return std::make_unique<T>();
}

namespace g = geometria;

// Default names of the ports, kind by kind.

std::string NombreEnProtoboard(int i) {
  // Holes come first: two blocks of 320, each with five rows per column, rows A to E in the first
  // block and F to J in the second. Index 7 gives "Protoboard C2", 325 gives "Protoboard F2". The
  // rails follow, 640 to 759 upper and from 760 lower, in groups of 60: 700 gives "Riel superior
  // 2.1".
  if (i < 640) {
    const int bloque = i / 320, resto = i % 320;
    const char fila = static_cast<char>('A' + 5 * bloque + resto % 5);
    return "Protoboard " + std::string(1, fila) + std::to_string(resto / 5 + 1);
  }
  const bool superior = i < 760;
  const int r = superior ? i - 640 : i - 760;
  return std::string(superior ? "Riel superior " : "Riel inferior ") + std::to_string(r / 60 + 1) + "." +
         std::to_string(r % 60 + 1);
}

// A switch or push-button board: three terminals per control, then its supply.
std::string NombreEnControles(const char* control, const char* tablero, int i) {
  // The supply terminals are tested first; any other port belongs to control i/3+1, so port 4
  // gives "Interruptor 2".
  if (i == TableroDeControles::kPuertoVcc) return std::string(tablero) + " VCC";
  if (i == TableroDeControles::kPuertoGnd) return std::string(tablero) + " GND";
  return std::string(control) + " " + std::to_string(i / 3 + 1);
}
std::string NombreEnInterruptores(int i) { return NombreEnControles("Interruptor", "Interruptores", i); }
std::string NombreEnPulsadores(int i) { return NombreEnControles("Pulsador", "Pulsadores", i); }

// Ports 0 to 7 are the LEDs ("Led 1" for 0); any other port is their ground.
std::string NombreEnLeds(int i) { return i < 8 ? "Led " + std::to_string(i + 1) : "Leds GND"; }

std::string NombreEnSieteSegmentos(int i) {
  // Eight ports per digit, the letter picked by i%8 from "abcdefgp": port 10 gives "Display 2
  // segmento c". Every index from the VCC port up is named VCC.
  if (i >= TableroDeSieteSegmentos::kPuertoVcc) return "Display VCC";
  return "Display " + std::to_string(i / 8 + 1) + " segmento " + std::string(1, "abcdefgp"[i % 8]);
}

// The first four ports are VCC, the rest GND.
std::string NombreEnFuente(int i) { return i < 4 ? "VCC" : "GND"; }

std::string NombreEnReloj(int i) {
  // Three ports per frequency after the supply checks, and the clamp keeps any other index within
  // the four labels: port 4 gives "Reloj 5 Hz".
  static constexpr const char* kFrecuencias[] = {"10 Hz", "5 Hz", "2 Hz", "1 Hz"};
  if (i == g::Temporizadores::kPuertoVcc) return "Reloj VCC";
  if (i == g::Temporizadores::kPuertoGnd) return "Reloj GND";
  return std::string("Reloj ") + kFrecuencias[std::clamp(i / 3, 0, 3)];
}

// Lookups return the first matching entry, so entry order decides ties. Kinds with order 0 are
// never found by order, and the PLA entry has no port-centre or port-name function.
constexpr ClaseDeTablero kClases[] = {
    {kProtoboard, Menu::Tableros, "Protoboard (breadboard)", "Protoboard", kOrdenProtoboard, Crea<Protoboard>,
     {1002, {Protoboard::kAncho, Protoboard::kAlto}}, {}, {}, 132, Protoboard::CentroDePuerto, NombreEnProtoboard,
     Mando::Ninguno},
    {kInterruptores, Menu::Tableros, "Interruptores", "Interruptores", kOrdenInterruptores, Crea<TableroDeInterruptores>,
     {1003, g::Interruptores::kTamano}, {1004, g::kPalanca}, {}, 10, TableroDeInterruptores::CentroDePuerto,
     NombreEnInterruptores, Mando::Interruptor},
    {kPulsadores, Menu::Tableros, "Pulsadores", "Pulsadores", kOrdenPulsadores, Crea<TableroDePulsadores>,
     {1005, g::Pulsadores::kTamano}, {1006, g::kBoton}, {}, 10, TableroDePulsadores::CentroDePuerto,
     NombreEnPulsadores, Mando::Pulsador},
    {kLeds, Menu::Tableros, "Leds", "Leds", kOrdenLeds, Crea<TableroDeLeds>, {1007, g::Leds::kTamano}, {},
     {1008, g::kLed}, 9, TableroDeLeds::CentroDePuerto, NombreEnLeds, Mando::Ninguno},
    {kSieteSegmentos, Menu::Tableros, "Leds de siete segmentos", "Siete segmentos", kOrdenSieteSegmentos,
     Crea<TableroDeSieteSegmentos>, {1012, g::SieteSegmentos::kTamano}, {}, {}, 33,
     TableroDeSieteSegmentos::CentroDePuerto, NombreEnSieteSegmentos, Mando::Ninguno},
    {kFuenteDC, Menu::Ninguno, "Fuente DC", "Fuente", 0, Crea<TableroDeFuenteDC>, {1010, g::FuenteDC::kTamano},
     {1004, g::kPalanca}, {1008, g::kLed}, 2, TableroDeFuenteDC::CentroDePuerto, NombreEnFuente, Mando::Encendido},
    {kTemporizadores, Menu::Ninguno, "Temporizador", "Temporizador", 0, Crea<TableroDeTemporizadores>,
     {1009, g::Temporizadores::kTamano}, {}, {}, 6, TableroDeTemporizadores::CentroDePuerto, NombreEnReloj,
     Mando::Ninguno},
    {kPLA, Menu::Tutoriales, "PLA de 4 x 8 x 4", "PLA", kOrdenPLA, Crea<TableroPLA>, {}, {}, {}, 0, nullptr, nullptr,
     Mando::Ninguno},
};

}  // namespace

std::span<const ClaseDeTablero> ClasesDeTablero() { return kClases; }

// Answers nullptr for a type no entry has.
const ClaseDeTablero* ClaseDe(int tipo) {
  for (const ClaseDeTablero& c : kClases)
    if (c.tipo == tipo) return &c;
  return nullptr;
}

// 0 is rejected up front, so kinds with order 0 never match.
const ClaseDeTablero* ClaseDeOrden(int orden) {
  if (orden == 0) return nullptr;
  for (const ClaseDeTablero& c : kClases)
    if (c.orden == orden) return &c;
  return nullptr;
}
