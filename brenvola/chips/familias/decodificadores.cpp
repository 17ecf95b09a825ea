/*
 * Models decoder, encoder and multiplexer chips as functions over an array of pin levels indexed
 * by pin number. Small helpers read a binary number from a pin list, drive a pin group to one
 * level, produce active-low one-of-N outputs, and find the highest-priority low input. Each chip's
 * ConAlimentacion combines these helpers with its pin map from the anonymous namespace. The 74137
 * latch and the three register multiplexers keep extra levels in slots after the last pin, and
 * RecuerdaEntradas updates the clock slot for the registers. The const instances at the end are
 * the shared models.
 */
#include "brenvola/chips/familias/decodificadores.h"

#include <cstddef>

namespace {

// Binary number read from pins, the first pin being the least significant bit.
template <std::size_t N>
int Numero(const bool* niveles, const int (&pines)[N]) {
  // Bit i comes from pines[i]; for example, with pins {15, 14, 13, 12} and only 15 and 12 high,
  // the result is 9.
  int n = 0;
  for (std::size_t i = 0; i < N; ++i)
    if (niveles[pines[i]]) n |= 1 << i;
  return n;
}

template <std::size_t N>
void Escribe(bool* niveles, const int (&pines)[N], bool nivel) {
  for (int p : pines) niveles[p] = nivel;
}

// Active-low one-of-N outputs: the addressed one low and the rest high, or all
// high when the decoder is disabled.
template <std::size_t N>
void Decodifica(bool* niveles, const int (&salidas)[N], bool habilitado, int direccion) {
  // Any direccion outside 0..N-1, including -1, matches no output, so all N outputs stay high even
  // when enabled.
  for (std::size_t i = 0; i < N; ++i) niveles[salidas[i]] = !(habilitado && static_cast<int>(i) == direccion);
}

// Highest-numbered input that reads low, or -1 when none does.
template <std::size_t N>
int PrioridadActivaEnBajo(const bool* niveles, const int (&entradas)[N]) {
  // Scanning from the top makes the highest index win; with entries 2 and 5 low, the result is 5.
  for (int k = static_cast<int>(N) - 1; k >= 0; --k)
    if (!niveles[entradas[k]]) return k;
  return -1;
}

// Every 16-pin chip of the family has its ground on pin 8 and its supply on 16.
constexpr int kTierra16 = 8;
constexpr int kAlimentacion16 = 16;

// --- 7442 ---
namespace p7442 {
// Listed A first, so A is bit 0 for Numero.
constexpr int kEntradas[] = {15, 14, 13, 12};                 // A B C D
constexpr int kSalidas[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11};  // outputs 0..9
}  // namespace p7442

// --- 7447 / 74247 ---
namespace p7447 {
constexpr int kEntradas[] = {7, 1, 2, 6};  // A B C D
// Active-low lamp-test input, ripple-blanking input and ripple-blanking output pins used by
// DecodificadorSieteSegmentos.
constexpr int kLT = 3;
constexpr int kRBI = 5;
constexpr int kRBO = 4;
// Index s here drives the segment whose Segmento bit is 1 << s.
constexpr int kSegmentos[] = {13, 12, 11, 10, 9, 15, 14};  // a b c d e f g
}  // namespace p7447

enum Segmento : unsigned char {
  segA = 1 << 0,
  segB = 1 << 1,
  segC = 1 << 2,
  segD = 1 << 3,
  segE = 1 << 4,
  segF = 1 << 5,
  segG = 1 << 6,
};

// One mask per 4-bit code; a set bit means that segment's output is driven low. Code 15 sets no
// bits, so every segment output stays high.
constexpr DecodificadorSieteSegmentos::Tabla kSegmentos7447 = {
    segA | segB | segC | segD | segE | segF,         // 0
    segB | segC,                                     // 1
    segA | segB | segD | segE | segG,                // 2
    segA | segB | segC | segD | segG,                // 3
    segB | segC | segF | segG,                       // 4
    segA | segC | segD | segF | segG,                // 5
    segC | segD | segE | segF | segG,                // 6
    segA | segB | segC,                              // 7
    segA | segB | segC | segD | segE | segF | segG,  // 8
    segA | segB | segC | segF | segG,                // 9
    segD | segE | segG,                              // 10
    segC | segD | segG,                              // 11
    segB | segF | segG,                              // 12
    segA | segD | segG,                              // 13
    segD | segE | segF | segG,                       // 14
    0,                                               // 15
};

// Differs from kSegmentos7447 only at codes 6, 9 and 13.
constexpr DecodificadorSieteSegmentos::Tabla kSegmentos74247 = {
    segA | segB | segC | segD | segE | segF,         // 0
    segB | segC,                                     // 1
    segA | segB | segD | segE | segG,                // 2
    segA | segB | segC | segD | segG,                // 3
    segB | segC | segF | segG,                       // 4
    segA | segC | segD | segF | segG,                // 5
    segA | segC | segD | segE | segF | segG,         // 6
    segA | segB | segC,                              // 7
    segA | segB | segC | segD | segE | segF | segG,  // 8
    segA | segB | segC | segD | segF | segG,         // 9
    segD | segE | segG,                              // 10
    segC | segD | segG,                              // 11
    segB | segF | segG,                              // 12
    segA | segD | segF | segG,                       // 13
    segD | segE | segF | segG,                       // 14
    0,                                               // 15
};

// --- 74137 / 74138 ---
namespace p74138 {
constexpr int kDireccion[] = {1, 2, 3};  // A B C
constexpr int kG2A = 4;                  // /GL on the 74137
constexpr int kG2B = 5;                  // /G2 on the 74137
constexpr int kG1 = 6;
constexpr int kSalidas[] = {15, 14, 13, 12, 11, 10, 9, 7};  // Y0..Y7
constexpr int kPines = 16;
// Three state slots after the 16 pins hold the latched address; Chip74137 passes 3 state slots to
// the base.
constexpr int kLatch[] = {kPines + 1, kPines + 2, kPines + 3};  // latched A B C
}  // namespace p74138

// --- 74139 ---
namespace p74139 {
// One half of the 74139: its active-low enable, two address pins (the first is bit 0) and four
// outputs.
struct Mitad {
  int g;
  int direccion[2];
  int salidas[4];
};
constexpr Mitad kMitades[] = {
    {1, {2, 3}, {4, 5, 6, 7}},
    {15, {14, 13}, {12, 11, 10, 9}},
};
}  // namespace p74139

// --- 74155 ---
namespace p74155 {
// A is bit 0, and both sections decode this same address.
constexpr int kDireccion[] = {13, 3};  // A B
constexpr int kC1 = 1;
constexpr int kG1 = 2;
constexpr int kG2 = 14;
constexpr int kC2 = 15;
constexpr int kSalidas1[] = {7, 6, 5, 4};
constexpr int kSalidas2[] = {9, 10, 11, 12};
}  // namespace p74155

// --- 74147 ---
namespace p74147 {
// Nine entries and no pin for a /0 input; entry k is input /k+1.
constexpr int kEntradas[] = {11, 12, 13, 1, 2, 3, 4, 5, 10};  // /1../9
constexpr int kSalidas[] = {9, 7, 6, 14};                     // A B C D
}  // namespace p74147

// --- 74148 ---
namespace p74148 {
// Entry k is input /k, so the returned priority is the input's own number.
constexpr int kEntradas[] = {10, 11, 12, 13, 1, 2, 3, 4};  // /0../7
constexpr int kEI = 5;
constexpr int kCodigo[] = {9, 7, 6};  // A0 A1 A2
constexpr int kGS = 14;
constexpr int kEO = 15;
}  // namespace p74148

// --- 74151 ---
namespace p74151 {
// A is bit 0, and the resulting number indexes kDatos.
constexpr int kSeleccion[] = {11, 10, 9};               // A B C
constexpr int kDatos[] = {4, 3, 2, 1, 15, 14, 13, 12};  // D0..D7
constexpr int kG = 7;
constexpr int kY = 5;
constexpr int kW = 6;
}  // namespace p74151

// --- 74153 / 74352 ---
namespace p74153 {
constexpr int kSeleccion[] = {14, 2};  // A B
struct Seccion {
  int g;
  int datos[4];
  int salida;
};
// Each section's data pins are indexed by the shared selection number.
constexpr Seccion kSecciones[] = {
    {1, {6, 5, 4, 3}, 7},
    {15, {10, 11, 12, 13}, 9},
};
}  // namespace p74153

// --- 74157 / 74158 ---
namespace p74157 {
// kS picks the b input when high, and kG is one active-low enable shared by all four channels.
constexpr int kS = 1;
constexpr int kG = 15;
struct Canal {
  int a;
  int b;
  int y;
};
constexpr Canal kCanales[] = {{2, 3, 4}, {5, 6, 7}, {11, 10, 9}, {14, 13, 12}};
}  // namespace p74157

// --- Multiplexers with storage ---

namespace p74298 {
constexpr int kReloj = 11;
constexpr int kSeleccion = 10;  // WS
constexpr BitAlmacenado kBits[] = {{3, 2, 15, 0}, {4, 1, 14, 0}, {9, 5, 13, 0}, {7, 6, 12, 0}};
}  // namespace p74298

namespace p74398 {
// The 20-pin package has its own ground and supply pins instead of 8 and 16.
constexpr int kTierra = 10;
constexpr int kAlimentacion = 20;
constexpr int kReloj = 11;
constexpr int kSeleccion = 1;
constexpr BitAlmacenado kBits[] = {{4, 5, 2, 3}, {7, 6, 9, 8}, {14, 15, 12, 13}, {17, 16, 19, 18}};
}  // namespace p74398

namespace p74399 {
constexpr int kReloj = 9;
constexpr int kSeleccion = 1;
constexpr BitAlmacenado kBits[] = {{3, 4, 2, 0}, {6, 5, 7, 0}, {11, 12, 10, 0}, {14, 13, 15, 0}};
}  // namespace p74399

}  // namespace

// ---------------------------------------------------------------------------

Chip7442::Chip7442() : CircuitoElectronico(7442, 16, 0, " SSSSSSSGSSSEEEEV", kTierra16, kAlimentacion16) {}

// Codes 10..15 address no output, so all ten stay high.
void Chip7442::ConAlimentacion(bool* niveles) const {
  using namespace p7442;
  // The 7442 has no enable input, so the decoder is always enabled.
  Decodifica(niveles, kSalidas, true, Numero(niveles, kEntradas));
}

// Keeps a reference to the table, so the table must outlive the chip; both tables are constexpr
// objects in this file.
DecodificadorSieteSegmentos::DecodificadorSieteSegmentos(long codigo_, const Tabla& segmentos_)
    : CircuitoElectronico(codigo_, 16, 0, " EEESEEEGSSSSSSSV", kTierra16, kAlimentacion16), segmentos(segmentos_) {}

void DecodificadorSieteSegmentos::ConAlimentacion(bool* niveles) const {
  using namespace p7447;
  // Lamp test overrides every other input, including RBI and the code, and holds RBO high.
  if (!niveles[kLT]) {
    Escribe(niveles, kSegmentos, false);  // lamp test: every segment lit
    niveles[kRBO] = true;
    return;
  }
  const int codigo_ = Numero(niveles, kEntradas);
  // Blanking happens only for code 0 with RBI low, and this is the only case that drives RBO low.
  if (codigo_ == 0 && !niveles[kRBI]) {
    Escribe(niveles, kSegmentos, true);  // ripple blanking: dark
    niveles[kRBO] = false;
  } else {
    // A segment output is low when its bit is set; for code 1 (segB | segC), pins 12 and 11 go low
    // and the other five go high.
    for (int s = 0; s < 7; ++s) niveles[kSegmentos[s]] = (segmentos[codigo_] & (1 << s)) == 0;
    niveles[kRBO] = true;
  }
}

Chip7447::Chip7447() : DecodificadorSieteSegmentos(7447, kSegmentos7447) {}

Chip74247::Chip74247() : DecodificadorSieteSegmentos(74247, kSegmentos74247) {}

// Unpowered, the outputs go low and the latched address is kept.
Chip74137::Chip74137() : CircuitoElectronico(74137, 16, 3, " EEEEEESGSSSSSSSV", kTierra16, kAlimentacion16) {}

void Chip74137::ConAlimentacion(bool* niveles) const {
  using namespace p74138;
  constexpr int kGL = kG2A;
  constexpr int kG2 = kG2B;
  // Enabled only with /G2 low and G1 high.
  const bool habilitado = !niveles[kG2] && niveles[kG1];
  // The latch copies the live address only while enabled and /GL is low; otherwise it holds the
  // last copy.
  if (habilitado && !niveles[kGL])
    for (int i = 0; i < 3; ++i) niveles[kLatch[i]] = niveles[kDireccion[i]];
  // Outputs decode the latched address rather than the live pins.
  Decodifica(niveles, kSalidas, habilitado, Numero(niveles, kLatch));
}

Chip74138::Chip74138() : CircuitoElectronico(74138, 16, 0, " EEEEEESGSSSSSSSV", kTierra16, kAlimentacion16) {}

void Chip74138::ConAlimentacion(bool* niveles) const {
  using namespace p74138;
  // All three enables must be active: G2A and G2B low and G1 high.
  const bool habilitado = !niveles[kG2A] && !niveles[kG2B] && niveles[kG1];
  Decodifica(niveles, kSalidas, habilitado, Numero(niveles, kDireccion));
}

Chip74139::Chip74139() : CircuitoElectronico(74139, 16, 0, " EEESSSSGSSSSEEEV", kTierra16, kAlimentacion16) {}

void Chip74139::ConAlimentacion(bool* niveles) const {
  using namespace p74139;
  // Each half is enabled only by its own low g and reads its own address pins.
  for (const Mitad& m : kMitades) Decodifica(niveles, m.salidas, !niveles[m.g], Numero(niveles, m.direccion));
}

// Unpowered, this chip's outputs read high.
void Chip74139::SinAlimentacion(bool* niveles) const { PonSalidas(niveles, true); }

Chip74155::Chip74155() : CircuitoElectronico(74155, 16, 0, " EEESSSSGSSSSEEEV", kTierra16, kAlimentacion16) {}

void Chip74155::ConAlimentacion(bool* niveles) const {
  using namespace p74155;
  const int direccion = Numero(niveles, kDireccion);
  // Section 1 is enabled by C1 high and G1 low, and section 2 by G2 and C2 both low; both decode
  // the same address.
  Decodifica(niveles, kSalidas1, niveles[kC1] && !niveles[kG1], direccion);
  Decodifica(niveles, kSalidas2, !niveles[kG2] && !niveles[kC2], direccion);
}

// Unpowered, this chip's outputs read high.
void Chip74155::SinAlimentacion(bool* niveles) const { PonSalidas(niveles, true); }

Chip74147::Chip74147() : CircuitoElectronico(74147, 16, 0, " EEEEESSGSEEEESNV", kTierra16, kAlimentacion16) {}

// Input /k is entry k-1; no input low encodes 0.
void Chip74147::ConAlimentacion(bool* niveles) const {
  using namespace p74147;
  // For example, with /3 and /7 low, the priority index is 6, so k is 7; A, B and C go low and D
  // goes high. With no input low, k is 0 and all four outputs are high.
  const int k = PrioridadActivaEnBajo(niveles, kEntradas) + 1;
  for (int i = 0; i < 4; ++i) niveles[kSalidas[i]] = (k & (1 << i)) == 0;
}

Chip74148::Chip74148() : CircuitoElectronico(74148, 16, 0, " EEEEESSGSEEEESSV", kTierra16, kAlimentacion16) {}

void Chip74148::ConAlimentacion(bool* niveles) const {
  using namespace p74148;
  // EI high disables the encoder: the code, GS and EO all go high whatever the inputs.
  if (niveles[kEI]) {
    Escribe(niveles, kCodigo, true);
    niveles[kGS] = true;
    niveles[kEO] = true;
    return;
  }
  const int k = PrioridadActivaEnBajo(niveles, kEntradas);
  // Enabled but with no input low, only EO goes low.
  if (k < 0) {
    Escribe(niveles, kCodigo, true);
    niveles[kGS] = true;
    niveles[kEO] = false;
  } else {
    // The code is written inverted; for example, with /5 the highest low input, A0 and A2 go low
    // and A1 goes high.
    for (int i = 0; i < 3; ++i) niveles[kCodigo[i]] = (k & (1 << i)) == 0;
    niveles[kGS] = false;
    niveles[kEO] = true;
  }
}

Chip74151::Chip74151() : CircuitoElectronico(74151, 16, 0, " EEEESSEGEEEEEEEV", kTierra16, kAlimentacion16) {}

void Chip74151::ConAlimentacion(bool* niveles) const {
  using namespace p74151;
  // With G high, Y is low and W is high; otherwise Y is the data pin selected by A B C, and W is
  // its complement.
  niveles[kY] = !niveles[kG] && niveles[kDatos[Numero(niveles, kSeleccion)]];
  niveles[kW] = !niveles[kY];
}

MultiplexorDoble4a1::MultiplexorDoble4a1(long codigo_, bool invertida_)
    : CircuitoElectronico(codigo_, 16, 0, " EEEEEESGSEEEEEEV", kTierra16, kAlimentacion16), invertida(invertida_) {}

void MultiplexorDoble4a1::ConAlimentacion(bool* niveles) const {
  using namespace p74153;
  const int n = Numero(niveles, kSeleccion);
  for (const Seccion& s : kSecciones) {
    // The disabled level is also complemented, so a disabled section reads low on the 74153 and
    // high on the 74352.
    const bool dato = !niveles[s.g] && niveles[s.datos[n]];
    niveles[s.salida] = invertida ? !dato : dato;
  }
}

Chip74153::Chip74153() : MultiplexorDoble4a1(74153, false) {}

Chip74352::Chip74352() : MultiplexorDoble4a1(74352, true) {}

MultiplexorCuadruple2a1::MultiplexorCuadruple2a1(long codigo_, bool invertida_)
    : CircuitoElectronico(codigo_, 16, 0, " EEESEESGSEESEEEV", kTierra16, kAlimentacion16), invertida(invertida_) {}

void MultiplexorCuadruple2a1::ConAlimentacion(bool* niveles) const {
  using namespace p74157;
  for (const Canal& c : kCanales) {
    // A high S selects the b input of every channel.
    const bool dato = !niveles[kG] && niveles[niveles[kS] ? c.b : c.a];
    niveles[c.y] = invertida ? !dato : dato;
  }
}

Chip74157::Chip74157() : MultiplexorCuadruple2a1(74157, false) {}

Chip74158::Chip74158() : MultiplexorCuadruple2a1(74158, true) {}

MultiplexorConRegistro::MultiplexorConRegistro(long codigo_, int pines, const char* tipos, int tierra, int alimentacion,
                                               int reloj, bool flancoDeBajada, int seleccion,
                                               const BitAlmacenado (&bits)[4])
    : CircuitoElectronico(codigo_, pines, 1, tipos, tierra, alimentacion),
      reloj_(reloj),
      flancoDeBajada_(flancoDeBajada),
      seleccion_(seleccion),
      bits_(bits) {}

// On the chosen clock edge every Q takes the data pin picked by the select
// input; Q otherwise keeps its level; inverted outputs follow Q at every
// powered evaluation.
void MultiplexorConRegistro::ConAlimentacion(bool* niveles) const {
  const bool ahora = niveles[reloj_];
  // Saved clock level from the single state slot; for the 20-pin 74398, this is slot 21.
  const bool antes = niveles[numeroDePines + 1];
  const bool flanco = flancoDeBajada_ ? (antes && !ahora) : (!antes && ahora);
  const bool alta = niveles[seleccion_];
  for (int k = 0; k < 4; ++k) {
    const BitAlmacenado& b = bits_[k];
    // Between edges, Q is left as it was, so the pin array itself stores the register contents.
    if (flanco) niveles[b.q] = niveles[alta ? b.conSeleccionAlta : b.conSeleccionBaja];
    // A qNegada of 0 marks a bit with no inverted output.
    if (b.qNegada != 0) niveles[b.qNegada] = !niveles[b.q];
  }
}

// State bit 1 follows the clock, powered or not.
void MultiplexorConRegistro::RecuerdaEntradas(bool* niveles) const { niveles[numeroDePines + 1] = niveles[reloj_]; }

// The 74298 registers on a falling clock edge, while the 74398 and 74399 pass false and register
// on a rising edge.
Chip74298::Chip74298()
    : MultiplexorConRegistro(74298, 16, " EEEEEEEGEEESSSSV", kTierra16, kAlimentacion16, p74298::kReloj, true,
                             p74298::kSeleccion, p74298::kBits) {}

Chip74398::Chip74398()
    : MultiplexorConRegistro(74398, 20, " ESSEEEESSGESSEEEESSV", p74398::kTierra, p74398::kAlimentacion, p74398::kReloj,
                             false, p74398::kSeleccion, p74398::kBits) {}

Chip74399::Chip74399()
    : MultiplexorConRegistro(74399, 16, " ESEEEESGESEEEESV", kTierra16, kAlimentacion16, p74399::kReloj, false,
                             p74399::kSeleccion, p74399::kBits) {}

// Shared models, in ascending catalogue-code order.
const Chip7442 ci7442;
const Chip7447 ci7447;
const Chip74137 ci74137;
const Chip74138 ci74138;
const Chip74139 ci74139;
const Chip74147 ci74147;
const Chip74148 ci74148;
const Chip74151 ci74151;
const Chip74153 ci74153;
const Chip74155 ci74155;
const Chip74157 ci74157;
const Chip74158 ci74158;
const Chip74247 ci74247;
const Chip74298 ci74298;
const Chip74352 ci74352;
const Chip74398 ci74398;
const Chip74399 ci74399;
