#pragma once
// Files named by their bytes, for tests of names that are not valid UTF-8:
// Qt cannot name such a file (it decodes the bytes to replacement
// characters, and QDir leaves the file out of its listings), so these go to
// the system directly.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace prueba {

// A name with the bytes 0xFF 0xFE, never valid UTF-8, and an extension.
inline std::string NombreNoUtf8(const std::string& extension) { return "\xff\xfe" + extension; }

inline bool EscribeBytes(const std::string& ruta, const std::string& bytes) {
  const int fd = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool escrito = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  return ::close(fd) == 0 && escrito;
}

inline std::string LeeBytes(const std::string& ruta) {
  const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "<no se abre>";
  std::string bytes;
  char pieza[4096];
  ssize_t n = 0;
  while ((n = ::read(fd, pieza, sizeof pieza)) > 0) bytes.append(pieza, static_cast<std::size_t>(n));
  ::close(fd);
  return bytes;
}

// Every name in the folder but "." and "..", sorted, as the system lists them.
inline std::vector<std::string> NombresEnBytes(const std::string& carpeta) {
  std::vector<std::string> nombres;
  if (DIR* d = ::opendir(carpeta.c_str())) {
    while (const dirent* e = ::readdir(d)) {
      const std::string nombre = e->d_name;
      if (nombre != "." && nombre != "..") nombres.push_back(nombre);
    }
    ::closedir(d);
  }
  std::sort(nombres.begin(), nombres.end());
  return nombres;
}

// Empties the folder at the end of the scope. QTemporaryDir cannot remove a
// file whose name is not UTF-8 (QDir does not list it), so a test that makes
// one keeps one of these, declared after its temporary folder.
class VaciadoAlFinal {
 public:
  explicit VaciadoAlFinal(std::string carpeta) : carpeta_(std::move(carpeta)) {}
  ~VaciadoAlFinal() {
    for (const std::string& nombre : NombresEnBytes(carpeta_)) ::unlink((carpeta_ + "/" + nombre).c_str());
  }
  VaciadoAlFinal(const VaciadoAlFinal&) = delete;
  VaciadoAlFinal& operator=(const VaciadoAlFinal&) = delete;

 private:
  std::string carpeta_;
};

}  // namespace prueba
