// Mapelio's recovery copies: the real program killed in the middle of unsaved work and its
// work recovered at the next start, a second running instance left alone, damaged copies set
// aside, and the copy of a running form following its edits, saves and end.
#include <signal.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mapelio/main.h"
#include "mapelio/nucleo/kdf.h"
#include "plataforma/dialogos_prueba.h"
#include "plataforma/recuperacion.h"
#include "tests/comun/programas_de_prueba.h"

namespace {

// Three variables named x, y, z, ones at 0, 1, 2, 3 and 5.
const QByteArray kFichero =
    "[Mapelio - KDF file]\r\nNO alterar\r\nFecha/Hora:1/1/2020 10:00:00\r\nNumVar:3\r\nNomVar:xyzdefgh\r\n"
    "Tabla:1,1,1,1,0,1,0,0\r\nCRC:33S\r\n";

std::string Local(const QString& ruta) { return QFile::encodeName(ruta).toStdString(); }

void Escribe(const QString& ruta, const QByteArray& bytes) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

QByteArray Contenido(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return "<no se abre>";
  return f.readAll();
}

// Types "m=v" entries on the truth table, as the program's test option does.
void Teclea(TForm1& forma, const std::vector<std::pair<int, int>>& entradas) {
  for (const auto& [m, tecla] : entradas) forma.sgVerdadKeyPress(tecla, 0, m + 1);
}

// Every test runs as a user with a data folder of its own, in a temporary folder: the
// program's copies go to <data>/Mapelio/recuperacion.
class RecuperacionMapelio : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.isValid());
    datos = carpeta.filePath(QStringLiteral("datos"));
    anteriorDatos = qgetenv("XDG_DATA_HOME");
    anteriorNombre = QCoreApplication::applicationName();
    qputenv("XDG_DATA_HOME", QFile::encodeName(datos));
    QCoreApplication::setApplicationName(QStringLiteral("Mapelio"));
    recuperacion = QString::fromStdString(CarpetaDeRecuperacion());
    ASSERT_EQ(recuperacion, datos + QStringLiteral("/Mapelio/recuperacion"));
    programas = std::make_unique<ProgramasDePrueba>(QStringLiteral(PROGRAMA), carpeta.path(), datos, recuperacion);
  }
  void TearDown() override {
    programas.reset();
    QCoreApplication::setApplicationName(anteriorNombre);
    if (anteriorDatos.isNull())
      qunsetenv("XDG_DATA_HOME");
    else
      qputenv("XDG_DATA_HOME", anteriorDatos);
  }

  // A form as the program has it at start, its copies kept.
  std::unique_ptr<TForm1> Forma() {
    auto f = std::make_unique<TForm1>();
    f->ActivaRecuperacion(Local(recuperacion));
    f->show();
    return f;
  }

  QTemporaryDir carpeta;
  QString datos, recuperacion;
  QByteArray anteriorDatos;
  QString anteriorNombre;
  std::unique_ptr<ProgramasDePrueba> programas;
  DialogosDePrueba dialogos;
  InstaladorDeDialogos instalado{dialogos};
};

TEST_F(RecuperacionMapelio, ElTrabajoDeUnProgramaMatadoSeRecuperaYOtroEnMarchaNoSeToca) {
  const QString fichero = carpeta.filePath(QStringLiteral("f.kdf"));
  Escribe(fichero, kFichero);

  // A second instance with unsaved work of its own, running all along.
  QProcess& otra = programas->Inicia({QStringLiteral("--prueba-entradas"), QStringLiteral("2=1")});
  ASSERT_TRUE(programas->EsperaCopias(1));
  const QString copiaDeLaOtra = programas->Copias().constFirst();
  const QByteArray bytesDeLaOtra = Contenido(recuperacion + QLatin1Char('/') + copiaDeLaOtra);

  // The instance that dies: a file opened, then edited.
  QProcess& muere = programas->Inicia({fichero, QStringLiteral("--prueba-entradas"), QStringLiteral("4=1,7=X,0=0")});
  ASSERT_TRUE(programas->EsperaCopias(2));
  ::kill(static_cast<pid_t>(muere.processId()), SIGKILL);
  ASSERT_TRUE(muere.waitForFinished());
  QStringList delMuerto = programas->Copias();
  delMuerto.removeOne(copiaDeLaOtra);
  ASSERT_EQ(delMuerto.size(), 1);

  TForm1 esperada;
  esperada.AbreKDF(Local(fichero));
  Teclea(esperada, {{4, Qt::Key_1}, {7, Qt::Key_X}, {0, Qt::Key_0}});

  // Started again, the program is offered that work and accepts it; the work is its own now,
  // copied at once: exactly the edited function, under its file's name. It dies too.
  QProcess& vuelve = programas->Inicia({QStringLiteral("--prueba-acepta")});
  for (int i = 0; i < 300 && programas->Copias().contains(delMuerto.first()); ++i) QTest::qWait(100);
  QStringList propia = programas->Copias();
  propia.removeOne(copiaDeLaOtra);
  ASSERT_EQ(propia.size(), 1);
  ASSERT_NE(propia.first(), delMuerto.first());
  {
    const std::optional<CopiaDeTrabajo> copia =
        DesempaquetaCopia(Contenido(recuperacion + QLatin1Char('/') + propia.first()).toStdString());
    ASSERT_TRUE(copia);
    EXPECT_EQ(copia->nombre, Local(fichero));
    Funcion leida = esperada.funcion();
    const CamposKDF campos = LeeCamposKDF(copia->contenido);
    ASSERT_TRUE(CompruebaKDF(campos.numVar, campos.nomVar, campos.tabla, campos.crc));
    ASSERT_TRUE(AplicaKDF(campos, leida, Indefinidas::SeConservan));
    EXPECT_EQ(leida, esperada.funcion());
  }
  EXPECT_TRUE(ProgramasDePrueba::EsperaAvisos(vuelve, QStringLiteral("Recuperar el trabajo no guardado: "))
                  .contains(QStringLiteral("Recuperar el trabajo no guardado: ")));
  ::kill(static_cast<pid_t>(vuelve.processId()), SIGKILL);
  ASSERT_TRUE(vuelve.waitForFinished());

  // The next start offers the dead instance's work, and only that.
  dialogos.llamadas.clear();  // the box of the file opened for the function expected
  dialogos.respuestas.push_back(Respuesta::Si);
  auto forma = Forma();
  ASSERT_TRUE(forma->OfreceRecuperacion());
  ASSERT_EQ(dialogos.llamadas.size(), 1u);
  EXPECT_EQ(dialogos.llamadas[0].titulo, "Recuperar el trabajo no guardado");
  EXPECT_NE(dialogos.llamadas[0].texto.find("«f.kdf»"), std::string::npos) << dialogos.llamadas[0].texto;
  EXPECT_EQ(dialogos.llamadas[0].botones, Botones::SiNo);

  // Exactly the edited function, unsaved, with its file name.
  EXPECT_EQ(forma->funcion(), esperada.funcion());
  EXPECT_EQ(forma->ArchivoActual(), Local(fichero));
  EXPECT_TRUE(forma->SinGuardar());

  // The other instance still runs with its copy as it wrote it; the dead one's copy became
  // this form's own.
  EXPECT_EQ(otra.state(), QProcess::Running);
  EXPECT_EQ(Contenido(recuperacion + QLatin1Char('/') + copiaDeLaOtra), bytesDeLaOtra);
  EXPECT_EQ(programas->Copias().size(), 2);
  EXPECT_TRUE(programas->Copias().contains(copiaDeLaOtra));

  // Saving writes to the original file, and the form's copy goes.
  dialogos.archivos.push_back(Local(fichero));
  forma->sbSalvar->click();
  EXPECT_EQ(dialogos.llamadas.back().peticion.nombreInicial, Local(fichero));
  EXPECT_FALSE(forma->SinGuardar());
  EXPECT_EQ(programas->Copias(), QStringList{copiaDeLaOtra});
  TForm1 guardada;
  ASSERT_TRUE(guardada.AbreKDF(Local(fichero)));
  EXPECT_EQ(guardada.funcion(), esperada.funcion());
}

TEST_F(RecuperacionMapelio, SiNoSeQuiereLaCopiaSeBorraYLaFuncionNoCambia) {
  Escribe(recuperacion + QStringLiteral("/1-1.copia"),
          QByteArray::fromStdString(EmpaquetaCopia("", kFichero.toStdString())));
  dialogos.respuestas.push_back(Respuesta::No);
  auto forma = Forma();
  const Funcion antes = forma->funcion();
  EXPECT_FALSE(forma->OfreceRecuperacion());
  ASSERT_EQ(dialogos.llamadas.size(), 1u);
  EXPECT_NE(dialogos.llamadas[0].texto.find("«sin nombre»"), std::string::npos) << dialogos.llamadas[0].texto;
  EXPECT_EQ(forma->funcion(), antes);
  EXPECT_FALSE(forma->SinGuardar());
  EXPECT_TRUE(programas->Copias().isEmpty());
  EXPECT_FALSE(QFileInfo::exists(recuperacion + QStringLiteral("/1-1.lock")));
}

TEST_F(RecuperacionMapelio, UnaCopiaDanadaSeAvisaYSeAparta) {
  struct Caso {
    const char* nombre;
    QByteArray bytes;
    bool pregunta;  // the copy is read before asking; its work only when accepted
  };
  const Caso casos[] = {
      {"no es una copia", "basura\n\x01\x02", false},
      {"vacía", "", false},
      {"KDF alterado", QByteArray::fromStdString(EmpaquetaCopia("/tmp/f.kdf", "[Mapelio - KDF file]\r\nmal\r\n")), true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QDir(recuperacion).removeRecursively();
    QDir().mkpath(recuperacion);
    dialogos.llamadas.clear();
    Escribe(recuperacion + QStringLiteral("/7-7.copia"), c.bytes);
    dialogos.respuestas = {Respuesta::Si};
    auto forma = Forma();
    const Funcion antes = forma->funcion();
    EXPECT_FALSE(forma->OfreceRecuperacion());
    ASSERT_EQ(dialogos.llamadas.size(), c.pregunta ? 2u : 1u);
    const auto& aviso = dialogos.llamadas.back();
    EXPECT_EQ(aviso.icono, Icono::Aviso);
    EXPECT_NE(aviso.texto.find("dañada"), std::string::npos) << aviso.texto;
    EXPECT_EQ(forma->funcion(), antes);
    // Set aside, with every byte, and never offered again.
    EXPECT_EQ(Contenido(recuperacion + QStringLiteral("/7-7.danada")), c.bytes);
    EXPECT_TRUE(programas->Copias().isEmpty());
    dialogos.llamadas.clear();
    EXPECT_FALSE(Forma()->OfreceRecuperacion());
    EXPECT_TRUE(dialogos.llamadas.empty());
  }
}

TEST_F(RecuperacionMapelio, LaCopiaSigueLasEdicionesLoGuardadoYElFinal) {
  const QString fichero = carpeta.filePath(QStringLiteral("g.kdf"));
  auto forma = Forma();
  EXPECT_TRUE(programas->Copias().isEmpty());

  // An edit: a copy a moment later, which reads back as this function.
  Teclea(*forma, {{3, Qt::Key_1}});
  ASSERT_TRUE(programas->EsperaCopias(1));
  const std::optional<CopiaDeTrabajo> copia =
      DesempaquetaCopia(Contenido(recuperacion + QLatin1Char('/') + programas->Copias().constFirst()).toStdString());
  ASSERT_TRUE(copia);
  EXPECT_EQ(copia->nombre, "");
  Funcion leida = forma->funcion();
  const CamposKDF campos = LeeCamposKDF(copia->contenido);
  ASSERT_TRUE(CompruebaKDF(campos.numVar, campos.nomVar, campos.tabla, campos.crc));
  ASSERT_TRUE(AplicaKDF(campos, leida, Indefinidas::SeConservan));
  EXPECT_EQ(leida, forma->funcion());

  // Saved: the copy goes. Edited again: it is back. Undone to the saved function: gone again.
  dialogos.archivos.push_back(Local(fichero));
  forma->sbSalvar->click();
  EXPECT_TRUE(programas->Copias().isEmpty());
  Teclea(*forma, {{5, Qt::Key_X}});
  ASSERT_TRUE(programas->EsperaCopias(1));
  forma->Deshacer();
  EXPECT_FALSE(forma->SinGuardar());
  EXPECT_TRUE(programas->Copias().isEmpty());

  // A normal end takes the copy away, and the lock with it.
  Teclea(*forma, {{6, Qt::Key_1}});
  ASSERT_TRUE(programas->EsperaCopias(1));
  forma.reset();
  EXPECT_TRUE(QDir(recuperacion).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

}  // namespace
