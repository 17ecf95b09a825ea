/*
 * Checks each decoder-family row of the TTL catalog lookup against a fixed sheet of expected data.
 * The catalog code must give a model with the listed part number, pin count, state-bit count and
 * pin-type string. With random inputs, removing power must drive every output to the sheet's
 * unpowered level. A model may write only its output pins and its state bits, and codes outside
 * the sheet must not give any listed model.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cstring>
#include <random>
#include <string>

#include "brenvola/chips/familias/circuito_electronico.h"
#include "brenvola/chips/familias/decodificadores.h"
#include "tests/comun/banco_de_chip.h"

namespace {

// One sheet row: catalogo is the code passed to ChipTTL, parte the number Codigo() must report,
// estados the count of state bits stored after the pins, and tipos has one character per pin
// behind a leading space, so tipos[i] describes pin i ('E' input, 'S' output, 'G' ground, 'V'
// supply).
struct Ficha {
  int catalogo;
  long parte;
  int pines;
  int estados;
  const char* tipos;
  bool altasSinAlimentacion;  // outputs driven high while unpowered
};

const Ficha kFamilia[] = {
    {7042, 7442, 16, 0, " SSSSSSSGSSSEEEEV", false},  {7047, 7447, 16, 0, " EEESEEEGSSSSSSSV", false},
    {7137, 74137, 16, 3, " EEEEEESGSSSSSSSV", false}, {7138, 74138, 16, 0, " EEEEEESGSSSSSSSV", false},
    {7139, 74139, 16, 0, " EEESSSSGSSSSEEEV", true},  {7147, 74147, 16, 0, " EEEEESSGSEEEESNV", false},
    {7148, 74148, 16, 0, " EEEEESSGSEEEESSV", false}, {7151, 74151, 16, 0, " EEEESSEGEEEEEEEV", false},
    {7153, 74153, 16, 0, " EEEEEESGSEEEEEEV", false}, {7155, 74155, 16, 0, " EEESSSSGSSSSEEEV", true},
    {7157, 74157, 16, 0, " EEESEESGSEESEEEV", false}, {7158, 74158, 16, 0, " EEESEESGSEESEEEV", false},
    {7247, 74247, 16, 0, " EEESEEEGSSSSSSSV", false}, {7298, 74298, 16, 1, " EEEEEEEGEEESSSSV", false},
    {7352, 74352, 16, 0, " EEEEEESGSEEEEEEV", false}, {7398, 74398, 20, 1, " ESSEEEESSGESSEEEESSV", false},
    {7399, 74399, 16, 1, " ESEEEESGESEEEESV", false},
};

class Familia : public ::testing::TestWithParam<Ficha> {};

// Lets failure messages name the parameter by part number, for example c74138.
void PrintTo(const Ficha& c, std::ostream* os) { *os << "c" << c.parte; }

TEST_P(Familia, ElCodigoDeCatalogoDaElModeloConSusPines) {
  const Ficha& f = GetParam();
  const CircuitoElectronico* m = ChipTTL(f.catalogo);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->Codigo(), f.parte);
  EXPECT_EQ(m->NumeroDePines(), f.pines);
  EXPECT_EQ(m->NumeroDeEstados(), f.estados);
  EXPECT_STREQ(m->TiposDePines(), f.tipos);
}

// Powered with random inputs, then the supply taken away in either way (the
// ground rail floating high, or the supply pin low): every output goes to the
// chip's unpowered level, the change is reported only when some output moved,
// and a second unpowered evaluation reports nothing.
TEST_P(Familia, SinAlimentacionTodasLasSalidasAlNivelDelChip) {
  const Ficha& f = GetParam();
  const CircuitoElectronico& m = *ChipTTL(f.catalogo);
  // Because tipos[0] is padding, the offset of 'G' is the ground pin number itself: 8 for the 7442
  // row, where 'V' gives 16.
  const int tierra = static_cast<int>(std::strchr(f.tipos, 'G') - f.tipos);
  const int alimentacion = static_cast<int>(std::strchr(f.tipos, 'V') - f.tipos);
  // Seeding with the catalog code makes the random inputs repeat on every run for a given chip.
  std::mt19937 azar(f.catalogo);
  for (int intento = 0; intento < 40; ++intento) {
    BancoDeChip banco(m);
    for (int i = 1; i <= f.pines; ++i)
      if (f.tipos[i] == 'E') banco.Pon(i, azar() & 1);
    banco.Evalua();
    // Records whether some output is still away from the unpowered level, which is exactly when
    // the next evaluation must report a change.
    bool alguna = false;
    for (int i = 1; i <= f.pines; ++i)
      if (f.tipos[i] == 'S' && banco.Lee(i) != f.altasSinAlimentacion) alguna = true;
    // Even attempts lift the ground pin and odd ones drop the supply pin, so each way is tried 20
    // times.
    if (intento % 2 == 0)
      banco.Pon(tierra, true);
    else
      banco.Pon(alimentacion, false);
    EXPECT_EQ(banco.Evalua(), alguna) << "intento " << intento;
    for (int i = 1; i <= f.pines; ++i)
      if (f.tipos[i] == 'S') {
        EXPECT_EQ(banco.Lee(i), f.altasSinAlimentacion) << "pin " << i;
      }
    // Once every output is at the unpowered level nothing more moves, so a repeat evaluation must
    // report false.
    EXPECT_FALSE(banco.Evalua());
  }
}

// A model writes only its output pins and its own state bits.
TEST_P(Familia, SoloEscribeSalidasYBitsDeEstado) {
  const Ficha& f = GetParam();
  const CircuitoElectronico& m = *ChipTTL(f.catalogo);
  std::mt19937 azar(f.catalogo + 1);
  for (int intento = 0; intento < 200; ++intento) {
    // Slots 1..pines hold pin levels and the state bits follow them; slot 0 and everything after
    // the state bits must come back untouched.
    bool niveles[64], antes[64];
    for (bool& n : niveles) n = azar() & 1;
    // Ground is high only on attempts 0, 5, 10 and so on (40 of 200), so the unpowered path is
    // also exercised.
    niveles[std::strchr(f.tipos, 'G') - f.tipos] = intento % 5 == 0;  // mostly powered
    niveles[std::strchr(f.tipos, 'V') - f.tipos] = true;
    std::memcpy(antes, niveles, sizeof niveles);
    m.Funcion(niveles);
    for (int i = 0; i < 64; ++i) {
      // For the 74298 (16 pins, 1 state bit), the writable slots are its 'S' pins and slot 17.
      const bool escribible =
          (i >= 1 && i <= f.pines && f.tipos[i] == 'S') || (i > f.pines && i <= f.pines + f.estados);
      if (!escribible) {
        EXPECT_EQ(niveles[i], antes[i]) << "entrada " << i;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Decodificadores, Familia, ::testing::ValuesIn(kFamilia),
                         [](const auto& info) { return "c" + std::to_string(info.param.parte); });

// Neighbouring codes, part numbers given in place of catalog codes, zero and a negative code must
// not yield any sheet row's model; a null result also passes.
TEST(Familia, CodigosAjenosNoDanModelo) {
  for (int codigo : {0, 7000, 7041, 7043, 7048, 7146, 7400, 7442, 74138, 7999, -7138}) {
    const CircuitoElectronico* m = ChipTTL(codigo);
    for (const Ficha& f : kFamilia) EXPECT_NE(m, ChipTTL(f.catalogo)) << codigo;
  }
}

}  // namespace
