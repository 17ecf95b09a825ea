#include "plataforma/ordenes_qt.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "plataforma/aplicacion.h"

void PreparaOrdenes(QCommandLineParser& ordenes, const QString& descripcion, const QString& archivo,
                    const QString& explicacion) {
  ordenes.setApplicationDescription(descripcion);
  ordenes.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                       QStringLiteral("Muestra esta ayuda y termina.")));
  ordenes.addOption(QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                                       QStringLiteral("Muestra la versión del programa y termina.")));
  ordenes.addPositionalArgument(archivo, explicacion, QStringLiteral("[%1]").arg(archivo));
}

QStringList ArgumentosDe(int argc, const char* const* argv) {
  QStringList argumentos;
  for (int i = 0; i < argc; ++i) argumentos << QFile::decodeName(argv[i]);
  return argumentos;
}

std::optional<std::string> ArchivoDeOrdenes(const QCommandLineParser& ordenes, int argc, const char* const* argv) {
  const QStringList archivos = ordenes.positionalArguments();
  if (archivos.isEmpty()) return std::nullopt;
  // A name that is not valid UTF-8 does not survive its decoding, so the
  // bytes come from the argument the file was decoded from. Searching from
  // the end finds it also when an option of the same text comes first, as in
  // "--comprobar -- --comprobar".
  for (int i = argc - 1; i > 0; --i)
    if (QFile::decodeName(argv[i]) == archivos.constFirst()) return std::string(argv[i]);
  return QFile::encodeName(archivos.constFirst()).toStdString();
}

std::optional<std::string> ProcesaOrdenes(QCommandLineParser& ordenes, int argc, const char* const* argv) {
  const auto termina = [&](const QString& error) {
    std::fprintf(stderr, "%s: %s\n\n%s", qUtf8Printable(QCoreApplication::applicationName()), qUtf8Printable(error),
                 qUtf8Printable(ordenes.helpText()));
    std::exit(1);
  };
  if (!ordenes.parse(ArgumentosDe(argc, argv))) termina(ordenes.errorText());
  if (ordenes.isSet(QStringLiteral("help"))) {
    std::fputs(qUtf8Printable(ordenes.helpText()), stdout);
    std::exit(0);
  }
  if (ordenes.isSet(QStringLiteral("version"))) {
    std::printf("%s %s\n", qUtf8Printable(QCoreApplication::applicationName()),
                qUtf8Printable(QCoreApplication::applicationVersion()));
    std::exit(0);
  }
  if (ordenes.positionalArguments().size() > 1) termina(QStringLiteral("solo se puede abrir un archivo."));
  return ArchivoDeOrdenes(ordenes, argc, argv);
}

namespace {

// Whether the user chose a platform or named an X or Wayland display; without
// any of them, Qt's default platform could only fail to connect.
bool HayPantalla() {
  for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
    if (!qEnvironmentVariableIsEmpty(variable)) return true;
  return false;
}

}  // namespace

void LeeOrdenesSinPantalla(int& argc, char** argv, const std::function<void(QCommandLineParser&)>& prepara,
                           const QString& sinVentana) {
  LeeOrdenesSinPantalla(argc, argv, prepara, sinVentana.isEmpty() ? QStringList() : QStringList{sinVentana});
}

void LeeOrdenesSinPantalla(int& argc, char** argv, const std::function<void(QCommandLineParser&)>& prepara,
                           const QStringList& sinVentana) {
  // A bare start, or one with a file alone, has nothing to answer here: the
  // window comes up without a core application made and thrown away first.
  if (OrdenesSencillas(argc, argv)) return;
  QCoreApplication lector(argc, argv);
  CargaTraduccionEspanola();
  QCommandLineParser ordenes;
  prepara(ordenes);
  ProcesaOrdenes(ordenes, argc, argv);
  // Read by the QApplication the program makes next.
  const bool sinPantalla =
      std::any_of(sinVentana.begin(), sinVentana.end(), [&](const QString& o) { return ordenes.isSet(o); });
  if (sinPantalla && !HayPantalla()) qputenv("QT_QPA_PLATFORM", "offscreen");
}

bool OrdenesSencillas(int argc, const char* const* argv) {
  return argc <= 1 || (argc == 2 && argv[1][0] != '-');
}
