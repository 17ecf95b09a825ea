#pragma once
#include <memory>

struct Mesa;

// ---- Settling ----
// How a settle runs its passes. Both give the same levels, chip states, pass
// count and limit flag; incremental passes evaluate only the chips whose
// input holes were written or whose last evaluation changed them, and write
// only the outputs that moved. Full passes evaluate and write every chip.
enum class Pasadas { Incrementales, Completas };

// Who started a settle. A settle the user starts (a switch, a push-button,
// the supply switch, an edit) asks for the limit message each time it
// reaches the limit. The clock ticks keep a feedback circuit oscillating many
// times a second, so a tick asks for it only the first time after the supply
// is switched on; later ticks that reach the limit only mark the circuit as
// oscillating.
enum class Origen { Usuario, Reloj };

// The most passes a settle runs before it gives up on a circuit that never
// comes to rest.
constexpr int kMaximoDePasadas = 1000;

// What one settle did.
struct Asentamiento {
  int pasadas = 0;        // passes run; 0 when a settle was already under way
  bool limite = false;    // it reached kMaximoDePasadas without coming to rest
  Origen origen = Origen::Usuario;
  bool aviso = false;     // the feedback message is due: whoever talks to the user shows it
};

// The settle's own state, one per table: whether a settle is running, the
// clock's message and oscillation marks, and the bookkeeping of incremental
// passes, kept between settles so that its buffers are allocated once.
struct EstadoDeAsentamiento {
  struct Seguimiento;

  EstadoDeAsentamiento();
  ~EstadoDeAsentamiento();
  EstadoDeAsentamiento(EstadoDeAsentamiento&&) noexcept;
  EstadoDeAsentamiento& operator=(EstadoDeAsentamiento&&) noexcept;

  bool asentando = false;      // a settle is running
  bool avisoDelReloj = false;  // a tick has asked for the message since the supply was switched on
  bool oscilando = false;      // the last settle a tick started reached the limit, none ended below it since
  std::unique_ptr<Seguimiento> seguimiento;
};

// Settles the circuit of `mesa`: evaluate and transmit the chips until no
// chip reports a change, at most kMaximoDePasadas passes. Never re-enters: a
// call during a settle of the same table does nothing and answers 0 passes.
Asentamiento EjecutaFunciones(Mesa& mesa, Pasadas modo = Pasadas::Incrementales, Origen origen = Origen::Usuario);
// True while the clock keeps the circuit oscillating: the last settle a tick
// started reached the limit, and no settle has ended below it since.
bool Oscila(const Mesa& mesa);
// The supply was switched on: the next tick that reaches the limit asks for
// the message again.
void RearmaAvisoDelReloj(Mesa& mesa);
// True while a settle is running on the table.
bool EstaAsentando(const Mesa& mesa);
// Forgets a settle left half-way and the clock's marks (for a fresh table).
void ReiniciaAsentamiento(Mesa& mesa);
