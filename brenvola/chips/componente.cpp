/*
 * Keeps a chip's placement and pin states, linking its model to the breadboard sockets it is
 * plugged into. Pin arrays are indexed from 1, with internal states stored after the pins, 63
 * entries at most. CalculaFunciones reads input and supply pins from their sockets and runs the
 * model on booleans. Transmite writes output pins back to their sockets, and TransmiteTipos marks
 * those sockets as outputs. Placement methods record the grip point and move the chip with its
 * breadboard.
 */
#include "brenvola/chips/componente.h"

#include <cstdio>

#include "brenvola/chips/familias/circuito_electronico.h"
#include "brenvola/circuit/puerto.h"
#include "plataforma/color.h"
#include "plataforma/imagen.h"
#include "plataforma/lienzo.h"

Componente::Componente()
    : imagen(nullptr),
      mascara(nullptr),
      ancho(0),
      alto(0),
      numeroDeProtoboard(0),
      numeroDePines(0),
      numeroDeEstados(0),
      agarre{},
      codigo(0),
      moviendo(false),
      insertado(false),
      etiqueta(false),
      ubicacion{},
      desplazamiento{},
      centroDeCasilla{},
      circuito(nullptr),
      casillas{},
      estadosDePines{},
      tiposDePines{},
      hayCambio(false),
      nivelesDeFuncion{} {}

// Order matters here. The pin count is set before the types, because TiposDePines copies only
// numeroDePines entries. Reinicia runs last, so the initial levels cover both pins and states. A
// null model is ignored and the old one is kept.
void Componente::Circuito(const CircuitoElectronico* modelo) {
  if (modelo == nullptr) return;
  circuito = modelo;
  NumeroDePines(modelo->NumeroDePines());
  TiposDePines(modelo->TiposDePines());
  NumeroDeEstados(modelo->NumeroDeEstados());
  Reinicia();
}

void Componente::NumeroDePines(int n) {
  // Pins plus states may not exceed 63, so indices 1..63 fit. For example, 14 pins allow at most
  // 49 states. A value over the limit is ignored and the old count is kept.
  if (n >= 0 && n + numeroDeEstados <= 63) numeroDePines = n;
}

void Componente::NumeroDeEstados(int n) {
  if (n >= 0 && n + numeroDePines <= 63) numeroDeEstados = n;
}

void Componente::TiposDePines(const char* tipos) {
  tiposDePines[0] = ' ';
  int i = 1;
  // Entry 0 is a blank, and the model's string is read from index 1, so it is 1-based as well. A
  // null string gives 'N' for every pin. The terminator follows the last pin.
  for (; i <= numeroDePines && i < 63; ++i) tiposDePines[i] = tipos != nullptr ? tipos[i] : 'N';
  tiposDePines[i] = '\0';
}

void Componente::Estado(int pin, char nivel) {
  // Pins outside 1..62 are ignored.
  if (pin >= 1 && pin <= 62) estadosDePines[pin] = nivel;
}

char Componente::Estado(int pin) const {
  // Reading outside 1..62 gives 'Z'.
  if (pin < 1 || pin > 62) return 'Z';
  return estadosDePines[pin];
}

void Componente::AsignaCasilla(Puerto* casilla, int pin) {
  // Sockets are accepted for 0..63, a wider range than the pins use.
  if (pin >= 0 && pin < 64) casillas[pin] = casilla;
}

bool Componente::TieneCasilla(int pin) const { return DireccionDeCasilla(pin) != nullptr; }

Puerto* Componente::DireccionDeCasilla(int pin) const {
  if (pin < 0 || pin >= 64) return nullptr;
  return casillas[pin];
}

void Componente::CalculaFunciones() {
  if (circuito == nullptr) return;
  for (int i = 1; i <= numeroDePines; ++i) {
    const Puerto* casilla = casillas[i];
    const char t = tiposDePines[i];
    // Only input and supply pins are read from their sockets; output pins keep what the model last
    // computed.
    if (casilla != nullptr && (t == 'E' || t == 'V' || t == 'G')) estadosDePines[i] = casilla->Estado();
  }
  // The model applies the supply rule; it is told what its supply pins sit on.
  auto red = [this](int pin) {
    // A pin number of 0 or less, or an unplugged pin, gives ' '. Otherwise the result is the type
    // of the socket the pin sits in.
    const Puerto* casilla = pin > 0 ? casillas[pin] : nullptr;
    return casilla != nullptr ? casilla->Tipo() : ' ';
  };
  const int total = numeroDePines + numeroDeEstados;
  // Anything other than '0' counts as true, so a floating 'Z' input acts as 1.
  for (int i = 1; i <= total; ++i) nivelesDeFuncion[i] = estadosDePines[i] != '0';
  // Funcion updates the levels in place and returns whether anything changed.
  hayCambio = circuito->Funcion(nivelesDeFuncion, red(circuito->PinDeAlimentacion()), red(circuito->PinDeTierra()));
  for (int i = 1; i <= total; ++i) estadosDePines[i] = nivelesDeFuncion[i] ? '1' : '0';
}

void Componente::Transmite() {
  // Only 'S' pins write to their sockets, so inputs never drive the breadboard.
  for (int i = 1; i <= numeroDePines; ++i)
    if (casillas[i] != nullptr && tiposDePines[i] == 'S') casillas[i]->Estado(estadosDePines[i]);
}

void Componente::TransmiteTipos() {
  for (int i = 1; i <= numeroDePines; ++i)
    if (casillas[i] != nullptr && tiposDePines[i] == 'S') casillas[i]->Tipo('S');
}

void Componente::Reinicia() {
  if (circuito == nullptr) return;
  // Every level is cleared first, so any level the model does not set starts at 0.
  for (bool& n : nivelesDeFuncion) n = false;
  circuito->EstadoInicial(nivelesDeFuncion);
  const int total = numeroDePines + numeroDeEstados;
  for (int i = 1; i <= total; ++i) estadosDePines[i] = nivelesDeFuncion[i] ? '1' : '0';
}

void Componente::Imagenes(const Imagen* imagen_, const Imagen* mascara_) {
  imagen = imagen_;
  mascara = mascara_;
  ancho = imagen != nullptr ? imagen->Ancho() : 0;
  alto = imagen != nullptr ? imagen->Alto() : 0;
}

// Only a chip inserted in the given breadboard moves.
void Componente::Desplaza(int protoboard, Punto d) {
  if (!insertado || numeroDeProtoboard != protoboard) return;
  ubicacion.x += d.x;
  ubicacion.y += d.y;
}

bool Componente::Ubicado(int x, int y) {
  // The grip is recorded on every call, even a miss, so a drag that begins with a hit keeps the
  // offset. The test is half-open: x equal to ubicacion.x + ancho misses.
  agarre = {x - ubicacion.x, y - ubicacion.y};
  return ubicacion.x <= x && x < ubicacion.x + ancho && ubicacion.y <= y && y < ubicacion.y + alto;
}

void Componente::EnMovimiento(int x, int y) {
  // Keeps the grip point under the cursor while dragging.
  if (moviendo) ubicacion = {x - agarre.x, y - agarre.y};
}

// For example, 7004 gives n = 4 and "74LS04", and 7032 gives "74LS32". Codes up to 7009 get a
// leading zero, and snprintf cuts the text to tamano.
void EtiquetaDeChip(int codigo, char* texto, int tamano) {
  if (tamano <= 0) return;
  const int n = codigo - 7000;
  std::snprintf(texto, static_cast<size_t>(tamano), codigo <= 7009 ? "74LS0%d" : "74LS%d", n);
}

void Componente::Dibuja(Lienzo& lienzo) const {
  if (imagen == nullptr || mascara == nullptr || imagen->EsNula() || mascara->EsNula()) return;
  // The mask is ANDed first and the image ORed over it, so the chip is drawn over what lies
  // beneath.
  lienzo.CopiaAnd(ubicacion.x, ubicacion.y, *mascara, 0, 0, ancho, alto);
  lienzo.CopiaOr(ubicacion.x, ubicacion.y, *imagen, 0, 0, ancho, alto);
  if (!etiqueta) return;
  char texto[32];
  EtiquetaDeChip(codigo, texto, sizeof texto);
  // The label is drawn with a transparent background, and the previous mode is restored
  // afterwards.
  const bool anterior = lienzo.FondoTransparente(true);
  lienzo.ColorDeTexto(Rgb(127, 127, 127));
  lienzo.Texto(ubicacion.x + 24, ubicacion.y + 15, texto);
  lienzo.FondoTransparente(anterior);
}
