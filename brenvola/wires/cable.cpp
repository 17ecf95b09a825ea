#include "brenvola/wires/cable.h"

#include <array>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "plataforma/lienzo.h"

namespace {

// v lies between a and b, ends included.
bool Entre(int v, int a, int b) { return std::abs(a - b) == std::abs(v - a) + std::abs(v - b); }

// The six route points seen as Q0..Q5, from either end, and optionally with x
// and y swapped: a rule written for one orientation of a route then serves
// its mirror image too.
class Recorrido {
 public:
  Recorrido(std::array<Punto, 6>& puntos, bool desdeB, bool intercambiaXY = false)
      : p(puntos), inverso(desdeB), traspuesto(intercambiaXY) {}

  Recorrido Traspuesto() const { return {p, inverso, !traspuesto}; }
  bool EsTraspuesto() const { return traspuesto; }

  int& X(int i) { return traspuesto ? Q(i).y : Q(i).x; }
  int& Y(int i) { return traspuesto ? Q(i).x : Q(i).y; }
  int X(int i) const { return traspuesto ? Q(i).y : Q(i).x; }
  int Y(int i) const { return traspuesto ? Q(i).x : Q(i).y; }

  // Qi := Qj.
  void Copia(int i, int j) { Q(i) = Q(j); }
  bool Igual(int i, int j) const { return Q(i) == Q(j); }
  // Qi-Qj runs along x (y equal, x different) or along y.
  bool Horizontal(int i, int j) const { return Y(i) == Y(j) && X(i) != X(j); }
  bool Vertical(int i, int j) const { return X(i) == X(j) && Y(i) != Y(j); }
  // Qi-Qj, Qj-Qk, ... alternate between running along x and along y,
  // starting along x when `horizontal`.
  bool Alterna(bool horizontal, std::initializer_list<int> indices) const {
    const int* i = indices.begin();
    for (const int* j = i + 1; j != indices.end(); ++i, ++j, horizontal = !horizontal)
      if (horizontal ? !Horizontal(*i, *j) : !Vertical(*i, *j)) return false;
    return true;
  }
  // Q0 moves by d, given in table coordinates.
  void Mueve(Punto d) {
    X(0) += traspuesto ? d.y : d.x;
    Y(0) += traspuesto ? d.x : d.y;
  }
  // Drops Qi and moves the later points down: Qi := Qi+1, ..., Q4 := Q5.
  void Suprime(int i) {
    for (int k = i; k < 5; ++k) Copia(k, k + 1);
  }

 private:
  Punto& Q(int i) { return p[inverso ? 5 - i : i]; }
  const Punto& Q(int i) const { return p[inverso ? 5 - i : i]; }

  std::array<Punto, 6>& p;
  bool inverso;
  bool traspuesto;
};

// ---- Rules that re-shape a route whose end Q0 moved ----
//
// Each rule is written for one orientation of its shape; tried again on the
// transposed route it is also the rule of the mirror shape (x and y swapped).
// The shape is tested before Q0 moves, the action reads the moved Q0.
// EsTraspuesto() tells an action which of the two it is serving, for the two
// rules whose mirror differs in one branch.

// An L with its bend in Q2 = Q3: Q0-Q2 along x, Q3-Q5 along y (and its
// mirror). The bend slides with the moved end; when the end comes in line
// with the far end, the route becomes straight.
bool EsEle(const Recorrido& q) { return q.Horizontal(0, 2) && q.Igual(2, 3) && q.Vertical(3, 5); }
void SigueEle(Recorrido& q) {
  // End now right above or below the far end: the bend goes onto the end.
  if (q.X(0) == q.X(5)) {
    q.Y(2) = q.Y(0);
    q.Y(3) = q.Y(5);
  } else if (q.Y(0) == q.Y(5)) {
    // End now level with the far end: the horizontal L (not its mirror) also
    // pulls the bend onto the moved end.
    if (!q.EsTraspuesto()) q.X(2) = q.X(0);
    q.Y(2) = q.Y(0);
    q.Y(3) = q.Y(5);
  } else {
    // The bend slides along the far leg, level with the end.
    q.Y(2) = q.Y(0);
    q.Y(3) = q.Y(0);
  }
}

// A straight wire along y stored as Q0 = Q1 = Q2 and Q3 = Q4 = Q5 (and its
// mirror along x). Still in line: it stays straight. Moved off the line: a
// vertical wire bends at the old start; a horizontal one becomes a single
// slanted leg to the far end.
bool EsRecta(const Recorrido& q) {
  return q.Igual(0, 1) && q.Igual(1, 2) && q.Igual(3, 4) && q.Igual(4, 5) && q.Vertical(2, 3);
}
void SigueRecta(Recorrido& q) {
  if (q.Y(0) == q.Y(5) || q.X(0) == q.X(5))
    q.Copia(2, 0);
  else if (!q.EsTraspuesto())
    q.Copia(3, 2);
  else
    q.Copia(2, 3);
}

// Three legs: Q0-Q2 along x, Q2-Q3 along y, Q3-Q5 along x (and its mirror).
bool EsZeta(const Recorrido& q) { return q.Horizontal(0, 2) && q.Vertical(2, 3) && q.Horizontal(3, 5); }
void SigueZeta(Recorrido& q) {
  if (q.Y(0) == q.Y(5)) {
    // Level with the far end: straight.
    q.Copia(2, 0);
    q.Copia(3, 5);
  } else if (q.X(0) == q.X(3)) {
    // Right above or below the second bend: the first bend joins it.
    q.Copia(2, 3);
  } else {
    // The first leg follows the end up or down.
    q.Y(2) = q.Y(0);
  }
}

// Five legs from Q0, starting along y (and its mirror).
bool EsCincoTramos(const Recorrido& q) { return q.Alterna(false, {0, 1, 2, 3, 4, 5}); }
void SigueCincoTramos(Recorrido& q) {
  if (q.Y(0) == q.Y(1)) {
    // Level with the first bend: the first leg closes up.
    q.Copia(1, 0);
  } else if (q.X(0) == q.X(2)) {
    // Right above or below the second bend: the first two legs go.
    q.Copia(1, 0);
    q.Suprime(2);
  } else {
    // The first bend follows the end sideways.
    q.X(1) = q.X(0);
  }
}

// Q0 = Q1 and four legs from Q1, starting along y (and its mirror).
bool EsCuatroTramosDesdeQ1(const Recorrido& q) { return q.Igual(0, 1) && q.Alterna(false, {1, 2, 3, 4, 5}); }
void SigueCuatroTramosDesdeQ1(Recorrido& q) {
  if (q.X(0) == q.X(3)) {
    // Right above or below the third bend: the legs up to it go.
    q.Copia(2, 4);
    q.Suprime(3);
  } else if (q.Y(0) == q.Y(2)) {
    // Level with the first bend: the first leg goes.
    q.Suprime(2);
  } else {
    // The first leg follows the end sideways.
    q.X(2) = q.X(0);
  }
}

// Four legs from Q0 starting along x, and Q4 = Q5 (and its mirror).
bool EsCuatroTramosHastaQ4(const Recorrido& q) { return q.Alterna(true, {0, 1, 2, 3, 4}) && q.Igual(4, 5); }
void SigueCuatroTramosHastaQ4(Recorrido& q) {
  if (q.Y(0) == q.Y(2)) {
    // Level with the second bend: the first two legs go.
    q.Copia(1, 0);
    q.Copia(2, 3);
  } else if (q.X(0) == q.X(2)) {
    // Right above or below the second bend: the first leg closes up.
    q.Copia(1, 0);
  } else {
    // The first bend follows the end up or down.
    q.Y(1) = q.Y(0);
  }
}

struct Regla {
  bool (*forma)(const Recorrido&);
  void (*accion)(Recorrido&);
  // Q1 joins the moved Q0 before the action.
  bool juntaQ1;
};

// In the order they are tried, each followed by its mirror.
constexpr Regla kReglas[] = {
    {EsEle, SigueEle, true},
    {EsRecta, SigueRecta, true},
    {EsZeta, SigueZeta, true},
    {EsCincoTramos, SigueCincoTramos, false},
    {EsCuatroTramosDesdeQ1, SigueCuatroTramosDesdeQ1, true},
    {EsCuatroTramosHastaQ4, SigueCuatroTramosHastaQ4, false},
};

// Re-shapes the route after its end Q0 moved by d: the first rule whose
// shape matches the route before the move wins; any other shape is handled
// as the horizontal L.
void ModificaCable(Recorrido q, Punto d) {
  for (const Regla& r : kReglas)
    for (Recorrido v : {q, q.Traspuesto()}) {
      if (!r.forma(v)) continue;
      v.Mueve(d);
      if (r.juntaQ1) v.Copia(1, 0);
      r.accion(v);
      return;
    }
  q.Mueve(d);
  q.Copia(1, 0);
  SigueEle(q);
}

}  // namespace

Cable::Cable() = default;

void Cable::Inicia(int tablero, int x, int y) {
  tableroA = tablero;
  for (Punto& p : puntos) p = {x, y};
  orientacionDecidida = false;
}

void Cable::Construye(int x, int y) {
  puntos[4] = puntos[5] = {x, y};
  const Punto& p0 = puntos[0];
  if (!orientacionDecidida && (std::abs(p0.x - x) > 4 || std::abs(p0.y - y) > 4)) {
    verticalPrimero = std::abs(p0.y - y) >= std::abs(p0.x - x);
    orientacionDecidida = true;
  }
  puntos[2] = verticalPrimero ? Punto{p0.x, y} : Punto{x, p0.y};
  puntos[3] = puntos[2];
}

void Cable::Concluye(int tablero, int x, int y) {
  tableroB = tablero;
  puntos[4] = puntos[5] = {x, y};
  const Punto& p0 = puntos[0];
  if (p0.x == x || p0.y == y) {
    puntos[2] = puntos[1];
    puntos[3] = puntos[4];
  } else {
    puntos[2] = verticalPrimero ? Punto{p0.x, y} : Punto{x, p0.y};
    puntos[3] = puntos[2];
  }
}

void Cable::Desplaza(int tablero, Punto d) {
  desplazamientoX = d.x;
  desplazamientoY = d.y;
  const Punto paso{desplazamientoX, desplazamientoY};
  if (tableroA == tablero && tableroB == tablero) {
    for (Punto& q : puntos) {
      q.x += d.x;
      q.y += d.y;
    }
  } else if (tableroA == tablero) {
    ModificaCable(Recorrido(puntos, false), paso);
  } else if (tableroB == tablero) {
    ModificaCable(Recorrido(puntos, true), paso);
  }
}

namespace {

// Does the leg from a to b run along y (along x when `traspuesto`) and pass
// within tol pixels of the pointer.
bool TramoBajo(Punto a, Punto b, Punto puntero, int tol, bool traspuesto) {
  if (traspuesto)
    for (Punto* q : {&a, &b, &puntero}) std::swap(q->x, q->y);
  return a.x == b.x && std::abs(puntero.x - a.x) < tol && Entre(puntero.y, a.y, b.y);
}

// Drags the leg next to the end of the route Q0 (leg Q1-Q2, running along y)
// or the middle leg (Q2-Q3) to the pointer's x. In the simple form, dragging
// a leg of an L opens it into three legs, the dragged one through the pointer.
void ArrastraTramo(Recorrido q, bool medio, bool sencillo, int x) {
  if (medio) {
    q.X(2) = x;
    q.X(3) = x;
  } else if (sencillo) {
    q.X(2) = x;
    q.Y(2) = q.Y(1);
    q.X(3) = x;
  } else {
    q.X(1) = x;
    q.X(2) = x;
  }
}

// Three points on one line along x or along y.
bool Alineados(const Punto& a, const Punto& b, const Punto& c) {
  return (a.x == b.x && b.x == c.x) || (a.y == b.y && b.y == c.y);
}

}  // namespace

bool Cable::PasaPor(int x, int y) {
  bool* banderas[3][2] = {
      {&tramo1Vertical, &tramo1Horizontal}, {&tramo2Vertical, &tramo2Horizontal}, {&tramo3Vertical, &tramo3Horizontal}};
  for (auto& tramo : banderas)
    for (bool* bandera : tramo) *bandera = false;
  sencillo = puntos[2] == puntos[3] && puntos[0] == puntos[1] && puntos[4] == puntos[5];
  const int tol = anchura / 2 + 1;
  // Only the three middle legs P1-P2, P2-P3 and P3-P4 can be grabbed; each
  // is tried along y, then along x.
  for (int k = 0; k < 3; ++k)
    for (bool horizontal : {false, true})
      if (TramoBajo(puntos[k + 1], puntos[k + 2], {x, y}, tol, horizontal)) return *banderas[k][horizontal] = true;
  return false;
}

void Cable::Modifica(int x, int y) {
  // The leg the last PasaPor found: the one next to end A, the middle one, or
  // the one next to end B (the first, read from the other end).
  const bool horizontal = tramo1Horizontal || tramo2Horizontal || tramo3Horizontal;
  const int puntero = horizontal ? y : x;
  if (tramo1Vertical || tramo1Horizontal)
    ArrastraTramo(Recorrido(puntos, false, horizontal), false, sencillo, puntero);
  else if (tramo2Vertical || tramo2Horizontal)
    ArrastraTramo(Recorrido(puntos, false, horizontal), true, sencillo, puntero);
  else if (tramo3Vertical || tramo3Horizontal)
    ArrastraTramo(Recorrido(puntos, true, horizontal), false, sencillo, puntero);
  else
    return;

  // Tidy the route so that collinear legs merge, re-finding the dragged leg
  // under its new point names after every step.
  Punto* p = puntos.data();
  if (Alineados(p[1], p[2], p[4])) {
    p[3] = p[4];
    p[2] = p[1];
    p[4] = p[5];
    p[1] = p[0];
    PasaPor(x, y);
  } else if (Alineados(p[1], p[2], p[3])) {
    p[2] = p[3];
    p[3] = p[4];
    p[4] = p[5];
    p[1] = p[0];
    PasaPor(x, y);
  }
  if (Alineados(p[2], p[3], p[4])) {
    p[3] = p[2];
    p[2] = p[1];
    p[4] = p[5];
    p[1] = p[0];
    PasaPor(x, y);
  }
}

// Draws from the current position towards the corner b, where the route
// turns towards c, cutting the corner by 3 pixels unless a leg there is short.
void Cable::Redondea(Lienzo& lienzo, const Punto& a, const Punto& b, const Punto& c) {
  if ((std::abs(a.x - b.x) < 7 && std::abs(a.y - b.y) < 7) || (std::abs(b.x - c.x) < 7 && std::abs(b.y - c.y) < 7)) {
    lienzo.LineaA(b.x, b.y);
    return;
  }
  // Written for a route arriving along y; one arriving along x is the same
  // with x and y swapped.
  const bool traspuesto = a.x != b.x;
  auto v = [traspuesto](Punto q) { return traspuesto ? Punto{q.y, q.x} : q; };
  const Punto A = v(a), B = v(b), C = v(c);
  const Punto antes = v({B.x, B.y < A.y ? B.y + 3 : B.y - 3});
  const Punto despues = v({C.x < B.x ? B.x - 3 : B.x + 3, B.y});
  lienzo.LineaA(antes.x, antes.y);
  lienzo.LineaA(despues.x, despues.y);
}

void Cable::Dibuja(Lienzo& lienzo) {
  const auto& p = puntos;
  auto traza = [&] {
    lienzo.MueveA(p[0].x, p[0].y);
    if (p[2] == p[3]) {
      Redondea(lienzo, p[0], p[2], p[5]);
    } else {
      for (int i = 0; i < 4; ++i) Redondea(lienzo, p[i], p[i + 1], p[i + 2]);
    }
    lienzo.LineaA(p[5].x, p[5].y);
  };
  lienzo.Lapiz(anchura, Rgb(0, 0, 0));
  traza();
  lienzo.Lapiz(anchura - 2, color);
  traza();
}
