/*
 * Turns the results of the minimum search into tree texts and branches: notes on roots, the three
 * appended branches and the counts for the report. AgregaRamasMinimas expects the "Karnaugh"
 * branch already in the solution, for example from ConstruyeSolucion, and annotates every branch
 * with that root. The new branches then go after all existing ones, in SOP, POS, primes order.
 */
#include "mapelio/nucleo/ramas_minimas.h"

#include <algorithm>
#include <bit>

#include "mapelio/nucleo/expresiones.h"
#include "mapelio/nucleo/minimizador.h"
#include "mapelio/nucleo/textos.h"

namespace {

// "1 término", "2 términos": the count and its noun in the right number.
std::string Cuenta(int n, std::string_view singular, std::string_view plural) {
  // Only n == 1 takes the singular, so Cuenta(0, ...) reads "0 términos".
  return std::to_string(n) + " " + std::string(n == 1 ? singular : plural);
}

}  // namespace

std::string NotaKarnaugh(const Soluciones& r) {
  // Against a cover not proven minimal, no count of terms too many would be true.
  if (!r.minimaSOP.demostrada) return "sin demostrar";
  // A search cover of 5 terms against a minimum of 4 gives terminosDeMas 1 and the note "no
  // mínima: 1 término de más".
  const int terminosDeMas = static_cast<int>(r.karnaugh.size()) - static_cast<int>(r.minimaSOP.terminos.size());
  const int literalesDeMas = CuentaLiterales(r.karnaugh) - r.minimaSOP.literales;
  if (terminosDeMas > 0) return "no mínima: " + Cuenta(terminosDeMas, "término", "términos") + " de más";
  // Literals only decide when the term counts are equal. Any other case reads "mínima".
  if (terminosDeMas == 0 && literalesDeMas > 0)
    return "no mínima: " + Cuenta(literalesDeMas, "literal", "literales") + " de más";
  return "mínima";
}

std::string NotaMinima(const CoberturaMinima& c) { return c.demostrada ? std::string() : "sin demostrar"; }

std::string CotaMinima(const CoberturaMinima& c) {
  return c.demostrada ? std::string() : "al menos " + Cuenta(c.cotaTerminos, "término", "términos");
}

void AgregaRamasMinimas(Solucion& s, const Soluciones& r) {
  for (RamaSolucion& rama : s.ramas)
    if (rama.raiz == RAIZ_KARNAUGH) {
      rama.nota = NotaKarnaugh(r);
      // The Karnaugh root gets the SOP bound as its detail, because it is compared against the SOP
      // minimum.
      rama.detalle = CotaMinima(r.minimaSOP);
    }
  RamaSolucion sop = NuevaRama(RAIZ_MINIMA_SOP, FormaTermino::Producto);
  sop.nota = NotaMinima(r.minimaSOP);
  sop.detalle = CotaMinima(r.minimaSOP);
  for (const auto& t : r.minimaSOP.terminos) sop.terminos.push_back(TerminoDePatron(t));
  RamaSolucion pos = NuevaRama(RAIZ_MINIMA_POS, FormaTermino::Suma);
  pos.nota = NotaMinima(r.minimaPOS);
  pos.detalle = CotaMinima(r.minimaPOS);
  for (const auto& t : r.minimaPOS.terminos) pos.terminos.push_back(TerminoDePatron(t));
  RamaSolucion primos = NuevaRama(RAIZ_PRIMOS, FormaTermino::Producto);
  // The primes are a list, not one expression.
  primos.expresion = false;
  for (const auto& p : r.primos) {
    primos.terminos.push_back(TerminoDePatron(p.termino));
    // Esenciales runs parallel to terminos, one flag per prime.
    primos.esenciales.push_back(p.esencial);
  }
  s.ramas.push_back(std::move(sop));
  s.ramas.push_back(std::move(pos));
  s.ramas.push_back(std::move(primos));
}

std::string ResumenDeRama(const RamaSolucion& rama) {
  int literales = 0;
  // Each variable in a term's mask is one literal, so mascara 0b1010 counts 2.
  for (const Termino& t : rama.terminos) literales += std::popcount(static_cast<unsigned>(t.mascara));
  std::string r = Cuenta(static_cast<int>(rama.terminos.size()), "término", "términos") + ", " +
                  Cuenta(literales, "literal", "literales");
  // The essential count appears only for branches that carry marks.
  if (!rama.esenciales.empty()) {
    const auto esenciales = static_cast<int>(std::count(rama.esenciales.begin(), rama.esenciales.end(), true));
    r += "; " + Cuenta(esenciales, "esencial", "esenciales");
  }
  return r;
}
