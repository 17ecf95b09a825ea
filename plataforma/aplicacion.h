#pragma once
#include <thread>

// Start-up shared by both programs: loads Qt's Spanish translations so Qt's
// own buttons and dialogs read "Sí", "No", "Cancelar". Call after the
// QApplication exists. Returns false when the translation file is missing.
bool CargaTraduccionEspanola();

// The system's font configuration read on another core while the program
// starts and connects to the display: the window's first text then finds it
// ready instead of reading it itself. Start it first thing in main.
class FuentesEnParalelo {
 public:
  FuentesEnParalelo();
  // Waits until the configuration is read.
  void Espera();

 private:
  std::jthread hilo_;
};

// Qt's own list of the system's fonts filled on another core while the first
// window is built, once the configuration of `fuentes` is read: the window's
// first text waits for it only if it comes sooner. Make it right after the
// QApplication and let it go before the QApplication does.
class BaseDeFuentesEnParalelo {
 public:
  explicit BaseDeFuentesEnParalelo(FuentesEnParalelo& fuentes);

 private:
  std::jthread hilo_;
};
