// The chip catalogue: one row per chip the bench offers, holding the shared
// model itself. The chip menu, the circuit file reader and the tests all read
// these rows.
#include "brenvola/chips/familias/catalogo.h"

#include "brenvola/chips/familias/aritmeticos.h"
#include "brenvola/chips/familias/biestables.h"
#include "brenvola/chips/familias/cerrojos_registros.h"
#include "brenvola/chips/familias/contadores_asincronos.h"
#include "brenvola/chips/familias/contadores_sincronos.h"
#include "brenvola/chips/familias/decodificadores.h"
#include "brenvola/chips/familias/desplazamiento.h"
#include "brenvola/chips/familias/puertas.h"

namespace {

// These macros supply the leading menu levels of each row's ruta: TTL alone fills one level, the
// others two, and the row adds the rest. Slots left unwritten are zero-initialised, so each path
// ends in nullptr: {PUERTAS, "And"} becomes {"Circuitos TTL", "Puertas básicas", "And", nullptr}.
// The Memoria row uses TTL alone, so its path has two levels. The register and counter rows fill
// all four slots.
#define TTL "Circuitos TTL"
#define PUERTAS TTL, "Puertas básicas"
#define COMB TTL, "Combinacionales"
#define SEC TTL, "Secuenciales"

// Rows are in menu order, not code order, and the menu builds its submenus from ruta as the rows
// come. Each code is 7000 plus the digits after "74": 7408 is 7008, 74133 is 7133, and 74490 is
// 7490, distinct from the 7490 chip at 7090. Codes must stay unique, because lookup returns the
// first match and a repeated code would hide the later row. Each row holds only the address of its
// model, so this constexpr array is fixed at compile time. The pines value is stored in the row
// and is not read from the model.
constexpr EntradaDeCatalogo kCatalogo[] = {
    {7008, {PUERTAS, "And"}, "7408  - 2 entradas (x4)", &ci7408, 14},
    {7011, {PUERTAS, "And"}, "7411  - 3 entradas (x3)", &ci7411, 14},
    {7021, {PUERTAS, "And"}, "7421  - 4 entradas (x2)", &ci7421, 14},
    {7000, {PUERTAS, "Nand"}, "7400  - 2 entradas (x4)", &ci7400, 14},
    {7010, {PUERTAS, "Nand"}, "7410  - 3 entradas (x3)", &ci7410, 14},
    {7020, {PUERTAS, "Nand"}, "7420  - 4 entradas (x2)", &ci7420, 14},
    {7030, {PUERTAS, "Nand"}, "7430  - 8 entradas", &ci7430, 14},
    {7133, {PUERTAS, "Nand"}, "74133 - 13 entradas", &ci74133, 16},
    {7004, {PUERTAS, "Not"}, "7404  - Not (x6)", &ci7404, 14},
    {7002, {PUERTAS, "Nor"}, "7402  - 2 entradas (x4)", &ci7402, 14},
    {7027, {PUERTAS, "Nor"}, "7427  - 3 entradas(x3)", &ci7427, 14},
    {7260, {PUERTAS, "Nor"}, "74260 - 5 entradas (x2)", &ci74260, 14},
    {7032, {PUERTAS, "Or"}, "7432 - 2 entradas (x4)", &ci7432, 14},
    {7086, {PUERTAS, "Xor"}, "7486  - 2 entradas (x4)", &ci7486, 14},
    {7386, {PUERTAS, "Xor"}, "74386 - 2 entradas (x4)", &ci74386, 14},
    {7051, {PUERTAS, "And - Or - Invert"}, "7451 - 2-ancho 2-3-entradas AND-OR-INVERT (x2)", &ci7451, 14},
    {7054, {PUERTAS, "And - Or - Invert"}, "7454 - 3-2-2-3-entradas AND-OR-INVERT", &ci7454, 14},
    {7055, {PUERTAS, "And - Or - Invert"}, "7455 - 2-ancho, 4-entradas AND-OR-INVERT", &ci7455, 14},
    {7147, {COMB, "Codificadores"}, "74147 - de prioridad, 10 líneas a 4", &ci74147, 16},
    {7148, {COMB, "Codificadores"}, "74148 - de prioridad, 8 líneas a 3", &ci74148, 16},
    {7042, {COMB, "Descodificadores"}, "7442  - 1 de 10 líneas (BCD a decimal)", &ci7442, 16},
    {7047, {COMB, "Descodificadores"}, "7447  - BCD a 7 Segmentos", &ci7447, 16},
    {7137, {COMB, "Descodificadores"}, "74137 - 1 de 8 líneas con latches de dirección", &ci74137, 16},
    {7138, {COMB, "Descodificadores"}, "74138 - 1 de 8 líneas", &ci74138, 16},
    {7139, {COMB, "Descodificadores"}, "74139 - 1 de 4 líneas (x2)", &ci74139, 16},
    {7155, {COMB, "Descodificadores"}, "74155 - 1 de 4 líneas (x2)", &ci74155, 16},
    {7247, {COMB, "Descodificadores"}, "74247 - BCD a 7 Segmentos", &ci74247, 16},
    {7151, {COMB, "Multiplexores"}, "74151 - 8 líneas a 1", &ci74151, 16},
    {7153, {COMB, "Multiplexores"}, "74153 - 4 líneas a 1 (x2)", &ci74153, 16},
    {7157, {COMB, "Multiplexores"}, "74157 - 2 líneas a 1 (x4)", &ci74157, 16},
    {7158, {COMB, "Multiplexores"}, "74158 - 2 líneas a 1 (x4)", &ci74158, 16},
    {7298, {COMB, "Multiplexores"}, "74298 - 2 líneas a 1 con registro (x4)", &ci74298, 16},
    {7352, {COMB, "Multiplexores"}, "74352 - 4 líneas a 1 (x2)", &ci74352, 16},
    {7398, {COMB, "Multiplexores"}, "74398 - 2 líneas a 1 con registro (x4)", &ci74398, 20},
    {7399, {COMB, "Multiplexores"}, "74399 - 2 líneas a 1 con registro (x4)", &ci74399, 16},
    {7181, {COMB, "ALU"}, "74181 - 4 bits", &ci74181, 24},
    {7280, {COMB, "Generador de paridad"}, "74280 - Generador/revisor de paridad par/impar de 9 bits", &ci74280, 14},
    {7085, {COMB, "Comparador"}, "7485 - 4 bits", &ci7485, 16},
    {7083, {COMB, "Sumadores"}, "7483A - 4 bits", &ci7483, 16},
    {7283, {COMB, "Sumadores"}, "74283 - 4 bits", &ci74283, 16},
    {7170, {TTL, "Memoria"}, "74170 - Memoria de lectura y escritura 4 x 4", &ci74170, 16},
    {7073, {SEC, "Flip-flops"}, "7473A  - JK flanco negativo(x2)", &ci7473, 14},
    {7074, {SEC, "Flip-flops"}, "7474A  - D  preset, clear, flanco positivo (x2)", &ci7474, 14},
    {7076, {SEC, "Flip-flops"}, "7476A  - JK preset, clear, flanco negativo (x2)", &ci7476, 16},
    {7107, {SEC, "Flip-flops"}, "74107A - JK flanco negativo (x2)", &ci74107, 14},
    {7109, {SEC, "Flip-flops"}, "74109A - JK flanco positivo (x2)", &ci74109, 16},
    {7112, {SEC, "Flip-flops"}, "74112A - JK flanco negativo (x2)", &ci74112, 16},
    {7113, {SEC, "Flip-flops"}, "74113A - JK flanco negativo (x2)", &ci74113, 14},
    {7114, {SEC, "Flip-flops"}, "74114A - JK flanco negativo (x2)", &ci74114, 14},
    {7075, {SEC, "Registros", "con Latches"}, "7475  - 4 latches D", &ci7475, 16},
    {7077, {SEC, "Registros", "con Latches"}, "7477  - 4 latches D", &ci7477, 14},
    {7256, {SEC, "Registros", "con Latches"}, "74256 - Latch direccionable de 4 bits (x2)", &ci74256, 16},
    {7259, {SEC, "Registros", "con Latches"}, "74259 - Latch direccionable de 8 bits", &ci74259, 16},
    {7279, {SEC, "Registros", "con Latches"}, "74279 - 4 latches con set y reset", &ci74279, 16},
    {7375, {SEC, "Registros", "con Latches"}, "74375 - 4 latches D", &ci74375, 16},
    {7174, {SEC, "Registros", "con Flip-flops"}, "74174 - 6 flip-flops D", &ci74174, 16},
    {7175, {SEC, "Registros", "con Flip-flops"}, "74175 - 4 flip-flops D", &ci74175, 16},
    {7273, {SEC, "Registros", "con Flip-flops"}, "74273 - 8 flip-flops D con clear", &ci74273, 20},
    {7377, {SEC, "Registros", "con Flip-flops"}, "74377 - 8 flip-flops D con enable", &ci74377, 20},
    {7378, {SEC, "Registros", "con Flip-flops"}, "74378 - 6 flip-flops D con enable", &ci74378, 16},
    {7379, {SEC, "Registros", "con Flip-flops"}, "74379 - 4 flip-flops D con enable", &ci74379, 16},
    {7095, {SEC, "Registros", "de desplazamiento"}, "7495B  - 4 bits", &ci7495, 14},
    {7164, {SEC, "Registros", "de desplazamiento"}, "74164  - Entrada serie, salida paralela", &ci74164, 14},
    {7165, {SEC, "Registros", "de desplazamiento"}, "74165  - 8 bits, paralelo a serial", &ci74165, 16},
    {7166, {SEC, "Registros", "de desplazamiento"}, "74166  - Entrada paralela, salida serie", &ci74166, 16},
    {7194, {SEC, "Registros", "de desplazamiento"}, "74194A - bidireccional, 4 bits", &ci74194, 16},
    {7195, {SEC, "Registros", "de desplazamiento"}, "74195A - 4 bits, universal", &ci74195, 16},
    {7090, {SEC, "Contadores", "Asíncronos"}, "7490  - Divisor por 2 y 5", &ci7490, 14},
    {7092, {SEC, "Contadores", "Asíncronos"}, "7492  - Divisor por 2 y 6", &ci7492, 14},
    {7093, {SEC, "Contadores", "Asíncronos"}, "7493  - Divisor por 2 y 8", &ci7493, 14},
    {7196, {SEC, "Contadores", "Asíncronos"}, "74196 - Divisor entre 2 y 5", &ci74196, 14},
    {7197, {SEC, "Contadores", "Asíncronos"}, "74197 - Divisor entre 2 y 8", &ci74197, 14},
    {7290, {SEC, "Contadores", "Asíncronos"}, "74290 - Divisor entre 2 y 5", &ci74290, 14},
    {7293, {SEC, "Contadores", "Asíncronos"}, "74293 - Divisor entre 2 y 8", &ci74293, 14},
    {7390, {SEC, "Contadores", "Asíncronos"}, "74390 - Divisor entre 2 y 5 (x2)", &ci74390, 16},
    {7393, {SEC, "Contadores", "Asíncronos"}, "74393 - Contador binario de 4 bits (x2)", &ci74393, 14},
    {7490, {SEC, "Contadores", "Asíncronos"}, "74490 - Contador de décadas (x2)", &ci74490, 16},
    {7160, {SEC, "Contadores", "Síncronos"}, "74160A - Módulo 10, reset asíncrono", &ci74160, 16},
    {7161, {SEC, "Contadores", "Síncronos"}, "74161A - Módulo 16, reset asíncrono", &ci74161, 16},
    {7162, {SEC, "Contadores", "Síncronos"}, "74162A - Módulo 10, reset síncrono", &ci74162, 16},
    {7163, {SEC, "Contadores", "Síncronos"}, "74163A - Módulo 16, reset síncrono", &ci74163, 16},
    {7168, {SEC, "Contadores", "Síncronos"}, "74168  - Bidireccional, módulo 10", &ci74168, 16},
    {7169, {SEC, "Contadores", "Síncronos"}, "74169  - Bidireccional, módulo 16", &ci74169, 16},
    {7190, {SEC, "Contadores", "Síncronos"}, "74190  - Módulo 10", &ci74190, 16},
    {7191, {SEC, "Contadores", "Síncronos"}, "74191  - Módulo 16", &ci74191, 16},
    {7192, {SEC, "Contadores", "Síncronos"}, "74192  - Bidireccional, BCD", &ci74192, 16},
    {7193, {SEC, "Contadores", "Síncronos"}, "74193  - Bidireccional, módulo 16", &ci74193, 16},
    {7669, {SEC, "Contadores", "Síncronos"}, "74669  - Bidireccional, módulo 16", &ci74669, 16},
};

#undef TTL
#undef PUERTAS
#undef COMB
#undef SEC

}  // namespace

// The span covers the whole array, and its size follows the array's initialiser, so a new row is
// included here automatically.
std::span<const EntradaDeCatalogo> Catalogo() { return kCatalogo; }

// Scans every row in turn, because the rows are not sorted by code. Any code without a row, zero
// and negative numbers included, ends the loop and yields nullptr.
const EntradaDeCatalogo* EntradaDelCatalogo(int codigo) {
  // The pointer is into the static array, so it stays valid for the whole program.
  for (const EntradaDeCatalogo& e : kCatalogo)
    if (e.codigo == codigo) return &e;
  return nullptr;
}

// Resolves a catalogue code to its shared model through EntradaDelCatalogo, so it answers nullptr
// exactly when the code has no row. For example, ChipTTL(7000) gives ci7400, while ChipTTL(7400)
// gives nullptr because no row has that code.
const CircuitoElectronico* ChipTTL(int codigo) {
  const EntradaDeCatalogo* e = EntradaDelCatalogo(codigo);
  // The conditional only covers the missing-row case; every row names its model by address.
  return e != nullptr ? e->modelo : nullptr;
}
