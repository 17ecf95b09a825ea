// Recovery copies: when an instance writes its copy, which copies another start may take, and
// what becomes of them.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "plataforma/recuperacion.h"

namespace {

std::string Local(const QString& ruta) { return QFile::encodeName(ruta).toStdString(); }

class Recuperacion : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(carpeta.isValid()); }

  CopiaDeRecuperacion::Fuente Fuente(std::string nombre = {}) {
    CopiaDeRecuperacion::Fuente f;
    f.contenido = [this] { return trabajo; };
    f.nombre = [nombre] { return nombre; };
    f.enGesto = [this] { return gesto; };
    return f;
  }
  QStringList Archivos(const QString& patron) const {
    return QDir(carpeta.path()).entryList({patron}, QDir::Files | QDir::Hidden, QDir::Name);
  }
  void Escribe(const QString& nombre, const QByteArray& bytes) {
    QFile f(carpeta.filePath(nombre));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

  QTemporaryDir carpeta;
  std::string trabajo = "circuito\n";
  bool gesto = false;
};

TEST_F(Recuperacion, EmpaquetarYDesempaquetarDevuelveElNombreYLosBytes) {
  for (const std::string& nombre : {std::string(), std::string("/home/alumno/práctica 3.txt")}) {
    for (const std::string& contenido : {std::string(), std::string("a\r\nb\0c", 6)}) {
      const auto copia = DesempaquetaCopia(EmpaquetaCopia(nombre, contenido));
      ASSERT_TRUE(copia);
      EXPECT_EQ(copia->nombre, nombre);
      EXPECT_EQ(copia->contenido, contenido);
    }
  }
  for (const char* malo : {"", "Copia de recuperacion 1", "Copia de recuperacion 2\n\nx", "otra cosa\n\n"})
    EXPECT_FALSE(DesempaquetaCopia(malo)) << malo;
}

TEST_F(Recuperacion, LaCopiaSeEscribeTrasElRetardoYNuncaEnMitadDeUnGesto) {
  CopiaDeRecuperacion copia(Local(carpeta.path()), Fuente("/x/f.txt"));
  QElapsedTimer reloj;
  reloj.start();
  gesto = true;
  copia.Cambiado();
  EXPECT_TRUE(copia.Pendiente());
  QTest::qWait(CopiaDeRecuperacion::kRetardoMs + 700);
  EXPECT_TRUE(Archivos("*.copia").isEmpty()) << "escrita en mitad de un gesto";
  gesto = false;
  QTRY_VERIFY_WITH_TIMEOUT(!Archivos("*.copia").isEmpty(), 5000);
  EXPECT_GE(reloj.elapsed(), CopiaDeRecuperacion::kRetardoMs);
  QFile f(QString::fromStdString(copia.Ruta()));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const auto leida = DesempaquetaCopia(f.readAll().toStdString());
  ASSERT_TRUE(leida);
  EXPECT_EQ(leida->nombre, "/x/f.txt");
  EXPECT_EQ(leida->contenido, trabajo);
  // Saved: the copy goes and nothing is written later.
  copia.Cambiado();
  copia.Guardado();
  EXPECT_FALSE(copia.Pendiente());
  EXPECT_TRUE(Archivos("*.copia").isEmpty());
}

TEST_F(Recuperacion, LaCopiaDeUnaInstanciaEnMarchaNoSeToma) {
  CopiaDeRecuperacion viva(Local(carpeta.path()), Fuente());
  ASSERT_TRUE(viva.EscribeAhora());
  EXPECT_TRUE(TomaCopiasHuerfanas(Local(carpeta.path())).empty());
  EXPECT_EQ(Archivos("*").size(), 2);  // its copy and its lock, untouched
}

TEST_F(Recuperacion, SeTomanLasCopiasSinCerrojoODeProcesosMuertosYSeLimpianLosCerrojosSueltos) {
  // A copy whose lock names a process that is gone, one with no lock at all, and a lock left
  // by an instance that ended without a copy. A copy of a process still running stays.
  Escribe("100-1.copia", "a");
  Escribe("100-1.lock", "999999999\nBrenvola\n\n");
  Escribe("200-2.copia", "b");
  Escribe("300-3.lock", "999999999\nBrenvola\n\n");
  Escribe("400-4.copia", "c");
  QLockFile vivo(carpeta.filePath("400-4.lock"));
  ASSERT_TRUE(vivo.tryLock(0));

  {
    auto huerfanas = TomaCopiasHuerfanas(Local(carpeta.path()));
    ASSERT_EQ(huerfanas.size(), 2u);
    QStringList rutas;
    for (const auto& h : huerfanas) rutas << QFileInfo(QString::fromStdString(h->Ruta())).fileName();
    rutas.sort();
    EXPECT_EQ(rutas, (QStringList{"100-1.copia", "200-2.copia"}));
    EXPECT_FALSE(Archivos("300-3.lock").size());
    // While this start holds them, another start takes none.
    EXPECT_TRUE(TomaCopiasHuerfanas(Local(carpeta.path())).empty());
    huerfanas[0]->Descarta();
  }
  // Released without a decision, the other one is there for a later start.
  EXPECT_EQ(Archivos("*.copia").size(), 2);
  EXPECT_EQ(TomaCopiasHuerfanas(Local(carpeta.path())).size(), 1u);
}

}  // namespace
