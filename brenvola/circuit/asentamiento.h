#pragma once

// ---- Settling ----
// How a settle runs its passes. Both give the same levels, chip states, pass
// count and limit message; incremental passes evaluate only the chips whose
// input holes were written or whose last evaluation changed them, and write
// only the outputs that moved. Full passes evaluate and write every chip.
enum class Pasadas { Incrementales, Completas };

// Settles the circuit: evaluate and transmit the chips until no chip reports
// a change, at most 1000 passes (then a message). Returns the passes run.
// Never re-enters: a call during a settle (or its message) does nothing and
// returns 0.
int EjecutaFunciones(Pasadas modo = Pasadas::Incrementales);
// True while a settle (or its limit message) is running.
bool EstaAsentando();
// Forgets a settle left half-way (for a fresh table at start-up and in tests).
void ReiniciaAsentamiento();
