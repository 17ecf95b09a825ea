#pragma once
// Recovery copies of unsaved work, for both programs. Every running instance
// keeps at most one copy of the work it has not saved, in a folder of the
// user's data, under a name of its own whose lock file it holds while it runs.
// A copy whose lock nobody holds was left by an instance that is no longer
// running (killed, switched off): the next start offers it. An instance never
// touches a copy whose lock another running instance holds.
#include <QDateTime>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLockFile;
class QTimer;

// The folder of the running program's copies: "recuperacion" inside its data
// folder (QStandardPaths::AppDataLocation), created when missing.
std::string CarpetaDeRecuperacion();

// A copy as it was read back: the file the work belonged to ("" for work never
// saved), when the copy was written, and the work's bytes as the program
// writes its own files.
struct CopiaDeTrabajo {
  std::string nombre;
  QDateTime hora;
  std::string contenido;
};

// The copy of this instance's work. The window calls Cambiado() after every
// change that leaves work unsaved and Guardado() when the work was saved or
// thrown away; the copy is written through the safe file helper a short while
// after a change, never while a gesture is in progress, and removed with the
// object (a normal end of the program).
class CopiaDeRecuperacion : public QObject {
 public:
  // How long after a change the copy is written; a gesture in progress puts
  // it off until the gesture ends.
  static constexpr int kRetardoMs = 2000;

  struct Fuente {
    std::function<std::string()> contenido;  // the work's bytes
    std::function<std::string()> nombre;     // the file it belongs to, "" when none
    // True while a gesture (a drag) is in progress; by default, while a mouse
    // button is held down.
    std::function<bool()> enGesto;
  };

  CopiaDeRecuperacion(const std::string& carpeta, Fuente fuente, QObject* padre = nullptr);
  ~CopiaDeRecuperacion() override;

  void Cambiado();
  void Guardado();
  // Writes the copy at once. False when it could not be written (or this
  // instance could not take its lock, so it keeps no copy at all).
  bool EscribeAhora();

  // Where this instance's copy goes.
  const std::string& Ruta() const { return ruta_; }
  bool Pendiente() const;

 private:
  void AlVencer();

  Fuente fuente_;
  std::string ruta_;
  std::unique_ptr<QLockFile> cerrojo_;
  QTimer* temporizador_ = nullptr;
  bool escrita_ = false;
};

// A copy left by an instance that is no longer running, held by this instance
// (its lock taken) while the object lives.
class CopiaHuerfana {
 public:
  CopiaHuerfana(std::string ruta, std::unique_ptr<QLockFile> cerrojo);
  ~CopiaHuerfana();

  const std::string& Ruta() const { return ruta_; }
  // The copy read back; nothing when it cannot be read or is not a copy.
  std::optional<CopiaDeTrabajo> Lee() const;
  // Removes the copy and its lock.
  void Descarta();
  // Renames a damaged copy so it is never offered again and nothing is lost;
  // returns its new path ("" when it could not be moved: then it is removed).
  std::string Aparta();

 private:
  std::string ruta_;
  std::unique_ptr<QLockFile> cerrojo_;
};

// Takes every copy of `carpeta` left by an instance that is no longer running,
// the newest first, and removes locks left without a copy. Copies whose lock a
// running instance holds are left alone.
std::vector<std::unique_ptr<CopiaHuerfana>> TomaCopiasHuerfanas(const std::string& carpeta);

// The bytes of a copy: the file the work belongs to, then the work.
std::string EmpaquetaCopia(const std::string& nombre, const std::string& contenido);
// The reverse; nothing when `bytes` is not a copy.
std::optional<CopiaDeTrabajo> DesempaquetaCopia(const std::string& bytes);

// The start-up offer of both programs. For each copy left by an instance no
// longer running, asks "Recuperar el trabajo no guardado" with the file's name
// (or "sin nombre") and the time of the copy. Yes calls `abre`, which puts the
// work in the window as modified and answers false when the work cannot be
// read; then `propia` takes over the copy and the old one goes. No removes the
// copy. A damaged copy is reported and set aside. Returns true when work was
// recovered; later copies stay for a later start.
bool OfreceRecuperacion(const std::string& carpeta, CopiaDeRecuperacion& propia,
                        const std::function<bool(const CopiaDeTrabajo&)>& abre);
