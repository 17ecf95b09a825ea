#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QCommandLineParser>
#include <QFile>
#include <QTimer>
#include <iostream>

#include "mapelio/montar.h"
#include <QFileInfo>
#include <algorithm>
#include <vector>

#include "mapelio/main.h"
#include "mapelio/mensajes.h"
#include "mapelio/pasos.h"
#include "mapelio/report.h"
#include "mapelio/nucleo/minimizador.h"
#include "mapelio/nucleo/textos.h"
#include "plataforma/archivos.h"
#include "plataforma/aplicacion.h"
#include "plataforma/comprobacion.h"
#include "plataforma/dialogos.h"
#include "plataforma/dialogos_consola.h"
#include "plataforma/ordenes_qt.h"
#include "plataforma/recuperacion.h"

namespace {

// Builds a solution on Brenvola's breadboard instead of opening the window.
const QCommandLineOption kMontar(QStringLiteral("montar"),
                                 QStringLiteral("Resuelve el fichero KDF y monta la solución RAÍZ (\"Karnaugh\", "
                                                "\"Mínima S.O.P.\", \"Mínima P.O.S.\" o \"NAND\") en la "
                                                "protoboard de Brenvola, sin abrir la ventana; exige --circuito. Los empates de la "
                                                "búsqueda de \"Karnaugh\" se deciden con una semilla fija, así "
                                                "que la misma función da siempre el mismo circuito; en la ventana, "
                                                "\"Resolver\" los decide al azar y puede elegir otros términos."),
                                 QStringLiteral("RAÍZ"));
const QCommandLineOption kCircuito(QStringLiteral("circuito"),
                                   QStringLiteral("Fichero de circuito de Brenvola que escribe --montar."),
                                   QStringLiteral("archivo"));

// The program's command line: the shared options, its file, "--comprobar" and "--montar".
// What the windows write from a solved function, also written from the command line with
// nobody at the screen: the file is opened, solved as "Resolver" does, and each one asked for
// is written.
const std::vector<QCommandLineOption>& Salidas() {
  static const std::vector<QCommandLineOption> salidas = {
      {QStringLiteral("informe"),
       QStringLiteral("Resuelve el fichero y escribe el informe impreso, en PDF, en <fichero.pdf>."),
       QStringLiteral("fichero.pdf")},
      {QStringLiteral("mapa"),
       QStringLiteral("Resuelve el fichero y escribe el mapa con las agrupaciones de \"Karnaugh\" en <fichero>: "
                      "SVG si termina en .svg, si no PNG. Como en --montar, los empates de la búsqueda se deciden con "
                      "una semilla fija: el mismo fichero da siempre las mismas salidas."),
       QStringLiteral("fichero")},
      {QStringLiteral("pasos"),
       QStringLiteral("Resuelve el fichero y escribe los pasos de la simplificación, en PNG, en <fichero.png>."),
       QStringLiteral("fichero.png")},
  };
  return salidas;
}

// Solves the opened function and writes every output the command line asks for; false when
// one of them could not be written (said on the standard error).
bool EscribeSalidas(TForm1& forma, const QCommandLineParser& ordenes) {
  const auto& salidas = Salidas();
  const QString informe = ordenes.value(salidas[0]);
  const QString mapa = ordenes.value(salidas[1]);
  const QString pasos = ordenes.value(salidas[2]);
  if (informe.isEmpty() && mapa.isEmpty() && pasos.isEmpty()) return true;
  // The same file gives the same outputs run after run, as with "--montar".
  forma.azarDeResolver = FuenteAzarFija();
  forma.sbHazloClick();
  bool bien = true;
  auto falla = [&](const QString& ruta) {
    Mensaje(QStringLiteral("No se ha podido escribir ") + ruta);
    bien = false;
  };
  if (!informe.isEmpty()) {
    forma.LlenaInforme();
    if (!forma.frmReport->ImprimePdf(informe)) falla(informe);
  }
  if (!mapa.isEmpty()) {
    forma.cbAgrupaciones->setChecked(true);
    const auto& ramas = forma.modelo.SolucionActual().ramas;
    for (int i = 0; i < static_cast<int>(ramas.size()); ++i)
      if (ramas[static_cast<std::size_t>(i)].raiz == RAIZ_KARNAUGH) forma.modelo.Selecciona(NodoSolucion{i, -1});
    QByteArray datos;
    if (QFileInfo(mapa).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
      datos = forma.SvgDelMapa();
    } else {
      QBuffer buffer(&datos);
      if (!buffer.open(QIODevice::WriteOnly) || !forma.ImagenDelMapa().save(&buffer, "PNG")) datos.clear();
    }
    if (datos.isEmpty() || !EscribeArchivo(QFile::encodeName(mapa).toStdString(),
                                           std::string_view(datos.constData(), static_cast<std::size_t>(datos.size()))))
      falla(mapa);
  }
  if (!pasos.isEmpty()) {
    TfrmPasos ventana(&forma);
    ventana.Muestra(forma.PasosDeLaSolucion(), forma.funcion());
    if (forma.PasosDeLaSolucion().Vacio() || !ventana.GuardaPng(QFile::encodeName(pasos).toStdString())) falla(pasos);
  }
  return bien;
}

// The program's command line: the shared options, its file, "--comprobar" and the outputs.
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
  for (const QCommandLineOption& o : Salidas()) ordenes.addOption(o);
  // For the tests that kill a running program and recover its work: with nobody at the
  // screen, boxes are answered at once and the entries listed ("3=1,5=X") are typed on the
  // truth table as a student would. Not shown in the help.
  static QCommandLineOption entradas(QStringLiteral("prueba-entradas"), QString(), QStringLiteral("lista"));
  entradas.setFlags(QCommandLineOption::HiddenFromHelp);
  ordenes.addOption(entradas);
  // With it, questions are answered Yes: the work a killed test run left is recovered.
  static QCommandLineOption acepta(QStringLiteral("prueba-acepta"));
  acepta.setFlags(QCommandLineOption::HiddenFromHelp);
  ordenes.addOption(acepta);
  return comprobar;
}

// Types the entries of "m=v,m=v" (v one of 0, 1, X) on the truth table's rows.
void EscribeEntradas(TForm1& forma, const QString& lista) {
  for (const QString& par : lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    const QStringList partes = par.split(QLatin1Char('='));
    if (partes.size() != 2 || partes[1].size() != 1) continue;
    bool numero = false;
    const int m = partes[0].toInt(&numero);
    if (!numero) continue;
    const int tecla = partes[1].toUpper()[0] == QLatin1Char('X') ? Qt::Key_X : Qt::Key_0 + partes[1].toInt();
    forma.sgVerdadKeyPress(tecla, 0, m + 1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName(QStringLiteral("Mapelio"));
  QCoreApplication::setApplicationVersion(QStringLiteral(BANCO_VERSION));
  LeeOrdenesSinPantalla(
      argc, argv, [](QCommandLineParser& ordenes) { PreparaLinea(ordenes); }, QStringLiteral("comprobar"));
  if (!OrdenesSencillas(argc, argv)) {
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

  FuentesEnParalelo fuentes;
  QApplication app(argc, argv);
  const BaseDeFuentesEnParalelo baseDeFuentes(fuentes);
  // The desktop entry the window belongs to, for the desktop's task list and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("mapelio"));

  QCommandLineParser ordenes;
  const QCommandLineOption& comprobar = PreparaLinea(ordenes);
  const std::optional<std::string> archivo = ProcesaOrdenes(ordenes, argc, argv);

  const bool acepta = ordenes.isSet(QStringLiteral("prueba-acepta"));
  DialogosEnConsola consola(acepta);  // outlives the window, which may still show a box as it goes
  TForm1 Form1;
  const bool escribe = std::any_of(Salidas().begin(), Salidas().end(),
                                   [&](const QCommandLineOption& o) { return ordenes.isSet(o); });
  if (ordenes.isSet(comprobar) || escribe) {
    CargaTraduccionEspanola();
    return Comprueba(Form1, [&] { return (!archivo || Form1.AbreKDF(*archivo)) && EscribeSalidas(Form1, ordenes); });
  }
  const bool prueba = acepta || ordenes.isSet(QStringLiteral("prueba-entradas"));
  if (prueba) InstalaDialogos(&consola);
  Form1.show();
  // Qt's own Spanish texts (none is in the window's first frame: they are in its boxes and
  // menus), recovery, its offer, the file and the test entries wait for the event loop, so
  // the window is on the screen first.
  QTimer::singleShot(0, &Form1, [&] {
    CargaTraduccionEspanola();
    Form1.ActivaRecuperacion(CarpetaDeRecuperacion());
    // Opening a file after recovered work would throw that work away.
    const bool recuperado = Form1.OfreceRecuperacion();
    if (archivo && !recuperado) Form1.AbreKDF(*archivo);
    if (prueba) EscribeEntradas(Form1, ordenes.value(QStringLiteral("prueba-entradas")));
  });
  return app.exec();
}
