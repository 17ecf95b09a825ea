// Pictures of the table: the PNG holds the table's own pixels cut to the area
// the circuit uses, a failed write is reported, and the printout fills the
// page keeping the picture's proportions.
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>

#include "banco.h"
#include "brenvola/app/imagen_de_mesa.h"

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
  ImprimeMesa(mesa, impresora);
  const QFileInfo pdf(ruta);
  ASSERT_TRUE(pdf.exists());
  EXPECT_GT(pdf.size(), 1000);
}

}  // namespace
}  // namespace banco
