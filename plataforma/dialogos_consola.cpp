#include "plataforma/dialogos_consola.h"

#include <iostream>

Respuesta DialogosEnConsola::Mensaje(const std::string& titulo, const std::string& texto, Icono, Botones botones) {
  std::cerr << titulo << ": " << texto << std::endl;
  switch (botones) {
    case Botones::Aceptar: return Respuesta::Aceptar;
    case Botones::SiNo: return aceptaPreguntas_ ? Respuesta::Si : Respuesta::No;
    case Botones::SiNoCancelar: return Respuesta::Cancelar;
  }
  return Respuesta::Cancelar;
}

std::optional<std::string> DialogosEnConsola::Abrir(const PeticionDeArchivo&) { return std::nullopt; }

std::optional<std::string> DialogosEnConsola::Guardar(const PeticionDeArchivo&) { return std::nullopt; }

std::optional<Color> DialogosEnConsola::ElegirColor(Color, std::array<Color, 16>&) { return std::nullopt; }
