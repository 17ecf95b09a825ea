/*
 * Describes the command line and gives its two window-free answers: a truth table, and a check
 * against a function file. RespondeSinVentana first scans argv without any application object.
 * Only when it finds --tabla or --comprobar-con does it build a QCoreApplication, parse with the
 * options from PreparaLineaDeBrenvola, and pass the single circuit file to EscribeTablaDeVerdad or
 * CompruebaConFuncion. Each of those loads the file into a fresh Mesa through CargaCircuito,
 * chooses inputs and outputs, sweeps them through Barrido, prints the result and returns an
 * EstadoDeSalida.
 */
#include "brenvola/app/linea_de_ordenes.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <iostream>
#include <memory>

#include "brenvola/mesa/archivo_circuito.h"
#include "brenvola/mesa/mesa.h"
#include "brenvola/mesa/barrido.h"
#include "mapelio/nucleo/kdf.h"
#include "plataforma/aplicacion.h"
#include "plataforma/archivos.h"
#include "plataforma/ordenes_qt.h"

namespace {

// Circuit files written by the program are a few kilobytes.
constexpr std::size_t kTamanoMaximoDeCircuito = 16u * 1024u * 1024u;

// Reads a circuit file into a fresh table; false (and why, on `errores`) when
// it cannot be read or is not a sound circuit file.
bool CargaCircuito(const std::string& ruta, Mesa& mesa, std::ostream& errores) {
  // LeeArchivo applies the size limit. Any result other than NoLegible or Leido is reported below
  // as a damaged file.
  const ArchivoLeido archivo = LeeArchivo(ruta, kTamanoMaximoDeCircuito);
  if (archivo.resultado == Lectura::NoLegible) {
    errores << ruta << ": no se puede leer el archivo.\n";
    return false;
  }
  CircuitoLeido circuito;
  // LeeCircuito runs only on a file that was read in full.
  const ResultadoDeLectura r =
      archivo.resultado == Lectura::Leido ? LeeCircuito(archivo.bytes, circuito) : ResultadoDeLectura::Danado;
  // Each failure writes its own message, prefixed with the path, on errores.
  if (r == ResultadoDeLectura::VersionIncorrecta) {
    errores << ruta << ": no es un circuito de la versión 0.9.7.\n";
    return false;
  }
  if (r == ResultadoDeLectura::Danado) {
    errores << ruta << ": el archivo está incompleto o dañado.\n";
    return false;
  }
  // Any other reading result builds the table from what was read.
  ConstruyeCircuito(mesa, circuito);
  return true;
}

std::vector<std::string> NombresDeSalidas(const std::vector<SalidaDeBarrido>& salidas) {
  std::vector<std::string> r;
  // Each name comes from the output and its position k in the list.
  for (std::size_t k = 0; k < salidas.size(); ++k) r.push_back(NombreDeSalida(salidas[k], static_cast<int>(k)));
  return r;
}

// The sweep, or why there was none (on `errores`).
std::optional<ResultadoDeBarrido> Barrido(const std::string& ruta, const Mesa& mesa,
                                          const std::vector<EntradaDeBarrido>& entradas,
                                          const std::vector<SalidaDeBarrido>& salidas, std::ostream& errores) {
  // Inputs are checked before outputs, so a circuit with neither reports only the missing
  // switches.
  if (entradas.empty()) {
    errores << ruta << ": el circuito no tiene interruptores ni pulsadores conectados.\n";
    return std::nullopt;
  }
  if (salidas.empty()) {
    errores << ruta << ": el circuito no tiene leds conectados.\n";
    return std::nullopt;
  }
  ResultadoDeBarrido r = Barre(mesa, entradas, salidas);
  // A sweep that ran but reports a problem gives nullopt, as the empty cases do, with the
  // problem's text on errores.
  if (r.problema != ProblemaDeBarrido::Ninguno) {
    errores << ruta << ": " << TextoDeProblema(r.problema) << "\n";
    return std::nullopt;
  }
  return r;
}

}  // namespace

OpcionesDeBrenvola PreparaLineaDeBrenvola(QCommandLineParser& ordenes) {
  // The description and the positional circuit argument are passed to PreparaOrdenes.
  PreparaOrdenes(ordenes, QStringLiteral("Banco virtual de electrónica digital."), QStringLiteral("circuito"),
                 QStringLiteral("Archivo de circuito que se abre al empezar, como con \"Recuperar...\"."));
  // The options are function-local statics because OpcionesDeBrenvola keeps references to them,
  // and those references must stay valid after this function returns. A second call reuses the
  // same objects.
  static const QCommandLineOption comprobar(
      QStringLiteral("comprobar"),
      QStringLiteral("Abre el circuito sin mostrar la ventana ni esperar a nadie, escribe los avisos en la salida de "
                     "errores y termina: estado 0 si se pudo abrir, 1 si no."));
  static const QCommandLineOption tabla(
      QStringLiteral("tabla"),
      QStringLiteral("Escribe la tabla de verdad del circuito (los interruptores del primer tablero de la izquierda "
                     "como entradas a, b, c..., los leds conectados como salidas) sin abrir la ventana, y termina: "
                     "estado 0, 1 si el circuito tiene memoria, 2 si el archivo no se pudo leer."));
  static const QCommandLineOption comprobarCon(
      QStringLiteral("comprobar-con"),
      QStringLiteral("Comprueba el circuito con la función de un fichero KDF sin abrir la ventana y termina: estado 0 "
                     "si coinciden, 1 si difieren (las combinaciones que difieren, en la salida estándar), 2 si un "
                     "archivo no se pudo leer."),
      QStringLiteral("funcion.kdf"));
  // For the tests that kill a running program and recover its work: with nobody at the
  // screen, the information box is left out, boxes are answered at once and the commands
  // listed by number ("4999,4996") are run as the menu runs them; with "--prueba-acepta",
  // questions are answered Yes, so the work a killed run left is recovered. Not in the help.
  static QCommandLineOption pruebaOrdenes(QStringLiteral("prueba-ordenes"), QString(), QStringLiteral("lista"));
  static QCommandLineOption pruebaAcepta(QStringLiteral("prueba-acepta"));
  // These two are non-const statics so that the hidden flag can be set on them here.
  pruebaOrdenes.setFlags(QCommandLineOption::HiddenFromHelp);
  pruebaAcepta.setFlags(QCommandLineOption::HiddenFromHelp);
  static const QCommandLineOption cronograma(
      QStringLiteral("cronograma"),
      QStringLiteral("Sin mostrar la ventana: abre el circuito, lo enciende, registra el cronograma durante N tics "
                     "del reloj y lo escribe con --vcd, --csv o --png; estado 0 si se pudo, 1 si no."),
      QStringLiteral("N"));
  static const QCommandLineOption senal(
      QStringLiteral("senal"),
      QStringLiteral("Señal del cronograma por su nombre, p. ej. \"7493 patilla 12 (QA)\", \"Interruptor 3\" o "
                     "\"Led 1\"; se repite para cada señal (16 como mucho). Sin ninguna, los leds conectados."),
      QStringLiteral("nombre"));
  static const QCommandLineOption agrupa(
      QStringLiteral("agrupa"),
      QStringLiteral("Lee las señales del cronograma (de 2 a 8) como un número binario, la primera la más "
                     "significativa."));
  static const QCommandLineOption vcd(
      QStringLiteral("vcd"),
      QStringLiteral("Escribe el cronograma como volcado VCD (IEEE 1364) para un visor de formas de onda."),
      QStringLiteral("archivo"));
  static const QCommandLineOption csv(QStringLiteral("csv"),
                                      QStringLiteral("Escribe las muestras del cronograma como tabla CSV."),
                                      QStringLiteral("archivo"));
  static const QCommandLineOption png(QStringLiteral("png"),
                                      QStringLiteral("Escribe el cronograma como imagen PNG."),
                                      QStringLiteral("archivo"));
  ordenes.addOption(comprobar);
  ordenes.addOption(tabla);
  ordenes.addOption(comprobarCon);
  ordenes.addOption(pruebaOrdenes);
  ordenes.addOption(pruebaAcepta);
  ordenes.addOptions({cronograma, senal, agrupa, vcd, csv, png});
  // Aggregate initialisation follows field order, so this list must match the order of the
  // struct's members.
  return {comprobar, tabla, comprobarCon, pruebaOrdenes, pruebaAcepta, cronograma, senal, agrupa, vcd, csv, png};
}

std::optional<int> RespondeSinVentana(int argc, char** argv) {
  bool pedido = false;
  // A plain scan of argv decides on the window-free path before any application object exists.
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Arguments after -- are positional, so a file name there that looks like an option does not
    // count.
    if (a == "--") break;
    // --comprobar-con takes a value, written either as the next argument or after "=", as in
    // "--comprobar-con=f.kdf"; both forms are caught.
    if (a == "--tabla" || a == "--comprobar-con" || a.rfind("--comprobar-con=", 0) == 0) pedido = true;
  }
  if (!pedido) return std::nullopt;

  // A core application, which needs no window system, is enough to parse the command line and
  // answer.
  QCoreApplication aplicacion(argc, argv);
  CargaTraduccionEspanola();
  QCommandLineParser ordenes;
  const OpcionesDeBrenvola opciones = PreparaLineaDeBrenvola(ordenes);
  // An error prints the message and the whole help text on stderr and gives status 2.
  const auto error = [&](const QString& texto) {
    std::fprintf(stderr, "%s: %s\n\n%s", qUtf8Printable(QCoreApplication::applicationName()), qUtf8Printable(texto),
                 qUtf8Printable(ordenes.helpText()));
    return static_cast<int>(kSalidaSinRespuesta);
  };
  if (!ordenes.parse(aplicacion.arguments())) return error(ordenes.errorText());
  // Help and version are answered as always, by the program's usual reading.
  if (ordenes.isSet(QStringLiteral("help")) || ordenes.isSet(QStringLiteral("version"))) return std::nullopt;
  const QStringList archivos = ordenes.positionalArguments();
  // Both zero files and two files fail here.
  if (archivos.size() != 1) return error(QStringLiteral("hace falta exactamente un archivo de circuito."));
  const std::string circuito = *ArchivoDeOrdenes(ordenes, argc, argv);
  // When both options are given, --comprobar-con takes precedence over --tabla.
  if (ordenes.isSet(opciones.comprobarCon)) {
    // encodeName turns the option's text into the file system's encoding for the path.
    const std::string funcion = QFile::encodeName(ordenes.value(opciones.comprobarCon)).toStdString();
    return CompruebaConFuncion(circuito, funcion, std::cout, std::cerr);
  }
  return EscribeTablaDeVerdad(circuito, std::cout, std::cerr);
}

int EscribeTablaDeVerdad(const std::string& circuito, std::ostream& salida, std::ostream& errores) {
  auto mesa = std::make_unique<Mesa>();
  // A failed load has already written its reason on errores; status 2.
  if (!CargaCircuito(circuito, *mesa, errores)) return kSalidaSinRespuesta;
  const std::vector<EntradaDeBarrido> entradas = EntradasPorDefecto(*mesa);
  const std::vector<SalidaDeBarrido> salidas = SalidasPorDefecto(*mesa);
  const std::optional<ResultadoDeBarrido> r = Barrido(circuito, *mesa, entradas, salidas, errores);
  if (!r) return kSalidaSinRespuesta;
  // The inputs are named a, b, c, ... according to how many there are.
  const std::vector<std::string> nombres = NombresUtf8(NombresPorDefecto(static_cast<int>(entradas.size())));
  // A circuit with memory gets the order-dependent rows and status 1 instead of a table.
  if (r->TieneMemoria()) {
    salida << TextoDeMemoria(r->tabla, r->memoria, nombres, NombresDeSalidas(salidas));
    return kSalidaDifiere;
  }
  salida << TextoDeTabla(r->tabla, nombres, NombresDeSalidas(salidas));
  return kSalidaCorrecta;
}

int CompruebaConFuncion(const std::string& circuito, const std::string& funcion, std::ostream& salida,
                        std::ostream& errores) {
  // The function file is read and checked before the circuit, so a bad function file is reported
  // even when the circuit is also unreadable.
  const ArchivoLeido kdf = LeeArchivo(funcion, kTamanoMaximoKDF);
  const std::optional<Funcion> f =
      kdf.resultado == Lectura::Leido ? FuncionDeKDF(kdf.bytes) : std::optional<Funcion>();
  if (!f) {
    errores << funcion << ": no es un fichero KDF válido.\n";
    return kSalidaSinRespuesta;
  }
  auto mesa = std::make_unique<Mesa>();
  if (!CargaCircuito(circuito, *mesa, errores)) return kSalidaSinRespuesta;
  // Asks for as many default inputs as the function has variables.
  const std::vector<EntradaDeBarrido> entradas = EntradasPorDefecto(*mesa, f->NumVar());
  std::vector<SalidaDeBarrido> salidas = SalidasPorDefecto(*mesa);
  if (salidas.empty()) {
    // No LED wired: the first LED of the first LED board, which stays dark.
    const std::vector<const Tablero*> leds = TablerosDeLeds(*mesa);
    // When there is no LED board either, salidas stays empty and Barrido reports the missing LEDs.
    if (!leds.empty()) salidas.push_back({SalidaDeBarrido::Clase::Led, leds.front()->Identificador(), 0});
  }
  // Only the first output is compared, and extra wired LEDs are dropped; taking the minimum means
  // the list never grows.
  salidas.resize(std::min<std::size_t>(salidas.size(), 1));
  const std::optional<ResultadoDeBarrido> r = Barrido(circuito, *mesa, entradas, salidas, errores);
  if (!r) return kSalidaSinRespuesta;
  // The function's first NumVar names label the rows of both the memory text and the
  // discrepancies.
  std::u32string nombres(f->Nombres().begin(), f->Nombres().begin() + f->NumVar());
  if (r->TieneMemoria()) {
    salida << TextoDeMemoria(r->tabla, r->memoria, NombresUtf8(nombres), NombresDeSalidas(salidas));
    return kSalidaDifiere;
  }
  // Column 0, the single kept output, is compared with the function. The result is nullopt when
  // the circuit lacks switches for the function's variables.
  const std::optional<Comparacion> c = ComparaConFuncion(r->tabla, 0, *f);
  if (!c) {
    errores << circuito << ": el circuito no tiene interruptores para las " << f->NumVar() << " variables.\n";
    return kSalidaSinRespuesta;
  }
  if (c->Coincide()) {
    // On a match, the text built from c->definidas is printed and the status is 0.
    salida << TextoDeCoincidencia(c->definidas) << "\n";
    return kSalidaCorrecta;
  }
  // The number of differing combinations comes first, then the expected and obtained levels of
  // each.
  salida << TextoDeDiferencias(c->discrepancias.size()) << "\n"
         << TextoDeDiscrepancias(r->tabla, c->discrepancias, NombresUtf8(nombres));
  return kSalidaDifiere;
}
