#pragma once
// "Montar en Brenvola" from the command line: a function file in, a Brenvola circuit file out,
// the solution root chosen by name, with nobody at the screen.
#include <iosfwd>
#include <string>

// Reads the KDF file `kdf`, solves it as Resolver does (but with a random source of fixed
// seed, so that every run writes the same file) and writes root `raiz` ("Karnaugh",
// "Mínima S.O.P.", "Mínima P.O.S.", "NAND"...) built on the breadboard to the circuit file
// `salida`. Every message goes to `errores`. Returns the program's exit status: 0 when the
// file was written, 1 otherwise (nothing is written then).
int MontaDesdeOrdenes(const std::string& kdf, const std::string& raiz, const std::string& salida, std::ostream& errores);

// The program Brenvola installed beside this one, or "" when there is none.
std::string BrenvolaJunto();
