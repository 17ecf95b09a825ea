// What the window shows around the grids: the variable labels, the highlight after a count
// change and after keyboard moves in the tree, whole terms in the tree, a window that grows,
// and Spanish dates.
#include <QFile>
#include <QHeaderView>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeWidgetItemIterator>
#include <QApplication>

#include "forma.h"
#include "mapelio/fecha.h"
#include "mapelio/nucleo/kdf.h"
#include "mapelio/nucleo/textos.h"

namespace {

// The label shows its whole text and stands clear of the map's title and of the map.
void EtiquetasEnteras(const TForm1& f) {
  for (const QLabel* l : {f.lblTag1, f.lblTag2}) {
    SCOPED_TRACE(l->objectName().toStdString() + " " + l->text().toStdString());
    EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text()));
    EXPECT_GE(l->height(), l->fontMetrics().height());
    EXPECT_FALSE(l->geometry().intersects(f.lblKarna->geometry()));
    EXPECT_FALSE(l->geometry().intersects(f.sgKarna->geometry()));
  }
  // The row names end left of the map, the column names start over it.
  EXPECT_LT(f.lblTag1->geometry().right(), f.sgKarna->x());
  EXPECT_GE(f.lblTag2->x(), f.sgKarna->x());
}

}  // namespace

TEST_F(FormaMapelio, EtiquetasDeVariablesEnterasEnCadaCuenta) {
  // Downwards to 3, then up to 8: each count is reached from a neighbour.
  for (int paso : {-1, 1, 1, 1, 1, 1}) {
    (paso < 0 ? forma->udUno->Abajo() : forma->udUno->Arriba())->click();
    SCOPED_TRACE(forma->funcion().NumVar());
    EtiquetasEnteras(*forma);
  }
  EXPECT_EQ(forma->lblTag2->text(), "efgh");
}

TEST_F(FormaMapelio, EtiquetasEnterasAlAbrirUnFicheroDeOtraCuenta) {
  QTemporaryDir carpeta;
  for (int desde : {3, 4}) {
    for (int hacia : {8, 5, 3}) {
      SCOPED_TRACE(std::to_string(desde) + " -> " + std::to_string(hacia));
      forma->udUno->Position(desde);
      forma->udUnoClick(true);
      Funcion f;
      f.NumVar(hacia);
      for (int m = 0; m < f.Minterms(); ++m) f.Tabla(m, m % 3 ? ENTRADA_CERO : ENTRADA_UNO);
      const QString ruta = carpeta.filePath(QStringLiteral("f%1.kdf").arg(hacia));
      QFile archivo(ruta);
      ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
      const std::string bytes = TextoKDF(f, "17/12/26 1:45:18");
      archivo.write(bytes.data(), static_cast<qint64>(bytes.size()));
      archivo.close();
      dialogos.archivos.push_back(ruta.toStdString());
      forma->sbAbrir->click();
      ASSERT_EQ(forma->funcion().NumVar(), hacia);
      EXPECT_EQ(forma->lblTag2->text().toStdString(), f.EtiquetaColumnas());
      EtiquetasEnteras(*forma);
    }
  }
}

TEST_F(FormaMapelio, CambiarLaCuentaQuitaElResaltado) {
  EntraEjemploEnMapa();
  forma->sbHazlo->click();
  forma->tvSolu->setCurrentItem(forma->BuscaNodo(QStringLiteral("c·|d"), true));
  ASSERT_FALSE(forma->Resaltado().empty());
  forma->LockClick();
  forma->udUno->Arriba()->click();
  EXPECT_TRUE(forma->Resaltado().empty());
  // No data cell of the new, empty map is drawn on light green.
  const QImage imagen = forma->sgKarna->grab().toImage();
  for (int f = 1; f < forma->sgKarna->RowCount(); ++f)
    for (int c = 1; c < forma->sgKarna->ColCount(); ++c) {
      const QRect r = forma->sgKarna->RectCelda(c, f);
      if (r.isEmpty()) continue;
      const QPoint p = forma->sgKarna->viewport()->mapTo(forma->sgKarna, r.topLeft() + QPoint(2, r.height() - 3));
      EXPECT_NE(imagen.pixelColor(p), QColor(0xAA, 0xFF, 0xAA)) << c << "," << f;
    }
  // The tree of the old function stays, and picking one of its terms lights nothing on this map.
  forma->tvSolu->setCurrentItem(forma->BuscaNodo(QStringLiteral("|b·|c"), true));
  EXPECT_TRUE(forma->Resaltado().empty());
}

TEST_F(FormaMapelio, MoverseConElTecladoPorElArbolResaltaComoUnClic) {
  EntraEjemploEnMapa();
  forma->sbHazlo->click();
  QTreeWidgetItem* karnaugh = forma->BuscaNodo(QStringLiteral("Karnaugh"), true);
  ASSERT_NE(karnaugh, nullptr);
  forma->tvSolu->setFocus();
  forma->tvSolu->setCurrentItem(karnaugh);
  EXPECT_TRUE(forma->Resaltado().empty());
  for (int j = 0; j < karnaugh->childCount(); ++j) {
    QTest::keyClick(forma->tvSolu, Qt::Key_Down);
    ASSERT_EQ(forma->tvSolu->currentItem(), karnaugh->child(j));
    // What a click on the same node lights.
    const std::string texto = karnaugh->child(j)->text(0).toStdString();
    std::set<std::pair<int, int>> esperado;
    for (const Celda& c : CeldasResaltadas(texto, forma->funcion())) esperado.insert({c.columna, c.fila});
    EXPECT_EQ(forma->Resaltado(), esperado) << texto;
  }
  QTest::keyClick(forma->tvSolu, Qt::Key_Home);  // back to a root: nothing lit
  EXPECT_TRUE(forma->Resaltado().empty());
}

TEST_F(FormaMapelio, ElArbolMuestraTerminosEnterosYSeDesplazaDeLado) {
  for (int i = 0; i < 4; ++i) forma->udUno->Arriba()->click();
  for (int m : {0, 7, 100, 255}) ClickMinterm(m);
  forma->sbHazlo->click();
  QApplication::processEvents();
  QTreeWidget* arbol = forma->tvSolu;
  ASSERT_GT(arbol->topLevelItemCount(), 0);
  // The widest text (an eight-variable maxterm) fits its column, and the column is wider
  // than the view, which therefore scrolls sideways.
  int masAncho = 0;
  for (QTreeWidgetItemIterator it(arbol); *it; ++it)
    masAncho =
        std::max(masAncho, arbol->visualItemRect(*it).left() + arbol->fontMetrics().horizontalAdvance((*it)->text(0)));
  EXPECT_GE(arbol->columnWidth(0), masAncho - arbol->horizontalScrollBar()->value());
  EXPECT_GT(arbol->columnWidth(0), arbol->viewport()->width());
  EXPECT_GT(arbol->horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(arbol->textElideMode(), Qt::ElideNone);
}

TEST_F(FormaMapelio, LaVentanaCreceYElArbolYLaTablaTomanElSitio) {
  EXPECT_EQ(forma->size(), QSize(937, 656));
  EXPECT_EQ(forma->minimumSize(), QSize(937, 656));
  EXPECT_GT(forma->maximumWidth(), 937);
  EXPECT_GT(forma->maximumHeight(), 656);
  for (int i = 0; i < 4; ++i) forma->udUno->Arriba()->click();  // eight variables: the table scrolls
  const QSize extra(200, 150);
  forma->resize(forma->size() + extra);
  QApplication::processEvents();
  // The map's cells grow; the tree keeps right of the map and reaches the window's edge.
  const int celda = forma->sgKarna->AnchoCelda();
  EXPECT_GT(celda, 26);
  EXPECT_EQ(forma->sgKarna->size(), QSize(17 * (celda + 1) + 3, 17 * (celda + 1) + 3));
  EXPECT_LT(forma->sgKarna->geometry().bottom(), forma->sBarBaja->y());
  const QRect arbol = forma->tvSolu->geometry();
  EXPECT_GT(arbol.left(), forma->sgKarna->geometry().right());
  EXPECT_EQ(arbol.right(), forma->width() - 9);
  EXPECT_EQ(arbol.top(), 116);
  EXPECT_EQ(arbol.height(), 513 + extra.height());
  EXPECT_GT(arbol.width(), 165);
  EXPECT_EQ(forma->lblSoluciones->x(), arbol.left() + 52);
  EXPECT_EQ(forma->sgVerdad->height(), 500 + extra.height());
  // Every map cell is still reachable and takes a value.
  forma->LockClick();
  ClickMinterm(255);
  EXPECT_EQ(Mapa(255), "1");
  EXPECT_EQ(forma->bVerdad->height(), forma->sgVerdad->height() + 8);
  EXPECT_EQ(forma->SetUp->width(), forma->width() - 5);
  EXPECT_EQ(forma->sBarBaja->geometry(), QRect(0, forma->height() - 19, forma->width(), 19));
  // A count change keeps the size the window has.
  forma->udUno->Abajo()->click();
  EXPECT_EQ(forma->sgVerdad->height(), 500 + extra.height());
  // Back to the smallest size: the parts are where they always were.
  forma->resize(937, 656);
  QApplication::processEvents();
  EXPECT_EQ(forma->tvSolu->geometry(), QRect(764, 116, 165, 513));
  EXPECT_EQ(forma->lblSoluciones->pos(), QPoint(816, 92));
  EXPECT_EQ(forma->sgVerdad->height(), 500);
  EXPECT_EQ(forma->sgKarna->size(), QSize(17 * 27 + 3, 9 * 27 + 3));  // seven variables
  forma->resize(600, 400);                                            // cannot go below the minimum
  EXPECT_EQ(forma->size(), QSize(937, 656));
}

TEST(FechaEspanola, DiaPrimeroConHoraYSegundos) {
  const QDateTime momento(QDate(2026, 12, 17), QTime(1, 45, 18));
  EXPECT_EQ(FechaHoraEspanola(momento), "17/12/26 1:45:18");
  EXPECT_EQ(FechaHoraEspanola(QDateTime(QDate(2027, 3, 4), QTime(23, 5, 9))), "4/3/27 23:05:09");
  // Whatever the system's locale, the present moment reads the same way.
  const QString ahora = QString::fromStdString(FechaHoraEspanola());
  EXPECT_TRUE(
      QRegularExpression(QStringLiteral("^\\d{1,2}/\\d{1,2}/\\d{2} \\d{1,2}:\\d{2}:\\d{2}$")).match(ahora).hasMatch())
      << ahora.toStdString();
}

TEST_F(FormaMapelio, FicheroYMensajeLlevanLaFechaEspanola) {
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath(QStringLiteral("fecha.kdf"));
  ClickMinterm(5);
  dialogos.archivos.push_back(ruta.toStdString());
  const QDateTime antes = QDateTime::currentDateTime();
  forma->sbSalvar->click();
  const QDateTime despues = QDateTime::currentDateTime();
  QFile archivo(ruta);
  ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
  const QString texto = QString::fromLatin1(archivo.readAll());
  const QString linea = QStringLiteral("Fecha/Hora:");
  const QString a = linea + QString::fromStdString(FechaHoraEspanola(antes));
  const QString d = linea + QString::fromStdString(FechaHoraEspanola(despues));
  EXPECT_TRUE(texto.contains(a) || texto.contains(d)) << texto.toStdString();

  dialogos.llamadas.clear();
  dialogos.archivos.push_back(ruta.toStdString());
  forma->sbAbrir->click();
  ASSERT_FALSE(Mensajes().empty());
  const std::string mensaje = Mensajes().front();
  EXPECT_TRUE(mensaje == "Fichero salvado el dia y hora siguiente: " + FechaHoraEspanola(antes) ||
              mensaje == "Fichero salvado el dia y hora siguiente: " + FechaHoraEspanola(despues))
      << mensaje;
}
