#include "plataforma/archivos.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

bool falloSimulado = false;

QString NombreLocal(const std::string& ruta) { return QFile::decodeName(ruta.c_str()); }

// Opens a file for reading only when it is a regular file. QFileInfo looks
// first; on Unix the open itself does not wait (O_NONBLOCK) and the opened
// file is looked at again, so something swapped in between is refused too.
bool AbreRegular(QFile& archivo, const QString& nombre) {
  if (!QFileInfo(nombre).isFile()) return false;
#ifdef Q_OS_UNIX
  const int fd = ::open(QFile::encodeName(nombre).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat datos {};
  const int banderas = ::fcntl(fd, F_GETFL);
  if (::fstat(fd, &datos) != 0 || !S_ISREG(datos.st_mode) || banderas < 0 ||
      ::fcntl(fd, F_SETFL, banderas & ~O_NONBLOCK) != 0 ||
      !archivo.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return false;
  }
  return true;
#else
  archivo.setFileName(nombre);
  return archivo.open(QIODevice::ReadOnly);
#endif
}

}  // namespace

bool SimulaFalloDeEscritura(bool fallar) {
  const bool anterior = falloSimulado;
  falloSimulado = fallar;
  return anterior;
}

ArchivoLeido LeeArchivo(const std::string& ruta, std::size_t maximo) {
  ArchivoLeido leido;
  QFile archivo;
  if (ruta.empty() || !AbreRegular(archivo, NombreLocal(ruta))) return leido;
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

bool EscribeArchivo(const std::string& ruta, std::string_view contenido) {
  if (ruta.empty()) return false;
  const QString nombre = NombreLocal(ruta);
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
  // write error Qt ignores: the old file would be replaced by an empty one
  // on a full disk. The bytes are therefore flushed and checked here, while
  // cancelling still keeps the old file.
  if (archivo.write(contenido.data(), largo) != largo || !archivo.flush() || falloSimulado) {
    archivo.cancelWriting();
    return false;
  }
  return archivo.commit();
}
