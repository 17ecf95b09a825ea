#include "brenvola/circuit/puerto.h"

#include <atomic>
#include <vector>

Puerto::Puerto()
    : nodo(0),
      numeroDeSiguientes(0),
      numeroDeAnteriores(0),
      indice(0),
      otroPuerto(nullptr),
      estado('Z'),
      tipoOriginal('F'),
      tipo('F') {}

Puerto::~Puerto() = default;

namespace {

// The writes of one thread: the last write's mark, and the strips still to be
// written. Writes never re-enter, so one list serves every table the thread
// works on. Each thread draws its marks from a range of its own, so a table
// one thread wrote and another writes next never takes an old mark for the
// current one.
//
// Every port write reaches this, so it is plain data with a constant initial
// value: reaching it costs no first-use check. The thread's first write finds
// no list yet and arms it (Arma).
struct Escrituras {
  std::uint64_t ultima;
  std::vector<Puerto*>* pendientes;
};

constinit thread_local Escrituras escrituras{0, nullptr};

std::atomic<std::uint64_t> hilos{0};

// The thread's first write: the thread's range of marks, and its list, which
// lives until the thread ends. It hands back the thread's record so that the
// write goes on from the one address it already has.
[[gnu::cold, gnu::noinline]] Escrituras* Arma() {
  thread_local std::vector<Puerto*> lista;
  escrituras.pendientes = &lista;
  escrituras.ultima = (hilos.fetch_add(1, std::memory_order_relaxed) + 1) << 40;
  return &escrituras;
}

inline Escrituras& EscriturasDelHilo() {
  Escrituras* e = &escrituras;
  if (e->pendientes == nullptr) [[unlikely]]
    e = Arma();
  return *e;
}

}  // namespace

// Writes the strip of `p` and queues the far ends of the connections of its
// members, except p's own. A far end that is a strip of one (a lone terminal,
// the shared chip-pin port) is written at once, since nothing leads on from it.
template <class Asigna>
inline void EscribeTira(Puerto* p, std::uint64_t marca, Asigna& asigna, std::vector<Puerto*>& pendientes) {
  Puerto* const primero = p - p->numeroDeAnteriores;
  Puerto* const ultimo = p + p->numeroDeSiguientes;
  for (Puerto* m = primero; m <= ultimo; ++m) {
    m->visita = marca;
    asigna(*m);
    Puerto* o = m->otroPuerto;
    if (m == p || o == nullptr || o->visita == marca) continue;
    if (o->numeroDeAnteriores == 0 && o->numeroDeSiguientes == 0) {
      o->visita = marca;
      asigna(*o);
    } else {
      pendientes.push_back(o);
    }
  }
}

template <class Asigna>
void EscrituraEsparcida(Puerto* inicio, Asigna asigna) {
  Escrituras& e = EscriturasDelHilo();
  const std::uint64_t marca = ++e.ultima;
  std::vector<Puerto*>& pendientes = *e.pendientes;
  pendientes.clear();
  EscribeTira(inicio, marca, asigna, pendientes);
  while (!pendientes.empty()) {
    Puerto* p = pendientes.back();
    pendientes.pop_back();
    if (p->visita != marca) EscribeTira(p, marca, asigna, pendientes);
  }
}

template <class Asigna>
void EscrituraDePaso(Puerto* inicio, Asigna asigna) {
  asigna(*inicio);
  if (inicio->otroPuerto == nullptr) return;
  // The far side may be the start port's own strip only through a loop, which
  // a sound circuit never has; the mark of the spreading write handles it.
  EscrituraEsparcida(inicio->otroPuerto, asigna);
}

void Puerto::Nodo(int n) {
  EscrituraEsparcida(this, [n](Puerto& p) { p.nodo = n; });
}
void Puerto::NodoDelSiguiente(int n) {
  EscrituraDePaso(this, [n](Puerto& p) { p.nodo = n; });
}
void Puerto::NodoDelAnterior(int n) { NodoDelSiguiente(n); }

void Puerto::Tipo(char t) {
  EscrituraEsparcida(this, [t](Puerto& p) { p.tipo = t; });
}
void Puerto::TipoDelSiguiente(char t) {
  EscrituraDePaso(this, [t](Puerto& p) { p.tipo = t; });
}
void Puerto::TipoDelAnterior(char t) { TipoDelSiguiente(t); }

void Puerto::Estado(char e) {
  EscrituraEsparcida(this, [e](Puerto& p) { p.estado = e; });
}
void Puerto::EstadoDelSiguiente(char e) {
  EscrituraDePaso(this, [e](Puerto& p) { p.estado = e; });
}
void Puerto::EstadoDelAnterior(char e) { EstadoDelSiguiente(e); }

void PuertosAlcanzados(Puerto* inicio, std::vector<Puerto*>& alcanzados) {
  EscrituraEsparcida(inicio, [&alcanzados](Puerto& p) { alcanzados.push_back(&p); });
}

Rechazo RechazoDeConexion(const Puerto* a, const Puerto* b) {
  if (a == nullptr || b == nullptr) return Rechazo::SinPuerto;
  if (a->Nodo() == b->Nodo()) return Rechazo::MismaRed;
  if (EsTipoQueExcita(a->Tipo()) && EsTipoQueExcita(b->Tipo())) return Rechazo::DosSalidas;
  return Rechazo::Ninguno;
}

bool PuedeConectarPuertos(const Puerto* a, const Puerto* b) { return RechazoDeConexion(a, b) == Rechazo::Ninguno; }

void ConectaPuertos(Puerto* a, Puerto* b) {
  if (a == nullptr || b == nullptr) return;
  a->Conecta(b);
  b->Conecta(a);
  if (a->Nodo() < b->Nodo())
    b->Nodo(a->Nodo());
  else
    a->Nodo(b->Nodo());
  const char ta = a->Tipo();
  const char tb = b->Tipo();
  if (EsTipoQueExcita(ta))
    b->Tipo(ta);
  else if (EsTipoQueExcita(tb))
    a->Tipo(tb);
  else if (ta == 'E' && tb == 'F')
    b->Tipo('E');
  else if (ta == 'F' && tb == 'E')
    a->Tipo('E');
}
