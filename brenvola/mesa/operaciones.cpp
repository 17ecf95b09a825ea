/*
 * Carries out the table edits behind the header: laying and removing wires, plugging chips into
 * breadboard holes and pulling them out, and moving or taking off boards. Most edits first ask
 * PuedeModificarse and change nothing when it refuses; CreaComponente and SueltaComponente do not
 * ask it. Chip placement runs in a fixed order: PuedeInsertarComponente works out an Encaje from
 * the chip's reference point, OcupaComponente connects the pins and marks output columns from that
 * Encaje, and DesocupaComponente undoes it. All holes of a plugged chip are connected to the
 * single shared port `mesa.pin`, and fresh net numbers come from `mesa.nodoBase`.
 */
#include "brenvola/mesa/operaciones.h"

#include <algorithm>

#include "brenvola/boards/tablero_de_temporizadores.h"
#include "brenvola/chips/componentes.h"
#include "brenvola/mesa/mesa.h"
#include "brenvola/circuit/protoboard.h"
#include "brenvola/wires/cables.h"

namespace {

// Where a chip that may not be plugged in waits to be picked up again.
constexpr Punto kLugarDeEspera{20, 40};
// Where the menu shows the clock board.
constexpr Punto kLugarDelReloj{100, 400};

// Only chips of these codes take holes; any other code is an inert part.
bool OcupaHuecos(const Componente& chip) { return chip.Codigo() >= 7000 && chip.Codigo() <= 7999; }

// Hole `indice` of the breadboard that holds `casilla`.
Puerto* Hueco(Puerto* casilla, int indice) { return casilla - casilla->Indice() + indice; }

// Compares addresses, so this is true only for the very board object held in the table's list, not
// for an equal copy.
bool EnMesa(const Mesa& mesa, const Tablero& t) {
  return std::any_of(mesa.tablero.begin(), mesa.tablero.end(), [&](const auto& p) { return p.get() == &t; });
}

}  // namespace

// The module's on flag `bON` is the only thing that blocks an edit here.
Rechazo PuedeModificarse(const Mesa& mesa) { return mesa.bON ? Rechazo::ModuloEncendido : Rechazo::Ninguno; }

// Boards are scanned in list order, so where two boards overlap the earlier one wins. `centro` is
// the centre of the board, not of the port. With no port under the point, every field stays null.
PuertoEnMesa BuscaPuerto(Mesa& mesa, Punto p) {
  for (auto& t : mesa.tablero)
    if (Puerto* puerto = t->PuertoEn(p.x, p.y)) return {puerto, t.get(), {t->CentroX(), t->CentroY()}};
  return {};
}

// ---- Wires ----

void DesconectaPuertos(Mesa& mesa, Puerto* a, Puerto* b) {
  // With either side null, nothing is changed, not even the other port.
  if (a == nullptr || b == nullptr) return;
  a->Desconecta();
  b->Desconecta();
  // Each side gets its own number, so the two nets stop sharing one. For example, with nodoBase at
  // 100, a gets 100, b gets 101 and nodoBase ends at 102.
  a->Nodo(mesa.nodoBase++);
  b->Nodo(mesa.nodoBase++);
  // Both types are reset before the drivers re-send theirs, so a side that is still driven gets
  // its driving type back and an undriven side stays 'F'.
  a->Tipo('F');
  b->Tipo('F');
  for (auto& t : mesa.tablero)
    if (t->Tipo() != kProtoboard) t->EnviaTipos();
  for (Componente& c : mesa.componentes) c.TransmiteTipos();
}

// The order matters to the answer: module on beats a null port, which beats an occupied one.
Rechazo PuedeEmpezarCable(const Mesa& mesa, const Puerto* a) {
  if (const Rechazo r = PuedeModificarse(mesa); r != Rechazo::Ninguno) return r;
  if (a == nullptr) return Rechazo::SinPuerto;
  if (!a->EstaLibre()) return Rechazo::PuertoOcupado;
  return Rechazo::Ninguno;
}

// Port a is checked with the same rules as a wire start before b is looked at, so a refusal about
// a is reported first.
Rechazo PuedeTenderCable(const Mesa& mesa, const Puerto* a, const Puerto* b) {
  if (const Rechazo r = PuedeEmpezarCable(mesa, a); r != Rechazo::Ninguno) return r;
  if (b == nullptr) return Rechazo::SinPuerto;
  if (b == a) return Rechazo::MismoPuerto;
  if (!b->EstaLibre()) return Rechazo::PuertoOcupado;
  return RechazoDeConexion(a, b);
}

// On refusal nothing is joined and no drawing is added. On success the ports are joined before the
// drawing is stored.
Rechazo TiendeCable(Mesa& mesa, Puerto* a, Puerto* b, const Cable& cable) {
  const Rechazo r = PuedeTenderCable(mesa, a, b);
  if (r != Rechazo::Ninguno) return r;
  ConectaPuertos(a, b);
  mesa.cables.lista.push_back(cable);
  return Rechazo::Ninguno;
}

Rechazo ReformaCable(Mesa& mesa, int indice, Punto p) {
  if (const Rechazo r = PuedeModificarse(mesa); r != Rechazo::Ninguno) return r;
  // An index outside the list gives NoExiste rather than touching the vector.
  if (indice < 0 || indice >= static_cast<int>(mesa.cables.lista.size())) return Rechazo::NoExiste;
  mesa.cables.lista[static_cast<size_t>(indice)].Modifica(p.x, p.y);
  return Rechazo::Ninguno;
}

Rechazo EliminaCable(Mesa& mesa, int indice) {
  if (const Rechazo r = PuedeModificarse(mesa); r != Rechazo::Ninguno) return r;
  if (indice < 0 || indice >= static_cast<int>(mesa.cables.lista.size())) return Rechazo::NoExiste;
  const auto cable = mesa.cables.lista.begin() + indice;
  // Both ports are looked up from the drawing's end points before erase, because erase invalidates
  // the iterator `cable`.
  Puerto* a = BuscaPuerto(mesa, {cable->AX(), cable->AY()}).puerto;
  Puerto* b = BuscaPuerto(mesa, {cable->BX(), cable->BY()}).puerto;
  mesa.cables.lista.erase(cable);
  // A wire the file reader could not connect joined nothing: its ends are
  // not each other's far ends, and separating them would cut other wires.
  if (a != nullptr && b != nullptr && a->OtroPuerto() == b && b->OtroPuerto() == a) DesconectaPuertos(mesa, a, b);
  return Rechazo::Ninguno;
}

// ---- Chips ----

Encaje PuedeInsertarComponente(Mesa& mesa, const Componente& chip) {
  // The reference point is the chip's place plus its offset, and the hole under that point is the
  // one the chip is aligned to.
  const Punto u = chip.Ubicacion();
  const Punto d = chip.Desplazamiento();
  const PuertoEnMesa bajo = BuscaPuerto(mesa, {u.x + d.x, u.y + d.y});
  Encaje e;
  // The Encaje's default reason, FueraDeProtoboard, is what comes back when no port is there or
  // the board is not a breadboard.
  if (bajo.puerto == nullptr || bajo.tablero->Tipo() != kProtoboard) return e;
  e.casilla = bajo.puerto;
  e.protoboard = static_cast<Protoboard*>(bajo.tablero);
  e.rechazo = Rechazo::Ninguno;
  // A chip outside the hole-taking codes fits as soon as a breadboard hole is under it. Its pins
  // are not checked.
  if (!OcupaHuecos(chip)) return e;

  // h is the number of pins on each side. For example, a 14-pin chip has h = 7 and uses 7 columns
  // from the reference hole.
  const int n = chip.NumeroDePines();
  const int h = n / 2;
  const int i = e.casilla->Indice();
  // Both checks run, and when both fail, NoCruzaCanal overwrites PasaDelBorde. With h = 7, a
  // reference column i/5 above 57 is refused.
  if (i / 5 > 64 - h) e.rechazo = Rechazo::PasaDelBorde;
  if (i % 5 != 4) e.rechazo = Rechazo::NoCruzaCanal;
  if (e.rechazo != Rechazo::Ninguno) return e;
  const char* t = chip.TiposDePines();
  for (int j = 1; j <= h; ++j) {
    // Pin j of each side is 5 indices further on. The hole 316 indices on is the one
    // OcupaComponente treats as across the channel.
    const Puerto* arriba = Hueco(e.casilla, i + 5 * (j - 1));
    const Puerto* abajo = Hueco(e.casilla, i + 5 * (j - 1) + 316);
    // Pin types are indexed from 1. In the upper row, the j-th column carries pin n-j+1; in the
    // lower row it carries pin j. With 14 pins and j = 1, that is pins 14 and 1.
    if (!arriba->EstaLibre() || !abajo->EstaLibre()) e.rechazo = Rechazo::HuecosOcupados;
    // An output pin may not land on a net that something already drives.
    else if ((t[n - j + 1] == 'S' && EsTipoQueExcita(arriba->Tipo())) ||
             (t[j] == 'S' && EsTipoQueExcita(abajo->Tipo())))
      e.rechazo = Rechazo::DosSalidas;
    // The scan stops at the first column that fails.
    if (e.rechazo != Rechazo::Ninguno) return e;
  }
  return e;
}

void OcupaComponente(Mesa& mesa, Componente& chip, const Encaje& encaje) {
  // Does nothing for inert parts or for an Encaje that did not fit, so it must be given the fit
  // just computed.
  if (!OcupaHuecos(chip) || !encaje) return;
  Puerto* casilla = encaje.casilla;
  const int n = chip.NumeroDePines();
  const int h = n / 2;
  const char* t = chip.TiposDePines();
  const int e = casilla->Indice();
  // Every hole of the chip is connected to this one shared port.
  Puerto* pin = mesa.pin.get();
  for (int i = 1; i <= h; ++i) {
    // Pins n, n-1, ... go down row E from the reference hole; their outputs
    // mark the column up to row A.
    const int arriba = e + 5 * (i - 1);
    Puerto* hE = Hueco(casilla, arriba);
    hE->Conecta(pin);
    chip.AsignaCasilla(hE, n - i + 1);
    if (t[n - i + 1] == 'S') {
      // k runs over 0..4 and marks the five holes of the group ending at the pin's hole, while
      // only the pin's hole gets the live type 'S'. For example, reference index 24 marks holes 24
      // down to 20.
      for (int k = 0; k <= 4; ++k) Hueco(casilla, arriba - k)->TipoOriginal('S');
      hE->Tipo('S');
    }
    // Pins 1, 2, ... go along row F; their outputs mark the column down to row J.
    const int abajo = arriba + 316;
    Puerto* hF = Hueco(casilla, abajo);
    hF->Conecta(pin);
    chip.AsignaCasilla(hF, i);
    if (t[i] == 'S') {
      // This side's group starts at the pin's hole and goes up. With reference index 24, pin 1
      // sits at 340 and marks 340 to 344.
      for (int k = 0; k <= 4; ++k) Hueco(casilla, abajo + k)->TipoOriginal('S');
      hF->Tipo('S');
    }
  }
  // Snapped one pixel left of the reference hole's centre.
  const Punto centro = Protoboard::CentroDePuerto(e);
  const Punto d = chip.Desplazamiento();
  const Tablero& p = *encaje.protoboard;
  // The chip's corner is the board corner plus the hole centre minus the chip's own offset, so its
  // reference point lands on the hole.
  chip.UbicaEn({p.EsquinaX() + centro.x - d.x - 1, p.EsquinaY() + centro.y - d.y});
}

void DesocupaComponente(Componente& chip) {
  const int n = chip.NumeroDePines();
  // Pin n was put in the reference hole, so its hole index is the base that every other pin is
  // found from. A chip with no hole for pin n is treated as unplugged.
  Puerto* casilla = chip.DireccionDeCasilla(n);
  if (!OcupaHuecos(chip) || casilla == nullptr) return;
  const int h = n / 2;
  const char* t = chip.TiposDePines();
  const int e = casilla->Indice();
  // All holes are disconnected first, and only then are the column types set back to 'F' and the
  // pin holes forgotten.
  for (int i = 0; i < h; ++i) {
    Hueco(casilla, e + 5 * i)->Desconecta();
    Hueco(casilla, e + 5 * i + 316)->Desconecta();
  }
  for (int i = 1; i <= h; ++i) {
    const int arriba = e + 5 * (i - 1);
    if (t[n - i + 1] == 'S') {
      // This mirrors the marking in OcupaComponente, so the same five holes per output go back to
      // 'F'.
      for (int k = 0; k <= 4; ++k) Hueco(casilla, arriba - k)->TipoOriginal('F');
      Hueco(casilla, arriba)->Tipo('F');
    }
    // Every pin's hole is cleared, outputs or not, so afterwards the chip no longer reports a hole
    // for pin n.
    chip.AsignaCasilla(nullptr, n - i + 1);
    const int abajo = arriba + 316;
    if (t[i] == 'S') {
      for (int k = 0; k <= 4; ++k) Hueco(casilla, abajo + k)->TipoOriginal('F');
      Hueco(casilla, abajo)->Tipo('F');
    }
    chip.AsignaCasilla(nullptr, i);
  }
}

Rechazo CreaComponente(Mesa& mesa, int codigo) {
  // An unknown code adds nothing.
  if (EntradaDelCatalogo(codigo) == nullptr) return Rechazo::CodigoDesconocido;
  mesa.componentes.Nuevo(codigo);
  return Rechazo::Ninguno;
}

Rechazo LevantaComponente(Mesa& mesa, Componente& chip) {
  if (const Rechazo r = PuedeModificarse(mesa); r != Rechazo::Ninguno) return r;
  // A loose chip is accepted without change.
  if (chip.EstaInsertado()) DesocupaComponente(chip);
  return Rechazo::Ninguno;
}

Rechazo SueltaComponente(Mesa& mesa, Componente& chip) {
  // The module is not checked here. A chip that does not fit loses its inserted mark and waits at
  // kLugarDeEspera until it is picked up again.
  const Encaje e = PuedeInsertarComponente(mesa, chip);
  if (!e) {
    chip.Retira();
    chip.UbicaEn(kLugarDeEspera);
    return e.rechazo;
  }
  // The pins are connected before the chip records its breadboard and inserted mark.
  OcupaComponente(mesa, chip, e);
  chip.NumeroDeProtoboard(e.protoboard->Identificador());
  chip.Inserta();
  return Rechazo::Ninguno;
}

Rechazo MueveComponente(Mesa& mesa, Componente& chip, Punto p) {
  // If the module is on, the chip is neither moved nor pulled out. Otherwise it is already out of
  // its holes, so a failed drop leaves it at the waiting place.
  if (const Rechazo r = LevantaComponente(mesa, chip); r != Rechazo::Ninguno) return r;
  chip.UbicaEn(p);
  return SueltaComponente(mesa, chip);
}

Rechazo EliminaComponente(Mesa& mesa, int indice) {
  if (const Rechazo r = PuedeModificarse(mesa); r != Rechazo::Ninguno) return r;
  if (indice < 0 || indice >= mesa.componentes.Cuantos()) return Rechazo::NoExiste;
  Componente& chip = mesa.componentes[indice];
  // The chip is pulled out before it is removed from the list, so its holes are freed while the
  // chip is still there.
  if (chip.EstaInsertado()) DesocupaComponente(chip);
  mesa.componentes.Elimina(indice);
  return Rechazo::Ninguno;
}

// ---- Boards ----

Rechazo MueveTablero(Mesa& mesa, Tablero& t, Punto p) {
  if (const Rechazo r = PuedeModificarse(mesa); r != Rechazo::Ninguno) return r;
  if (!EnMesa(mesa, t)) return Rechazo::NoExiste;
  // The shift is taken from the old corner before it moves. For example, corner (10,20) to p
  // (30,25) gives d = (20,5), which is applied to the wires and chips tagged with this board's
  // identifier.
  const Punto d{p.x - t.EsquinaX(), p.y - t.EsquinaY()};
  t.UbicaEn(p.x, p.y);
  mesa.cables.Desplaza(t.Identificador(), d);
  mesa.componentes.Desplaza(t.Identificador(), d);
  return Rechazo::Ninguno;
}

Rechazo RetiraTablero(Mesa& mesa, Tablero& t) {
  // Checks run in order: module, membership, supply, then whether the board still holds anything.
  if (const Rechazo r = PuedeModificarse(mesa); r != Rechazo::Ninguno) return r;
  const auto it = std::find_if(mesa.tablero.begin(), mesa.tablero.end(), [&](const auto& p) { return p.get() == &t; });
  if (it == mesa.tablero.end()) return Rechazo::NoExiste;
  if (&t == mesa.fuentedc) return Rechazo::TableroFijo;
  if (!t.EstaLimpio()) return Rechazo::TableroOcupado;
  // The clock belongs to every circuit: taking it off only hides it.
  if (&t == mesa.reloj) {
    // The clock stays in the list. If it is not a TableroDeTemporizadores, nothing is hidden, yet
    // the answer is still Ninguno.
    if (auto* reloj = dynamic_cast<TableroDeTemporizadores*>(&t)) reloj->Oculta();
  } else {
    mesa.tablero.erase(it);
  }
  return Rechazo::Ninguno;
}

// Answers NoExiste when the clock is missing or of another type, and RelojVisible when it is
// already shown. Otherwise the clock is moved to its menu place before it is shown.
Rechazo MuestraReloj(Mesa& mesa) {
  auto* reloj = dynamic_cast<TableroDeTemporizadores*>(mesa.reloj);
  if (reloj == nullptr) return Rechazo::NoExiste;
  if (reloj->EstaVisible()) return Rechazo::RelojVisible;
  reloj->UbicaEn(kLugarDelReloj.x, kLugarDelReloj.y);
  reloj->Muestra();
  return Rechazo::Ninguno;
}
