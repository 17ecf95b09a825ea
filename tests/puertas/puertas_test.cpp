// Gate chip models: identity, pin roles, every output function over every
// input combination, the power rule and the change flag.
#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "brenvola/chips/familias/circuito_electronico.h"
#include "brenvola/chips/familias/puertas.h"

namespace {

using Niveles = bool[64];
// Expected level of each output pin for given pin levels (the chip powered).
using Esperado = std::function<std::map<int, bool>(const bool* p)>;

struct Caso {
  int catalogo;
  long parte;
  int pines;
  std::string tipos;
  Esperado salidas;
};

bool Y(std::initializer_list<bool> v) {
  for (bool b : v)
    if (!b) return false;
  return true;
}
bool O(std::initializer_list<bool> v) {
  for (bool b : v)
    if (b) return true;
  return false;
}

const std::vector<Caso>& Casos() {
  static const std::vector<Caso> casos = {
      {7000, 7400, 14, " EESEESGSEESEEV",
       [](const bool* p) {
         return std::map<int, bool>{
             {3, !(p[1] && p[2])}, {6, !(p[4] && p[5])}, {8, !(p[9] && p[10])}, {11, !(p[12] && p[13])}};
       }},
      {7002, 7402, 14, " SEESEEGEESEESV",
       [](const bool* p) {
         return std::map<int, bool>{
             {1, !(p[2] || p[3])}, {4, !(p[5] || p[6])}, {10, !(p[8] || p[9])}, {13, !(p[11] || p[12])}};
       }},
      {7004, 7404, 14, " ESESESGSESESEV",
       [](const bool* p) {
         return std::map<int, bool>{{2, !p[1]}, {4, !p[3]}, {6, !p[5]}, {8, !p[9]}, {10, !p[11]}, {12, !p[13]}};
       }},
      {7008, 7408, 14, " EESEESGSEESEEV",
       [](const bool* p) {
         return std::map<int, bool>{{3, p[1] && p[2]}, {6, p[4] && p[5]}, {8, p[9] && p[10]}, {11, p[12] && p[13]}};
       }},
      {7010, 7410, 14, " EEEEESGSEEESEV",
       [](const bool* p) {
         return std::map<int, bool>{
             {12, !Y({p[1], p[2], p[13]})}, {6, !Y({p[3], p[4], p[5]})}, {8, !Y({p[9], p[10], p[11]})}};
       }},
      {7011, 7411, 14, " EEEEESGSEEESEV",
       [](const bool* p) {
         return std::map<int, bool>{
             {12, Y({p[1], p[2], p[13]})}, {6, Y({p[3], p[4], p[5]})}, {8, Y({p[9], p[10], p[11]})}};
       }},
      {7020, 7420, 14, " EENEESGSEENEEV",
       [](const bool* p) {
         return std::map<int, bool>{{6, !Y({p[1], p[2], p[4], p[5]})}, {8, !Y({p[9], p[10], p[12], p[13]})}};
       }},
      {7021, 7421, 14, " EENEESGSEENEEV",
       [](const bool* p) {
         return std::map<int, bool>{{6, Y({p[1], p[2], p[4], p[5]})}, {8, Y({p[9], p[10], p[12], p[13]})}};
       }},
      {7027, 7427, 14, " EEEEESGSEEESEV",
       [](const bool* p) {
         return std::map<int, bool>{
             {12, !O({p[1], p[2], p[13]})}, {6, !O({p[3], p[4], p[5]})}, {8, !O({p[9], p[10], p[11]})}};
       }},
      {7030, 7430, 14, " EEEEEEGSNNEENV",
       [](const bool* p) {
         return std::map<int, bool>{{8, !Y({p[1], p[2], p[3], p[4], p[5], p[6], p[11], p[12]})}};
       }},
      {7032, 7432, 14, " EESEESGSEESEEV",
       [](const bool* p) {
         return std::map<int, bool>{{3, p[1] || p[2]}, {6, p[4] || p[5]}, {8, p[9] || p[10]}, {11, p[12] || p[13]}};
       }},
      {7051, 7451, 14, " EEEEESGSEEEEEV",
       [](const bool* p) {
         return std::map<int, bool>{{8, !(Y({p[1], p[12], p[13]}) || Y({p[9], p[10], p[11]}))},
                                    {6, !((p[2] && p[3]) || (p[4] && p[5]))}};
       }},
      {7054, 7454, 14, " EEEEESGNEEEEEV",
       [](const bool* p) {
         return std::map<int, bool>{
             {6, !((p[1] && p[2]) || Y({p[3], p[4], p[5]}) || Y({p[9], p[10], p[11]}) || (p[12] && p[13]))}};
       }},
      {7055, 7455, 14, " EEEENNGSNEEEEV",
       [](const bool* p) {
         return std::map<int, bool>{{8, !(Y({p[1], p[2], p[3], p[4]}) || Y({p[10], p[11], p[12], p[13]}))}};
       }},
      {7086, 7486, 14, " EESEESGSEESEEV",
       [](const bool* p) {
         return std::map<int, bool>{{3, p[1] != p[2]}, {6, p[4] != p[5]}, {8, p[9] != p[10]}, {11, p[12] != p[13]}};
       }},
      {7133, 74133, 16, " EEEEEEEGSEEEEEEV",
       [](const bool* p) {
         return std::map<int, bool>{
             {9, !Y({p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[10], p[11], p[12], p[13], p[14], p[15]})}};
       }},
      {7260, 74260, 14, " EEEESSGEEEEEEV",
       [](const bool* p) {
         return std::map<int, bool>{{5, !O({p[1], p[2], p[3], p[12], p[13]})},
                                    {6, !O({p[4], p[8], p[9], p[10], p[11]})}};
       }},
      {7386, 74386, 14, " EESSEEGEESSEEV",
       [](const bool* p) {
         return std::map<int, bool>{{3, p[1] != p[2]}, {4, p[5] != p[6]}, {10, p[8] != p[9]}, {11, p[12] != p[13]}};
       }},
  };
  return casos;
}

std::string Nombre(const testing::TestParamInfo<Caso>& info) { return "ci" + std::to_string(info.param.parte); }

int Pin(const CircuitoElectronico& m, char rol) {
  for (int i = 1; i <= m.NumeroDePines(); ++i)
    if (m.TiposDePines()[i] == rol) return i;
  return 0;
}

// Pins read by the model as free inputs: inputs and not-connected pins, so that
// enumerating them also proves not-connected pins change nothing.
std::vector<int> PinesLibres(const CircuitoElectronico& m) {
  std::vector<int> r;
  for (int i = 1; i <= m.NumeroDePines(); ++i)
    if (m.TiposDePines()[i] == 'E' || m.TiposDePines()[i] == 'N') r.push_back(i);
  return r;
}

class Puertas : public testing::TestWithParam<Caso> {
 protected:
  const CircuitoElectronico& Modelo() const { return *ChipTTL(GetParam().catalogo); }
};

void PrintTo(const Caso& c, std::ostream* os) { *os << "c" << c.parte; }

TEST_P(Puertas, IdentidadYRolesDePines) {
  const Caso& c = GetParam();
  const CircuitoElectronico* m = ChipTTL(c.catalogo);
  ASSERT_NE(m, nullptr);
  EXPECT_NE(dynamic_cast<const ChipDePuertas*>(m), nullptr);
  EXPECT_EQ(m->Codigo(), c.parte);
  EXPECT_EQ(m->NumeroDePines(), c.pines);
  EXPECT_EQ(m->NumeroDeEstados(), 0);
  EXPECT_EQ(std::string(m->TiposDePines()), c.tipos);

  // The outputs the table names are exactly the "S" pins.
  Niveles n = {};
  const std::map<int, bool> salidas = c.salidas(n);
  for (int i = 1; i <= c.pines; ++i) EXPECT_EQ(salidas.count(i) == 1, c.tipos[i] == 'S') << "pin " << i;
}

TEST_P(Puertas, CadaCombinacionDeEntradasAlimentado) {
  const Caso& c = GetParam();
  const CircuitoElectronico& m = Modelo();
  const std::vector<int> libres = PinesLibres(m);
  const int tierra = Pin(m, 'G'), vcc = Pin(m, 'V');
  ASSERT_NE(tierra, 0);
  ASSERT_NE(vcc, 0);

  for (unsigned combinacion = 0; combinacion < (1u << libres.size()); ++combinacion) {
    Niveles n = {};
    for (size_t k = 0; k < libres.size(); ++k) n[libres[k]] = (combinacion >> k) & 1u;
    n[tierra] = false;
    n[vcc] = true;
    Niveles antes;
    std::copy(std::begin(n), std::end(n), antes);

    m.Funcion(n);

    const std::map<int, bool> esperado = c.salidas(antes);
    for (int i = 1; i < 64; ++i) {
      if (esperado.count(i)) {
        ASSERT_EQ(n[i], esperado.at(i)) << "pin " << i << ", entradas " << combinacion;
      } else {
        ASSERT_EQ(n[i], antes[i]) << "the model wrote pin " << i << ", which is not an output";
      }
    }
  }
}

TEST_P(Puertas, SinAlimentacionTodasLasSalidasBajas) {
  const Caso& c = GetParam();
  const CircuitoElectronico& m = Modelo();
  const int tierra = Pin(m, 'G'), vcc = Pin(m, 'V');
  struct Fuente {
    bool tierra, vcc;
  };
  // Ground floating high (supply off), supply low, both wrong.
  for (Fuente f : {Fuente{true, true}, Fuente{false, false}, Fuente{true, false}}) {
    for (bool entradas : {false, true}) {
      for (bool salidasAntes : {false, true}) {
        Niveles n = {};
        for (int i = 1; i <= c.pines; ++i) n[i] = c.tipos[i] == 'S' ? salidasAntes : entradas;
        n[tierra] = f.tierra;
        n[vcc] = f.vcc;
        const bool cambio = m.Funcion(n);
        for (int i = 1; i <= c.pines; ++i)
          if (c.tipos[i] == 'S') {
            EXPECT_FALSE(n[i]) << "pin " << i;
          }
        EXPECT_EQ(cambio, salidasAntes) << "the flag reports whether some output fell";
        EXPECT_FALSE(m.Funcion(n)) << "a second unpowered evaluation changes nothing";
      }
    }
  }
}

TEST_P(Puertas, ElIndicadorDeCambioSigueALasSalidas) {
  const Caso& c = GetParam();
  const CircuitoElectronico& m = Modelo();
  const std::vector<int> libres = PinesLibres(m);
  const int tierra = Pin(m, 'G'), vcc = Pin(m, 'V');
  // Walk through the input combinations one after another on the same array,
  // as a placed chip does: the flag says whether any output moved.
  Niveles n = {};
  n[vcc] = true;
  n[tierra] = false;
  for (unsigned combinacion = 0; combinacion < (1u << libres.size()); combinacion += 7) {
    for (size_t k = 0; k < libres.size(); ++k) n[libres[k]] = (combinacion >> k) & 1u;
    Niveles antes;
    std::copy(std::begin(n), std::end(n), antes);
    bool seMovio = false;
    for (const auto& [pin, nivel] : c.salidas(antes)) seMovio = seMovio || nivel != antes[pin];
    EXPECT_EQ(m.Funcion(n), seMovio) << "entradas " << combinacion;
    EXPECT_FALSE(m.Funcion(n)) << "unchanged inputs report no change";
  }
}

INSTANTIATE_TEST_SUITE_P(Familia, Puertas, testing::ValuesIn(Casos()), Nombre);

TEST(PuertasCatalogo, CodigosAjenosNoTienenModelo) {
  for (int codigo : {0, 7001, 7003, 7400, 7074, 7090, 74133, -7000})
    EXPECT_EQ(dynamic_cast<const ChipDePuertas*>(ChipTTL(codigo)), nullptr) << codigo;
}

TEST(PuertasCatalogo, UnModeloSinEstadoSirveAVariosChips) {
  // Two chips evaluated alternately on one shared model keep their own results.
  const CircuitoElectronico& m = *ChipTTL(7000);
  Niveles a = {}, b = {};
  a[14] = b[14] = true;
  a[1] = a[2] = true;  // chip a: gate 1 inputs high -> pin 3 low
  EXPECT_TRUE(m.Funcion(b));
  EXPECT_TRUE(m.Funcion(a));
  EXPECT_TRUE(b[3]);
  EXPECT_FALSE(a[3]);
  EXPECT_FALSE(m.Funcion(b));
  EXPECT_TRUE(b[3]);
}

struct CasoPuntual {
  const char* que;
  int catalogo;
  std::vector<int> altos;  // pins high; every other pin low (ground low, supply high)
  int salida;
  bool nivel;
};

class PuertasPuntuales : public testing::TestWithParam<CasoPuntual> {};

void PrintTo(const CasoPuntual& c, std::ostream* os) { *os << c.que; }

TEST_P(PuertasPuntuales, Salida) {
  const CasoPuntual& c = GetParam();
  const CircuitoElectronico& m = *ChipTTL(c.catalogo);
  Niveles n = {};
  for (int p : c.altos) n[p] = true;
  n[m.NumeroDePines()] = true;
  m.Funcion(n);
  EXPECT_EQ(n[c.salida], c.nivel) << c.que;
}

std::vector<int> TodosMenos(std::vector<int> pines, int excluido) {
  std::erase(pines, excluido);
  return pines;
}

const std::vector<int> kEntradas74133 = {1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15};

INSTANTIATE_TEST_SUITE_P(
    Casos, PuertasPuntuales,
    testing::Values(
        // Floating inputs arrive as high levels: a NAND with both inputs floating drives low.
        CasoPuntual{"7400 inputs floating", 7000, {1, 2}, 3, false},
        CasoPuntual{"74133 all thirteen high", 7133, kEntradas74133, 9, false},
        CasoPuntual{"74133 pin 1 low", 7133, TodosMenos(kEntradas74133, 1), 9, true},
        CasoPuntual{"74133 pin 15 low", 7133, TodosMenos(kEntradas74133, 15), 9, true},
        CasoPuntual{"74133 pin 7 low", 7133, TodosMenos(kEntradas74133, 7), 9, true},
        CasoPuntual{"7454 pins 1 and 2 high", 7054, {1, 2}, 6, false},
        CasoPuntual{"7454 pins 1, 2 and all others high", 7054, {1, 2, 3, 4, 5, 9, 10, 11, 12, 13}, 6, false},
        CasoPuntual{"7454 pins 1 and 3 high only", 7054, {1, 3}, 6, true},
        CasoPuntual{"7420 pin 3 is not an input", 7020, {1, 2, 4, 5}, 6, false},
        CasoPuntual{"7420 pin 3 is not an input", 7020, {1, 2, 3, 4}, 6, true}));

}  // namespace
