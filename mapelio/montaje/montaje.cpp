#include "mapelio/montaje/montaje.h"

#include <sstream>

#include "brenvola/mesa/archivo_circuito.h"
#include "brenvola/mesa/asentamiento.h"
#include "brenvola/mesa/mesa.h"
#include "brenvola/mesa/operaciones.h"
#include "mapelio/nucleo/expresiones.h"
#include "mapelio/nucleo/minimo_exacto.h"
#include "mapelio/nucleo/ramas_minimas.h"
#include "mapelio/nucleo/textos.h"

namespace montaje {

namespace {

const RamaSolucion* Rama(const Solucion& s, std::string_view nombre) {
  for (const RamaSolucion& r : s.ramas)
    if (r.expresion && CoincideNodo(r.raiz, nombre)) return &r;
  return nullptr;
}

}  // namespace

std::vector<std::string> RaicesMontables(const Solucion& s) {
  std::vector<std::string> r;
  for (const RamaSolucion& rama : s.ramas)
    if (rama.expresion) r.push_back(rama.raiz);
  if (Rama(s, RAIZ_KARNAUGH) != nullptr) r.emplace_back(RAIZ_NAND);
  return r;
}

std::optional<Raiz> RaizDeSolucion(const Solucion& s, std::string_view nombre) {
  if (CoincideNodo(std::string(RAIZ_NAND), nombre)) {
    const RamaSolucion* k = Rama(s, RAIZ_KARNAUGH);
    if (k == nullptr) return std::nullopt;
    return Raiz{Forma::Nand, k->terminos};
  }
  const RamaSolucion* r = Rama(s, nombre);
  if (r == nullptr) return std::nullopt;
  return Raiz{r->forma == FormaTermino::Suma ? Forma::ProductoDeSumas : Forma::SumaDeProductos, r->terminos};
}

Solucion SolucionDeFuncion(Funcion f, FuenteAzar azar) {
  if (Minimizador::RellenaIndefinidos(f).unos == 0) return ConstruyeSolucion(f, {});
  Minimizador z(std::move(azar));
  const Soluciones r = ResuelveConMinimos(z, f.NumVar(), f.Tabla());
  Solucion s = ConstruyeSolucion(f, r.karnaugh);
  AgregaRamasMinimas(s, r);
  return s;
}

bool ConstruyeEnMesa(Mesa& mesa, const Plano& plano) {
  if (mesa.tablero.size() != 2 || mesa.fuentedc == nullptr) return false;
  if (MueveTablero(mesa, *mesa.fuentedc, plano.tableros[kTableroFuente].esquina) != Rechazo::Ninguno) return false;
  for (std::size_t i = kTableroInterruptores; i < plano.tableros.size(); ++i) {
    Tablero* t = ColocaTablero(mesa, plano.tableros[i].tipo);
    if (t == nullptr || MueveTablero(mesa, *t, plano.tableros[i].esquina) != Rechazo::Ninguno) return false;
  }
  for (const ChipPlano& c : plano.chips) {
    if (CreaComponente(mesa, c.codigo) != Rechazo::Ninguno) return false;
    Componente& chip = mesa.componentes[mesa.componentes.Cuantos() - 1];
    const Punto hueco = CentroDe(plano, {c.tablero, 5 * c.columna + 4});
    const Punto d = chip.Desplazamiento();
    if (MueveComponente(mesa, chip, {hueco.x - d.x, hueco.y - d.y}) != Rechazo::Ninguno) return false;
  }
  for (const CablePlano& c : plano.cables) {
    Tablero& ta = *mesa.tablero[static_cast<std::size_t>(c.a.tablero)];
    Tablero& tb = *mesa.tablero[static_cast<std::size_t>(c.b.tablero)];
    Cable cable;
    cable.Color(c.color);
    for (int i = 0; i < 6; ++i) cable.P(i) = c.puntos[static_cast<std::size_t>(i)];
    cable.Tableros(ta.Identificador(), tb.Identificador());
    if (TiendeCable(mesa, ta.DireccionDePuerto(c.a.puerto), tb.DireccionDePuerto(c.b.puerto), cable) != Rechazo::Ninguno)
      return false;
  }
  return true;
}

Circuito MontaCircuito(int numVar, const Raiz& raiz) {
  Circuito r;
  const Montaje m = PreparaMontaje(numVar, raiz.terminos, raiz.forma);
  r.chips = static_cast<int>(m.chips.size());
  if (!CabeEnLaMesa(m)) {
    r.mensaje = MensajeDeLimite(r.chips);
    return r;
  }
  const Plano plano = Planifica(m);
  r.rutasForzadas = plano.rutasForzadas;
  // A table of its own: the circuit is built and written without touching
  // any other table of the process.
  Mesa mesa;
  InicializaMesa(mesa);
  if (!ConstruyeEnMesa(mesa, plano)) {
    r.mensaje = "El montaje no se pudo construir en la mesa";
    return r;
  }
  std::ostringstream texto;
  EscribeCircuito(mesa, texto);
  r.texto = texto.str();
  r.correcto = true;
  return r;
}

}  // namespace montaje
