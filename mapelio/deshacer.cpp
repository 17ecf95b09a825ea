#include "mapelio/deshacer.h"

#include <utility>

PasoDeFuncion::PasoDeFuncion(const QString& texto, Funcion antes, Funcion despues, Muestra muestra)
    : QUndoCommand(texto), antes_(std::move(antes)), despues_(std::move(despues)), muestra_(std::move(muestra)) {}

void PasoDeFuncion::undo() {
  muestra_(antes_);
  hecho_ = false;
}

void PasoDeFuncion::redo() {
  if (hecho_) return;
  muestra_(despues_);
  hecho_ = true;
}
