// Writes the example circuits shipped with Brenvola, built on the table the
// way a student would (boards from the menu, chips dropped on a breadboard,
// wires laid between free ports) and saved with the circuit file writer.
//   genera_ejemplos_brenvola CARPETA
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "brenvola/boards/geometrias.h"
#include "brenvola/boards/tablero_de_interruptores.h"
#include "brenvola/boards/tablero_de_leds.h"
#include "brenvola/boards/tablero_de_pulsadores.h"
#include "brenvola/boards/tablero_de_siete_segmentos.h"
#include "brenvola/boards/tablero_de_temporizadores.h"
#include "brenvola/mesa/archivo_circuito.h"
#include "brenvola/mesa/mesa.h"
#include "brenvola/mesa/operaciones.h"
#include "tests/circuito/montaje.h"

using namespace montaje;

namespace {

constexpr Color kRojo = Rgb(220, 0, 0);
constexpr Color kNegro = Rgb(0, 0, 0);
constexpr Color kAzul = Rgb(0, 0, 255);
constexpr Color kVerde = Rgb(0, 150, 0);

// ---- Routes ----
//
// Every wire runs in legs along x and y, chosen so that none crosses what a
// student must read or press (chip bodies with their labels, display digits,
// switch levers, push-buttons and lamps), none runs along another wire, and
// none passes over another wire's end. The shortest such route wins, fewest
// legs first among equals.

struct Tramo {
  Tablero* ta;
  Puerto* a;
  Tablero* tb;
  Puerto* b;
  Color color;
};

// A leg of a route, ends included.
struct Pierna {
  Punto a, b;
};

bool Vertical(const Pierna& p) { return p.a.x == p.b.x; }

// Half a wire's width plus a pixel of air.
constexpr int kHolgura = 4;
// Closest two parallel legs or a leg and another wire's end may come.
constexpr int kSeparacion = 6;

Zona Caja(const Pierna& p) {
  return {std::min(p.a.x, p.b.x), std::min(p.a.y, p.b.y), std::max(p.a.x, p.b.x), std::max(p.a.y, p.b.y)};
}

bool Solapan(const Zona& a, const Zona& b) {
  return a.izquierda <= b.derecha && b.izquierda <= a.derecha && a.arriba <= b.abajo && b.arriba <= a.abajo;
}

// What no wire may cross on the table as it stands.
std::vector<Zona> Prohibidas(const Mesa& mesa) {
  std::vector<Zona> zonas;
  constexpr int kPatilla = 5;  // the chip's pin tabs, over the holes
  for (int k = 0; k < mesa.componentes.Cuantos(); ++k) {
    const Componente& c = mesa.componentes[k];
    const Punto u = c.Ubicacion();
    zonas.push_back({u.x, u.y + kPatilla, u.x + c.Ancho() - 1, u.y + c.Alto() - 1 - kPatilla});
  }
  for (auto& t : mesa.tablero) {
    const int x = t->EsquinaX(), y = t->EsquinaY();
    auto hilera = [&](const Hilera& h) {
      for (int i = 0; i < h.cantidad; ++i) {
        const Zona z = h.ZonaDe(i);
        zonas.push_back({x + z.izquierda, y + z.arriba, x + z.derecha, y + z.abajo});
      }
    };
    switch (t->Tipo()) {
      case kInterruptores: hilera(geometria::Interruptores::kPalancas); break;
      case kPulsadores: hilera(geometria::Pulsadores::kBotones); break;
      case kLeds: hilera(geometria::Leds::kLamparas); break;
      case kSieteSegmentos:
        for (int d = 0; d < geometria::SieteSegmentos::kDigitos; ++d) {
          const Zona& m = geometria::SieteSegmentos::kMarcoDeDigito;
          const int dx = x + d * geometria::SieteSegmentos::kPasoDeDigito;
          zonas.push_back({dx + m.izquierda, y + m.arriba, dx + m.derecha, y + m.abajo});
        }
        break;
      default: break;
    }
  }
  return zonas;
}

class Enrutador {
 public:
  // `extremos`: the ends of every wire laid or to be laid.
  Enrutador(const Mesa& mesa, std::vector<Punto> extremos)
      : extremos_(std::move(extremos)), prohibidas_(Prohibidas(mesa)) {
    for (const Cable& c : mesa.cables.lista) Agrega(c);
    // The breadboards' blocks of holes: rows A to E and F to J.
    for (auto& t : mesa.tablero)
      if (t->Tipo() == kProtoboard)
        for (const Terminales& r : Protoboard::kTerminales) {
          const Zona z = r.Contorno();
          huecos_.push_back({t->EsquinaX() + z.izquierda, t->EsquinaY() + z.arriba, t->EsquinaX() + z.derecha,
                             t->EsquinaY() + z.abajo});
        }
  }

  // The route from a to b: its six points as the wire keeps them.
  std::array<Punto, 6> Ruta(Punto a, Punto b) const {
    std::vector<std::array<Punto, 6>> candidatas;
    // Two legs.
    candidatas.push_back({a, a, Punto{a.x, b.y}, Punto{a.x, b.y}, b, b});
    candidatas.push_back({a, a, Punto{b.x, a.y}, Punto{b.x, a.y}, b, b});
    // Three legs: along y, x, y through a lane y, or along x, y, x through a lane x.
    for (int y = kPaso; y < kAlto; y += kPaso) candidatas.push_back({a, a, Punto{a.x, y}, Punto{b.x, y}, b, b});
    for (int x = kPaso; x < kAncho; x += kPaso) candidatas.push_back({a, a, Punto{x, a.y}, Punto{x, b.y}, b, b});
    std::array<Punto, 6> mejor{};
    long largo = -1;
    auto prueba = [&](const std::array<Punto, 6>& r) {
      const long l = Largo(r);
      if ((largo < 0 || l < largo) && Valida(r, a, b)) {
        mejor = r;
        largo = l;
      }
    };
    for (const auto& r : candidatas) prueba(r);
    if (largo >= 0) return mejor;
    // Five legs: along y to y1, x to x2, y to y3, x to b, y to b.
    for (int y1 = kPaso; y1 < kAlto; y1 += kPaso)
      for (int x2 = kPaso; x2 < kAncho; x2 += kPaso)
        for (int y3 = kPaso; y3 < kAlto; y3 += kPaso)
          prueba({a, Punto{a.x, y1}, Punto{x2, y1}, Punto{x2, y3}, Punto{b.x, y3}, b});
    return mejor;
  }

  bool Encontrada(const std::array<Punto, 6>& r) const { return r[0] != r[5] || r[0] != Punto{}; }

  void Agrega(const Cable& c) {
    for (int k = 0; k < 5; ++k)
      if (c.P(k) != c.P(k + 1)) piernas_.push_back({c.P(k), c.P(k + 1)});
  }

 private:
  static constexpr int kPaso = 6;
  static constexpr int kAncho = 1000, kAlto = 700;

  // The route's length, a stretch over a breadboard's holes counting three
  // times: routes keep to the margins and the channel where they can.
  long Largo(const std::array<Punto, 6>& r) const {
    long l = 0;
    for (int k = 0; k < 5; ++k) {
      const Zona caja = Caja({r[k], r[k + 1]});
      l += (caja.derecha - caja.izquierda) + (caja.abajo - caja.arriba);
      for (const Zona& h : huecos_) {
        const Zona dentro{std::max(caja.izquierda, h.izquierda), std::max(caja.arriba, h.arriba),
                          std::min(caja.derecha, h.derecha), std::min(caja.abajo, h.abajo)};
        if (dentro.izquierda <= dentro.derecha && dentro.arriba <= dentro.abajo)
          l += 2 * ((dentro.derecha - dentro.izquierda) + (dentro.abajo - dentro.arriba));
      }
    }
    return l;
  }

  bool Valida(const std::array<Punto, 6>& r, Punto a, Punto b) const {
    for (int k = 0; k < 5; ++k) {
      const Pierna p{r[k], r[k + 1]};
      if (p.a == p.b) continue;
      if (p.a.x != p.b.x && p.a.y != p.b.y) return false;
      const Zona caja = Caja(p).Ampliada(kHolgura);
      for (const Zona& z : prohibidas_)
        if (Solapan(caja, z)) return false;
      // Over another wire's end (its own ends excepted).
      const Zona cerca = Caja(p).Ampliada(kSeparacion);
      for (Punto e : extremos_)
        if (e != a && e != b && cerca.Contiene(e.x, e.y)) return false;
      // Along another wire.
      for (const Pierna& o : piernas_)
        if (Vertical(o) == Vertical(p) && Solapan(cerca, Caja(o))) return false;
    }
    return true;
  }

  std::vector<Punto> extremos_;
  std::vector<Zona> prohibidas_;
  std::vector<Pierna> piernas_;
  std::vector<Zona> huecos_;
};

// The centre of a board's port, found as the window finds it: the point whose
// hit test answers that port.
bool CentroDePuerto(Tablero& t, const Puerto* puerto, Punto& centro) {
  for (int y = t.EsquinaY(); y < t.EsquinaY() + t.Altura(); ++y)
    for (int x = t.EsquinaX(); x < t.EsquinaX() + t.Anchura(); ++x)
      if (t.PuertoEn(x, y) == puerto) {
        centro = {t.CentroX(), t.CentroY()};
        return true;
      }
  return false;
}

// Lays every wire of a list, each on a route of its own.
bool TiendeTodos(Mesa& mesa, std::initializer_list<Tramo> tramos) {
  std::vector<std::pair<Punto, Punto>> centros;
  std::vector<Punto> extremos;
  for (const Cable& c : mesa.cables.lista) extremos.insert(extremos.end(), {c.P(0), c.P(5)});
  for (const Tramo& t : tramos) {
    Punto ca, cb;
    if (t.a == nullptr || t.b == nullptr || !CentroDePuerto(*t.ta, t.a, ca) || !CentroDePuerto(*t.tb, t.b, cb))
      return false;
    centros.emplace_back(ca, cb);
    extremos.insert(extremos.end(), {ca, cb});
  }
  Enrutador enrutador(mesa, extremos);
  size_t i = 0;
  for (const Tramo& t : tramos) {
    const auto [ca, cb] = centros[i++];
    const std::array<Punto, 6> ruta = enrutador.Ruta(ca, cb);
    if (!enrutador.Encontrada(ruta)) {
      std::fprintf(stderr, "cable %zu: sin recorrido de (%d, %d) a (%d, %d)\n", i - 1, ca.x, ca.y, cb.x, cb.y);
      return false;
    }
    Cable cable;
    cable.Color(t.color);
    cable.Inicia(t.ta->Identificador(), ca.x, ca.y);
    cable.Concluye(t.tb->Identificador(), cb.x, cb.y);
    for (int k = 0; k < 6; ++k) cable.P(k) = ruta[k];
    if (TiendeCable(mesa, t.a, t.b, cable) != Rechazo::Ninguno) return false;
    enrutador.Agrega(cable);
  }
  return true;
}

// The supply to the upper rails (upper row VCC, lower row GND), and the upper
// rails to the lower ones at the right end (lower row VCC, upper row GND).
bool AlimentaRieles(Mesa& mesa, Protoboard& p) {
  Tablero& f = *mesa.fuentedc;
  return TiendeTodos(mesa, {
      {&f, f.DireccionDePuerto(0), &p, p.DireccionDePuerto(RielSuperior(0, 0)), kRojo},
      {&f, f.DireccionDePuerto(4), &p, p.DireccionDePuerto(RielSuperior(1, 0)), kNegro},
      {&p, p.DireccionDePuerto(RielSuperior(0, 59)), &p, p.DireccionDePuerto(RielInferior(1, 59)), kRojo},
      {&p, p.DireccionDePuerto(RielSuperior(1, 57)), &p, p.DireccionDePuerto(RielInferior(0, 57)), kNegro},
  });
}

// Two switches into one gate of a 7408; its output lights LED 0.
bool CompuertaAnd(Mesa& mesa) {
  Protoboard& p = NuevaProtoboard(mesa, 130, 40);
  Tablero& llaves = *ColocaTablero(mesa, kInterruptores);
  llaves.UbicaEn(150, 420);
  Tablero& leds = *ColocaTablero(mesa, kLeds);
  leds.UbicaEn(450, 420);
  constexpr int kColumna = 10;  // pin 14 over row E, pin 1 over row F
  if (Enchufa(mesa, 7008, p, kColumna) < 0 || !AlimentaRieles(mesa, p)) return false;
  auto hueco = [&](int i) { return p.DireccionDePuerto(i); };
  return TiendeTodos(mesa, {
      {&p, hueco(Arriba(kColumna, 0)), &p, hueco(RielSuperior(0, 10)), kRojo},      // pin 14 to VCC
      {&p, hueco(Abajo(kColumna + 6, 4)), &p, hueco(RielInferior(0, 16)), kNegro},  // pin 7 to GND
      {&llaves, llaves.DireccionDePuerto(TableroDeInterruptores::kPuertoVcc), &p, hueco(RielInferior(1, 1)), kRojo},
      {&llaves, llaves.DireccionDePuerto(TableroDeInterruptores::kPuertoGnd), &p, hueco(RielInferior(0, 2)), kNegro},
      {&llaves, llaves.DireccionDePuerto(0), &p, hueco(Abajo(kColumna, 4)), kAzul},      // switch 0 to pin 1
      {&llaves, llaves.DireccionDePuerto(3), &p, hueco(Abajo(kColumna + 1, 3)), kAzul},  // switch 1 to pin 2
      {&p, hueco(Abajo(kColumna + 2, 4)), &leds, leds.DireccionDePuerto(0), kVerde},     // pin 3 to LED 0
      {&leds, leds.DireccionDePuerto(TableroDeLeds::kPuertoTierra), &p, hueco(RielInferior(0, 24)), kNegro},
  });
}

// A 74283 adding the 4-bit numbers A (switches 0 to 3) and B (switches 4
// to 7) with no carry in; LEDs 0 to 3 show the sum and LED 4 the carry out.
bool Sumador(Mesa& mesa) {
  Protoboard& p = NuevaProtoboard(mesa, 130, 40);
  Tablero& llaves = *ColocaTablero(mesa, kInterruptores);
  llaves.UbicaEn(150, 420);
  Tablero& leds = *ColocaTablero(mesa, kLeds);
  leds.UbicaEn(450, 420);
  constexpr int kColumna = 10;  // pin 16 over row E, pin 1 over row F
  if (Enchufa(mesa, 7283, p, kColumna) < 0 || !AlimentaRieles(mesa, p)) return false;
  auto hueco = [&](int i) { return p.DireccionDePuerto(i); };
  // Pins 1 to 8 run left to right under the channel, 9 to 16 right to left above it.
  auto pin = [&](int n) { return n <= 8 ? hueco(Abajo(kColumna + n - 1, 4)) : hueco(Arriba(kColumna + 16 - n, 0)); };
  auto llave = [&](int i) { return llaves.DireccionDePuerto(3 * i); };
  auto led = [&](int i) { return leds.DireccionDePuerto(i); };
  return TiendeTodos(mesa, {
      {&p, pin(16), &p, hueco(RielSuperior(0, 10)), kRojo},  // VCC
      {&p, pin(8), &p, hueco(RielInferior(0, 17)), kNegro},  // GND
      {&p, pin(7), &p, hueco(RielInferior(0, 16)), kNegro},  // carry in low
      {&llaves, llaves.DireccionDePuerto(TableroDeInterruptores::kPuertoVcc), &p, hueco(RielInferior(1, 1)), kRojo},
      {&llaves, llaves.DireccionDePuerto(TableroDeInterruptores::kPuertoGnd), &p, hueco(RielInferior(0, 2)), kNegro},
      {&llaves, llave(0), &p, pin(5), kAzul},   // A1
      {&llaves, llave(1), &p, pin(3), kAzul},   // A2
      {&llaves, llave(2), &p, pin(14), kAzul},  // A3
      {&llaves, llave(3), &p, pin(12), kAzul},  // A4
      {&llaves, llave(4), &p, pin(6), kAzul},   // B1
      {&llaves, llave(5), &p, pin(2), kAzul},   // B2
      {&llaves, llave(6), &p, pin(15), kAzul},  // B3
      {&llaves, llave(7), &p, pin(11), kAzul},  // B4
      {&p, pin(4), &leds, led(0), kVerde},      // sum 1
      {&p, pin(1), &leds, led(1), kVerde},      // sum 2
      {&p, pin(13), &leds, led(2), kVerde},     // sum 3
      {&p, pin(10), &leds, led(3), kVerde},     // sum 4
      {&p, pin(9), &leds, led(4), kVerde},      // carry out
      {&leds, leds.DireccionDePuerto(TableroDeLeds::kPuertoTierra), &p, hueco(RielInferior(0, 24)), kNegro},
  });
}

// A 7493 counting the clock board's fastest wave in binary: QA feeds the
// second stage's clock, both resets sit at ground, and LEDs 0 to 3 show QA
// to QD.
bool ContadorBinario(Mesa& mesa) {
  Protoboard& p = NuevaProtoboard(mesa, 130, 40);
  auto* reloj = static_cast<TableroDeTemporizadores*>(mesa.reloj);
  reloj->Muestra();
  Tablero& leds = *ColocaTablero(mesa, kLeds);
  leds.UbicaEn(450, 420);
  constexpr int kColumna = 10;  // pin 14 over row E, pin 1 over row F
  if (Enchufa(mesa, 7093, p, kColumna) < 0 || !AlimentaRieles(mesa, p)) return false;
  auto hueco = [&](int i) { return p.DireccionDePuerto(i); };
  // Pins 1 to 7 run left to right under the channel, 8 to 14 right to left above it.
  auto pin = [&](int n) { return n <= 7 ? hueco(Abajo(kColumna + n - 1, 4)) : hueco(Arriba(kColumna + 14 - n, 0)); };
  auto pin2 = [&](int n) { return n <= 7 ? hueco(Abajo(kColumna + n - 1, 3)) : hueco(Arriba(kColumna + 14 - n, 1)); };
  auto led = [&](int i) { return leds.DireccionDePuerto(i); };
  return TiendeTodos(mesa, {
      {&p, pin(5), &p, hueco(RielInferior(1, 14)), kRojo},    // VCC
      {&p, pin(10), &p, hueco(RielSuperior(1, 14)), kNegro},  // GND
      {&p, pin(2), &p, hueco(RielInferior(0, 11)), kNegro},   // R0(1)
      {&p, pin(3), &p, hueco(RielInferior(0, 12)), kNegro},   // R0(2)
      {&p, pin2(12), &p, pin(1), kAzul},                      // QA to CKB
      {reloj, reloj->DireccionDePuerto(TableroDeTemporizadores::kPuertoVcc), &p, hueco(RielInferior(1, 3)), kRojo},
      {reloj, reloj->DireccionDePuerto(TableroDeTemporizadores::kPuertoGnd), &p, hueco(RielInferior(0, 4)), kNegro},
      {reloj, reloj->DireccionDePuerto(0), &p, pin(14), kAzul},  // fastest wave to CKA
      {&p, pin(12), &leds, led(0), kVerde},                      // QA
      {&p, pin(9), &leds, led(1), kVerde},                       // QB
      {&p, pin(8), &leds, led(2), kVerde},                       // QC
      {&p, pin(11), &leds, led(3), kVerde},                      // QD
      {&leds, leds.DireccionDePuerto(TableroDeLeds::kPuertoTierra), &p, hueco(RielInferior(0, 24)), kNegro},
  });
}

// One JK flip-flop of a 7476 with J, K, preset and clear held high, so each
// press of push-button 0 (its clock) toggles it; LED 0 shows Q and LED 1 Q'.
bool Biestable(Mesa& mesa) {
  Protoboard& p = NuevaProtoboard(mesa, 130, 40);
  Tablero& botones = *ColocaTablero(mesa, kPulsadores);
  botones.UbicaEn(150, 420);
  Tablero& leds = *ColocaTablero(mesa, kLeds);
  leds.UbicaEn(450, 420);
  constexpr int kColumna = 10;  // pin 16 over row E, pin 1 over row F
  if (Enchufa(mesa, 7076, p, kColumna) < 0 || !AlimentaRieles(mesa, p)) return false;
  auto hueco = [&](int i) { return p.DireccionDePuerto(i); };
  auto pin = [&](int n) { return n <= 8 ? hueco(Abajo(kColumna + n - 1, 4)) : hueco(Arriba(kColumna + 16 - n, 0)); };
  auto led = [&](int i) { return leds.DireccionDePuerto(i); };
  return TiendeTodos(mesa, {
      {&p, pin(5), &p, hueco(RielInferior(1, 14)), kRojo},    // VCC
      {&p, pin(13), &p, hueco(RielSuperior(1, 13)), kNegro},  // GND
      {&p, pin(2), &p, hueco(RielInferior(1, 11)), kRojo},    // preset off
      {&p, pin(3), &p, hueco(RielInferior(1, 12)), kRojo},    // clear off
      {&p, pin(4), &p, hueco(RielInferior(1, 13)), kRojo},    // J high
      {&p, pin(16), &p, hueco(RielSuperior(0, 10)), kRojo},   // K high
      {&botones, botones.DireccionDePuerto(TableroDePulsadores::kPuertoVcc), &p, hueco(RielInferior(1, 1)), kRojo},
      {&botones, botones.DireccionDePuerto(TableroDePulsadores::kPuertoGnd), &p, hueco(RielInferior(0, 2)), kNegro},
      {&botones, botones.DireccionDePuerto(0), &p, pin(1), kAzul},  // button 0 to the clock
      {&p, pin(15), &leds, led(0), kVerde},                         // Q
      {&p, pin(14), &leds, led(1), kVerde},                         // Q'
      {&leds, leds.DireccionDePuerto(TableroDeLeds::kPuertoTierra), &p, hueco(RielInferior(0, 24)), kNegro},
  });
}

// A 7490 counting the clock board's fastest wave in BCD (QA feeds the
// second stage, every reset at ground) into a 7447 that lights the first
// digit of the seven-segment display.
bool ContadorDecimal(Mesa& mesa) {
  // The display above the breadboard, where the decoder's outputs reach it
  // from below without crossing a digit.
  Protoboard& p = NuevaProtoboard(mesa, 130, 190);
  auto* reloj = static_cast<TableroDeTemporizadores*>(mesa.reloj);
  reloj->UbicaEn(80, 540);
  reloj->Muestra();
  Tablero& display = *ColocaTablero(mesa, kSieteSegmentos);
  display.UbicaEn(420, 20);
  constexpr int kContador = 10;       // 7490: pin 14 over row E, pin 1 over row F
  constexpr int kDecodificador = 25;  // 7447: pin 16 over row E, pin 1 over row F
  if (Enchufa(mesa, 7090, p, kContador) < 0 || Enchufa(mesa, 7047, p, kDecodificador) < 0 || !AlimentaRieles(mesa, p)) return false;
  auto hueco = [&](int i) { return p.DireccionDePuerto(i); };
  // Pin n of a chip of `patas` pins at column c; `fila` counts away from the chip.
  auto pin = [&](int c, int patas, int n, int fila = 0) {
    const int mitad = patas / 2;
    return n <= mitad ? hueco(Abajo(c + n - 1, 4 - fila)) : hueco(Arriba(c + patas - n, fila));
  };
  auto contador = [&](int n, int fila = 0) { return pin(kContador, 14, n, fila); };
  auto decodificador = [&](int n) { return pin(kDecodificador, 16, n); };
  auto segmento = [&](int s) { return display.DireccionDePuerto(s); };
  return TiendeTodos(mesa, {
      {&p, contador(5), &p, hueco(RielInferior(1, 14)), kRojo},    // VCC
      {&p, contador(10), &p, hueco(RielSuperior(1, 14)), kNegro},  // GND
      {&p, contador(2), &p, hueco(RielInferior(0, 11)), kNegro},   // R0(1)
      {&p, contador(3), &p, hueco(RielInferior(0, 12)), kNegro},   // R0(2)
      {&p, contador(6), &p, hueco(RielInferior(0, 15)), kNegro},   // R9(1)
      {&p, contador(7), &p, hueco(RielInferior(0, 16)), kNegro},   // R9(2)
      {&p, contador(12, 1), &p, contador(1, 1), kAzul},            // QA to CKB
      {reloj, reloj->DireccionDePuerto(TableroDeTemporizadores::kPuertoVcc), &p, hueco(RielInferior(1, 3)), kRojo},
      {reloj, reloj->DireccionDePuerto(TableroDeTemporizadores::kPuertoGnd), &p, hueco(RielInferior(0, 4)), kNegro},
      {reloj, reloj->DireccionDePuerto(0), &p, contador(14), kAzul},   // fastest wave to CKA
      {&p, decodificador(16), &p, hueco(RielSuperior(0, 20)), kRojo},  // VCC
      {&p, decodificador(8), &p, hueco(RielInferior(0, 32)), kNegro},  // GND
      {&p, decodificador(3), &p, hueco(RielInferior(1, 27)), kRojo},   // lamp test off
      {&p, decodificador(5), &p, hueco(RielInferior(1, 29)), kRojo},   // ripple blanking off
      {&p, contador(12), &p, decodificador(7), kAzul},                 // QA to A
      {&p, contador(9), &p, decodificador(1), kAzul},                  // QB to B
      {&p, contador(8), &p, decodificador(2), kAzul},                  // QC to C
      {&p, contador(11), &p, decodificador(6), kAzul},                 // QD to D
      {&p, decodificador(13), &display, segmento(0), kVerde},          // a
      {&p, decodificador(12), &display, segmento(1), kVerde},          // b
      {&p, decodificador(11), &display, segmento(2), kVerde},          // c
      {&p, decodificador(10), &display, segmento(3), kVerde},          // d
      {&p, decodificador(9), &display, segmento(4), kVerde},           // e
      {&p, decodificador(15), &display, segmento(5), kVerde},          // f
      {&p, decodificador(14), &display, segmento(6), kVerde},          // g
      {&display, display.DireccionDePuerto(TableroDeSieteSegmentos::kPuertoVcc), &p, hueco(RielSuperior(0, 40)), kRojo},
  });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Uso: %s CARPETA\n", argv[0]);
    return 2;
  }
  const std::filesystem::path carpeta = argv[1];
  const std::map<std::string, std::function<bool(Mesa&)>> ejemplos = {
      {"compuerta_and.txt", CompuertaAnd},       {"sumador.txt", Sumador},
      {"contador_binario.txt", ContadorBinario}, {"biestable.txt", Biestable},
      {"contador_decimal.txt", ContadorDecimal},
  };
  for (const auto& [nombre, monta] : ejemplos) {
    Mesa mesa;
    InicializaMesa(mesa);
    if (!monta(mesa)) {
      std::fprintf(stderr, "%s: el circuito no se pudo montar\n", nombre.c_str());
      return 1;
    }
    std::ostringstream texto;
    EscribeCircuito(mesa, texto);
    std::ofstream archivo(carpeta / nombre, std::ios::binary | std::ios::trunc);
    archivo << texto.str();
    archivo.close();
    if (!archivo) {
      std::fprintf(stderr, "%s: no se pudo escribir\n", nombre.c_str());
      return 1;
    }
  }
  return 0;
}
