// Shift registers: 7495, 74164, 74165, 74166, 74194 and 74195.
#include "brenvola/chips/familias/desplazamiento.h"

#include "brenvola/chips/familias/familias.h"
#include "brenvola/chips/familias/salidas_previas.h"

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

Chip7495::Chip7495() : CircuitoElectronico(7495, 14, 1, " EEEEEEGEESSSSV") {}

bool Chip7495::Funcion(bool* n) const {
  using namespace r7495;
  const SalidasPrevias previas(tiposDePines, n);
  bool& relojAnterior = n[numeroDePines + 1];
  // MODE picks the clock; the previous-level bit follows whichever is selected
  // now, so switching MODE can itself make a falling edge.
  const bool carga = n[kModo];
  const int reloj = carga ? kReloj2 : kReloj1;
  const bool bajada = relojAnterior && !n[reloj];

  if (!Alimentado(n, kTierra, kAlimentacion)) {
    for (int pin : kSalidas) n[pin] = false;
  } else if (bajada) {
    if (carga)
      for (const auto& c : kCarga) n[c[0]] = n[c[1]];
    else
      DesplazaPines(n, kSalidas, n[kSerie]);
  }
  relojAnterior = n[reloj];
  return previas.HayCambio();
}

void Chip7495::EstadoInicial(bool* n) const { n[numeroDePines + 1] = false; }

// --- 74164 -------------------------------------------------------------------

Chip74164::Chip74164() : CircuitoElectronico(74164, 14, 1, " EESSSSEEESSSSE") {}

bool Chip74164::Funcion(bool* n) const {
  using namespace r74164;
  const SalidasPrevias previas(tiposDePines, n);
  bool& relojAnterior = n[numeroDePines + 1];
  const bool subida = n[kReloj] && !relojAnterior;

  if (n[kTierra] || !n[kAlimentacion] || !n[kBorrado]) {
    for (int pin : kSalidas) n[pin] = false;
  } else if (subida) {
    DesplazaPines(n, kSalidas, n[kA] && n[kB]);
  }
  relojAnterior = n[kReloj];
  return previas.HayCambio();
}

// --- 74165 -------------------------------------------------------------------

Chip74165::Chip74165() : CircuitoElectronico(74165, 16, 9, " EEEEEESGSEEEEEEV") {}

bool Chip74165::Funcion(bool* n) const {
  using namespace r74165;
  const SalidasPrevias previas(tiposDePines, n);
  bool& relojAnterior = n[numeroDePines + 1];
  bool* etapas = n + numeroDePines + 2;  // QA .. QH
  const bool relojCompuerto = (n[kReloj] || n[kInhibe]) && n[kCarga];
  const bool subida = relojCompuerto && !relojAnterior;

  if (Alimentado(n, kTierra, kAlimentacion)) {
    if (!n[kCarga]) {
      for (int k = 0; k < kEtapas; ++k) etapas[k] = n[kParalelo[k]];
    } else if (subida) {
      Desplaza(etapas, n[kSerie]);
    }
    n[kQH] = etapas[kEtapas - 1];
    n[kQHNegada] = !etapas[kEtapas - 1];
  } else {
    n[kQH] = false;
    n[kQHNegada] = false;
  }
  relojAnterior = relojCompuerto;
  return previas.HayCambio();
}

void Chip74165::EstadoInicial(bool* n) const {
  for (int k = 1; k <= numeroDeEstados; ++k) n[numeroDePines + k] = false;
}

// --- 74166 -------------------------------------------------------------------

Chip74166::Chip74166() : CircuitoElectronico(74166, 16, 9, " EEEEEEEEEEEESEEE") {}

bool Chip74166::Funcion(bool* n) const {
  using namespace r74166;
  const SalidasPrevias previas(tiposDePines, n);
  bool& relojAnterior = n[numeroDePines + 1];
  bool* etapas = n + numeroDePines + 2;  // QA .. QH
  const bool subida = n[kReloj] && !relojAnterior;

  if (n[kTierra] || !n[kAlimentacion] || !n[kBorrado]) {
    for (int k = 0; k < kEtapas; ++k) etapas[k] = false;
  } else if (subida && !n[kInhibe]) {
    if (!n[kCarga])
      for (int k = 0; k < kEtapas; ++k) etapas[k] = n[kParalelo[k]];
    else
      Desplaza(etapas, n[kSerie]);
  }
  n[kQH] = etapas[kEtapas - 1];
  relojAnterior = n[kReloj];
  return previas.HayCambio();
}

// --- 74194 -------------------------------------------------------------------

Chip74194::Chip74194() : CircuitoElectronico(74194, 16, 1, " EEEEEEEGEEESSSSV") {}

bool Chip74194::Funcion(bool* n) const {
  using namespace r74194;
  const SalidasPrevias previas(tiposDePines, n);
  bool& relojAnterior = n[numeroDePines + 1];
  const bool subida = n[kReloj] && !relojAnterior;

  // Unpowered, the outputs simply keep their levels.
  if (Alimentado(n, kTierra, kAlimentacion)) {
    if (!n[kBorrado]) {
      for (int pin : kSalidas) n[pin] = false;
    } else if (subida) {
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
  relojAnterior = n[kReloj];
  return previas.HayCambio();
}

// A clock that is already high at reset must not count as a rising edge.
void Chip74194::EstadoInicial(bool* n) const { n[numeroDePines + 1] = true; }

// --- 74195 -------------------------------------------------------------------

Chip74195::Chip74195() : CircuitoElectronico(74195, 16, 1, " EEEEEEEGEESSSSSV") {}

bool Chip74195::Funcion(bool* n) const {
  using namespace r74195;
  const SalidasPrevias previas(tiposDePines, n);
  bool& relojAnterior = n[numeroDePines + 1];
  const bool subida = n[kReloj] && !relojAnterior;
  const int qa = kSalidas[0];
  const int qd = kSalidas[3];

  if (!Alimentado(n, kTierra, kAlimentacion)) {
    for (int pin : kSalidas) n[pin] = false;
    n[kQDNegada] = false;
  } else {
    if (!n[kBorrado]) {
      for (int pin : kSalidas) n[pin] = false;
    } else if (subida) {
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
  relojAnterior = n[kReloj];
  return previas.HayCambio();
}

void Chip74195::EstadoInicial(bool* n) const { n[numeroDePines + 1] = false; }

Chip7495 ci7495;
Chip74164 ci74164;
Chip74165 ci74165;
Chip74166 ci74166;
Chip74194 ci74194;
Chip74195 ci74195;

CircuitoElectronico* ModeloDeRegistrosDeDesplazamiento(int codigoDeCatalogo) {
  switch (codigoDeCatalogo) {
    case 7095: return &ci7495;
    case 7164: return &ci74164;
    case 7165: return &ci74165;
    case 7166: return &ci74166;
    case 7194: return &ci74194;
    case 7195: return &ci74195;
    default: return nullptr;
  }
}
