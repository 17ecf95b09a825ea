// Mapelio's KDF files on hostile and unusual paths, through "Salvar" and
// "Abrir" with the dialogs hooked, and KDF files named on the command line.
#include <sys/stat.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "mapelio/nucleo/kdf.h"
#include "mapelio/nucleo/funcion.h"
#include "plataforma/archivos.h"
#include "plataforma/archivos_prueba.h"
#include "plataforma/ordenes_qt.h"
#include "tests/mapelio_app/forma.h"
#include "tests/plataforma/carpeta_de_solo_lectura.h"
#include "tests/plataforma/disco_pequeno.h"
#include "tests/plataforma/nodo_de_dispositivo.h"
#include "tests/plataforma/nombres_en_bytes.h"
#include "tests/plataforma/tuberia.h"
#include "tests/comun/programa_sin_pantalla.h"

namespace {

// Three variables named x, y, z, ones at 0, 1, 2, 3 and 5.
const QByteArray kFichero =
    "[Mapelio - KDF file]\r\nNO alterar\r\nFecha/Hora:1/1/2020 10:00:00\r\nNumVar:3\r\nNomVar:xyzdefgh\r\n"
    "Tabla:1,1,1,1,0,1,0,0\r\nCRC:33S\r\n";

QByteArray Contenido(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return "<no se abre>";
  return f.readAll();
}

void Escribe(const QString& ruta, const QByteArray& bytes) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

mode_t Permisos(const QString& ruta) {
  struct stat datos {};
  EXPECT_EQ(::stat(QFile::encodeName(ruta).constData(), &datos), 0);
  return datos.st_mode & 07777;
}

bool EsUnKDF(const QByteArray& bytes) { return bytes.startsWith("[Mapelio - KDF file]\r\n"); }

class ArchivosMapelio : public FormaMapelio {
 protected:
  void SetUp() override {
    FormaMapelio::SetUp();
    ASSERT_TRUE(carpeta.isValid());
  }

  QString Ruta(const char* nombre) const { return carpeta.filePath(QString::fromUtf8(nombre)); }
  static std::string Local(const QString& ruta) { return QFile::encodeName(ruta).toStdString(); }

  void Salva(const QString& ruta) {
    dialogos.archivos.push_back(Local(ruta));
    forma->sbSalvar->click();
  }
  void Abre(const QString& ruta) {
    dialogos.archivos.push_back(Local(ruta));
    forma->sbAbrir->click();
  }
  // The message that a failed save of `ruta` shows.
  static std::string NoSeGuardo(const QString& ruta) {
    return "No se ha podido guardar el fichero " + ruta.toStdString() +
           "; el fichero anterior, si existía, no se ha modificado.";
  }

  QTemporaryDir carpeta;
};

TEST_F(ArchivosMapelio, SalvarConservaLosPermisosYGuardaAtravesDelEnlace) {
  Escribe(Ruta("f.kdf"), "viejo");
  ASSERT_EQ(::chmod(Local(Ruta("f.kdf")).c_str(), 0600), 0);
  Salva(Ruta("f.kdf"));
  EXPECT_TRUE(Mensajes().empty());
  EXPECT_TRUE(EsUnKDF(Contenido(Ruta("f.kdf"))));
  EXPECT_EQ(Permisos(Ruta("f.kdf")), 0600u);

  ASSERT_TRUE(QDir(carpeta.path()).mkdir("real"));
  Escribe(Ruta("real/g.kdf"), "viejo");
  ASSERT_EQ(::chmod(Local(Ruta("real/g.kdf")).c_str(), 0640), 0);
  ASSERT_TRUE(QFile::link(Ruta("real/g.kdf"), Ruta("enlace.kdf")));
  Salva(Ruta("enlace.kdf"));
  EXPECT_TRUE(Mensajes().empty());
  EXPECT_TRUE(QFileInfo(Ruta("enlace.kdf")).isSymLink());
  EXPECT_TRUE(EsUnKDF(Contenido(Ruta("real/g.kdf"))));
  EXPECT_EQ(Permisos(Ruta("real/g.kdf")), 0640u);
  EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
            (QStringList{"enlace.kdf", "f.kdf"}));
}

TEST_F(ArchivosMapelio, UnEnlacePlantadoConElNombreTemporalNoSeSigue) {
  Escribe(Ruta("victima.txt"), "intacta");
  Escribe(Ruta("f.kdf"), "viejo");
  for (const char* nombre : {"f.kdf.tmp~", "f.kdf.tmp", "f.kdf~"})
    ASSERT_TRUE(QFile::link(Ruta("victima.txt"), Ruta(nombre)));
  Salva(Ruta("f.kdf"));
  EXPECT_TRUE(Mensajes().empty());
  EXPECT_EQ(Contenido(Ruta("victima.txt")), "intacta");
  EXPECT_TRUE(EsUnKDF(Contenido(Ruta("f.kdf"))));
  EXPECT_TRUE(QFileInfo(Ruta("f.kdf.tmp~")).isSymLink());
}

TEST_F(ArchivosMapelio, UnFalloAlSalvarSeAvisaYElFicheroAnteriorSigue) {
  Escribe(Ruta("f.kdf"), "viejo");
  {
    FalloDeEscrituraSimulado fallo;
    Salva(Ruta("f.kdf"));
  }
  EXPECT_EQ(Mensajes(), std::vector<std::string>{NoSeGuardo(Ruta("f.kdf"))});
  EXPECT_EQ(Contenido(Ruta("f.kdf")), "viejo");
  EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"f.kdf"});
}

TEST_F(ArchivosMapelio, SalvarNoReemplazaUnDispositivoNiLoQueUnEnlaceAElNombra) {
  if (!CreaNodo(Local(Ruta("lleno.kdf")), kLleno)) GTEST_SKIP() << "crear nodos de dispositivo requiere ser root";
  ASSERT_TRUE(QFile::link(Ruta("lleno.kdf"), Ruta("enlace.kdf")));
  Salva(Ruta("lleno.kdf"));
  Salva(Ruta("enlace.kdf"));
  EXPECT_EQ(Mensajes(), (std::vector<std::string>{NoSeGuardo(Ruta("lleno.kdf")), NoSeGuardo(Ruta("enlace.kdf"))}));
  EXPECT_TRUE(EsElNodo(Local(Ruta("lleno.kdf")), kLleno));
  EXPECT_EQ(QFileInfo(Ruta("enlace.kdf")).symLinkTarget(), Ruta("lleno.kdf"));
  EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            (QStringList{"enlace.kdf", "lleno.kdf"}));
}

TEST_F(ArchivosMapelio, UnDiscoLlenoSeAvisaYConservaElFicheroAnterior) {
  DiscoPequeno disco(Ruta("disco"));
  if (!disco.Vale()) GTEST_SKIP() << disco.Motivo();
  Escribe(Ruta("disco/f.kdf"), "fichero anterior");
  ASSERT_TRUE(disco.Llena());
  Salva(Ruta("disco/f.kdf"));
  EXPECT_EQ(Mensajes(), std::vector<std::string>{NoSeGuardo(Ruta("disco/f.kdf"))});
  EXPECT_EQ(Contenido(Ruta("disco/f.kdf")), "fichero anterior");
  EXPECT_EQ(QDir(Ruta("disco")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{".relleno", "f.kdf"}));
}

TEST_F(ArchivosMapelio, UnaCarpetaDeSoloLecturaDejaElFicheroAnterior) {
  Escribe(Ruta("f.kdf"), "viejo");
  {
    CarpetaDeSoloLectura soloLectura(carpeta.path());
    ASSERT_TRUE(soloLectura.Vale());
    Salva(Ruta("f.kdf"));
  }
  EXPECT_EQ(Mensajes(), std::vector<std::string>{NoSeGuardo(Ruta("f.kdf"))});
  EXPECT_EQ(Contenido(Ruta("f.kdf")), "viejo");
}

TEST_F(ArchivosMapelio, AbrirRechazaLoQueNoEsUnFicheroSinEsperar) {
  ASSERT_TRUE(QDir(carpeta.path()).mkdir("carpeta.kdf"));
  GuardiaDeTuberia guardia(Local(Ruta("tuberia.kdf")));
  ASSERT_TRUE(guardia.Creada());
  ClickMinterm(15);
  forma->modelo.DatosCambiados(false);
  QStringList rutas = {Ruta("tuberia.kdf"), Ruta("carpeta.kdf")};
  // A device node of the test's own (made only as root), never the machine's.
  if (CreaNodo(Local(Ruta("ceros.kdf")), NumerosDeDispositivo{1, 5})) rutas.push_back(Ruta("ceros.kdf"));
  for (const QString& ruta : rutas) {
    dialogos.llamadas.clear();
    Abre(ruta);
    EXPECT_EQ(Mensajes(), std::vector<std::string>{"No se ha podido leer el fichero " + ruta.toStdString()});
  }
  EXPECT_FALSE(guardia.Termina());
  EXPECT_EQ(forma->funcion().NumVar(), 4);
  EXPECT_EQ(Mapa(15), "1");
  EXPECT_FALSE(forma->modelo.DatosCambiados());
}

// --- the command line ---

std::optional<std::string> ArchivoDe(const std::vector<std::string>& argumentos) {
  QCommandLineParser ordenes;
  PreparaOrdenes(ordenes, "Mapelio", "fichero.kdf", "Fichero");
  std::vector<const char*> argv;
  for (const std::string& a : argumentos) argv.push_back(a.c_str());
  const int argc = static_cast<int>(argv.size());
  if (!ordenes.parse(ArgumentosDe(argc, argv.data()))) return "<error>";
  return ArchivoDeOrdenes(ordenes, argc, argv.data());
}

TEST_F(ArchivosMapelio, UnFicheroDeLaLineaDeOrdenesSeAbreComoConAbrir) {
  Escribe(Ruta("función.kdf"), kFichero);
  const std::optional<std::string> archivo = ArchivoDe({"mapelio", Local(Ruta("función.kdf"))});
  ASSERT_EQ(archivo, Local(Ruta("función.kdf")));
  EXPECT_TRUE(forma->AbreKDF(*archivo));
  EXPECT_EQ(Mensajes(), std::vector<std::string>{"Fichero salvado el dia y hora siguiente: 1/1/2020 10:00:00"});
  EXPECT_EQ(forma->funcion().NumVar(), 3);
  EXPECT_EQ(forma->lblNumVar->text(), "3");
  EXPECT_EQ(forma->lblTag1->text(), "x");
  EXPECT_EQ(Mapa(5), "1");
  EXPECT_EQ(Mapa(4), "0");
  EXPECT_EQ(ArchivoDe({"mapelio"}), std::nullopt);
}

TEST_F(ArchivosMapelio, UnFicheroRechazadoDeLaLineaDeOrdenesDejaLaFuncion) {
  Escribe(Ruta("alterado.kdf"), QByteArray(kFichero).replace("CRC:33S", "CRC:34S"));
  GuardiaDeTuberia guardia(Local(Ruta("tuberia.kdf")));
  forma->modelo.DatosCambiados(false);
  struct Caso {
    QString ruta;
    std::string mensaje;
  };
  const Caso casos[] = {
      {Ruta("alterado.kdf"), "Error, fichero alterado o no del tipo KDF"},
      {Ruta("no_existe.kdf"), "No se ha podido leer el fichero " + Ruta("no_existe.kdf").toStdString()},
      {Ruta("tuberia.kdf"), "No se ha podido leer el fichero " + Ruta("tuberia.kdf").toStdString()},
  };
  for (const Caso& c : casos) {
    dialogos.llamadas.clear();
    EXPECT_FALSE(forma->AbreKDF(Local(c.ruta))) << c.mensaje;
    EXPECT_EQ(Mensajes(), std::vector<std::string>{c.mensaje});
  }
  EXPECT_FALSE(guardia.Termina());
  EXPECT_EQ(forma->funcion().NumVar(), 4);
  EXPECT_FALSE(forma->modelo.DatosCambiados());
}

TEST_F(ArchivosMapelio, UnNombreQueNoEsUtf8SeAbreYSeSalvaConSusBytes) {
  const std::string enBytes = Local(carpeta.path());
  const prueba::VaciadoAlFinal vaciado(enBytes);
  const std::string nombre = prueba::NombreNoUtf8(".kdf");
  const std::string ruta = enBytes + "/" + nombre;
  ASSERT_TRUE(prueba::EscribeBytes(ruta, kFichero.toStdString()));

  // From the command line and from the dialog of "Abrir".
  EXPECT_EQ(ArchivoDe({"mapelio", ruta}), ruta);
  EXPECT_TRUE(forma->AbreKDF(ruta));
  dialogos.archivos.push_back(ruta);
  forma->sbAbrir->click();
  EXPECT_EQ(Mensajes(), std::vector<std::string>(2, "Fichero salvado el dia y hora siguiente: 1/1/2020 10:00:00"));
  EXPECT_EQ(forma->funcion().NumVar(), 3);

  // "Salvar" replaces that same file, and adds ".kdf" to the bytes of a name without it.
  dialogos.llamadas.clear();
  ClickMinterm(7);
  dialogos.archivos.push_back(ruta);
  forma->sbSalvar->click();
  dialogos.archivos.push_back(enBytes + "/" + prueba::NombreNoUtf8(""));
  forma->sbSalvar->click();
  EXPECT_TRUE(Mensajes().empty());
  EXPECT_TRUE(EsUnKDF(QByteArray::fromStdString(prueba::LeeBytes(ruta))));
  EXPECT_NE(prueba::LeeBytes(ruta), kFichero.toStdString());
  EXPECT_EQ(prueba::NombresEnBytes(enBytes), std::vector<std::string>{nombre});
}

TEST_F(ArchivosMapelio, ComprobarAbreUnNombreQueNoEsUtf8) {
  const std::string enBytes = Local(carpeta.path());
  const prueba::VaciadoAlFinal vaciado(enBytes);
  const std::string ruta = enBytes + "/" + prueba::NombreNoUtf8(".kdf");
  ASSERT_TRUE(prueba::EscribeBytes(ruta, kFichero.toStdString()));
  const std::string salida = enBytes + "/salida";
  EXPECT_EQ(prueba::EjecutaConBytes(PROGRAMA, {"--comprobar", ruta}, salida), 0) << prueba::LeeBytes(salida);
  EXPECT_EQ(prueba::EjecutaConBytes(PROGRAMA, {"--comprobar", ruta + "x"}, salida), 1) << prueba::LeeBytes(salida);
}

// The program itself, started with options that end it before any window.
using prueba::Salida;
Salida Ejecuta(const QStringList& argumentos) { return prueba::EjecutaSinPantalla(PROGRAMA, argumentos); }

TEST(LineaDeOrdenesMapelio, AyudaYVersionEnEspanol) {
  const Salida version = Ejecuta({"--version"});
  EXPECT_EQ(version.estado, 0);
  EXPECT_EQ(version.salida, "Mapelio 0.9.7\n");

  const Salida ayuda = Ejecuta({"--help"});
  EXPECT_EQ(ayuda.estado, 0);
  EXPECT_TRUE(ayuda.salida.startsWith("Uso: ")) << ayuda.salida.toStdString();
  EXPECT_TRUE(ayuda.salida.contains("[fichero.kdf]")) << ayuda.salida.toStdString();
  EXPECT_TRUE(ayuda.salida.contains("Muestra la versión")) << ayuda.salida.toStdString();

  const Salida dos = Ejecuta({"a.kdf", "b.kdf"});
  EXPECT_EQ(dos.estado, 1);
  EXPECT_TRUE(dos.errores.contains("solo se puede abrir un archivo")) << dos.errores.toStdString();
}

// The outputs written from the command line are the same run after run. The map's example
// has ties in its "Karnaugh" search (three pairs of four ones to start from), so solving with
// the clock would draw other loops, or the same in another order, in about half of the runs.
TEST(LineaDeOrdenesMapelio, LasSalidasSonLasMismasEnCadaEjecucion) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Funcion f;
  for (int m = 0; m < f.Minterms(); ++m) f.Tabla(m, ENTRADA_CERO);
  for (int m : {0, 1, 2, 5, 6, 7, 8, 9, 10, 14}) f.Tabla(m, ENTRADA_UNO);
  const QString kdf = dir.filePath(QStringLiteral("f.kdf"));
  ASSERT_TRUE(EscribeArchivo(QFile::encodeName(kdf).toStdString(), TextoKDF(f, "1/1/2026 0:00:00")));
  QByteArray primera;
  for (int vez = 0; vez < 8; ++vez) {
    const QString mapa = dir.filePath(QStringLiteral("mapa%1.svg").arg(vez));
    QProcess programa;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    programa.setProcessEnvironment(entorno);
    programa.start(QStringLiteral(PROGRAMA), {kdf, QStringLiteral("--mapa"), mapa});
    ASSERT_TRUE(programa.waitForFinished(30000));
    ASSERT_EQ(programa.exitCode(), 0) << programa.readAllStandardError().toStdString();
    QFile archivo(mapa);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QByteArray bytes = archivo.readAll();
    ASSERT_FALSE(bytes.isEmpty());
    if (vez == 0)
      primera = bytes;
    else
      EXPECT_EQ(bytes, primera) << "run " << vez;
  }
}

}  // namespace
