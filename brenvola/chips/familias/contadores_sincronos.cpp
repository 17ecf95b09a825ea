#include "brenvola/chips/familias/contadores_sincronos.h"

#include "brenvola/chips/familias/familias.h"

namespace {

// Where a counter's count and data live.
struct PinesDeCuenta {
  int a, b, c, d;
  int qa, qb, qc, qd;
};

int Valor(const bool* niveles, int p0, int p1, int p2, int p3) {
  return (niveles[p0] ? 1 : 0) | (niveles[p1] ? 2 : 0) | (niveles[p2] ? 4 : 0) | (niveles[p3] ? 8 : 0);
}
int Cuenta(const PinesDeCuenta& p, const bool* n) { return Valor(n, p.qa, p.qb, p.qc, p.qd); }
int Carga(const PinesDeCuenta& p, const bool* n) { return Valor(n, p.a, p.b, p.c, p.d); }
void Escribe(const PinesDeCuenta& p, int valor, bool* n) {
  n[p.qa] = valor & 1;
  n[p.qb] = (valor >> 1) & 1;
  n[p.qc] = (valor >> 2) & 1;
  n[p.qd] = (valor >> 3) & 1;
}

// Next value for each present value 0..15.
using Tabla = int[16];
constexpr Tabla kDecadaArribaPrimera = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 11, 4, 13, 4, 15, 0};
constexpr Tabla kDecadaArribaSegunda = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 11, 6, 13, 4, 15, 2};
constexpr Tabla kDecadaAbajoPrimera = {9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 1, 10, 3, 12, 5, 14};
constexpr Tabla kDecadaAbajoSegunda = {9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
constexpr Tabla kBinarioArriba = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0};
constexpr Tabla kBinarioAbajo = {15, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

constexpr int TIERRA = 8;
constexpr int ALIMENTACION = 16;

bool Alimentado(const bool* n) { return !n[TIERRA] && n[ALIMENTACION]; }

// --- 74160 to 74163, 74168, 74169, 74669: one package, two pin meanings ---
namespace p160 {
constexpr int CLEAR = 1;         // /CLR (74160..74163)
constexpr int ARRIBA_ABAJO = 1;  // U/D (74168, 74169, 74669)
constexpr int RELOJ = 2;
constexpr int ENP = 7;    // ENP, or /ENP on the up/down members
constexpr int CARGA = 9;  // /LOAD
constexpr int ENT = 10;   // ENT, or /ENT on the up/down members
constexpr int RCO = 15;   // RCO, or /RCO on the up/down members
constexpr int RELOJ_ANTERIOR = 16 + 1;
constexpr PinesDeCuenta CUENTA = {3, 4, 5, 6, 14, 13, 12, 11};
}  // namespace p160

struct Descripcion160 {
  const Tabla& arriba;
  int maximo;
  bool todoEnElFlanco;  // clear and outputs only at the clock edge
};

bool Evalua160(const Descripcion160& d, bool* n) {
  using namespace p160;
  const int antes = Cuenta(CUENTA, n);
  const bool rcoAntes = n[RCO];
  const bool flanco = n[RELOJ] && !n[RELOJ_ANTERIOR];

  if (!Alimentado(n)) {
    Escribe(CUENTA, 0, n);
    n[RCO] = false;
  } else if (!d.todoEnElFlanco || flanco) {
    int v = Cuenta(CUENTA, n);
    if (!n[CLEAR])
      v = 0;
    else if (flanco && !n[CARGA])
      v = Carga(CUENTA, n);
    else if (flanco && n[ENP] && n[ENT])
      v = d.arriba[v];
    Escribe(CUENTA, v, n);
    n[RCO] = n[ENT] && v == d.maximo;
  }

  n[RELOJ_ANTERIOR] = n[RELOJ];
  return antes != Cuenta(CUENTA, n) || rcoAntes != n[RCO];
}

struct Descripcion168 {
  const Tabla& arriba;
  const Tabla& abajo;
  int maximo;
  bool escribeSiempre;  // outputs at every powered evaluation, /RCO gated by /ENT
};

bool Evalua168(const Descripcion168& d, bool* n) {
  using namespace p160;
  const int antes = Cuenta(CUENTA, n);
  const bool rcoAntes = n[RCO];
  const bool flanco = n[RELOJ] && !n[RELOJ_ANTERIOR];

  if (!Alimentado(n)) {
    Escribe(CUENTA, 0, n);
    n[RCO] = false;
  } else if (d.escribeSiempre || flanco) {
    const bool arriba = n[ARRIBA_ABAJO];
    int v = Cuenta(CUENTA, n);
    if (flanco && !n[CARGA])
      v = Carga(CUENTA, n);
    else if (flanco && !n[ENP] && !n[ENT])
      v = arriba ? d.arriba[v] : d.abajo[v];
    Escribe(CUENTA, v, n);
    const bool extremo = arriba ? v == d.maximo : v == 0;
    n[RCO] = !extremo || (d.escribeSiempre && n[ENT]);
  }

  n[RELOJ_ANTERIOR] = n[RELOJ];
  return antes != Cuenta(CUENTA, n) || rcoAntes != n[RCO];
}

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

struct Descripcion190 {
  const Tabla& arriba;
  const Tabla& abajo;
  int maximo;
};

bool Evalua190(const Descripcion190& d, bool* n) {
  using namespace p190;
  const int antes = Cuenta(CUENTA, n);
  const bool maxMinAntes = n[MAXMIN], rcoAntes = n[RCO];
  const bool flanco = n[RELOJ] && !n[RELOJ_ANTERIOR];

  if (!Alimentado(n)) {
    // MAX/MIN and /RCO keep their levels.
    Escribe(CUENTA, 0, n);
  } else {
    const bool abajo = n[ABAJO];
    int v = Cuenta(CUENTA, n);
    if (!n[CARGA])
      v = Carga(CUENTA, n);
    else if (flanco && !n[HABILITA])
      v = abajo ? d.abajo[v] : d.arriba[v];
    Escribe(CUENTA, v, n);
    n[MAXMIN] = abajo ? v == 0 : v == d.maximo;
    n[RCO] = (!n[HABILITA] && n[MAXMIN]) ? n[RELOJ] : true;
  }

  n[RELOJ_ANTERIOR] = n[RELOJ];
  return antes != Cuenta(CUENTA, n) || maxMinAntes != n[MAXMIN] || rcoAntes != n[RCO];
}

void RelojAnteriorAlto(bool* n) { n[p190::RELOJ_ANTERIOR] = true; }

// --- 74192, 74193 ---
namespace p192 {
constexpr int ABAJO = 4;      // DOWN clock
constexpr int ARRIBA = 5;     // UP clock
constexpr int CARGA = 11;     // /LOAD
constexpr int ACARREO = 12;   // /CO
constexpr int PRESTAMO = 13;  // /BO
constexpr int BORRA = 14;     // CLR, high active
constexpr int ABAJO_ANTERIOR = 16 + 1;
constexpr int ARRIBA_ANTERIOR = 16 + 2;
constexpr PinesDeCuenta CUENTA = {15, 1, 10, 9, 3, 2, 6, 7};
}  // namespace p192

struct Descripcion192 {
  const Tabla& arriba;
  const Tabla& abajo;
  int maximo;
};

bool Evalua192(const Descripcion192& d, bool* n) {
  using namespace p192;
  const int antes = Cuenta(CUENTA, n);
  const bool acarreoAntes = n[ACARREO], prestamoAntes = n[PRESTAMO];

  if (!Alimentado(n)) {
    Escribe(CUENTA, 0, n);
    n[ACARREO] = false;
    n[PRESTAMO] = false;
  } else {
    int v;
    if (n[BORRA]) {
      v = 0;
    } else if (!n[CARGA]) {
      v = Carga(CUENTA, n);
    } else {
      v = Cuenta(CUENTA, n);
      if (n[ARRIBA] && !n[ARRIBA_ANTERIOR]) v = d.arriba[v];
      if (n[ABAJO] && !n[ABAJO_ANTERIOR]) v = d.abajo[v];
    }
    Escribe(CUENTA, v, n);
    n[ACARREO] = !(!n[ARRIBA] && v == d.maximo);
    n[PRESTAMO] = !(!n[ABAJO] && v == 0);
  }

  n[ABAJO_ANTERIOR] = n[ABAJO];
  n[ARRIBA_ANTERIOR] = n[ARRIBA];
  return antes != Cuenta(CUENTA, n) || acarreoAntes != n[ACARREO] || prestamoAntes != n[PRESTAMO];
}

void RelojAnteriorBajo(bool* n) { n[p160::RELOJ_ANTERIOR] = false; }

constexpr const char* kTipos160 = " EEEEEEEGEESSSSSV";
constexpr const char* kTipos190 = " ESSEESSGEEESSEEV";
constexpr const char* kTipos191 = " ESSEESSEEEESSEEE";

constexpr Descripcion160 k74160 = {kDecadaArribaPrimera, 9, false};
constexpr Descripcion160 k74161 = {kBinarioArriba, 15, false};
constexpr Descripcion160 k74162 = {kDecadaArribaPrimera, 9, true};
constexpr Descripcion160 k74163 = {kBinarioArriba, 15, true};
constexpr Descripcion168 k74168 = {kDecadaArribaPrimera, kDecadaAbajoPrimera, 9, false};
constexpr Descripcion168 k74169 = {kBinarioArriba, kBinarioAbajo, 15, false};
constexpr Descripcion168 k74669 = {kBinarioArriba, kBinarioAbajo, 15, true};
constexpr Descripcion190 k74190 = {kDecadaArribaSegunda, kDecadaAbajoSegunda, 9};
constexpr Descripcion190 k74191 = {kBinarioArriba, kBinarioAbajo, 15};
constexpr Descripcion192 k74192 = {kDecadaArribaSegunda, kDecadaAbajoSegunda, 9};
constexpr Descripcion192 k74193 = {kBinarioArriba, kBinarioAbajo, 15};

}  // namespace

Chip74160::Chip74160() : CircuitoElectronico(74160, 16, 1, kTipos160) {}
bool Chip74160::Funcion(bool* n) const { return Evalua160(k74160, n); }
void Chip74160::EstadoInicial(bool* n) const { RelojAnteriorBajo(n); }

Chip74161::Chip74161() : CircuitoElectronico(74161, 16, 1, kTipos160) {}
bool Chip74161::Funcion(bool* n) const { return Evalua160(k74161, n); }
void Chip74161::EstadoInicial(bool* n) const { RelojAnteriorBajo(n); }

Chip74162::Chip74162() : CircuitoElectronico(74162, 16, 1, kTipos160) {}
bool Chip74162::Funcion(bool* n) const { return Evalua160(k74162, n); }
void Chip74162::EstadoInicial(bool* n) const { RelojAnteriorBajo(n); }

Chip74163::Chip74163() : CircuitoElectronico(74163, 16, 1, kTipos160) {}
bool Chip74163::Funcion(bool* n) const { return Evalua160(k74163, n); }
void Chip74163::EstadoInicial(bool* n) const { RelojAnteriorBajo(n); }

Chip74168::Chip74168() : CircuitoElectronico(74168, 16, 1, kTipos160) {}
bool Chip74168::Funcion(bool* n) const { return Evalua168(k74168, n); }
void Chip74168::EstadoInicial(bool* n) const { RelojAnteriorBajo(n); }

Chip74169::Chip74169() : CircuitoElectronico(74169, 16, 1, kTipos160) {}
bool Chip74169::Funcion(bool* n) const { return Evalua168(k74169, n); }
void Chip74169::EstadoInicial(bool* n) const { RelojAnteriorBajo(n); }

Chip74190::Chip74190() : CircuitoElectronico(74190, 16, 1, kTipos190) {}
bool Chip74190::Funcion(bool* n) const { return Evalua190(k74190, n); }
void Chip74190::EstadoInicial(bool* n) const { RelojAnteriorAlto(n); }

Chip74191::Chip74191() : CircuitoElectronico(74191, 16, 1, kTipos191) {}
bool Chip74191::Funcion(bool* n) const { return Evalua190(k74191, n); }
void Chip74191::EstadoInicial(bool* n) const { RelojAnteriorAlto(n); }

Chip74192::Chip74192() : CircuitoElectronico(74192, 16, 2, kTipos190) {}
bool Chip74192::Funcion(bool* n) const { return Evalua192(k74192, n); }

Chip74193::Chip74193() : CircuitoElectronico(74193, 16, 2, kTipos190) {}
bool Chip74193::Funcion(bool* n) const { return Evalua192(k74193, n); }

Chip74669::Chip74669() : CircuitoElectronico(74669, 16, 1, kTipos160) {}
bool Chip74669::Funcion(bool* n) const { return Evalua168(k74669, n); }

Chip74160 ci74160;
Chip74161 ci74161;
Chip74162 ci74162;
Chip74163 ci74163;
Chip74168 ci74168;
Chip74169 ci74169;
Chip74190 ci74190;
Chip74191 ci74191;
Chip74192 ci74192;
Chip74193 ci74193;
Chip74669 ci74669;

CircuitoElectronico* ModeloDeContadoresSincronos(int codigoDeCatalogo) {
  switch (codigoDeCatalogo) {
    case 7160: return &ci74160;
    case 7161: return &ci74161;
    case 7162: return &ci74162;
    case 7163: return &ci74163;
    case 7168: return &ci74168;
    case 7169: return &ci74169;
    case 7190: return &ci74190;
    case 7191: return &ci74191;
    case 7192: return &ci74192;
    case 7193: return &ci74193;
    case 7669: return &ci74669;
    default: return nullptr;
  }
}
