#include "brenvola/recursos/patillaje.h"

#include <algorithm>
#include <string>

#include "brenvola/chips/componente.h"
#include "brenvola/chips/familias/catalogo.h"
#include "brenvola/chips/familias/patillaje.h"
#include "brenvola/recursos/paleta.h"
#include "plataforma/lienzo.h"

namespace {

using namespace paleta;

constexpr int kMargen = 6;
constexpr int kFila = 17;         // one pin pair per row
constexpr int kLargoDePata = 10;  // pin stub length outside the body
constexpr int kHueco = 4;         // between a stub and its name
constexpr int kAnchoCuerpo = 56;
constexpr int kAltoTitulo = 20;

// The width a pin name takes: its names joined by "/".
int AnchoDeNombre(const Lienzo& l, std::string_view nombre) {
  int ancho = 0;
  bool primero = true;
  for (const TramoDeNombre& t : TramosDeNombre(nombre)) {
    if (!primero) ancho += l.AnchoDeTexto("/");
    ancho += l.AnchoDeTexto(std::string(t.texto));
    primero = false;
  }
  return ancho;
}

// Writes a pin name from (x, y), a bar over each active-low name.
void EscribeNombre(Lienzo& l, int x, int y, std::string_view nombre) {
  bool primero = true;
  for (const TramoDeNombre& t : TramosDeNombre(nombre)) {
    if (!primero) {
      l.Texto(x, y, "/");
      x += l.AnchoDeTexto("/");
    }
    const std::string texto(t.texto);
    const int ancho = l.AnchoDeTexto(texto);
    l.Texto(x, y, texto);
    if (t.negado) {
      l.Lapiz(1, kNegro);
      l.MueveA(x, y + 1);
      l.LineaA(x + ancho, y + 1);
    }
    x += ancho;
    primero = false;
  }
}

}  // namespace

Imagen DibujaPatillaje(int codigo) {
  const EntradaDeCatalogo* entrada = EntradaDelCatalogo(codigo);
  if (entrada == nullptr || entrada->pines < 2) return {};
  const int pares = entrada->pines / 2;
  // Pin i of the left side sits on row i - 1; pin n + 1 - i faces it on the right.
  auto izquierda = [&](int fila) { return fila + 1; };
  auto derecha = [&](int fila) { return entrada->pines - fila; };

  Imagen medida(1, 1);
  Lienzo regla(medida);
  regla.Fuente("Arial", 12);
  int anchoIzquierdo = 0, anchoDerecho = 0;
  for (int fila = 0; fila < pares; ++fila) {
    anchoIzquierdo = std::max(anchoIzquierdo, AnchoDeNombre(regla, NombreDePatilla(codigo, izquierda(fila))));
    anchoDerecho = std::max(anchoDerecho, AnchoDeNombre(regla, NombreDePatilla(codigo, derecha(fila))));
  }
  const int altoTexto = regla.AltoDeTexto();

  const int cuerpoIzq = kMargen + anchoIzquierdo + kHueco + kLargoDePata;
  const int cuerpoDer = cuerpoIzq + kAnchoCuerpo;
  const int cuerpoArriba = kMargen + kAltoTitulo;
  const int cuerpoAbajo = cuerpoArriba + pares * kFila + 4;
  Imagen img(cuerpoDer + kLargoDePata + kHueco + anchoDerecho + kMargen, cuerpoAbajo + kMargen, kBlanco);
  Lienzo l(img);
  l.Fuente("Arial", 12);
  l.FondoTransparente(true);

  // The part number above the body.
  char etiqueta[32];
  EtiquetaDeChip(codigo, etiqueta, sizeof etiqueta);
  l.Fuente("Arial", 13, true);
  l.ColorDeTexto(kNegro);
  l.Texto((cuerpoIzq + cuerpoDer - l.AnchoDeTexto(etiqueta)) / 2, kMargen, etiqueta);
  l.Fuente("Arial", 12);

  // Body with the notch on top.
  l.Lapiz(1, kNegro);
  l.Pincel(kGrisOscuro);
  l.Rectangulo(cuerpoIzq, cuerpoArriba, cuerpoDer, cuerpoAbajo);
  const int medio = (cuerpoIzq + cuerpoDer) / 2;
  // The notch: a half disc bitten out of the top edge.
  l.SinLapiz();
  l.Pincel(kBlanco);
  l.Elipse(medio - 6, cuerpoArriba - 6, medio + 7, cuerpoArriba + 7);

  for (int fila = 0; fila < pares; ++fila) {
    const int y = cuerpoArriba + 4 + fila * kFila + kFila / 2;
    const int texto = y - altoTexto / 2;
    // Stubs.
    l.Lapiz(3, kPatilla);
    l.MueveA(cuerpoIzq - kLargoDePata, y);
    l.LineaA(cuerpoIzq, y);
    l.MueveA(cuerpoDer, y);
    l.LineaA(cuerpoDer + kLargoDePata, y);
    // Numbers inside the body, names outside.
    const std::string a = std::to_string(izquierda(fila)), b = std::to_string(derecha(fila));
    l.ColorDeTexto(kBlanco);
    l.Texto(cuerpoIzq + 4, texto, a);
    l.Texto(cuerpoDer - 4 - l.AnchoDeTexto(b), texto, b);
    l.ColorDeTexto(kNegro);
    const std::string_view nombreA = NombreDePatilla(codigo, izquierda(fila));
    EscribeNombre(l, cuerpoIzq - kLargoDePata - kHueco - AnchoDeNombre(l, nombreA), texto, nombreA);
    EscribeNombre(l, cuerpoDer + kLargoDePata + kHueco, texto, NombreDePatilla(codigo, derecha(fila)));
  }
  return img;
}
