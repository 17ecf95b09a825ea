#include <QAction>
#include <QKeySequence>
#include <QProgressBar>
#include <QUndoStack>

#include "mapelio/deshacer.h"
#include "mapelio/main.h"
#include "mapelio/rejilla.h"

// The form's undo history: every edit of the function is one step holding the function
// before and after it; undo and redo put one of them back.

void TForm1::CreaHistorial() {
  historial = new QUndoStack(this);
  historial->setUndoLimit(kPasosDeshacer);

  acDeshacer = new QAction(QStringLiteral("Deshacer"), this);
  acDeshacer->setObjectName(QStringLiteral("acDeshacer"));
  acDeshacer->setShortcut(QKeySequence::Undo);
  connect(acDeshacer, &QAction::triggered, this, &TForm1::Deshacer);
  addAction(acDeshacer);

  acRehacer = new QAction(QStringLiteral("Rehacer"), this);
  acRehacer->setObjectName(QStringLiteral("acRehacer"));
  // Both usual keys, whatever the desktop's own convention is.
  acRehacer->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  connect(acRehacer, &QAction::triggered, this, &TForm1::Rehacer);
  addAction(acRehacer);
}

void TForm1::RegistraPaso(const QString& texto, const Funcion& antes) {
  const Funcion& ahora = modelo.FuncionActual();
  if (ahora == antes) return;
  historial->push(new PasoDeFuncion(texto, antes, ahora, [this](const Funcion& f) { MuestraFuncion(f); }));
}

void TForm1::Deshacer() {
  if (Bloqueado()) return;
  historial->undo();
}

void TForm1::Rehacer() {
  if (Bloqueado()) return;
  historial->redo();
}

void TForm1::MuestraFuncion(const Funcion& f) {
  const bool otraCuenta = f.NumVar() != modelo.NumVar();
  // As any edit: the data counts as changed and the highlight goes; the tree stays.
  modelo.RestauraFuncion(f);
  if (otraCuenta) {
    // Laid out as a change of the variable count.
    udUno->Position(f.NumVar());
    lblNumVar->setText(QString::number(f.NumVar()));
    pBar->setValue(0);
    pBar->setMaximum(8 * (1 << f.NumVar()));
    DisponeRejillas();
    return;
  }
  // Same layout: the grids keep their current cells and scrolling.
  for (int m = 0; m < f.Minterms(); ++m) MuestraEntrada(m);
  RenombraCabeceras();
  sgKarna->viewport()->update();
}
