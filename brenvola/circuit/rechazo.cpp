#include "brenvola/circuit/rechazo.h"

const char* TextoDeRechazo(Rechazo r) {
  switch (r) {
    case Rechazo::Ninguno: return "";
    case Rechazo::ModuloEncendido: return "Apague el módulo antes de modificar el circuito.";
    case Rechazo::SinPuerto: return "No hay ningún punto de conexión en ese lugar.";
    case Rechazo::MismoPuerto: return "El cable empieza y termina en el mismo punto.";
    case Rechazo::PuertoOcupado: return "Ese punto ya tiene un cable o la pata de un componente.";
    case Rechazo::MismaRed: return "Los dos puntos ya están conectados entre sí.";
    case Rechazo::DosSalidas: return "Se unirían dos salidas o fuentes en un mismo punto.";
    case Rechazo::FueraDeProtoboard: return "El componente solo se inserta en una protoboard.";
    case Rechazo::PasaDelBorde: return "El componente no cabe antes del borde de la protoboard.";
    case Rechazo::NoCruzaCanal: return "El componente debe quedar sobre el canal central de la protoboard.";
    case Rechazo::HuecosOcupados: return "Algún orificio bajo las patas del componente ya está ocupado.";
    case Rechazo::TableroOcupado: return "Primero debe retirar los cables y componentes.";
    case Rechazo::TableroFijo: return "La fuente de alimentación no se puede retirar.";
    case Rechazo::RelojVisible: return "El temporizador ya está sobre la mesa.";
    case Rechazo::SinFuente: return "No hay fuente de alimentación sobre la mesa.";
    case Rechazo::CodigoDesconocido: return "No existe un componente con ese código.";
    case Rechazo::NoExiste: return "El elemento indicado no está sobre la mesa.";
  }
  return "";
}
