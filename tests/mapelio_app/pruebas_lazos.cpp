// The groups of a solution drawn as loops on the map, the tree's texts in their colours, the
// map exported as a PNG picture and the map on the printed report.
#include <QApplication>
#include <QProcess>
#include <QSvgRenderer>
#include <bit>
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
  // At the export's scale (twice the screen at least).
  EXPECT_EQ(leida.size(),
            dibujo_mapa::TamanoMapa(forma->funcion(), forma->sgKarna->AnchoCelda()) * forma->EscalaDeExportacion());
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

// ---------------------------------------------------------------------------
// Loops that read at every size.

namespace {

// Eight (or n) variables, a one where 1, 3, 4, 5 or 7 inputs are 1.
bool SimetricaLazos(int m) {
  const int u = std::popcount(static_cast<unsigned>(m));
  return u == 1 || u == 3 || u == 4 || u == 5 || u == 7;
}

// The map picture with these loops, and without any: the ink of every entry is the same in
// both, so no loop crosses an entry.
void EsperaEntradasIntactas(const Funcion& f, const std::vector<Lazo>& lazos, const dibujo_mapa::EstiloLazos& estilo,
                            int celda) {
  dibujo_mapa::ContenidoMapa con{lazos, estilo, {}};
  const QImage a = dibujo_mapa::ImagenMapa(f, con, QPalette(), celda);
  const QImage b = dibujo_mapa::ImagenMapa(f, dibujo_mapa::ContenidoMapa{}, QPalette(), celda);
  ASSERT_EQ(a.size(), b.size());
  ASSERT_NE(a, b) << "no loop was drawn";
  // Where the window's grid puts data cell (c, r) inside the picture: the grid stands in the
  // bottom-right corner, 6 pixels in.
  const int paso = celda + 1;
  const QPoint rejilla(a.width() - 6 - ((f.ColumnasMapa() + 1) * paso + 1) + 1,
                       a.height() - 6 - ((f.FilasMapa() + 1) * paso + 1) + 1);
  int distintas = 0;
  for (int r = 1; r <= f.FilasMapa(); ++r)
    for (int c = 1; c <= f.ColumnasMapa(); ++c) {
      const QRect tinta = dibujo_mapa::TintaDato(QRect(rejilla + QPoint(c * paso, r * paso), QSize(celda, celda)));
      // The entry's own pixels: those of the box that differ from the cell's background.
      const QRgb fondo = b.pixel(rejilla + QPoint(c * paso + 1, r * paso + 1));
      for (int y = tinta.top(); y <= tinta.bottom(); ++y)
        for (int x = tinta.left(); x <= tinta.right(); ++x)
          distintas += b.pixel(x, y) != fondo && a.pixel(x, y) != b.pixel(x, y);
    }
  EXPECT_EQ(distintas, 0);
}

}  // namespace

TEST_F(Agrupaciones, NingunLazoCruzaLasEntradasConOchoVariables) {
  for (int i = 0; i < 4; ++i) forma->udUno->Arriba()->click();
  for (int m = 0; m < 256; ++m) forma->modelo.PonEntrada(m, SimetricaLazos(m) ? ENTRADA_UNO : ENTRADA_CERO);
  forma->sbHazlo->click();
  forma->cbAgrupaciones->setChecked(true);
  Elige(Raiz(RAIZ_PRIMOS));
  const std::vector<Lazo> lazos = forma->LazosVisibles();
  ASSERT_GT(lazos.size(), static_cast<std::size_t>(dibujo_mapa::kLazosLlanos));
  // All faint, none crossing an entry: at the window's cells and larger. The one chosen shows
  // strong in every piece, over the others.
  QTreeWidgetItem* primo = Raiz(RAIZ_PRIMOS)->child(5);
  Elige(primo);
  const QImage mapa = Mapa();
  const Lazo& elegido = lazos[5];
  for (const PiezaLazo& p : elegido.piezas) EXPECT_GT(Pixeles(mapa, Zona(p), dibujo_mapa::Color(elegido.color)), 20);
  for (int celda : {26, 34, 44}) {
    SCOPED_TRACE(celda);
    EsperaEntradasIntactas(forma->funcion(), lazos, {}, celda);
    EsperaEntradasIntactas(forma->funcion(), lazos, dibujo_mapa::EstiloLazos{3, 1.0}, celda);
  }
}

TEST_F(Agrupaciones, ElTerminoElegidoFuerteYLosDemasTenues) {
  Resuelve();
  forma->cbAgrupaciones->setChecked(true);
  const int karnaugh = IndiceRaiz(RAIZ_KARNAUGH);
  const std::vector<Lazo> lazos = LazosDeRama(forma->modelo.SolucionActual(), karnaugh);
  ASSERT_GE(lazos.size(), 2u);
  auto pixeles = [&](const Lazo& l) {
    const QImage mapa = Mapa();
    int n = 0;
    for (const PiezaLazo& p : l.piezas) n += Pixeles(mapa, Zona(p), dibujo_mapa::Color(l.color));
    return n;
  };
  Elige(Raiz(RAIZ_KARNAUGH));
  const int llano0 = pixeles(lazos[0]);
  const int llano1 = pixeles(lazos[1]);
  Elige(Raiz(RAIZ_KARNAUGH)->child(0));
  EXPECT_GT(pixeles(lazos[0]), llano0 * 5 / 4);
  EXPECT_LT(pixeles(lazos[1]), llano1 * 3 / 4);
  EXPECT_GT(pixeles(lazos[1]), 10);
  Elige(Raiz(RAIZ_KARNAUGH)->child(1));
  EXPECT_GT(pixeles(lazos[1]), llano1 * 5 / 4);
  EXPECT_LT(pixeles(lazos[0]), llano0 * 3 / 4);
}

// Five variables: |a·|d·e stands in two columns placed as mirror images (columns 001 and
// 101 of c, d, e are map columns 1 and 6), with cells of other terms between them. A thin link
// in the term's colour runs between the two pieces, in the band over the entries.
TEST_F(Agrupaciones, LasPiezasEspejoSeUnen) {
  forma->udUno->Arriba()->click();
  ASSERT_EQ(forma->funcion().NumVar(), 5);
  Termino t = TerminoDePatron("0--01");
  std::vector<PiezaLazo> piezas = PiezasDeTermino(t, 5);
  ASSERT_EQ(piezas.size(), 2u);
  ASSERT_LT(piezas[0].columna + piezas[0].ancho, piezas[1].columna);
  const Lazo lazo{0, ColorDeLazo(0), 0, piezas};
  const int celda = 26;
  const QImage imagen = dibujo_mapa::ImagenMapa(forma->funcion(), dibujo_mapa::ContenidoMapa{{lazo}, {}, {}},
                                                QPalette(), celda);
  const int paso = celda + 1;
  const QPoint rejilla(imagen.width() - 6 - ((forma->funcion().ColumnasMapa() + 1) * paso + 1) + 1,
                       imagen.height() - 6 - ((forma->funcion().FilasMapa() + 1) * paso + 1) + 1);
  // The cells between the pieces, in the pieces' rows.
  const int entre = piezas[0].columna + piezas[0].ancho;
  const QRect hueco(rejilla + QPoint((entre + 1) * paso, (piezas[0].fila + 1) * paso),
                    QSize((piezas[1].columna - entre) * paso, piezas[0].alto * paso));
  EXPECT_GT(Pixeles(imagen, hueco, dibujo_mapa::Color(ColorDeLazo(0))), 10);
  // Without the mirror image there is nothing there.
  const Lazo solo{0, ColorDeLazo(0), 0, {piezas[0]}};
  const QImage sinEnlace = dibujo_mapa::ImagenMapa(forma->funcion(), dibujo_mapa::ContenidoMapa{{solo}, {}, {}},
                                                   QPalette(), celda);
  EXPECT_EQ(Pixeles(sinEnlace, hueco, dibujo_mapa::Color(ColorDeLazo(0))), 0);
}

// The truth table lights the rows of the selected term, and brings the first into view.
TEST_F(Agrupaciones, LaTablaDeVerdadSigueAlTermino) {
  for (int i = 0; i < 4; ++i) forma->udUno->Arriba()->click();
  for (int m = 0; m < 256; ++m) forma->modelo.PonEntrada(m, m >= 200 ? ENTRADA_UNO : ENTRADA_CERO);
  forma->sbHazlo->click();
  QTreeWidgetItem* termino = Raiz(RAIZ_KARNAUGH)->child(0);
  Elige(termino);
  const Funcion& f = forma->funcion();
  Rejilla* g = forma->sgVerdad;
  const QImage tabla = g->viewport()->grab().toImage();
  int vistas = 0;
  for (int m = 0; m < f.Minterms(); ++m) {
    const QRect r = g->RectCelda(f.NumVar() + 1, m + 1);
    if (r.isEmpty() || !g->viewport()->rect().contains(r)) continue;
    ++vistas;
    // The cell's corner shows its background.
    const bool verde = Parecido(tabla.pixel(r.topLeft() + QPoint(1, 1)), QColor(0xAA, 0xFF, 0xAA));
    EXPECT_EQ(verde, forma->modelo.ResaltadoMinterm(m)) << m;
  }
  EXPECT_GT(vistas, 5);
  int primera = -1;
  for (int m = 0; m < f.Minterms() && primera < 0; ++m)
    if (forma->modelo.ResaltadoMinterm(m)) primera = m;
  ASSERT_GE(primera, 200);
  EXPECT_TRUE(g->viewport()->rect().contains(g->RectCelda(0, primera + 1)));
  // Another node: those rows go out.
  Elige(Raiz(RAIZ_KARNAUGH));
  for (int m = 0; m < f.Minterms(); ++m) EXPECT_FALSE(forma->modelo.ResaltadoMinterm(m));
}

// After an edit, another variable count or an opened file the tree keeps the last solution,
// greyed under "Datos cambiados: pulse Resolver", with the counts of the status bar; the next
// Resolver shows both as current.
TEST_F(Agrupaciones, LaSolucionAnticuadaSeVeAnticuada) {
  Resuelve();
  auto anticuada = [&](bool si) {
    EXPECT_EQ(forma->lblAnticuada->isVisible(), si);
    for (int panel : {1, 3, 5}) EXPECT_EQ(forma->sBarBaja->Apagado(panel), si) << panel;
    EXPECT_EQ(forma->tvSolu->palette().color(QPalette::Text) == QColor(0x00, 0x00, 0xFF), !si);
    if (si) {
      EXPECT_GT(forma->tvSolu->y(), forma->lblAnticuada->geometry().bottom());
    }
  };
  EXPECT_EQ(forma->lblAnticuada->text(), "Datos cambiados: pulse Resolver");
  anticuada(false);

  forma->LockClick();
  ClickMinterm(3);  // an edit after unlocking
  anticuada(true);
  // The counts of the old solution are still there, greyed.
  EXPECT_EQ(Panel(1), "10");
  EXPECT_EQ(Panel(5), QString::number(Hijos("Karnaugh").size()));
  // Its terms still light their cells, and the loop colours of the tree are greyed.
  forma->cbAgrupaciones->setChecked(true);
  Elige(Raiz(RAIZ_KARNAUGH)->child(0));
  EXPECT_FALSE(forma->Resaltado().empty());
  EXPECT_NE(Raiz(RAIZ_KARNAUGH)->child(0)->foreground(0).color(), dibujo_mapa::Color(ColorDeLazo(0)));
  forma->sbHazlo->click();
  dialogos.llamadas.clear();
  anticuada(false);

  forma->LockClick();
  forma->udUno->Arriba()->click();  // another count
  anticuada(true);
  EXPECT_EQ(Raiz(RAIZ_KARNAUGH) != nullptr, true);
  ClickMinterm(0);
  forma->sbHazlo->click();
  dialogos.llamadas.clear();
  anticuada(false);
}

TEST_F(Agrupaciones, ExportaElMapaAlDobleYComoSvg) {
  Resuelve();
  forma->cbAgrupaciones->setChecked(true);
  Elige(Raiz(RAIZ_KARNAUGH)->child(0));
  QTemporaryDir carpeta;
  dialogos.archivos.push_back(carpeta.filePath(QStringLiteral("mapa.png")).toStdString());
  dialogos.archivos.push_back(carpeta.filePath(QStringLiteral("mapa.svg")).toStdString());
  forma->sbExportarMapa->click();
  forma->sbExportarMapa->click();
  EXPECT_TRUE(Mensajes().empty());
  ASSERT_EQ(dialogos.llamadas.size(), 2u);
  EXPECT_EQ(dialogos.llamadas[0].peticion.filtros.size(), 2u);

  // Twice the screen's pixels at least, with the resolution that says so.
  const QSize pantalla = dibujo_mapa::TamanoMapa(forma->funcion(), forma->sgKarna->AnchoCelda());
  const QImage png(carpeta.filePath(QStringLiteral("mapa.png")), "PNG");
  ASSERT_FALSE(png.isNull());
  EXPECT_GE(png.width(), 2 * pantalla.width() * forma->devicePixelRatioF());
  EXPECT_GE(png.height(), 2 * pantalla.height() * forma->devicePixelRatioF());
  EXPECT_NEAR(png.dotsPerMeterX() * 0.0254 / (png.width() / pantalla.width()), 96, 1);
  for (const Lazo& l : forma->LazosVisibles())
    EXPECT_GT(Pixeles(png, png.rect(), dibujo_mapa::Color(l.color)), 40) << l.indice;

  // The drawing: a valid SVG of the map's size, with the loops' colours in it.
  QFile svg(carpeta.filePath(QStringLiteral("mapa.svg")));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  const QByteArray datos = svg.readAll();
  QSvgRenderer lector(datos);
  ASSERT_TRUE(lector.isValid());
  EXPECT_EQ(lector.viewBox(), QRect(QPoint(0, 0), pantalla));
  for (const Lazo& l : forma->LazosVisibles())
    EXPECT_TRUE(datos.toLower().contains(dibujo_mapa::Color(l.color).name().toLatin1())) << l.indice;
}

// The report prints the map with the loops of the chosen root at every count: beside the
// note when it fits there, otherwise on a page of its own filling the page, its loops thick
// on paper and clear of the entries.
TEST_F(Agrupaciones, ElInformeLlevaElMapaDeLaRaizElegidaEnTodasLasCuentas) {
  for (int n = 3; n <= 8; ++n) {
    SCOPED_TRACE(std::to_string(n) + " variables");
    if (forma->Bloqueado()) forma->LockClick();
    while (forma->funcion().NumVar() < n) forma->udUno->Arriba()->click();
    for (int m = 0; m < forma->funcion().Minterms(); ++m)
      forma->modelo.PonEntrada(m, SimetricaLazos(m) ? ENTRADA_UNO : ENTRADA_CERO);
    forma->sbHazlo->click();
    dialogos.llamadas.clear();
    Elige(Raiz(RAIZ_MINIMA_SOP));
    forma->LlenaInforme();
    TfrmReport& r = *forma->frmReport;
    EXPECT_EQ(r.TituloDelMapa(), "Mapa de Karnaugh: Mínima S.O.P.");
    const std::vector<Lazo> lazos = LazosDeRaiz(forma->modelo.SolucionActual(), RAIZ_MINIMA_SOP);
    const std::optional<TfrmReport::CajaMapa> enLaPrimera = r.CajaDelMapa();
    const std::optional<TfrmReport::PaginaMapa> aparte = r.PaginaDelMapa();
    ASSERT_NE(enLaPrimera.has_value(), aparte.has_value());
    EXPECT_EQ(enLaPrimera.has_value(), n <= 6);
    const int pagina = aparte ? aparte->pagina : 0;
    const TfrmReport::CajaMapa caja = aparte ? aparte->caja : *enLaPrimera;
    if (aparte) {
      EXPECT_EQ(aparte->pagina, r.NumeroDePaginas() - 1);
      // Sized to the page: as wide as it is, or as tall as the room under the heading.
      EXPECT_GT(caja.caja.width(), 0.95 * 718);
      EXPECT_LT(caja.caja.bottom(), TfrmReport::AltoPagina() - 39);
    }
    QImage hoja(720, TfrmReport::AltoPagina(), QImage::Format_RGB32);
    hoja.fill(Qt::white);
    QPainter p(&hoja);
    r.DibujaPagina(p, pagina);
    p.end();
    // Each loop shows in its colour (where loops of the same level meet, the later one lies on
    // top, so a few pixels suffice).
    for (const Lazo& l : lazos)
      EXPECT_GT(Pixeles(hoja, caja.caja.toAlignedRect(), dibujo_mapa::Color(l.color)), 0) << l.indice;
    // Clear of the entries at the scale they are drawn.
    EsperaEntradasIntactas(forma->funcion(), lazos, dibujo_mapa::EstiloLazos{std::nullopt, caja.escala},
                           dibujo_mapa::kCeldaBase);

    // In the PDF: the map's own page has its heading.
    QTemporaryDir carpeta;
    const QString pdf = carpeta.filePath(QStringLiteral("mapa.pdf"));
    ASSERT_TRUE(r.ImprimePdf(pdf));
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(texto.waitForFinished(30000));
    const QStringList paginas = QString::fromUtf8(texto.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(paginas.size(), r.NumeroDePaginas());
    EXPECT_EQ(paginas[pagina].contains(QStringLiteral("Mapa de Karnaugh: Mínima S.O.P.")), aparte.has_value());
  }
}
