#include "brenvola/chips/familias/decodificadores.h"

#include <cstddef>

#include "brenvola/chips/familias/familias.h"
#include "brenvola/chips/familias/salidas_previas.h"

namespace {

// Binary number read from pins, the first pin being the least significant bit.
template <std::size_t N>
int Numero(const bool* niveles, const int (&pines)[N]) {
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
  for (std::size_t i = 0; i < N; ++i) niveles[salidas[i]] = !(habilitado && static_cast<int>(i) == direccion);
}

// Highest-numbered input that reads low, or -1 when none does.
template <std::size_t N>
int PrioridadActivaEnBajo(const bool* niveles, const int (&entradas)[N]) {
  for (int k = static_cast<int>(N) - 1; k >= 0; --k)
    if (!niveles[entradas[k]]) return k;
  return -1;
}

// Every 16-pin chip of the family has its ground on pin 8 and its supply on 16.
constexpr int kTierra16 = 8;
constexpr int kAlimentacion16 = 16;

// --- 7442 ---
namespace p7442 {
constexpr int kEntradas[] = {15, 14, 13, 12};                 // A B C D
constexpr int kSalidas[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11};  // outputs 0..9
}  // namespace p7442

// --- 7447 / 74247 ---
namespace p7447 {
constexpr int kEntradas[] = {7, 1, 2, 6};  // A B C D
constexpr int kLT = 3;
constexpr int kRBI = 5;
constexpr int kRBO = 4;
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
constexpr int kLatch[] = {kPines + 1, kPines + 2, kPines + 3};  // latched A B C
}  // namespace p74138

// --- 74139 ---
namespace p74139 {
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
constexpr int kEntradas[] = {11, 12, 13, 1, 2, 3, 4, 5, 10};  // /1../9
constexpr int kSalidas[] = {9, 7, 6, 14};                     // A B C D
}  // namespace p74147

// --- 74148 ---
namespace p74148 {
constexpr int kEntradas[] = {10, 11, 12, 13, 1, 2, 3, 4};  // /0../7
constexpr int kEI = 5;
constexpr int kCodigo[] = {9, 7, 6};  // A0 A1 A2
constexpr int kGS = 14;
constexpr int kEO = 15;
}  // namespace p74148

// --- 74151 ---
namespace p74151 {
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
constexpr Seccion kSecciones[] = {
    {1, {6, 5, 4, 3}, 7},
    {15, {10, 11, 12, 13}, 9},
};
constexpr int kSalidas[] = {7, 9};
}  // namespace p74153

// --- 74157 / 74158 ---
namespace p74157 {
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
// One stored bit: the data pin chosen with the select input low, the one chosen
// with it high, the true output and (where there is one) the inverted output.
struct BitAlmacenado {
  int conSeleccionBaja;
  int conSeleccionAlta;
  int q;
  int qNegada;
};

namespace p74298 {
constexpr int kReloj = 11;
constexpr int kSeleccion = 10;  // WS
constexpr BitAlmacenado kBits[] = {{3, 2, 15, 0}, {4, 1, 14, 0}, {9, 5, 13, 0}, {7, 6, 12, 0}};
constexpr int kRelojPrevio = 16 + 1;
}  // namespace p74298

namespace p74398 {
constexpr int kTierra = 10;
constexpr int kAlimentacion = 20;
constexpr int kReloj = 11;
constexpr int kSeleccion = 1;
constexpr BitAlmacenado kBits[] = {{4, 5, 2, 3}, {7, 6, 9, 8}, {14, 15, 12, 13}, {17, 16, 19, 18}};
constexpr int kRelojPrevio = 20 + 1;
}  // namespace p74398

namespace p74399 {
constexpr int kReloj = 9;
constexpr int kSeleccion = 1;
constexpr BitAlmacenado kBits[] = {{3, 4, 2, 0}, {6, 5, 7, 0}, {11, 12, 10, 0}, {14, 13, 15, 0}};
constexpr int kRelojPrevio = 16 + 1;
}  // namespace p74399

// Shared evaluation of the multiplexers with storage: on the chosen clock edge
// every Q takes the data pin picked by the select input; Q otherwise keeps its
// level; inverted outputs follow Q at every powered evaluation; everything is
// low while unpowered; the previous clock level is kept in every evaluation.
template <std::size_t N>
bool RegistroMultiplexado(const CircuitoElectronico& modelo, bool* niveles, int tierra, int alimentacion, int reloj,
                          int relojPrevio, bool flancoDeBajada, int seleccion, const BitAlmacenado (&bits)[N]) {
  const SalidasPrevias previas(modelo.TiposDePines(), niveles);
  const bool ahora = niveles[reloj];
  const bool antes = niveles[relojPrevio];
  if (!Alimentado(niveles, tierra, alimentacion)) {
    for (const BitAlmacenado& b : bits) {
      niveles[b.q] = false;
      if (b.qNegada != 0) niveles[b.qNegada] = false;
    }
  } else {
    const bool flanco = flancoDeBajada ? (antes && !ahora) : (!antes && ahora);
    const bool alta = niveles[seleccion];
    for (const BitAlmacenado& b : bits) {
      if (flanco) niveles[b.q] = niveles[alta ? b.conSeleccionAlta : b.conSeleccionBaja];
      if (b.qNegada != 0) niveles[b.qNegada] = !niveles[b.q];
    }
  }
  niveles[relojPrevio] = ahora;
  return previas.HayCambio();
}

}  // namespace

// ---------------------------------------------------------------------------

Chip7442::Chip7442() : CircuitoElectronico(7442, 16, 0, " SSSSSSSGSSSEEEEV") {}

bool Chip7442::Funcion(bool* niveles) const {
  using namespace p7442;
  const SalidasPrevias previas(TiposDePines(), niveles);
  if (!Alimentado(niveles, kTierra16, kAlimentacion16)) {
    Escribe(niveles, kSalidas, false);
  } else {
    // Codes 10..15 address no output, so all ten stay high.
    Decodifica(niveles, kSalidas, true, Numero(niveles, kEntradas));
  }
  return previas.HayCambio();
}

DecodificadorSieteSegmentos::DecodificadorSieteSegmentos(long codigo_, const Tabla& segmentos_)
    : CircuitoElectronico(codigo_, 16, 0, " EEESEEEGSSSSSSSV"), segmentos(segmentos_) {}

bool DecodificadorSieteSegmentos::Funcion(bool* niveles) const {
  using namespace p7447;
  const SalidasPrevias previas(TiposDePines(), niveles);
  if (!Alimentado(niveles, kTierra16, kAlimentacion16)) {
    Escribe(niveles, kSegmentos, false);
    niveles[kRBO] = false;
  } else if (!niveles[kLT]) {
    Escribe(niveles, kSegmentos, false);  // lamp test: every segment lit
    niveles[kRBO] = true;
  } else {
    const int codigo_ = Numero(niveles, kEntradas);
    if (codigo_ == 0 && !niveles[kRBI]) {
      Escribe(niveles, kSegmentos, true);  // ripple blanking: dark
      niveles[kRBO] = false;
    } else {
      for (int s = 0; s < 7; ++s) niveles[kSegmentos[s]] = (segmentos[codigo_] & (1 << s)) == 0;
      niveles[kRBO] = true;
    }
  }
  return previas.HayCambio();
}

Chip7447::Chip7447() : DecodificadorSieteSegmentos(7447, kSegmentos7447) {}

Chip74247::Chip74247() : DecodificadorSieteSegmentos(74247, kSegmentos74247) {}

Chip74137::Chip74137() : CircuitoElectronico(74137, 16, 3, " EEEEEESGSSSSSSSV") {}

bool Chip74137::Funcion(bool* niveles) const {
  using namespace p74138;
  constexpr int kGL = kG2A;
  constexpr int kG2 = kG2B;
  const SalidasPrevias previas(TiposDePines(), niveles);
  if (!Alimentado(niveles, kTierra16, kAlimentacion16)) {
    Escribe(niveles, kSalidas, false);  // the latched address is kept
  } else {
    const bool habilitado = !niveles[kG2] && niveles[kG1];
    if (habilitado && !niveles[kGL])
      for (int i = 0; i < 3; ++i) niveles[kLatch[i]] = niveles[kDireccion[i]];
    Decodifica(niveles, kSalidas, habilitado, Numero(niveles, kLatch));
  }
  return previas.HayCambio();
}

Chip74138::Chip74138() : CircuitoElectronico(74138, 16, 0, " EEEEEESGSSSSSSSV") {}

bool Chip74138::Funcion(bool* niveles) const {
  using namespace p74138;
  const SalidasPrevias previas(TiposDePines(), niveles);
  if (!Alimentado(niveles, kTierra16, kAlimentacion16)) {
    Escribe(niveles, kSalidas, false);
  } else {
    const bool habilitado = !niveles[kG2A] && !niveles[kG2B] && niveles[kG1];
    Decodifica(niveles, kSalidas, habilitado, Numero(niveles, kDireccion));
  }
  return previas.HayCambio();
}

Chip74139::Chip74139() : CircuitoElectronico(74139, 16, 0, " EEESSSSGSSSSEEEV") {}

bool Chip74139::Funcion(bool* niveles) const {
  using namespace p74139;
  const SalidasPrevias previas(TiposDePines(), niveles);
  const bool alimentado = Alimentado(niveles, kTierra16, kAlimentacion16);
  for (const Mitad& m : kMitades) {
    if (!alimentado)
      Escribe(niveles, m.salidas, true);  // unpowered, this chip's outputs read high
    else
      Decodifica(niveles, m.salidas, !niveles[m.g], Numero(niveles, m.direccion));
  }
  return previas.HayCambio();
}

Chip74155::Chip74155() : CircuitoElectronico(74155, 16, 0, " EEESSSSGSSSSEEEV") {}

bool Chip74155::Funcion(bool* niveles) const {
  using namespace p74155;
  const SalidasPrevias previas(TiposDePines(), niveles);
  if (!Alimentado(niveles, kTierra16, kAlimentacion16)) {
    Escribe(niveles, kSalidas1, true);  // unpowered, this chip's outputs read high
    Escribe(niveles, kSalidas2, true);
  } else {
    const int direccion = Numero(niveles, kDireccion);
    Decodifica(niveles, kSalidas1, niveles[kC1] && !niveles[kG1], direccion);
    Decodifica(niveles, kSalidas2, !niveles[kG2] && !niveles[kC2], direccion);
  }
  return previas.HayCambio();
}

Chip74147::Chip74147() : CircuitoElectronico(74147, 16, 0, " EEEEESSGSEEEESNV") {}

bool Chip74147::Funcion(bool* niveles) const {
  using namespace p74147;
  const SalidasPrevias previas(TiposDePines(), niveles);
  if (!Alimentado(niveles, kTierra16, kAlimentacion16)) {
    Escribe(niveles, kSalidas, false);
  } else {
    // Input /k is entry k-1; no input low encodes 0.
    const int k = PrioridadActivaEnBajo(niveles, kEntradas) + 1;
    for (int i = 0; i < 4; ++i) niveles[kSalidas[i]] = (k & (1 << i)) == 0;
  }
  return previas.HayCambio();
}

Chip74148::Chip74148() : CircuitoElectronico(74148, 16, 0, " EEEEESSGSEEEESSV") {}

bool Chip74148::Funcion(bool* niveles) const {
  using namespace p74148;
  const SalidasPrevias previas(TiposDePines(), niveles);
  if (!Alimentado(niveles, kTierra16, kAlimentacion16)) {
    Escribe(niveles, kCodigo, false);
    niveles[kGS] = false;
    niveles[kEO] = false;
  } else if (niveles[kEI]) {
    Escribe(niveles, kCodigo, true);
    niveles[kGS] = true;
    niveles[kEO] = true;
  } else {
    const int k = PrioridadActivaEnBajo(niveles, kEntradas);
    if (k < 0) {
      Escribe(niveles, kCodigo, true);
      niveles[kGS] = true;
      niveles[kEO] = false;
    } else {
      for (int i = 0; i < 3; ++i) niveles[kCodigo[i]] = (k & (1 << i)) == 0;
      niveles[kGS] = false;
      niveles[kEO] = true;
    }
  }
  return previas.HayCambio();
}

Chip74151::Chip74151() : CircuitoElectronico(74151, 16, 0, " EEEESSEGEEEEEEEV") {}

bool Chip74151::Funcion(bool* niveles) const {
  using namespace p74151;
  const SalidasPrevias previas(TiposDePines(), niveles);
  if (!Alimentado(niveles, kTierra16, kAlimentacion16)) {
    niveles[kY] = false;
    niveles[kW] = false;
  } else {
    niveles[kY] = !niveles[kG] && niveles[kDatos[Numero(niveles, kSeleccion)]];
    niveles[kW] = !niveles[kY];
  }
  return previas.HayCambio();
}

MultiplexorDoble4a1::MultiplexorDoble4a1(long codigo_, bool invertida_)
    : CircuitoElectronico(codigo_, 16, 0, " EEEEEESGSEEEEEEV"), invertida(invertida_) {}

bool MultiplexorDoble4a1::Funcion(bool* niveles) const {
  using namespace p74153;
  const SalidasPrevias previas(TiposDePines(), niveles);
  if (!Alimentado(niveles, kTierra16, kAlimentacion16)) {
    Escribe(niveles, kSalidas, false);
  } else {
    const int n = Numero(niveles, kSeleccion);
    for (const Seccion& s : kSecciones) {
      const bool dato = !niveles[s.g] && niveles[s.datos[n]];
      niveles[s.salida] = invertida ? !dato : dato;
    }
  }
  return previas.HayCambio();
}

Chip74153::Chip74153() : MultiplexorDoble4a1(74153, false) {}

Chip74352::Chip74352() : MultiplexorDoble4a1(74352, true) {}

MultiplexorCuadruple2a1::MultiplexorCuadruple2a1(long codigo_, bool invertida_)
    : CircuitoElectronico(codigo_, 16, 0, " EEESEESGSEESEEEV"), invertida(invertida_) {}

bool MultiplexorCuadruple2a1::Funcion(bool* niveles) const {
  using namespace p74157;
  const SalidasPrevias previas(TiposDePines(), niveles);
  const bool alimentado = Alimentado(niveles, kTierra16, kAlimentacion16);
  for (const Canal& c : kCanales) {
    if (!alimentado) {
      niveles[c.y] = false;
    } else {
      const bool dato = !niveles[kG] && niveles[niveles[kS] ? c.b : c.a];
      niveles[c.y] = invertida ? !dato : dato;
    }
  }
  return previas.HayCambio();
}

Chip74157::Chip74157() : MultiplexorCuadruple2a1(74157, false) {}

Chip74158::Chip74158() : MultiplexorCuadruple2a1(74158, true) {}

Chip74298::Chip74298() : CircuitoElectronico(74298, 16, 1, " EEEEEEEGEEESSSSV") {}

bool Chip74298::Funcion(bool* niveles) const {
  using namespace p74298;
  return RegistroMultiplexado(*this, niveles, kTierra16, kAlimentacion16, kReloj, kRelojPrevio, true, kSeleccion,
                              kBits);
}

Chip74398::Chip74398() : CircuitoElectronico(74398, 20, 1, " ESSEEEESSGESSEEEESSV") {}

bool Chip74398::Funcion(bool* niveles) const {
  using namespace p74398;
  return RegistroMultiplexado(*this, niveles, kTierra, kAlimentacion, kReloj, kRelojPrevio, false, kSeleccion, kBits);
}

Chip74399::Chip74399() : CircuitoElectronico(74399, 16, 1, " ESEEEESGESEEEESV") {}

bool Chip74399::Funcion(bool* niveles) const {
  using namespace p74399;
  return RegistroMultiplexado(*this, niveles, kTierra16, kAlimentacion16, kReloj, kRelojPrevio, false, kSeleccion,
                              kBits);
}

// Shared models, in ascending catalogue-code order.
Chip7442 ci7442;
Chip7447 ci7447;
Chip74137 ci74137;
Chip74138 ci74138;
Chip74139 ci74139;
Chip74147 ci74147;
Chip74148 ci74148;
Chip74151 ci74151;
Chip74153 ci74153;
Chip74155 ci74155;
Chip74157 ci74157;
Chip74158 ci74158;
Chip74247 ci74247;
Chip74298 ci74298;
Chip74352 ci74352;
Chip74398 ci74398;
Chip74399 ci74399;

CircuitoElectronico* ModeloDeDecodificadores(int codigoDeCatalogo) {
  switch (codigoDeCatalogo) {
    case 7042: return &ci7442;
    case 7047: return &ci7447;
    case 7137: return &ci74137;
    case 7138: return &ci74138;
    case 7139: return &ci74139;
    case 7147: return &ci74147;
    case 7148: return &ci74148;
    case 7151: return &ci74151;
    case 7153: return &ci74153;
    case 7155: return &ci74155;
    case 7157: return &ci74157;
    case 7158: return &ci74158;
    case 7247: return &ci74247;
    case 7298: return &ci74298;
    case 7352: return &ci74352;
    case 7398: return &ci74398;
    case 7399: return &ci74399;
    default: return nullptr;
  }
}
