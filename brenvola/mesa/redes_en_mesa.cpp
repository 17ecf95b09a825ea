/*
 * Answers what a student hovers over or probes: the table positions of every port on the same net,
 * the level of each driven port, a probe reading, and the chip pin plugged over a hole. Positions
 * come from each board kind's table of port centres, offset by the board's corner. One walk,
 * RecorrePuertos, serves the net and level queries and leaves out the ports of a hidden clock
 * board. Nets are told apart only by the node number their ports carry.
 */
#include "brenvola/mesa/redes_en_mesa.h"

#include "brenvola/boards/tablero_de_fuente_dc.h"
#include "brenvola/boards/tablero_de_interruptores.h"
#include "brenvola/boards/tablero_de_leds.h"
#include "brenvola/boards/tablero_de_pulsadores.h"
#include "brenvola/boards/tablero_de_siete_segmentos.h"
#include "brenvola/boards/tablero_de_temporizadores.h"
#include "brenvola/chips/familias/patillaje.h"
#include "brenvola/mesa/clases_de_tablero.h"
#include "brenvola/mesa/mesa.h"
#include "brenvola/circuit/protoboard.h"

// Returns nothing for a bad index or for a board kind with no centre function. For example, corner
// (100,50) and a port centre at (8,12) give (108,62).
std::optional<Punto> CentroEnMesa(const Tablero& t, int i) {
  if (i < 0 || i >= t.NumeroDePuertos()) return std::nullopt;
  const ClaseDeTablero* clase = ClaseDe(t.Tipo());
  if (clase == nullptr || clase->centroDePuerto == nullptr) return std::nullopt;
  const Punto c = clase->centroDePuerto(i);
  return Punto{t.EsquinaX() + c.x, t.EsquinaY() + c.y};
}

namespace {

// Calls f(centre, port) for every port of every visible board with a centre.
template <class F>
void RecorrePuertos(const Mesa& mesa, F f) {
  for (const auto& t : mesa.tablero) {
    // Only the table's clock is tested, and only while it is hidden. Its ports are then skipped,
    // so they never appear in nets or levels.
    if (t.get() == mesa.reloj) {
      const auto* reloj = dynamic_cast<const TableroDeTemporizadores*>(t.get());
      if (reloj != nullptr && !reloj->EstaVisible()) continue;
    }
    for (int i = 0; i < t->NumeroDePuertos(); ++i) {
      const std::optional<Punto> centro = CentroEnMesa(*t, i);
      // Ports without a centre are silently left out, so the results list only positions that can
      // be drawn.
      if (centro) f(*centro, *t->DireccionDePuerto(i));
    }
  }
}

}  // namespace

// Every port of a net carries the net's node number: the strips of a board
// are numbered apart, and a wire gives both joined nets the smaller number.
std::vector<Punto> PuntosDeLaRed(const Mesa& mesa, const Puerto* puerto) {
  std::vector<Punto> puntos;
  if (puerto == nullptr) return puntos;
  // Matching on the node number alone collects the whole net across wires, including `puerto`
  // itself when it is visible.
  const int nodo = puerto->Nodo();
  RecorrePuertos(mesa, [&](Punto c, const Puerto& p) {
    if (p.Nodo() == nodo) puntos.push_back(c);
  });
  return puntos;
}

std::vector<PuntoConNivel> NivelesDeLasRedes(const Mesa& mesa) {
  std::vector<PuntoConNivel> puntos;
  RecorrePuertos(mesa, [&](Punto c, const Puerto& p) {
    // Only driven types are listed, and any state other than '1' reads as low.
    if (EsTipoQueExcita(p.Tipo())) puntos.push_back({c, p.Estado() == '1'});
  });
  return puntos;
}

char NivelDeSonda(const Puerto* puerto) {
  // The char 0, not '0', marks an undriven net or a null port, so a caller can tell it apart from
  // a low level.
  if (puerto == nullptr || !EsTipoQueExcita(puerto->Tipo())) return 0;
  return puerto->Estado() == '1' ? '1' : '0';
}

namespace {

const char* PapelDePatilla(char tipo) {
  switch (tipo) {
    case 'E': return "entrada";
    case 'S': return "salida";
    case 'V': return "alimentación (VCC)";
    case 'G': return "tierra (GND)";
    default: return "sin conexión";
  }
}

}  // namespace

std::optional<PatillaEnMesa> PatillaBajo(const Mesa& mesa, const Puerto* puerto) {
  if (puerto == nullptr) return std::nullopt;
  // Chips are scanned in list order and their pins from 1, and the first pin whose hole is
  // `puerto` answers.
  for (int k = 0; k < mesa.componentes.Cuantos(); ++k) {
    const Componente& chip = mesa.componentes[k];
    for (int i = 1; i <= chip.NumeroDePines(); ++i) {
      if (!chip.TieneCasilla(i) || chip.DireccionDeCasilla(i) != puerto) continue;
      // The part name is "74" followed by the code minus 7000, padded to two digits. For example,
      // code 7008 gives 8, so the part is "7408"; code 7032 gives "7432".
      const int numero = chip.Codigo() - 7000;
      PatillaEnMesa patilla;
      patilla.parte = "74";
      if (numero < 10) patilla.parte += '0';
      patilla.parte += std::to_string(numero);
      patilla.numero = i;
      patilla.nombre = NombreDePatilla(chip.Codigo(), i);
      // Some models type their supply pins as inputs; the datasheet name says
      // what the pin really is.
      char tipo = chip.TiposDePines()[i];
      if (patilla.nombre == "VCC") tipo = 'V';
      if (patilla.nombre == "GND") tipo = 'G';
      patilla.papel = PapelDePatilla(tipo);
      return patilla;
    }
  }
  return std::nullopt;
}

std::string TextoDePatilla(const Mesa& mesa, const Puerto* puerto) {
  const std::optional<PatillaEnMesa> p = PatillaBajo(mesa, puerto);
  if (!p) return {};
  // The name segment is left out when the pin has no datasheet name.
  std::string texto = p->parte + " · patilla " + std::to_string(p->numero) + " · ";
  if (!p->nombre.empty()) texto.append(p->nombre).append(" · ");
  return texto + p->papel;
}
