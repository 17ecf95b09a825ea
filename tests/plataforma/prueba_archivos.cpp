// Whole files read and written through the shared helper: hostile and unusual
// targets in a temporary folder.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <string>
#include <string_view>
#include <vector>

#include "plataforma/archivos.h"
#include "plataforma/archivos_prueba.h"
#include "tests/plataforma/carpeta_de_solo_lectura.h"
#include "tests/plataforma/disco_pequeno.h"
#include "tests/plataforma/nodo_de_dispositivo.h"
#include "tests/plataforma/nombres_en_bytes.h"
#include "tests/plataforma/tuberia.h"

namespace {

// Each test gets a fresh QTemporaryDir, which removes the folder and everything Qt can list in it
// when the fixture is destroyed. The Qt-based helpers below suit names valid in the local
// encoding; tests with names that are not UTF-8 use the byte helpers instead.
class Archivos : public ::testing::Test {
 protected:
  // Encodes with QFile::encodeName, so the functions under test receive the same bytes the system
  // uses for the name.
  std::string Ruta(const char* nombre) const { return QFile::encodeName(carpeta.filePath(nombre)).toStdString(); }

  // ASSERT_ macros in a void helper return only from the helper. A failed open or a short write
  // marks the test failed, but the caller goes on running.
  static void Escribe(const std::string& ruta, const std::string& texto) {
    QFile f(QFile::decodeName(ruta.c_str()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(texto.data(), static_cast<qint64>(texto.size())), static_cast<qint64>(texto.size()));
  }

  // "<no se abre>" is text no test writes, so an expected-contents check also fails when the file
  // is missing or unreadable.
  static std::string Contenido(const std::string& ruta) {
    QFile f(QFile::decodeName(ruta.c_str()));
    if (!f.open(QIODevice::ReadOnly)) return "<no se abre>";
    return f.readAll().toStdString();
  }

  // The mask 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type
  // bits, so the result compares directly with chmod modes such as 0640. stat follows links, so a
  // link reports its target's mode. On failure the zeroed struct yields 0.
  static mode_t Permisos(const std::string& ruta) {
    struct stat datos {};
    EXPECT_EQ(::stat(ruta.c_str(), &datos), 0);
    return datos.st_mode & 07777;
  }

  // The names in the folder, to see that a failed or finished save leaves no
  // temporary file behind.
  QStringList Nombres() const {
    // QDir::Hidden is needed so that dot-named temporaries such as ".c.txt.tmp" count.
    // QDir::System lists broken links, FIFOs and device nodes. Sorting by name keeps the
    // comparison with literal lists stable.
    return QDir(carpeta.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  }

  QTemporaryDir carpeta;
};

// The ten-byte file shows the limit is inclusive. Maximum 10 or 100 reads it; 9 gives
// DemasiadoGrande with no bytes; 0 rejects any non-empty file.
TEST_F(Archivos, LeeUnArchivoEnteroYRespetaElLimite) {
  const std::string ruta = Ruta("c.txt");
  Escribe(ruta, "0123456789");
  struct Caso {
    std::size_t maximo;
    Lectura resultado;
    std::string bytes;
  };
  const Caso casos[] = {
      {10, Lectura::Leido, "0123456789"},
      {100, Lectura::Leido, "0123456789"},
      {9, Lectura::DemasiadoGrande, ""},
      {0, Lectura::DemasiadoGrande, ""},
  };
  for (const Caso& c : casos) {
    const ArchivoLeido leido = LeeArchivo(ruta, c.maximo);
    EXPECT_EQ(leido.resultado, c.resultado) << c.maximo;
    EXPECT_EQ(leido.bytes, c.bytes) << c.maximo;
  }
  // An empty file fits even a limit of 0, so it still counts as Leido.
  Escribe(ruta, "");
  EXPECT_EQ(LeeArchivo(ruta, 0).resultado, Lectura::Leido);
}

// A symbolic link to a regular file is followed when reading.
TEST_F(Archivos, UnEnlaceAUnArchivoSeLee) {
  Escribe(Ruta("c.txt"), "dentro");
  ASSERT_TRUE(QFile::link(carpeta.filePath("c.txt"), carpeta.filePath("enlace.txt")));
  const ArchivoLeido leido = LeeArchivo(Ruta("enlace.txt"), 100);
  EXPECT_EQ(leido.resultado, Lectura::Leido);
  EXPECT_EQ(leido.bytes, "dentro");
}

// Each path is something other than a reachable regular file: a missing name, a folder, a dangling
// link, a path below a regular file, and the empty string. Each must give NoLegible with no bytes.
TEST_F(Archivos, LoQueNoEsUnArchivoNoSeLee) {
  ASSERT_TRUE(QDir(carpeta.path()).mkdir("carpeta"));
  ASSERT_TRUE(QFile::link(carpeta.filePath("no_existe"), carpeta.filePath("roto")));
  Escribe(Ruta("c.txt"), "x");
  std::vector<std::string> rutas = {Ruta("no_existe.txt"), Ruta("carpeta"), Ruta("roto"), Ruta("c.txt") + "/dentro",
                                    std::string()};
  // Device nodes of the test's own (made only as root), never the machine's.
  if (CreaNodo(Ruta("nulo"), kNulo)) rutas.push_back(Ruta("nulo"));
  if (CreaNodo(Ruta("ceros"), NumerosDeDispositivo{1, 5})) rutas.push_back(Ruta("ceros"));
  for (const std::string& ruta : rutas) {
    const ArchivoLeido leido = LeeArchivo(ruta, 1000);
    EXPECT_EQ(leido.resultado, Lectura::NoLegible) << ruta;
    EXPECT_TRUE(leido.bytes.empty()) << ruta;
  }
}

// Reading a FIFO, directly or through a link to it, must report NoLegible.
TEST_F(Archivos, UnaTuberiaSeRechazaSinEsperar) {
  GuardiaDeTuberia guardia(Ruta("tuberia"));
  ASSERT_TRUE(guardia.Creada());
  ASSERT_TRUE(QFile::link(carpeta.filePath("tuberia"), carpeta.filePath("enlace")));
  EXPECT_EQ(LeeArchivo(Ruta("tuberia"), 1000).resultado, Lectura::NoLegible);
  EXPECT_EQ(LeeArchivo(Ruta("enlace"), 1000).resultado, Lectura::NoLegible);
  EXPECT_FALSE(guardia.Termina());
}

// Three saves go to one path: plain text, text with an embedded NUL and CR LF, and empty text.
// Afterwards c.txt is the only entry, so no temporary survives a successful save.
TEST_F(Archivos, EscribeYReemplazaSinDejarTemporales) {
  const std::string ruta = Ruta("c.txt");
  ASSERT_TRUE(EscribeArchivo(ruta, "uno\n"));
  EXPECT_EQ(Contenido(ruta), "uno\n");
  // The explicit length 6 keeps the bytes after the NUL; the literal alone would stop at "dos".
  ASSERT_TRUE(EscribeArchivo(ruta, std::string("dos\0\r\n", 6)));
  EXPECT_EQ(Contenido(ruta), std::string("dos\0\r\n", 6));
  ASSERT_TRUE(EscribeArchivo(ruta, ""));
  EXPECT_EQ(Contenido(ruta), "");
  EXPECT_EQ(Nombres(), QStringList{"c.txt"});
}

// The same path is reused for each mode. Escribe rewrites the file and chmod sets the mode before
// each save, and the replaced file must keep that mode.
TEST_F(Archivos, LosPermisosDelArchivoSeConservan) {
  for (const mode_t modo : {0600, 0640, 0644, 0755}) {
    const std::string ruta = Ruta("c.txt");
    Escribe(ruta, "viejo");
    ASSERT_EQ(::chmod(ruta.c_str(), modo), 0);
    ASSERT_TRUE(EscribeArchivo(ruta, "nuevo"));
    EXPECT_EQ(Contenido(ruta), "nuevo");
    EXPECT_EQ(Permisos(ruta), modo) << std::oct << modo;
  }
}

// Saving through a link must write the target. The link stays a link, the target gets the new text
// and keeps 0600, and neither folder gains an entry.
TEST_F(Archivos, UnEnlaceSeGuardaEnElArchivoAlQueApunta) {
  ASSERT_TRUE(QDir(carpeta.path()).mkdir("real"));
  const std::string destino = Ruta("real/c.txt");
  Escribe(destino, "viejo");
  ASSERT_EQ(::chmod(destino.c_str(), 0600), 0);
  ASSERT_TRUE(QFile::link(carpeta.filePath("real/c.txt"), carpeta.filePath("enlace.txt")));

  ASSERT_TRUE(EscribeArchivo(Ruta("enlace.txt"), "nuevo"));
  EXPECT_TRUE(QFileInfo(carpeta.filePath("enlace.txt")).isSymLink());
  EXPECT_EQ(Contenido(destino), "nuevo");
  EXPECT_EQ(Permisos(destino), 0600u);
  EXPECT_EQ(Nombres(), (QStringList{"enlace.txt", "real"}));
  // QDir::Hidden here also catches dot-named temporaries left in real/.
  EXPECT_EQ(QDir(carpeta.filePath("real")).entryList(QDir::Files | QDir::Hidden), QStringList{"c.txt"});
}

TEST_F(Archivos, UnEnlacePlantadoConNombreDeTemporalNoSeSigue) {
  // Names a save might use for its temporary file, each a link to a victim.
  const std::string victima = Ruta("victima.txt");
  Escribe(victima, "intacta");
  const std::string ruta = Ruta("c.txt");
  Escribe(ruta, "viejo");
  // All five names are links to victima.txt. After the save, victima.txt must still read "intacta"
  // and each name must still be a link, so the save neither wrote through them nor replaced them.
  const char* plantados[] = {"c.txt.tmp~", "c.txt.tmp", "c.txt.tmp0", ".c.txt.tmp", "c.txt~"};
  for (const char* nombre : plantados)
    ASSERT_TRUE(QFile::link(carpeta.filePath("victima.txt"), carpeta.filePath(nombre)));

  ASSERT_TRUE(EscribeArchivo(ruta, "nuevo"));
  EXPECT_EQ(Contenido(ruta), "nuevo");
  EXPECT_EQ(Contenido(victima), "intacta");
  for (const char* nombre : plantados) EXPECT_TRUE(QFileInfo(carpeta.filePath(nombre)).isSymLink()) << nombre;
}

TEST_F(Archivos, UnFalloDeEscrituraDejaElArchivoViejo) {
  const std::string ruta = Ruta("c.txt");
  Escribe(ruta, "viejo");
  {
    // While this object lives, both replacing c.txt and creating otro.txt must fail. Afterwards
    // c.txt still reads "viejo" and no partial otro.txt or temporary remains.
    FalloDeEscrituraSimulado fallo;
    EXPECT_FALSE(EscribeArchivo(ruta, "nuevo"));
    EXPECT_FALSE(EscribeArchivo(Ruta("otro.txt"), "nuevo"));
  }
  EXPECT_EQ(Contenido(ruta), "viejo");
  EXPECT_EQ(Nombres(), QStringList{"c.txt"});
  EXPECT_TRUE(EscribeArchivo(ruta, "nuevo"));  // the failure ends with its scope
}

// The save must fail while the folder is 0500. Contenido runs inside the scope because read access
// remains. The listing runs after the scope, once the folder is 0700 again.
TEST_F(Archivos, UnaCarpetaDeSoloLecturaDejaElArchivoViejo) {
  const std::string ruta = Ruta("c.txt");
  Escribe(ruta, "viejo");
  {
    CarpetaDeSoloLectura soloLectura(carpeta.path());
    ASSERT_TRUE(soloLectura.Vale());
    EXPECT_FALSE(EscribeArchivo(ruta, "nuevo"));
    EXPECT_EQ(Contenido(ruta), "viejo");
  }
  EXPECT_EQ(Nombres(), QStringList{"c.txt"});
}

TEST_F(Archivos, LoQueNoEsUnArchivoNoSeReemplaza) {
  ASSERT_TRUE(QDir(carpeta.path()).mkdir("carpeta"));
  // mkfifo is called directly: the FIFO is only a target here, never opened by the test.
  ASSERT_EQ(::mkfifo(Ruta("tuberia").c_str(), 0600), 0);
  Escribe(Ruta("c.txt"), "viejo");
  // The cases are a folder, a FIFO, a path below a regular file, a path in a missing folder, and
  // the empty path. Every save must fail and leave the three entries unchanged.
  for (const std::string& ruta :
       {Ruta("carpeta"), Ruta("tuberia"), Ruta("c.txt") + "/x", Ruta("no_existe/c.txt"), std::string()})
    EXPECT_FALSE(EscribeArchivo(ruta, "nuevo")) << ruta;
  EXPECT_TRUE(QFileInfo(carpeta.filePath("carpeta")).isDir());
  struct stat datos {};
  ASSERT_EQ(::lstat(Ruta("tuberia").c_str(), &datos), 0);
  EXPECT_TRUE(S_ISFIFO(datos.st_mode));
  EXPECT_EQ(Contenido(Ruta("c.txt")), "viejo");
  EXPECT_EQ(Nombres(), (QStringList{"c.txt", "carpeta", "tuberia"}));
}

TEST_F(Archivos, UnDispositivoNiUnEnlaceAElSeReemplazan) {
  // mknod succeeds only as root, so without root the test skips rather than fails.
  if (!CreaNodo(Ruta("lleno"), kLleno) || !CreaNodo(Ruta("nulo"), kNulo))
    GTEST_SKIP() << "crear nodos de dispositivo requiere ser root";
  ASSERT_TRUE(QFile::link(carpeta.filePath("lleno"), carpeta.filePath("enlace_lleno")));
  ASSERT_TRUE(QFile::link(carpeta.filePath("nulo"), carpeta.filePath("enlace_nulo")));
  for (const char* nombre : {"lleno", "nulo", "enlace_lleno", "enlace_nulo"})
    EXPECT_FALSE(EscribeArchivo(Ruta(nombre), "nuevo")) << nombre;
  // EsElNodo uses lstat, so it confirms each node is still the same character device and was not
  // replaced by a regular file.
  EXPECT_TRUE(EsElNodo(Ruta("lleno"), kLleno));
  EXPECT_TRUE(EsElNodo(Ruta("nulo"), kNulo));
  EXPECT_EQ(QFileInfo(carpeta.filePath("enlace_lleno")).symLinkTarget(), carpeta.filePath("lleno"));
  EXPECT_EQ(QFileInfo(carpeta.filePath("enlace_nulo")).symLinkTarget(), carpeta.filePath("nulo"));
  EXPECT_EQ(Nombres(), (QStringList{"enlace_lleno", "enlace_nulo", "lleno", "nulo"}));
}

TEST_F(Archivos, UnDiscoLlenoDejaElArchivoViejoYLoDice) {
  DiscoPequeno disco(carpeta.filePath("disco"));
  if (!disco.Vale()) GTEST_SKIP() << disco.Motivo();
  const std::string ruta = Ruta("disco/c.txt");
  Escribe(ruta, "contenido anterior\n");
  ASSERT_TRUE(disco.Llena());
  EXPECT_FALSE(EscribeArchivo(ruta, "contenido nuevo\n"));
  EXPECT_FALSE(EscribeArchivo(Ruta("disco/otro.txt"), "nuevo"));
  EXPECT_FALSE(EscribeArchivo(ruta, std::string(100000, 'x')));
  EXPECT_EQ(Contenido(ruta), "contenido anterior\n");
  // QDir::Hidden is needed for ".relleno" to appear in the listing.
  EXPECT_EQ(QDir(carpeta.filePath("disco")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{".relleno", "c.txt"}));
}

TEST_F(Archivos, UnNombreQueNoEsUtf8SeLeeYSeReemplazaConSusBytes) {
  const std::string enBytes = QFile::encodeName(carpeta.path()).toStdString();
  // The fixture's folder is built before the test body, so this object is destroyed first. It
  // unlinks the non-UTF-8 names before QTemporaryDir, which cannot list them, removes the folder.
  const prueba::VaciadoAlFinal vaciado(enBytes);
  const std::string nombre = prueba::NombreNoUtf8(".txt");
  const std::string ruta = enBytes + "/" + nombre;
  ASSERT_TRUE(prueba::EscribeBytes(ruta, "viejo"));
  // A mode other than the creation mode 0644, so keeping it proves the save copied the mode.
  ASSERT_EQ(::chmod(ruta.c_str(), 0640), 0);
  const ArchivoLeido leido = LeeArchivo(ruta, 100);
  EXPECT_EQ(leido.resultado, Lectura::Leido);
  EXPECT_EQ(leido.bytes, "viejo");
  ASSERT_TRUE(EscribeArchivo(ruta, "nuevo"));
  EXPECT_EQ(prueba::LeeBytes(ruta), "nuevo");
  EXPECT_EQ(Permisos(ruta), 0640u);
  // Through a link whose name is not UTF-8 either.
  const std::string enlace = enBytes + "/" + prueba::NombreNoUtf8(".enlace");
  // The link's target is the bare name, so it resolves inside the same folder.
  ASSERT_EQ(::symlink(nombre.c_str(), enlace.c_str()), 0);
  ASSERT_TRUE(EscribeArchivo(enlace, "otro"));
  EXPECT_EQ(prueba::LeeBytes(ruta), "otro");
  // Both names share 0xFF 0xFE and a dot, then differ at 'e' against 't', so the sorted list puts
  // ".enlace" first. Exactly two entries means no temporary remained.
  EXPECT_EQ(prueba::NombresEnBytes(enBytes), (std::vector<std::string>{prueba::NombreNoUtf8(".enlace"), nombre}));
}

TEST(Extension, EsLoQueSigueAlUltimoPuntoDelNombre) {
  // Only the last path component counts: "/a.b/f" gives "" because the dot belongs to the folder.
  // "f." gives "", ".kdf" gives "kdf", case is kept ("PNG"), and non-UTF-8 bytes before the dot do
  // not matter.
  const std::pair<std::string_view, std::string_view> casos[] = {
      {"/a/f.kdf", "kdf"}, {"f", ""},        {"f.", ""},           {"/a.b/f", ""},  {"a.b/f", ""},
      {".kdf", "kdf"},     {"f.tar.gz", "gz"}, {"/a/\xff\xfe.PNG", "PNG"}, {"", ""},
  };
  for (const auto& [ruta, extension] : casos) EXPECT_EQ(Extension(ruta), extension) << ruta;
}

}  // namespace
