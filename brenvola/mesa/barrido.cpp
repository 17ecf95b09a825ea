/*
 * Builds truth tables of a table's circuit. Busca checks the chosen switch or push-button inputs
 * and LED or port outputs against the table and gathers their boards into Puntos. Barrido then
 * sets each input combination, settles once with EjecutaFunciones and reads every output into that
 * combination's row. Barre does all of this on a copy made by CopiaMesa: a binary sweep, a Gray
 * sweep, and a binary sweep again after switching the copy off and on, compared by
 * FilasQueDependenDelOrden to spot memory. The remaining functions pick default inputs and outputs
 * from the leftmost boards and name outputs.
 */
#include "brenvola/mesa/barrido.h"

#include <algorithm>
#include <functional>

#include "brenvola/boards/tablero_de_controles.h"
#include "brenvola/boards/tablero_de_leds.h"
#include "brenvola/mesa/asentamiento.h"
#include "brenvola/mesa/mesa.h"

namespace {

// Only these two kinds are treated as TableroDeControles; the static_cast in BuscaEntradas relies
// on this test passing first.
bool EsDeControles(const Tablero& t) { return t.Tipo() == kInterruptores || t.Tipo() == kPulsadores; }

// Boards of some kinds, from the left, then from the top, then in list order.
std::vector<const Tablero*> DeLaIzquierda(const Mesa& mesa, std::initializer_list<int> tipos) {
  std::vector<const Tablero*> r;
  for (int tipo : tipos) {
    // Where this kind's boards begin, so the sort leaves earlier kinds in place.
    const std::size_t desde = r.size();
    for (const auto& t : mesa.tablero)
      if (t->Tipo() == tipo) r.push_back(t.get());
    std::stable_sort(r.begin() + static_cast<std::ptrdiff_t>(desde), r.end(), [](const Tablero* a, const Tablero* b) {
      return a->EsquinaX() != b->EsquinaX() ? a->EsquinaX() < b->EsquinaX() : a->EsquinaY() < b->EsquinaY();
    });
  }
  return r;
}

// The inputs and outputs found on a table, checked.
struct Puntos {
  // entradas[i] and salidas[k] are parallel to the i-th input and k-th output of the spans that
  // were checked, which is how Barrido indexes them.
  std::vector<TableroDeControles*> entradas;
  std::vector<Tablero*> salidas;
};

// Stops at the first fault, so `puntos` may hold part of the inputs; every caller discards it
// then. With null `puntos` the inputs are only checked.
ProblemaDeBarrido BuscaEntradas(const Mesa& mesa, std::span<const EntradaDeBarrido> entradas, Puntos* puntos) {
  if (entradas.empty() || entradas.size() > static_cast<std::size_t>(kMaximoDeEntradas))
    return ProblemaDeBarrido::SinEntradas;
  for (auto e = entradas.begin(); e != entradas.end(); ++e) {
    Tablero* t = TableroConIdentificador(mesa, e->tablero);
    // std::find looks only at the entries before `e`, so of two equal inputs the second is
    // rejected; otherwise two columns would drive one control.
    if (t == nullptr || !EsDeControles(*t) || e->control < 0 || e->control >= TableroDeControles::kColumnas ||
        std::find(entradas.begin(), e, *e) != e)
      return ProblemaDeBarrido::EntradaInexistente;
    if (puntos != nullptr) puntos->entradas.push_back(static_cast<TableroDeControles*>(t));
  }
  return ProblemaDeBarrido::Ninguno;
}

// Inputs are checked first, so an input problem is reported before an output one. Unlike inputs,
// the same output may appear twice. A LED output needs an LED board and an index in range; a point
// output accepts any board whose port `indice` exists.
ProblemaDeBarrido Busca(const Mesa& mesa, std::span<const EntradaDeBarrido> entradas,
                        std::span<const SalidaDeBarrido> salidas, Puntos* puntos) {
  if (const ProblemaDeBarrido p = BuscaEntradas(mesa, entradas, puntos); p != ProblemaDeBarrido::Ninguno) return p;
  if (salidas.empty() || salidas.size() > static_cast<std::size_t>(kMaximoDeSalidas))
    return ProblemaDeBarrido::SinSalidas;
  for (const SalidaDeBarrido& s : salidas) {
    Tablero* t = TableroConIdentificador(mesa, s.tablero);
    const bool existe = t != nullptr && (s.clase == SalidaDeBarrido::Clase::Led
                                             ? t->Tipo() == kLeds && s.indice >= 0 && s.indice < TableroDeLeds::kLeds
                                             : t->DireccionDePuerto(s.indice) != nullptr);
    if (!existe) return ProblemaDeBarrido::SalidaInexistente;
    if (puntos != nullptr) puntos->salidas.push_back(t);
  }
  return ProblemaDeBarrido::Ninguno;
}

// The LED cast relies on Busca having checked that the board is kLeds. A point reads 1 only for
// state '1'; any other state reads 0.
bool Lee(Tablero& t, const SalidaDeBarrido& s) {
  if (s.clase == SalidaDeBarrido::Clase::Led) return static_cast<const TableroDeLeds&>(t).EstadoDeLed(s.indice);
  return t.DireccionDePuerto(s.indice)->Estado() == '1';
}

// Rows are indexed by combination, not by step, so a Gray sweep fills the same row layout as a
// binary one; the order only changes which combination precedes each settle, and so what a circuit
// with memory remembers. Output k is stored in bit k of the row.
TablaDeVerdad Barrido(Mesa& mesa, const Puntos& p, std::span<const EntradaDeBarrido> entradas,
                      std::span<const SalidaDeBarrido> salidas, OrdenDeBarrido orden) {
  TablaDeVerdad tabla;
  tabla.entradas = static_cast<int>(entradas.size());
  tabla.salidas = static_cast<int>(salidas.size());
  tabla.filas.resize(static_cast<std::size_t>(tabla.Combinaciones()));
  for (int paso = 0; paso < tabla.Combinaciones(); ++paso) {
    const int c = orden == OrdenDeBarrido::Gray ? CombinacionGray(paso) : paso;
    // All inputs are set before the single settle, so the circuit never settles on a half-set
    // combination.
    for (int i = 0; i < tabla.entradas; ++i)
      p.entradas[static_cast<std::size_t>(i)]->Posiciona(entradas[static_cast<std::size_t>(i)].control,
                                                         tabla.Entrada(c, i));
    FilaDeVerdad& fila = tabla.filas[static_cast<std::size_t>(c)];
    // A settle that reached kMaximoDePasadas marks the row; its outputs are read as the levels
    // where the settle stopped.
    fila.oscila = EjecutaFunciones(mesa).limite;
    for (int k = 0; k < tabla.salidas; ++k)
      if (Lee(*p.salidas[static_cast<std::size_t>(k)], salidas[static_cast<std::size_t>(k)]))
        fila.salidas |= static_cast<std::uint8_t>(1u << k);
  }
  return tabla;
}

}  // namespace

// Linear search; if identifiers repeat, the first board in list order wins.
Tablero* TableroConIdentificador(const Mesa& mesa, int id) {
  for (const auto& t : mesa.tablero)
    if (t->Identificador() == id) return t.get();
  return nullptr;
}

// The texts are shown to the user; the return after the switch covers values outside the
// enumerators.
std::string TextoDeProblema(ProblemaDeBarrido problema) {
  switch (problema) {
    case ProblemaDeBarrido::Ninguno: return {};
    case ProblemaDeBarrido::SinEntradas: return "Elija de 1 a 8 interruptores como entradas.";
    case ProblemaDeBarrido::EntradaInexistente:
      return "Una de las entradas no es un interruptor o pulsador de la mesa, o está repetida.";
    case ProblemaDeBarrido::SinSalidas: return "Elija de 1 a 8 leds o puntos como salidas.";
    case ProblemaDeBarrido::SalidaInexistente: return "Una de las salidas no es un led o un punto de la mesa.";
    case ProblemaDeBarrido::SinFuente: return "La mesa no tiene fuente de alimentación.";
  }
  return {};
}

// Boards are rebuilt by type through CreaTablero, then every connection and chip hole, which still
// points into the original, is mapped to the port at the same place in the copy.
std::unique_ptr<Mesa> CopiaMesa(const Mesa& original) {
  auto copia = std::make_unique<Mesa>();
  Mesa& m = *copia;
  m.nodoBase = original.nodoBase;
  m.nIdentificador = original.nIdentificador;
  m.x = original.x;
  m.y = original.y;
  m.di = original.di;
  m.bON = original.bON;

  // The same boards, each with its controls, lamps and ports as they are.
  // Every port array of the original, to find where a connection lands.
  struct Tramo {
    // First port of one array of the original, its port count, and the first port of the matching
    // array in the copy.
    const Puerto* inicio;
    int n;
    Puerto* destino;
  };
  std::vector<Tramo> tramos;
  // One array per board plus the table's own pin.
  tramos.reserve(original.tablero.size() + 1);
  for (const auto& o : original.tablero) {
    std::unique_ptr<Tablero> t = CreaTablero(o->Tipo());
    // A kind CreaTablero cannot build leaves no Tramo, so connections and holes on that board map
    // to nullptr in the copy.
    if (t == nullptr) continue;
    t->Define(o->EsquinaX(), o->EsquinaY(), o->Anchura(), o->Altura(), o->NodoBase(), o->Identificador());
    AsignaImagenes(*t);
    t->CopiaEstadoDe(*o);
    // fuentedc and reloj point into the board list, so they are re-pointed to the new board at the
    // same place.
    if (o.get() == original.fuentedc) m.fuentedc = t.get();
    if (o.get() == original.reloj) m.reloj = t.get();
    // mapea's arithmetic takes each board's ports to be one contiguous array starting at port 0,
    // NumeroDePuertos long.
    if (o->NumeroDePuertos() > 0)
      tramos.push_back({const_cast<Tablero&>(*o).DireccionDePuerto(0), o->NumeroDePuertos(), t->DireccionDePuerto(0)});
    m.tablero.push_back(std::move(t));
  }
  *m.pin = *original.pin;
  tramos.push_back({original.pin.get(), 1, m.pin.get()});
  // Ports of different arrays are ordered by std::less, which orders any two pointers.
  const std::less<const Puerto*> antes;
  // Sorting by start lets mapea find a port's array by binary search.
  std::sort(tramos.begin(), tramos.end(), [&](const Tramo& a, const Tramo& b) { return antes(a.inicio, b.inicio); });
  // The port of the copy that stands where `p` stands in the original.
  const auto mapea = [&](const Puerto* p) -> Puerto* {
    if (p == nullptr) return nullptr;
    auto it = std::upper_bound(tramos.begin(), tramos.end(), p,
                               [&](const Puerto* q, const Tramo& t) { return antes(q, t.inicio); });
    if (it == tramos.begin()) return nullptr;
    --it;
    if (!antes(p, it->inicio + it->n)) return nullptr;
    return it->destino + (p - it->inicio);
  };
  // Runs only after every board exists, so every target in the copy is already built. The copy's
  // ports still name their partners in the original, and each is replaced by its mapped port.
  for (const Tramo& t : tramos)
    for (int k = 0; k < t.n; ++k) t.destino[k].Conecta(mapea(t.destino[k].OtroPuerto()));

  // The chips with their pins and states, in the holes of the copy.
  for (const Componente& chip : original.componentes) {
    Componente c = chip;
    for (int pin = 1; pin <= c.NumeroDePines(); ++pin)
      if (c.DireccionDeCasilla(pin) != nullptr) c.AsignaCasilla(mapea(c.DireccionDeCasilla(pin)), pin);
    m.componentes.Agrega(c);
  }
  m.cables.lista = original.cables.lista;
  return copia;
}

// Runs on `mesa` itself without switching it on, and answers an empty table when any input or
// output fails the checks.
TablaDeVerdad BarreEnOrden(Mesa& mesa, std::span<const EntradaDeBarrido> entradas,
                           std::span<const SalidaDeBarrido> salidas, OrdenDeBarrido orden) {
  Puntos p;
  if (Busca(mesa, entradas, salidas, &p) != ProblemaDeBarrido::Ninguno) return {};
  return Barrido(mesa, p, entradas, salidas, orden);
}

// The first check runs on the original without gathering boards, since Puntos must point into the
// copy; it is gathered again on the copy. A failure on the copy is reported as SinFuente.
ResultadoDeBarrido Barre(const Mesa& mesa, std::span<const EntradaDeBarrido> entradas,
                         std::span<const SalidaDeBarrido> salidas) {
  ResultadoDeBarrido r;
  r.problema = Busca(mesa, entradas, salidas, nullptr);
  if (r.problema != ProblemaDeBarrido::Ninguno) return r;
  if (mesa.fuentedc == nullptr) {
    r.problema = ProblemaDeBarrido::SinFuente;
    return r;
  }
  std::unique_ptr<Mesa> copia = CopiaMesa(mesa);
  Puntos p;
  if (Busca(*copia, entradas, salidas, &p) != ProblemaDeBarrido::Ninguno || copia->fuentedc == nullptr) {
    r.problema = ProblemaDeBarrido::SinFuente;
    return r;
  }
  // ConmutaEncendido toggles the power. The binary and Gray sweeps run back to back, so the Gray
  // sweep starts from the inputs and chip states the binary sweep left.
  if (!copia->bON) ConmutaEncendido(*copia);
  const TablaDeVerdad binario = Barrido(*copia, p, entradas, salidas, OrdenDeBarrido::Binario);
  const TablaDeVerdad gray = Barrido(*copia, p, entradas, salidas, OrdenDeBarrido::Gray);
  // Off and on again: every chip back to its starting state.
  ConmutaEncendido(*copia);
  ConmutaEncendido(*copia);
  const TablaDeVerdad reiniciado = Barrido(*copia, p, entradas, salidas, OrdenDeBarrido::Binario);
  // The binary sweep is the reported table; a row oscillates if it did in any of the three sweeps.
  r.tabla = binario;
  for (std::size_t c = 0; c < r.tabla.filas.size(); ++c)
    r.tabla.filas[c].oscila = binario.filas[c].oscila || gray.filas[c].oscila || reiniciado.filas[c].oscila;
  r.memoria = FilasQueDependenDelOrden(binario, gray, reiniciado);
  return r;
}

std::vector<const Tablero*> TablerosDeEntradas(const Mesa& mesa) {
  return DeLaIzquierda(mesa, {kInterruptores, kPulsadores});
}

std::vector<const Tablero*> TablerosDeLeds(const Mesa& mesa) { return DeLaIzquierda(mesa, {kLeds}); }

// Control c owns ports 3c to 3c+2 (control 2 owns 6, 7 and 8); it counts as wired when any of them
// is taken. const_cast because DireccionDePuerto is non-const.
bool ControlCableado(const Tablero& t, int c) {
  if (!EsDeControles(t) || c < 0 || c >= TableroDeControles::kColumnas) return false;
  auto& tablero = const_cast<Tablero&>(t);
  for (int k = 3 * c; k < 3 * c + 3; ++k)
    if (!tablero.DireccionDePuerto(k)->EstaLibre()) return true;
  return false;
}

// LED i is port i of its board.
bool LedCableado(const Tablero& t, int i) {
  if (t.Tipo() != kLeds || i < 0 || i >= TableroDeLeds::kLeds) return false;
  return !const_cast<Tablero&>(t).DireccionDePuerto(i)->EstaLibre();
}

// Switch boards come first in TablerosDeEntradas, so a push-button board is used only when there
// is no switch board. With n at 0 or below the list is empty.
std::vector<EntradaDeBarrido> EntradasPorDefecto(const Mesa& mesa, int n) {
  const std::vector<const Tablero*> tableros = TablerosDeEntradas(mesa);
  std::vector<EntradaDeBarrido> r;
  if (tableros.empty()) return r;
  n = std::clamp(n, 0, TableroDeControles::kColumnas);
  for (int c = 0; c < n; ++c) r.push_back({tableros.front()->Identificador(), c});
  return r;
}

// Inputs run up to the rightmost wired control, including unwired ones before it: wired controls 1
// and 4 give five inputs, controls 0 to 4. With nothing wired, ultimo stays -1 and the list is
// empty.
std::vector<EntradaDeBarrido> EntradasPorDefecto(const Mesa& mesa) {
  const std::vector<const Tablero*> tableros = TablerosDeEntradas(mesa);
  if (tableros.empty()) return {};
  int ultimo = -1;
  for (int c = 0; c < TableroDeControles::kColumnas; ++c)
    if (ControlCableado(*tableros.front(), c)) ultimo = c;
  return EntradasPorDefecto(mesa, ultimo + 1);
}

// The first board from the left with any wired LED wins; its LEDs are listed by index.
std::vector<SalidaDeBarrido> SalidasPorDefecto(const Mesa& mesa) {
  for (const Tablero* t : TablerosDeLeds(mesa)) {
    std::vector<SalidaDeBarrido> r;
    for (int i = 0; i < TableroDeLeds::kLeds; ++i)
      if (LedCableado(*t, i)) r.push_back({SalidaDeBarrido::Clase::Led, t->Identificador(), i});
    if (!r.empty()) return r;
  }
  return {};
}

// A LED is named by its own index (index 2 gives "L3"); a point by its place among the outputs
// (place 0 gives "P1").
std::string NombreDeSalida(const SalidaDeBarrido& salida, int posicion) {
  if (salida.clase == SalidaDeBarrido::Clase::Led) return "L" + std::to_string(salida.indice + 1);
  return "P" + std::to_string(posicion + 1);
}

// Input i takes bit n-1-i, so the first input is the most significant: with three inputs, 5
// (binary 101) sets the first and third and clears the second. Outputs are not checked here.
Efecto PonCombinacion(Mesa& mesa, std::span<const EntradaDeBarrido> entradas, int combinacion) {
  Efecto efecto;
  Puntos p;
  if (BuscaEntradas(mesa, entradas, &p) != ProblemaDeBarrido::Ninguno) {
    efecto.rechazo = Rechazo::SinPuerto;
    return efecto;
  }
  const int n = static_cast<int>(entradas.size());
  for (int i = 0; i < n; ++i)
    p.entradas[static_cast<std::size_t>(i)]->Posiciona(entradas[static_cast<std::size_t>(i)].control,
                                                       ((combinacion >> (n - 1 - i)) & 1) != 0);
  // While off, controls move but nothing settles; a screen redraw is asked for whenever the inputs
  // were set.
  if (mesa.bON) efecto.Suma(EjecutaFunciones(mesa));
  efecto.repinta = true;
  return efecto;
}
