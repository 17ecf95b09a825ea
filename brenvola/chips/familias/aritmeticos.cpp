// Adders 7483A and 74283, comparator 7485, ALU 74181, parity generator 74280
// and register file 74170.
#include "brenvola/chips/familias/aritmeticos.h"

namespace {

// The value of four pins, the first one least significant.
int Lee4(const bool* n, const int (&pines)[4]) {
  int v = 0;
  for (int k = 0; k < 4; ++k)
    if (n[pines[k]]) v |= 1 << k;
  return v;
}

void Escribe4(bool* n, const int (&pines)[4], int valor) {
  for (int k = 0; k < 4; ++k) n[pines[k]] = (valor >> k) & 1;
}

constexpr PinesDeSumador kPines7483A = {{10, 8, 3, 1}, {11, 7, 4, 16},    13, {9, 6, 2, 15}, 14,
                                        /*tierra*/ 12, /*alimentacion*/ 5};
constexpr PinesDeSumador kPines74283 = {{5, 3, 14, 12}, {6, 2, 15, 11},     7, {4, 1, 13, 10}, 9,
                                        /*tierra*/ 8,   /*alimentacion*/ 16};

namespace c7485 {
constexpr int kA[4] = {10, 12, 13, 15};
constexpr int kB[4] = {9, 11, 14, 1};
constexpr int kMenorEntrada = 2;
constexpr int kIgualEntrada = 3;
constexpr int kMayorEntrada = 4;
constexpr int kMayorSalida = 5;
constexpr int kIgualSalida = 6;
constexpr int kMenorSalida = 7;
constexpr int kTierra = 8;
constexpr int kAlimentacion = 16;
}  // namespace c7485

namespace u74181 {
constexpr int kA[4] = {2, 23, 21, 19};
constexpr int kB[4] = {1, 22, 20, 18};
constexpr int kS0 = 6;
constexpr int kS1 = 5;
constexpr int kS2 = 4;
constexpr int kS3 = 3;
constexpr int kCn = 7;
constexpr int kM = 8;
constexpr int kF[4] = {9, 10, 11, 13};
constexpr int kTierra = 12;
constexpr int kIgual = 14;  // A=B
constexpr int kP = 15;
constexpr int kCn4 = 16;
constexpr int kG = 17;
constexpr int kAlimentacion = 24;
}  // namespace u74181

namespace p74280 {
constexpr int kDatos[9] = {8, 9, 10, 11, 12, 13, 1, 2, 4};
constexpr int kPar = 5;
constexpr int kImpar = 6;
constexpr int kTierra = 7;
constexpr int kAlimentacion = 14;
}  // namespace p74280

namespace m74170 {
constexpr int kDatos[4] = {15, 1, 2, 3};  // D1 .. D4
constexpr int kEscrituraA = 14;
constexpr int kEscrituraB = 13;
constexpr int kEscrituraNegada = 12;  // /GW
constexpr int kLecturaA = 5;
constexpr int kLecturaB = 4;
constexpr int kLecturaNegada = 11;          // /GR
constexpr int kSalidas[4] = {10, 9, 7, 6};  // Q1 .. Q4
constexpr int kTierra = 8;
constexpr int kAlimentacion = 16;
constexpr int kPalabras = 4;
constexpr int kBitsPorPalabra = 4;
}  // namespace m74170

}  // namespace

// --- adders --------------------------------------------------------------------

Sumador4::Sumador4(long numeroDeParte, const char* tipos, const PinesDeSumador& pines)
    : CircuitoElectronico(numeroDeParte, 16, 0, tipos, pines.tierra, pines.alimentacion), pines_(pines) {}

void Sumador4::ConAlimentacion(bool* n) const {
  const int suma = Lee4(n, pines_.a) + Lee4(n, pines_.b) + (n[pines_.acarreoEntrada] ? 1 : 0);
  Escribe4(n, pines_.suma, suma);
  n[pines_.acarreoSalida] = suma >= 16;
}

Chip7483A::Chip7483A() : Sumador4(7483, " ESEEESEESEEEESSE", kPines7483A) {}
Chip74283::Chip74283() : Sumador4(74283, " SEESEEEGSSEESEEV", kPines74283) {}

// --- comparator -------------------------------------------------------------------

Chip7485::Chip7485() : CircuitoElectronico(7485, 16, 0, " EEEESSSGEEEEEEEV", c7485::kTierra, c7485::kAlimentacion) {}

void Chip7485::ConAlimentacion(bool* n) const {
  using namespace c7485;
  bool mayor = false;
  bool igual = false;
  bool menor = false;
  const int a = Lee4(n, kA);
  const int b = Lee4(n, kB);
  if (a > b) {
    mayor = true;
  } else if (a < b) {
    menor = true;
  } else {
    // Equal words: the cascade inputs decide.
    mayor = n[kMayorEntrada];
    igual = n[kIgualEntrada];
    menor = n[kMenorEntrada];
    if (igual) {
      mayor = false;
      menor = false;
    } else if (mayor == menor) {
      mayor = !mayor;
      menor = !menor;
    }
  }
  n[kMayorSalida] = mayor;
  n[kIgualSalida] = igual;
  n[kMenorSalida] = menor;
}

// --- arithmetic logic unit -------------------------------------------------------

Chip74181::Chip74181()
    : CircuitoElectronico(74181, 24, 0, " EEEEEEEESSSGSSSSSEEEEEEV", u74181::kTierra, u74181::kAlimentacion) {}

void Chip74181::ConAlimentacion(bool* n) const {
  using namespace u74181;
  const bool s0 = n[kS0], s1 = n[kS1], s2 = n[kS2], s3 = n[kS3];
  const bool cn = n[kCn];
  const bool nm = !n[kM];  // carries take part only in arithmetic mode
  bool p[4];
  bool g[4];
  for (int i = 0; i < 4; ++i) {
    const bool a = n[kA[i]];
    const bool b = n[kB[i]];
    p[i] = !(a || (b && s0) || (!b && s1));
    g[i] = !((a && !b && s2) || (a && b && s3));
  }

  bool f[4];
  f[0] = !(nm && cn) != (g[0] && !p[0]);
  f[1] = !((nm && p[0]) || (nm && cn && g[0])) != (g[1] && !p[1]);
  f[2] = !((nm && p[1]) || (nm && p[0] && g[1]) || (nm && cn && g[0] && g[1])) != (g[2] && !p[2]);
  f[3] = !((nm && p[2]) || (nm && p[1] && g[2]) || (nm && p[0] && g[1] && g[2]) ||
           (nm && cn && g[0] && g[1] && g[2])) != (g[3] && !p[3]);
  for (int i = 0; i < 4; ++i) n[kF[i]] = f[i];

  const bool todasG = g[0] && g[1] && g[2] && g[3];
  const bool y = p[3] || (p[2] && g[3]) || (p[1] && g[2] && g[3]) || (p[0] && g[1] && g[2] && g[3]);
  n[kIgual] = f[0] && f[1] && f[2] && f[3];
  n[kP] = !todasG;
  n[kG] = !y;
  n[kCn4] = y || (cn && todasG);
}

// --- parity generator ----------------------------------------------------------------

Chip74280::Chip74280() : CircuitoElectronico(74280, 14, 0, " EENESSGEEEEEEV", p74280::kTierra, p74280::kAlimentacion) {}

void Chip74280::ConAlimentacion(bool* n) const {
  using namespace p74280;
  bool impar = false;
  for (int pin : kDatos) impar = impar != n[pin];
  n[kPar] = !impar;
  n[kImpar] = impar;
}

// --- register file --------------------------------------------------------------------

Chip74170::Chip74170()
    : CircuitoElectronico(74170, 16, m74170::kPalabras * m74170::kBitsPorPalabra, " EEEEESSGSSEEEEEV", m74170::kTierra,
                          m74170::kAlimentacion) {}

void Chip74170::ConAlimentacion(bool* n) const {
  using namespace m74170;

  bool* memoria = n + numeroDePines + 1;  // word w at memoria[4w .. 4w + 3]
  if (!n[kEscrituraNegada]) {
    const int w = (n[kEscrituraA] ? 1 : 0) + (n[kEscrituraB] ? 2 : 0);
    for (int k = 0; k < kBitsPorPalabra; ++k) memoria[kBitsPorPalabra * w + k] = n[kDatos[k]];
  }
  if (!n[kLecturaNegada]) {
    const int r = (n[kLecturaA] ? 1 : 0) + (n[kLecturaB] ? 2 : 0);
    for (int k = 0; k < kBitsPorPalabra; ++k) n[kSalidas[k]] = memoria[kBitsPorPalabra * r + k];
  }
}

// Unpowered, memory and outputs keep their levels.
void Chip74170::SinAlimentacion(bool*) const {}

void Chip74170::EstadoInicial(bool* n) const {
  for (int k = 1; k <= numeroDeEstados; ++k) n[numeroDePines + k] = false;
}

const Chip7483A ci7483;
const Chip7485 ci7485;
const Chip74170 ci74170;
const Chip74181 ci74181;
const Chip74280 ci74280;
const Chip74283 ci74283;
