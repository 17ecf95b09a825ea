#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <iostream>

#include "mapelio/main.h"
#include "mapelio/montar.h"
#include "plataforma/aplicacion.h"
#include "plataforma/comprobacion.h"
#include "plataforma/ordenes_qt.h"

namespace {

// Builds a solution on Brenvola's breadboard instead of opening the window.
const QCommandLineOption kMontar(QStringLiteral("montar"),
                                 QStringLiteral("Resuelve el fichero KDF y monta la solución RAÍZ (\"Karnaugh\", "
                                                "\"Mínima S.O.P.\", \"Mínima P.O.S.\" o \"NAND\") en la "
                                                "protoboard de Brenvola, sin abrir la ventana; exige --circuito."),
                                 QStringLiteral("RAÍZ"));
const QCommandLineOption kCircuito(QStringLiteral("circuito"),
                                   QStringLiteral("Fichero de circuito de Brenvola que escribe --montar."),
                                   QStringLiteral("archivo"));

// The program's command line: the shared options, its file, "--comprobar" and "--montar".
const QCommandLineOption& PreparaLinea(QCommandLineParser& ordenes) {
  PreparaOrdenes(ordenes, QStringLiteral("Tablas de verdad y mapas de Karnaugh de 3 a 8 variables."),
                 QStringLiteral("fichero.kdf"),
                 QStringLiteral("Fichero KDF que se abre al empezar, como con \"Abrir\"."));
  static const QCommandLineOption comprobar(
      QStringLiteral("comprobar"),
      QStringLiteral("Abre el fichero sin mostrar la ventana ni esperar a nadie, escribe los avisos en la salida de "
                     "errores y termina: estado 0 si se pudo abrir, 1 si no."));
  ordenes.addOption(comprobar);
  ordenes.addOption(kMontar);
  ordenes.addOption(kCircuito);
  return comprobar;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName(QStringLiteral("Mapelio"));
  QCoreApplication::setApplicationVersion(QStringLiteral(BANCO_VERSION));
  LeeOrdenesSinPantalla(
      argc, argv, [](QCommandLineParser& ordenes) { PreparaLinea(ordenes); }, QStringLiteral("comprobar"));
  {
    // Building a circuit needs no window system at all.
    const QCoreApplication nucleo(argc, argv);
    QCommandLineParser ordenes;
    PreparaLinea(ordenes);
    const std::optional<std::string> archivo = ProcesaOrdenes(ordenes, argc, argv);
    if (ordenes.isSet(kMontar)) {
      if (!archivo || !ordenes.isSet(kCircuito)) {
        std::cerr << "--montar necesita un fichero KDF y --circuito con el fichero de circuito que se escribe\n";
        return 1;
      }
      return MontaDesdeOrdenes(*archivo, ordenes.value(kMontar).toStdString(),
                               QFile::encodeName(ordenes.value(kCircuito)).toStdString(), std::cerr);
    }
  }

  QApplication app(argc, argv);
  // The desktop entry the window belongs to, for the desktop's task list and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("mapelio"));
  CargaTraduccionEspanola();

  QCommandLineParser ordenes;
  const QCommandLineOption& comprobar = PreparaLinea(ordenes);
  const std::optional<std::string> archivo = ProcesaOrdenes(ordenes, argc, argv);

  TForm1 Form1;
  if (ordenes.isSet(comprobar)) return Comprueba(Form1, [&] { return !archivo || Form1.AbreKDF(*archivo); });
  Form1.show();
  if (archivo) Form1.AbreKDF(*archivo);
  return app.exec();
}
