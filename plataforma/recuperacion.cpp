#include "plataforma/recuperacion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>

#include "plataforma/archivos.h"
#include "plataforma/dialogos.h"

namespace {

// Copies are "<id>.copia", each with its lock "<id>.lock"; a damaged copy is
// set aside as "<id>.danada".
const QString kCopia = QStringLiteral(".copia");
const QString kCerrojo = QStringLiteral(".lock");
const QString kApartada = QStringLiteral(".danada");
// The first line of every copy.
constexpr std::string_view kCabecera = "Copia de recuperacion 1\n";
// No copy is larger than the largest file either program opens, and then some.
constexpr std::size_t kTamanoMaximo = 64 * 1024 * 1024;
// A gesture in progress is looked at again this often.
constexpr int kEsperaDeGestoMs = 250;

QString Local(const std::string& ruta) { return QFile::decodeName(ruta.c_str()); }
std::string RutaLocal(const QString& ruta) { return QFile::encodeName(ruta).toStdString(); }

QString CerrojoDe(const QString& copia) { return copia.chopped(kCopia.size()) + kCerrojo; }

// A lock that tells a running instance from a dead one by the process it names
// alone: a long-running instance's lock never goes stale by age.
std::unique_ptr<QLockFile> Cerrojo(const QString& ruta) {
  auto cerrojo = std::make_unique<QLockFile>(ruta);
  cerrojo->setStaleLockTime(0);
  return cerrojo;
}

bool BotonPulsado() { return QGuiApplication::mouseButtons() != Qt::NoButton; }

}  // namespace

std::string CarpetaDeRecuperacion() {
  const QString carpeta =
      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recuperacion");
  QDir().mkpath(carpeta);
  return RutaLocal(carpeta);
}

std::string EmpaquetaCopia(const std::string& nombre, const std::string& contenido) {
  std::string bytes(kCabecera);
  bytes += nombre;
  bytes += '\n';
  bytes += contenido;
  return bytes;
}

std::optional<CopiaDeTrabajo> DesempaquetaCopia(const std::string& bytes) {
  if (bytes.compare(0, kCabecera.size(), kCabecera) != 0) return std::nullopt;
  const std::size_t fin = bytes.find('\n', kCabecera.size());
  if (fin == std::string::npos) return std::nullopt;
  CopiaDeTrabajo copia;
  copia.nombre = bytes.substr(kCabecera.size(), fin - kCabecera.size());
  copia.contenido = bytes.substr(fin + 1);
  return copia;
}

// ---- this instance's copy ----

CopiaDeRecuperacion::CopiaDeRecuperacion(const std::string& carpeta, Fuente fuente, QObject* padre)
    : QObject(padre), fuente_(std::move(fuente)) {
  if (!fuente_.enGesto) fuente_.enGesto = BotonPulsado;
  // A name no earlier instance can have had: the process and the moment it started.
  const QString base = Local(carpeta) + QLatin1Char('/') + QString::number(QCoreApplication::applicationPid()) +
                       QLatin1Char('-') + QString::number(QDateTime::currentMSecsSinceEpoch());
  ruta_ = RutaLocal(base + kCopia);
  cerrojo_ = Cerrojo(base + kCerrojo);
  // Without its lock another start would take this instance's copy for a dead one's.
  if (!cerrojo_->tryLock(0)) cerrojo_.reset();
  temporizador_ = new QTimer(this);
  temporizador_->setSingleShot(true);
  connect(temporizador_, &QTimer::timeout, this, [this] { AlVencer(); });
}

CopiaDeRecuperacion::~CopiaDeRecuperacion() {
  if (escrita_) QFile::remove(Local(ruta_));
}

bool CopiaDeRecuperacion::Pendiente() const { return temporizador_->isActive(); }

void CopiaDeRecuperacion::Cambiado() {
  // The first change since the last copy sets the time; later ones ride along.
  if (!temporizador_->isActive()) temporizador_->start(kRetardoMs);
}

void CopiaDeRecuperacion::Guardado() {
  temporizador_->stop();
  if (escrita_) QFile::remove(Local(ruta_));
  escrita_ = false;
}

void CopiaDeRecuperacion::AlVencer() {
  if (fuente_.enGesto()) {
    temporizador_->start(kEsperaDeGestoMs);
    return;
  }
  EscribeAhora();
}

bool CopiaDeRecuperacion::EscribeAhora() {
  temporizador_->stop();
  if (!cerrojo_) return false;
  const std::string nombre = fuente_.nombre ? fuente_.nombre() : std::string();
  if (!EscribeArchivo(ruta_, EmpaquetaCopia(nombre, fuente_.contenido()))) return false;
  escrita_ = true;
  return true;
}

// ---- copies of instances no longer running ----

CopiaHuerfana::CopiaHuerfana(std::string ruta, std::unique_ptr<QLockFile> cerrojo)
    : ruta_(std::move(ruta)), cerrojo_(std::move(cerrojo)) {}

CopiaHuerfana::~CopiaHuerfana() = default;

std::optional<CopiaDeTrabajo> CopiaHuerfana::Lee() const {
  const ArchivoLeido archivo = LeeArchivo(ruta_, kTamanoMaximo);
  if (archivo.resultado != Lectura::Leido) return std::nullopt;
  std::optional<CopiaDeTrabajo> copia = DesempaquetaCopia(archivo.bytes);
  if (copia) copia->hora = QFileInfo(Local(ruta_)).lastModified();
  return copia;
}

void CopiaHuerfana::Descarta() {
  QFile::remove(Local(ruta_));
  if (cerrojo_) cerrojo_->unlock();
}

std::string CopiaHuerfana::Aparta() {
  const QString copia = Local(ruta_);
  const QString apartada = copia.chopped(kCopia.size()) + kApartada;
  std::string resultado;
  if (QFile::rename(copia, apartada))
    resultado = RutaLocal(apartada);
  else
    QFile::remove(copia);
  if (cerrojo_) cerrojo_->unlock();
  return resultado;
}

std::vector<std::unique_ptr<CopiaHuerfana>> TomaCopiasHuerfanas(const std::string& carpeta) {
  const QDir dir(Local(carpeta));
  std::vector<std::unique_ptr<CopiaHuerfana>> huerfanas;
  const QFileInfoList copias =
      dir.entryInfoList({QLatin1Char('*') + kCopia}, QDir::Files | QDir::Hidden, QDir::Time);  // newest first
  for (const QFileInfo& copia : copias) {
    // A free lock (missing, or naming a process that is gone) is taken, and
    // then the copy is this instance's to offer.
    auto cerrojo = Cerrojo(CerrojoDe(copia.filePath()));
    if (!cerrojo->tryLock(0)) continue;
    huerfanas.push_back(std::make_unique<CopiaHuerfana>(RutaLocal(copia.filePath()), std::move(cerrojo)));
  }
  // Locks of instances that ended without a copy to leave.
  for (const QFileInfo& cerrojo : dir.entryInfoList({QLatin1Char('*') + kCerrojo}, QDir::Files | QDir::Hidden)) {
    const QString base = cerrojo.filePath().chopped(kCerrojo.size());
    if (QFileInfo::exists(base + kCopia)) continue;
    auto l = Cerrojo(cerrojo.filePath());
    if (l->tryLock(0)) l->unlock();
  }
  return huerfanas;
}

bool OfreceRecuperacion(const std::string& carpeta, CopiaDeRecuperacion& propia,
                        const std::function<bool(const CopiaDeTrabajo&)>& abre) {
  const auto danada = [](CopiaHuerfana& h) {
    const std::string apartada = h.Aparta();
    std::string texto = "Una copia de recuperación del trabajo no guardado está dañada y no se puede abrir.";
    if (!apartada.empty()) texto += " Se ha apartado en " + apartada + ".";
    MuestraMensaje("Recuperar el trabajo no guardado", texto, Icono::Aviso, Botones::Aceptar);
  };
  for (auto& h : TomaCopiasHuerfanas(carpeta)) {
    const std::optional<CopiaDeTrabajo> copia = h->Lee();
    if (!copia) {
      danada(*h);
      continue;
    }
    const std::string nombre =
        copia->nombre.empty() ? std::string("sin nombre") : QFileInfo(Local(copia->nombre)).fileName().toStdString();
    const std::string hora =
        QLocale(QLocale::Spanish, QLocale::Spain).toString(copia->hora, QStringLiteral("d/M/yyyy H:mm:ss")).toStdString();
    const std::string texto = "El programa se cerró sin guardar un trabajo: «" + nombre + "», copiado el " + hora +
                              ".\n¿Recuperarlo? Si responde No, la copia se borra.";
    if (MuestraMensaje("Recuperar el trabajo no guardado", texto, Icono::Pregunta, Botones::SiNo) != Respuesta::Si) {
      h->Descarta();
      continue;
    }
    if (!abre(*copia)) {
      danada(*h);
      continue;
    }
    // The work is this instance's now: its own copy first, then the old one goes.
    if (propia.EscribeAhora()) h->Descarta();
    return true;
  }
  return false;
}
