#pragma once
#include <vector>

#include "brenvola/chips/componente.h"
#include "brenvola/chips/familias/catalogo.h"
#include "brenvola/circuit/imagen_diferida.h"

// Every chip placed on the work table, in creation (and drawing) order, with
// the selection used while dragging and deleting.
class Componentes {
 public:
  // `carga` draws the chips' pictures by number (package and mask by pin
  // count); with none, chips have no picture and no size.
  explicit Componentes(ImagenDiferida::Cargador carga = nullptr);

  // Appends a chip of a catalogue code at (20, 50). A code without a model
  // gives an inert chip without picture.
  void Nuevo(int codigo);
  // Gives every chip whose code is in the catalogue its model and picture again.
  void Recarga();
  // Picture pair by pin count (14, 16, 18, 20, 24; anything else uses 14).
  void ImagenesDeChip(Componente& chip, int pines);

  // ---- Selection and dragging ----
  bool Ubicado(int x, int y);
  void Selecciona();
  void EnMovimiento(int x, int y);
  void BotonArriba(int x, int y);
  bool EstaMoviendo() const { return moviendo; }
  int Indice() const { return indice; }
  bool EstaInsertado() const;
  // Unplugs the selected chip and sends it to its waiting place (20, 40).
  void Retira();
  void Inserta();
  void NumeroDeProtoboard(int n);
  int Codigo() const;
  Punto Ubicacion() const;
  void Ubicacion(Punto p);
  int NumeroDePines() const;
  const char* TiposDePines() const;
  Punto Desplazamiento() const;
  bool ParaEliminar(int x, int y);
  void EliminaSeleccionado();
  void Desplaza(int protoboard, Punto d);
  void Dibuja(Lienzo& lienzo) const;

  // ---- Simulation ----
  void CalculaFunciones();
  void Transmite();
  void Reinicia();
  // First chip (in list order) whose last evaluation changed an output.
  bool HayCambio() const;

  // ---- Collection ----
  int Cuantos() const { return static_cast<int>(chips.size()); }
  Componente& operator[](int i) { return chips[static_cast<size_t>(i)]; }
  const Componente& operator[](int i) const { return chips[static_cast<size_t>(i)]; }
  Componente* Seleccionado();
  // Appends a chip as it is (the circuit file reader).
  void Agrega(const Componente& c) { chips.push_back(c); }
  // Removes chip i (nothing outside the collection).
  void Elimina(int i) {
    if (i >= 0 && i < Cuantos()) chips.erase(chips.begin() + i);
  }
  void Vacia();
  auto begin() { return chips.begin(); }
  auto end() { return chips.end(); }
  auto begin() const { return chips.begin(); }
  auto end() const { return chips.end(); }

 private:
  bool SeleccionValida() const { return indice >= 0 && indice < Cuantos(); }

  std::vector<Componente> chips;
  int indice;
  bool moviendo;
  ImagenDiferida::Cargador carga_;
};
