// Shift registers: 7495, 74164, 74165, 74166, 74194 and 74195.
#include "brenvola/chips/familias/desplazamiento.h"

namespace {

// Shifts the eight stages of a serial-out register one place towards QH: stage
// i takes stage i - 1, and QA takes the serial input.
constexpr int kEtapas = 8;
void Desplaza(bool* celdas, bool entrada) {
  for (int i = kEtapas - 1; i > 0; --i) celdas[i] = celdas[i - 1];
  celdas[0] = entrada;
}

// A chain of output pins seen as cells of the array of levels.
template <int N>
void DesplazaPines(bool* n, const int (&pines)[N], bool entrada) {
  for (int i = N - 1; i > 0; --i) n[pines[i]] = n[pines[i - 1]];
  n[pines[0]] = entrada;
}

namespace r7495 {
constexpr int kSerie = 1;
constexpr int kModo = 6;
constexpr int kTierra = 7;
constexpr int kReloj2 = 8;  // load
constexpr int kReloj1 = 9;  // shift
constexpr int kAlimentacion = 14;
constexpr int kSalidas[4] = {13, 12, 11, 10};  // QA, QB, QC, QD
// Load: output pin <- input pin.
constexpr int kCarga[4][2] = {{10, 2}, {11, 3}, {12, 4}, {13, 5}};
}  // namespace r7495

namespace r74164 {
constexpr int kA = 1;
constexpr int kB = 2;
constexpr int kTierra = 7;
constexpr int kReloj = 8;
constexpr int kBorrado = 9;  // /CLR
constexpr int kAlimentacion = 14;
constexpr int kSalidas[8] = {3, 4, 5, 6, 10, 11, 12, 13};  // QA .. QH
}  // namespace r74164

namespace r74165 {
constexpr int kCarga = 1;  // SH/LD
constexpr int kReloj = 2;
constexpr int kQHNegada = 7;
constexpr int kTierra = 8;
constexpr int kQH = 9;
constexpr int kSerie = 10;
constexpr int kInhibe = 15;
constexpr int kAlimentacion = 16;
constexpr int kParalelo[8] = {11, 12, 13, 14, 3, 4, 5, 6};  // A .. H
}  // namespace r74165

namespace r74166 {
constexpr int kSerie = 1;
constexpr int kInhibe = 6;
constexpr int kReloj = 7;
constexpr int kTierra = 8;
constexpr int kBorrado = 9;  // /CLR
constexpr int kQH = 13;
constexpr int kCarga = 15;  // SH/LD
constexpr int kAlimentacion = 16;
constexpr int kParalelo[8] = {2, 3, 4, 5, 10, 11, 12, 14};  // A .. H
}  // namespace r74166

namespace r74194 {
constexpr int kBorrado = 1;    // /CLR
constexpr int kDerecha = 2;    // SR
constexpr int kIzquierda = 7;  // SL
constexpr int kTierra = 8;
constexpr int kS0 = 9;
constexpr int kS1 = 10;
constexpr int kReloj = 11;
constexpr int kAlimentacion = 16;
constexpr int kParalelo[4] = {3, 4, 5, 6};               // A .. D
constexpr int kSalidas[4] = {15, 14, 13, 12};            // QA .. QD
constexpr int kSalidasInvertidas[4] = {12, 13, 14, 15};  // QD .. QA, for shifting left
}  // namespace r74194

namespace r74195 {
constexpr int kBorrado = 1;  // /CLR
constexpr int kJ = 2;
constexpr int kKNegada = 3;
constexpr int kTierra = 8;
constexpr int kCarga = 9;  // SH/LD
constexpr int kReloj = 10;
constexpr int kQDNegada = 11;
constexpr int kAlimentacion = 16;
constexpr int kParalelo[4] = {4, 5, 6, 7};     // A .. D
constexpr int kSalidas[4] = {15, 14, 13, 12};  // QA .. QD
}  // namespace r74195

}  // namespace

// --- 7495 --------------------------------------------------------------------

Chip7495::Chip7495() : CircuitoElectronico(7495, 14, 1, " EEEEEEGEESSSSV", r7495::kTierra, r7495::kAlimentacion) {}

// MODE picks the clock; the previous-level bit follows whichever is selected
// now, so switching MODE can itself make a falling edge.
void Chip7495::ConAlimentacion(bool* n) const {
  using namespace r7495;
  const bool carga = n[kModo];
  const int reloj = carga ? kReloj2 : kReloj1;
  if (!n[numeroDePines + 1] || n[reloj]) return;
  if (carga)
    for (const auto& c : kCarga) n[c[0]] = n[c[1]];
  else
    DesplazaPines(n, kSalidas, n[kSerie]);
}

void Chip7495::RecuerdaEntradas(bool* n) const {
  using namespace r7495;
  n[numeroDePines + 1] = n[n[kModo] ? kReloj2 : kReloj1];
}

void Chip7495::EstadoInicial(bool* n) const { n[numeroDePines + 1] = false; }

// --- 74164 -------------------------------------------------------------------

Chip74164::Chip74164() : CircuitoElectronico(74164, 14, 1, " EESSSSEEESSSSE", r74164::kTierra, r74164::kAlimentacion) {}

void Chip74164::ConAlimentacion(bool* n) const {
  using namespace r74164;
  if (!n[kBorrado])
    PonSalidas(n, false);
  else if (n[kReloj] && !n[numeroDePines + 1])
    DesplazaPines(n, kSalidas, n[kA] && n[kB]);
}

void Chip74164::RecuerdaEntradas(bool* n) const { n[numeroDePines + 1] = n[r74164::kReloj]; }

// --- 74165 -------------------------------------------------------------------

namespace {

// The 74165 shifts on a rising edge of CLK OR CLK INH, counted only while
// SH/LD is high.
bool RelojCompuerto74165(const bool* n) {
  using namespace r74165;
  return (n[kReloj] || n[kInhibe]) && n[kCarga];
}

}  // namespace

Chip74165::Chip74165()
    : CircuitoElectronico(74165, 16, 9, " EEEEEESGSEEEEEEV", r74165::kTierra, r74165::kAlimentacion) {}

void Chip74165::ConAlimentacion(bool* n) const {
  using namespace r74165;
  bool* etapas = n + numeroDePines + 2;  // QA .. QH
  if (!n[kCarga]) {
    for (int k = 0; k < kEtapas; ++k) etapas[k] = n[kParalelo[k]];
  } else if (RelojCompuerto74165(n) && !n[numeroDePines + 1]) {
    Desplaza(etapas, n[kSerie]);
  }
  n[kQH] = etapas[kEtapas - 1];
  n[kQHNegada] = !etapas[kEtapas - 1];
}

void Chip74165::RecuerdaEntradas(bool* n) const { n[numeroDePines + 1] = RelojCompuerto74165(n); }

void Chip74165::EstadoInicial(bool* n) const {
  for (int k = 1; k <= numeroDeEstados; ++k) n[numeroDePines + k] = false;
}

// --- 74166 -------------------------------------------------------------------

Chip74166::Chip74166()
    : CircuitoElectronico(74166, 16, 9, " EEEEEEEEEEEESEEE", r74166::kTierra, r74166::kAlimentacion) {}

void Chip74166::ConAlimentacion(bool* n) const {
  using namespace r74166;
  bool* etapas = n + numeroDePines + 2;  // QA .. QH
  if (!n[kBorrado]) {
    for (int k = 0; k < kEtapas; ++k) etapas[k] = false;
  } else if (n[kReloj] && !n[numeroDePines + 1] && !n[kInhibe]) {
    if (!n[kCarga])
      for (int k = 0; k < kEtapas; ++k) etapas[k] = n[kParalelo[k]];
    else
      Desplaza(etapas, n[kSerie]);
  }
  n[kQH] = etapas[kEtapas - 1];
}

// Unpowered, the stages are cleared as by /CLR.
void Chip74166::SinAlimentacion(bool* n) const {
  bool* etapas = n + numeroDePines + 2;
  for (int k = 0; k < kEtapas; ++k) etapas[k] = false;
  n[r74166::kQH] = false;
}

void Chip74166::RecuerdaEntradas(bool* n) const { n[numeroDePines + 1] = n[r74166::kReloj]; }

// --- 74194 -------------------------------------------------------------------

Chip74194::Chip74194()
    : CircuitoElectronico(74194, 16, 1, " EEEEEEEGEEESSSSV", r74194::kTierra, r74194::kAlimentacion) {}

void Chip74194::ConAlimentacion(bool* n) const {
  using namespace r74194;
  if (!n[kBorrado]) {
    for (int pin : kSalidas) n[pin] = false;
  } else if (n[kReloj] && !n[numeroDePines + 1]) {
    const bool s1 = n[kS1];
    const bool s0 = n[kS0];
    if (!s1 && s0)
      DesplazaPines(n, kSalidas, n[kDerecha]);
    else if (s1 && !s0)
      DesplazaPines(n, kSalidasInvertidas, n[kIzquierda]);
    else if (s1 && s0)
      for (int k = 0; k < 4; ++k) n[kSalidas[k]] = n[kParalelo[k]];
  }
}

// Unpowered, the outputs simply keep their levels.
void Chip74194::SinAlimentacion(bool*) const {}

void Chip74194::RecuerdaEntradas(bool* n) const { n[numeroDePines + 1] = n[r74194::kReloj]; }

// A clock that is already high at reset must not count as a rising edge.
void Chip74194::EstadoInicial(bool* n) const { n[numeroDePines + 1] = true; }

// --- 74195 -------------------------------------------------------------------

Chip74195::Chip74195()
    : CircuitoElectronico(74195, 16, 1, " EEEEEEEGEESSSSSV", r74195::kTierra, r74195::kAlimentacion) {}

void Chip74195::ConAlimentacion(bool* n) const {
  using namespace r74195;
  const int qa = kSalidas[0];
  const int qd = kSalidas[3];
  if (!n[kBorrado]) {
    for (int pin : kSalidas) n[pin] = false;
  } else if (n[kReloj] && !n[numeroDePines + 1]) {
    if (n[kCarga]) {
      const bool j = n[kJ];
      const bool kNegada = n[kKNegada];
      bool nuevaQA = n[qa];  // J low, /K high: keep
      if (j && kNegada)
        nuevaQA = true;
      else if (!j && !kNegada)
        nuevaQA = false;
      else if (j && !kNegada)
        nuevaQA = !n[qa];
      DesplazaPines(n, kSalidas, nuevaQA);
    } else {
      for (int k = 0; k < 4; ++k) n[kSalidas[k]] = n[kParalelo[k]];
    }
  }
  n[kQDNegada] = !n[qd];
}

void Chip74195::RecuerdaEntradas(bool* n) const { n[numeroDePines + 1] = n[r74195::kReloj]; }

void Chip74195::EstadoInicial(bool* n) const { n[numeroDePines + 1] = false; }

const Chip7495 ci7495;
const Chip74164 ci74164;
const Chip74165 ci74165;
const Chip74166 ci74166;
const Chip74194 ci74194;
const Chip74195 ci74195;
