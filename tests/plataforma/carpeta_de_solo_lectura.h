#pragma once
// Makes a test folder read-only for the length of a scope, also when the
// tests run as root, whom permission bits do not stop: then the folder and
// what it holds are given to an ordinary user, and the calling thread checks
// file access as that user (Linux setfsuid, which also drops the capability
// to override permissions).
//
//   CarpetaDeSoloLectura soloLectura(carpeta.path());
//   ASSERT_TRUE(soloLectura.Vale());
//   ... a save into the folder must fail ...
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QString>

class CarpetaDeSoloLectura {
 public:
  explicit CarpetaDeSoloLectura(const QString& carpeta) : carpeta_(QFile::encodeName(carpeta)) {
    if (::geteuid() == 0) {
      constexpr uid_t kNadie = 65534;
      bool dado = ::lchown(carpeta_.constData(), kNadie, kNadie) == 0;
      QDirIterator it(carpeta, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
      while (it.hasNext()) dado = ::lchown(QFile::encodeName(it.next()).constData(), kNadie, kNadie) == 0 && dado;
      if (!dado) return;
      ::setfsuid(kNadie);
      ::setfsgid(kNadie);
      comoNadie_ = true;
    }
    vale_ = ::chmod(carpeta_.constData(), 0500) == 0 && !PuedeCrear();
  }
  ~CarpetaDeSoloLectura() {
    ::chmod(carpeta_.constData(), 0700);
    if (comoNadie_) {
      ::setfsuid(0);
      ::setfsgid(0);
    }
  }
  CarpetaDeSoloLectura(const CarpetaDeSoloLectura&) = delete;
  CarpetaDeSoloLectura& operator=(const CarpetaDeSoloLectura&) = delete;

  // True when nothing can be created in the folder.
  bool Vale() const { return vale_; }

 private:
  bool PuedeCrear() const {
    const QByteArray prueba = carpeta_ + "/.prueba_de_escritura";
    QFile f(QFile::decodeName(prueba));
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
    f.close();
    f.remove();
    return true;
  }

  QByteArray carpeta_;
  bool comoNadie_ = false;
  bool vale_ = false;
};
