#include <QFileInfo>
#include <QProgressBar>

#include "mapelio/fecha.h"
#include "mapelio/main.h"
#include "mapelio/main_estilo.h"
#include "mapelio/mensajes.h"
#include "mapelio/nucleo/kdf.h"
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
  QString ruta = QString::fromStdString(*elegido);
  if (QFileInfo(ruta).suffix().isEmpty()) ruta += QStringLiteral(".kdf");
  // The file is written in full beside the old one and only then takes its place, so a
  // failed write leaves the old file as it was.
  if (!GuardaArchivoKDF(ruta.toStdString(), modelo.FuncionActual(), FechaHoraEspanola())) {
    Mensaje(QStringLiteral("No se ha podido guardar el fichero ") + ruta +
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
  CamposKDF campos;
  if (!LeeArchivoKDF(*elegido, campos)) {
    Mensaje(QStringLiteral("No se ha podido leer el fichero ") + QString::fromStdString(*elegido));
    return;
  }
  if (!CompruebaKDF(campos.numVar, campos.nomVar, campos.tabla, campos.crc)) {
    Mensaje(QStringLiteral("Error, fichero alterado o no del tipo KDF"));
    return;
  }
  Mensaje(QStringLiteral("Fichero salvado el dia y hora siguiente: ") + Q(campos.fechaHora));
  Funcion leida = modelo.FuncionActual();
  if (!AplicaKDF(campos, leida)) {
    Mensaje(QStringLiteral("Error, fichero alterado o no del tipo KDF"));
    return;
  }
  // Laid out as a change of the variable count, then the file's names and entries.
  udUno->Position(leida.NumVar());
  lblNumVar->setText(QString::number(leida.NumVar()));
  pBar->setValue(0);
  pBar->setMaximum(8 * (1 << leida.NumVar()));
  modelo.AbreFuncion(leida);
  DisponeRejillas();
}
