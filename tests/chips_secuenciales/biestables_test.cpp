// Dual flip-flops: clocked truth tables, asynchronous inputs, power and reset.
#include <gtest/gtest.h>

#include "tests/comun/banco_de_chip.h"
#include "brenvola/chips/familias/biestables.h"

namespace {

constexpr int NO = 0;  // the flip-flop has no such input

enum class Tipo { JK, JKNegada, D };

struct Biestable {
  int reloj, j, k, preset, clear, q, qNegada;  // D flip-flops list D as j
};

struct ModeloDeBiestable {
  const char* nombre;
  const CircuitoElectronico* modelo;
  Tipo tipo;
  bool flancoDeSubida;
  bool complementa;  // /Q written as NOT Q at every powered evaluation
  Biestable biestable[2];
};

const ModeloDeBiestable kModelos[] = {
    {"7473", &ci7473, Tipo::JK, false, true, {{1, 14, 3, NO, 2, 12, 13}, {5, 7, 10, NO, 6, 9, 8}}},
    {"7474", &ci7474, Tipo::D, true, false, {{3, 2, NO, 4, 1, 5, 6}, {11, 12, NO, 10, 13, 9, 8}}},
    {"7476A", &ci7476, Tipo::JK, false, false, {{1, 4, 16, 2, 3, 15, 14}, {6, 9, 12, 7, 8, 11, 10}}},
    {"74107", &ci74107, Tipo::JK, false, true, {{12, 1, 4, NO, 13, 3, 2}, {9, 8, 11, NO, 10, 5, 6}}},
    {"74109", &ci74109, Tipo::JKNegada, true, true, {{4, 2, 3, 5, 1, 6, 7}, {12, 14, 13, 11, 15, 10, 9}}},
    {"74112", &ci74112, Tipo::JK, false, true, {{1, 3, 2, 4, 15, 5, 6}, {13, 11, 12, 10, 14, 9, 7}}},
    {"74113", &ci74113, Tipo::JK, false, true, {{1, 3, 2, 4, NO, 5, 6}, {13, 11, 12, 10, NO, 9, 8}}},
    {"74114", &ci74114, Tipo::JK, false, true, {{13, 3, 2, 4, 1, 5, 6}, {13, 11, 12, 10, 1, 9, 8}}},
};

// Clock level before and after the active edge.
bool Reposo(const ModeloDeBiestable& m) { return !m.flancoDeSubida; }
bool TrasElFlanco(const ModeloDeBiestable& m) { return m.flancoDeSubida; }

// Inputs of every flip-flop of the chip inactive: presets and clears high,
// clocks at rest, J K (or J K-bar, or D) holding where the type can hold.
void EntradasEnReposo(BancoDeChip& b, const ModeloDeBiestable& m) {
  for (const Biestable& f : m.biestable) {
    if (f.preset != NO) b.Pon(f.preset, true);
    if (f.clear != NO) b.Pon(f.clear, true);
    b.Pon(f.reloj, Reposo(m));
    b.Pon(f.j, false);
    if (f.k != NO) b.Pon(f.k, m.tipo == Tipo::JKNegada);
  }
}

// Next Q after the active edge, from the data sheet function tables.
bool Siguiente(Tipo tipo, bool a, bool bEntrada, bool q) {
  switch (tipo) {
    case Tipo::D: return a;
    case Tipo::JKNegada:  // J, K-bar: 00 reset, 01 hold, 10 toggle, 11 set
      return !a ? (bEntrada ? q : false) : (bEntrada ? true : !q);
    case Tipo::JK:  // J, K: 00 hold, 01 reset, 10 set, 11 toggle
    default: return !a ? (bEntrada ? false : q) : (bEntrada ? !q : true);
  }
}

TEST(Biestables, CadaFlancoActivoAplicaLaTablaDeFuncionUnaSolaVez) {
  for (const ModeloDeBiestable& m : kModelos) {
    for (int i = 0; i < 2; ++i) {
      const Biestable& f = m.biestable[i];
      for (int combinacion = 0; combinacion < 8; ++combinacion) {
        const bool a = combinacion & 1, bEnt = combinacion & 2, q0 = combinacion & 4;
        if (m.tipo == Tipo::D && bEnt) continue;
        SCOPED_TRACE(::testing::Message()
                     << m.nombre << " biestable " << i + 1 << " entradas " << a << bEnt << " Q " << q0);
        BancoDeChip b(*m.modelo);
        EntradasEnReposo(b, m);
        b.Evalua();
        b.Evalua();
        b.Pon(f.q, q0);
        b.Pon(f.qNegada, !q0);
        b.Pon(f.j, a);
        if (f.k != NO) b.Pon(f.k, bEnt);
        EXPECT_FALSE(b.Evalua()) << "sin flanco no cambia";
        EXPECT_EQ(b.Lee(f.q), q0);

        const bool esperado = Siguiente(m.tipo, a, bEnt, q0);
        b.Pon(f.reloj, TrasElFlanco(m));
        EXPECT_EQ(b.Evalua(), esperado != q0);
        EXPECT_EQ(b.Lee(f.q), esperado);
        EXPECT_EQ(b.Lee(f.qNegada), !esperado);

        // The same edge is not seen again, and the opposite edge does nothing.
        EXPECT_FALSE(b.Evalua());
        b.Pon(f.reloj, Reposo(m));
        EXPECT_FALSE(b.Evalua());
        EXPECT_EQ(b.Lee(f.q), esperado);
        EXPECT_EQ(b.Lee(f.qNegada), !esperado);
      }
    }
  }
}

// Asynchronous inputs win over the clock and an edge during them is lost.
struct CasoAsincrono {
  bool preset, clear;           // levels applied (true = inactive)
  bool q, qNegada;              // while applied
  bool qSuelto, qNegadaSuelto;  // after release, with no edge in between
};

TEST(Biestables, PresetYClearGananAlRelojYElFlancoSePierde) {
  // Expected release after both low: the outputs that are written only when
  // something acts keep both high; the others show Q high and /Q low at once.
  for (const ModeloDeBiestable& m : kModelos) {
    const CasoAsincrono casos[] = {
        {false, true, true, false, true, false},
        {true, false, false, true, false, true},
        {false, false, true, true, true, !m.complementa},
    };
    for (int i = 0; i < 2; ++i) {
      const Biestable& f = m.biestable[i];
      for (const CasoAsincrono& c : casos) {
        if ((!c.preset && f.preset == NO) || (!c.clear && f.clear == NO)) continue;
        for (bool q0 : {false, true}) {
          SCOPED_TRACE(::testing::Message() << m.nombre << " biestable " << i + 1 << " /PRE " << c.preset << " /CLR "
                                            << c.clear << " Q " << q0);
          BancoDeChip b(*m.modelo);
          EntradasEnReposo(b, m);
          // Toggle (or D = NOT Q) so a clock edge that got through would show.
          b.Pon(f.j, m.tipo == Tipo::D ? !c.q : true);
          if (f.k != NO) b.Pon(f.k, m.tipo != Tipo::JKNegada);
          b.Evalua();
          b.Pon(f.q, q0);
          b.Pon(f.qNegada, !q0);
          b.Evalua();

          if (f.preset != NO) b.Pon(f.preset, c.preset);
          if (f.clear != NO) b.Pon(f.clear, c.clear);
          b.Evalua();
          EXPECT_EQ(b.Lee(f.q), c.q);
          EXPECT_EQ(b.Lee(f.qNegada), c.qNegada);

          b.Pon(f.reloj, TrasElFlanco(m));
          b.Evalua();
          EXPECT_EQ(b.Lee(f.q), c.q) << "flanco durante la entrada asincrona";
          EXPECT_EQ(b.Lee(f.qNegada), c.qNegada);

          if (f.preset != NO) b.Pon(f.preset, true);
          if (f.clear != NO) b.Pon(f.clear, true);
          b.Evalua();
          EXPECT_EQ(b.Lee(f.q), c.qSuelto) << "al soltar, sin flanco";
          EXPECT_EQ(b.Lee(f.qNegada), c.qNegadaSuelto);
        }
      }
    }
  }
}

TEST(Biestables, SinAlimentacionTodasLasSalidasBajanYLosRelojesSiguen) {
  for (const ModeloDeBiestable& m : kModelos) {
    SCOPED_TRACE(m.nombre);
    BancoDeChip b(*m.modelo);
    EntradasEnReposo(b, m);
    for (const Biestable& f : m.biestable) {
      b.Pon(f.j, true);  // toggle, or D high
      if (f.k != NO) b.Pon(f.k, m.tipo != Tipo::JKNegada);
      b.Pon(f.q, true);
      b.Pon(f.qNegada, false);
    }
    b.Evalua();

    b.Apaga();
    EXPECT_TRUE(b.Evalua());
    for (const Biestable& f : m.biestable) {
      EXPECT_FALSE(b.Lee(f.q));
      EXPECT_FALSE(b.Lee(f.qNegada));
    }
    EXPECT_FALSE(b.Evalua());

    // The active edge arrives while unpowered: it is used up there.
    for (const Biestable& f : m.biestable) b.Pon(f.reloj, TrasElFlanco(m));
    EXPECT_FALSE(b.Evalua());
    b.Enciende();
    b.Evalua();
    for (const Biestable& f : m.biestable) {
      EXPECT_FALSE(b.Lee(f.q)) << "no hay flanco al encender";
      EXPECT_EQ(b.Lee(f.qNegada), m.complementa);
    }
  }
}

struct CasoInicial {
  const CircuitoElectronico* modelo;
  std::vector<Nivel> trasReiniciar;
  std::vector<Nivel> trasPrimeraEvaluacion;  // clears and presets high, clocks low
};

TEST(Biestables, EstadoDeArranque) {
  const CasoInicial casos[] = {
      {&ci7473, {{12, 1}, {13, 0}, {9, 1}, {8, 0}}, {{12, 1}, {13, 0}, {9, 1}, {8, 0}}},
      {&ci7474, {{5, 0}, {6, 0}, {9, 0}, {8, 0}}, {{5, 0}, {6, 0}, {9, 0}, {8, 0}}},
      {&ci7476, {{15, 0}, {14, 0}, {11, 0}, {10, 0}}, {{15, 0}, {14, 0}, {11, 0}, {10, 0}}},
      {&ci74107, {{3, 0}, {2, 0}, {5, 0}, {6, 0}}, {{3, 0}, {2, 1}, {5, 0}, {6, 1}}},
      {&ci74109, {{6, 0}, {7, 0}, {10, 0}, {9, 0}}, {{6, 0}, {7, 1}, {10, 0}, {9, 1}}},
      {&ci74112, {{5, 0}, {6, 0}, {9, 0}, {7, 0}}, {{5, 0}, {6, 1}, {9, 0}, {7, 1}}},
      {&ci74113, {{5, 0}, {6, 0}, {9, 0}, {8, 0}}, {{5, 0}, {6, 1}, {9, 0}, {8, 1}}},
      {&ci74114, {{5, 0}, {6, 0}, {9, 0}, {8, 0}}, {{5, 0}, {6, 1}, {9, 0}, {8, 1}}},
  };
  for (const CasoInicial& c : casos) {
    SCOPED_TRACE(c.modelo->Codigo());
    const ModeloDeBiestable* m = nullptr;
    for (const ModeloDeBiestable& x : kModelos)
      if (x.modelo == c.modelo) m = &x;
    ASSERT_NE(m, nullptr);
    BancoDeChip b(*c.modelo);
    for (const Nivel& s : c.trasReiniciar) EXPECT_EQ(b.Lee(s.pin), s.alto) << "pin " << s.pin;
    for (int e = c.modelo->NumeroDePines() + 1; e < 64; ++e) EXPECT_FALSE(b.Lee(e)) << "entrada " << e;
    for (const Biestable& f : m->biestable) {
      if (f.preset != NO) b.Pon(f.preset, true);
      if (f.clear != NO) b.Pon(f.clear, true);
      b.Pon(f.reloj, false);
    }
    b.Evalua();
    for (const Nivel& s : c.trasPrimeraEvaluacion) EXPECT_EQ(b.Lee(s.pin), s.alto) << "pin " << s.pin;
  }
}

TEST(Biestables, Un7473GuardaSusRelojesAnterioresTrasSusPines) {
  BancoDeChip b(ci7473);
  b.Pon({{2, true}, {6, true}, {1, true}, {5, false}});
  b.Evalua();
  EXPECT_TRUE(b.Niveles()[15]);
  EXPECT_FALSE(b.Niveles()[16]);
  b.Pon({{1, false}, {5, true}});
  b.Apaga();
  b.Evalua();
  EXPECT_FALSE(b.Niveles()[15]) << "se actualizan sin alimentacion";
  EXPECT_TRUE(b.Niveles()[16]);
}

TEST(Biestables, Un7476AConJyKAltasConmutaUnaVezPorFlancoDeBajada) {
  BancoDeChip b(ci7476);
  b.Pon({{2, true}, {3, true}, {7, true}, {8, true}, {4, true}, {16, true}});
  Recorre(b, {
                 {{{1, true}}, {{15, false}, {14, false}}, 0},
                 {{{1, false}}, {{15, true}, {14, false}}, 1},
                 {{{1, false}}, {{15, true}, {14, false}}, 0},
                 {{{1, true}}, {{15, true}, {14, false}}, 0},
                 {{{1, false}}, {{15, false}, {14, true}}, 1},
                 {{{1, false}}, {{15, false}, {14, true}}, 0},
             });
}

TEST(Biestables, Un74114ConmutaSusDosBiestablesConElRelojComun) {
  BancoDeChip b(ci74114);
  b.Pon({{1, true}, {4, true}, {10, true}, {3, true}, {2, true}, {11, true}, {12, true}, {13, true}});
  Recorre(b, {
                 {{}, {{5, false}, {6, true}, {9, false}, {8, true}}, 1},
                 {{{13, false}}, {{5, true}, {6, false}, {9, true}, {8, false}}, 1},
                 {{{13, true}}, {{5, true}, {9, true}}, 0},
                 {{{13, true}}, {}, 0},
                 // J high and K low sets the second one while the first toggles.
                 {{{13, false}, {12, false}}, {{5, false}, {6, true}, {9, true}, {8, false}}, 1},
                 // The shared /CLR clears both.
                 {{{13, true}, {1, false}}, {{5, false}, {6, true}, {9, false}, {8, true}}, 1},
             });
}

TEST(Biestables, Un74109ConJAltaYKNegadaBajaConmutaEnCadaSubida) {
  BancoDeChip b(ci74109);
  b.Pon({{1, true}, {5, true}, {2, true}, {3, false}});
  Recorre(b, {
                 {{{4, true}}, {{6, true}, {7, false}}, 1},
                 {{{4, false}}, {{6, true}, {7, false}}, 0},
                 {{{4, true}}, {{6, false}, {7, true}}, 1},
                 {{{4, true}}, {{6, false}, {7, true}}, 0},
             });
}

TEST(Biestables, Un7474ConElRelojAltoAlEncenderCapturaD) {
  // Reset leaves the previous clock low, so a clock already high counts as a
  // rising edge in the first evaluation of a rising-edge flip-flop.
  BancoDeChip b(ci7474);
  b.Pon({{1, true}, {4, true}, {2, true}, {3, true}});
  Recorre(b, {{{}, {{5, true}, {6, false}}, 1}});
}

}  // namespace
