// Every sequential model answers under its catalogue code with its part number,
// pin count, state-bit count and pin roles.
#include <gtest/gtest.h>

#include <string>

#include "brenvola/chips/familias/biestables.h"
#include "brenvola/chips/familias/contadores_asincronos.h"
#include "brenvola/chips/familias/contadores_sincronos.h"

namespace {

// Whether a model belongs to one family.
using Busqueda = bool (*)(const CircuitoElectronico*);

bool EsBiestable(const CircuitoElectronico* m) { return dynamic_cast<const ChipDeBiestables*>(m) != nullptr; }
bool EsContadorAsincrono(const CircuitoElectronico* m) { return dynamic_cast<const ChipDeContadores*>(m) != nullptr; }
bool EsContadorSincrono(const CircuitoElectronico* m) {
  return dynamic_cast<const ContadorConBorrado*>(m) != nullptr ||
         dynamic_cast<const ContadorReversible*>(m) != nullptr ||
         dynamic_cast<const ContadorDeUnReloj*>(m) != nullptr ||
         dynamic_cast<const ContadorDeDosRelojes*>(m) != nullptr;
}

struct Ficha {
  Busqueda familia;
  int catalogo;
  const CircuitoElectronico* instancia;
  long numeroDePieza;
  int pines;
  int estados;
  const char* tipos;
};

const Ficha kFichas[] = {
    {EsBiestable, 7073, &ci7473, 7473, 14, 0, " EEEVEEESSEGSSE"},
    {EsBiestable, 7074, &ci7474, 7474, 14, 2, " EEEESSGSSEEEEV"},
    {EsBiestable, 7076, &ci7476, 7476, 16, 2, " EEEEVEEEESSEGSSE"},
    {EsBiestable, 7107, &ci74107, 74107, 14, 2, " ESSESSGEEEEEEV"},
    {EsBiestable, 7109, &ci74109, 74109, 16, 2, " EEEEESSGSSEEEEEV"},
    {EsBiestable, 7112, &ci74112, 74112, 16, 2, " EEEESSSGSEEEEEEV"},
    {EsBiestable, 7113, &ci74113, 74113, 14, 2, " EEEESSGSSEEEEV"},
    {EsBiestable, 7114, &ci74114, 74114, 14, 1, " EEEESSGSSEEEEV"},
    {EsContadorAsincrono, 7090, &ci7490, 7490, 14, 2, " EEENVEESSGSSNE"},
    {EsContadorAsincrono, 7092, &ci7492, 7492, 14, 2, " ENNNVEESSGSSNE"},
    {EsContadorAsincrono, 7093, &ci7493, 7493, 14, 2, " EEENVNNSSGSSNE"},
    {EsContadorAsincrono, 7196, &ci74196, 74196, 14, 2, " ESEESEGESEESEV"},
    {EsContadorAsincrono, 7197, &ci74197, 74197, 14, 2, " ESEESEGESEESEV"},
    {EsContadorAsincrono, 7290, &ci74290, 74290, 14, 2, " ENESSNGSSEEEEV"},
    {EsContadorAsincrono, 7293, &ci74293, 74293, 14, 2, " NNNSSNGSSEEEEV"},
    {EsContadorAsincrono, 7390, &ci74390, 74390, 16, 4, " EESESSSGSSSESEEV"},
    {EsContadorAsincrono, 7393, &ci74393, 74393, 14, 2, " EESSSSGSSSSEEV"},
    {EsContadorAsincrono, 7490, &ci74490, 74490, 16, 2, " EESESSSGSSSESEEV"},
    {EsContadorSincrono, 7160, &ci74160, 74160, 16, 1, " EEEEEEEGEESSSSSV"},
    {EsContadorSincrono, 7161, &ci74161, 74161, 16, 1, " EEEEEEEGEESSSSSV"},
    {EsContadorSincrono, 7162, &ci74162, 74162, 16, 1, " EEEEEEEGEESSSSSV"},
    {EsContadorSincrono, 7163, &ci74163, 74163, 16, 1, " EEEEEEEGEESSSSSV"},
    {EsContadorSincrono, 7168, &ci74168, 74168, 16, 1, " EEEEEEEGEESSSSSV"},
    {EsContadorSincrono, 7169, &ci74169, 74169, 16, 1, " EEEEEEEGEESSSSSV"},
    {EsContadorSincrono, 7190, &ci74190, 74190, 16, 1, " ESSEESSGEEESSEEV"},
    {EsContadorSincrono, 7191, &ci74191, 74191, 16, 1, " ESSEESSEEEESSEEE"},
    {EsContadorSincrono, 7192, &ci74192, 74192, 16, 2, " ESSEESSGEEESSEEV"},
    {EsContadorSincrono, 7193, &ci74193, 74193, 16, 2, " ESSEESSGEEESSEEV"},
    {EsContadorSincrono, 7669, &ci74669, 74669, 16, 1, " EEEEEEEGEESSSSSV"},
};

TEST(CatalogoSecuencial, CadaCodigoDaSuModeloConSusDatos) {
  for (const Ficha& f : kFichas) {
    SCOPED_TRACE(f.catalogo);
    const CircuitoElectronico* m = ChipTTL(f.catalogo);
    ASSERT_EQ(m, f.instancia);
    EXPECT_TRUE(f.familia(m));
    EXPECT_EQ(m->Codigo(), f.numeroDePieza);
    EXPECT_EQ(m->NumeroDePines(), f.pines);
    EXPECT_EQ(m->NumeroDeEstados(), f.estados);
    EXPECT_EQ(std::string(m->TiposDePines()), f.tipos);
  }
}

TEST(CatalogoSecuencial, NingunaFamiliaRespondeCodigosAjenos) {
  const Busqueda familias[] = {EsBiestable, EsContadorAsincrono, EsContadorSincrono};
  // Part numbers are not catalogue codes, and no family answers for another's codes.
  for (int codigo : {0, 7000, 7001, 7075, 7400, 7473, 7476, 74160, 7165, 7194})
    for (Busqueda familia : familias) EXPECT_FALSE(familia(ChipTTL(codigo))) << codigo;
  for (const Ficha& f : kFichas)
    for (Busqueda familia : familias)
      if (familia != f.familia) {
        EXPECT_FALSE(familia(ChipTTL(f.catalogo))) << f.catalogo;
      }
}

}  // namespace
