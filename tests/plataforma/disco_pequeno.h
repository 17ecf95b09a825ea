#pragma once
// A tiny file system of a test's own, to fill up and then save on: a 64 KB
// tmpfs mounted on a folder inside the test's temporary folder. The mount is
// made in a private mount namespace of the test process, whose mounts are
// made private first, so neither the machine nor any other process ever sees
// it. Mounting needs root; when it is refused, Motivo() says why and the test
// skips.
//
//   DiscoPequeno disco(carpeta.filePath("disco"));
//   if (!disco.Vale()) GTEST_SKIP() << disco.Motivo();
//   ... write the old file in the folder ...
//   ASSERT_TRUE(disco.Llena());
//   ... a save there must fail and keep the old file ...
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <cerrno>
#include <cstring>
#include <string>

class DiscoPequeno {
 public:
  explicit DiscoPequeno(const QString& carpeta) : carpeta_(QFile::encodeName(carpeta).toStdString()) {
    if (::geteuid() != 0) {
      motivo_ = "montar un disco de prueba requiere ser root";
      return;
    }
    if (!QDir().mkpath(carpeta)) {
      motivo_ = "no se pudo crear " + carpeta_;
      return;
    }
    const int privado = EspacioDeMontajePrivado();
    if (privado != 0) {
      motivo_ = std::string("sin espacio de montaje privado: ") + std::strerror(privado);
      return;
    }
    if (::mount("prueba", carpeta_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, "size=64k,mode=0700") != 0) {
      motivo_ = std::string("no se pudo montar el disco de prueba: ") + std::strerror(errno);
      return;
    }
    montado_ = true;
  }
  ~DiscoPequeno() {
    if (montado_) ::umount2(carpeta_.c_str(), MNT_DETACH);
  }
  DiscoPequeno(const DiscoPequeno&) = delete;
  DiscoPequeno& operator=(const DiscoPequeno&) = delete;

  bool Vale() const { return montado_; }
  const std::string& Motivo() const { return motivo_; }

  // Fills what is left of the disk with the file ".relleno"; true when the
  // disk ended full.
  bool Llena() const {
    const std::string relleno = carpeta_ + "/.relleno";
    const int fd = ::open(relleno.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    static const char bloque[4096] = {};
    ssize_t n = 0;
    do n = ::write(fd, bloque, sizeof bloque);
    while (n > 0 || (n < 0 && errno == EINTR));
    const bool lleno = n < 0 && errno == ENOSPC;
    ::close(fd);
    return lleno;
  }

 private:
  // Moves the calling thread (the one that runs the test) into a mount
  // namespace of its own, once; 0 or the error.
  static int EspacioDeMontajePrivado() {
    static const int error = [] {
      if (::unshare(CLONE_NEWNS) != 0) return errno;
      // Without this, a mount below a shared mount would show up outside.
      if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return errno;
      return 0;
    }();
    return error;
  }

  std::string carpeta_;
  std::string motivo_;
  bool montado_ = false;
};
