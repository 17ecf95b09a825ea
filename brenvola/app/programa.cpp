#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include "brenvola/app/cronograma_en_linea.h"
#include "brenvola/app/linea_de_ordenes.h"
#include "brenvola/app/ventana_principal.h"
#include "plataforma/aplicacion.h"
#include "plataforma/comprobacion.h"
#include "plataforma/dialogos.h"
#include "plataforma/dialogos_consola.h"
#include "plataforma/estilo.h"
#include "plataforma/ordenes_qt.h"
#include "plataforma/recuperacion.h"

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName(QStringLiteral("Brenvola"));
  QCoreApplication::setApplicationVersion(QStringLiteral(BANCO_VERSION));
  // The truth table and the check answer on the terminal, with no window.
  if (const std::optional<int> estado = RespondeSinVentana(argc, argv)) return *estado;
  LeeOrdenesSinPantalla(
      argc, argv, [](QCommandLineParser& ordenes) { PreparaLineaDeBrenvola(ordenes); },
      QStringList{QStringLiteral("comprobar"), QStringLiteral("cronograma")});

  FuentesEnParalelo fuentes;
  QApplication app(argc, argv);
  const BaseDeFuentesEnParalelo baseDeFuentes(fuentes);
  QApplication::setStyle(new EstiloDeLaAplicacion);
  // The desktop entry the window belongs to, for the desktop's task list and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("brenvola"));
  CargaTraduccionEspanola();

  QCommandLineParser ordenes;
  const OpcionesDeBrenvola opciones = PreparaLineaDeBrenvola(ordenes);
  const std::optional<std::string> archivo = ProcesaOrdenes(ordenes, argc, argv);

  // The timing diagram is recorded and written with no window shown.
  if (ordenes.isSet(opciones.cronograma)) return GrabaCronograma(ordenes, opciones, archivo);
  const bool acepta = ordenes.isSet(opciones.pruebaAcepta);
  DialogosEnConsola consola(acepta);  // outlives the window, which may still show a box as it goes
  VentanaPrincipal ventana;
  if (ordenes.isSet(opciones.comprobar)) return Comprueba(ventana, [&] { return !archivo || ventana.Abre(*archivo); });
  const bool prueba = acepta || ordenes.isSet(opciones.pruebaOrdenes);
  if (prueba) InstalaDialogos(&consola);
  ventana.show();
  // Recovery, the information box, the recovery offer and the file wait for
  // the event loop, so the window is on the screen first.
  QTimer::singleShot(0, &ventana, [&] {
    ventana.ActivaRecuperacion(CarpetaDeRecuperacion());
    if (!prueba) ventana.MuestraInformacion();
    // Opening a file after recovered work would throw that work away.
    const bool recuperado = ventana.OfreceRecuperacion();
    if (archivo && !recuperado) ventana.Abre(*archivo);
    if (prueba) {
      for (const QString& orden : ordenes.value(opciones.pruebaOrdenes).split(QLatin1Char(','), Qt::SkipEmptyParts))
        ventana.Comando(orden.toInt());
    }
  });
  return app.exec();
}
