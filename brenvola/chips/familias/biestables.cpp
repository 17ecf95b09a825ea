#include "brenvola/chips/familias/biestables.h"

#include "brenvola/chips/familias/familias.h"

namespace {

constexpr int SIN_PIN = 0;  // the flip-flop has no such input

// Pins of one flip-flop, and the array entry that keeps the previous level of
// its clock.
struct PinesDeBiestable {
  int reloj, j, k, preset, clear, q, qNegada;
  int relojAnterior;
};

enum class Entradas { JK, JKNegada, D };

enum class SalidaNegada {
  // Q and /Q are written only by an asynchronous input or a clock edge.
  SoloAlActuar,
  // /Q is written as NOT Q at every powered evaluation (high while /PRE and
  // /CLR are both low).
  Complemento,
};

struct DescripcionDeBiestables {
  int tierra, alimentacion;
  Entradas entradas;
  bool flancoDeSubida;
  SalidaNegada salidaNegada;
  PinesDeBiestable biestable[2];
};

constexpr int kBiestables = 2;

bool Nivel(const bool* niveles, int pin, bool siNoExiste) { return pin == SIN_PIN ? siNoExiste : niveles[pin]; }

bool SiguienteQ(Entradas entradas, bool q, const bool* niveles, const PinesDeBiestable& p) {
  switch (entradas) {
    case Entradas::D: return niveles[p.j];
    case Entradas::JKNegada: {
      const bool j = niveles[p.j], k = !niveles[p.k];
      return (!q && j) || (q && !k);
    }
    case Entradas::JK:
    default: {
      const bool j = niveles[p.j], k = niveles[p.k];
      return (!q && j) || (q && !k);
    }
  }
}

bool Evalua(const DescripcionDeBiestables& d, bool* niveles) {
  bool antes[kBiestables][2];
  bool flanco[kBiestables];
  for (int i = 0; i < kBiestables; ++i) {
    const PinesDeBiestable& p = d.biestable[i];
    antes[i][0] = niveles[p.q];
    antes[i][1] = niveles[p.qNegada];
    const bool anterior = niveles[p.relojAnterior], ahora = niveles[p.reloj];
    flanco[i] = d.flancoDeSubida ? (!anterior && ahora) : (anterior && !ahora);
  }

  const bool alimentado = !niveles[d.tierra] && niveles[d.alimentacion];
  for (int i = 0; i < kBiestables; ++i) {
    const PinesDeBiestable& p = d.biestable[i];
    if (!alimentado) {
      niveles[p.q] = false;
      niveles[p.qNegada] = false;
      continue;
    }
    const bool preset = Nivel(niveles, p.preset, true);
    const bool clear = Nivel(niveles, p.clear, true);
    if (d.salidaNegada == SalidaNegada::Complemento) {
      bool q = niveles[p.q];
      if (!preset)
        q = true;
      else if (!clear)
        q = false;
      else if (flanco[i])
        q = SiguienteQ(d.entradas, q, niveles, p);
      niveles[p.q] = q;
      niveles[p.qNegada] = (!preset && !clear) ? true : !q;
    } else if (!preset || !clear) {
      niveles[p.q] = !preset;
      niveles[p.qNegada] = !clear;
    } else if (flanco[i]) {
      const bool q = SiguienteQ(d.entradas, niveles[p.q], niveles, p);
      niveles[p.q] = q;
      niveles[p.qNegada] = !q;
    }
  }

  // The previous clock levels follow the clocks, powered or not. Both flip-flops
  // may share one clock, so this comes after every flip-flop has seen its edge.
  for (int i = 0; i < kBiestables; ++i) niveles[d.biestable[i].relojAnterior] = niveles[d.biestable[i].reloj];

  bool cambio = false;
  for (int i = 0; i < kBiestables; ++i)
    cambio = cambio || antes[i][0] != niveles[d.biestable[i].q] || antes[i][1] != niveles[d.biestable[i].qNegada];
  return cambio;
}

// In every description the D input of a D flip-flop is listed in the J column.
//                                     clk  J   K  /PRE  /CLR Q  /Q  previous clock

constexpr DescripcionDeBiestables k7473 = {11,
                                           4,
                                           Entradas::JK,
                                           false,
                                           SalidaNegada::Complemento,
                                           {{1, 14, 3, SIN_PIN, 2, 12, 13, 15}, {5, 7, 10, SIN_PIN, 6, 9, 8, 16}}};

constexpr DescripcionDeBiestables k7474 = {
    7,
    14,
    Entradas::D,
    true,
    SalidaNegada::SoloAlActuar,
    {{3, 2, SIN_PIN, 4, 1, 5, 6, 14 + 1}, {11, 12, SIN_PIN, 10, 13, 9, 8, 14 + 2}}};

constexpr DescripcionDeBiestables k7476A = {13,
                                            5,
                                            Entradas::JK,
                                            false,
                                            SalidaNegada::SoloAlActuar,
                                            {{1, 4, 16, 2, 3, 15, 14, 16 + 1}, {6, 9, 12, 7, 8, 11, 10, 16 + 2}}};

constexpr DescripcionDeBiestables k74107 = {
    7,
    14,
    Entradas::JK,
    false,
    SalidaNegada::Complemento,
    {{12, 1, 4, SIN_PIN, 13, 3, 2, 14 + 1}, {9, 8, 11, SIN_PIN, 10, 5, 6, 14 + 2}}};

constexpr DescripcionDeBiestables k74109 = {8,
                                            16,
                                            Entradas::JKNegada,
                                            true,
                                            SalidaNegada::Complemento,
                                            {{4, 2, 3, 5, 1, 6, 7, 16 + 1}, {12, 14, 13, 11, 15, 10, 9, 16 + 2}}};

constexpr DescripcionDeBiestables k74112 = {8,
                                            16,
                                            Entradas::JK,
                                            false,
                                            SalidaNegada::Complemento,
                                            {{1, 3, 2, 4, 15, 5, 6, 16 + 1}, {13, 11, 12, 10, 14, 9, 7, 16 + 2}}};

constexpr DescripcionDeBiestables k74113 = {
    7,
    14,
    Entradas::JK,
    false,
    SalidaNegada::Complemento,
    {{1, 3, 2, 4, SIN_PIN, 5, 6, 14 + 1}, {13, 11, 12, 10, SIN_PIN, 9, 8, 14 + 2}}};

constexpr DescripcionDeBiestables k74114 = {7,
                                            14,
                                            Entradas::JK,
                                            false,
                                            SalidaNegada::Complemento,
                                            {{13, 3, 2, 4, 1, 5, 6, 14 + 1}, {13, 11, 12, 10, 1, 9, 8, 14 + 1}}};

}  // namespace

Chip7473::Chip7473() : CircuitoElectronico(7473, 14, 0, " EEEVEEESSEGSSE") {}
bool Chip7473::Funcion(bool* niveles) const { return Evalua(k7473, niveles); }
void Chip7473::EstadoInicial(bool* niveles) const {
  for (const PinesDeBiestable& p : k7473.biestable) {
    niveles[p.q] = true;
    niveles[p.qNegada] = false;
    niveles[p.relojAnterior] = false;
  }
}

Chip7474::Chip7474() : CircuitoElectronico(7474, 14, 2, " EEEESSGSSEEEEV") {}
bool Chip7474::Funcion(bool* niveles) const { return Evalua(k7474, niveles); }

Chip7476A::Chip7476A() : CircuitoElectronico(7476, 16, 2, " EEEEVEEEESSEGSSE") {}
bool Chip7476A::Funcion(bool* niveles) const { return Evalua(k7476A, niveles); }

Chip74107::Chip74107() : CircuitoElectronico(74107, 14, 2, " ESSESSGEEEEEEV") {}
bool Chip74107::Funcion(bool* niveles) const { return Evalua(k74107, niveles); }

Chip74109::Chip74109() : CircuitoElectronico(74109, 16, 2, " EEEEESSGSSEEEEEV") {}
bool Chip74109::Funcion(bool* niveles) const { return Evalua(k74109, niveles); }

Chip74112::Chip74112() : CircuitoElectronico(74112, 16, 2, " EEEESSSGSEEEEEEV") {}
bool Chip74112::Funcion(bool* niveles) const { return Evalua(k74112, niveles); }

Chip74113::Chip74113() : CircuitoElectronico(74113, 14, 2, " EEEESSGSSEEEEV") {}
bool Chip74113::Funcion(bool* niveles) const { return Evalua(k74113, niveles); }

Chip74114::Chip74114() : CircuitoElectronico(74114, 14, 1, " EEEESSGSSEEEEV") {}
bool Chip74114::Funcion(bool* niveles) const { return Evalua(k74114, niveles); }

Chip7473 ci7473;
Chip7474 ci7474;
Chip7476A ci7476;
Chip74107 ci74107;
Chip74109 ci74109;
Chip74112 ci74112;
Chip74113 ci74113;
Chip74114 ci74114;

CircuitoElectronico* ModeloDeBiestables(int codigoDeCatalogo) {
  switch (codigoDeCatalogo) {
    case 7073: return &ci7473;
    case 7074: return &ci7474;
    case 7076: return &ci7476;
    case 7107: return &ci74107;
    case 7109: return &ci74109;
    case 7112: return &ci74112;
    case 7113: return &ci74113;
    case 7114: return &ci74114;
    default: return nullptr;
  }
}
