#include "brenvola/recursos/recursos.h"

#include <map>
#include <mutex>

#include "brenvola/recursos/dibujos.h"

namespace {

// Pictures are drawn once and shared by every table, whichever thread
// builds it; the map's entries never move, so a picture handed out stays put.
std::map<int, Imagen>& Cache() {
  static std::map<int, Imagen> cache;
  return cache;
}

std::mutex& Cerrojo() {
  static std::mutex cerrojo;
  return cerrojo;
}

Imagen Dibuja(int n) {
  switch (n) {
    case 1000: return DibujaMesa();
    case 1002: return DibujaProtoboard();
    case 1003: return DibujaTableroInterruptores();
    case 1004: return DibujaPalancaEncendida();
    case 1005: return DibujaTableroPulsadores();
    case 1006: return DibujaPulsadorPresionado();
    case 1007: return DibujaTableroLeds();
    case 1008: return DibujaLedEncendido();
    case 1009: return DibujaTableroReloj();
    case 1010: return DibujaFuenteDC();
    case 1012: return DibujaTableroSieteSegmentos();
    case 2001: return DibujaChip(14);
    case 2002: return DibujaMascaraChip(14);
    case 2003: return DibujaChip(16);
    case 2004: return DibujaMascaraChip(16);
    case 2005: return DibujaChip(18);
    case 2006: return DibujaMascaraChip(18);
    case 2007: return DibujaChip(20);
    case 2008: return DibujaMascaraChip(20);
    case 2009: return DibujaChip(24);
    case 2010: return DibujaMascaraChip(24);
    default:
      if (n >= 2400 && n <= 2406) return DibujaPLA(n);
      return Imagen();
  }
}

}  // namespace

const Imagen& CargaImagen(int numero) {
  const std::lock_guard<std::mutex> cerrado(Cerrojo());
  auto& cache = Cache();
  auto it = cache.find(numero);
  if (it == cache.end()) it = cache.emplace(numero, Dibuja(numero)).first;
  return it->second;
}

void LiberaImagenes() {
  const std::lock_guard<std::mutex> cerrado(Cerrojo());
  Cache().clear();
}

bool ImagenDibujada(int numero) {
  const std::lock_guard<std::mutex> cerrado(Cerrojo());
  return Cache().count(numero) != 0;
}
