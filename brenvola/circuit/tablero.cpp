/*
 * Holds the behaviour every board shares: virtual operations that do nothing by default (no ports
 * found by point, no controls, nothing drawn), the setup of the port, control and lamp arrays, and
 * bounds-checked access to them. A concrete board creates its arrays with CreaPuertos,
 * CreaEntradas and CreaSalidas before Define places it, since Define calls the virtual NodoBase
 * that numbers the strips. Each count field is set in the same call that sizes its array, which
 * keeps the index checks below valid.
 */
#include "brenvola/circuit/tablero.h"

#include <algorithm>

Tablero::Tablero() = default;
Tablero::~Tablero() = default;

// A kind that overrides none of these has no ports, controls or lamps under any point, draws
// nothing and drives no net.
bool Tablero::Avanza50ms() { return false; }
Puerto* Tablero::PuertoEn(int, int) { return nullptr; }
Pulsacion Tablero::ClickIzquierdo(int, int) { return {}; }
void Tablero::Dibuja(Lienzo&, Lienzo&) {}
void Tablero::Transmite() {}
void Tablero::Conmuta() {}
bool Tablero::MarcadorEn(int, int) { return false; }
bool Tablero::EntradaEn(int, int) { return false; }
bool Tablero::SalidaEn(int, int) { return false; }
void Tablero::NodoBase(int) {}
void Tablero::TestDePuerto(Lienzo&, int, bool) {}

// NodoBase is virtual, so a derived board numbers its strips from `nodo` here; the ports must
// already exist.
void Tablero::Define(int x, int y, int ancho, int alto, int nodo, int id) {
  UbicaEn(x, y);
  anchura = ancho;
  altura = alto;
  NodoBase(nodo);
  Identificador(id);
}

// The background also overwrites the size, so whichever of Define and ImagenDeFondo runs last
// decides anchura and altura.
void Tablero::ImagenDeFondo(ImagenDiferida imagen, int ancho, int alto) {
  imagenDeFondo = imagen;
  anchura = ancho;
  altura = alto;
}

void Tablero::ImagenDeEntrada(ImagenDiferida imagen, int ancho, int alto) {
  imagenDeEntrada = imagen;
  anchoDeEntrada = ancho;
  altoDeEntrada = alto;
}

void Tablero::ImagenDeSalida(ImagenDiferida imagen, int ancho, int alto) {
  imagenDeSalida = imagen;
  anchoDeSalida = ancho;
  altoDeSalida = alto;
}

Puerto* Tablero::DireccionDePuerto(int i) {
  if (i < 0 || i >= numeroDePuertos) return nullptr;
  return &puertos[static_cast<size_t>(i)];
}

// Both the count and the vector length are checked, because CopiaEstadoDe can replace the vectors
// without touching the counts.
unsigned char Tablero::EstadoDeEntrada(int i) const {
  // A board may count controls it keeps no state for (the PLA board).
  if (i < 0 || i >= numeroDeEntradas || static_cast<size_t>(i) >= estadosDeEntradas.size()) return 0;
  return estadosDeEntradas[static_cast<size_t>(i)];
}

unsigned char Tablero::EstadoDeSalida(int i) const {
  if (i < 0 || i >= numeroDeSalidas || static_cast<size_t>(i) >= estadosDeSalidas.size()) return 0;
  return estadosDeSalidas[static_cast<size_t>(i)];
}

bool Tablero::EstaLimpio() const {
  for (int i = 0; i < numeroDePuertos; ++i)
    if (!puertos[static_cast<size_t>(i)].EstaLibre()) return false;
  return true;
}

// Ports whose original type is 'F' or 'E' pass nothing on; every other port hands its own type to
// the port it is joined to.
void Tablero::EnviaTipos() {
  for (int i = 0; i < numeroDePuertos; ++i) {
    Puerto& p = puertos[static_cast<size_t>(i)];
    const char t = p.TipoOriginal();
    if (t != 'F' && t != 'E') p.TipoDelSiguiente(t);
  }
}

// The grids are in board coordinates, so the corner is subtracted first and added back to the
// centre. With the corner at (100, 50), the point (112, 60) is looked up as (12, 10); a centre
// found at (10, 10) is stored as (110, 60).
Puerto* Tablero::PuertoEnTerminales(std::span<const Terminales> rejillas, int x, int y) {
  Punto centro{};
  const int i = ::PuertoEn(rejillas, x - esquinaX, y - esquinaY, centro);
  if (i < 0 || i >= numeroDePuertos) return nullptr;
  centroX = esquinaX + centro.x;
  centroY = esquinaY + centro.y;
  return &puertos[static_cast<size_t>(i)];
}

// Any earlier array is replaced. Each port starts with strip membership (0, 1) until the concrete
// board sets its own.
void Tablero::CreaPuertos(int n) {
  numeroDePuertos = n;
  puertos = std::make_unique<Puerto[]>(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    puertos[static_cast<size_t>(i)].Indice(i);
    puertos[static_cast<size_t>(i)].MiembroDeTira(0, 1);
  }
}

void Tablero::CreaEntradas(int n) {
  numeroDeEntradas = n;
  posicionesDeEntradas.assign(static_cast<size_t>(n), Punto{});
  dimensionesDeEntradas.assign(static_cast<size_t>(n), Dimension{});
  estadosDeEntradas.assign(static_cast<size_t>(n), 0);
}

void Tablero::CreaSalidas(int n) {
  numeroDeSalidas = n;
  posicionesDeSalidas.assign(static_cast<size_t>(n), Punto{});
  dimensionesDeSalidas.assign(static_cast<size_t>(n), Dimension{});
  estadosDeSalidas.assign(static_cast<size_t>(n), 0);
}

// Boards of different kinds copy nothing. The state vectors take `otro`'s sizes, but only the
// ports both arrays hold are copied.
void Tablero::CopiaEstadoDe(const Tablero& otro) {
  if (otro.tipo != tipo) return;
  estadosDeEntradas = otro.estadosDeEntradas;
  estadosDeSalidas = otro.estadosDeSalidas;
  const int n = std::min(numeroDePuertos, otro.numeroDePuertos);
  for (int i = 0; i < n; ++i) puertos[i] = otro.puertos[i];
}
