#pragma once

// ---- Settling ----
// How a settle runs its passes. Both give the same levels, chip states, pass
// count and limit message; incremental passes evaluate only the chips whose
// input holes were written or whose last evaluation changed them, and write
// only the outputs that moved. Full passes evaluate and write every chip.
enum class Pasadas { Incrementales, Completas };

// Who started a settle. A settle the user starts (a switch, a push-button,
// the supply switch, an edit) shows the limit message each time it reaches
// the limit. The clock ticks keep a feedback circuit oscillating many times a
// second, so a tick shows it only the first time after the supply is switched
// on; later ticks that reach the limit only mark the circuit as oscillating.
enum class Origen { Usuario, Reloj };

// Settles the circuit: evaluate and transmit the chips until no chip reports
// a change, at most 1000 passes (then a message, as `origen` allows). Returns
// the passes run. Never re-enters: a call during a settle (or its message)
// does nothing and returns 0.
int EjecutaFunciones(Pasadas modo = Pasadas::Incrementales, Origen origen = Origen::Usuario);
// True while the clock keeps the circuit oscillating: the last settle a tick
// started reached the limit, and no settle has ended below it since.
bool Oscila();
// The supply was switched on: the next tick that reaches the limit shows the
// message again.
void RearmaAvisoDelReloj();
// True while a settle (or its limit message) is running.
bool EstaAsentando();
// Forgets a settle left half-way (for a fresh table at start-up and in tests).
void ReiniciaAsentamiento();
