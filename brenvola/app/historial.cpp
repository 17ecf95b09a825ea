#include "brenvola/app/historial.h"

#include <QUndoCommand>
#include <sstream>
#include <utility>

#include "brenvola/mesa/archivo_circuito.h"

std::string TextoDeMesa(const Mesa& mesa) {
  std::ostringstream texto;
  EscribeCircuito(mesa, texto);
  return texto.str();
}

// One completed edit: the circuit before and after it.
class PasoDeMesa : public QUndoCommand {
 public:
  PasoDeMesa(Historial& historial, std::string antes, std::string despues)
      : historial_(historial), antes_(std::move(antes)), despues_(std::move(despues)) {}

  void undo() override { historial_.Restaura(antes_); }
  void redo() override {
    // The edit is already on the table when the step is pushed.
    if (primero_) {
      primero_ = false;
      return;
    }
    historial_.Restaura(despues_);
  }

 private:
  Historial& historial_;
  std::string antes_, despues_;
  bool primero_ = true;
};

Historial::Historial(Mesa& mesa, QObject* padre) : QObject(padre), mesa_(mesa) { pila_.setUndoLimit(kPasosMaximos); }

void Historial::Reinicia(bool guardado) {
  pila_.clear();
  actual_ = TextoDeMesa(mesa_);
  if (!guardado) {
    // A state before any step that no undo reaches: nothing is ever clean
    // until the circuit is saved.
    pila_.resetClean();
  } else {
    // An empty stack is left as it was by clear(), unclean after a
    // resetClean(): the fresh history starts saved all the same.
    pila_.setClean();
  }
}

bool Historial::Registra() {
  std::string ahora = TextoDeMesa(mesa_);
  if (ahora == actual_) return false;
  std::string antes = std::exchange(actual_, ahora);
  pila_.push(new PasoDeMesa(*this, std::move(antes), std::move(ahora)));
  return true;
}

void Historial::Guardado() {
  Registra();
  pila_.setClean();
}

void Historial::Restaura(const std::string& texto) {
  CircuitoLeido circuito;
  if (LeeCircuito(texto, circuito) != ResultadoDeLectura::Correcto) return;
  ConstruyeCircuito(mesa_, circuito);
  actual_ = texto;
}
