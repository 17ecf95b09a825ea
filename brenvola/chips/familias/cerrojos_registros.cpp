// Level latches, set-reset latches, addressable latches and D registers.
#include "brenvola/chips/familias/cerrojos_registros.h"

namespace {

// --- level latches -----------------------------------------------------------

constexpr CerrojoD kCerrojos7475[4] = {{13, 2, 16, 1}, {13, 3, 15, 14}, {4, 6, 10, 11}, {4, 7, 9, 8}};
// qNegada 0 marks latches without a /Q pin, and ConAlimentacion then writes no complement for
// them.
constexpr CerrojoD kCerrojos7477[4] = {{12, 1, 14, 0}, {12, 2, 13, 0}, {3, 5, 9, 0}, {3, 6, 8, 0}};
constexpr CerrojoD kCerrojos74375[4] = {{4, 1, 3, 2}, {4, 7, 5, 6}, {12, 9, 11, 10}, {12, 15, 13, 14}};

// --- set-reset latches ---------------------------------------------------------

// /S inputs (the second one 0 when the latch has only one), /R and Q.
struct CerrojoSR {
  int s1;
  int s2;
  int r;
  int q;
};
// The second and fourth latches have a single /S, so their s2 is 0 and ConAlimentacion skips it.
// This chip is grounded on pin 8 and fed on pin 16.
constexpr CerrojoSR kCerrojos74279[4] = {{2, 3, 1, 4}, {6, 0, 5, 7}, {11, 12, 10, 9}, {15, 0, 14, 13}};
constexpr int kTierra74279 = 8;
constexpr int kAlimentacion74279 = 16;

// --- addressable latches ---------------------------------------------------------

constexpr int kTierraDireccionable = 8;
constexpr int kAlimentacionDireccionable = 16;
// Only the first bitsDeDireccion entries are read: pins 1 and 2 on the 74256, all three on the
// 74259.
constexpr int kDireccion[3] = {1, 2, 3};  // A, B, C; A least significant
constexpr int kHabilitacionNegada = 14;   // /G
constexpr int kBorradoNegado = 15;        // /CLR
// Shared by both addressable chips; its 'S' characters mark the output pins that the base class
// tracks.
constexpr const char* kTiposDireccionable = " EEESSSSGSSSSEEEV";

constexpr int kDatos74256[2] = {3, 13};
// Outputs 4 to 7 belong to the latch fed by pin 3, and outputs 9 to 12 to the latch fed by pin 13.
constexpr int kSalidas74256[8] = {4, 5, 6, 7, 9, 10, 11, 12};
constexpr int kDatos74259[1] = {13};
constexpr int kSalidas74259[8] = {4, 5, 6, 7, 9, 10, 11, 12};

// --- D registers -------------------------------------------------------------------

constexpr int kControl = 1;  // /CLR or /E
constexpr EtapaD kEtapas74174[6] = {{3, 2, 0}, {4, 5, 0}, {6, 7, 0}, {11, 10, 0}, {13, 12, 0}, {14, 15, 0}};
constexpr EtapaD kEtapas74175[4] = {{4, 2, 3}, {5, 7, 6}, {12, 10, 11}, {13, 15, 14}};
constexpr EtapaD kEtapas74273[8] = {{3, 2, 0},   {4, 5, 0},   {7, 6, 0},   {8, 9, 0},
                                    {13, 12, 0}, {14, 15, 0}, {17, 16, 0}, {18, 19, 0}};
// The /E registers reuse these strings and stage tables, since only the role of pin 1 differs.
constexpr const char* kTipos74174 = " ESEESESGESESEESV";
constexpr const char* kTipos74175 = " ESSEESSGESSEESSV";
constexpr const char* kTipos74273 = " ESEESSEESGESEESSEESV";

}  // namespace

// --- level latches -----------------------------------------------------------

CerrojosDeNivel::CerrojosDeNivel(long numeroDeParte, int pines, const char* tipos, int tierra, int alimentacion,
                                 const CerrojoD* cerrojos)
    : CircuitoElectronico(numeroDeParte, pines, 0, tipos, tierra, alimentacion), cerrojos_(cerrojos) {}

// The stored bit is Q's own level, so with the enable low Q is left untouched and holds. /Q is
// rewritten from Q on every evaluation, so it stays the complement even while the latch is closed.
void CerrojosDeNivel::ConAlimentacion(bool* n) const {
  for (int k = 0; k < 4; ++k) {
    const CerrojoD& c = cerrojos_[k];
    if (n[c.habilitacion]) n[c.q] = n[c.d];
    if (c.qNegada != 0) n[c.qNegada] = !n[c.q];
  }
}

// The arguments are part number, pin count, pin types, ground pin, supply pin and latch table; the
// 7475 is grounded on pin 12 and fed on pin 5.
Chip7475::Chip7475() : CerrojosDeNivel(7475, 16, " SEEEVEESSSSGESSS", 12, 5, kCerrojos7475) {}
Chip7477::Chip7477() : CerrojosDeNivel(7477, 14, " EEEVEENSSNGESS", 11, 4, kCerrojos7477) {}
Chip74375::Chip74375() : CerrojosDeNivel(74375, 16, " ESSESSEGESSESSEV", 8, 16, kCerrojos74375) {}

// --- set-reset latches ---------------------------------------------------------

Chip74279::Chip74279() : CircuitoElectronico(74279, 16, 0, " EEESEESGSEEESEEV", kTierra74279, kAlimentacion74279) {}

void Chip74279::ConAlimentacion(bool* n) const {
  for (const CerrojoSR& c : kCerrojos74279) {
    // A set is any /S pin low, and testing s2 != 0 first keeps array entry 0 out of the check. Set
    // is tested before reset, so both low gives Q high, and neither low leaves Q as it was.
    const bool puesta = !n[c.s1] || (c.s2 != 0 && !n[c.s2]);
    if (puesta)
      n[c.q] = true;
    else if (!n[c.r])
      n[c.q] = false;
  }
}

// --- addressable latches ---------------------------------------------------------

CerrojoDireccionable::CerrojoDireccionable(long numeroDeParte, int bitsDeDireccion, int cerrojos, const int* datos,
                                           const int* salidas)
    : CircuitoElectronico(numeroDeParte, 16, 0, kTiposDireccionable, kTierraDireccionable, kAlimentacionDireccionable),
      bitsDeDireccion_(bitsDeDireccion),
      cerrojos_(cerrojos),
      datos_(datos),
      salidas_(salidas) {}

void CerrojoDireccionable::ConAlimentacion(bool* n) const {
  // Each latch has 2^bits outputs: 4 on the 74256 and 8 on the 74259.
  const int salidasPorCerrojo = 1 << bitsDeDireccion_;

  int direccion = 0;
  // Example: on the 74259, with pin 1 high, pin 2 low and pin 3 high, the address is 5, so output
  // index 5 (pin 10) takes the level of data pin 13.
  for (int b = 0; b < bitsDeDireccion_; ++b)
    if (n[kDireccion[b]]) direccion |= 1 << b;
  const bool borrado = !n[kBorradoNegado];
  const bool habilitado = !n[kHabilitacionNegada];

  // Memory mode (neither clear nor enable) keeps every output.
  if (borrado || habilitado) {
    for (int c = 0; c < cerrojos_; ++c) {
      for (int k = 0; k < salidasPorCerrojo; ++k) {
        const int pin = salidas_[c * salidasPorCerrojo + k];
        // With both modes active, the addressed output follows its data and every other output
        // clears. With /G alone, only the addressed output follows its data and the rest hold.
        // With /CLR alone, every output clears.
        if (habilitado && k == direccion)
          n[pin] = n[datos_[c]];
        else if (borrado)
          n[pin] = false;
      }
    }
  }
}

Chip74256::Chip74256() : CerrojoDireccionable(74256, 2, 2, kDatos74256, kSalidas74256) {}
Chip74259::Chip74259() : CerrojoDireccionable(74259, 3, 1, kDatos74259, kSalidas74259) {}

// --- D registers -------------------------------------------------------------------

RegistroD::RegistroD(long numeroDeParte, int pines, const char* tipos, int tierra, int alimentacion, int reloj,
                     Pin1 pin1, const EtapaD* etapas, int numeroDeEtapas)
    : CircuitoElectronico(numeroDeParte, pines, 1, tipos, tierra, alimentacion),
      reloj_(reloj),
      pin1_(pin1),
      etapas_(etapas),
      numeroDeEtapas_(numeroDeEtapas) {}

void RegistroD::ConAlimentacion(bool* n) const {
  // The entry just after the pins holds the clock's previous level, and RecuerdaEntradas writes it
  // only after this runs. So flanco is true only on a low-to-high change between two evaluations;
  // on the 74174 that entry is 17.
  const bool flanco = n[reloj_] && !n[numeroDePines + 1];
  // Clear is asynchronous and needs no edge. It exists only when pin 1 is /CLR, and it wins over a
  // load.
  const bool borrado = pin1_ == Pin1::Borrado && !n[kControl];
  // With pin 1 as /E, an edge loads only while pin 1 is low; with /CLR, every edge loads unless
  // clear is active.
  const bool carga = flanco && (pin1_ == Pin1::Borrado || !n[kControl]);

  for (int k = 0; k < numeroDeEtapas_; ++k) {
    const EtapaD& e = etapas_[k];
    if (borrado)
      n[e.q] = false;
    else if (carga)
      n[e.q] = n[e.d];
    if (e.qNegada != 0) n[e.qNegada] = !n[e.q];
  }
}

// State bit 1 follows the clock, powered or not.
void RegistroD::RecuerdaEntradas(bool* n) const { n[numeroDePines + 1] = n[reloj_]; }

// After the types come the ground pin, supply pin, clock pin, the role of pin 1, the stage table
// and the stage count.
Chip74174::Chip74174() : RegistroD(74174, 16, kTipos74174, 8, 16, 9, Pin1::Borrado, kEtapas74174, 6) {}
Chip74175::Chip74175() : RegistroD(74175, 16, kTipos74175, 8, 16, 9, Pin1::Borrado, kEtapas74175, 4) {}
Chip74273::Chip74273() : RegistroD(74273, 20, kTipos74273, 10, 20, 11, Pin1::Borrado, kEtapas74273, 8) {}
Chip74377::Chip74377() : RegistroD(74377, 20, kTipos74273, 10, 20, 11, Pin1::Habilitacion, kEtapas74273, 8) {}
Chip74378::Chip74378() : RegistroD(74378, 16, kTipos74174, 8, 16, 9, Pin1::Habilitacion, kEtapas74174, 6) {}
Chip74379::Chip74379() : RegistroD(74379, 16, kTipos74175, 8, 16, 9, Pin1::Habilitacion, kEtapas74175, 4) {}

// These are the shared const instances that the catalogue rows point to, one per chip type.
const Chip7475 ci7475;
const Chip7477 ci7477;
const Chip74174 ci74174;
const Chip74175 ci74175;
const Chip74256 ci74256;
const Chip74259 ci74259;
const Chip74273 ci74273;
const Chip74279 ci74279;
const Chip74375 ci74375;
const Chip74377 ci74377;
const Chip74378 ci74378;
const Chip74379 ci74379;
