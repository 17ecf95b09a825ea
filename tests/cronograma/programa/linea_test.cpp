// "brenvola circuito.txt --cronograma N ...": the timing diagram written from
// the command line, with no display, as the panel would export it.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/comun/programa_sin_pantalla.h"

namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary mode, so the '\r' of CRLF line ends stays in the text; a file
// that cannot be opened gives an empty string, so the searches below fail instead of crashing.
std::string Lee(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

const QString kContador = QStringLiteral(CARPETA_EJEMPLOS "/contador_binario.txt");

// Each test gets a fresh temporary folder, removed with the fixture, so output files never leak
// from one test into another.
class LineaDeOrdenes : public ::testing::Test {
 protected:
  // Path of a file named `nombre` inside this test's temporary folder.
  QString En(const char* nombre) const { return carpeta.filePath(QString::fromUtf8(nombre)); }
  QTemporaryDir carpeta;
};

TEST_F(LineaDeOrdenes, RecordsTheCounterAndWritesEveryFormat) {
  ASSERT_TRUE(carpeta.isValid());
  const prueba::Salida s = prueba::EjecutaSinPantalla(
      QStringLiteral(PROGRAMA),
      {kContador, QStringLiteral("--cronograma"), QStringLiteral("40"), QStringLiteral("--senal"),
       QStringLiteral("7493 patilla 11 (QD)"), QStringLiteral("--senal"), QStringLiteral("7493 patilla 8 (QC)"),
       QStringLiteral("--senal"), QStringLiteral("7493 patilla 9 (QB)"), QStringLiteral("--senal"),
       QStringLiteral("7493 patilla 12 (QA)"), QStringLiteral("--agrupa"), QStringLiteral("--vcd"), En("c.vcd"),
       QStringLiteral("--csv"), En("c.csv"), QStringLiteral("--png"), En("c.png")});
  // On a non-zero exit status the program's error output is shown, to explain the failure.
  ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
  const std::string vcd = Lee(En("c.vcd").toStdString());
  EXPECT_NE(vcd.find("$var wire 1 ! 7493_patilla_11_QD $end"), std::string::npos) << vcd;
  // `--agrupa` joins the four chosen signals into one 4-bit vector, declared after the four single
  // wires.
  EXPECT_NE(vcd.find("$var wire 4 % grupo $end"), std::string::npos);
  EXPECT_NE(vcd.find("#40\n"), std::string::npos);
  // A group value of b1111 means QD, QC, QB and QA were all high at some sample, that is, a count
  // of 15.
  EXPECT_NE(vcd.find("b1111 %"), std::string::npos);  // the count reached 15
  const std::string csv = Lee(En("c.csv").toStdString());
  // 42 lines: one header, one sample at switch-on and one per tick for the 40 ticks asked for.
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 42);  // header, switch-on, 40 ticks
  const QImage png(En("c.png"));
  EXPECT_FALSE(png.isNull());
  // The PNG must exist and be decoded by QImage; the width check only rules out an empty or
  // degenerate image.
  EXPECT_GT(png.width(), 400);
}

TEST_F(LineaDeOrdenes, WithoutSignalsTheWiredLedsAreRecorded) {
  ASSERT_TRUE(carpeta.isValid());
  const prueba::Salida s = prueba::EjecutaSinPantalla(
      QStringLiteral(PROGRAMA), {kContador, QStringLiteral("--cronograma"), QStringLiteral("4"),
                                 QStringLiteral("--csv"), En("leds.csv")});
  ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
  const std::string csv = Lee(En("leds.csv").toStdString());
  // Only the header is compared, cut at its first '\r'. With no `--senal`, the columns after
  // `muestra` and `causa` are the LEDs the circuit wires, here four.
  EXPECT_EQ(csv.substr(0, csv.find('\r')), "muestra,causa,Led 1,Led 2,Led 3,Led 4");
}

// Each case pairs a refused command line with text its error output must contain; every case must
// exit with status 1.
TEST_F(LineaDeOrdenes, RefusalsEndWithStatusOneAndSayWhy) {
  ASSERT_TRUE(carpeta.isValid());
  struct Caso {
    QStringList argumentos;
    const char* mensaje;
  } casos[] = {
      {{kContador, QStringLiteral("--cronograma"), QStringLiteral("5"), QStringLiteral("--senal"),
        QStringLiteral("Led 9"), QStringLiteral("--vcd"), En("x.vcd")},
       "ningún punto llamado «Led 9»"},
      {{kContador, QStringLiteral("--cronograma"), QStringLiteral("5")}, "--vcd, --csv o --png"},
      {{kContador, QStringLiteral("--cronograma"), QStringLiteral("muchos"), QStringLiteral("--vcd"), En("x.vcd")},
       "número de tics"},
      {{kContador, QStringLiteral("--cronograma"), QStringLiteral("5"), QStringLiteral("--senal"),
        QStringLiteral("Led 1"), QStringLiteral("--agrupa"), QStringLiteral("--vcd"), En("x.vcd")},
       "de 2 a 8"},
      {{En("no_existe.txt"), QStringLiteral("--cronograma"), QStringLiteral("5"), QStringLiteral("--vcd"),
        En("x.vcd")},
       "Error en la lectura del archivo."},
      // A folder cannot be replaced by the file.
      {{kContador, QStringLiteral("--cronograma"), QStringLiteral("5"), QStringLiteral("--vcd"), carpeta.path()},
       "no pudo ser almacenado"},
  };
  // SCOPED_TRACE adds the case's full argument list to any failure, so a failing case can be told
  // apart.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.argumentos.join(QLatin1Char(' ')).toStdString());
    const prueba::Salida s = prueba::EjecutaSinPantalla(QStringLiteral(PROGRAMA), c.argumentos);
    EXPECT_EQ(s.estado, 1);
    EXPECT_TRUE(s.errores.contains(QString::fromUtf8(c.mensaje))) << s.errores.toStdString();
  }
  // None of the refused runs may leave x.vcd behind, including the one whose output path is the
  // folder itself.
  EXPECT_FALSE(fs::exists(En("x.vcd").toStdString()));
}

// `--help` exits with status 0 and lists each option, with its argument, on standard output.
TEST_F(LineaDeOrdenes, HelpDescribesTheOptions) {
  const prueba::Salida s = prueba::EjecutaSinPantalla(QStringLiteral(PROGRAMA), {QStringLiteral("--help")});
  ASSERT_EQ(s.estado, 0);
  for (const char* opcion : {"--cronograma <N>", "--senal <nombre>", "--agrupa", "--vcd <archivo>", "--csv <archivo>",
                             "--png <archivo>"})
    EXPECT_TRUE(s.salida.contains(QString::fromUtf8(opcion))) << opcion;
}

}  // namespace
