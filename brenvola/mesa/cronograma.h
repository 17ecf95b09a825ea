#pragma once
// The timing diagram of the bench: up to 16 chosen nets, each named, sampled
// once per clock tick and once per settle the user causes while the module is
// on, with the last 10 000 samples kept; and the files it is exported to (CSV,
// and a value change dump that waveform viewers read). A signal is a hole or
// terminal of a board, named by the board's identifier and the port's index,
// so it follows its board when the board moves and is looked up again at
// every sample: nothing here points into the table between two calls.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plataforma/punto.h"

class Tablero;
struct Mesa;

// What a sample holds for one signal.
enum class Nivel : std::uint8_t {
  SinDato,     // the signal was added after this sample was taken
  Bajo,        // a driven net at 0
  Alto,        // a driven net at 1
  SinExcitar,  // nothing drives the net (or its board is gone)
  Oscila,      // the net never came to rest in the settle before the sample
};

// Why a sample was taken.
enum class Causa : std::uint8_t {
  Encendido,    // the module was switched on: the first sample of a recording
  Reloj,        // a clock tick
  Interruptor,  // the user flipped a switch
  Pulsador,     // the user pressed or released a push-button
};

// One sample: a level per signal (4 bits each, signal k at bits 4k..4k+3),
// its cause and the clock ticks counted since the module was switched on.
struct Muestra {
  std::uint64_t niveles = 0;
  std::int32_t tic = 0;
  Causa causa = Causa::Encendido;

  Nivel De(int senal) const { return static_cast<Nivel>((niveles >> (4 * senal)) & 0xFu); }
  void Pon(int senal, Nivel n) {
    const int d = 4 * senal;
    niveles = (niveles & ~(std::uint64_t{0xF} << d)) | (std::uint64_t{static_cast<std::uint8_t>(n)} << d);
  }
};

// A chosen net: a hole or terminal of a board.
struct Senal {
  std::string nombre;
  int tablero = 0;  // the board's identifier
  int puerto = 0;   // the port's index on that board
};

// A hole or terminal of a board, as the user points at it.
struct PuertoDeTablero {
  Tablero* tablero = nullptr;
  int puerto = -1;
};

// What adding a signal did.
enum class Alta { Anadida, SinPuerto, YaEsta, Completo };

class Cronograma {
 public:
  static constexpr int kMaximoDeSenales = 16;
  static constexpr int kMaximoDeMuestras = 10000;
  static constexpr int kMinimoDelGrupo = 2;
  static constexpr int kMaximoDelGrupo = 8;

  // ---- Signals ----
  const std::vector<Senal>& Senales() const { return senales_; }
  int CuantasSenales() const { return static_cast<int>(senales_.size()); }
  // Adds port `p` under its default name (NombrePorDefecto) or under `nombre`.
  // A signal added during a recording has no level in the samples before it.
  Alta Anade(const Mesa& mesa, PuertoDeTablero p);
  Alta Anade(const Mesa& mesa, PuertoDeTablero p, std::string nombre);
  // Removes signal k with its levels in every sample (and from the group).
  bool Quita(int k);
  // Moves signal k one place up (towards 0) or down, with its levels.
  bool Sube(int k);
  bool Baja(int k);
  // A name that is not empty once its blanks are trimmed.
  bool Renombra(int k, std::string_view nombre);

  // ---- Grouping ----
  // Reads signals `senales` (2 to 8 different ones, the most significant
  // first) as one binary number. An empty list ends the grouping; any other
  // list that is not valid is refused and the grouping stays as it was.
  bool Agrupa(std::vector<int> senales);
  const std::vector<int>& Grupo() const { return grupo_; }
  // The group's number at sample i, when every signal of it is at 0 or 1.
  std::optional<unsigned> ValorDelGrupo(int i) const;

  // ---- Recording ----
  // The module was switched on: drops the samples, starts counting ticks
  // from 0 and takes the first sample.
  void Empieza(const Mesa& mesa);
  // A settle ran while the module is on: one sample with its cause. A tick
  // counts one more before its sample. Ignored when not recording.
  void Registra(const Mesa& mesa, Causa causa);
  // The module was switched off: the samples stay until the next start.
  void Termina() { grabando_ = false; }
  bool Grabando() const { return grabando_; }
  // Drops every signal and sample (a new circuit).
  void Vacia();

  // The samples kept, oldest first; the oldest is number Primera() of its
  // recording (older ones were dropped to keep kMaximoDeMuestras).
  int Muestras() const { return static_cast<int>(muestras_.size()); }
  const Muestra& operator[](int i) const {
    return muestras_[(inicio_ + static_cast<size_t>(i)) % muestras_.size()];
  }
  std::int64_t Primera() const { return total_ - static_cast<std::int64_t>(muestras_.size()); }

 private:
  void Intercambia(int a, int b);

  std::vector<Senal> senales_;
  std::vector<int> grupo_;
  std::vector<Muestra> muestras_;  // a ring once full: the oldest at inicio_
  size_t inicio_ = 0;
  std::int64_t total_ = 0;  // samples taken since the recording started
  std::int32_t tic_ = 0;
  bool grabando_ = false;
};

// The level of the net of port `p` now, as a sample records it.
Nivel NivelDePuerto(const Mesa& mesa, PuertoDeTablero p);

// The port a user means by pointing at table point `punto`: a hole or
// terminal, or the output column of a switch or push-button lever, or the
// input of an LED lamp. None when the point is on none of these.
std::optional<PuertoDeTablero> PuertoSenalado(Mesa& mesa, Punto punto);

// The name a new signal takes from what it is: "7493 patilla 12 (QA)" for a
// hole under a chip pin, "Interruptor 3", "Pulsador 1", "Led 1", "Reloj 10 Hz",
// "Display 1 segmento a", "Protoboard A12", "VCC", ...
std::string NombrePorDefecto(const Mesa& mesa, PuertoDeTablero p);

// The ports whose default name is `nombre`, in board and port order.
std::vector<PuertoDeTablero> PuertosLlamados(const Mesa& mesa, std::string_view nombre);

// The cause of sample `m` as the exports write it: the tick number for a
// tick, "interruptor", "pulsador" or "encendido".
std::string TextoDeCausa(const Muestra& m);
// A level as one character: "0", "1", "Z" (nothing drives the net), "X"
// (oscillating) or "" (no data).
std::string_view TextoDeNivel(Nivel n);

// One row per sample: its number, its cause, each signal's level and the
// group's number when a group is chosen; comma-separated with a header row,
// fields quoted where they need it, CR LF line ends.
std::string EscribeCsv(const Cronograma& c);

// The samples as an IEEE 1364 value change dump: one 1-bit variable per
// signal (and one vector for the group), a time unit per sample, so that in a
// recording driven by the clock time t is tick t; only changed values follow
// each time. `version` goes to the header.
std::string EscribeVcd(const Cronograma& c, std::string_view version);

// A signal's name as a VCD identifier: letters, digits and "_" only, accents
// dropped.
std::string NombreVcd(std::string_view nombre);
