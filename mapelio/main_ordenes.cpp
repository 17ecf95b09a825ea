#include <QApplication>
#include <QProgressBar>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>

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

void TForm1::Image4Click() { AboutBox->exec(); }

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

  Minimizador minimizador;
  minimizador.alTerminarPrueba = [this](int prueba) {
    // After an early stop the last trial's number comes at once: the bar jumps to its end
    // (values above the bar's maximum would be ignored, so they are clipped to it).
    pBar->setValue(std::min(prueba, pBar->maximum()));
    // The search runs on this thread; let the window repaint now and then, without
    // taking any user input while the form is locked.
    if (prueba % kPruebasEntreRepintados == 0) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
  minimizador.alMejorar = [this](int mejor) {
    sBarBaja->Texto(5, QString::number(mejor));
    sBarBaja->repaint();
  };
  // The search stops early once it reaches the proven minimum; both minima and the primes
  // get branches of their own after "Karnaugh". A hard function keeps the minima busy for a
  // while: the window repaints meanwhile, still without user input.
  LimitesMinimo limites;
  limites.aviso = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
  const Soluciones resultado = ResuelveConMinimos(minimizador, modelo.NumVar(), modelo.FuncionActual().Tabla(), limites);

  QApplication::restoreOverrideCursor();
  sBarBaja->Texto(5, QString::number(static_cast<int>(resultado.karnaugh.size())));
  Solucion solucion = ConstruyeSolucion(modelo.FuncionActual(), resultado.karnaugh);
  AgregaRamasMinimas(solucion, resultado);
  modelo.FijaSolucion(std::move(solucion));
  GuardaPasos(minimizador, resultado.karnaugh);
  ReconstruyeArbol();
  pBar->setValue(0);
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
