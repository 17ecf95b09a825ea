#include "brenvola/boards/tablero_de_siete_segmentos.h"

#include "plataforma/imagen.h"
#include "plataforma/lienzo.h"

namespace {
// Fill points of digit 0, segments a, b, c, d, e, f, g and the decimal point;
// each digit to the right adds 104 to x.
constexpr Punto kRellenos[8] = {{80, 13}, {100, 32}, {100, 70}, {80, 90}, {60, 70}, {60, 32}, {80, 50}, {110, 90}};
constexpr int kPasoDeDigito = 104;
}  // namespace

TableroDeSieteSegmentos::TableroDeSieteSegmentos() : pincelRojo(Rgb(255, 0, 0)) {
  tipo = kSieteSegmentos;
  CreaPuertos(kPuertos);
  for (int i = 0; i < kSegmentos; ++i) {
    puertos[i].MiembroDeTira(0, 1);
    puertos[i].TipoOriginal('E');
  }
  puertos[kPuertoVcc].MiembroDeTira(0, 1);
  puertos[kPuertoVcc].TipoOriginal('F');
  CreaSalidas(kSegmentos);
  for (int i = 0; i < kSegmentos; ++i) posicionesDeSalidas[i] = PuntoDeRelleno(i);
}

TableroDeSieteSegmentos::~TableroDeSieteSegmentos() = default;

Punto TableroDeSieteSegmentos::PuntoDeRelleno(int i) {
  const Punto p = kRellenos[i % 8];
  return {p.x + kPasoDeDigito * (i / 8), p.y};
}

Punto TableroDeSieteSegmentos::CentroDePuerto(int i) {
  if (i == kPuertoVcc) return {16, 27};
  return {37 + 13 * i, 123};
}

Puerto* TableroDeSieteSegmentos::PuertoEn(int x, int y) {
  const int a = x - esquinaX, b = y - esquinaY, e = a - 33;
  if (0 <= e && e <= 411 && 119 <= b && b <= 127 && e % 13 <= 9) {
    const int i = e / 13;
    centroX = esquinaX + 37 + 13 * i;
    centroY = esquinaY + 123;
    return &puertos[i];
  }
  if (12 <= a && a <= 20 && 23 <= b && b <= 31) {
    centroX = esquinaX + 16;
    centroY = esquinaY + 27;
    return &puertos[kPuertoVcc];
  }
  return nullptr;
}

void TableroDeSieteSegmentos::NodoBase(int n) {
  nodoBase = n;
  for (int i = 0; i < kPuertos; ++i) puertos[i].Nodo(n + i);
}

bool TableroDeSieteSegmentos::MarcadorEn(int x, int y) {
  const int a = x - esquinaX, b = y - esquinaY;
  return 232 <= a && a <= 246 && 0 <= b && b <= 6;
}

bool TableroDeSieteSegmentos::EstadoDeLed(int i) const {
  if (i < 0 || i >= kSegmentos) return false;
  const Puerto& vcc = puertos[kPuertoVcc];
  return vcc.Estado() == '1' && vcc.Tipo() == 'V' && puertos[i].Estado() == '0';
}

void TableroDeSieteSegmentos::Dibuja(Lienzo& lienzo, Lienzo&) {
  if (imagenDeFondo == nullptr) return;
  lienzo.Copia(esquinaX, esquinaY, *imagenDeFondo, 0, 0, anchura, altura);
  const bool habiaPincel = lienzo.TienePincel();
  const Color pincelAnterior = lienzo.ColorDePincel();
  lienzo.Pincel(pincelRojo);
  for (int i = 0; i < numeroDeSalidas; ++i)
    if (EstadoDeLed(i))
      lienzo.RellenaHastaNegro(esquinaX + posicionesDeSalidas[i].x, esquinaY + posicionesDeSalidas[i].y);
  if (habiaPincel)
    lienzo.Pincel(pincelAnterior);
  else
    lienzo.SinPincel();
}
