#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "plataforma/color.h"

class Ventana;

enum class Icono { Ninguno, Informacion, Pregunta, Aviso, Error };
enum class Botones { Aceptar, SiNoCancelar, SiNo };
enum class Respuesta { Aceptar, Si, No, Cancelar };

struct FiltroDeArchivo {
  std::string descripcion;  // "Circuitos (*.txt)"
  std::string patron;       // "*.txt"
};

struct PeticionDeArchivo {
  std::string titulo;
  std::vector<FiltroDeArchivo> filtros;
  std::string extensionPorDefecto;  // without the dot; added when the user typed none
  std::string nombreInicial;
  bool confirmarReemplazo = true;  // save dialogs ask before replacing an existing file
};

// Every modal box and dialog of both programs goes through one Dialogos object.
// The default one shows Qt's dialogs; tests install their own to record what
// would be shown and answer as a user would.
class Dialogos {
 public:
  virtual ~Dialogos() = default;
  virtual Respuesta Mensaje(const std::string& titulo, const std::string& texto, Icono icono, Botones botones) = 0;
  virtual std::optional<std::string> Abrir(const PeticionDeArchivo& peticion) = 0;
  virtual std::optional<std::string> Guardar(const PeticionDeArchivo& peticion) = 0;
  // The colour chooser with sixteen custom colours, which it may change.
  virtual std::optional<Color> ElegirColor(Color inicial, std::array<Color, 16>& personalizados) = 0;
};

// The hook: nullptr puts back the Qt dialogs. Returns the previous object.
Dialogos* InstalaDialogos(Dialogos* d);
Dialogos& DialogosActuales();

// Shortcuts through the hook.
Respuesta MuestraMensaje(const std::string& titulo, const std::string& texto, Icono icono = Icono::Ninguno,
                         Botones botones = Botones::Aceptar);
std::optional<std::string> DialogoAbrir(const PeticionDeArchivo& peticion);
std::optional<std::string> DialogoGuardar(const PeticionDeArchivo& peticion);
std::optional<Color> DialogoColor(Color inicial, std::array<Color, 16>& personalizados);

// The name the user typed with the default extension added when its file name
// has none ("circuito" -> "circuito.txt"; "circuito.dat" stays). An empty
// extension leaves the name as it is.
std::string ConExtensionPorDefecto(const std::string& nombre, const std::string& extension);
