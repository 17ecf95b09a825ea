// The groups of a solution drawn as loops on the map, the tree's texts in their colours, the
// map exported as a PNG picture and the map on the printed report.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "forma.h"
#include "mapelio/dibujo_mapa.h"
#include "mapelio/report.h"
#include "mapelio/nucleo/expresiones.h"
#include "mapelio/nucleo/textos.h"

namespace {

bool Parecido(QRgb pixel, const QColor& color) {
  constexpr int kTolerancia = 24;
  return std::abs(qRed(pixel) - color.red()) <= kTolerancia && std::abs(qGreen(pixel) - color.green()) <= kTolerancia &&
         std::abs(qBlue(pixel) - color.blue()) <= kTolerancia;
}

// Pixels of `imagen` inside `zona` that have about the colour `color`.
int Pixeles(const QImage& imagen, const QRect& zona, const QColor& color) {
  int n = 0;
  const QRect dentro = zona.intersected(imagen.rect());
  for (int y = dentro.top(); y <= dentro.bottom(); ++y)
    for (int x = dentro.left(); x <= dentro.right(); ++x) n += Parecido(imagen.pixel(x, y), color);
  return n;
}

// Pixels of any loop colour.
int PixelesDeLazos(const QImage& imagen, const QRect& zona) {
  int n = 0;
  for (const ColorLazo& c : COLORES_LAZO) n += Pixeles(imagen, zona, dibujo_mapa::Color(c));
  return n;
}

}  // namespace

class Agrupaciones : public FormaMapelio {
 protected:
  // The four-variable example solved, with the tree item of root `raiz` at hand.
  void Resuelve() {
    EntraEjemploEnMapa();
    forma->sbHazlo->click();
    dialogos.llamadas.clear();
  }

  // The root item of the branch whose own text is `raiz` (the tree may show a note after it).
  QTreeWidgetItem* Raiz(std::string_view raiz) const {
    const int i = IndiceRaiz(raiz);
    return i < 0 ? nullptr : forma->tvSolu->topLevelItem(i);
  }

  // The own text of the branch of a root item.
  std::string TextoPropio(const QTreeWidgetItem* r) const {
    const std::optional<NodoSolucion> nodo = TForm1::NodoDeItem(r);
    return nodo ? forma->modelo.SolucionActual().ramas[static_cast<std::size_t>(nodo->rama)].raiz : std::string();
  }

  int IndiceRaiz(std::string_view raiz) const {
    const auto& ramas = forma->modelo.SolucionActual().ramas;
    for (std::size_t i = 0; i < ramas.size(); ++i)
      if (ramas[i].raiz == raiz) return static_cast<int>(i);
    return -1;
  }

  void Elige(QTreeWidgetItem* item) {
    ASSERT_NE(item, nullptr);
    forma->tvSolu->setCurrentItem(item);
    QApplication::processEvents();
  }

  QImage Mapa() const { return forma->sgKarna->viewport()->grab().toImage(); }

  // The on-screen rectangle of the data cells of a piece of a loop.
  QRect Zona(const PiezaLazo& p) const {
    const QRect a = forma->sgKarna->RectCelda(p.columna + 1, p.fila + 1);
    const QRect b = forma->sgKarna->RectCelda(p.columna + p.ancho, p.fila + p.alto);
    return a.united(b);
  }

  // Each loop of branch `raiz` shows in its colour inside each of its pieces.
  void EsperaLazosDe(std::string_view raiz) {
    const QImage mapa = Mapa();
    const std::vector<Lazo> lazos = LazosDeRama(forma->modelo.SolucionActual(), IndiceRaiz(raiz));
    ASSERT_FALSE(lazos.empty());
    for (const Lazo& l : lazos)
      for (const PiezaLazo& p : l.piezas)
        EXPECT_GT(Pixeles(mapa, Zona(p), dibujo_mapa::Color(l.color)), 10)
            << raiz << " term " << l.indice << " at " << p.columna << "," << p.fila;
  }

  // The children of each root carry their loop's colour exactly when that root is drawn.
  void EsperaColoresDelArbol(std::optional<std::string_view> coloreada) {
    for (int i = 0; i < forma->tvSolu->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* r = forma->tvSolu->topLevelItem(i);
      const bool si = coloreada && TextoPropio(r) == *coloreada;
      for (int j = 0; j < r->childCount(); ++j) {
        const QVariant color = r->child(j)->data(0, Qt::ForegroundRole);
        if (si) {
          EXPECT_EQ(qvariant_cast<QBrush>(color).color(), dibujo_mapa::Color(ColorDeLazo(j)))
              << r->text(0).toStdString() << " " << j;
        } else {
          EXPECT_FALSE(color.isValid()) << r->text(0).toStdString() << " " << j;
        }
      }
    }
  }

  QRect ZonaDatos() const {
    const Funcion& f = forma->funcion();
    return forma->sgKarna->RectCelda(1, 1).united(forma->sgKarna->RectCelda(f.ColumnasMapa(), f.FilasMapa()));
  }
};

TEST_F(Agrupaciones, ApagadoDeSalidaYSinLazos) {
  ASSERT_NE(forma->cbAgrupaciones, nullptr);
  EXPECT_EQ(forma->cbAgrupaciones->text(), "Ver agrupaciones");
  EXPECT_FALSE(forma->cbAgrupaciones->isChecked());
  EXPECT_EQ(forma->sbExportarMapa->text(), "Exportar mapa...");
  Resuelve();
  Elige(Raiz(RAIZ_KARNAUGH));
  EXPECT_EQ(PixelesDeLazos(Mapa(), ZonaDatos()), 0);
  EsperaColoresDelArbol(std::nullopt);
  // Both controls stand under the map, clear of it and of the status bar.
  for (QWidget* w : {static_cast<QWidget*>(forma->cbAgrupaciones), static_cast<QWidget*>(forma->sbExportarMapa)}) {
    EXPECT_TRUE(w->isVisible());
    EXPECT_GT(w->y(), forma->sgKarna->geometry().bottom());
    EXPECT_LT(w->geometry().bottom(), forma->sBarBaja->y());
  }
}

TEST_F(Agrupaciones, CadaTerminoDeLaRaizElegidaEnSuColor) {
  Resuelve();
  forma->cbAgrupaciones->setChecked(true);
  // Nothing chosen in the tree: no loops yet.
  EXPECT_EQ(PixelesDeLazos(Mapa(), ZonaDatos()), 0);

  Elige(Raiz(RAIZ_KARNAUGH));
  EsperaLazosDe(RAIZ_KARNAUGH);
  EsperaColoresDelArbol(RAIZ_KARNAUGH);

  // A child shows the loops of its root, with its own cells lit as before.
  Elige(Raiz(RAIZ_KARNAUGH)->child(1));
  EsperaLazosDe(RAIZ_KARNAUGH);
  EsperaColoresDelArbol(RAIZ_KARNAUGH);
  EXPECT_FALSE(forma->Resaltado().empty());

  // Another root: its terms instead. The maxterms' loops enclose the zeros.
  Elige(Raiz(RAIZ_POS));
  EsperaLazosDe(RAIZ_POS);
  EsperaColoresDelArbol(RAIZ_POS);
  const Celda cero = forma->funcion().CeldaDeMinterm(3);  // the first zero
  const QImage mapa = Mapa();
  EXPECT_GT(Pixeles(mapa, forma->sgKarna->RectCelda(cero.columna, cero.fila), dibujo_mapa::Color(ColorDeLazo(0))), 10);
  const Celda uno = forma->funcion().CeldaDeMinterm(0);
  EXPECT_EQ(PixelesDeLazos(mapa, forma->sgKarna->RectCelda(uno.columna, uno.fila).adjusted(3, 3, -3, -3)), 0);

  Elige(Raiz(RAIZ_MINIMA_SOP));
  EsperaLazosDe(RAIZ_MINIMA_SOP);
  EsperaColoresDelArbol(RAIZ_MINIMA_SOP);

  // Off again: no loop and the tree's own colours.
  forma->cbAgrupaciones->setChecked(false);
  EXPECT_EQ(PixelesDeLazos(Mapa(), ZonaDatos()), 0);
  EsperaColoresDelArbol(std::nullopt);
}

TEST_F(Agrupaciones, ElArbolRecuperaLosColoresQueTenia) {
  Resuelve();
  QTreeWidgetItem* hijo = Raiz(RAIZ_KARNAUGH)->child(0);
  hijo->setForeground(0, QBrush(Qt::darkGray));
  forma->cbAgrupaciones->setChecked(true);
  Elige(Raiz(RAIZ_KARNAUGH));
  EXPECT_EQ(hijo->foreground(0).color(), dibujo_mapa::Color(ColorDeLazo(0)));
  Elige(Raiz(RAIZ_POS));
  EXPECT_EQ(hijo->foreground(0).color(), QColor(Qt::darkGray));
}

TEST_F(Agrupaciones, OtroMapaNoMuestraLosLazosDelAnterior) {
  Resuelve();
  forma->cbAgrupaciones->setChecked(true);
  Elige(Raiz(RAIZ_KARNAUGH));
  ASSERT_GT(PixelesDeLazos(Mapa(), ZonaDatos()), 0);
  forma->LockClick();
  forma->udUno->Arriba()->click();  // five variables: the old terms belong to another map
  EXPECT_EQ(PixelesDeLazos(Mapa(), ZonaDatos()), 0);
  EsperaColoresDelArbol(std::nullopt);
}

TEST_F(Agrupaciones, ExportaElMapaComoPng) {
  Resuelve();
  forma->cbAgrupaciones->setChecked(true);
  Elige(Raiz(RAIZ_KARNAUGH));
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());

  // Cancelled: nothing written, nothing said.
  forma->sbExportarMapa->click();
  ASSERT_EQ(dialogos.llamadas.size(), 1u);
  EXPECT_EQ(dialogos.llamadas[0].tipo, DialogosDePrueba::Tipo::Guardar);
  EXPECT_EQ(dialogos.llamadas[0].peticion.nombreInicial, "mapa_abcd.png");
  EXPECT_EQ(dialogos.llamadas[0].peticion.extensionPorDefecto, "png");
  EXPECT_TRUE(QDir(carpeta.path()).isEmpty());

  // A name without the extension gets it.
  dialogos.llamadas.clear();
  dialogos.archivos.push_back(carpeta.filePath(QStringLiteral("grupos")).toStdString());
  forma->sbExportarMapa->click();
  EXPECT_TRUE(Mensajes().empty());
  QImage leida(carpeta.filePath(QStringLiteral("grupos.png")), "PNG");
  ASSERT_FALSE(leida.isNull());
  EXPECT_EQ(leida.size(), dibujo_mapa::TamanoMapa(forma->funcion(), forma->sgKarna->AnchoCelda()));
  EXPECT_EQ(leida.convertToFormat(QImage::Format_RGB32), forma->ImagenDelMapa());
  for (const Lazo& l : LazosDeRama(forma->modelo.SolucionActual(), IndiceRaiz(RAIZ_KARNAUGH)))
    EXPECT_GT(Pixeles(leida, leida.rect(), dibujo_mapa::Color(l.color)), 20) << l.indice;

  // A file that cannot be written is reported and nothing is left behind.
  dialogos.llamadas.clear();
  dialogos.archivos.push_back(carpeta.filePath(QStringLiteral("no/existe/mapa.png")).toStdString());
  forma->sbExportarMapa->click();
  ASSERT_EQ(Mensajes().size(), 1u);
  EXPECT_NE(Mensajes()[0].find("No se ha podido guardar la imagen"), std::string::npos);
  EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("grupos.png")});
}

TEST_F(Agrupaciones, SinLazosElPngMuestraSoloLasEntradas) {
  Resuelve();
  const QImage imagen = forma->ImagenDelMapa();
  // The grid stands in the picture's bottom-right corner, inside a margin of 6 pixels; the
  // labels beside it are navy, which antialiasing brings near some loop colours.
  const int paso = forma->sgKarna->AnchoCelda() + 1;
  const QSize rejilla((forma->funcion().ColumnasMapa() + 1) * paso + 1, (forma->funcion().FilasMapa() + 1) * paso + 1);
  const QRect zona(imagen.width() - 6 - rejilla.width(), imagen.height() - 6 - rejilla.height(), rejilla.width(),
                   rejilla.height());
  EXPECT_EQ(PixelesDeLazos(imagen, zona), 0);
  // The entries are there: the red zeros and the black ones.
  EXPECT_GT(Pixeles(imagen, imagen.rect(), QColor(0xFF, 0x00, 0x00)), 20);
}

// ---------------------------------------------------------------------------
// The report.

namespace {

// Page 0 of the report drawn in report pixels on white.
QImage PaginaDelInforme(TfrmReport& r) {
  QImage pagina(720, TfrmReport::AltoPagina(), QImage::Format_RGB32);
  pagina.fill(Qt::white);
  QPainter p(&pagina);
  r.DibujaPagina(p, 0);
  p.end();
  return pagina;
}

}  // namespace

TEST_F(Agrupaciones, ElInformeMuestraElMapaConLosLazosDeKarnaugh) {
  Resuelve();
  QTimer::singleShot(0, [] {
    if (auto* v = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) v->reject();
  });
  forma->sbPrint->click();
  TfrmReport& r = *forma->frmReport;
  const std::optional<TfrmReport::CajaMapa> caja = r.CajaDelMapa();
  ASSERT_TRUE(caja.has_value());
  EXPECT_DOUBLE_EQ(caja->escala, 1.0);
  const QImage pagina = PaginaDelInforme(r);
  const QRect zona = caja->caja.toAlignedRect();
  for (const Lazo& l : LazosDeRaiz(forma->modelo.SolucionActual(), RAIZ_KARNAUGH))
    EXPECT_GT(Pixeles(pagina, zona, dibujo_mapa::Color(l.color)), 20) << l.indice;
  EXPECT_EQ(PixelesDeLazos(pagina, QRect(0, 0, pagina.width(), zona.top())), 0);
}

// The map goes where nothing else is, at a size that reads, or not at all.
TEST(InformeMapa, SoloCabeHastaSeisVariablesYNuncaTapaNada) {
  TfrmReport r;
  Funcion f;
  r.Rellena(f, {});
  EXPECT_FALSE(r.CajaDelMapa().has_value()) << "no map before it is given";
  const QRect hueco = r.HuecoDelMapa();
  for (int n = NUMVAR_MINIMO; n <= NUMVAR_MAXIMO; ++n) {
    SCOPED_TRACE(n);
    f.NumVar(n);
    r.Rellena(f, {});
    r.RellenaMapa(f, {});
    const std::optional<TfrmReport::CajaMapa> caja = r.CajaDelMapa();
    ASSERT_EQ(caja.has_value(), n <= 6);
    const QImage pagina = PaginaDelInforme(r);
    if (!caja) {
      // The page keeps its layout: the free room stays blank.
      EXPECT_EQ(Pixeles(pagina, hueco, Qt::white), hueco.width() * hueco.height());
      continue;
    }
    EXPECT_TRUE(QRectF(hueco).contains(caja->caja));
    EXPECT_GE(caja->escala * dibujo_mapa::kCeldaBase, 16.0);
    for (const MemoInforme* m : {&r.qrmVerdad, &r.qrmSOP, &r.qrmPOS, &r.qrmKarnaugh, &r.qrmNAND})
      EXPECT_FALSE(caja->caja.intersects(QRectF(m->caja.translated(0, 40)))) << m->titulo.toStdString();
    EXPECT_LT(caja->caja.bottom(), TfrmReport::AltoPagina() - 39);
    // Something was drawn there.
    EXPECT_LT(Pixeles(pagina, caja->caja.toAlignedRect(), Qt::white),
              caja->caja.toAlignedRect().width() * caja->caja.toAlignedRect().height());
  }
}
