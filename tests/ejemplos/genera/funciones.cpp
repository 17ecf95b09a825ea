// Writes the example functions shipped with Mapelio with the KDF writer.
//   genera_ejemplos_mapelio CARPETA
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "mapelio/nucleo/kdf.h"

namespace {

// A fixed date, so that writing the examples again gives the same bytes.
constexpr const char* kFecha = "01/09/2026 09:00:00";

// Segment a of a seven-segment display driven by a BCD digit abcd (a the most
// significant bit): lit for 0, 2, 3, 5, 6, 7, 8 and 9, dark for 1 and 4; the
// codes 10 to 15 never come and are don't cares.
Funcion SegmentoA() {
  Funcion f;
  f.NumVar(4);
  for (int m = 0; m < 16; ++m) f.Tabla(m, m >= 10 ? ENTRADA_X : (m == 1 || m == 4) ? ENTRADA_CERO : ENTRADA_UNO);
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Uso: %s CARPETA\n", argv[0]);
    return 2;
  }
  const std::filesystem::path ruta = std::filesystem::path(argv[1]) / "segmento_a.kdf";
  std::ofstream archivo(ruta, std::ios::binary | std::ios::trunc);
  if (!EscribeKDF(archivo, SegmentoA(), kFecha) || !(archivo.close(), archivo)) {
    std::fprintf(stderr, "%s: no se pudo escribir\n", ruta.c_str());
    return 1;
  }
  return 0;
}
