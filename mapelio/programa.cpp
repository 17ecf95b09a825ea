#include <QApplication>
#include <QCommandLineParser>

#include "mapelio/main.h"
#include "plataforma/aplicacion.h"
#include "plataforma/comprobacion.h"
#include "plataforma/ordenes_qt.h"

namespace {

// The program's command line: the shared options, its file and "--comprobar".
const QCommandLineOption& PreparaLinea(QCommandLineParser& ordenes) {
  PreparaOrdenes(ordenes, QStringLiteral("Tablas de verdad y mapas de Karnaugh de 3 a 8 variables."),
                 QStringLiteral("fichero.kdf"),
                 QStringLiteral("Fichero KDF que se abre al empezar, como con \"Abrir\"."));
  static const QCommandLineOption comprobar(
      QStringLiteral("comprobar"),
      QStringLiteral("Abre el fichero sin mostrar la ventana ni esperar a nadie, escribe los avisos en la salida de "
                     "errores y termina: estado 0 si se pudo abrir, 1 si no."));
  ordenes.addOption(comprobar);
  return comprobar;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName(QStringLiteral("Mapelio"));
  QCoreApplication::setApplicationVersion(QStringLiteral(BANCO_VERSION));
  LeeOrdenesSinPantalla(
      argc, argv, [](QCommandLineParser& ordenes) { PreparaLinea(ordenes); }, QStringLiteral("comprobar"));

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
