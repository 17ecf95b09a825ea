// "Montar en Brenvola": enabled by Resolver, the roots offered with the tree's choice first,
// the limits said before anything is written, and the same file as the command line.
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <sstream>

#include "forma.h"
#include "mapelio/montaje/montaje.h"
#include "mapelio/montar.h"
#include "mapelio/nucleo/expresiones.h"
#include "mapelio/nucleo/kdf.h"
#include "mapelio/nucleo/minimizador.h"
#include "mapelio/nucleo/textos.h"
#include "plataforma/archivos.h"

class Montar : public FormaMapelio {
 protected:
  void Resuelve() {
    forma->sbHazlo->click();
    dialogos.llamadas.clear();
  }

  void SeleccionaRaiz(std::string_view raiz) {
    for (int i = 0; i < forma->tvSolu->topLevelItemCount(); ++i) {
      QTreeWidgetItem* item = forma->tvSolu->topLevelItem(i);
      if (forma->modelo.SolucionActual().ramas[static_cast<std::size_t>(i)].raiz == raiz) {
        forma->tvSolu->setCurrentItem(item);
        forma->tvSoluClick();
        return;
      }
    }
    ADD_FAILURE() << "no root " << raiz;
  }

  std::string Ruta(const char* nombre) const { return QFile::encodeName(dir.filePath(nombre)).toStdString(); }

  QTemporaryDir dir;
};

TEST_F(Montar, SoloTrasResolverYHastaElSiguienteCambio) {
  EXPECT_FALSE(forma->sbMontar->isEnabled());
  EntraEjemploEnMapa();
  EXPECT_FALSE(forma->sbMontar->isEnabled());
  Resuelve();
  EXPECT_TRUE(forma->sbMontar->isEnabled());
  forma->LockClick();  // the closed padlock: editing again
  ClickMinterm(3);
  EXPECT_FALSE(forma->sbMontar->isEnabled());
  // Asked anyway (the menu stays in reach of a shortcut): refused with Resolver's advice.
  EXPECT_FALSE(forma->MontaEnBrenvola(std::string(RAIZ_KARNAUGH)));
  ASSERT_EQ(Mensajes().size(), 1u);
  EXPECT_EQ(Mensajes()[0], "Pueden haberse realizado cambios en datos, pulse Resolver antes de montar");
}

TEST_F(Montar, ElMenuOfreceLasRaicesConLaElegidaPorDefecto) {
  EntraEjemploEnMapa();
  Resuelve();
  EXPECT_EQ(forma->RaizParaMontar(), RAIZ_KARNAUGH);
  SeleccionaRaiz(RAIZ_MINIMA_POS);
  EXPECT_EQ(forma->RaizParaMontar(), RAIZ_MINIMA_POS);
  // A list of terms, not an expression: the default goes back to "Karnaugh".
  SeleccionaRaiz(RAIZ_PRIMOS);
  EXPECT_EQ(forma->RaizParaMontar(), RAIZ_KARNAUGH);

  SeleccionaRaiz(RAIZ_MINIMA_SOP);
  forma->sbMontar->click();
  QStringList textos;
  for (QAction* a : forma->menuMontar->actions()) textos << a->text();
  EXPECT_EQ(textos, QStringList({"S.O.P. MinTerm", "P.O.S. MaxTerm", "Karnaugh", "Mínima S.O.P.", "Mínima P.O.S.",
                                 "NAND (Karnaugh con puertas NAND)"}));
  ASSERT_NE(forma->menuMontar->defaultAction(), nullptr);
  EXPECT_EQ(forma->menuMontar->defaultAction()->text(), "Mínima S.O.P.");
  forma->menuMontar->close();
}

TEST_F(Montar, GuardaElMismoCircuitoQueLaLineaDeOrdenes) {
  ASSERT_TRUE(dir.isValid());
  EntraEjemploEnMapa();
  // Resolver with the command line's source: every root, "Karnaugh" and its NAND form too, must
  // give the same file. The map's example has ties in its search (three pairs of four ones to
  // start from), so a command line that solved with the clock would write other terms, or the
  // same in another order, in about half of its runs.
  forma->azarDeResolver = FuenteAzarFija();
  Resuelve();
  ASSERT_TRUE(EscribeArchivo(Ruta("f.kdf"), TextoKDF(forma->funcion(), "1/1/2026 0:00:00")));
  const std::vector<std::string> raices = montaje::RaicesMontables(forma->modelo.SolucionActual());
  ASSERT_EQ(raices.size(), 6u);
  for (const std::string& raiz : raices) {
    SCOPED_TRACE(raiz);
    dialogos.llamadas.clear();
    dialogos.archivos.push_back(Ruta("boton"));  // the extension is added
    ASSERT_TRUE(forma->MontaEnBrenvola(raiz));
    ASSERT_EQ(dialogos.llamadas.size(), 1u);
    EXPECT_EQ(dialogos.llamadas[0].tipo, DialogosDePrueba::Tipo::Guardar);
    EXPECT_EQ(dialogos.llamadas[0].titulo, "Montar en Brenvola");
    const ArchivoLeido boton = LeeArchivo(Ruta("boton.txt"), 1 << 20);
    ASSERT_EQ(boton.resultado, Lectura::Leido);
    EXPECT_EQ(boton.bytes.rfind("Version 0.9.7", 0), 0u);

    // Run after run, the command line writes that file.
    for (int vez = 0; vez < 8; ++vez) {
      std::ostringstream errores;
      ASSERT_EQ(MontaDesdeOrdenes(Ruta("f.kdf"), raiz, Ruta("ordenes.txt"), errores), 0) << errores.str();
      const ArchivoLeido ordenes = LeeArchivo(Ruta("ordenes.txt"), 1 << 20);
      ASSERT_EQ(ordenes.bytes, boton.bytes) << "run " << vez;
    }
  }
}

TEST_F(Montar, UnaFuncionQueNoCabeLoDiceYNoEscribeNada) {
  ASSERT_TRUE(dir.isValid());
  // Parity of six variables: 32 products of six literals, more chips than the table holds.
  Funcion f;
  f.NumVar(6);
  for (int m = 0; m < 64; ++m) f.Tabla(m, __builtin_popcount(static_cast<unsigned>(m)) % 2 ? ENTRADA_UNO : ENTRADA_CERO);
  ASSERT_TRUE(EscribeArchivo(Ruta("paridad.kdf"), TextoKDF(f, "1/1/2026 0:00:00")));
  ASSERT_TRUE(forma->AbreKDF(Ruta("paridad.kdf")));
  Resuelve();
  dialogos.archivos.push_back(Ruta("no.txt"));
  EXPECT_FALSE(forma->MontaEnBrenvola(std::string(RAIZ_KARNAUGH)));
  ASSERT_EQ(dialogos.llamadas.size(), 1u);  // the message only: no file dialog
  const std::string& texto = dialogos.llamadas[0].texto;
  EXPECT_EQ(texto.rfind("El montaje necesita ", 0), 0u) << texto;
  EXPECT_NE(texto.find(" circuitos integrados; caben 28 en la mesa"), std::string::npos) << texto;
  EXPECT_FALSE(QFile::exists(dir.filePath("no.txt")));

  // The command line says the same and writes nothing either.
  std::ostringstream errores;
  EXPECT_EQ(MontaDesdeOrdenes(Ruta("paridad.kdf"), "Karnaugh", Ruta("no.txt"), errores), 1);
  EXPECT_EQ(errores.str(), texto + "\n");
  EXPECT_FALSE(QFile::exists(dir.filePath("no.txt")));
}

TEST(MontarDesdeOrdenes, FicherosYRaicesQueNoSirven) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string kdf = QFile::encodeName(dir.filePath("f.kdf")).toStdString();
  const std::string salida = QFile::encodeName(dir.filePath("c.txt")).toStdString();
  Funcion f;
  f.NumVar(3);
  for (int m = 0; m < 8; ++m) f.Tabla(m, m % 3 == 0 ? ENTRADA_UNO : ENTRADA_CERO);
  ASSERT_TRUE(EscribeArchivo(kdf, TextoKDF(f, "1/1/2026 0:00:00")));
  const struct {
    std::string archivo, raiz, mensaje;
  } casos[] = {
      {kdf + ".no", "Karnaugh", "No se ha podido leer el fichero " + kdf + ".no\n"},
      {salida, "Karnaugh", "Error, fichero alterado o no del tipo KDF\n"},
      {kdf, "Implicantes primos",
       "No hay ninguna solución \"Implicantes primos\" que montar; las soluciones son: \"S.O.P. MinTerm\" "
       "\"P.O.S. MaxTerm\" \"Karnaugh\" \"Mínima S.O.P.\" \"Mínima P.O.S.\" \"NAND\"\n"},
  };
  ASSERT_TRUE(EscribeArchivo(salida, "Version 0.9.7\n"));
  for (const auto& c : casos) {
    std::ostringstream errores;
    EXPECT_EQ(MontaDesdeOrdenes(c.archivo, c.raiz, salida, errores), 1) << c.raiz;
    EXPECT_EQ(errores.str(), c.mensaje);
    EXPECT_EQ(LeeArchivo(salida, 100).bytes, "Version 0.9.7\n") << "the old file stays";
  }
  // Names are matched without regard to case.
  std::ostringstream errores;
  EXPECT_EQ(MontaDesdeOrdenes(kdf, "nand", salida, errores), 0) << errores.str();
  EXPECT_EQ(LeeArchivo(salida, 1 << 20).bytes.rfind("Version 0.9.7\n", 0), 0u);
}
