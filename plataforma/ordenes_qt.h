#pragma once
// The command line both programs share: at most one file to open, "-h" /
// "--help" and "-v" / "--version", explained in Spanish. A program adds an
// option of its own with one addOption call on the parser between
// PreparaOrdenes and ProcesaOrdenes.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

class QCommandLineParser;

// Describes the program, the help and version options and the optional file
// argument `archivo` ("circuito.txt") with its explanation.
void PreparaOrdenes(QCommandLineParser& ordenes, const QString& descripcion, const QString& archivo,
                    const QString& explicacion);

// Reads the program's command line `argc`/`argv`, as the application left it
// after taking the options of its own. Help and version are printed on the
// standard output and end the program with status 0; an unknown option or
// more than one file prints the error and the usage on the standard error and
// ends it with status 1. Returns the file named, with the bytes it has in
// `argv` (a name that is not valid UTF-8 keeps them), or nothing.
std::optional<std::string> ProcesaOrdenes(QCommandLineParser& ordenes, int argc, const char* const* argv);

// The file named in a command line that `ordenes` parsed from `argc`/`argv`
// (decoded as QFile::decodeName does), as ProcesaOrdenes returns it.
std::optional<std::string> ArchivoDeOrdenes(const QCommandLineParser& ordenes, int argc, const char* const* argv);

// The arguments `argc`/`argv` decoded for QCommandLineParser, as
// QCoreApplication::arguments() gives them.
QStringList ArgumentosDe(int argc, const char* const* argv);

// Reads the command line with a bare core application, before the window system
// is opened: help, version and usage errors end the program here, so they also
// answer on a terminal without a display. `prepara` describes the program's
// command line as it does for the real reading that follows. A program run with
// the option named `sinVentana` shows no window: where no display is reachable
// (no X or Wayland display named and no platform chosen) it then runs on Qt's
// offscreen platform instead of ending with the window system's error.
void LeeOrdenesSinPantalla(int& argc, char** argv, const std::function<void(QCommandLineParser&)>& prepara,
                           const QString& sinVentana = {});

// True when the command line holds no option and at most one file: nothing
// for a reading before the window system to answer.
bool OrdenesSencillas(int argc, const char* const* argv);
// The same with several such options: any of them shows no window.
void LeeOrdenesSinPantalla(int& argc, char** argv, const std::function<void(QCommandLineParser&)>& prepara,
                           const QStringList& sinVentana);
