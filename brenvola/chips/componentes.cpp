#include "brenvola/chips/componentes.h"

#include "brenvola/chips/familias/circuito_electronico.h"
#include "plataforma/imagen.h"

namespace {

// Picture and mask resources by pin count.
struct ParDeImagenes {
  int pines, imagen, mascara;
};
constexpr ParDeImagenes kImagenesDeChip[] = {
    {14, 2001, 2002}, {16, 2003, 2004}, {18, 2005, 2006}, {20, 2007, 2008}, {24, 2009, 2010},
};

// Loaded pictures are shared; a picture that cannot be drawn stays null.
const Imagen* Recurso(ImagenDiferida::Cargador carga, int numero) {
  if (carga == nullptr) return nullptr;
  const Imagen& imagen = carga(numero);
  return imagen.EsNula() ? nullptr : &imagen;
}

}  // namespace

Componentes::Componentes(ImagenDiferida::Cargador carga) : indice(-1), moviendo(false), carga_(carga) {}

void Componentes::ImagenesDeChip(Componente& chip, int pines) {
  const ParDeImagenes* par = &kImagenesDeChip[0];
  for (const ParDeImagenes& p : kImagenesDeChip)
    if (p.pines == pines) par = &p;
  chip.Imagenes(Recurso(carga_, par->imagen), Recurso(carga_, par->mascara));
}

void Componentes::Nuevo(int codigo) {
  Componente chip;
  chip.UbicaEn({20, 50});
  chip.NumeroDeProtoboard(0);
  chip.Desplazamiento({0, 0});
  if (const CircuitoElectronico* modelo = ChipTTL(codigo)) {
    chip.Circuito(modelo);
    chip.Desplazamiento({5, 0});
    chip.Etiqueta(true);
    ImagenesDeChip(chip, chip.NumeroDePines());
  }
  chip.Codigo(codigo);
  chips.push_back(chip);
}

void Componentes::Recarga() {
  for (Componente& chip : chips) {
    const CircuitoElectronico* modelo = ChipTTL(chip.Codigo());
    if (modelo == nullptr) continue;
    chip.Circuito(modelo);
    ImagenesDeChip(chip, chip.NumeroDePines());
  }
}

bool Componentes::Ubicado(int x, int y) {
  indice = -1;
  for (int i = 0; i < Cuantos(); ++i) {
    if (chips[static_cast<size_t>(i)].Ubicado(x, y)) {
      indice = i;
      return true;
    }
  }
  return false;
}

void Componentes::Selecciona() {
  if (!SeleccionValida()) return;
  moviendo = true;
  chips[static_cast<size_t>(indice)].Selecciona();
}

void Componentes::EnMovimiento(int x, int y) {
  if (SeleccionValida()) chips[static_cast<size_t>(indice)].EnMovimiento(x, y);
}

void Componentes::BotonArriba(int, int) {
  moviendo = false;
  indice = -1;
}

Componente* Componentes::Seleccionado() { return SeleccionValida() ? &chips[static_cast<size_t>(indice)] : nullptr; }

bool Componentes::EstaInsertado() const {
  return SeleccionValida() && chips[static_cast<size_t>(indice)].EstaInsertado();
}

void Componentes::Retira() {
  if (Componente* c = Seleccionado()) {
    c->Retira();
    c->UbicaEn({20, 40});
  }
}

void Componentes::Inserta() {
  if (Componente* c = Seleccionado()) c->Inserta();
}

void Componentes::NumeroDeProtoboard(int n) {
  if (Componente* c = Seleccionado()) c->NumeroDeProtoboard(n);
}

int Componentes::Codigo() const { return SeleccionValida() ? chips[static_cast<size_t>(indice)].Codigo() : 0; }

Punto Componentes::Ubicacion() const {
  return SeleccionValida() ? chips[static_cast<size_t>(indice)].Ubicacion() : Punto{};
}

void Componentes::Ubicacion(Punto p) {
  if (Componente* c = Seleccionado()) c->UbicaEn(p);
}

int Componentes::NumeroDePines() const {
  return SeleccionValida() ? chips[static_cast<size_t>(indice)].NumeroDePines() : 0;
}

const char* Componentes::TiposDePines() const {
  return SeleccionValida() ? chips[static_cast<size_t>(indice)].TiposDePines() : nullptr;
}

Punto Componentes::Desplazamiento() const {
  return SeleccionValida() ? chips[static_cast<size_t>(indice)].Desplazamiento() : Punto{};
}

bool Componentes::ParaEliminar(int x, int y) {
  indice = -1;
  for (int i = 0; i < Cuantos(); ++i) {
    if (chips[static_cast<size_t>(i)].Ubicado(x, y)) {
      indice = i;
      chips[static_cast<size_t>(i)].Selecciona();
      return true;
    }
  }
  return false;
}

void Componentes::EliminaSeleccionado() {
  if (SeleccionValida()) chips.erase(chips.begin() + indice);
}

void Componentes::Desplaza(int protoboard, Punto d) {
  for (Componente& c : chips) c.Desplaza(protoboard, d);
}

void Componentes::Dibuja(Lienzo& lienzo) const {
  for (const Componente& c : chips) c.Dibuja(lienzo);
}

void Componentes::CalculaFunciones() {
  for (Componente& c : chips) c.CalculaFunciones();
}

void Componentes::Transmite() {
  for (Componente& c : chips) c.Transmite();
}

void Componentes::Reinicia() {
  for (Componente& c : chips) c.Reinicia();
}

bool Componentes::HayCambio() const {
  for (const Componente& c : chips)
    if (c.HayCambio()) return true;
  return false;
}

void Componentes::Vacia() {
  chips.clear();
  indice = -1;
  moviendo = false;
}
