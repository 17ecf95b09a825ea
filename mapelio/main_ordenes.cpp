#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QProgressBar>
#include <QRadioButton>
#include <QToolButton>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>

#include "mapelio/about.h"
#include "mapelio/barra_estado.h"
#include "mapelio/main.h"
#include "mapelio/main_estilo.h"
#include "mapelio/mensajes.h"
#include "mapelio/nomvar.h"
#include "mapelio/rejilla.h"
#include "mapelio/report.h"
#include "mapelio/nucleo/minimizador.h"
#include "mapelio/nucleo/minimo_exacto.h"
#include "mapelio/nucleo/ramas_minimas.h"
#include "mapelio/nucleo/textos.h"

// What the commands of the top panel do: the variable count, the lock, names, clearing,
// Resolver and the report.

using namespace estilo;

// ---------------------------------------------------------------------------
// Commands of the top panel.

void TForm1::udUnoClick(bool) {
  udUno->Position(std::clamp(udUno->Position(), NUMVAR_MINIMO, NUMVAR_MAXIMO));
  lblNumVar->setText(QString::number(udUno->Position()));
  // The new map has other cells: the model drops the highlight with the old entries.
  const Funcion antes = modelo.FuncionActual();
  modelo.CambiaNumVar(lblNumVar->text().toInt());
  pBar->setValue(0);
  pBar->setMaximum(8 * (1 << modelo.NumVar()));
  DisponeRejillas();
  RegistraPaso(QStringLiteral("Nº Variables"), antes);
}

void TForm1::LockClick() {
  pBar->setValue(0);
  // The counts stay with the solution the tree still shows; they are greyed with it once the
  // data changes.
  Cerrojo(false);
}

void TForm1::UnlockClick() {
  Cerrojo(true);
  pBar->setValue(0);
  sBarBaja->Texto(1, {});
  sBarBaja->Texto(3, {});
  sBarBaja->Texto(5, {});
}

void TForm1::SpeedButton1Click() {
  if (Bloqueado()) {
    Mensaje(QStringLiteral("No se pueden cambiar nombres con sistema bloqueado"));
    return;
  }
  if (NomVars == nullptr) NomVars = new TNomVars(this);
  NomVars->Nombres(modelo.FuncionActual().Nombres());
  NomVars->exec();
  const Funcion antes = modelo.FuncionActual();
  modelo.CambiaNombres(NomVars->Nombres());
  RegistraPaso(QStringLiteral("Nom. Vars."), antes);
  RenombraCabeceras();
  ReconstruyeArbol();
  sgKarna->viewport()->update();
}

void TForm1::sbBorrarClick() {
  const Funcion antes = modelo.FuncionActual();
  modelo.Borra();
  RegistraPaso(QStringLiteral("Borrar"), antes);
  for (int m = 0; m < modelo.FuncionActual().Minterms(); ++m) MuestraEntrada(m);
  sgKarna->viewport()->update();
  sBarBaja->Texto(1, {});
  sBarBaja->Texto(3, {});
  sBarBaja->Texto(5, {});
  ReconstruyeArbol();
}

void TForm1::Image4Click() {
  if (AboutBox == nullptr) AboutBox = new TAboutBox(this);
  AboutBox->exec();
}

// ---------------------------------------------------------------------------
// Resolver.

void TForm1::sbHazloClick() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The zeros written into undefined entries are a step of their own: once unlocked, undo takes
  // them back before it takes back the edits before them.
  const Funcion antes = modelo.FuncionActual();
  const Recuento cuenta = modelo.EmpiezaResolver();
  RegistraPaso(QStringLiteral("Resolver"), antes);
  MuestraCerrojo();
  sgKarna->viewport()->update();
  for (int m = 0; m < modelo.FuncionActual().Minterms(); ++m) MuestraEntrada(m);

  if (cuenta.unos == 0) {
    QApplication::restoreOverrideCursor();
    Mensaje(QStringLiteral("No hay ningún 1 y la solución sería 0."));
    // The tree still holds the solution of earlier data; printing it beside this table
    // would show a solution that is not this function's, so printing stays refused.
    modelo.SinUnos();
    return;
  }
  sBarBaja->Texto(1, QString::number(cuenta.unos));
  sBarBaja->Texto(3, QString::number(cuenta.indiferentes));
  sBarBaja->Texto(5, QStringLiteral("0"));
  sBarBaja->repaint();

  if (cuenta.indefinidos > 0) {
    // The box is modal: the busy cursor would only hide its OK button.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    Mensaje(QStringLiteral("Hay ") + QString::number(cuenta.indefinidos) +
            QStringLiteral(" punto/s sin definir, se considerarán como 0'"));
    QApplication::restoreOverrideCursor();
  }
  sgVerdad->viewport()->repaint();
  sgKarna->viewport()->repaint();

  // The search and both minima run on a thread of their own. Meanwhile this handler waits in
  // an event loop that takes no user input, so the form stays locked as it solves, while the
  // window repaints, follows moves and resizes, and shows the progress the thread posts. The
  // thread only posts to this window; it never touches a widget.
  MuestraProgreso();
  const int maximo = pBar->maximum();
  const int pruebas = Minimizador::Pruebas(modelo.NumVar());
  // While a minimum runs the bar shows that something is going on; during the search it shows
  // the trial number.
  std::atomic<bool> ocupada = false;
  auto enEstaVentana = [this](auto&& f) { QMetaObject::invokeMethod(this, std::forward<decltype(f)>(f), Qt::QueuedConnection); };
  Minimizador minimizador(azarDeResolver);
  minimizador.alTerminarPrueba = [&, maximo, pruebas](int prueba) {
    // After an early stop the last trial's number comes at once: the bar jumps to its end
    // (values above the bar's maximum would be ignored, so they are clipped to it).
    if (prueba % kPruebasEntreRepintados != 0 && prueba != pruebas) return;
    ocupada = false;
    enEstaVentana([this, maximo, prueba] {
      pBar->setRange(0, maximo);
      pBar->setValue(std::min(prueba, maximo));
    });
  };
  minimizador.alMejorar = [&](int mejor) {
    enEstaVentana([this, mejor] { sBarBaja->Texto(5, QString::number(mejor)); });
  };
  LimitesMinimo limites;
  limites.aviso = [&] {
    if (!ocupada.exchange(true)) enEstaVentana([this] { pBar->setRange(0, 0); });
  };

  const int numVar = modelo.NumVar();
  const std::vector<Entrada> tabla = modelo.FuncionActual().Tabla();
  Soluciones resultado;
  QEventLoop espera;
  std::jthread trabajo([&](std::stop_token parada) {
    limites.parada = parada;
    resultado = ResuelveConMinimos(minimizador, numVar, tabla, limites);
    QMetaObject::invokeMethod(&espera, &QEventLoop::quit, Qt::QueuedConnection);
  });
  paradaResolver_ = trabajo.get_stop_source();
  resolviendo_ = true;
  espera.exec(QEventLoop::ExcludeUserInputEvents);
  // The loop also ends when the application quits: the thread is then told to stop.
  trabajo.request_stop();
  trabajo.join();
  resolviendo_ = false;
  pBar->setRange(0, maximo);

  if (cerrarAlTerminar_) {
    // The window was closed while it solved: the unfinished answer is dropped, and the data
    // count as changed, so that no earlier solution is printed beside it.
    cerrarAlTerminar_ = false;
    QApplication::restoreOverrideCursor();
    modelo.SinUnos();
    pBar->setValue(0);
    QTimer::singleShot(0, this, &QWidget::close);
    return;
  }

  QApplication::restoreOverrideCursor();
  sBarBaja->Texto(5, QString::number(static_cast<int>(resultado.karnaugh.size())));
  Solucion solucion = ConstruyeSolucion(modelo.FuncionActual(), resultado.karnaugh);
  AgregaRamasMinimas(solucion, resultado);
  modelo.FijaSolucion(std::move(solucion));
  GuardaPasos(minimizador, resultado.karnaugh);
  ReconstruyeArbol();
  pBar->setValue(0);
}

void TForm1::closeEvent(QCloseEvent* e) {
  if (resolviendo_) {
    // Resolver is still at work: it is told to stop, and the window closes once it has.
    paradaResolver_.request_stop();
    cerrarAlTerminar_ = true;
    e->ignore();
    return;
  }
  QWidget::closeEvent(e);
}

// ---------------------------------------------------------------------------
// Report.

void TForm1::sbPrintClick() {
  if (modelo.DatosCambiados()) {
    Mensaje(QStringLiteral("Pueden haberse realizado cambios en datos, pulse Resolver antes de imprimir"));
    return;
  }
  LlenaInforme();
  frmReport->Previsualiza(this);
}

void TForm1::LlenaInforme() {
  const Solucion& solucion = modelo.SolucionActual();
  frmReport->Rellena(modelo.FuncionActual(), modelo.TerminosKarnaugh());
  frmReport->RellenaSecciones(solucion);
  // The map shows the loops of the root chosen in the tree (that of the chosen term), else
  // those of "Karnaugh".
  const std::optional<NodoSolucion> elegido = modelo.Seleccionado();
  const int rama = elegido ? elegido->rama : -1;
  if (rama >= 0 && rama < static_cast<int>(solucion.ramas.size()))
    frmReport->RellenaMapa(modelo.FuncionActual(), LazosDeRama(solucion, rama),
                           Q(solucion.ramas[static_cast<std::size_t>(rama)].raiz));
  else
    frmReport->RellenaMapa(modelo.FuncionActual(), LazosDeRaiz(solucion, RAIZ_KARNAUGH), Q(std::string(RAIZ_KARNAUGH)));
}
