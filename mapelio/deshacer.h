#pragma once
// One step of the form's undo history: the whole function before and after an edit. A
// function is at most 256 entries and eight names, so keeping both whole is cheap and makes
// every step undo exactly what it did, whatever kind of edit it was.
#include <QString>
#include <QUndoCommand>
#include <functional>

#include "mapelio/nucleo/funcion.h"

class PasoDeFuncion : public QUndoCommand {
 public:
  // `muestra` puts a function back in the form (model and grids).
  using Muestra = std::function<void(const Funcion&)>;

  // The edit has already been made when the step is pushed: the first redo does nothing.
  PasoDeFuncion(const QString& texto, Funcion antes, Funcion despues, Muestra muestra);

  void undo() override;
  void redo() override;

  const Funcion& Antes() const { return antes_; }
  const Funcion& Despues() const { return despues_; }

 private:
  Funcion antes_;
  Funcion despues_;
  Muestra muestra_;
  bool hecho_ = true;
};
