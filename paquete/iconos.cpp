// Renders both programs' icons, drawn by their own picture code, into the
// PNG files of the hicolor icon theme:
//   iconos_escritorio CARPETA   ->  CARPETA/hicolor/NxN/apps/{brenvola,mapelio}.png
//                                   CARPETA/hicolor/NxN/mimetypes/application-x-kdf.png
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "brenvola/app/iconos.h"
#include "mapelio/dibujos.h"

namespace {

bool Guarda(const QImage& imagen, const QString& carpeta, const QString& nombre) {
  if (!QDir().mkpath(carpeta)) return false;
  return imagen.save(carpeta + QLatin1Char('/') + nombre, "PNG");
}

}  // namespace

int main(int argc, char** argv) {
  // The pictures need fonts and a paint engine, never a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "Uso: iconos_escritorio CARPETA\n");
    return 2;
  }
  const QString raiz = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/hicolor/");
  for (int lado : {16, 32, 48, 64, 128, 256}) {
    const QString tamano = raiz + QStringLiteral("%1x%1/").arg(lado);
    const QImage mapelio = dibujos::ImagenDelIcono(lado);
    if (!Guarda(ImagenDelIcono(lado), tamano + QStringLiteral("apps"), QStringLiteral("brenvola.png")) ||
        !Guarda(mapelio, tamano + QStringLiteral("apps"), QStringLiteral("mapelio.png")) ||
        !Guarda(mapelio, tamano + QStringLiteral("mimetypes"), QStringLiteral("application-x-kdf.png"))) {
      std::fprintf(stderr, "iconos_escritorio: no se pudo escribir en %s\n", qPrintable(tamano));
      return 1;
    }
  }
  return 0;
}
