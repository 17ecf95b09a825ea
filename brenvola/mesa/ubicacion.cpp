#include "brenvola/mesa/ubicacion.h"

#include <algorithm>
#include <cstdint>

#include "brenvola/boards/tablero_de_temporizadores.h"
#include "brenvola/boards/geometrias.h"
#include "brenvola/mesa/mesa.h"

namespace {

bool SeCruzan(const Zona& a, const Zona& b) {
  return a.izquierda <= b.derecha && b.izquierda <= a.derecha && a.arriba <= b.abajo && b.arriba <= a.abajo;
}

// The grid positions through `propuesto` a corner may take so that a board
// of `tamano` stays on the table, along one axis.
std::vector<int> Posiciones(int propuesto, int tamano, int mesa) {
  std::vector<int> r;
  const int ultimo = mesa - tamano;
  if (ultimo < 0) return r;
  // The grid line at or right after 0 through `propuesto`.
  int p = propuesto % kPasoDeUbicacion;
  if (p < 0) p += kPasoDeUbicacion;
  for (; p <= ultimo; p += kPasoDeUbicacion) r.push_back(p);
  return r;
}

// The PLA board draws itself and is given no size when it is placed, so its
// size is its picture's.
Zona ZonaDe(const Tablero& t) {
  const Dimension d = t.Tipo() == kPLA ? geometria::PLA::kTamano : Dimension{t.Anchura(), t.Altura()};
  return {t.EsquinaX(), t.EsquinaY(), t.EsquinaX() + d.ancho - 1, t.EsquinaY() + d.alto - 1};
}

}  // namespace

std::vector<Zona> ZonasDeTableros(const Mesa& mesa) {
  std::vector<Zona> r;
  for (const auto& t : mesa.tablero) {
    const auto* reloj = dynamic_cast<const TableroDeTemporizadores*>(t.get());
    if (reloj != nullptr && !reloj->EstaVisible()) continue;
    r.push_back(ZonaDe(*t));
  }
  return r;
}

std::vector<Zona> ZonasOcupadas(const Mesa& mesa) {
  std::vector<Zona> r = ZonasDeTableros(mesa);
  for (const Componente& c : mesa.componentes)
    r.push_back({c.Ubicacion().x, c.Ubicacion().y, c.Ubicacion().x + c.Ancho() - 1, c.Ubicacion().y + c.Alto() - 1});
  for (const Cable& c : mesa.cables.lista) {
    const int media = (c.AnchuraDeCable() + 1) / 2;
    for (int i = 0; i < 5; ++i) {
      const Punto a = c.P(i), b = c.P(i + 1);
      r.push_back(Zona{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}.Ampliada(media));
    }
  }
  return r;
}

Punto UbicacionLibre(const std::vector<Zona>& ocupadas, Dimension tamano, Punto propuesto) {
  const std::vector<int> xs = Posiciones(propuesto.x, tamano.ancho, kTamanoDeMesa.ancho);
  const std::vector<int> ys = Posiciones(propuesto.y, tamano.alto, kTamanoDeMesa.alto);
  std::vector<Punto> lugares;
  lugares.reserve(xs.size() * ys.size());
  for (int y : ys)
    for (int x : xs) lugares.push_back({x, y});
  auto distancia = [&](Punto p) {
    const std::int64_t dx = p.x - propuesto.x, dy = p.y - propuesto.y;
    return dx * dx + dy * dy;
  };
  // Nearest first; among places as near, the higher, then the further left.
  std::sort(lugares.begin(), lugares.end(), [&](Punto a, Punto b) {
    const std::int64_t da = distancia(a), db = distancia(b);
    if (da != db) return da < db;
    return a.y != b.y ? a.y < b.y : a.x < b.x;
  });
  for (Punto p : lugares) {
    const Zona conHolgura =
        Zona{p.x, p.y, p.x + tamano.ancho - 1, p.y + tamano.alto - 1}.Ampliada(kHolgura);
    if (std::none_of(ocupadas.begin(), ocupadas.end(), [&](const Zona& z) { return SeCruzan(z, conHolgura); }))
      return p;
  }
  return propuesto;
}

Punto UbicacionLibre(const Mesa& mesa, Dimension tamano, Punto propuesto) {
  return UbicacionLibre(ZonasOcupadas(mesa), tamano, propuesto);
}
