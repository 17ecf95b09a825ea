// Brenvola's circuit files on hostile and unusual paths, through its menu
// commands with the dialogs hooked, and circuit files named on the command
// line.
#include <sys/stat.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <vector>

#include "plataforma/archivos_prueba.h"
#include "plataforma/ordenes_qt.h"
#include "tests/brenvola_app/banco.h"
#include "tests/plataforma/carpeta_de_solo_lectura.h"
#include "tests/plataforma/disco_pequeno.h"
#include "tests/plataforma/nodo_de_dispositivo.h"
#include "tests/plataforma/nombres_en_bytes.h"
#include "tests/plataforma/tuberia.h"
#include "tests/comun/programa_sin_pantalla.h"

namespace {

using namespace banco;

// The window title when no file is named. Rejected opens and failed reads must leave the title at
// this value.
constexpr const char* kTitulo = "Brenvola 0.9.7";
// Comparisons with these messages are exact, so the run of spaces must match what the program
// shows.
const std::vector<std::string> kNoSeAlmacena = {"El archivo no puede               ser almacenado.",
                                                "Error en el almacenamiento del circuito."};
const std::vector<std::string> kNoSeLee = {"Error en la lectura del archivo."};

// On an open failure this returns a marker text instead of an empty string, so a missing file can
// never match expected contents.
std::string Contenido(const std::string& ruta) {
  QFile f(QFile::decodeName(ruta.c_str()));
  if (!f.open(QIODevice::ReadOnly)) return "<no se abre>";
  return f.readAll().toStdString();
}

// An ASSERT here returns only from this helper. A failed open is recorded, but the calling test
// goes on.
void Escribe(const std::string& ruta, const std::string& texto) {
  QFile f(QFile::decodeName(ruta.c_str()));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(texto.data(), static_cast<qint64>(texto.size()));
}

// Keeps the permission, setuid, setgid and sticky bits. If stat fails, the failure is recorded and
// the zeroed struct makes the result 0.
mode_t Permisos(const std::string& ruta) {
  struct stat datos {};
  EXPECT_EQ(::stat(ruta.c_str(), &datos), 0);
  return datos.st_mode & 07777;
}

// Each test gets its own temporary folder, which goes away together with the fixture.
class ArchivosBrenvola : public BancoTest {
 protected:
  void SetUp() override {
    BancoTest::SetUp();
    ASSERT_TRUE(carpeta.isValid());
  }
  // Gives the path as local 8-bit bytes, the form in which the program receives file names.
  std::string Ruta(const char* nombre) const { return QFile::encodeName(carpeta.filePath(nombre)).toStdString(); }

  // Saves the table under `ruta` with "Almacenar en...".
  void AlmacenaEn(const std::string& ruta) {
    // The hooked dialog's answer must be queued before the command runs, because the command
    // consumes it.
    dialogos.archivos.push_back(ruta);
    Orden(kOrdenAlmacenarEn);
  }
  // Adds a board, so the table differs from what was saved, and saves it
  // under its current name with "Almacenar".
  void ModificaYAlmacena() {
    // The dialog calls are cleared after the board is placed, so afterwards only the messages of
    // this save are seen.
    Coloca(kOrdenLeds);
    dialogos.llamadas.clear();
    Orden(kOrdenAlmacenar);
  }
  // A saved circuit of three boards, as a file's text.
  std::string CircuitoGuardado() {
    // The file is removed and a new circuit started. The caller gets only the text, with nothing
    // left on disk or on the table. A new table holds two boards, so adding the LED board gives
    // three.
    Coloca(kOrdenLeds);
    AlmacenaEn(Ruta("modelo.txt"));
    const std::string texto = Contenido(Ruta("modelo.txt"));
    QFile::remove(carpeta.filePath("modelo.txt"));
    Orden(kOrdenNuevo);
    dialogos.llamadas.clear();
    return texto;
  }

  QTemporaryDir carpeta;
};

// Saving again must keep the file's 0600 mode. A save to a symlink must write the target's
// contents while the link stays a link, and the title must show the link's path.
TEST_F(ArchivosBrenvola, GuardarConservaLosPermisosYGuardaAtravesDelEnlace) {
  AlmacenaEn(Ruta("c.txt"));
  ASSERT_EQ(::chmod(Ruta("c.txt").c_str(), 0600), 0);
  ModificaYAlmacena();
  EXPECT_TRUE(TextosDeMensajes().empty());
  EXPECT_EQ(Permisos(Ruta("c.txt")), 0600u);
  // The board count sits on a line of its own, so "\n3\n" finds three boards.
  EXPECT_NE(Contenido(Ruta("c.txt")).find("\n3\n"), std::string::npos) << "three boards saved";

  ASSERT_TRUE(QFile::link(carpeta.filePath("c.txt"), carpeta.filePath("enlace.txt")));
  AlmacenaEn(Ruta("enlace.txt"));
  ModificaYAlmacena();
  EXPECT_TRUE(TextosDeMensajes().empty());
  EXPECT_TRUE(QFileInfo(carpeta.filePath("enlace.txt")).isSymLink());
  EXPECT_EQ(Permisos(Ruta("c.txt")), 0600u);
  EXPECT_NE(Contenido(Ruta("c.txt")).find("\n4\n"), std::string::npos) << "four boards saved through the link";
  EXPECT_EQ(ventana->windowTitle(), carpeta.filePath("enlace.txt"));
}

// Links to a victim file are planted under names a temporary file might take next to c.txt. The
// save must follow none of them.
TEST_F(ArchivosBrenvola, UnEnlacePlantadoJuntoAlArchivoNoSeSigue) {
  Escribe(Ruta("victima.txt"), "intacta");
  for (const char* nombre : {"c.txt.tmp~", "c.txt.tmp", "c.txt.tmp0", "c.txt.tmp123456"})
    ASSERT_TRUE(QFile::link(carpeta.filePath("victima.txt"), carpeta.filePath(nombre)));
  AlmacenaEn(Ruta("c.txt"));
  ModificaYAlmacena();
  EXPECT_TRUE(TextosDeMensajes().empty());
  EXPECT_EQ(Contenido(Ruta("victima.txt")), "intacta");
  // rfind starting at position 0 only matches at the very start, so this checks that the file
  // begins with the version line.
  EXPECT_EQ(Contenido(Ruta("c.txt")).rfind("Version 0.9.7", 0), 0u);
}

TEST_F(ArchivosBrenvola, UnFalloAlGuardarSeAvisaYElArchivoAnteriorSigue) {
  AlmacenaEn(Ruta("c.txt"));
  const std::string antes = Contenido(Ruta("c.txt"));
  {
    // The simulated failure lasts only for this block. Everything after it, including the reads of
    // c.txt, runs with normal writes.
    FalloDeEscrituraSimulado fallo;
    ModificaYAlmacena();
  }
  EXPECT_EQ(TextosDeMensajes(), kNoSeAlmacena);
  EXPECT_EQ(dialogos.Mensajes()[0].titulo, "Error de archivos");
  EXPECT_EQ(Contenido(Ruta("c.txt")), antes);
  EXPECT_TRUE(doc.bModificado);
  // Hidden files are listed too, so a leftover temporary file would appear here.
  EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"c.txt"});
}

// Saves and exports are aimed at device nodes, both directly and through links to them. Nothing
// may be written. The circuit stays new, the nodes and links stay as they were, and no other entry
// appears.
TEST_F(ArchivosBrenvola, NadaSeGuardaSobreUnDispositivoNiAtravesDeUnEnlaceAEl) {
  if (!CreaNodo(Ruta("lleno"), kLleno) || !CreaNodo(Ruta("nulo"), kNulo))
    GTEST_SKIP() << "crear nodos de dispositivo requiere ser root";
  ASSERT_TRUE(QFile::link(carpeta.filePath("lleno"), carpeta.filePath("lleno.txt")));
  ASSERT_TRUE(QFile::link(carpeta.filePath("nulo"), carpeta.filePath("nulo.png")));
  struct Caso {
    int orden;
    const char* nombre;
    std::vector<std::string> mensajes;
  };
  const std::vector<std::string> noSeGraba = {"El archivo no puede               ser almacenado.",
                                              "Error en la grabación del nuevo circuito."};
  const std::vector<std::string> noSeExporta = {"La imagen no pudo ser almacenada."};
  const Caso casos[] = {
      {kOrdenAlmacenarEn, "lleno.txt", noSeGraba}, {kOrdenAlmacenarEn, "nulo", noSeGraba},
      {kOrdenExportarImagen, "nulo.png", noSeExporta}, {kOrdenExportarImagen, "nulo", noSeExporta},
      {kOrdenExportarImagen, "lleno.txt", noSeExporta},
  };
  for (const Caso& c : casos) {
    dialogos.llamadas.clear();
    dialogos.archivos.push_back(Ruta(c.nombre));
    Orden(c.orden);
    EXPECT_EQ(TextosDeMensajes(), c.mensajes) << c.nombre;
  }
  EXPECT_TRUE(doc.bEsNuevo);
  EXPECT_TRUE(EsElNodo(Ruta("lleno"), kLleno));
  EXPECT_TRUE(EsElNodo(Ruta("nulo"), kNulo));
  EXPECT_EQ(QFileInfo(carpeta.filePath("lleno.txt")).symLinkTarget(), carpeta.filePath("lleno"));
  EXPECT_EQ(QFileInfo(carpeta.filePath("nulo.png")).symLinkTarget(), carpeta.filePath("nulo"));
  // System is included so that the device nodes themselves are listed.
  EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            (QStringList{"lleno", "lleno.txt", "nulo", "nulo.png"}));
}

// After the disk is filled, each of "Almacenar", "Almacenar en" and the image export must report
// its own message. The earlier file, the earlier image and the title must all stay unchanged, and
// no new entry may appear in the folder.
TEST_F(ArchivosBrenvola, UnDiscoLlenoSeAvisaYConservaLosArchivosAnteriores) {
  DiscoPequeno disco(carpeta.filePath("disco"));
  if (!disco.Vale()) GTEST_SKIP() << disco.Motivo();
  AlmacenaEn(Ruta("disco/c.txt"));
  ASSERT_TRUE(TextosDeMensajes().empty());
  const std::string antes = Contenido(Ruta("disco/c.txt"));
  Escribe(Ruta("disco/mesa.png"), "imagen anterior");
  ASSERT_TRUE(disco.Llena());

  ModificaYAlmacena();
  EXPECT_EQ(TextosDeMensajes(), kNoSeAlmacena);
  EXPECT_TRUE(doc.bModificado);
  dialogos.llamadas.clear();
  AlmacenaEn(Ruta("disco/c.txt"));
  EXPECT_EQ(TextosDeMensajes(), (std::vector<std::string>{"El archivo no puede               ser almacenado.",
                                                          "Error en la grabación del nuevo circuito."}));
  EXPECT_TRUE(doc.bModificado);
  dialogos.llamadas.clear();
  dialogos.archivos.push_back(Ruta("disco/mesa.png"));
  Orden(kOrdenExportarImagen);
  EXPECT_EQ(TextosDeMensajes(), std::vector<std::string>{"La imagen no pudo ser almacenada."});

  EXPECT_EQ(Contenido(Ruta("disco/c.txt")), antes);
  EXPECT_EQ(Contenido(Ruta("disco/mesa.png")), "imagen anterior");
  EXPECT_EQ(ventana->windowTitle(), carpeta.filePath("disco/c.txt"));
  EXPECT_EQ(QDir(carpeta.filePath("disco")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{".relleno", "c.txt", "mesa.png"}));
}

// A cancelled dialog (nullopt) and a folder that does not exist must both leave the circuit's name
// and title on c.txt, so a later "Almacenar" still writes there.
TEST_F(ArchivosBrenvola, UnAlmacenarEnSinExitoConservaElNombreDelCircuito) {
  AlmacenaEn(Ruta("c.txt"));
  struct Caso {
    const char* como;
    std::optional<std::string> elegido;
    std::vector<std::string> mensajes;
  };
  const Caso casos[] = {
      {"cancelled", std::nullopt,
       {"El nuevo circuito no fue almacenado.", "Error en la grabación del nuevo circuito."}},
      {"failed", Ruta("no_existe/d.txt"),
       {"El archivo no puede               ser almacenado.", "Error en la grabación del nuevo circuito."}},
  };
  // The saved table holds the two boards of a new circuit. Each case adds one, so the file must
  // show 3 after the first case and 4 after the second.
  int tableros = 2;
  for (const Caso& c : casos) {
    Coloca(kOrdenLeds);
    ++tableros;
    dialogos.llamadas.clear();
    dialogos.archivos.push_back(c.elegido);
    Orden(kOrdenAlmacenarEn);
    EXPECT_EQ(TextosDeMensajes(), c.mensajes) << c.como;
    EXPECT_EQ(ventana->windowTitle(), carpeta.filePath("c.txt")) << c.como;
    EXPECT_TRUE(doc.bModificado) << c.como;
    // "Almacenar" still saves to the circuit's file.
    dialogos.llamadas.clear();
    Orden(kOrdenAlmacenar);
    EXPECT_TRUE(TextosDeMensajes().empty()) << c.como;
    EXPECT_FALSE(doc.bModificado) << c.como;
    EXPECT_NE(Contenido(Ruta("c.txt")).find("\n" + std::to_string(tableros) + "\n"), std::string::npos) << c.como;
  }
  EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"c.txt"});
}

TEST_F(ArchivosBrenvola, UnaCarpetaDeSoloLecturaDejaElArchivoAnterior) {
  AlmacenaEn(Ruta("c.txt"));
  const std::string antes = Contenido(Ruta("c.txt"));
  {
    CarpetaDeSoloLectura soloLectura(carpeta.path());
    ASSERT_TRUE(soloLectura.Vale());
    ModificaYAlmacena();
  }
  EXPECT_EQ(TextosDeMensajes(), kNoSeAlmacena);
  EXPECT_EQ(Contenido(Ruta("c.txt")), antes);
  EXPECT_TRUE(doc.bModificado);
  EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"c.txt"});
}

// A pipe, a folder and, when run as root, a device node must each be refused with the read error
// and no wait. The current three-board circuit must stay.
TEST_F(ArchivosBrenvola, RecuperarRechazaLoQueNoEsUnArchivoSinEsperar) {
  ASSERT_TRUE(QDir(carpeta.path()).mkdir("carpeta.txt"));
  GuardiaDeTuberia guardia(Ruta("tuberia.txt"));
  ASSERT_TRUE(guardia.Creada());
  Coloca(kOrdenLeds);
  // Cleared so that no question about unsaved changes comes first, and the read error is the first
  // message.
  doc.bModificado = false;
  std::vector<std::string> rutas = {Ruta("tuberia.txt"), Ruta("carpeta.txt")};
  // A device node of the test's own (made only as root), never the machine's.
  if (CreaNodo(Ruta("ceros.txt"), NumerosDeDispositivo{1, 5})) rutas.push_back(Ruta("ceros.txt"));
  for (const std::string& ruta : rutas) {
    dialogos.llamadas.clear();
    dialogos.archivos.push_back(ruta);
    Orden(kOrdenRecuperar);
    EXPECT_EQ(TextosDeMensajes(), kNoSeLee) << ruta;
    EXPECT_EQ(dialogos.Mensajes()[0].titulo, "Error de archivos");
  }
  EXPECT_FALSE(guardia.Termina());
  EXPECT_EQ(mesa.tablero.size(), 3u);  // the current circuit stays
  EXPECT_EQ(ventana->windowTitle(), kTitulo);
}

// --- the command line ---

// The file a command line names, as the program reads it.
std::optional<std::string> ArchivoDe(const std::vector<std::string>& argumentos) {
  // The argv pointers stay valid while `argumentos` lives. A parse failure returns a marker text
  // that matches neither a path nor nullopt.
  QCommandLineParser ordenes;
  PreparaOrdenes(ordenes, "Banco", "circuito", "Archivo");
  std::vector<const char*> argv;
  for (const std::string& a : argumentos) argv.push_back(a.c_str());
  const int argc = static_cast<int>(argv.size());
  if (!ordenes.parse(ArgumentosDe(argc, argv.data()))) return "<error>";
  // The raw argc/argv go in together with the parsed options. The non-UTF-8 test expects the
  // path's exact bytes back.
  return ArchivoDeOrdenes(ordenes, argc, argv.data());
}

// The name contains a space, and it must come back whole as a single argument.
TEST_F(ArchivosBrenvola, UnCircuitoDeLaLineaDeOrdenesSeAbreComoConRecuperar) {
  const std::string texto = CircuitoGuardado();
  Escribe(Ruta("mi circuito.txt"), texto);
  const std::optional<std::string> archivo = ArchivoDe({"brenvola", Ruta("mi circuito.txt")});
  ASSERT_EQ(archivo, Ruta("mi circuito.txt"));
  EXPECT_TRUE(ventana->Abre(*archivo));
  EXPECT_TRUE(TextosDeMensajes().empty());
  EXPECT_EQ(mesa.tablero.size(), 3u);
  EXPECT_FALSE(doc.bEsNuevo);
  EXPECT_FALSE(doc.bModificado);
  EXPECT_EQ(ventana->windowTitle(), carpeta.filePath("mi circuito.txt"));
  EXPECT_EQ(ArchivoDe({"brenvola"}), std::nullopt);
}

// An older version line, a missing file and a pipe must each give exactly one message with its
// title and text. The table stays a new circuit of two boards.
TEST_F(ArchivosBrenvola, UnArchivoRechazadoDeLaLineaDeOrdenesDejaElCircuitoNuevo) {
  Escribe(Ruta("viejo.txt"), "Version 0.9.6\n2\n");
  GuardiaDeTuberia guardia(Ruta("tuberia"));
  struct Caso {
    std::string ruta;
    std::string titulo;
    std::string texto;
  };
  const Caso casos[] = {
      {Ruta("viejo.txt"), "Versión de programa", "El programa solo abre archivos de la versión 0.9.7"},
      {Ruta("no_existe.txt"), "Error de archivos", "Error en la lectura del archivo."},
      {Ruta("tuberia"), "Error de archivos", "Error en la lectura del archivo."},
  };
  for (const Caso& c : casos) {
    dialogos.llamadas.clear();
    EXPECT_FALSE(ventana->Abre(c.ruta)) << c.ruta;
    ASSERT_EQ(dialogos.Mensajes().size(), 1u) << c.ruta;
    EXPECT_EQ(dialogos.Mensajes()[0].titulo, c.titulo) << c.ruta;
    EXPECT_EQ(dialogos.Mensajes()[0].texto, c.texto) << c.ruta;
  }
  EXPECT_FALSE(guardia.Termina());
  EXPECT_TRUE(doc.bEsNuevo);
  EXPECT_EQ(mesa.tablero.size(), 2u);
  EXPECT_EQ(ventana->windowTitle(), kTitulo);
}

TEST_F(ArchivosBrenvola, UnNombreQueNoEsUtf8SeAbreYSeGuardaConSusBytes) {
  const std::string enBytes = QFile::encodeName(carpeta.path()).toStdString();
  const prueba::VaciadoAlFinal vaciado(enBytes);
  const std::string nombre = prueba::NombreNoUtf8(".txt");
  const std::string ruta = enBytes + "/" + nombre;
  ASSERT_TRUE(prueba::EscribeBytes(ruta, CircuitoGuardado()));

  // From the command line, also after options and "--".
  EXPECT_EQ(ArchivoDe({"brenvola", ruta}), ruta);
  // "-h" is not acted on by this parse, and the path after "--" is still taken as the file.
  EXPECT_EQ(ArchivoDe({"brenvola", "-h", "--", ruta}), ruta);
  EXPECT_TRUE(ventana->Abre(ruta));
  EXPECT_TRUE(TextosDeMensajes().empty());
  EXPECT_EQ(mesa.tablero.size(), 3u);

  // From the dialog of "Recuperar...".
  Orden(kOrdenNuevo);
  ASSERT_EQ(mesa.tablero.size(), 2u);
  dialogos.archivos.push_back(ruta);
  Orden(kOrdenRecuperar);
  EXPECT_TRUE(TextosDeMensajes().empty());
  EXPECT_EQ(mesa.tablero.size(), 3u);

  // "Almacenar" replaces that same file.
  ModificaYAlmacena();
  EXPECT_TRUE(TextosDeMensajes().empty());
  EXPECT_FALSE(doc.bModificado);
  EXPECT_NE(prueba::LeeBytes(ruta).find("\n4\n"), std::string::npos) << "four boards saved";
  // Only the one name is in the folder, so the save replaced the file under its own bytes and did
  // not create a second name.
  EXPECT_EQ(prueba::NombresEnBytes(enBytes), std::vector<std::string>{nombre});
}

// The program itself, started with options that end it before any window.
using prueba::Salida;
Salida Ejecuta(const QStringList& argumentos) { return prueba::EjecutaSinPantalla(PROGRAMA, argumentos); }

// The program must exit with 0 when it checks the non-UTF-8 file and with 1 for the same name with
// "x" appended, which does not exist. Its output file is shown when either check fails.
TEST_F(ArchivosBrenvola, ComprobarAbreUnNombreQueNoEsUtf8) {
  const std::string enBytes = QFile::encodeName(carpeta.path()).toStdString();
  const prueba::VaciadoAlFinal vaciado(enBytes);
  const std::string ruta = enBytes + "/" + prueba::NombreNoUtf8(".txt");
  ASSERT_TRUE(prueba::EscribeBytes(ruta, CircuitoGuardado()));
  const std::string salida = enBytes + "/salida";
  EXPECT_EQ(prueba::EjecutaConBytes(PROGRAMA, {"--comprobar", ruta}, salida), 0) << prueba::LeeBytes(salida);
  EXPECT_EQ(prueba::EjecutaConBytes(PROGRAMA, {"--comprobar", ruta + "x"}, salida), 1) << prueba::LeeBytes(salida);
}

TEST(LineaDeOrdenesBrenvola, AyudaYVersionEnEspanol) {
  const Salida version = Ejecuta({"--version"});
  EXPECT_EQ(version.estado, 0);
  EXPECT_EQ(version.salida, "Brenvola 0.9.7\n");
  EXPECT_EQ(Ejecuta({"-v"}).salida, "Brenvola 0.9.7\n");

  for (const char* opcion : {"--help", "-h"}) {
    const Salida ayuda = Ejecuta({opcion});
    EXPECT_EQ(ayuda.estado, 0) << opcion;
    EXPECT_TRUE(ayuda.salida.startsWith("Uso: ")) << ayuda.salida.toStdString();
    EXPECT_TRUE(ayuda.salida.contains("[circuito]")) << ayuda.salida.toStdString();
    EXPECT_TRUE(ayuda.salida.contains("Muestra esta ayuda")) << ayuda.salida.toStdString();
    EXPECT_TRUE(ayuda.salida.contains("Recuperar...")) << ayuda.salida.toStdString();
  }

  // An unknown option must exit with 1, and the error output must name the option and show the
  // usage. Two file arguments must also exit with 1.
  const Salida desconocida = Ejecuta({"--otra"});
  EXPECT_EQ(desconocida.estado, 1);
  EXPECT_TRUE(desconocida.errores.contains("otra")) << desconocida.errores.toStdString();
  EXPECT_TRUE(desconocida.errores.contains("Uso: ")) << desconocida.errores.toStdString();
  const Salida dos = Ejecuta({"a.txt", "b.txt"});
  EXPECT_EQ(dos.estado, 1);
  EXPECT_TRUE(dos.errores.contains("solo se puede abrir un archivo")) << dos.errores.toStdString();
}

}  // namespace
