// Resolver of a dense eight-variable function: the minima and the search run off the window's
// thread, so the window repaints and follows a resize while it solves, and a close during the
// solve ends it cleanly.
#include <QApplication>
#include <QCursor>
#include <QTimer>
#include <random>

#include "forma.h"

namespace {

// Eight variables, each entry a one with probability 0.8 and a don't care with 0.05: the
// hardest class for the minima.
void PonFuncionDensa(TForm1& forma, unsigned semilla) {
  while (forma.modelo.NumVar() < 8) forma.udUno->Arriba()->click();
  std::mt19937 g(semilla);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  for (int m = 0; m < 256; ++m) {
    const double x = u(g);
    ASSERT_TRUE(forma.modelo.PonEntrada(m, x < 0.8 ? ENTRADA_UNO : x < 0.85 ? ENTRADA_X : ENTRADA_CERO));
  }
}

// Resolver's busy cursor is up exactly while it solves.
bool Resolviendo() {
  return QApplication::overrideCursor() != nullptr && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
}

// Counts the paint events any widget gets while Resolver solves, and those the progress bar
// gets while it shows a minimum at work (no maximum: the busy bar).
class PintadasDuranteResolver : public QObject {
 public:
  explicit PintadasDuranteResolver(const QProgressBar* barra) : barra_(barra) {}
  int pintadas = 0;
  int barraOcupada = 0;

 protected:
  bool eventFilter(QObject* objeto, QEvent* e) override {
    if (e->type() == QEvent::Paint && Resolviendo()) {
      ++pintadas;
      barraOcupada += objeto == barra_ && barra_->maximum() == 0;
    }
    return false;
  }

 private:
  const QProgressBar* barra_;
};

}  // namespace

TEST_F(FormaMapelio, ResolverDeUnaFuncionDensaRepintaLaVentanaMientrasResuelve) {
  PonFuncionDensa(*forma, 83);  // its minimum sum takes one of the longest searches of the class
  PintadasDuranteResolver contador(forma->pBar);
  qApp->installEventFilter(&contador);
  const QSize antes = forma->size();
  const QSize despues = antes + QSize(40, 30);
  bool redimensionada = false;
  // Runs at the first turn of the event loop once Resolver has started.
  QTimer::singleShot(0, forma.get(), [&] {
    redimensionada = Resolviendo();
    forma->resize(despues);
  });

  forma->sbHazlo->click();
  qApp->removeEventFilter(&contador);

  EXPECT_TRUE(redimensionada);
  EXPECT_EQ(forma->size(), despues);
  EXPECT_GT(contador.pintadas, 0);
  // Also while the minima are at work, not only between the trials of the search.
  EXPECT_GT(contador.barraOcupada, 0);
  EXPECT_FALSE(Resolviendo());
  // The answer is whole (proven or not, which depends on how fast this machine is), the
  // progress bar back at rest.
  EXPECT_NE(forma->BuscaNodo(QStringLiteral("Mínima S.O.P."), false), nullptr);
  EXPECT_NE(forma->BuscaNodo(QStringLiteral("Mínima P.O.S."), false), nullptr);
  EXPECT_FALSE(Hijos("Karnaugh").empty());
  EXPECT_EQ(forma->pBar->value(), 0);
  EXPECT_EQ(forma->pBar->maximum(), 8 * 256);
  EXPECT_TRUE(forma->Bloqueado());
  EXPECT_FALSE(forma->modelo.DatosCambiados());
}

TEST_F(FormaMapelio, CerrarLaVentanaMientrasResuelveLoTerminaLimpiamente) {
  // A first solution, of other data, stays in the tree.
  EntraEjemploEnMapa();
  forma->sbHazlo->click();
  forma->LockClick();
  PonFuncionDensa(*forma, 81);
  bool cerradaResolviendo = false;
  QTimer::singleShot(0, forma.get(), [&] {
    cerradaResolviendo = Resolviendo();
    forma->close();
  });

  forma->sbHazlo->click();
  EXPECT_TRUE(cerradaResolviendo);
  // The close waited for Resolver's thread to stop, and comes once the handler is over.
  QCoreApplication::processEvents();
  EXPECT_FALSE(forma->isVisible());
  EXPECT_FALSE(Resolviendo());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // The unfinished answer was dropped, and the earlier solution still shown may not be
  // printed beside this data.
  EXPECT_EQ(Hijos("Karnaugh").size(), 3u);
  EXPECT_TRUE(forma->modelo.DatosCambiados());
}
