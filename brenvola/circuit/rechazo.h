#pragma once

// Why the work table refused an edit; Ninguno when the edit was made.
enum class Rechazo {
  Ninguno,            // done
  ModuloEncendido,    // the circuit cannot be edited while the module is on
  SinPuerto,          // no port under an end of the wire
  MismoPuerto,        // both ends of the wire on one port
  PuertoOcupado,      // a port already holds a wire end or a chip pin
  MismaRed,           // both ports already on one net
  DosSalidas,         // the join would put two drivers on one net
  FueraDeProtoboard,  // the chip's reference point is not over a breadboard hole
  PasaDelBorde,       // the chip would run past the breadboard's last column
  NoCruzaCanal,       // the chip's reference hole is not in row E
  HuecosOcupados,     // a hole under a pin already holds a wire end or a pin
  TableroOcupado,     // the board still holds wire ends or chip pins
  TableroFijo,        // the supply stays on the table
  RelojVisible,       // the clock board is already on the table
  SinFuente,          // the table has no supply
  CodigoDesconocido,  // no chip of that code in the catalogue
  NoExiste,           // no such wire, chip or board on the table
};

// A short plain Spanish sentence saying why an edit was refused ("" for
// Ninguno), for the window to show.
const char* TextoDeRechazo(Rechazo r);
