#pragma once

class Imagen;

// A picture something on the table shows: one given by its address, or one
// given by number that its loader draws the first time it is used, usually
// at its first paint. It converts to the picture's address, nullptr for none
// (or for a number its loader has no picture for). The loader's pictures must
// outlive it.
class ImagenDiferida {
 public:
  using Cargador = const Imagen& (*)(int numero);

  ImagenDiferida() = default;
  ImagenDiferida(const Imagen* imagen) : imagen_(imagen) {}
  ImagenDiferida(Cargador carga, int numero) : carga_(carga), numero_(numero) {}

  operator const Imagen*() const;
  const Imagen* operator->() const { return *this; }

 private:
  mutable const Imagen* imagen_ = nullptr;
  mutable Cargador carga_ = nullptr;  // still to be drawn, when set
  mutable int numero_ = 0;
};
