#pragma once
// The command line both programs share: at most one file to open, "-h" /
// "--help" and "-v" / "--version", explained in Spanish. A program adds an
// option of its own with one addOption call on the parser between
// PreparaOrdenes and ProcesaOrdenes.
#include <QString>
#include <functional>
#include <optional>
#include <string>

class QCommandLineParser;
class QCoreApplication;

// Describes the program, the help and version options and the optional file
// argument `archivo` ("circuito.txt") with its explanation.
void PreparaOrdenes(QCommandLineParser& ordenes, const QString& descripcion, const QString& archivo,
                    const QString& explicacion);

// Reads the application's command line. Help and version are printed on the
// standard output and end the program with status 0; an unknown option or
// more than one file prints the error and the usage on the standard error and
// ends it with status 1. Returns the file named, in the local 8-bit encoding
// the file commands take, or nothing.
std::optional<std::string> ProcesaOrdenes(QCommandLineParser& ordenes, const QCoreApplication& aplicacion);

// The file named in an already parsed command line, as ProcesaOrdenes returns it.
std::optional<std::string> ArchivoDeOrdenes(const QCommandLineParser& ordenes);

// Reads the command line with a bare core application, before the window system
// is opened: help, version and usage errors end the program here, so they also
// answer on a terminal without a display. `prepara` describes the program's
// command line as it does for the real reading that follows.
void LeeOrdenesSinPantalla(int& argc, char** argv, const std::function<void(QCommandLineParser&)>& prepara);
