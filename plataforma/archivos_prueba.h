#pragma once
// For tests: makes the writes of EscribeArchivo fail as a full disk would,
// after the data went to the temporary file and before it replaces the old
// file.
//
//   FalloDeEscrituraSimulado fallo;   // until the end of the scope
//   EXPECT_FALSE(EscribeArchivo(ruta, "..."));

// Sets or clears the simulated failure. Returns the previous setting.
bool SimulaFalloDeEscritura(bool fallar);

class FalloDeEscrituraSimulado {
 public:
  FalloDeEscrituraSimulado() : anterior_(SimulaFalloDeEscritura(true)) {}
  ~FalloDeEscrituraSimulado() { SimulaFalloDeEscritura(anterior_); }
  FalloDeEscrituraSimulado(const FalloDeEscrituraSimulado&) = delete;
  FalloDeEscrituraSimulado& operator=(const FalloDeEscrituraSimulado&) = delete;

 private:
  bool anterior_;
};
