#include "plataforma/aplicacion.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <fontconfig/fontconfig.h>

bool CargaTraduccionEspanola() {
  auto* app = QCoreApplication::instance();
  if (app == nullptr) return false;
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  auto* traductor = new QTranslator(app);
  if (!traductor->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete traductor;
    return false;
  }
  QCoreApplication::installTranslator(traductor);
  return true;
}

// Qt reads the configuration with the same call when it first needs a font;
// made here first, that call finds it done. Fontconfig allows it from any thread.
FuentesEnParalelo::FuentesEnParalelo() : hilo_([] { FcInit(); }) {}

void FuentesEnParalelo::Espera() {
  if (hilo_.joinable()) hilo_.join();
}

// Qt's font database is thread-safe: the first font the window asks for
// waits on its lock while this fills it. Measuring the application's font
// once also leaves its fallback fonts (a fontconfig sort) in the database's
// shared cache; the font engine itself is the thread's own.
BaseDeFuentesEnParalelo::BaseDeFuentesEnParalelo(FuentesEnParalelo& fuentes)
    : hilo_([&fuentes] {
        fuentes.Espera();
        QFontDatabase::families();
        QFontMetrics(QGuiApplication::font()).height();
      }) {}
