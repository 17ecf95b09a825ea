#include <QFile>
#include <QProgressBar>
#include <QUndoStack>

#include "mapelio/fecha.h"
#include "mapelio/main.h"
#include "mapelio/main_estilo.h"
#include "mapelio/mensajes.h"
#include "mapelio/nucleo/kdf.h"
#include "plataforma/archivos.h"
#include "plataforma/dialogos.h"
#include "plataforma/recuperacion.h"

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
  // The file the function came from is offered first (also for work recovered after a crash).
  peticion.nombreInicial = archivo_;
  const std::optional<std::string> elegido = DialogoGuardar(peticion);
  if (!elegido) return;
  std::string ruta = *elegido;
  if (Extension(ruta).empty()) ruta += ".kdf";
  // The file is written in full beside the old one and only then takes its place, so a
  // failed write leaves the old file as it was.
  if (!EscribeArchivo(ruta, TextoKDF(modelo.FuncionActual(), FechaHoraEspanola()))) {
    Mensaje(QStringLiteral("No se ha podido guardar el fichero ") + QFile::decodeName(ruta.c_str()) +
            QStringLiteral("; el fichero anterior, si existía, no se ha modificado."));
    return;
  }
  archivo_ = ruta;
  historial->setClean();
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

std::optional<Funcion> TForm1::FuncionDeCopia(const std::string& bytes) const {
  const CamposKDF campos = LeeCamposKDF(bytes);
  if (!CompruebaKDF(campos.numVar, campos.nomVar, campos.tabla, campos.crc)) return std::nullopt;
  Funcion leida = modelo.FuncionActual();
  if (!AplicaKDF(campos, leida, Indefinidas::SeConservan)) return std::nullopt;
  return leida;
}

void TForm1::PonFuncionLeida(const Funcion& leida, const QString& paso) {
  udUno->Position(leida.NumVar());
  lblNumVar->setText(QString::number(leida.NumVar()));
  pBar->setValue(0);
  pBar->setMaximum(8 * (1 << leida.NumVar()));
  const Funcion antes = modelo.FuncionActual();
  modelo.AbreFuncion(leida);
  DisponeRejillas();
  // Undo goes back to the function that was there before the file.
  RegistraPaso(paso, antes);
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
  PonFuncionLeida(leida, QStringLiteral("Abrir"));
  archivo_ = ruta;
  historial->setClean();
  return true;
}

// ---------------------------------------------------------------------------
// Recovery of unsaved work.

bool TForm1::SinGuardar() const { return !historial->isClean(); }

void TForm1::ActivaRecuperacion(const std::string& carpeta) {
  if (copia_) return;
  carpetaDeRecuperacion_ = carpeta;
  CopiaDeRecuperacion::Fuente fuente;
  fuente.contenido = [this] { return TextoKDF(modelo.FuncionActual(), FechaHoraEspanola()); };
  fuente.nombre = [this] { return archivo_; };
  copia_ = new CopiaDeRecuperacion(carpeta, std::move(fuente), this);
  // Every edit of the function is a step of the history; back at the saved step, the work
  // is saved again.
  const auto alCambiar = [this] {
    if (historial->isClean())
      copia_->Guardado();
    else
      copia_->Cambiado();
  };
  connect(historial, &QUndoStack::indexChanged, this, alCambiar);
  connect(historial, &QUndoStack::cleanChanged, this, alCambiar);
}

bool TForm1::OfreceRecuperacion() {
  if (!copia_) return false;
  return ::OfreceRecuperacion(carpetaDeRecuperacion_, *copia_, [this](const CopiaDeTrabajo& copia) {
    const std::optional<Funcion> leida = FuncionDeCopia(copia.contenido);
    if (!leida) return false;
    PonFuncionLeida(*leida, QStringLiteral("Recuperar"));
    archivo_ = copia.nombre;
    // Whatever the history held, the recovered work is not saved.
    historial->resetClean();
    return true;
  });
}
