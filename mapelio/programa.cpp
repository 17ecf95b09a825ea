#include <QApplication>
#include <QCommandLineParser>

#include "mapelio/main.h"
#include "plataforma/aplicacion.h"
#include "plataforma/ordenes_qt.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Mapelio"));
  QApplication::setApplicationVersion(QStringLiteral(BANCO_VERSION));
  CargaTraduccionEspanola();

  QCommandLineParser ordenes;
  PreparaOrdenes(ordenes, QStringLiteral("Tablas de verdad y mapas de Karnaugh de 3 a 8 variables."),
                 QStringLiteral("fichero.kdf"),
                 QStringLiteral("Fichero KDF que se abre al empezar, como con \"Abrir\"."));
  const std::optional<std::string> archivo = ProcesaOrdenes(ordenes, app);

  TForm1 Form1;
  Form1.show();
  if (archivo) Form1.AbreKDF(*archivo);
  return app.exec();
}
