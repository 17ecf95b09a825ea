#pragma once
// A Dialogos for runs with nobody at the screen (a program started to check
// that a file opens): every box is written to the standard error as
// "caption: text" and answered at once without committing to anything
// (OK, No, Cancel); file dialogs and the colour chooser are cancelled.
#include "plataforma/dialogos.h"

class DialogosEnConsola : public Dialogos {
 public:
  // With `aceptaPreguntas`, a question of Yes and No is answered Yes (a test
  // run that accepts the recovery of unsaved work).
  explicit DialogosEnConsola(bool aceptaPreguntas = false) : aceptaPreguntas_(aceptaPreguntas) {}
  Respuesta Mensaje(const std::string& titulo, const std::string& texto, Icono icono, Botones botones) override;
  std::optional<std::string> Abrir(const PeticionDeArchivo& peticion) override;
  std::optional<std::string> Guardar(const PeticionDeArchivo& peticion) override;
  std::optional<Color> ElegirColor(Color inicial, std::array<Color, 16>& personalizados) override;

 private:
  bool aceptaPreguntas_;
};
