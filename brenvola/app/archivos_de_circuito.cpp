#include "brenvola/app/archivos_de_circuito.h"

#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "brenvola/app/documento.h"
#include "brenvola/mesa/archivo_circuito.h"
#include "plataforma/archivos.h"
#include "plataforma/dialogos.h"
#include "plataforma/ventana.h"

namespace {

constexpr const char* kTituloError = "Error de archivos";
constexpr const char* kTituloVersion = "Versión de programa";
constexpr const char* kErrorLectura = "Error en la lectura del archivo.";
constexpr const char* kErrorVersion = "El programa solo abre archivos de la versión 0.9.7";
constexpr const char* kErrorEscritura = "El archivo no puede               ser almacenado.";
constexpr const char* kNoAlmacenado = "El nuevo circuito no fue almacenado.";
constexpr const char* kArchivoDanado =
    "El archivo está incompleto o dañado y no se ha abierto.\nEl circuito actual se conserva.";

// Circuit files written by the program are a few kilobytes; anything far
// larger is not one of them.
constexpr std::size_t kTamanoMaximo = 16u * 1024u * 1024u;

void Aviso(const char* titulo, const char* texto) { MuestraMensaje(titulo, texto, Icono::Aviso, Botones::Aceptar); }

}  // namespace

bool RecuperaCircuito(Documento& documento, Ventana* ventana) {
  PeticionDeArchivo peticion;
  peticion.filtros = {{"Archivos de circuitos (*.txt)", "*.txt"}, {"Todos los archivos (*.*)", "*.*"}};
  peticion.extensionPorDefecto = "txt";
  const std::optional<std::string> ruta = DialogoAbrir(peticion);
  if (!ruta) return false;
  return AbreCircuito(documento, *ruta, ventana);
}

bool AbreCircuito(Documento& documento, const std::string& ruta, Ventana* ventana) {
  const ArchivoLeido archivo = LeeArchivo(ruta, kTamanoMaximo);
  if (archivo.resultado == Lectura::NoLegible) {
    Aviso(kTituloError, kErrorLectura);
    return false;
  }
  CircuitoLeido circuito;
  const ResultadoDeLectura r =
      archivo.resultado == Lectura::Leido ? LeeCircuito(archivo.bytes, circuito) : ResultadoDeLectura::Danado;
  if (r == ResultadoDeLectura::VersionIncorrecta) {
    Aviso(kTituloVersion, kErrorVersion);
    return false;
  }
  if (r == ResultadoDeLectura::Danado) {
    Aviso(kTituloError, kArchivoDanado);
    return false;
  }
  documento.szFile = ruta;
  if (ventana != nullptr) ventana->Titulo(documento.szFile);
  ConstruyeCircuito(documento.mesa, circuito);
  return true;
}

bool GuardaCircuito(Documento& documento, Ventana* ventana) {
  std::ostringstream texto;
  EscribeCircuito(documento.mesa, texto);
  if (documento.szFile.empty() || !EscribeArchivo(documento.szFile, texto.str())) {
    Aviso(kTituloError, kErrorEscritura);
    return false;
  }
  if (ventana != nullptr) ventana->Titulo(documento.szFile);
  return true;
}

bool GuardaCircuitoComo(Documento& documento, Ventana* ventana) {
  PeticionDeArchivo peticion;
  peticion.filtros = {{"Archivos conocidos (*.txt)", "*.txt"}, {"Todos los archivos (*.*)", "*.*"}};
  peticion.extensionPorDefecto = "txt";
  peticion.confirmarReemplazo = true;
  const std::optional<std::string> ruta = DialogoGuardar(peticion);
  if (!ruta) {
    Aviso(kTituloError, kNoAlmacenado);
    return false;
  }
  // The circuit keeps the name it had, and that "Almacenar" uses, until a
  // save under the new name succeeds.
  const std::string anterior = std::exchange(documento.szFile, *ruta);
  if (GuardaCircuito(documento, ventana)) return true;
  documento.szFile = anterior;
  return false;
}
