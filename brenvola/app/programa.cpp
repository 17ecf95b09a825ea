#include <QApplication>
#include <QCommandLineParser>

#include "brenvola/app/linea_de_ordenes.h"
#include "brenvola/app/ventana_principal.h"
#include "plataforma/aplicacion.h"
#include "plataforma/comprobacion.h"
#include "plataforma/ordenes_qt.h"

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName(QStringLiteral("Brenvola"));
  QCoreApplication::setApplicationVersion(QStringLiteral(BANCO_VERSION));
  // The truth table and the check answer on the terminal, with no window.
  if (const std::optional<int> estado = RespondeSinVentana(argc, argv)) return *estado;
  LeeOrdenesSinPantalla(
      argc, argv, [](QCommandLineParser& ordenes) { PreparaLineaDeBrenvola(ordenes); }, QStringLiteral("comprobar"));

  QApplication app(argc, argv);
  // The desktop entry the window belongs to, for the desktop's task list and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("brenvola"));
  CargaTraduccionEspanola();

  QCommandLineParser ordenes;
  const OpcionesDeBrenvola opciones = PreparaLineaDeBrenvola(ordenes);
  const std::optional<std::string> archivo = ProcesaOrdenes(ordenes, argc, argv);

  VentanaPrincipal ventana;
  if (ordenes.isSet(opciones.comprobar)) return Comprueba(ventana, [&] { return !archivo || ventana.Abre(*archivo); });
  ventana.show();
  ventana.MuestraInformacion();
  if (archivo) ventana.Abre(*archivo);
  return app.exec();
}
