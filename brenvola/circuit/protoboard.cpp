#include "brenvola/circuit/protoboard.h"

#include <string>

#include "plataforma/imagen.h"
#include "plataforma/lienzo.h"

namespace {

constexpr int kPaso = 13;     // hole pitch
constexpr int kSensible = 8;  // last offset of a hole's sensitive square in its cell
constexpr int kCentro = 4;    // offset of a hole's centre in its cell

// One block of holes: the left/top edge of its first cell, its size and the
// index of its first port; ports run down a column (terminal blocks) or along
// a row (rails).
struct Bloque {
  int izquierda, arriba, columnas, filas, primero;
  bool porColumnas;  // port = primero + filas·c + r, else primero + columnas·r + c
  int Indice(int c, int r) const { return porColumnas ? primero + filas * c + r : primero + columnas * r + c; }
};

constexpr Bloque kBloques[] = {
    {23, 62, 64, 5, 0, true},      // rows A..E
    {23, 153, 64, 5, 320, true},   // rows F..J
    {49, 10, 60, 2, 640, false},   // upper rails
    {49, 244, 60, 2, 760, false},  // lower rails
};

const Bloque& BloqueDe(int i) {
  if (i < 320) return kBloques[0];
  if (i < 640) return kBloques[1];
  if (i < 760) return kBloques[2];
  return kBloques[3];
}

}  // namespace

Protoboard::Protoboard() {
  tipo = kProtoboard;
  CreaPuertos(kPuertos);
  for (int i = 0; i < 640; ++i) puertos[static_cast<size_t>(i)].MiembroDeTira(i % 5, 5);
  for (int i = 640; i < kPuertos; ++i) puertos[static_cast<size_t>(i)].MiembroDeTira((i - 640) % 60, 60);
}

Punto Protoboard::CentroDePuerto(int i) {
  const Bloque& b = BloqueDe(i);
  const int j = i - b.primero;
  const int c = b.porColumnas ? j / b.filas : j % b.columnas;
  const int r = b.porColumnas ? j % b.filas : j / b.columnas;
  return {b.izquierda + kCentro + kPaso * c, b.arriba + kCentro + kPaso * r};
}

Puerto* Protoboard::PuertoEn(int x, int y) {
  const int u = x - esquinaX;
  const int v = y - esquinaY;
  for (const Bloque& b : kBloques) {
    const int p = u - b.izquierda;
    const int q = v - b.arriba;
    if (p < 0 || q < 0 || p > kPaso * (b.columnas - 1) + kSensible || q > kPaso * (b.filas - 1) + kSensible) continue;
    if (p % kPaso > kSensible || q % kPaso > kSensible) continue;
    const int c = p / kPaso;
    const int r = q / kPaso;
    centroX = esquinaX + b.izquierda + kCentro + kPaso * c;
    centroY = esquinaY + b.arriba + kCentro + kPaso * r;
    return &puertos[static_cast<size_t>(b.Indice(c, r))];
  }
  return nullptr;
}

void Protoboard::Dibuja(Lienzo& lienzo, Lienzo&) {
  if (imagenDeFondo == nullptr || imagenDeFondo->EsNula()) return;
  lienzo.Copia(esquinaX, esquinaY, *imagenDeFondo, 0, 0, anchura, altura);
}

bool Protoboard::MarcadorEn(int x, int y) {
  const int u = x - esquinaX;
  const int v = y - esquinaY;
  if (v < 132 || v > 143) return false;
  return (u >= 2 && u <= 12) || (u >= 864 && u <= 874);
}

void Protoboard::NodoBase(int n) {
  nodoBase = n;
  for (int c = 0; c < 64; ++c) {
    puertos[static_cast<size_t>(5 * c)].Nodo(n + c);
    puertos[static_cast<size_t>(320 + 5 * c)].Nodo(n + 64 + c);
  }
  for (int k = 0; k < 4; ++k) puertos[static_cast<size_t>(640 + 60 * k)].Nodo(n + 128 + k);
}

void Protoboard::TestDePuerto(Lienzo& lienzo, int i, bool nivel) {
  if (i < 0 || i >= numeroDePuertos) return;
  const Puerto& p = puertos[static_cast<size_t>(i)];
  const Punto centro = CentroDePuerto(i);
  std::string texto(1, nivel ? p.Estado() : p.Tipo());
  texto += ' ';
  lienzo.Texto(esquinaX + centro.x - kCentro, esquinaY + centro.y - kCentro - 3, texto);
}
