#pragma once
// Whole files read and written for both programs. The cores turn their data
// into bytes and back; these calls alone take the bytes to and from the disk.
// Paths are the bytes the file system names the file with, as the file
// dialogs and the command line give them; they need not be valid UTF-8.
#include <cstddef>
#include <string>
#include <string_view>

enum class Lectura {
  Leido,           // the whole file is in `bytes`
  NoLegible,       // missing, not a regular file, no permission, read error
  DemasiadoGrande  // larger than the limit: nothing was kept
};

struct ArchivoLeido {
  Lectura resultado = Lectura::NoLegible;
  std::string bytes;
};

// Reads the whole regular file `ruta`, at most `maximo` bytes. A folder, a
// named pipe or a device is refused before it is opened, so nothing waits for
// a writer that never comes.
ArchivoLeido LeeArchivo(const std::string& ruta, std::size_t maximo);

// The extension of the file name in `ruta`: what follows the name's last dot,
// empty when there is none.
std::string_view Extension(std::string_view ruta);

// Replaces the file `ruta` with `contenido`. The bytes go to a new temporary
// file created in the same folder, are flushed to the disk, and only then
// take the old file's place: any failure leaves the old file as it was. The
// old file's permission bits are kept, and when `ruta` is a symbolic link the
// file it points to is replaced, the link staying a link. A folder, pipe or
// device at `ruta` is never replaced. False when anything failed.
bool EscribeArchivo(const std::string& ruta, std::string_view contenido);
