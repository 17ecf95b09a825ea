// Circuits generated from solved functions, checked on Brenvola's own table: each root's file
// is read back with the bench's reader and swept with the bench's truth table over every switch
// setting, and LED 1 must show the function on every defined entry.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <memory>
#include <random>

#include "brenvola/chips/familias/catalogo.h"
#include "brenvola/mesa/archivo_circuito.h"
#include "brenvola/mesa/asentamiento.h"
#include "brenvola/mesa/barrido.h"
#include "brenvola/mesa/mesa.h"
#include "mapelio/montaje/montaje.h"
#include "mapelio/nucleo/expresiones.h"
#include "mapelio/nucleo/minimizador.h"
#include "mapelio/nucleo/minimo_exacto.h"
#include "mapelio/nucleo/ramas_minimas.h"
#include "mapelio/nucleo/textos.h"

using namespace montaje;

namespace {

// Per variable count: circuits built, and of those how many with no forced route (reported).
std::map<int, std::pair<int, int>> ordenados;

const std::string_view kRaices[] = {RAIZ_KARNAUGH, RAIZ_MINIMA_SOP, RAIZ_MINIMA_POS, RAIZ_NAND};

// The whole solution of Resolver, with a seeded random source.
Solucion Resuelve(const Funcion& f, unsigned semilla) { return SolucionDeFuncion(f, FuenteAzarFija(semilla)); }

Funcion FuncionDe(int numVar, const std::function<Entrada(int)>& entrada) {
  Funcion f;
  f.NumVar(numVar);
  for (int m = 0; m < f.Minterms(); ++m) f.Tabla(m, entrada(m));
  return f;
}

// Reads the circuit file back into a table of its own and sweeps it as Brenvola's truth table
// does (switches 1..n as the variables, LED 1 as the output, the module on, every combination in
// three orders): no row may oscillate, the circuit must have no memory, and LED 1 must show f on
// every defined entry. The file must hold `chips` chips, every one in its holes.
void CompruebaBarrido(const std::string& texto, const Funcion& f, int chips, const std::string& caso) {
  CircuitoLeido leido;
  ASSERT_EQ(LeeCircuito(texto, leido), ResultadoDeLectura::Correcto) << caso;
  Mesa mesa;
  ConstruyeCircuito(mesa, leido);
  ASSERT_EQ(mesa.cables.lista.size(), leido.cables.size()) << caso;
  ASSERT_EQ(mesa.componentes.Cuantos(), chips) << caso;
  for (const Componente& c : mesa.componentes) ASSERT_TRUE(c.EstaInsertado()) << caso << " chip " << c.Codigo();
  std::vector<EntradaDeBarrido> entradas;
  for (int i = 0; i < f.NumVar(); ++i) entradas.push_back({mesa.tablero[kTableroInterruptores]->Identificador(), i});
  const SalidaDeBarrido led1{SalidaDeBarrido::Clase::Led, mesa.tablero[kTableroLeds]->Identificador(), 0};
  const ResultadoDeBarrido r = Barre(mesa, entradas, std::span(&led1, 1));
  ASSERT_EQ(r.problema, ProblemaDeBarrido::Ninguno) << caso << ": " << TextoDeProblema(r.problema);
  EXPECT_FALSE(r.TieneMemoria()) << caso;
  for (int m = 0; m < r.tabla.Combinaciones(); ++m)
    EXPECT_FALSE(r.tabla.filas[static_cast<std::size_t>(m)].oscila) << caso << " minterm " << m;
  const std::optional<Comparacion> c = ComparaConFuncion(r.tabla, 0, f);
  ASSERT_TRUE(c.has_value()) << caso;
  int definidas = 0;
  for (int m = 0; m < f.Minterms(); ++m) definidas += f.Tabla(m) == ENTRADA_UNO || f.Tabla(m) == ENTRADA_CERO;
  EXPECT_EQ(c->definidas, definidas) << caso;
  for (const Discrepancia& d : c->discrepancias)
    ADD_FAILURE() << caso << " minterm " << d.combinacion << ": esperado " << d.esperado << ", el led da "
                  << d.obtenido;
}

// Every chip of the file, per part: at most one of a part carries a spare gate, so no two
// chips could have been one.
void CompruebaEmpaque(const Montaje& m, const std::string& caso) {
  std::map<int, int> conHueco;
  for (const ChipUsado& c : m.chips) {
    int libres = 0;
    for (int g : c.puertas) libres += g < 0;
    ASSERT_LT(libres, static_cast<int>(c.puertas.size())) << caso;
    if (libres > 0) ++conHueco[c.codigo];
  }
  for (auto [codigo, n] : conHueco) EXPECT_LE(n, 1) << caso << " chip " << codigo;
  // Every gate of the netlist on exactly one chip.
  std::vector<int> veces(m.red.puertas.size(), 0);
  for (const ChipUsado& c : m.chips)
    for (int g : c.puertas)
      if (g >= 0) ++veces[static_cast<std::size_t>(g)];
  for (int v : veces) EXPECT_EQ(v, 1) << caso;
}

// No piece of any wire (a band five pixels wide) passes over a chip's picture: its body, its
// label or its pins.
void CompruebaTrazado(const Plano& plano, const std::string& caso) {
  for (const ChipPlano& chip : plano.chips) {
    const Punto e = CentroDe(plano, {chip.tablero, 5 * chip.columna + 4});
    const int izq = e.x - 6, arr = e.y, der = izq + 13 * 7 - 1, aba = arr + 40;
    for (const CablePlano& c : plano.cables) {
      for (std::size_t i = 0; i + 1 < c.puntos.size(); ++i) {
        const Punto a = c.puntos[i], b = c.puntos[i + 1];
        const int x0 = std::min(a.x, b.x) - 2, x1 = std::max(a.x, b.x) + 2;
        const int y0 = std::min(a.y, b.y) - 2, y1 = std::max(a.y, b.y) + 2;
        ASSERT_TRUE(x1 < izq || x0 > der || y1 < arr || y0 > aba)
            << caso << ": el cable de (" << c.puntos[0].x << "," << c.puntos[0].y << ") cruza el chip " << chip.codigo
            << " de la columna " << chip.columna;
      }
    }
  }
}

struct Resultado {
  bool cabe = false;
  int rutasForzadas = 0;
};

// Builds root `raiz` of f, checks the netlist, the packing, the file and the sweep.
Resultado MontaYComprueba(const Funcion& f, const Solucion& s, std::string_view raiz, const std::string& caso) {
  const std::optional<Raiz> r = RaizDeSolucion(s, raiz);
  EXPECT_TRUE(r.has_value()) << caso;
  if (!r) return {};
  const Montaje m = PreparaMontaje(f.NumVar(), r->terminos, r->forma);
  for (int x = 0; x < f.Minterms(); ++x) {
    const Entrada e = f.Tabla(x);
    if (e == ENTRADA_UNO || e == ENTRADA_CERO) {
      EXPECT_EQ(Evalua(m.red, x), e == ENTRADA_UNO) << caso << " red " << x;
    }
  }
  CompruebaEmpaque(m, caso);
  const Circuito c = MontaCircuito(f.NumVar(), *r);
  EXPECT_EQ(c.chips, static_cast<int>(m.chips.size())) << caso;
  if (!c.correcto) {
    EXPECT_GT(c.chips, kChipsEnMesa) << caso;
    EXPECT_EQ(c.mensaje, MensajeDeLimite(c.chips));
    EXPECT_TRUE(c.texto.empty());
    return {};
  }
  EXPECT_EQ(c.texto.rfind("Version 0.9.7", 0), 0u) << caso;
  CompruebaTrazado(Planifica(m), caso);
  ordenados[f.NumVar()].first += c.rutasForzadas == 0;
  ++ordenados[f.NumVar()].second;
  CompruebaBarrido(c.texto, f, c.chips, caso);
  return {true, c.rutasForzadas};
}

Funcion Aleatoria(int numVar, std::mt19937& azar) {
  return FuncionDe(numVar, [&](int) {
    const unsigned v = azar() % 10;
    return v < 4 ? ENTRADA_UNO : v < 9 ? ENTRADA_CERO : ENTRADA_X;
  });
}

}  // namespace

TEST(Montaje, FuncionesFijasEnCadaRaiz) {
  auto paridad = [](int m) { return (__builtin_popcount(static_cast<unsigned>(m)) & 1) ? ENTRADA_UNO : ENTRADA_CERO; };
  const std::vector<int> ejemplo = {0, 1, 2, 5, 6, 7, 8, 9, 10, 14};
  const struct {
    const char* nombre;
    Funcion f;
  } casos[] = {
      {"todo unos", FuncionDe(4, [](int) { return ENTRADA_UNO; })},
      {"todo ceros", FuncionDe(4, [](int) { return ENTRADA_CERO; })},
      {"un solo uno", FuncionDe(4, [](int m) { return m == 11 ? ENTRADA_UNO : ENTRADA_CERO; })},
      {"paridad de 4", FuncionDe(4, paridad)},
      {"paridad de 5", FuncionDe(5, paridad)},
      {"ejemplo del mapa", FuncionDe(4, [&](int m) {
         return std::find(ejemplo.begin(), ejemplo.end(), m) != ejemplo.end() ? ENTRADA_UNO : ENTRADA_CERO;
       })},
      {"variable sola", FuncionDe(3, [](int m) { return m >= 4 ? ENTRADA_UNO : ENTRADA_CERO; })},
      {"variable negada", FuncionDe(3, [](int m) { return m & 1 ? ENTRADA_CERO : ENTRADA_UNO; })},
      // a·h + |b·g: the first and the last of eight switches.
      {"ocho variables", FuncionDe(8, [](int m) {
         const bool a = m & 0x80, b = m & 0x40, g = m & 0x02, h = m & 0x01;
         return (a && h) || (!b && g) ? ENTRADA_UNO : ENTRADA_CERO;
       })},
  };
  for (const auto& c : casos) {
    const Solucion s = Resuelve(c.f, 7);
    // Every root the tree offers, the canonical forms too.
    for (const std::string& raiz : RaicesMontables(s)) {
      const Resultado r = MontaYComprueba(c.f, s, raiz, std::string(c.nombre) + " / " + raiz);
      // The minimised roots always fit; a canonical form of eight variables may not (then the
      // limit message and no file were checked above).
      if (std::find(std::begin(kRaices), std::end(kRaices), raiz) == std::end(kRaices)) continue;
      EXPECT_TRUE(r.cabe) << c.nombre << " " << raiz;
      // The map's example is the one students copy first: every wire on a track of its own.
      if (std::string_view(c.nombre) == "ejemplo del mapa") {
        EXPECT_EQ(r.rutasForzadas, 0) << raiz;
      }
    }
  }
}

TEST(Montaje, FuncionesAleatoriasDeTresASeisVariables) {
  std::mt19937 azar(2024);
  std::map<int, std::pair<int, int>> caben;  // per variable count: fitting roots, roots tried
  for (int i = 0; i < 240; ++i) {
    const int numVar = 3 + i % 4;
    const Funcion f = Aleatoria(numVar, azar);
    const Solucion s = Resuelve(f, static_cast<unsigned>(i));
    for (std::string_view raiz : kRaices) {
      const std::string caso = "función " + std::to_string(i) + " (" + std::to_string(numVar) + ") / " + std::string(raiz);
      const bool cabe = MontaYComprueba(f, s, raiz, caso).cabe;
      if (numVar <= 4) {
        EXPECT_TRUE(cabe) << caso;
      }
      caben[numVar].first += cabe;
      ++caben[numVar].second;
      if (HasFatalFailure()) return;
    }
  }
  for (auto [n, c] : caben)
    std::cout << n << " variables: " << c.first << " de " << c.second << " montajes caben en la mesa\n";
  for (auto [n, c] : ordenados)
    std::cout << n << " variables: " << c.first << " de " << c.second << " montajes sin cables superpuestos\n";
}

TEST(Montaje, FuncionDemasiadoGrandeNoSeEscribe) {
  // Parity of six variables: 32 products of six literals.
  const Funcion f = FuncionDe(6, [](int m) { return (__builtin_popcount(static_cast<unsigned>(m)) & 1) ? ENTRADA_UNO : ENTRADA_CERO; });
  const Solucion s = Resuelve(f, 1);
  const Circuito c = MontaCircuito(6, *RaizDeSolucion(s, RAIZ_MINIMA_SOP));
  EXPECT_FALSE(c.correcto);
  EXPECT_GT(c.chips, kChipsEnMesa);
  EXPECT_EQ(c.mensaje, "El montaje necesita " + std::to_string(c.chips) + " circuitos integrados; caben 28 en la mesa");
  EXPECT_TRUE(c.texto.empty());
}
