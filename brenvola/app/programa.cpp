#include <QApplication>
#include <QCommandLineParser>

#include "brenvola/app/ventana_principal.h"
#include "plataforma/aplicacion.h"
#include "plataforma/comprobacion.h"
#include "plataforma/ordenes_qt.h"

namespace {

// The program's command line: the shared options, its file and "--comprobar".
const QCommandLineOption& PreparaLinea(QCommandLineParser& ordenes) {
  PreparaOrdenes(ordenes, QStringLiteral("Banco virtual de electrónica digital."), QStringLiteral("circuito"),
                 QStringLiteral("Archivo de circuito que se abre al empezar, como con \"Recuperar...\"."));
  static const QCommandLineOption comprobar(
      QStringLiteral("comprobar"),
      QStringLiteral("Abre el circuito sin mostrar la ventana ni esperar a nadie, escribe los avisos en la salida de "
                     "errores y termina: estado 0 si se pudo abrir, 1 si no."));
  ordenes.addOption(comprobar);
  return comprobar;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName(QStringLiteral("Brenvola"));
  QCoreApplication::setApplicationVersion(QStringLiteral(BANCO_VERSION));
  LeeOrdenesSinPantalla(
      argc, argv, [](QCommandLineParser& ordenes) { PreparaLinea(ordenes); }, QStringLiteral("comprobar"));

  QApplication app(argc, argv);
  // The desktop entry the window belongs to, for the desktop's task list and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("brenvola"));
  CargaTraduccionEspanola();

  QCommandLineParser ordenes;
  const QCommandLineOption& comprobar = PreparaLinea(ordenes);
  const std::optional<std::string> archivo = ProcesaOrdenes(ordenes, argc, argv);

  VentanaPrincipal ventana;
  if (ordenes.isSet(comprobar)) return Comprueba(ventana, [&] { return !archivo || ventana.Abre(*archivo); });
  ventana.show();
  ventana.MuestraInformacion();
  if (archivo) ventana.Abre(*archivo);
  return app.exec();
}
