#include "brenvola/circuit/protoboard.h"

#include <string>

#include "plataforma/imagen.h"
#include "plataforma/lienzo.h"

Protoboard::Protoboard() {
  tipo = kProtoboard;
  CreaPuertos(kPuertos);
  for (int i = 0; i < 640; ++i) puertos[static_cast<size_t>(i)].MiembroDeTira(i % 5, 5);
  for (int i = 640; i < kPuertos; ++i) puertos[static_cast<size_t>(i)].MiembroDeTira((i - 640) % 60, 60);
}

Punto Protoboard::CentroDePuerto(int i) { return ::CentroDePuerto(kTerminales, i); }

Puerto* Protoboard::PuertoEn(int x, int y) { return PuertoEnTerminales(kTerminales, x, y); }

void Protoboard::Dibuja(Lienzo& lienzo, Lienzo&) {
  if (imagenDeFondo == nullptr || imagenDeFondo->EsNula()) return;
  lienzo.Copia(esquinaX, esquinaY, *imagenDeFondo, 0, 0, anchura, altura);
}

bool Protoboard::MarcadorEn(int x, int y) {
  for (const Zona& asa : kAsas)
    if (asa.Contiene(x - esquinaX, y - esquinaY)) return true;
  return false;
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
  lienzo.Texto(esquinaX + centro.x - Terminales::kCentro, esquinaY + centro.y - Terminales::kCentro - 3, texto);
}
