#pragma once
// Runs one of the programs as a user would from a terminal with no display at
// all, for the options that end it before any window (help, version, usage
// errors), and collects what it printed.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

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

// Runs the program on Qt's offscreen platform with `argumentos` passed as the
// bytes given: QProcess passes text only, which loses a file name that is
// not valid UTF-8. What it prints goes to the file `salida`. Returns its exit
// status, or -1 when it did not end by itself within 30 s or crashed.
inline int EjecutaConBytes(const char* ejecutable, const std::vector<std::string>& argumentos,
                           const std::string& salida) {
  std::vector<char*> argv{const_cast<char*>(ejecutable)};
  for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> variables{"QT_QPA_PLATFORM=offscreen"};
  for (char** v = environ; *v != nullptr; ++v) {
    const std::string variable = *v;
    if (variable.rfind("DISPLAY=", 0) != 0 && variable.rfind("WAYLAND_DISPLAY=", 0) != 0 &&
        variable.rfind("QT_QPA_PLATFORM=", 0) != 0)
      variables.push_back(variable);
  }
  std::vector<char*> entorno;
  for (std::string& v : variables) entorno.push_back(v.data());
  entorno.push_back(nullptr);

  posix_spawn_file_actions_t acciones;
  ::posix_spawn_file_actions_init(&acciones);
  ::posix_spawn_file_actions_addopen(&acciones, 1, salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ::posix_spawn_file_actions_adddup2(&acciones, 1, 2);
  pid_t hijo = -1;
  const int error = ::posix_spawn(&hijo, ejecutable, &acciones, nullptr, argv.data(), entorno.data());
  ::posix_spawn_file_actions_destroy(&acciones);
  if (error != 0) return -1;
  int estado = 0;
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (;;) {
    const pid_t terminado = ::waitpid(hijo, &estado, WNOHANG);
    if (terminado == hijo) break;
    if (terminado < 0 && errno != EINTR) return -1;
    if (std::chrono::steady_clock::now() > limite) {
      ::kill(hijo, SIGKILL);
      ::waitpid(hijo, &estado, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

}  // namespace prueba
