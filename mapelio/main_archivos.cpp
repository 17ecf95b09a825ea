#include <QFile>
#include <QProgressBar>

#include "mapelio/fecha.h"
#include "mapelio/main.h"
#include "mapelio/main_estilo.h"
#include "mapelio/mensajes.h"
#include "mapelio/nucleo/kdf.h"
#include "plataforma/archivos.h"
#include "plataforma/dialogos.h"

// Saving and opening KDF files.

using namespace estilo;

// ---------------------------------------------------------------------------
// KDF files.

void TForm1::sbSalvarClick() {
  PeticionDeArchivo peticion;
  peticion.titulo = "Salvar como...";
  peticion.filtros = {{"Fichero kdf (*.kdf)", "*.kdf"}};
  peticion.extensionPorDefecto = "kdf";
  // Replacing a student's file without a word would lose it: the dialog asks first.
  peticion.confirmarReemplazo = true;
  const std::optional<std::string> elegido = DialogoGuardar(peticion);
  if (!elegido) return;
  std::string ruta = *elegido;
  if (Extension(ruta).empty()) ruta += ".kdf";
  // The file is written in full beside the old one and only then takes its place, so a
  // failed write leaves the old file as it was.
  if (!EscribeArchivo(ruta, TextoKDF(modelo.FuncionActual(), FechaHoraEspanola()))) {
    Mensaje(QStringLiteral("No se ha podido guardar el fichero ") + QFile::decodeName(ruta.c_str()) +
            QStringLiteral("; el fichero anterior, si existía, no se ha modificado."));
  }
}

void TForm1::sbAbrirClick() {
  PeticionDeArchivo peticion;
  peticion.titulo = "Abrir datos...";
  peticion.filtros = {{"Fichero KDF (*.kdf)", "*.kdf"}};
  peticion.extensionPorDefecto = "kdf";
  peticion.confirmarReemplazo = false;
  const std::optional<std::string> elegido = DialogoAbrir(peticion);
  if (!elegido) return;
  AbreKDF(*elegido);
}

bool TForm1::AbreKDF(const std::string& ruta) {
  const ArchivoLeido archivo = LeeArchivo(ruta, kTamanoMaximoKDF);
  if (archivo.resultado == Lectura::NoLegible) {
    Mensaje(QStringLiteral("No se ha podido leer el fichero ") + QFile::decodeName(ruta.c_str()));
    return false;
  }
  // A file far too large for a KDF file gives no field and is refused as altered.
  const CamposKDF campos = archivo.resultado == Lectura::Leido ? LeeCamposKDF(archivo.bytes) : CamposKDF{};
  if (!CompruebaKDF(campos.numVar, campos.nomVar, campos.tabla, campos.crc)) {
    Mensaje(QStringLiteral("Error, fichero alterado o no del tipo KDF"));
    return false;
  }
  Mensaje(QStringLiteral("Fichero salvado el dia y hora siguiente: ") + Q(campos.fechaHora));
  Funcion leida = modelo.FuncionActual();
  if (!AplicaKDF(campos, leida)) {
    Mensaje(QStringLiteral("Error, fichero alterado o no del tipo KDF"));
    return false;
  }
  // Laid out as a change of the variable count, then the file's names and entries.
  udUno->Position(leida.NumVar());
  lblNumVar->setText(QString::number(leida.NumVar()));
  pBar->setValue(0);
  pBar->setMaximum(8 * (1 << leida.NumVar()));
  const Funcion antes = modelo.FuncionActual();
  modelo.AbreFuncion(leida);
  DisponeRejillas();
  // Undo goes back to the function that was there before the file.
  RegistraPaso(QStringLiteral("Abrir"), antes);
  return true;
}
