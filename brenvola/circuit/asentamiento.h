#pragma once

// ---- Settling ----
// Settles the circuit: evaluate and transmit every chip until no chip reports
// a change, at most 1000 passes (then a message). Returns the passes run.
// Never re-enters: a call during a settle (or its message) does nothing and
// returns 0.
int EjecutaFunciones();
// True while a settle (or its limit message) is running.
bool EstaAsentando();
// Forgets a settle left half-way (for a fresh table at start-up and in tests).
void ReiniciaAsentamiento();
