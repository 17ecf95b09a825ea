#pragma once
// The real program run as child processes for the kill-and-recover tests: each one started
// with no screen, as a user whose home and data folders are the test's own, and killed when
// the test ends; and the recovery copies they leave in the data folder.
#include <QDir>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

class ProgramasDePrueba {
 public:
  // `programa` runs with `casa` as its home and `datos` as its data folder; its copies go to
  // `recuperacion`.
  ProgramasDePrueba(QString programa, QString casa, QString datos, QString recuperacion)
      : programa_(std::move(programa)), casa_(std::move(casa)), datos_(std::move(datos)),
        recuperacion_(std::move(recuperacion)) {}
  ~ProgramasDePrueba() {
    for (auto& p : programas_) {
      p->kill();
      p->waitForFinished();
    }
  }

  QProcess& Inicia(const QStringList& argumentos) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    entorno.insert(QStringLiteral("HOME"), casa_);
    entorno.insert(QStringLiteral("XDG_DATA_HOME"), datos_);
    entorno.insert(QStringLiteral("XDG_CONFIG_HOME"), casa_ + QStringLiteral("/.config"));
    p->setProcessEnvironment(entorno);
    p->start(programa_, argumentos);
    EXPECT_TRUE(p->waitForStarted());
    programas_.push_back(std::move(p));
    return *programas_.back();
  }

  QStringList Copias() const {
    return QDir(recuperacion_).entryList({QStringLiteral("*.copia")}, QDir::Files, QDir::Name);
  }
  // What `programa` has written on its standard error, once that holds `texto` (or after
  // 30 s): the pipe is read as events come, so what was written a moment ago may still be
  // on its way when the effect that followed it is already seen.
  static QString EsperaAvisos(QProcess& programa, const QString& texto) {
    QString avisos;
    for (int i = 0; i < 300; ++i) {
      avisos += QString::fromUtf8(programa.readAllStandardError());
      if (avisos.contains(texto)) break;
      QTest::qWait(100);
    }
    return avisos;
  }
  // Waits until the folder holds `n` copies (a program writes its copy a moment after a change).
  bool EsperaCopias(int n) {
    for (int i = 0; i < 300 && Copias().size() < n; ++i) QTest::qWait(100);
    return Copias().size() == n;
  }

 private:
  QString programa_, casa_, datos_, recuperacion_;
  std::vector<std::unique_ptr<QProcess>> programas_;
};
