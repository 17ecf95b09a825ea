// The window "Pasos": opened after Resolver from its button or the tree's menu, the steps of
// that solve, scrolling at eight variables, printed and saved as a PNG picture.
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <bit>

#include "forma.h"
#include "mapelio/pasos.h"

class Pasos : public FormaMapelio {
 protected:
  void Resuelve(int numVar, bool (*uno)(int)) {
    while (forma->funcion().NumVar() < numVar) forma->udUno->Arriba()->click();
    for (int m = 0; m < forma->funcion().Minterms(); ++m)
      forma->modelo.PonEntrada(m, uno(m) ? ENTRADA_UNO : ENTRADA_CERO);
    forma->sbHazlo->click();
    dialogos.llamadas.clear();
  }
  TfrmPasos* Ventana() const { return forma->frmPasos; }
};

namespace {

bool Ejemplo(int m) {
  for (int u : {0, 1, 2, 5, 6, 7, 8, 9, 10, 14})
    if (m == u) return true;
  return false;
}

bool Simetrica(int m) {
  const int u = std::popcount(static_cast<unsigned>(m));
  return u == 1 || u == 3 || u == 4 || u == 5 || u == 7;
}

}  // namespace

TEST_F(Pasos, SoloDespuesDeResolverYConLosPasosDeEseResolver) {
  ASSERT_NE(forma->sbPasos, nullptr);
  EXPECT_EQ(forma->sbPasos->text(), "Pasos...");
  EXPECT_FALSE(forma->sbPasos->isEnabled());
  EXPECT_FALSE(forma->accPasos->isEnabled());
  EXPECT_TRUE(forma->mnuArbol->actions().contains(forma->accPasos));

  Resuelve(4, Ejemplo);
  EXPECT_TRUE(forma->sbPasos->isEnabled());
  EXPECT_TRUE(forma->accPasos->isEnabled());
  forma->sbPasos->click();
  ASSERT_NE(Ventana(), nullptr);
  EXPECT_TRUE(Ventana()->isVisible());
  EXPECT_EQ(Ventana()->windowTitle(), "Pasos");
  // The steps are those of the tree's solution: the chosen rows are the "Karnaugh" terms.
  const TablaDePrimos& t = Ventana()->Pasos().tabla;
  std::vector<std::string> elegidos;
  for (std::size_t f = 0; f < t.primos.size(); ++f)
    if (t.elegido[f]) elegidos.push_back(t.primos[f]);
  EXPECT_EQ(elegidos.size(), Hijos("Karnaugh").size());
  EXPECT_EQ(t.unos.size(), 10u);

  // The tree's menu opens it too; Borrar takes the steps away with the solution.
  Ventana()->hide();
  forma->accPasos->trigger();
  EXPECT_TRUE(Ventana()->isVisible());
  forma->LockClick();
  forma->sbBorrar->click();
  EXPECT_FALSE(forma->sbPasos->isEnabled());
  EXPECT_FALSE(forma->accPasos->isEnabled());
}

TEST_F(Pasos, OchoVariablesSeDesplazanSeImprimenYSeGuardan) {
  Resuelve(8, Simetrica);
  forma->sbPasos->click();
  TfrmPasos* v = Ventana();
  ASSERT_NE(v, nullptr);
  QApplication::processEvents();
  // Far larger than the window: it scrolls both ways, and what scrolls into view is drawn.
  QScrollArea* vista = v->vista;
  EXPECT_GT(vista->verticalScrollBar()->maximum(), 1000);
  EXPECT_GT(vista->horizontalScrollBar()->maximum(), 0);
  vista->verticalScrollBar()->setValue(dibujo_pasos::ArribaDeLaTabla(v->Pasos(), forma->funcion()));
  QApplication::processEvents();
  const QImage visto = vista->viewport()->grab().toImage();
  int oscuros = 0;
  for (int y = 0; y < visto.height(); y += 2)
    for (int x = 0; x < visto.width(); x += 2) oscuros += qGray(visto.pixel(x, y)) < 100;
  EXPECT_GT(oscuros, 100);

  // The PNG: through the file dialog, the whole drawing.
  QTemporaryDir carpeta;
  dialogos.archivos.push_back(carpeta.filePath(QStringLiteral("pasos")).toStdString());
  v->btnExportar->click();
  EXPECT_TRUE(Mensajes().empty());
  // Read its header only: the picture of this function is large.
  QImageReader png(carpeta.filePath(QStringLiteral("pasos.png")));
  EXPECT_EQ(png.format(), "png");
  EXPECT_EQ(png.size(), dibujo_pasos::Tamano(v->Pasos(), forma->funcion()));
  // A folder that does not exist: said, nothing written.
  dialogos.archivos.push_back(carpeta.filePath(QStringLiteral("no/hay/pasos.png")).toStdString());
  v->btnExportar->click();
  ASSERT_EQ(Mensajes().size(), 1u);
  EXPECT_NE(Mensajes()[0].find("No se ha podido guardar la imagen"), std::string::npos);

  // Printed: both parts, every prime and the essential mark, over several pages.
  const QString pdf = carpeta.filePath(QStringLiteral("pasos.pdf"));
  ASSERT_TRUE(v->ImprimePdf(pdf));
  QProcess texto;
  texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(texto.waitForFinished(60000));
  const QString leido = QString::fromUtf8(texto.readAllStandardOutput());
  EXPECT_GT(leido.count(u'\f'), 1);
  for (const QString& s : {QStringLiteral("1. Tabulación: términos agrupados por su número de unos"),
                           QStringLiteral("2. Tabla de implicantes primos"), QStringLiteral("Sin guiones"),
                           QStringLiteral("1 guion"), QStringLiteral("3 unos")})
    EXPECT_TRUE(leido.contains(s)) << s.toStdString();
  for (const std::string& p : v->Pasos().tabla.primos) EXPECT_TRUE(leido.contains(QString::fromStdString(p))) << p;
}

// The drawing marks what it says: used terms, primes, essential columns and the cover.
TEST_F(Pasos, ElDibujoMarcaUsadosPrimosEsencialesYCobertura) {
  Resuelve(4, Ejemplo);
  forma->sbPasos->click();
  const QImage imagen = Ventana()->Imagen();
  auto cuenta = [&](const QColor& c) {
    int n = 0;
    for (int y = 0; y < imagen.height(); ++y)
      for (int x = 0; x < imagen.width(); ++x) n += imagen.pixel(x, y) == c.rgb();
    return n;
  };
  const TablaDePrimos& t = Ventana()->Pasos().tabla;
  const bool hayEsencial = std::find(t.columnaEsencial.begin(), t.columnaEsencial.end(), true) != t.columnaEsencial.end();
  ASSERT_TRUE(hayEsencial);
  EXPECT_GT(cuenta(QColor(0xFF, 0xF4, 0xB0)), 100);  // primes of the tabulation
  EXPECT_GT(cuenta(QColor(0xFF, 0xC8, 0x80)), 100);  // essential columns
  EXPECT_GT(cuenta(QColor(0xC8, 0xF0, 0xC8)), 100);  // the chosen cover
}
