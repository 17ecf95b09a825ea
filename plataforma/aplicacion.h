#pragma once
#include <thread>

// Start-up shared by both programs: loads Qt's Spanish translations so Qt's
// own buttons and dialogs read "Sí", "No", "Cancelar". Call after the
// QApplication exists. Returns false when the translation file is missing.
bool CargaTraduccionEspanola();

// The system's font configuration read on another core while the program
// starts and connects to the display: the window's first text then finds it
// ready instead of reading it itself. Start it first thing in main, call
// Espera() before the first widget is built (the destructor waits too).
class FuentesEnParalelo {
 public:
  FuentesEnParalelo();
  void Espera();

 private:
  std::jthread hilo_;
};
