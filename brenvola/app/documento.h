#pragma once
#include <string>

#include "brenvola/mesa/cronograma.h"
#include "brenvola/mesa/mesa.h"

// The circuit the main window works on: its work table and what the program
// knows about its file.
struct Documento {
  Mesa mesa;
  // The current file name (full path); empty while the circuit has none.
  std::string szFile;
  // The circuit has never been saved or loaded, so Save must ask for a name.
  bool bEsNuevo = true;
  // The circuit changed since it was last saved, loaded or created.
  bool bModificado = false;
  // The timing diagram of chosen nets: a new recording at every switch-on,
  // one sample per tick and per switch or push-button the user works.
  Cronograma cronograma;
};
