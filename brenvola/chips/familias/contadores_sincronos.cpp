/*
 * Models synchronous counter chips as functions over an array of pin levels indexed by pin number,
 * with saved clock levels kept in slots just past pin 16. Each ConAlimentacion reads the present
 * count from the Q pins and picks clear, load or step in a fixed priority. It then writes the new
 * value back and derives the carry-style outputs from that new value. RecuerdaEntradas copies the
 * clock pins into their slots, so a rising edge is a clock that is high now but was low when last
 * saved. The next-value tables give every 4-bit code a successor, so codes a decade counter never
 * reaches still move somewhere defined.
 */
#include "brenvola/chips/familias/contadores_sincronos.h"

namespace {

// Where a counter's count and data live.
struct PinesDeCuenta {
  // Data inputs a..d and outputs qa..qd, each group listed from the least significant bit up.
  int a, b, c, d;
  int qa, qb, qc, qd;
};

// Packs four pin levels into 0..15 with p0 as bit 0; for example, p0 and p3 high and the others
// low gives 9.
int Valor(const bool* niveles, int p0, int p1, int p2, int p3) {
  return (niveles[p0] ? 1 : 0) | (niveles[p1] ? 2 : 0) | (niveles[p2] ? 4 : 0) | (niveles[p3] ? 8 : 0);
}
int Cuenta(const PinesDeCuenta& p, const bool* n) { return Valor(n, p.qa, p.qb, p.qc, p.qd); }
int Carga(const PinesDeCuenta& p, const bool* n) { return Valor(n, p.a, p.b, p.c, p.d); }
// Only the low four bits of valor are written, so a caller must keep valor in 0..15 for the table
// lookups that read it back; 10 sets qb and qd high and qa and qc low.
void Escribe(const PinesDeCuenta& p, int valor, bool* n) {
  n[p.qa] = valor & 1;
  n[p.qb] = (valor >> 1) & 1;
  n[p.qc] = (valor >> 2) & 1;
  n[p.qd] = (valor >> 3) & 1;
}

// Next value for each present value 0..15.
using Tabla = int[16];
// Each table has 16 entries because any four pin levels read back as 0..15 and are then used as an
// index; for example, kBinarioArriba[15] is 0, so a binary count wraps.
constexpr Tabla kDecadaArribaPrimera = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 11, 4, 13, 4, 15, 0};
constexpr Tabla kDecadaArribaSegunda = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 11, 6, 13, 4, 15, 2};
constexpr Tabla kDecadaAbajoPrimera = {9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 1, 10, 3, 12, 5, 14};
constexpr Tabla kDecadaAbajoSegunda = {9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
constexpr Tabla kBinarioArriba = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0};
constexpr Tabla kBinarioAbajo = {15, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

constexpr int TIERRA = 8;
constexpr int ALIMENTACION = 16;

// --- 74160 to 74163, 74168, 74169, 74669: one package, two pin meanings ---
namespace p160 {
// Pin 1 is read as CLEAR by ContadorConBorrado and as ARRIBA_ABAJO by ContadorReversible, never
// both by one class.
constexpr int CLEAR = 1;         // /CLR (74160..74163)
constexpr int ARRIBA_ABAJO = 1;  // U/D (74168, 74169, 74669)
constexpr int RELOJ = 2;
constexpr int ENP = 7;    // ENP, or /ENP on the up/down members
constexpr int CARGA = 9;  // /LOAD
constexpr int ENT = 10;   // ENT, or /ENT on the up/down members
constexpr int RCO = 15;   // RCO, or /RCO on the up/down members
// First slot after the 16 pins, matching the single state slot both p160 classes pass to the base.
constexpr int RELOJ_ANTERIOR = 16 + 1;
constexpr PinesDeCuenta CUENTA = {3, 4, 5, 6, 14, 13, 12, 11};
}  // namespace p160

// --- 74190, 74191 ---
namespace p190 {
constexpr int HABILITA = 4;  // /CTEN
constexpr int ABAJO = 5;     // D/U: high counts down
constexpr int CARGA = 11;    // /LOAD
constexpr int MAXMIN = 12;
constexpr int RCO = 13;  // /RCO
constexpr int RELOJ = 14;
constexpr int RELOJ_ANTERIOR = 16 + 1;
constexpr PinesDeCuenta CUENTA = {15, 1, 10, 9, 3, 2, 6, 7};
}  // namespace p190

// --- 74192, 74193 ---
namespace p192 {
constexpr int ABAJO = 4;      // DOWN clock
constexpr int ARRIBA = 5;     // UP clock
constexpr int CARGA = 11;     // /LOAD
constexpr int ACARREO = 12;   // /CO
constexpr int PRESTAMO = 13;  // /BO
constexpr int BORRA = 14;     // CLR, high active
// Two slots, one per clock, matching the 2 passed by the ContadorDeDosRelojes constructor.
constexpr int ABAJO_ANTERIOR = 16 + 1;
constexpr int ARRIBA_ANTERIOR = 16 + 2;
constexpr PinesDeCuenta CUENTA = {15, 1, 10, 9, 3, 2, 6, 7};
}  // namespace p192

// kTipos190 is also the pin typing used by ContadorDeDosRelojes.
constexpr const char* kTipos160 = " EEEEEEEGEESSSSSV";
constexpr const char* kTipos190 = " ESSEESSGEEESSEEV";
constexpr const char* kTipos191 = " ESSEESSEEEESSEEE";

}  // namespace

// --- 74160 to 74163 ---

ContadorConBorrado::ContadorConBorrado(long numeroDeParte, const int (&arriba)[16], int maximo, bool todoEnElFlanco)
    : CircuitoElectronico(numeroDeParte, 16, 1, kTipos160, TIERRA, ALIMENTACION),
      arriba_(arriba),
      maximo_(maximo),
      todoEnElFlanco_(todoEnElFlanco) {}

void ContadorConBorrado::ConAlimentacion(bool* n) const {
  using namespace p160;
  const bool flanco = n[RELOJ] && !n[RELOJ_ANTERIOR];
  if (todoEnElFlanco_ && !flanco) return;
  int v = Cuenta(CUENTA, n);
  // Priority is clear, then load, then step; load and step require the edge. For example, a 74161
  // at 15 with ENP and ENT high steps to 0 at the edge, and RCO falls.
  if (!n[CLEAR])
    v = 0;
  else if (flanco && !n[CARGA])
    v = Carga(CUENTA, n);
  else if (flanco && n[ENP] && n[ENT])
    v = arriba_[v];
  Escribe(CUENTA, v, n);
  // RCO is computed from the new value and gated by ENT alone; ENP does not affect it.
  n[RCO] = n[ENT] && v == maximo_;
}

void ContadorConBorrado::RecuerdaEntradas(bool* n) const { n[p160::RELOJ_ANTERIOR] = n[p160::RELOJ]; }

// With the saved clock low, a clock already high at the first evaluation counts as a rising edge.
void ContadorConBorrado::EstadoInicial(bool* n) const { n[p160::RELOJ_ANTERIOR] = false; }

Chip74160::Chip74160() : ContadorConBorrado(74160, kDecadaArribaPrimera, 9, false) {}
Chip74161::Chip74161() : ContadorConBorrado(74161, kBinarioArriba, 15, false) {}
Chip74162::Chip74162() : ContadorConBorrado(74162, kDecadaArribaPrimera, 9, true) {}
Chip74163::Chip74163() : ContadorConBorrado(74163, kBinarioArriba, 15, true) {}

// --- 74168, 74169, 74669 ---

ContadorReversible::ContadorReversible(long numeroDeParte, const int (&arriba)[16], const int (&abajo)[16], int maximo,
                                       bool escribeSiempre)
    : CircuitoElectronico(numeroDeParte, 16, 1, kTipos160, TIERRA, ALIMENTACION),
      arriba_(arriba),
      abajo_(abajo),
      maximo_(maximo),
      escribeSiempre_(escribeSiempre) {}

void ContadorReversible::ConAlimentacion(bool* n) const {
  using namespace p160;
  const bool flanco = n[RELOJ] && !n[RELOJ_ANTERIOR];
  // The 74168 and 74169 return here between edges, keeping their outputs and /RCO unchanged.
  if (!escribeSiempre_ && !flanco) return;
  const bool arriba = n[ARRIBA_ABAJO];
  int v = Cuenta(CUENTA, n);
  // There is no clear; load wins over step, both only at an edge, and stepping needs /ENP and /ENT
  // both low.
  if (flanco && !n[CARGA])
    v = Carga(CUENTA, n);
  else if (flanco && !n[ENP] && !n[ENT])
    v = arriba ? arriba_[v] : abajo_[v];
  Escribe(CUENTA, v, n);
  const bool extremo = arriba ? v == maximo_ : v == 0;
  // /RCO goes low only at the extreme for the present direction (maximo_ up, 0 down); when
  // escribeSiempre_ is set, a high /ENT forces it high.
  n[RCO] = !extremo || (escribeSiempre_ && n[ENT]);
}

void ContadorReversible::RecuerdaEntradas(bool* n) const { n[p160::RELOJ_ANTERIOR] = n[p160::RELOJ]; }

Chip74168::Chip74168() : ContadorReversible(74168, kDecadaArribaPrimera, kDecadaAbajoPrimera, 9, false) {}
void Chip74168::EstadoInicial(bool* n) const { n[p160::RELOJ_ANTERIOR] = false; }

Chip74169::Chip74169() : ContadorReversible(74169, kBinarioArriba, kBinarioAbajo, 15, false) {}
void Chip74169::EstadoInicial(bool* n) const { n[p160::RELOJ_ANTERIOR] = false; }

Chip74669::Chip74669() : ContadorReversible(74669, kBinarioArriba, kBinarioAbajo, 15, true) {}

// --- 74190, 74191 ---

ContadorDeUnReloj::ContadorDeUnReloj(long numeroDeParte, const char* tipos, const int (&arriba)[16],
                                     const int (&abajo)[16], int maximo)
    : CircuitoElectronico(numeroDeParte, 16, 1, tipos, TIERRA, ALIMENTACION),
      arriba_(arriba),
      abajo_(abajo),
      maximo_(maximo) {}

void ContadorDeUnReloj::ConAlimentacion(bool* n) const {
  using namespace p190;
  const bool flanco = n[RELOJ] && !n[RELOJ_ANTERIOR];
  const bool abajo = n[ABAJO];
  int v = Cuenta(CUENTA, n);
  // Load is asynchronous: a low /LOAD copies the data pins at every evaluation, with no edge
  // needed. A step needs a rising edge with /CTEN low.
  if (!n[CARGA])
    v = Carga(CUENTA, n);
  else if (flanco && !n[HABILITA])
    v = abajo ? abajo_[v] : arriba_[v];
  Escribe(CUENTA, v, n);
  // MAX/MIN is derived from the new value and the present direction.
  n[MAXMIN] = abajo ? v == 0 : v == maximo_;
  // When enabled and at the extreme, /RCO follows the clock level, so it is low while the clock is
  // low; otherwise it stays high.
  n[RCO] = (!n[HABILITA] && n[MAXMIN]) ? n[RELOJ] : true;
}

// Unpowered, the count goes to 0 while MAX/MIN and /RCO keep their levels.
void ContadorDeUnReloj::SinAlimentacion(bool* n) const { Escribe(p190::CUENTA, 0, n); }

void ContadorDeUnReloj::RecuerdaEntradas(bool* n) const { n[p190::RELOJ_ANTERIOR] = n[p190::RELOJ]; }

// With the saved clock high, a clock already high at the first evaluation is not an edge; only a
// low-to-high change counts.
void ContadorDeUnReloj::EstadoInicial(bool* n) const { n[p190::RELOJ_ANTERIOR] = true; }

Chip74190::Chip74190() : ContadorDeUnReloj(74190, kTipos190, kDecadaArribaSegunda, kDecadaAbajoSegunda, 9) {}
Chip74191::Chip74191() : ContadorDeUnReloj(74191, kTipos191, kBinarioArriba, kBinarioAbajo, 15) {}

// --- 74192, 74193 ---

ContadorDeDosRelojes::ContadorDeDosRelojes(long numeroDeParte, const int (&arriba)[16], const int (&abajo)[16],
                                           int maximo)
    : CircuitoElectronico(numeroDeParte, 16, 2, kTipos190, TIERRA, ALIMENTACION),
      arriba_(arriba),
      abajo_(abajo),
      maximo_(maximo) {}

void ContadorDeDosRelojes::ConAlimentacion(bool* n) const {
  using namespace p192;
  int v;
  // Clear is high-active and wins over load, and both act at any evaluation without a clock edge.
  if (n[BORRA]) {
    v = 0;
  } else if (!n[CARGA]) {
    v = Carga(CUENTA, n);
  } else {
    v = Cuenta(CUENTA, n);
    // Each clock is tested on its own edge; if both rise together, the up step is applied first
    // and then the down step, so a 74193 at 5 ends at 5.
    if (n[ARRIBA] && !n[ARRIBA_ANTERIOR]) v = arriba_[v];
    if (n[ABAJO] && !n[ABAJO_ANTERIOR]) v = abajo_[v];
  }
  Escribe(CUENTA, v, n);
  // /CO is low only while the UP clock is low and the count is at maximo_, and /BO is low only
  // while the DOWN clock is low and the count is 0.
  n[ACARREO] = !(!n[ARRIBA] && v == maximo_);
  n[PRESTAMO] = !(!n[ABAJO] && v == 0);
}

void ContadorDeDosRelojes::RecuerdaEntradas(bool* n) const {
  using namespace p192;
  n[ABAJO_ANTERIOR] = n[ABAJO];
  n[ARRIBA_ANTERIOR] = n[ARRIBA];
}

Chip74192::Chip74192() : ContadorDeDosRelojes(74192, kDecadaArribaSegunda, kDecadaAbajoSegunda, 9) {}
Chip74193::Chip74193() : ContadorDeDosRelojes(74193, kBinarioArriba, kBinarioAbajo, 15) {}

const Chip74160 ci74160;
const Chip74161 ci74161;
const Chip74162 ci74162;
const Chip74163 ci74163;
const Chip74168 ci74168;
const Chip74169 ci74169;
const Chip74190 ci74190;
const Chip74191 ci74191;
const Chip74192 ci74192;
const Chip74193 ci74193;
const Chip74669 ci74669;
