// The bench killed in the middle of unsaved work: the real program, started as a child
// process, edits an opened circuit, is killed with SIGKILL, and the next start accepts the
// offer and saves exactly that circuit to its file; another instance running all the while
// keeps its own copy untouched.
#include <signal.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "brenvola/app/estado.h"
#include "brenvola/app/historial.h"
#include "brenvola/app/ventana_principal.h"
#include "plataforma/dialogos_prueba.h"
#include "tests/comun/programas_de_prueba.h"

namespace {

std::string Local(const QString& ruta) { return QFile::encodeName(ruta).toStdString(); }

QByteArray Contenido(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return "<no se abre>";
  return f.readAll();
}

void Escribe(const QString& ruta, const std::string& texto) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(texto.data(), static_cast<qint64>(texto.size()));
}

class RecuperacionBrenvola : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(carpeta.isValid()); }

  QTemporaryDir carpeta;
  QString recuperacion = carpeta.filePath(QStringLiteral("datos/Brenvola/recuperacion"));
  ProgramasDePrueba programas{QStringLiteral(PROGRAMA), carpeta.path(), carpeta.filePath(QStringLiteral("datos")),
                              recuperacion};
  DialogosDePrueba dialogos;
  InstaladorDeDialogos instalado{dialogos};
};

TEST_F(RecuperacionBrenvola, ElCircuitoDeUnProgramaMatadoSeRecuperaYOtroEnMarchaNoSeToca) {
  // A circuit file with an LED board, and what the dying instance makes of it: a breadboard
  // and a 7404 more. The same commands on a freshly started window of this test give the
  // circuit expected.
  const QString fichero = carpeta.filePath(QStringLiteral("práctica.txt"));
  {
    VentanaPrincipal ventana;
    ventana.Comando(kOrdenLeds);
    Escribe(fichero, TextoDeMesa(ventana.MesaActual()));
    ventana.close();
  }
  std::string esperado;
  {
    VentanaPrincipal ventana;
    ASSERT_TRUE(ventana.Abre(Local(fichero)));
    ventana.Comando(kOrdenProtoboard);
    ventana.Comando(7004);
    esperado = TextoDeMesa(ventana.MesaActual());
    ventana.close();
  }
  ASSERT_NE(Contenido(fichero).toStdString(), esperado);

  // A second instance with unsaved work of its own, running all along.
  QProcess& otra = programas.Inicia({QStringLiteral("--prueba-ordenes"), QString::number(kOrdenInterruptores)});
  ASSERT_TRUE(programas.EsperaCopias(1));
  const QString copiaDeLaOtra = programas.Copias().constFirst();
  const QByteArray bytesDeLaOtra = Contenido(recuperacion + QLatin1Char('/') + copiaDeLaOtra);

  // The instance that dies: the file opened, then edited.
  QProcess& muere = programas.Inicia({fichero, QStringLiteral("--prueba-ordenes"),
                            QStringLiteral("%1,7004").arg(kOrdenProtoboard)});
  ASSERT_TRUE(programas.EsperaCopias(2));
  ::kill(static_cast<pid_t>(muere.processId()), SIGKILL);
  ASSERT_TRUE(muere.waitForFinished());

  // Started again, it is offered the dead instance's work, accepts it and saves it
  // ("Almacenar"): the file holds exactly the edited circuit.
  QProcess& vuelve = programas.Inicia({QStringLiteral("--prueba-acepta"), QStringLiteral("--prueba-ordenes"),
                             QString::number(kOrdenAlmacenar)});
  for (int i = 0; i < 300 && Contenido(fichero).toStdString() != esperado; ++i) QTest::qWait(100);
  EXPECT_EQ(Contenido(fichero).toStdString(), esperado);
  EXPECT_EQ(vuelve.state(), QProcess::Running);
  const QString avisos = ProgramasDePrueba::EsperaAvisos(vuelve, QStringLiteral("«práctica.txt»"));
  EXPECT_TRUE(avisos.contains(QStringLiteral("Recuperar el trabajo no guardado: ")) &&
              avisos.contains(QStringLiteral("«práctica.txt»")))
      << avisos.toStdString();

  // Saved, its copy went with the dead one's; the other instance still runs with its copy
  // as it wrote it.
  EXPECT_EQ(programas.Copias(), QStringList{copiaDeLaOtra});
  EXPECT_EQ(otra.state(), QProcess::Running);
  EXPECT_EQ(Contenido(recuperacion + QLatin1Char('/') + copiaDeLaOtra), bytesDeLaOtra);
}

}  // namespace
