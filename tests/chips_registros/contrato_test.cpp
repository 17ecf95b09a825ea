// What every model of these families owes its placed chip: identity, pin-type
// string, lookup by catalogue code, stability, unpowered outputs, and clock
// edges that are acted on once and tracked even without power.
#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "brenvola/chips/familias/aritmeticos.h"
#include "brenvola/chips/familias/cerrojos_registros.h"
#include "brenvola/chips/familias/desplazamiento.h"
#include "tests/comun/banco_de_chip.h"

namespace {

// How a model must treat its outputs when power is removed: either every output reads low, or
// every output keeps the level it had.
enum class SinEnergia { SalidasBajas, Conserva };

// Expected identity of one model: the catalogue code passed to ChipTTL, the part number Codigo
// must return, pin and state counts, and the exact pin-type string. It also holds the ground and
// supply pins given to the bench and the model's rule without power.
struct Ficha {
  int catalogo;
  const CircuitoElectronico* modelo;
  long parte;
  int pines;
  int estados;
  const char* tipos;
  int tierra;
  int alimentacion;
  SinEnergia sinEnergia;
};

// Each pin-type string starts with a placeholder at index 0, so index i describes pin i. catalogo
// and parte are distinct numbers, and both are checked.
const Ficha kFichas[] = {
    {7075, &ci7475, 7475, 16, 0, " SEEEVEESSSSGESSS", 12, 5, SinEnergia::SalidasBajas},
    {7077, &ci7477, 7477, 14, 0, " EEEVEENSSNGESS", 11, 4, SinEnergia::SalidasBajas},
    {7375, &ci74375, 74375, 16, 0, " ESSESSEGESSESSEV", 8, 16, SinEnergia::SalidasBajas},
    {7279, &ci74279, 74279, 16, 0, " EEESEESGSEEESEEV", 8, 16, SinEnergia::SalidasBajas},
    {7256, &ci74256, 74256, 16, 0, " EEESSSSGSSSSEEEV", 8, 16, SinEnergia::SalidasBajas},
    {7259, &ci74259, 74259, 16, 0, " EEESSSSGSSSSEEEV", 8, 16, SinEnergia::SalidasBajas},
    {7174, &ci74174, 74174, 16, 1, " ESEESESGESESEESV", 8, 16, SinEnergia::SalidasBajas},
    {7175, &ci74175, 74175, 16, 1, " ESSEESSGESSEESSV", 8, 16, SinEnergia::SalidasBajas},
    {7273, &ci74273, 74273, 20, 1, " ESEESSEESGESEESSEESV", 10, 20, SinEnergia::SalidasBajas},
    {7377, &ci74377, 74377, 20, 1, " ESEESSEESGESEESSEESV", 10, 20, SinEnergia::SalidasBajas},
    {7378, &ci74378, 74378, 16, 1, " ESEESESGESESEESV", 8, 16, SinEnergia::SalidasBajas},
    {7379, &ci74379, 74379, 16, 1, " ESSEESSGESSEESSV", 8, 16, SinEnergia::SalidasBajas},
    {7095, &ci7495, 7495, 14, 1, " EEEEEEGEESSSSV", 7, 14, SinEnergia::SalidasBajas},
    {7164, &ci74164, 74164, 14, 1, " EESSSSEEESSSSE", 7, 14, SinEnergia::SalidasBajas},
    {7165, &ci74165, 74165, 16, 9, " EEEEEESGSEEEEEEV", 8, 16, SinEnergia::SalidasBajas},
    {7166, &ci74166, 74166, 16, 9, " EEEEEEEEEEEESEEE", 8, 16, SinEnergia::SalidasBajas},
    {7194, &ci74194, 74194, 16, 1, " EEEEEEEGEEESSSSV", 8, 16, SinEnergia::Conserva},
    {7195, &ci74195, 74195, 16, 1, " EEEEEEEGEESSSSSV", 8, 16, SinEnergia::SalidasBajas},
    {7083, &ci7483, 7483, 16, 0, " ESEEESEESEEEESSE", 12, 5, SinEnergia::SalidasBajas},
    {7283, &ci74283, 74283, 16, 0, " SEESEEEGSSEESEEV", 8, 16, SinEnergia::SalidasBajas},
    {7085, &ci7485, 7485, 16, 0, " EEEESSSGEEEEEEEV", 8, 16, SinEnergia::SalidasBajas},
    {7181, &ci74181, 74181, 24, 0, " EEEEEEEESSSGSSSSSEEEEEEV", 12, 24, SinEnergia::SalidasBajas},
    {7280, &ci74280, 74280, 14, 0, " EENESSGEEEEEEV", 7, 14, SinEnergia::SalidasBajas},
    {7170, &ci74170, 74170, 16, 16, " EEEEESSGSSEEEEEV", 8, 16, SinEnergia::Conserva},
};

class Contrato : public ::testing::TestWithParam<Ficha> {};

void PrintTo(const Ficha& c, std::ostream* os) { *os << "c" << c.parte; }

std::string NombreDeFicha(const ::testing::TestParamInfo<Ficha>& info) {
  return "ci" + std::to_string(info.param.parte);
}

// Random levels on every pin that is not an output, except the power pins.
void EntradasAlAzar(BancoVigilado& z, std::mt19937& azar) {
  // Walks pins 1 through NumeroDePines. Each pin not typed 'S' and not a power pin gets one random
  // bit from the shared generator.
  const char* tipos = z.Modelo().TiposDePines();
  for (int i = 1; i <= z.Modelo().NumeroDePines(); ++i)
    if (tipos[i] != 'S' && i != z.Tierra() && i != z.Alimentacion()) z.Pon(i, azar() & 1u);
}

TEST_P(Contrato, SeIdentificaYSeEncuentraPorSuCodigoDeCatalogo) {
  const Ficha& f = GetParam();
  // Looking up the catalogue code must give back the very same model object, compared by address.
  EXPECT_EQ(ChipTTL(f.catalogo), f.modelo);
  EXPECT_EQ(f.modelo->Codigo(), f.parte);
  EXPECT_EQ(f.modelo->NumeroDePines(), f.pines);
  EXPECT_EQ(f.modelo->NumeroDeEstados(), f.estados);
  EXPECT_EQ(std::string(f.modelo->TiposDePines()), f.tipos);
}

TEST_P(Contrato, UnaSegundaEvaluacionSinCambiosNoInformaCambio) {
  const Ficha& f = GetParam();
  // Seeding with the part number keeps each chip's random sequence the same from run to run.
  std::mt19937 azar(f.parte);
  BancoVigilado z(*f.modelo, f.tierra, f.alimentacion);
  for (int ronda = 0; ronda < 200; ++ronda) {
    EntradasAlAzar(z, azar);
    z.Evalua();
    const std::string salidas = z.Salidas();
    // After outputs settle, evaluating again with the same inputs must neither report a change nor
    // alter any output.
    EXPECT_FALSE(z.Evalua()) << "round " << ronda;
    EXPECT_EQ(z.Salidas(), salidas) << "round " << ronda;
  }
}

TEST_P(Contrato, SinEnergiaSigueSuPropiaRegla) {
  const Ficha& f = GetParam();
  std::mt19937 azar(f.parte + 1);
  // One pass removes power with Apaga and the other with SinAlimentacion, and both passes must
  // obey the same rule.
  for (bool porTierra : {true, false}) {
    for (int ronda = 0; ronda < 50; ++ronda) {
      BancoVigilado z(*f.modelo, f.tierra, f.alimentacion);
      // Four random rounds give the registers some content, so a model that keeps its outputs has
      // levels worth keeping.
      for (int k = 0; k < 4; ++k) {  // some history, so that outputs hold something
        EntradasAlAzar(z, azar);
        z.Evalua();
      }
      const std::string antes = z.Salidas();
      if (porTierra)
        z.Apaga();
      else
        z.SinAlimentacion();
      EntradasAlAzar(z, azar);
      const bool cambio = z.Evalua();
      const std::string despues = z.Salidas();
      // Conserva requires the output string to be unchanged. Any other rule requires that no
      // output reads '1'.
      if (f.sinEnergia == SinEnergia::Conserva)
        EXPECT_EQ(despues, antes);
      else
        EXPECT_EQ(despues.find('1'), std::string::npos) << despues;
      // The value Evalua returns must match whether the output string actually changed.
      EXPECT_EQ(cambio, despues != antes) << antes << " -> " << despues;
      // A second unpowered evaluation with unchanged inputs must report nothing new.
      EXPECT_FALSE(z.Evalua()) << "unpowered twice";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Familias, Contrato, ::testing::ValuesIn(kFichas), NombreDeFicha);

TEST(Catalogo, CodigosAjenosNoDanModelo) {
  // None of these codes is a catalogue code in the table; this includes zero and a negative
  // number. Whatever ChipTTL gives for each one must differ from every model in the table.
  for (int codigo : {7001, 7400, 7475 + 1000, 74170, 7084, 7182, 0, -7075}) {
    const CircuitoElectronico* m = ChipTTL(codigo);
    for (const Ficha& f : kFichas) EXPECT_NE(m, f.modelo) << codigo;
  }
}

// --- clock edges ---------------------------------------------------------------------

struct Reloj {
  const CircuitoElectronico* modelo;
  int tierra;
  int alimentacion;
  int reloj;
  bool subida;                                       // acts on a rising edge (else falling)
  std::vector<std::pair<int, bool>> preparacion;     // levels that make an edge visible
  int dato;                                          // input whose level is taken in on the edge (set high, then low)
  std::function<bool(const BancoVigilado&)> tomado;  // did the register take the high level?
  bool tomaAlEncenderConRelojActivo;                 // first evaluation after reset with the clock at its active level
};

// Predicate that reads the level of an output pin.
std::function<bool(const BancoVigilado&)> PinAlto(int pin) {
  return [pin](const BancoVigilado& z) { return z.Lee(pin); };
}
// Predicate that reads an internal state of the model through Estado, for chips whose taken bit
// does not reach a pin.
std::function<bool(const BancoVigilado&)> EtapaAlta(int estado) {
  return [estado](const BancoVigilado& z) { return z.Estado(estado); };
}

// Each row's preparation levels leave the clock edge as the only thing that can take the data in.
// 7495 is the only row acting on a falling edge. 7495 and 74194 are the only rows that must not
// take the data on a first evaluation with the clock already active.
const Reloj kRelojes[] = {
    {&ci74174, 8, 16, 9, true, {{1, true}}, 3, PinAlto(2), true},
    {&ci74175, 8, 16, 9, true, {{1, true}}, 4, PinAlto(2), true},
    {&ci74273, 10, 20, 11, true, {{1, true}}, 3, PinAlto(2), true},
    {&ci74377, 10, 20, 11, true, {{1, false}}, 3, PinAlto(2), true},
    {&ci74378, 8, 16, 9, true, {{1, false}}, 3, PinAlto(2), true},
    {&ci74379, 8, 16, 9, true, {{1, false}}, 4, PinAlto(2), true},
    {&ci7495, 7, 14, 9, false, {{6, false}}, 1, PinAlto(13), false},
    {&ci74164, 7, 14, 8, true, {{9, true}, {2, true}}, 1, PinAlto(3), true},
    {&ci74165, 8, 16, 2, true, {{1, true}, {15, false}}, 10, EtapaAlta(2), true},
    {&ci74166, 8, 16, 7, true, {{9, true}, {6, false}, {15, true}}, 1, EtapaAlta(2), true},
    {&ci74194, 8, 16, 11, true, {{1, true}, {9, true}, {10, false}}, 2, PinAlto(15), false},
    {&ci74195, 8, 16, 10, true, {{1, true}, {9, true}, {2, true}}, 3, PinAlto(15), true},
};

class Flancos : public ::testing::TestWithParam<Reloj> {
 protected:
  // Builds a bench with the row's power pins, applies its preparation levels and drives the data
  // input high. The clock pin is left to each test.
  BancoVigilado Preparado() {
    const Reloj& r = GetParam();
    BancoVigilado z(*r.modelo, r.tierra, r.alimentacion);
    z.Pon(r.preparacion);
    z.Pon(r.dato, true);
    return z;
  }
};

void PrintTo(const Reloj& c, std::ostream* os) { *os << "c" << c.modelo->Codigo(); }

std::string NombreDeReloj(const ::testing::TestParamInfo<Reloj>& info) {
  return "ci" + std::to_string(info.param.modelo->Codigo());
}

TEST_P(Flancos, CadaFlancoSeAtiendeUnaSolaVez) {
  const Reloj& r = GetParam();
  BancoVigilado z = Preparado();
  // Sets the clock to its inactive level and evaluates twice, so the second evaluation sees no
  // edge. Nothing may have been taken yet.
  z.Pon(r.reloj, !r.subida);
  z.Evalua();
  z.Evalua();
  ASSERT_FALSE(r.tomado(z)) << "no edge yet";

  z.Pon(r.reloj, r.subida);
  z.Evalua();
  EXPECT_TRUE(r.tomado(z)) << "the edge is taken in the evaluation that sees it";

  // Data now goes low. If the same edge were handled again, the register would take the low level
  // and the predicate would turn false.
  z.Pon(r.dato, false);
  z.Evalua();
  z.Evalua();
  EXPECT_TRUE(r.tomado(z)) << "the same edge must not clock again";

  // Returning the clock to its inactive level is the opposite edge, and it must not clock the low
  // data in.
  z.Pon(r.reloj, !r.subida);
  z.Evalua();
  EXPECT_TRUE(r.tomado(z)) << "the opposite edge does not clock";
}

TEST_P(Flancos, UnFlancoSinEnergiaNoSeAtiendeAlVolverLaEnergia) {
  const Reloj& r = GetParam();
  BancoVigilado z = Preparado();
  // The clock is first held stable at its inactive level, then the active edge is applied and
  // evaluated while unpowered. After Enciende the clock stays active, so no new edge exists and
  // nothing may be taken.
  z.Pon(r.reloj, !r.subida);
  z.Evalua();
  z.Evalua();
  z.Apaga();
  z.Pon(r.reloj, r.subida);
  z.Evalua();
  z.Enciende();
  z.Evalua();
  EXPECT_FALSE(r.tomado(z));
}

TEST_P(Flancos, AlEncenderConElRelojActivo) {
  const Reloj& r = GetParam();
  BancoVigilado z = Preparado();
  // A fresh bench is evaluated for the first time with the clock already active. The row says
  // whether that counts as an edge.
  z.Pon(r.reloj, r.subida);
  z.Evalua();
  EXPECT_EQ(r.tomado(z), r.tomaAlEncenderConRelojActivo);
}

INSTANTIATE_TEST_SUITE_P(Registros, Flancos, ::testing::ValuesIn(kRelojes), NombreDeReloj);

}  // namespace
