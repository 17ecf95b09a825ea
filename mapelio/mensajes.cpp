#include "mapelio/mensajes.h"

#include "plataforma/dialogos.h"

void Mensaje(const QString& texto) { MuestraMensaje("Mapelio", texto.toStdString(), Icono::Ninguno, Botones::Aceptar); }
