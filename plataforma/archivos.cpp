#include "plataforma/archivos.h"

#include <QFile>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <random>
#else
#include <QFileInfo>
#include <QSaveFile>
#endif

// Paths are bytes, as the system holds them. A file name that is not valid
// UTF-8 has no QString that names it (Qt decodes such bytes to replacement
// characters), so on Unix every call below goes to the system with the bytes
// themselves.

namespace {

bool falloSimulado = false;

#ifdef Q_OS_UNIX

// Opens a file for reading only when it is a regular file. It is looked at
// first; the open itself does not wait (O_NONBLOCK) and the opened file is
// looked at again, so something swapped in between is refused too.
bool AbreRegular(QFile& archivo, const std::string& ruta) {
  struct stat datos {};
  if (::stat(ruta.c_str(), &datos) != 0 || !S_ISREG(datos.st_mode)) return false;
  const int fd = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  const int banderas = ::fcntl(fd, F_GETFL);
  if (::fstat(fd, &datos) != 0 || !S_ISREG(datos.st_mode) || banderas < 0 ||
      ::fcntl(fd, F_SETFL, banderas & ~O_NONBLOCK) != 0 ||
      !archivo.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return false;
  }
  return true;
}

// The file a save of `ruta` replaces: the one at the end of its chain of
// symbolic links (the links stay links), or `ruta` itself. Empty when the
// chain loops or cannot be followed.
std::string Destino(std::string ruta) {
  for (int saltos = 0; saltos < 40; ++saltos) {
    struct stat datos {};
    if (::lstat(ruta.c_str(), &datos) != 0) return errno == ENOENT ? ruta : std::string();
    if (!S_ISLNK(datos.st_mode)) return ruta;
    char enlace[PATH_MAX];
    const ssize_t n = ::readlink(ruta.c_str(), enlace, sizeof enlace);
    if (n <= 0 || static_cast<std::size_t>(n) == sizeof enlace) return std::string();
    const std::string_view destino(enlace, static_cast<std::size_t>(n));
    // A relative target is relative to the folder that holds the link.
    const std::size_t barra = ruta.rfind('/');
    if (destino.front() == '/' || barra == std::string::npos)
      ruta.assign(destino);
    else
      ruta.replace(barra + 1, std::string::npos, destino);
  }
  return std::string();
}

// Creates a new file beside `destino` under a name nobody uses yet. O_EXCL
// neither follows nor reuses anything already there, a planted link included.
int CreaTemporal(const std::string& destino, std::string& temporal) {
  static constexpr char kLetras[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937 azar{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> letra(0, sizeof kLetras - 2);
  for (int intento = 0; intento < 100; ++intento) {
    temporal = destino + ".";
    for (int i = 0; i < 6; ++i) temporal += kLetras[letra(azar)];
    const int fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool EscribeTodo(int fd, std::string_view contenido) {
  while (!contenido.empty()) {
    const ssize_t n = ::write(fd, contenido.data(), contenido.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    contenido.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

#else

bool AbreRegular(QFile& archivo, const std::string& ruta) {
  const QString nombre = QFile::decodeName(ruta.c_str());
  if (!QFileInfo(nombre).isFile()) return false;
  archivo.setFileName(nombre);
  return archivo.open(QIODevice::ReadOnly);
}

#endif

}  // namespace

bool SimulaFalloDeEscritura(bool fallar) {
  const bool anterior = falloSimulado;
  falloSimulado = fallar;
  return anterior;
}

ArchivoLeido LeeArchivo(const std::string& ruta, std::size_t maximo) {
  ArchivoLeido leido;
  QFile archivo;
  if (ruta.empty() || !AbreRegular(archivo, ruta)) return leido;
  // Read in pieces up to one byte past the limit: the size the file system
  // reports may change while reading.
  char pieza[64 * 1024];
  for (;;) {
    const qint64 n = archivo.read(pieza, sizeof pieza);
    if (n < 0) return leido;
    if (n == 0) break;
    leido.bytes.append(pieza, static_cast<std::size_t>(n));
    if (leido.bytes.size() > maximo) {
      leido.bytes.clear();
      leido.resultado = Lectura::DemasiadoGrande;
      return leido;
    }
  }
  leido.resultado = Lectura::Leido;
  return leido;
}

std::string_view Extension(std::string_view ruta) {
  const std::size_t barra = ruta.rfind('/');
  const std::string_view nombre = barra == std::string_view::npos ? ruta : ruta.substr(barra + 1);
  const std::size_t punto = nombre.rfind('.');
  return punto == std::string_view::npos ? std::string_view() : nombre.substr(punto + 1);
}

#ifdef Q_OS_UNIX

bool EscribeArchivo(const std::string& ruta, std::string_view contenido) {
  if (ruta.empty()) return false;
  const std::string destino = Destino(ruta);
  if (destino.empty()) return false;
  struct stat viejo {};
  const bool existe = ::stat(destino.c_str(), &viejo) == 0;
  // Renaming over a folder, pipe or device would destroy it or fail halfway.
  if (existe ? !S_ISREG(viejo.st_mode) : errno != ENOENT) return false;
  std::string temporal;
  const int fd = CreaTemporal(destino, temporal);
  if (fd < 0) return false;
  // Every step is checked, the write to the disk (fsync) included, before
  // the new file takes the old one's place: a full disk shows up here.
  bool escrito = (!existe || ::fchmod(fd, viejo.st_mode & 0777) == 0) && EscribeTodo(fd, contenido) &&
                 !falloSimulado && ::fsync(fd) == 0;
  escrito = ::close(fd) == 0 && escrito;
  if (escrito && ::rename(temporal.c_str(), destino.c_str()) == 0) return true;
  ::unlink(temporal.c_str());
  return false;
}

#else

bool EscribeArchivo(const std::string& ruta, std::string_view contenido) {
  if (ruta.empty()) return false;
  const QString nombre = QFile::decodeName(ruta.c_str());
  // Renaming over a folder, pipe or device would destroy it or fail halfway.
  const QFileInfo existente(nombre);
  if (existente.exists() && !existente.isFile()) return false;
  // QSaveFile creates its temporary file exclusively beside the file that a
  // link points to, gives it the old file's permissions, and on commit
  // renames it over the old file.
  QSaveFile archivo(nombre);
  if (!archivo.open(QIODevice::WriteOnly)) return false;
  const auto largo = static_cast<qint64>(contenido.size());
  // A small content stays in QSaveFile's buffer until commit, whose own
  // write error Qt ignores: the bytes are flushed and checked here.
  if (archivo.write(contenido.data(), largo) != largo || !archivo.flush() || falloSimulado) {
    archivo.cancelWriting();
    return false;
  }
  return archivo.commit();
}

#endif
