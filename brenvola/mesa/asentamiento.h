#pragma once
#include <memory>
#include <vector>

struct Mesa;
class Puerto;

// ---- Settling ----
// How a settle runs its passes. Both give the same levels, chip states, pass
// count and limit flag; incremental passes evaluate only the chips whose
// input holes were written or whose last evaluation changed them, and write
// only the outputs that moved. Full passes evaluate and write every chip.
enum class Pasadas { Incrementales, Completas };

// Who started a settle: the user (a switch, a push-button, the supply switch,
// an edit) or a clock tick.
//
// While the clock runs (the module on and the clock board shown) it keeps a
// feedback circuit oscillating many times a second, and every settle of it,
// the ticks' and the user's alike, reaches the limit. So under the clock the
// limit message is asked for once per switch-on, by whichever settle first
// reaches the limit (the switch-on's own or a later tick's, or a switch's);
// every settle that reaches it marks the circuit as oscillating. Without the
// clock each settle the user starts asks for the message when it reaches the
// limit, and that message counts as the switch-on's one should the clock be
// shown later.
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
  bool avisado = false;    // a settle has asked for the message since the supply was switched on
  bool oscilando = false;  // the last settle under the clock reached the limit, none ended below it since
  // Node numbers of the nets a chip output still changed in the second half
  // of the last settle, when that settle reached the limit; sorted. Empty
  // after a settle that came to rest.
  std::vector<int> redesOscilantes;
  std::unique_ptr<Seguimiento> seguimiento;
};

// Settles the circuit of `mesa`: evaluate and transmit the chips until no
// chip reports a change, at most kMaximoDePasadas passes. Never re-enters: a
// call during a settle of the same table does nothing and answers 0 passes.
Asentamiento EjecutaFunciones(Mesa& mesa, Pasadas modo = Pasadas::Incrementales, Origen origen = Origen::Usuario);
// True while the clock keeps the circuit oscillating: the last settle under
// the clock reached the limit, and no settle has ended below it since.
bool Oscila(const Mesa& mesa);
// The supply was switched on: the next settle that reaches the limit asks for
// the message again.
void RearmaAvisoDelReloj(Mesa& mesa);
// True when the net of `puerto` never came to rest in the last settle: that
// settle reached the limit and a chip output on the net still changed level
// in its second half. False for null.
bool RedOscila(const Mesa& mesa, const Puerto* puerto);
// True while a settle is running on the table.
bool EstaAsentando(const Mesa& mesa);
// Forgets a settle left half-way and the clock's marks (for a fresh table).
void ReiniciaAsentamiento(Mesa& mesa);
