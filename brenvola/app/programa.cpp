#include <QApplication>
#include <QCommandLineParser>

#include "brenvola/app/ventana_principal.h"
#include "plataforma/aplicacion.h"
#include "plataforma/ordenes_qt.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Brenvola"));
  QApplication::setApplicationVersion(QStringLiteral(BANCO_VERSION));
  CargaTraduccionEspanola();

  QCommandLineParser ordenes;
  PreparaOrdenes(ordenes, QStringLiteral("Banco virtual de electrónica digital."), QStringLiteral("circuito"),
                 QStringLiteral("Archivo de circuito que se abre al empezar, como con \"Recuperar...\"."));
  const std::optional<std::string> archivo = ProcesaOrdenes(ordenes, app);

  VentanaPrincipal ventana;
  ventana.show();
  ventana.MuestraInformacion();
  if (archivo) ventana.Abre(*archivo);
  return app.exec();
}
