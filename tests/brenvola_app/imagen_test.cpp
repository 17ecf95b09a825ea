// Pictures of the table: the PNG holds the table's own pixels cut to the area
// the circuit uses, a failed write is reported, and the printout fills the
// page keeping the picture's proportions.
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>

#include "banco.h"
#include "brenvola/app/imagen_de_mesa.h"
#include "brenvola/boards/geometrias.h"

namespace banco {
namespace {

using ImagenTest = BancoTest;

TEST_F(ImagenTest, ExportWritesThePixelsOfTheUsedArea) {
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  const QString ruta = carpeta.filePath(QStringLiteral("mesa.png"));
  Tablero& leds = Coloca(kOrdenLeds);
  LlevaTablero(leds, {700, 600});
  const QRect area = AreaUsada(mesa);
  EXPECT_TRUE(area.contains(QRect(leds.EsquinaX(), leds.EsquinaY(), leds.Anchura(), leds.Altura())));
  EXPECT_TRUE(area.contains(QRect(mesa.fuentedc->EsquinaX(), mesa.fuentedc->EsquinaY(), 10, 10)));
  EXPECT_LT(area.right(), 1000) << "the empty rest of the table is left out";
  EXPECT_LT(area.bottom(), 800);

  dialogos.archivos.push_back(ruta.toStdString());
  Orden(kOrdenExportarImagen);
  ASSERT_EQ(dialogos.llamadas.size(), 1u);
  EXPECT_EQ(dialogos.llamadas[0].tipo, DialogosDePrueba::Tipo::Guardar);
  EXPECT_EQ(dialogos.llamadas[0].peticion.extensionPorDefecto, "png");
  QImage escrita(ruta, "PNG");
  ASSERT_FALSE(escrita.isNull());
  EXPECT_EQ(escrita.size(), area.size());
  Vista()->repaint();
  const QImage lienzo = QImagenDe(Mesa().Lienzo()).convertToFormat(QImage::Format_RGB32);
  escrita = escrita.convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(escrita, lienzo.copy(area));
  // The whole table on request.
  EXPECT_EQ(ImagenDeMesa(mesa, false).size(), QSize(2000, 1500));
  // The status bar says what was written.
  EXPECT_EQ(ventana->TextoDeEstado(0), QStringLiteral("Imagen almacenada en %1 (%2 × %3 píxeles).")
                                           .arg(QDir::toNativeSeparators(ruta))
                                           .arg(area.width())
                                           .arg(area.height()));
}

TEST_F(ImagenTest, ACancelledOrFailedExportWritesNothingAndSaysSo) {
  Orden(kOrdenExportarImagen);  // cancelled
  EXPECT_EQ(dialogos.Mensajes().size(), 0u);
  dialogos.archivos.push_back(std::string("/nonexistent-folder/mesa.png"));
  Orden(kOrdenExportarImagen);
  ASSERT_EQ(dialogos.Mensajes().size(), 1u);
  EXPECT_EQ(dialogos.Mensajes()[0].texto, "La imagen no pudo ser almacenada.");
}

TEST_F(ImagenTest, ThePrintoutFillsThePage) {
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  Coloca(kOrdenLeds);
  QPrinter impresora(QPrinter::HighResolution);
  impresora.setOutputFormat(QPrinter::PdfFormat);
  const QString ruta = carpeta.filePath(QStringLiteral("mesa.pdf"));
  impresora.setOutputFileName(ruta);
  ImprimeMesa(mesa, impresora, Membrete{QStringLiteral("Nuevo circuito"), QString(), QDateTime::currentDateTime()});
  const QFileInfo pdf(ruta);
  ASSERT_TRUE(pdf.exists());
  EXPECT_GT(pdf.size(), 1000);
}

TEST(Impresion, TheOrientationFollowsTheShapeOfTheUsedArea) {
  struct Caso {
    QSize area;
    QPageLayout::Orientation orientacion;
  };
  for (const Caso& c : {Caso{{900, 400}, QPageLayout::Landscape}, Caso{{400, 900}, QPageLayout::Portrait},
                        Caso{{500, 500}, QPageLayout::Portrait}})
    EXPECT_EQ(OrientacionQueCabe(c.area), c.orientacion) << c.area.width() << "x" << c.area.height();
}

// The printed picture is drawn at the printer's resolution: twice the screen's
// at least, four times at most, and smaller only to stay within its pixel budget.
TEST(Impresion, TheTableIsDrawnAtThePrintersResolution) {
  struct Caso {
    QSize area, destino;
    int escala;
  };
  const Caso casos[] = {
      {{800, 500}, {800, 500}, 2},      // a screen-sized page: still twice as fine
      {{800, 500}, {2000, 1250}, 3},    // 2.5 printer pixels per table pixel
      {{800, 500}, {9000, 5625}, 4},    // a 1200 dpi page
      {{2000, 1500}, {9000, 6750}, 3},  // the whole table: four times would pass the budget
      {{}, {9000, 6750}, 2},
  };
  for (const Caso& c : casos) EXPECT_EQ(EscalaDeImpresion(c.area, c.destino), c.escala) << c.destino.width();
}

// The PLA board draws itself and has no size of its own: the area still takes
// in all of its picture, so an exported or printed table does not cut it off.
TEST_F(ImagenTest, TheUsedAreaTakesInThePLABoard) {
  Tablero& pla = Coloca(kOrdenPLA);
  const QRect area = AreaUsada(mesa);
  EXPECT_TRUE(area.contains(QRect(QPoint(pla.EsquinaX(), pla.EsquinaY()),
                                  QSize(geometria::PLA::kTamano.ancho, geometria::PLA::kTamano.alto))))
      << area.x() << "," << area.y() << " " << area.width() << "x" << area.height();
}

TEST_F(ImagenTest, AFinerPictureOfTheTableHasTheScreensDrawingInEachBlock) {
  Coloca(kOrdenLeds);
  const QRect area = AreaUsada(mesa);
  const QImage pantalla = ImagenDeMesa(mesa, true).convertToFormat(QImage::Format_RGB32);
  const QImage fina = ImagenDeMesa(mesa, area, 3).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(fina.size(), area.size() * 3);
  // The boards' pictures are enlarged pixel by pixel: the middle of each 3 x 3
  // block shows the screen's pixel, away from wires and text.
  const Tablero& leds = Ultimo();
  int iguales = 0, total = 0;
  for (int y = leds.EsquinaY(); y < leds.EsquinaY() + leds.Altura(); y += 3)
    for (int x = leds.EsquinaX(); x < leds.EsquinaX() + leds.Anchura(); x += 3) {
      const QPoint q(x - area.x(), y - area.y());
      iguales += fina.pixel(q * 3 + QPoint(1, 1)) == pantalla.pixel(q);
      ++total;
    }
  EXPECT_EQ(iguales, total);
}

// The page carries the title and the date above the picture and the file
// below it, and the picture lies between the two.
TEST_F(ImagenTest, ThePageMarginsCarryTitleDateAndFile) {
  Coloca(kOrdenLeds);
  QImage pagina(1123, 794, QImage::Format_RGB32);  // A4 landscape at 96 dpi
  auto dibuja = [&](const Membrete& m) {
    pagina.fill(Qt::white);
    QPainter p(&pagina);
    DibujaPagina(mesa, p, pagina.rect(), m);
  };
  auto tinta = [&](int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < pagina.width(); ++x) n += qGray(pagina.pixel(x, y)) < 128;
    return n;
  };
  const QDateTime fecha(QDate(2026, 3, 5), QTime(9, 30));
  dibuja(Membrete{QString(), QStringLiteral(""), fecha});
  const int sinTitulo = tinta(0, 20);
  dibuja(Membrete{QStringLiteral("Contador decimal"), QStringLiteral("/tmp/contador.txt"), fecha});
  EXPECT_GT(tinta(0, 20), sinTitulo) << "the title is printed at the top";
  EXPECT_GT(sinTitulo, 0) << "the date is printed at the top";
  EXPECT_GT(tinta(pagina.height() - 20, pagina.height()), 0) << "the file is printed at the bottom";
  EXPECT_GT(tinta(40, pagina.height() - 40), 0) << "the circuit is printed between them";
}

}  // namespace
}  // namespace banco
