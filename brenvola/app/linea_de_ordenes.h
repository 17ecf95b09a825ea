#pragma once
// Brenvola's command line: the options it understands, and the answers it
// gives with no window for teachers and scripts: the truth table of a circuit
// file, and the check of a circuit file against a Mapelio function.
#include <QCommandLineOption>
#include <iosfwd>
#include <optional>
#include <string>

class QCommandLineParser;

// Exit status of the answers without a window.
enum EstadoDeSalida : int {
  kSalidaCorrecta = 0,    // the table was written / the bench does what the function says
  kSalidaDifiere = 1,     // the bench differs (or has memory): the rows are on the standard output
  kSalidaSinRespuesta = 2 // a file could not be read, or the circuit has nothing to sweep
};

struct OpcionesDeBrenvola {
  const QCommandLineOption& comprobar;
  const QCommandLineOption& tabla;
  const QCommandLineOption& comprobarCon;
  const QCommandLineOption& pruebaOrdenes;  // hidden, for the kill-and-recover tests
  const QCommandLineOption& pruebaAcepta;
  // The timing diagram (cronograma_en_linea.h).
  const QCommandLineOption& cronograma;
  const QCommandLineOption& senal;
  const QCommandLineOption& agrupa;
  const QCommandLineOption& vcd;
  const QCommandLineOption& csv;
  const QCommandLineOption& png;
};

// Describes the whole command line: the shared options, the circuit file,
// "--comprobar", "--tabla", "--comprobar-con", and "--cronograma" with its
// "--senal", "--agrupa", "--vcd", "--csv" and "--png".
OpcionesDeBrenvola PreparaLineaDeBrenvola(QCommandLineParser& ordenes);

// When the command line asks for "--tabla" or "--comprobar-con", reads it,
// answers on the standard output and error, and gives the exit status; no
// window system is needed. Nothing when neither is asked: the program opens
// its window. Mistakes on such a command line end with status 2.
std::optional<int> RespondeSinVentana(int argc, char** argv);

// "--tabla": writes the truth table of the circuit file `circuito` with the
// default inputs and outputs (see barrido.h), named a, b, c, ... and after
// their LEDs. A circuit with memory gets the notice and the rows that depend
// on the order instead, with status 1.
int EscribeTablaDeVerdad(const std::string& circuito, std::ostream& salida, std::ostream& errores);

// "--comprobar-con": sweeps the circuit file with the KDF file's variables on
// the first switches of the first switch board and its function on the first
// wired LED, and writes "Correcto: ..." (status 0) or the combinations where
// the bench differs with the expected and obtained levels (status 1).
int CompruebaConFuncion(const std::string& circuito, const std::string& funcion, std::ostream& salida,
                        std::ostream& errores);
