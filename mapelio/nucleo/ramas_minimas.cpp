#include "mapelio/nucleo/ramas_minimas.h"

#include "mapelio/nucleo/expresiones.h"

void AgregaRamasMinimas(Solucion& s, const Soluciones& r) {
  RamaSolucion sop{std::string(RAIZ_MINIMA_SOP), FormaTermino::Producto, {}};
  for (const auto& t : r.minimaSOP.terminos) sop.terminos.push_back(TerminoDePatron(t));
  RamaSolucion pos{std::string(RAIZ_MINIMA_POS), FormaTermino::Suma, {}};
  for (const auto& t : r.minimaPOS.terminos) pos.terminos.push_back(TerminoDePatron(t));
  RamaSolucion primos{std::string(RAIZ_PRIMOS), FormaTermino::Producto, {}};
  for (const auto& p : r.primos) primos.terminos.push_back(TerminoDePatron(p.termino));
  s.ramas.push_back(std::move(sop));
  s.ramas.push_back(std::move(pos));
  s.ramas.push_back(std::move(primos));
}
