#include "brenvola/mesa/mesa.h"

#include "brenvola/boards/tablero_de_fuente_dc.h"
#include "brenvola/boards/tablero_de_interruptores.h"
#include "brenvola/boards/tablero_de_leds.h"
#include "brenvola/boards/tablero_de_pulsadores.h"
#include "brenvola/boards/tablero_de_siete_segmentos.h"
#include "brenvola/boards/tablero_pla.h"
#include "brenvola/boards/tablero_de_temporizadores.h"
#include "brenvola/circuit/protoboard.h"
#include "brenvola/recursos/recursos.h"
#include "plataforma/imagen.h"

namespace {

// The diagonal placement step of a new table.
constexpr int kPasoInicial = -10;

// What the table gives each kind when it places it: shared pictures (0 for
// none) with their sizes, from the kind's geometry, and the node numbers the
// kind reserves.
struct Colocacion {
  int tipo;
  int fondo;
  Dimension tamanoFondo;
  int entrada;
  Dimension tamanoEntrada;
  int salida;
  Dimension tamanoSalida;
  int nodos;
};

namespace g = geometria;
constexpr Colocacion kColocaciones[] = {
    {kProtoboard, 1002, {Protoboard::kAncho, Protoboard::kAlto}, 0, {}, 0, {}, 132},
    {kInterruptores, 1003, g::Interruptores::kTamano, 1004, g::kPalanca, 0, {}, 10},
    {kPulsadores, 1005, g::Pulsadores::kTamano, 1006, g::kBoton, 0, {}, 10},
    {kLeds, 1007, g::Leds::kTamano, 0, {}, 1008, g::kLed, 9},
    {kFuenteDC, 1010, g::FuenteDC::kTamano, 1004, g::kPalanca, 1008, g::kLed, 2},
    {kTemporizadores, 1009, g::Temporizadores::kTamano, 0, {}, 0, {}, 6},
    {kSieteSegmentos, 1012, g::SieteSegmentos::kTamano, 0, {}, 0, {}, 33},
    {kPLA, 0, {}, 0, {}, 0, {}, 0},
};

const Colocacion* ColocacionDe(int tipo) {
  for (const Colocacion& c : kColocaciones)
    if (c.tipo == tipo) return &c;
  return nullptr;
}

}  // namespace

Mesa::Mesa() : componentes(CargaImagen) {}
Mesa::~Mesa() = default;

void ReiniciaMesa(Mesa& mesa) {
  LimpiaMesa(mesa);
  mesa.di = kPasoInicial;
  mesa.fuentedc = nullptr;
  mesa.reloj = nullptr;
  mesa.nodoBase = 0;
  mesa.nIdentificador = 0;
  mesa.x = 0;
  mesa.y = 0;
  mesa.pin = std::make_unique<Puerto>();
  mesa.pin->NumeroDeSiguientes(0);
  mesa.pin->NumeroDeAnteriores(0);
  mesa.bON = false;
  ReiniciaAsentamiento(mesa);
}

void EncuentraUbicacion(Mesa& mesa) {
  mesa.x = mesa.di + 100;
  mesa.y = mesa.di + 100;
  mesa.di += 10;
  mesa.nIdentificador += 1;
}

int NodosReservados(int tipo) {
  const Colocacion* c = ColocacionDe(tipo);
  return c != nullptr ? c->nodos : 0;
}

void AsignaImagenes(Tablero& t) {
  const Colocacion* c = ColocacionDe(t.Tipo());
  if (c == nullptr || c->fondo == 0) return;
  // Drawn when the board is first painted: building a circuit draws nothing.
  t.ImagenDeFondo(ImagenDeRecurso(c->fondo), c->tamanoFondo.ancho, c->tamanoFondo.alto);
  if (c->entrada != 0)
    t.ImagenDeEntrada(ImagenDeRecurso(c->entrada), c->tamanoEntrada.ancho, c->tamanoEntrada.alto);
  if (c->salida != 0) t.ImagenDeSalida(ImagenDeRecurso(c->salida), c->tamanoSalida.ancho, c->tamanoSalida.alto);
}

std::unique_ptr<Tablero> CreaTablero(int tipo) {
  switch (tipo) {
    case kProtoboard: return std::make_unique<Protoboard>();
    case kInterruptores: return std::make_unique<TableroDeInterruptores>();
    case kLeds: return std::make_unique<TableroDeLeds>();
    case kFuenteDC: return std::make_unique<TableroDeFuenteDC>();
    case kTemporizadores: return std::make_unique<TableroDeTemporizadores>();
    case kPulsadores: return std::make_unique<TableroDePulsadores>();
    case kSieteSegmentos: return std::make_unique<TableroDeSieteSegmentos>();
    case kPLA: return std::make_unique<TableroPLA>(CargaImagen);
    default: return nullptr;
  }
}

Tablero* ColocaTablero(Mesa& mesa, int tipo) {
  std::unique_ptr<Tablero> t = CreaTablero(tipo);
  const Colocacion* c = ColocacionDe(tipo);
  if (t == nullptr || c == nullptr) return nullptr;
  EncuentraUbicacion(mesa);
  if (tipo == kPLA) {
    // The PLA board keeps its own pictures and nodes.
    t->UbicaEn(0, 0);
    t->Identificador(mesa.nIdentificador);
  } else {
    t->Define(mesa.x, mesa.y, c->tamanoFondo.ancho, c->tamanoFondo.alto, mesa.nodoBase, mesa.nIdentificador);
    AsignaImagenes(*t);
    mesa.nodoBase += c->nodos;
  }
  mesa.tablero.push_back(std::move(t));
  return mesa.tablero.back().get();
}

void InicializaMesa(Mesa& mesa) {
  mesa.nodoBase = 0;
  mesa.nIdentificador = 0;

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
  if (mesa.bON) e.Suma(EjecutaFunciones(mesa));
  return e;
}

Efecto Tic(Mesa& mesa) {
  Efecto e;
  if (EstaAsentando(mesa)) return e;
  for (size_t i = 2; i < mesa.tablero.size(); ++i)
    if (mesa.tablero[i]->Avanza50ms()) e.repinta = true;
  auto* reloj = dynamic_cast<TableroDeTemporizadores*>(mesa.reloj);
  if (!mesa.bON || reloj == nullptr || !reloj->EstaVisible()) return e;
  reloj->Conmuta();
  if (!reloj->TieneSalidas()) return e;
  e.Suma(EjecutaFunciones(mesa, Pasadas::Incrementales, Origen::Reloj));
  e.repinta = true;
  return e;
}
