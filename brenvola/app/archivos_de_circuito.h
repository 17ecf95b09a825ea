#pragma once
// The circuit file commands, with their dialogs and messages. The core turns
// the table into text and back; these commands take that text to and from the
// disk, and keep the document's file name. The window gets the file name as
// its caption.
#include <string>

struct Documento;
class Ventana;

// "Recuperar...": asks for a file and opens it as AbreCircuito does.
bool RecuperaCircuito(Documento& documento, Ventana* ventana);
// Opens the circuit file `ruta`, replacing the table only when the whole file
// was read and is sound; otherwise says why and keeps the current circuit.
bool AbreCircuito(Documento& documento, const std::string& ruta, Ventana* ventana);
// Saves the table to the current file name.
bool GuardaCircuito(Documento& documento, Ventana* ventana);
// Asks for a file name, then saves as GuardaCircuito does. The current file
// name changes only when that save succeeds.
bool GuardaCircuitoComo(Documento& documento, Ventana* ventana);
