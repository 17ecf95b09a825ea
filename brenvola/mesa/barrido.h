#pragma once
// The truth table of a circuit: every combination of some switches is set on
// a copy of the table, the copy settles once per combination, and some LEDs
// or points are read. The table handed in never changes.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "brenvola/mesa/mesa.h"
#include "brenvola/mesa/tabla_de_verdad.h"

// An input: control `control` (0 to 7, from the left) of the switch or
// push-button board whose identifier is `tablero`. A switch is up for 1, a
// push-button held down.
struct EntradaDeBarrido {
  int tablero = 0;
  int control = 0;
  friend bool operator==(const EntradaDeBarrido&, const EntradaDeBarrido&) = default;
};

// An output: LED `indice` (0 to 7) of an LED board, which reads 1 while it is
// lit, or port `indice` of any board (a hole or a terminal), which reads 1
// while its net is at "1".
struct SalidaDeBarrido {
  enum class Clase { Led, Punto };
  Clase clase = Clase::Led;
  int tablero = 0;
  int indice = 0;
  friend bool operator==(const SalidaDeBarrido&, const SalidaDeBarrido&) = default;
};

enum class ProblemaDeBarrido {
  Ninguno,
  SinEntradas,          // no input, or more than eight
  EntradaInexistente,   // no such board or control, or the same control twice
  SinSalidas,           // no output, or more than eight
  SalidaInexistente,    // no such board, LED or port
  SinFuente,            // the table has no supply to switch on
};

// Why a sweep could not run, in Spanish; empty for Ninguno.
std::string TextoDeProblema(ProblemaDeBarrido problema);

struct ResultadoDeBarrido {
  ProblemaDeBarrido problema = ProblemaDeBarrido::Ninguno;
  // The sweep in binary order; a row oscillates when it did in any sweep.
  TablaDeVerdad tabla;
  // The rows whose outputs depend on the order of the combinations: when
  // there is any, the circuit has memory and `tabla` is not its table.
  std::vector<DependenciaDelOrden> memoria;
  bool TieneMemoria() const { return !memoria.empty(); }
};

// A copy of the table a sweep can run on: the same boards, wires and chips,
// the same control positions, chip states, levels and power state, and a
// settle state of its own.
std::unique_ptr<Mesa> CopiaMesa(const Mesa& original);

// The truth table of the circuit on `mesa`, read on a copy with the module on:
// one settle per combination, in binary order, then in Gray order, then in
// binary order again after the copy was switched off and on (which resets
// every chip). Rows where the three disagree are reported as memory.
ResultadoDeBarrido Barre(const Mesa& mesa, std::span<const EntradaDeBarrido> entradas,
                         std::span<const SalidaDeBarrido> salidas);

// The order of one sweep.
enum class OrdenDeBarrido { Binario, Gray };
// One sweep on `mesa` itself, which must be switched on: its inputs are left
// at the last combination. Only for checked inputs and outputs.
TablaDeVerdad BarreEnOrden(Mesa& mesa, std::span<const EntradaDeBarrido> entradas,
                           std::span<const SalidaDeBarrido> salidas, OrdenDeBarrido orden);

// ---- What a user sees first ----

// The boards that hold inputs (switch boards, then push-button boards) or LEDs,
// each list from the left (then from the top).
std::vector<const Tablero*> TablerosDeEntradas(const Mesa& mesa);
std::vector<const Tablero*> TablerosDeLeds(const Mesa& mesa);

// Is control c of a switch or push-button board wired; is LED i of an LED board wired.
bool ControlCableado(const Tablero& t, int c);
bool LedCableado(const Tablero& t, int i);

// The inputs a sweep starts from: the switches of the first switch board from
// the left, the first variable on its leftmost switch, up to its last wired
// switch; without a switch board, the push-buttons of the first push-button
// board the same way. Empty when there is no such board or nothing is wired.
std::vector<EntradaDeBarrido> EntradasPorDefecto(const Mesa& mesa);
// The first `n` controls of that board, wired or not (for a function of n
// variables). Empty when there is no board.
std::vector<EntradaDeBarrido> EntradasPorDefecto(const Mesa& mesa, int n);
// The wired LEDs of the first LED board from the left that has a wired LED.
std::vector<SalidaDeBarrido> SalidasPorDefecto(const Mesa& mesa);

// The name of an output in a table header: "L3" for LED 3 (counted from 1),
// "P" and its place among the outputs for a point.
std::string NombreDeSalida(const SalidaDeBarrido& salida, int posicion);

// The board of `mesa` whose identifier is `id`, or nullptr.
Tablero* TableroConIdentificador(const Mesa& mesa, int id);

// Sets the inputs on `mesa` to a combination (the first input the most
// significant bit), and settles when the module is on. Refused (SinPuerto)
// when an input is not a control of the table.
Efecto PonCombinacion(Mesa& mesa, std::span<const EntradaDeBarrido> entradas, int combinacion);
