#include "brenvola/circuit/imagen_diferida.h"

#include "plataforma/imagen.h"

ImagenDiferida::operator const Imagen*() const {
  if (carga_ != nullptr) {
    const Imagen& imagen = carga_(numero_);
    imagen_ = imagen.EsNula() ? nullptr : &imagen;
    carga_ = nullptr;
  }
  return imagen_;
}
