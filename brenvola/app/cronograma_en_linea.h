#pragma once
// The timing diagram from the command line: a circuit file is opened, switched
// on and left to run a number of clock ticks while chosen nets are recorded,
// and the recording is written as the panel exports it, with no window.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

class QCommandLineParser;
struct OpcionesDeBrenvola;

struct OrdenDeCronograma {
  std::string circuito;              // the circuit file
  int tics = 0;                      // clock ticks to record after the switch-on
  std::vector<std::string> senales;  // default names of the signals; none: the wired LEDs
  bool agrupa = false;               // read the signals (2 to 8) as one number, the first most significant
  std::string vcd, csv, png;         // the files to write; at least one
};

// Carries out the order; what went wrong is written to `errores` in Spanish.
// Returns the program's exit status: 0 when every file was written, 1 if not.
int EjecutaCronograma(const OrdenDeCronograma& orden, std::ostream& errores);

// "--cronograma N" as the command line `ordenes` gives it, with the circuit
// file `archivo`: checks the options, carries them out and answers the exit
// status; mistakes are said on the standard error.
int GrabaCronograma(const QCommandLineParser& ordenes, const OpcionesDeBrenvola& opciones,
                    const std::optional<std::string>& archivo);
