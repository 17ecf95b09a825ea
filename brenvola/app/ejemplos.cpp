/*
 * Finds the folder of example circuits and lists its files for the menu. CarpetaDeEjemplos tries
 * candidate folders in turn and takes the first one that holds a .txt file. Ejemplos reads that
 * folder and lists the files of kConocidos first, with their titles and in that table's order,
 * then every other .txt file in name order, titled by its base name. A known file missing from the
 * folder is skipped.
 */
#include "brenvola/app/ejemplos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <set>

namespace {

// The shipped examples by file name, in the order the menu lists them.
struct Conocido {
  const char* archivo;
  const char* titulo;
};
constexpr Conocido kConocidos[] = {
    {"compuerta_and.txt", "Compuerta AND con interruptores y led"},
    {"contador_binario.txt", "Contador binario de 4 bits con el temporizador"},
    {"contador_decimal.txt", "Contador decimal en display de siete segmentos"},
    {"sumador.txt", "Sumador de 4 bits (74283)"},
    {"biestable.txt", "Biestable conmutado por pulsador"},
};

// A folder counts only when it exists and holds at least one .txt file.
bool EsCarpetaDeEjemplos(const QString& ruta) {
  return !ruta.isEmpty() && QFileInfo(ruta).isDir() && !QDir(ruta).entryList({"*.txt"}, QDir::Files).isEmpty();
}

}  // namespace

std::string CarpetaDeEjemplos() {
  // Candidates in order of preference: beside the installed program, then each standard data
  // location, then the source tree when built with it. The first that holds examples wins, made
  // absolute and cleaned: /opt/x/bin/../share/brenvola/ejemplos becomes
  // /opt/x/share/brenvola/ejemplos.
  QStringList candidatas;
  // Next to an installed program: <prefijo>/bin/brenvola and <prefijo>/share/brenvola/ejemplos.
  const QString programa = QCoreApplication::applicationDirPath();
  if (!programa.isEmpty()) candidatas << QDir(programa).filePath(QStringLiteral("../share/brenvola/ejemplos"));
  for (const QString& datos : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
    candidatas << QDir(datos).filePath(QStringLiteral("brenvola/ejemplos"));
#ifdef CARPETA_EJEMPLOS_FUENTE
  // Run from a build tree: the repository's own files.
  candidatas << QStringLiteral(CARPETA_EJEMPLOS_FUENTE);
#endif
  for (const QString& c : candidatas)
    if (EsCarpetaDeEjemplos(c)) return QDir::cleanPath(QFileInfo(c).absoluteFilePath()).toStdString();
  return {};
}

std::vector<Ejemplo> Ejemplos() {
  std::vector<Ejemplo> lista;
  const QString carpeta = QString::fromStdString(CarpetaDeEjemplos());
  if (carpeta.isEmpty()) return lista;
  const QDir dir(carpeta);
  // Known file names already listed, so that the second pass does not list them again.
  std::set<QString> vistos;
  for (const Conocido& c : kConocidos) {
    const QString archivo = QString::fromUtf8(c.archivo);
    if (!QFileInfo(dir.filePath(archivo)).isFile()) continue;
    vistos.insert(archivo);
    lista.push_back({c.titulo, dir.filePath(archivo).toStdString()});
  }
  for (const QString& archivo : dir.entryList({"*.txt"}, QDir::Files, QDir::Name)) {
    if (vistos.count(archivo) != 0) continue;
    // The title is the name minus its last suffix: "a.b.txt" gives "a.b".
    lista.push_back({QFileInfo(archivo).completeBaseName().toStdString(), dir.filePath(archivo).toStdString()});
  }
  return lista;
}
