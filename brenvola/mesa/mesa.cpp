/*
 * Builds, empties and resets the work table and runs its three events: switching the power,
 * flipping a control and the periodic tick. Board kinds come from their ClaseDeTablero rows. A
 * kind with shared pictures goes to the free place nearest the cascade point, takes node numbers
 * from nodoBase and gets its pictures from AsignaImagenes. A self-drawn kind goes to the free
 * place nearest the corner. InicializaMesa puts the supply at position 0 and the clock at 1, which
 * Tic relies on when it advances boards only from position 2 on. Each settle from EjecutaFunciones
 * is added into the Efecto returned.
 */
#include "brenvola/mesa/mesa.h"

#include "brenvola/boards/geometrias.h"
#include "brenvola/mesa/ubicacion.h"

#include "brenvola/boards/tablero_de_fuente_dc.h"
#include "brenvola/boards/tablero_de_temporizadores.h"
#include "brenvola/mesa/clases_de_tablero.h"
#include "brenvola/recursos/recursos.h"
#include "plataforma/imagen.h"

namespace {

// The diagonal placement step of a new table.
constexpr int kPasoInicial = -10;

}  // namespace

Mesa::Mesa() : componentes(CargaImagen) {}
Mesa::~Mesa() = default;

void ReiniciaMesa(Mesa& mesa) {
  LimpiaMesa(mesa);
  // Unlike LimpiaMesa, this also puts the diagonal step back to its start.
  mesa.di = kPasoInicial;
  mesa.fuentedc = nullptr;
  mesa.reloj = nullptr;
  mesa.nodoBase = 0;
  mesa.nIdentificador = 0;
  mesa.x = 0;
  mesa.y = 0;
  // A fresh pin record with no links replaces the old one.
  mesa.pin = std::make_unique<Puerto>();
  mesa.pin->NumeroDeSiguientes(0);
  mesa.pin->NumeroDeAnteriores(0);
  mesa.bON = false;
  ReiniciaAsentamiento(mesa);
}

void EncuentraUbicacion(Mesa& mesa) {
  // From a step of -10 the first point is (90, 90), then (100, 100), ten further down and right
  // each time; identifiers start at 1.
  mesa.x = mesa.di + 100;
  mesa.y = mesa.di + 100;
  mesa.di += 10;
  mesa.nIdentificador += 1;
}

int NodosReservados(int tipo) {
  const ClaseDeTablero* c = ClaseDe(tipo);
  // An unknown kind reserves no nodes.
  return c != nullptr ? c->nodos : 0;
}

void AsignaImagenes(Tablero& t) {
  const ClaseDeTablero* c = ClaseDe(t.Tipo());
  // Unknown and self-drawn kinds get nothing; the control and lamp pictures are set only when the
  // kind has them.
  if (c == nullptr || c->Propio()) return;
  // Drawn when the board is first painted: building a circuit draws nothing.
  t.ImagenDeFondo(ImagenDeRecurso(c->fondo.numero), c->fondo.tamano.ancho, c->fondo.tamano.alto);
  if (c->entrada.numero != 0)
    t.ImagenDeEntrada(ImagenDeRecurso(c->entrada.numero), c->entrada.tamano.ancho, c->entrada.tamano.alto);
  if (c->salida.numero != 0)
    t.ImagenDeSalida(ImagenDeRecurso(c->salida.numero), c->salida.tamano.ancho, c->salida.tamano.alto);
}

std::unique_ptr<Tablero> CreaTablero(int tipo) {
  const ClaseDeTablero* c = ClaseDe(tipo);
  return c != nullptr ? c->crea(CargaImagen) : nullptr;
}

Tablero* ColocaTablero(Mesa& mesa, int tipo) {
  const ClaseDeTablero* c = ClaseDe(tipo);
  if (c == nullptr) return nullptr;
  std::unique_ptr<Tablero> t = c->crea(CargaImagen);
  // Runs for both branches, so every board placed takes a new identifier, but only a board with
  // shared pictures advances nodoBase.
  EncuentraUbicacion(mesa);
  if (c->Propio()) {
    // A board that keeps its own pictures and nodes, proposed at the corner.
    const Punto lugar = UbicacionLibre(mesa, t->Tipo() == kPLA ? geometria::PLA::kTamano : c->fondo.tamano, {0, 0});
    t->UbicaEn(lugar.x, lugar.y);
    t->Identificador(mesa.nIdentificador);
  } else {
    // The cascade is the guess; the board goes to the free place nearest to it.
    const Punto lugar = UbicacionLibre(mesa, c->fondo.tamano, {mesa.x, mesa.y});
    t->Define(lugar.x, lugar.y, c->fondo.tamano.ancho, c->fondo.tamano.alto, mesa.nodoBase, mesa.nIdentificador);
    AsignaImagenes(*t);
    mesa.nodoBase += c->nodos;
  }
  mesa.tablero.push_back(std::move(t));
  return mesa.tablero.back().get();
}

void InicializaMesa(Mesa& mesa) {
  mesa.nodoBase = 0;
  mesa.nIdentificador = 0;

  // The supply is placed first, so with the counters at 0 it gets identifier 1 and the lowest node
  // numbers; the clock gets identifier 2.
  auto fuente = std::make_unique<TableroDeFuenteDC>();
  mesa.fuentedc = fuente.get();
  mesa.tablero.push_back(std::move(fuente));
  AsignaImagenes(*mesa.fuentedc);
  EncuentraUbicacion(mesa);
  mesa.fuentedc->Define(10, 175, mesa.fuentedc->Anchura(), mesa.fuentedc->Altura(), mesa.nodoBase, mesa.nIdentificador);
  mesa.nodoBase += NodosReservados(kFuenteDC);

  auto reloj = std::make_unique<TableroDeTemporizadores>();
  TableroDeTemporizadores* r = reloj.get();
  mesa.reloj = r;
  mesa.tablero.push_back(std::move(reloj));
  AsignaImagenes(*r);
  EncuentraUbicacion(mesa);
  r->Define(80, 400, r->Anchura(), r->Altura(), mesa.nodoBase, mesa.nIdentificador);
  mesa.nodoBase += NodosReservados(kTemporizadores);
  // Hidden, the clock does not run (RelojEnMarcha) until it is shown.
  r->Oculta();
}

void LimpiaMesa(Mesa& mesa) {
  mesa.cables.lista.clear();
  mesa.componentes.Vacia();
  mesa.tablero.clear();
  // Nothing may keep pointing into the boards just destroyed; the counters stay.
  mesa.fuentedc = nullptr;
  mesa.reloj = nullptr;
}

Efecto ConmutaEncendido(Mesa& mesa) {
  Efecto e;
  if (mesa.fuentedc == nullptr) {
    e.rechazo = Rechazo::SinFuente;
    return e;
  }
  mesa.fuentedc->Conmuta();
  const bool encendida = mesa.fuentedc->EstadoDeEntrada(0) != 0;
  // When the switch's state already matches bON, neither branch runs, but the boards still
  // transmit and the circuit settles.
  if (!encendida && mesa.bON) {
    mesa.bON = false;
  } else if (encendida && !mesa.bON) {
    mesa.bON = true;
    // Switched on, the circuit starts from no level at all, as one just read
    // from its file does: a net that an edit cut off from its driver keeps
    // nothing of what it carried before.
    std::vector<Puerto*> puertos;
    for (auto& t : mesa.tablero)
      for (int i = 0; i < t->NumeroDePuertos(); ++i) puertos.push_back(t->DireccionDePuerto(i));
    // Every port is given the state of a new Puerto, so switching on adds two settles to the
    // Efecto, the one after the chip reset and the one after the boards transmit.
    Puerto::Estado(puertos, Puerto().Estado());
    RearmaAvisoDelReloj(mesa);
    mesa.componentes.Reinicia();
    e.Suma(EjecutaFunciones(mesa));
  }
  for (auto& t : mesa.tablero) t->Transmite();
  e.Suma(EjecutaFunciones(mesa));
  return e;
}

Efecto ConmutaControl(Mesa& mesa, Tablero& t) {
  Efecto e;
  t.Conmuta();
  // With the module off the control only changes position; nothing settles.
  if (mesa.bON) e.Suma(EjecutaFunciones(mesa));
  return e;
}

bool RelojEnMarcha(const Mesa& mesa) {
  // A clock pointer that is not a TableroDeTemporizadores counts as not running.
  const auto* reloj = dynamic_cast<const TableroDeTemporizadores*>(mesa.reloj);
  return mesa.bON && reloj != nullptr && reloj->EstaVisible();
}

Efecto Tic(Mesa& mesa) {
  Efecto e;
  if (EstaAsentando(mesa)) return e;
  // Boards from position 2 on advance 50 ms on every tick, whether the module is on or not.
  for (size_t i = 2; i < mesa.tablero.size(); ++i)
    if (mesa.tablero[i]->Avanza50ms()) e.repinta = true;
  if (!RelojEnMarcha(mesa)) return e;
  auto* reloj = static_cast<TableroDeTemporizadores*>(mesa.reloj);
  reloj->Conmuta();
  // A clock with no outputs steps but runs no settle and asks for no repaint.
  if (!reloj->TieneSalidas()) return e;
  e.Suma(EjecutaFunciones(mesa, Pasadas::Incrementales, Origen::Reloj));
  e.repinta = true;
  return e;
}
