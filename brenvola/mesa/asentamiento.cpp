#include "brenvola/mesa/asentamiento.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "brenvola/mesa/mesa.h"

// How a settle saves work without changing its outcome.
//
// Evaluating a chip is a pure function of its own pin and state array and of
// the levels and types on the holes under its pins. So a chip whose last
// evaluation left its array as it found it, and whose holes have not been
// written since, would come out of another evaluation exactly as it is, with
// the same change flag: it can be skipped. And a chip output whose net already
// holds the output's level everywhere need not be written again.
//
// The first pass of a settle is a full pass: every chip is evaluated and every
// output written, which also evens out nets whose levels a wire laid since the
// last settle left mixed. From the second pass on, only chips that changed or
// whose input holes were written are evaluated, and only outputs whose level
// moved are written; each written output wakes the chips with a pin on its net.
//
// This is exact when every net is written by at most one chip output during
// the settle. The analysis before the second pass walks every output's net the
// way its write does and keeps full passes when two outputs reach one net (the
// one-chip circuit with two outputs wired together, which both the window and
// the file reader let through when the wire is laid before the chip), or when
// a connection is one-sided, which a sound table never holds. The shared
// chip-pin port is the one port every write may reach; after each pass it
// takes the level the last writer in list order would have left on it.

namespace {

// One chip output pin with a hole, as the incremental passes write it.
struct Salida {
  int chip;
  int pin;
  Puerto* casilla;
  char transmitido;  // the level now on its whole net
  int primerLector;  // chips with a pin on its net: lectores[primerLector, finLectores)
  int finLectores;
  int primerPuerto;  // the ports its write reaches but the chip-pin port: red[primerPuerto, finPuertos)
  int finPuertos;
  bool movida;  // its level changed in the second half of the settle
};

// A hole under a chip pin, for finding the chips on a net.
struct Casilla {
  int chip;
  int pin;
  bool salida;
  int siguiente;  // the next entry on the same hole, or -1
};

// The chip holes of one board's port array, by their index in it: the first
// entry of `casillas` on each, or -1.
struct HuecosDeTablero {
  const Puerto* base;
  std::vector<int> primera;
};

}  // namespace

// The bookkeeping of incremental passes. Kept between settles so that its
// buffers are allocated once.
struct EstadoDeAsentamiento::Seguimiento {
  std::vector<Salida> salidas;
  std::vector<int> primeraSalida;  // per chip; one more entry closes the last range
  std::vector<int> lectores;
  std::vector<Puerto*> red;
  std::vector<Casilla> casillas;
  std::vector<HuecosDeTablero> tableros;  // the first `nTableros` are in use
  size_t nTableros = 0;
  std::vector<Puerto*> alcanzados;
  int escritorDelPin = -1;  // last output, in list order, whose write reaches the chip-pin port

  std::vector<char> leidas;           // input hole levels each chip read in the first pass
  std::vector<int> primeraLeida;      // per chip, into leidas; one more entry closes the last
  std::vector<unsigned char> cambio;  // per chip: its array moved in its last evaluation

  std::vector<unsigned char> pendiente;  // per chip: queued for the next pass
  std::vector<int> actuales, siguientes;
  int conCambio = 0;  // chips whose change flag is set
};

namespace {

using Seguimiento = EstadoDeAsentamiento::Seguimiento;

// Ports of one output's net held without asking for more memory.
constexpr size_t kPuertosPorRed = 256;

// From this pass on, a settle notes the nets whose driving output still
// changes: should it reach the limit, those are the nets that oscillate.
constexpr int kMitadDePasadas = kMaximoDePasadas / 2;

bool EsEntrada(const Componente& chip, int pin) { return chip.TiposDePines()[pin] != 'S'; }

// Evaluates one chip and answers whether its pin and state array moved, that
// is whether the same inputs could give something else next time.
bool Evalua(Componente& chip) {
  // The whole array, pins and state bits (at most 63 entries after index 0):
  // a fixed size the compiler copies and compares in a few instructions.
  constexpr size_t kLargo = 64;
  char antes[kLargo];
  std::memcpy(antes, chip.EstadosDePines(), kLargo);
  chip.CalculaFunciones();
  return std::memcmp(antes, chip.EstadosDePines(), kLargo) != 0;
}

// The first pass: every chip evaluated and transmitted, as in a full pass,
// noting what each chip read and whether its array moved.
void PrimeraPasada(Componentes& chips, Seguimiento& s) {
  const int n = chips.Cuantos();
  s.leidas.clear();
  s.primeraLeida.assign(static_cast<size_t>(n) + 1, 0);
  s.cambio.assign(static_cast<size_t>(n), 0);
  for (int i = 0; i < n; ++i) {
    Componente& chip = chips[i];
    s.primeraLeida[static_cast<size_t>(i)] = static_cast<int>(s.leidas.size());
    for (int pin = 1; pin <= chip.NumeroDePines(); ++pin)
      if (Puerto* c = chip.DireccionDeCasilla(pin); c != nullptr && EsEntrada(chip, pin))
        s.leidas.push_back(c->Estado());
    s.cambio[static_cast<size_t>(i)] = Evalua(chip);
  }
  s.primeraLeida[static_cast<size_t>(n)] = static_cast<int>(s.leidas.size());
  chips.Transmite();
  // Room for the bookkeeping of later passes, taken here so that settles of
  // an unchanged table do not touch the heap once it has been settled.
  size_t pines = 0;
  for (const Componente& chip : chips) pines += static_cast<size_t>(chip.NumeroDePines());
  s.salidas.reserve(pines);
  s.casillas.reserve(pines);
  s.lectores.reserve(pines);
  s.red.reserve(pines * 8);
  s.primeraSalida.reserve(static_cast<size_t>(n) + 1);
  s.pendiente.reserve(static_cast<size_t>(n));
  s.actuales.reserve(static_cast<size_t>(n));
  s.siguientes.reserve(static_cast<size_t>(n));
  s.alcanzados.reserve(kPuertosPorRed);
}

// Finds every chip output's net and the chips on it. False when some net is
// reached by two outputs or a connection is one-sided: such a table keeps
// full passes.
// The index table of the board array a hole lies in (found from the hole's
// own index in it); it is created when `crea` is set, else nullptr.
HuecosDeTablero* TablaDe(Seguimiento& s, const Puerto* hueco, bool crea) {
  const Puerto* base = hueco - hueco->Indice();
  for (size_t t = 0; t < s.nTableros; ++t)
    if (s.tableros[t].base == base) return &s.tableros[t];
  if (!crea) return nullptr;
  if (s.nTableros == s.tableros.size()) s.tableros.emplace_back();
  HuecosDeTablero& tabla = s.tableros[s.nTableros++];
  tabla.base = base;
  tabla.primera.clear();
  return &tabla;
}

bool Analiza(Componentes& chips, Puerto* pin, Seguimiento& s) {
  if (pin == nullptr || !pin->EstaLibre() || pin->NumeroDeSiguientes() != 0 || pin->NumeroDeAnteriores() != 0)
    return false;
  const int n = chips.Cuantos();
  s.salidas.clear();
  s.casillas.clear();
  s.nTableros = 0;
  s.lectores.clear();
  s.red.clear();
  s.primeraSalida.assign(static_cast<size_t>(n) + 1, 0);
  s.escritorDelPin = -1;
  for (int i = 0; i < n; ++i) {
    const Componente& chip = chips[i];
    s.primeraSalida[static_cast<size_t>(i)] = static_cast<int>(s.salidas.size());
    for (int p = 1; p <= chip.NumeroDePines(); ++p) {
      Puerto* c = chip.DireccionDeCasilla(p);
      if (c == nullptr) continue;
      if (c->OtroPuerto() != pin) return false;
      const bool salida = !EsEntrada(chip, p);
      HuecosDeTablero& tabla = *TablaDe(s, c, true);
      const size_t indice = static_cast<size_t>(c->Indice());
      if (indice >= tabla.primera.size()) tabla.primera.resize(indice + 1, -1);
      s.casillas.push_back({i, p, salida, tabla.primera[indice]});
      tabla.primera[indice] = static_cast<int>(s.casillas.size()) - 1;
      if (salida) s.salidas.push_back({i, p, c, chip.EstadosDePines()[p], 0, 0, 0, 0, false});
    }
  }
  s.primeraSalida[static_cast<size_t>(n)] = static_cast<int>(s.salidas.size());

  for (size_t k = 0; k < s.salidas.size(); ++k) {
    Salida& o = s.salidas[k];
    o.primerLector = static_cast<int>(s.lectores.size());
    o.primerPuerto = static_cast<int>(s.red.size());
    s.alcanzados.clear();
    PuertosAlcanzados(o.casilla, s.alcanzados);
    for (Puerto* p : s.alcanzados) {
      if (p == pin) {
        s.escritorDelPin = static_cast<int>(k);
        continue;
      }
      s.red.push_back(p);
      Puerto* otro = p->OtroPuerto();
      if (otro != pin) {
        if (otro != nullptr && otro->OtroPuerto() != p) return false;
        continue;
      }
      const HuecosDeTablero* tabla = TablaDe(s, p, false);
      const size_t indice = static_cast<size_t>(p->Indice());
      if (tabla == nullptr || indice >= tabla->primera.size()) continue;
      for (int e = tabla->primera[indice]; e >= 0; e = s.casillas[static_cast<size_t>(e)].siguiente) {
        const Casilla& casilla = s.casillas[static_cast<size_t>(e)];
        if (!casilla.salida)
          s.lectores.push_back(casilla.chip);
        else if (casilla.chip != o.chip || casilla.pin != o.pin)
          return false;
      }
    }
    const auto inicio = s.lectores.begin() + o.primerLector;
    std::sort(inicio, s.lectores.end());
    s.lectores.erase(std::unique(inicio, s.lectores.end()), s.lectores.end());
    o.finLectores = static_cast<int>(s.lectores.size());
    o.finPuertos = static_cast<int>(s.red.size());
  }
  return true;
}

void Encola(Seguimiento& s, int chip) {
  unsigned char& p = s.pendiente[static_cast<size_t>(chip)];
  if (p != 0) return;
  p = 1;
  s.siguientes.push_back(chip);
}

// Queues for the second pass every chip whose array moved in the first pass
// or whose input holes the first pass wrote.
void PreparaSegundaPasada(Componentes& chips, Seguimiento& s) {
  const int n = chips.Cuantos();
  s.pendiente.assign(static_cast<size_t>(n), 0);
  s.siguientes.clear();
  s.conCambio = 0;
  for (int i = 0; i < n; ++i) {
    const Componente& chip = chips[i];
    if (chip.HayCambio()) ++s.conCambio;
    bool encola = s.cambio[static_cast<size_t>(i)] != 0;
    int leida = s.primeraLeida[static_cast<size_t>(i)];
    for (int pin = 1; pin <= chip.NumeroDePines() && !encola; ++pin)
      if (Puerto* c = chip.DireccionDeCasilla(pin); c != nullptr && EsEntrada(chip, pin))
        encola = c->Estado() != s.leidas[static_cast<size_t>(leida++)];
    if (encola) Encola(s, i);
  }
}

// One pass over the queued chips: evaluate them, write the outputs that
// moved, queue the chips those writes reach and the chips that moved. With
// `oscilantes`, the net of each output that moves is noted there once.
void PasadaIncremental(Componentes& chips, Puerto* pin, Seguimiento& s, std::vector<int>* oscilantes) {
  s.actuales.swap(s.siguientes);
  s.siguientes.clear();
  for (int i : s.actuales) s.pendiente[static_cast<size_t>(i)] = 0;
  for (int i : s.actuales) {
    Componente& chip = chips[i];
    const bool teniaCambio = chip.HayCambio();
    if (Evalua(chip)) Encola(s, i);
    s.conCambio += static_cast<int>(chip.HayCambio()) - static_cast<int>(teniaCambio);
  }
  for (int i : s.actuales) {
    const char* niveles = chips[i].EstadosDePines();
    for (int k = s.primeraSalida[static_cast<size_t>(i)]; k < s.primeraSalida[static_cast<size_t>(i) + 1]; ++k) {
      Salida& o = s.salidas[static_cast<size_t>(k)];
      const char nivel = niveles[o.pin];
      if (nivel == o.transmitido) continue;
      Puerto::Estado(std::span(s.red).subspan(static_cast<size_t>(o.primerPuerto),
                                              static_cast<size_t>(o.finPuertos - o.primerPuerto)),
                     nivel);
      o.transmitido = nivel;
      if (oscilantes != nullptr && !o.movida) {
        o.movida = true;
        oscilantes->push_back(o.casilla->Nodo());
      }
      for (int r = o.primerLector; r < o.finLectores; ++r) Encola(s, s.lectores[static_cast<size_t>(r)]);
    }
  }
  if (s.escritorDelPin >= 0) Puerto::Estado({&pin, 1}, s.salidas[static_cast<size_t>(s.escritorDelPin)].transmitido);
}

// Notes in `oscilantes` the net of every output pin whose level is not the
// one `niveles` holds for it, once per output (`movidas`), and leaves the
// present levels in `niveles`. The outputs are taken in chip and pin order.
void NotaSalidasMovidas(const Componentes& chips, std::vector<char>& niveles, std::vector<unsigned char>& movidas,
                        std::vector<int>& oscilantes) {
  size_t k = 0;
  for (const Componente& chip : chips) {
    for (int pin = 1; pin <= chip.NumeroDePines(); ++pin) {
      const Puerto* c = chip.DireccionDeCasilla(pin);
      if (c == nullptr || EsEntrada(chip, pin)) continue;
      const char nivel = chip.EstadosDePines()[pin];
      if (k == niveles.size()) {
        niveles.push_back(nivel);
        movidas.push_back(0);
      } else if (niveles[k] != nivel) {
        niveles[k] = nivel;
        if (movidas[k] == 0) oscilantes.push_back(c->Nodo());
        movidas[k] = 1;
      }
      ++k;
    }
  }
}

int AsientaConPasadasCompletas(Componentes& chips, int pasadas, std::vector<int>& oscilantes) {
  bool cambio = chips.HayCambio();
  std::vector<char> niveles;
  std::vector<unsigned char> movidas;
  while (cambio && pasadas <= kMaximoDePasadas - 1) {
    if (pasadas == kMitadDePasadas) NotaSalidasMovidas(chips, niveles, movidas, oscilantes);
    chips.CalculaFunciones();
    chips.Transmite();
    ++pasadas;
    if (pasadas > kMitadDePasadas) NotaSalidasMovidas(chips, niveles, movidas, oscilantes);
    cambio = chips.HayCambio();
  }
  return pasadas;
}

int AsientaIncrementalmente(Componentes& chips, Puerto* pin, Seguimiento& s, std::vector<int>& oscilantes) {
  PrimeraPasada(chips, s);
  int pasadas = 1;
  if (!chips.HayCambio()) return pasadas;
  if (!Analiza(chips, pin, s)) return AsientaConPasadasCompletas(chips, pasadas, oscilantes);
  PreparaSegundaPasada(chips, s);
  bool cambio = true;
  while (cambio && pasadas <= kMaximoDePasadas - 1) {
    PasadaIncremental(chips, pin, s, pasadas >= kMitadDePasadas ? &oscilantes : nullptr);
    ++pasadas;
    cambio = s.conCambio > 0;
  }
  return pasadas;
}

}  // namespace

EstadoDeAsentamiento::EstadoDeAsentamiento() = default;
EstadoDeAsentamiento::~EstadoDeAsentamiento() = default;
EstadoDeAsentamiento::EstadoDeAsentamiento(EstadoDeAsentamiento&&) noexcept = default;
EstadoDeAsentamiento& EstadoDeAsentamiento::operator=(EstadoDeAsentamiento&&) noexcept = default;

bool EstaAsentando(const Mesa& mesa) { return mesa.asentamiento.asentando; }

bool RedOscila(const Mesa& mesa, const Puerto* puerto) {
  if (puerto == nullptr) return false;
  const std::vector<int>& redes = mesa.asentamiento.redesOscilantes;
  return std::binary_search(redes.begin(), redes.end(), puerto->Nodo());
}

bool Oscila(const Mesa& mesa) { return mesa.asentamiento.oscilando; }

void RearmaAvisoDelReloj(Mesa& mesa) { mesa.asentamiento.avisado = false; }

void ReiniciaAsentamiento(Mesa& mesa) {
  EstadoDeAsentamiento& e = mesa.asentamiento;
  e.asentando = false;
  e.avisado = false;
  e.oscilando = false;
  e.redesOscilantes.clear();
}

Asentamiento EjecutaFunciones(Mesa& mesa, Pasadas modo, Origen origen) {
  EstadoDeAsentamiento& e = mesa.asentamiento;
  Asentamiento r;
  r.origen = origen;
  if (e.asentando) return r;
  e.asentando = true;
  std::vector<int>& oscilantes = e.redesOscilantes;
  oscilantes.clear();
  if (modo == Pasadas::Completas) {
    mesa.componentes.CalculaFunciones();
    mesa.componentes.Transmite();
    r.pasadas = AsientaConPasadasCompletas(mesa.componentes, 1, oscilantes);
  } else {
    if (e.seguimiento == nullptr) e.seguimiento = std::make_unique<Seguimiento>();
    r.pasadas = AsientaIncrementalmente(mesa.componentes, mesa.pin.get(), *e.seguimiento, oscilantes);
  }
  r.limite = r.pasadas >= kMaximoDePasadas;
  if (r.limite) {
    std::sort(oscilantes.begin(), oscilantes.end());
    oscilantes.erase(std::unique(oscilantes.begin(), oscilantes.end()), oscilantes.end());
  } else {
    oscilantes.clear();
  }
  if (!r.limite) {
    e.oscilando = false;
  } else if (origen == Origen::Reloj || RelojEnMarcha(mesa)) {
    // The clock keeps the circuit oscillating: one message per switch-on,
    // then the mark.
    e.oscilando = true;
    r.aviso = !e.avisado;
    e.avisado = true;
  } else {
    r.aviso = true;
    e.avisado = true;
  }
  e.asentando = false;
  return r;
}
