#include "brenvola/chips/familias/biestables.h"

// Two flip-flops of one package and the way the package works.
struct DescripcionDeBiestables {
  static constexpr int SIN_PIN = 0;  // the flip-flop has no such input

  // Pins of one flip-flop, and the array entry that keeps the previous level
  // of its clock.
  struct Pines {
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

  int tierra, alimentacion;
  Entradas entradas;
  bool flancoDeSubida;
  SalidaNegada salidaNegada;
  Pines biestable[2];
};

namespace {

using PinesDeBiestable = DescripcionDeBiestables::Pines;
using Entradas = DescripcionDeBiestables::Entradas;
using SalidaNegada = DescripcionDeBiestables::SalidaNegada;
constexpr int SIN_PIN = DescripcionDeBiestables::SIN_PIN;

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

ChipDeBiestables::ChipDeBiestables(long numeroDeParte, int pines, int estados, const char* tipos,
                                   const DescripcionDeBiestables& d)
    : CircuitoElectronico(numeroDeParte, pines, estados, tipos, d.tierra, d.alimentacion), d_(d) {}

void ChipDeBiestables::ConAlimentacion(bool* niveles) const {
  // Every edge is read before any output is written.
  bool flancos[2];
  for (int i = 0; i < 2; ++i) {
    const PinesDeBiestable& p = d_.biestable[i];
    const bool anterior = niveles[p.relojAnterior], ahora = niveles[p.reloj];
    flancos[i] = d_.flancoDeSubida ? (!anterior && ahora) : (anterior && !ahora);
  }
  for (int i = 0; i < 2; ++i) {
    const PinesDeBiestable& p = d_.biestable[i];
    const bool flanco = flancos[i];
    const bool preset = Nivel(niveles, p.preset, true);
    const bool clear = Nivel(niveles, p.clear, true);
    if (d_.salidaNegada == SalidaNegada::Complemento) {
      bool q = niveles[p.q];
      if (!preset)
        q = true;
      else if (!clear)
        q = false;
      else if (flanco)
        q = SiguienteQ(d_.entradas, q, niveles, p);
      niveles[p.q] = q;
      niveles[p.qNegada] = (!preset && !clear) ? true : !q;
    } else if (!preset || !clear) {
      niveles[p.q] = !preset;
      niveles[p.qNegada] = !clear;
    } else if (flanco) {
      const bool q = SiguienteQ(d_.entradas, niveles[p.q], niveles, p);
      niveles[p.q] = q;
      niveles[p.qNegada] = !q;
    }
  }
}

// Both flip-flops may share one clock, so the previous levels are written only
// after every flip-flop has seen its edge.
void ChipDeBiestables::RecuerdaEntradas(bool* niveles) const {
  for (const PinesDeBiestable& p : d_.biestable) niveles[p.relojAnterior] = niveles[p.reloj];
}

Chip7473::Chip7473() : ChipDeBiestables(7473, 14, 0, " EEEVEEESSEGSSE", k7473) {}
void Chip7473::EstadoInicial(bool* niveles) const {
  for (const PinesDeBiestable& p : k7473.biestable) {
    niveles[p.q] = true;
    niveles[p.qNegada] = false;
    niveles[p.relojAnterior] = false;
  }
}

Chip7474::Chip7474() : ChipDeBiestables(7474, 14, 2, " EEEESSGSSEEEEV", k7474) {}
Chip7476A::Chip7476A() : ChipDeBiestables(7476, 16, 2, " EEEEVEEEESSEGSSE", k7476A) {}
Chip74107::Chip74107() : ChipDeBiestables(74107, 14, 2, " ESSESSGEEEEEEV", k74107) {}
Chip74109::Chip74109() : ChipDeBiestables(74109, 16, 2, " EEEEESSGSSEEEEEV", k74109) {}
Chip74112::Chip74112() : ChipDeBiestables(74112, 16, 2, " EEEESSSGSEEEEEEV", k74112) {}
Chip74113::Chip74113() : ChipDeBiestables(74113, 14, 2, " EEEESSGSSEEEEV", k74113) {}
Chip74114::Chip74114() : ChipDeBiestables(74114, 14, 1, " EEEESSGSSEEEEV", k74114) {}

const Chip7473 ci7473;
const Chip7474 ci7474;
const Chip7476A ci7476;
const Chip74107 ci74107;
const Chip74109 ci74109;
const Chip74112 ci74112;
const Chip74113 ci74113;
const Chip74114 ci74114;
