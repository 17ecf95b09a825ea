// The example functions shipped with the program: every file is a KDF file
// the program accepts, and each holds the function its name says.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "mapelio/nucleo/kdf.h"
#include "plataforma/archivos.h"

namespace fs = std::filesystem;

namespace {

// Opens a file as "Abrir" does: read the fields, check them, apply them.
bool LeeCampos(const fs::path& ruta, CamposKDF& campos) {
  const ArchivoLeido archivo = LeeArchivo(ruta.string(), kTamanoMaximoKDF);
  if (archivo.resultado != Lectura::Leido) return false;
  campos = LeeCamposKDF(archivo.bytes);
  return true;
}

bool Abre(const fs::path& ruta, Funcion& f) {
  CamposKDF campos;
  return LeeCampos(ruta, campos) && AplicaKDF(campos, f);
}

TEST(EjemplosKdf, EveryExampleIsAcceptedAndWrittenBackUnchanged) {
  int cuantos = 0;
  for (const auto& e : fs::directory_iterator(CARPETA_EJEMPLOS)) {
    if (!e.is_regular_file()) continue;
    SCOPED_TRACE(e.path().filename().string());
    EXPECT_EQ(e.path().extension(), ".kdf");
    Funcion f;
    ASSERT_TRUE(Abre(e.path(), f));
    // Saved again, only the date line may differ: the file holds every entry as written.
    CamposKDF original, otraVez;
    ASSERT_TRUE(LeeCampos(e.path(), original));
    otraVez = LeeCamposKDF(TextoKDF(f, original.fechaHora));
    EXPECT_EQ(otraVez.tabla, original.tabla);
    EXPECT_EQ(otraVez.crc, original.crc);
    ++cuantos;
  }
  EXPECT_GE(cuantos, 1);
}

TEST(EjemplosKdf, SegmentAOfABcdDisplay) {
  Funcion f;
  ASSERT_TRUE(Abre(fs::path(CARPETA_EJEMPLOS) / "segmento_a.kdf", f));
  ASSERT_EQ(f.NumVar(), 4);
  for (int m = 0; m < 16; ++m) {
    const Entrada esperada = m >= 10 ? ENTRADA_X : (m == 1 || m == 4) ? ENTRADA_CERO : ENTRADA_UNO;
    EXPECT_EQ(f.Tabla(m), esperada) << m;
  }
}

}  // namespace
