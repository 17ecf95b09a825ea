#pragma once
#include <QObject>
#include <QUndoStack>
#include <string>

struct Mesa;

// The undo history of the bench. Each step holds the circuit text before and
// after one completed edit (the circuit writer and reader are exact round
// trips), so undoing or redoing a step rebuilds the table from its text.
// The stack's clean index marks the saved circuit: undoing back to it leaves
// the circuit unmodified.
class Historial : public QObject {
 public:
  // Steps kept; older ones are dropped.
  static constexpr int kPasosMaximos = 200;

  // The history of the circuit on `mesa`, which outlives it.
  explicit Historial(Mesa& mesa, QObject* padre = nullptr);

  // Starts a fresh history from the circuit on the table (new, opened or
  // example circuit); the table as it is counts as saved when `guardado`.
  void Reinicia(bool guardado = true);
  // Records the table's current circuit as one step when it differs from the
  // last recorded state. True when a step was added.
  bool Registra();
  // The circuit was saved: its current state is the unmodified one.
  void Guardado();
  // True when the table holds the saved circuit.
  bool Limpio() const { return pila_.isClean(); }

  QUndoStack& Pila() { return pila_; }
  // The circuit text of the last recorded state.
  const std::string& Actual() const { return actual_; }

 private:
  friend class PasoDeMesa;
  void Restaura(const std::string& texto);

  Mesa& mesa_;
  QUndoStack pila_;
  std::string actual_;
};

// Writes the table as circuit text.
std::string TextoDeMesa(const Mesa& mesa);
