#include "brenvola/chips/familias/contadores_asincronos.h"

namespace {

constexpr int SIN_PIN = 0;
constexpr int kMaxSalidas = 4;
constexpr int kMaxSecciones = 2;
constexpr int kMaxContadores = 2;

// One counting section: a divide-by-2 stage (one output) or a divide-by-5, -6,
// -8, -10 or -16 section. Its value is read from its outputs, least significant
// first; on a falling clock edge it becomes 0 when it equals the last value and
// grows by one otherwise. The top output is written high when the new value
// reaches its weight, so a value beyond the last one runs on until it wraps.
struct Seccion {
  int reloj;
  int relojAnterior;  // array entry holding the clock's previous level
  int numeroDeSalidas;
  int salida[kMaxSalidas];
  int dato[kMaxSalidas];  // data input loaded into each output (load chips only)
  int ultimo;
  int valorDeNueve;  // value the set-to-nine inputs give this section
};

// Active when every listed pin is at the active level; no pins: never active.
struct Condicion {
  int pin[2];
  bool nivelActivo;
};

constexpr Condicion NUNCA = {{SIN_PIN, SIN_PIN}, true};

// One counter of the package with the inputs that override its counting, in
// priority order: set to nine, clear, asynchronous load.
struct Contador {
  int numeroDeSecciones;
  Seccion seccion[kMaxSecciones];
  Condicion nueve, cero, carga;
};

}  // namespace

struct DescripcionDeContadores {
  int tierra, alimentacion;
  bool conservaSinAlimentacion;  // unpowered: keep the outputs (else all low)
  int numeroDeContadores;
  Contador contador[kMaxContadores];
};

namespace {

bool Activa(const Condicion& c, const bool* niveles) {
  if (c.pin[0] == SIN_PIN) return false;
  for (int pin : c.pin)
    if (pin != SIN_PIN && niveles[pin] != c.nivelActivo) return false;
  return true;
}

int Valor(const Seccion& s, const bool* niveles) {
  int v = 0;
  for (int i = 0; i < s.numeroDeSalidas; ++i)
    if (niveles[s.salida[i]]) v |= 1 << i;
  return v;
}

void Escribe(const Seccion& s, int valor, bool* niveles) {
  const int alta = s.numeroDeSalidas - 1;
  for (int i = 0; i < alta; ++i) niveles[s.salida[i]] = (valor >> i) & 1;
  niveles[s.salida[alta]] = valor >= (1 << alta);
}

template <class Accion>
void ParaCadaSeccion(const DescripcionDeContadores& d, Accion accion) {
  for (int c = 0; c < d.numeroDeContadores; ++c)
    for (int s = 0; s < d.contador[c].numeroDeSecciones; ++s) accion(d.contador[c], d.contador[c].seccion[s]);
}

// Sections: clock, previous clock entry, output count, outputs, data inputs,
// last value, set-to-nine value.
constexpr Seccion Etapa(int reloj, int anterior, int qa, int datoA = SIN_PIN) {
  return {reloj, anterior, 1, {qa}, {datoA}, 1, 1};
}
constexpr Seccion Tres(int reloj, int anterior, int q0, int q1, int q2, int ultimo, const int (&datos)[3] = {0, 0, 0}) {
  return {reloj, anterior, 3, {q0, q1, q2}, {datos[0], datos[1], datos[2]}, ultimo, 4};
}
constexpr Seccion Cuatro(int reloj, int anterior, int q0, int q1, int q2, int q3, int ultimo) {
  return {reloj, anterior, 4, {q0, q1, q2, q3}, {}, ultimo, 9};
}

constexpr DescripcionDeContadores k7490 = {
    10,
    5,
    false,
    1,
    {{2, {Etapa(14, 14 + 1, 12), Tres(1, 14 + 2, 9, 8, 11, 4)}, {{6, 7}, true}, {{2, 3}, true}, NUNCA}}};

constexpr DescripcionDeContadores k7492 = {
    10, 5, true, 1, {{2, {Etapa(14, 14 + 1, 12), Tres(1, 14 + 2, 11, 9, 8, 5)}, NUNCA, {{6, 7}, true}, NUNCA}}};

constexpr DescripcionDeContadores k7493 = {
    10, 5, true, 1, {{2, {Etapa(14, 14 + 1, 12), Tres(1, 14 + 2, 9, 8, 11, 7)}, NUNCA, {{2, 3}, true}, NUNCA}}};

constexpr DescripcionDeContadores k74290 = {
    7,
    14,
    false,
    1,
    {{2, {Etapa(10, 14 + 1, 9), Tres(11, 14 + 2, 5, 4, 8, 4)}, {{1, 3}, true}, {{12, 13}, true}, NUNCA}}};

constexpr DescripcionDeContadores k74293 = {
    7, 14, false, 1, {{2, {Etapa(10, 14 + 1, 9), Tres(11, 14 + 2, 5, 4, 8, 7)}, NUNCA, {{12, 13}, true}, NUNCA}}};

// /CLR is pin 13 (low active); pin 1 low loads the data inputs A = 4, B = 10,
// C = 3, D = 11.
constexpr DescripcionDeContadores k74196 = {7,
                                            14,
                                            false,
                                            1,
                                            {{2,
                                              {Etapa(8, 14 + 1, 5, 4), Tres(6, 14 + 2, 9, 2, 12, 4, {10, 3, 11})},
                                              NUNCA,
                                              {{13, SIN_PIN}, false},
                                              {{1, SIN_PIN}, false}}}};

constexpr DescripcionDeContadores k74197 = {7,
                                            14,
                                            false,
                                            1,
                                            {{2,
                                              {Etapa(8, 14 + 1, 5, 4), Tres(6, 14 + 2, 9, 2, 12, 7, {10, 3, 11})},
                                              NUNCA,
                                              {{13, SIN_PIN}, false},
                                              {{1, SIN_PIN}, false}}}};

constexpr DescripcionDeContadores k74390 = {
    8,
    16,
    false,
    2,
    {{2, {Etapa(1, 16 + 1, 3), Tres(4, 16 + 2, 5, 6, 7, 4)}, NUNCA, {{2, SIN_PIN}, true}, NUNCA},
     {2, {Etapa(15, 16 + 3, 13), Tres(12, 16 + 4, 11, 10, 9, 4)}, NUNCA, {{14, SIN_PIN}, true}, NUNCA}}};

constexpr DescripcionDeContadores k74393 = {
    7,
    14,
    false,
    2,
    {{1, {Cuatro(1, 14 + 1, 3, 4, 5, 6, 15)}, NUNCA, {{2, SIN_PIN}, true}, NUNCA},
     {1, {Cuatro(13, 14 + 2, 11, 10, 9, 8, 15)}, NUNCA, {{12, SIN_PIN}, true}, NUNCA}}};

constexpr DescripcionDeContadores k74490 = {
    8,
    16,
    false,
    2,
    {{1, {Cuatro(1, 16 + 1, 3, 5, 6, 7, 9)}, {{4, SIN_PIN}, true}, {{2, SIN_PIN}, true}, NUNCA},
     {1, {Cuatro(15, 16 + 2, 13, 11, 10, 9, 9)}, {{12, SIN_PIN}, true}, {{14, SIN_PIN}, true}, NUNCA}}};

void PreviosBajos(const DescripcionDeContadores& d, bool* niveles) {
  ParaCadaSeccion(d, [&](const Contador&, const Seccion& s) { niveles[s.relojAnterior] = false; });
}

}  // namespace

ChipDeContadores::ChipDeContadores(long numeroDeParte, int pines, int estados, const char* tipos,
                                   const DescripcionDeContadores& d)
    : CircuitoElectronico(numeroDeParte, pines, estados, tipos, d.tierra, d.alimentacion), d_(d) {}

void ChipDeContadores::ConAlimentacion(bool* niveles) const {
  ParaCadaSeccion(d_, [&](const Contador& c, const Seccion& s) {
    if (Activa(c.nueve, niveles)) {
      Escribe(s, s.valorDeNueve, niveles);
    } else if (Activa(c.cero, niveles)) {
      Escribe(s, 0, niveles);
    } else if (Activa(c.carga, niveles)) {
      for (int i = 0; i < s.numeroDeSalidas; ++i) niveles[s.salida[i]] = niveles[s.dato[i]];
    } else if (niveles[s.relojAnterior] && !niveles[s.reloj]) {
      const int v = Valor(s, niveles);
      Escribe(s, v == s.ultimo ? 0 : v + 1, niveles);
    }
  });
}

void ChipDeContadores::SinAlimentacion(bool* niveles) const {
  if (!d_.conservaSinAlimentacion) CircuitoElectronico::SinAlimentacion(niveles);
}

// Written after every section has seen its edge.
void ChipDeContadores::RecuerdaEntradas(bool* niveles) const {
  ParaCadaSeccion(d_, [&](const Contador&, const Seccion& s) { niveles[s.relojAnterior] = niveles[s.reloj]; });
}

Chip7490::Chip7490() : ChipDeContadores(7490, 14, 2, " EEENVEESSGSSNE", k7490) {}
void Chip7490::EstadoInicial(bool* niveles) const { PreviosBajos(k7490, niveles); }

Chip7492::Chip7492() : ChipDeContadores(7492, 14, 2, " ENNNVEESSGSSNE", k7492) {}
void Chip7492::EstadoInicial(bool* niveles) const { PreviosBajos(k7492, niveles); }

Chip7493::Chip7493() : ChipDeContadores(7493, 14, 2, " EEENVNNSSGSSNE", k7493) {}
void Chip7493::EstadoInicial(bool* niveles) const { PreviosBajos(k7493, niveles); }

Chip74196::Chip74196() : ChipDeContadores(74196, 14, 2, " ESEESEGESEESEV", k74196) {}
Chip74197::Chip74197() : ChipDeContadores(74197, 14, 2, " ESEESEGESEESEV", k74197) {}
Chip74290::Chip74290() : ChipDeContadores(74290, 14, 2, " ENESSNGSSEEEEV", k74290) {}
Chip74293::Chip74293() : ChipDeContadores(74293, 14, 2, " NNNSSNGSSEEEEV", k74293) {}
Chip74390::Chip74390() : ChipDeContadores(74390, 16, 4, " EESESSSGSSSESEEV", k74390) {}
Chip74393::Chip74393() : ChipDeContadores(74393, 14, 2, " EESSSSGSSSSEEV", k74393) {}
Chip74490::Chip74490() : ChipDeContadores(74490, 16, 2, " EESESSSGSSSESEEV", k74490) {}

const Chip7490 ci7490;
const Chip7492 ci7492;
const Chip7493 ci7493;
const Chip74196 ci74196;
const Chip74197 ci74197;
const Chip74290 ci74290;
const Chip74293 ci74293;
const Chip74390 ci74390;
const Chip74393 ci74393;
const Chip74490 ci74490;
