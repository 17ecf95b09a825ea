#pragma once
// Runs one of the programs as a user would from a terminal with no display at
// all, for the options that end it before any window (help, version, usage
// errors), and collects what it printed.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace prueba {

struct Salida {
  int estado = -1;  // -1: it did not end by itself within 30 s, or it crashed
  QString salida, errores;
};

inline Salida EjecutaSinPantalla(const QString& ejecutable, const QStringList& argumentos) {
  QProcess programa;
  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) entorno.remove(variable);
  programa.setProcessEnvironment(entorno);
  programa.start(ejecutable, argumentos);
  Salida s;
  if (!programa.waitForFinished(30000)) {
    programa.kill();
    programa.waitForFinished();
    return s;
  }
  s.estado = programa.exitStatus() == QProcess::NormalExit ? programa.exitCode() : -1;
  s.salida = QString::fromUtf8(programa.readAllStandardOutput());
  s.errores = QString::fromUtf8(programa.readAllStandardError());
  return s;
}

}  // namespace prueba
