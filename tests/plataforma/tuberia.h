#pragma once
// A guard for tests that give a program a named pipe to open. Should the code
// under test wait on the pipe for a writer that never comes, the guard opens
// the writing end after a few seconds, so the test fails instead of hanging.
//
//   GuardiaDeTuberia guardia(ruta);      // the pipe is created here
//   ... open `ruta` through the program ...
//   EXPECT_FALSE(guardia.Termina());      // true when it had to step in
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class GuardiaDeTuberia {
 public:
  explicit GuardiaDeTuberia(std::string ruta) : ruta_(std::move(ruta)) {
    creada_ = ::mkfifo(ruta_.c_str(), 0600) == 0;
    hilo_ = std::thread([this] {
      std::unique_lock<std::mutex> cerrojo(mutex_);
      if (cambio_.wait_for(cerrojo, std::chrono::seconds(5), [this] { return hecho_; })) return;
      intervino_ = true;
      const int fd = ::open(ruta_.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
    });
  }
  ~GuardiaDeTuberia() { Termina(); }
  GuardiaDeTuberia(const GuardiaDeTuberia&) = delete;
  GuardiaDeTuberia& operator=(const GuardiaDeTuberia&) = delete;

  bool Creada() const { return creada_; }

  // Ends the watch; true when the code under test waited on the pipe.
  bool Termina() {
    {
      std::lock_guard<std::mutex> cerrojo(mutex_);
      hecho_ = true;
    }
    cambio_.notify_all();
    if (hilo_.joinable()) hilo_.join();
    return intervino_;
  }

 private:
  std::string ruta_;
  bool creada_ = false;
  std::mutex mutex_;
  std::condition_variable cambio_;
  bool hecho_ = false;
  bool intervino_ = false;
  std::thread hilo_;
};
