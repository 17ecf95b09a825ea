#pragma once
// A program started only to check that a file opens: nobody is at the screen,
// so every box goes to the standard error and is answered at once, the window
// is drawn once off screen, and the program ends with status 0 when the file
// opened and 1 when it did not.
#include <QWidget>

#include "plataforma/dialogos.h"
#include "plataforma/dialogos_consola.h"

template <typename Abre>
int Comprueba(QWidget& ventana, Abre abre) {
  DialogosEnConsola consola;
  Dialogos* anteriores = InstalaDialogos(&consola);
  const bool abierto = abre();
  ventana.grab();  // every picture of the window painted once, as the first show would
  InstalaDialogos(anteriores);
  return abierto ? 0 : 1;
}
