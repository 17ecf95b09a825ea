#pragma once
// Device nodes for tests of what a save must never replace. They are made in
// the test's own folder with the numbers of the system's null (1, 3) and full
// (1, 7) devices, so a broken guard replaces or writes to the test's node and
// never to the machine's own. Making a node needs root; otherwise CreaNodo
// is false and the test skips.
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <string>

struct NumerosDeDispositivo {
  unsigned mayor;
  unsigned menor;
};
inline constexpr NumerosDeDispositivo kNulo{1, 3};
inline constexpr NumerosDeDispositivo kLleno{1, 7};

inline bool CreaNodo(const std::string& ruta, NumerosDeDispositivo numeros) {
  return ::mknod(ruta.c_str(), S_IFCHR | 0666, ::makedev(numeros.mayor, numeros.menor)) == 0;
}

// True when `ruta` itself (not what a link names) is that character device.
inline bool EsElNodo(const std::string& ruta, NumerosDeDispositivo numeros) {
  struct stat datos {};
  return ::lstat(ruta.c_str(), &datos) == 0 && S_ISCHR(datos.st_mode) &&
         datos.st_rdev == ::makedev(numeros.mayor, numeros.menor);
}
