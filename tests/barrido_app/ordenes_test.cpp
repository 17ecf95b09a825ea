// The truth table and the check from the command line: the same answers as
// the dialogs, and the exit status a grading script relies on.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "brenvola/app/linea_de_ordenes.h"
#include "brenvola/mesa/tabla_de_verdad.h"
#include "mapelio/nucleo/kdf.h"

namespace {

// Runs the command-line truth-table and check functions on the examples and on files written into
// a temporary folder, reading their output, error text and returned status, then starts the built
// program with no display and expects the same answers. Tabla and Comprueba call
// EscribeTablaDeVerdad and CompruebaConFuncion with string streams; Programa runs the executable
// through QProcess. The statuses are kSalidaCorrecta, kSalidaDifiere and kSalidaSinRespuesta, and
// the process test expects exit codes 0, 1 and 2 for the same kinds of case.
std::string Ejemplo(const char* nombre) { return std::string(CARPETA_EJEMPLOS) + "/brenvola/" + nombre; }

class Ordenes : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(carpeta.isValid()); }

  // A KDF file of three variables with these entries.
  std::string Kdf(const char* nombre, std::u32string entradas) {
    Funcion f;
    f.NumVar(3);
    // Entries go in minterm order with a as the highest bit, so U"00000011" is a AND b and
    // U"00111111" is a OR b.
    for (int m = 0; m < 8; ++m) f.Tabla(m, entradas[static_cast<std::size_t>(m)]);
    return Escribe(nombre, TextoKDF(f, "17/12/2026 10:00:00"));
  }
  std::string Escribe(const char* nombre, const std::string& bytes) {
    const std::string ruta = carpeta.filePath(QString::fromUtf8(nombre)).toStdString();
    // Binary mode writes the bytes as given, so the \r\n line ends of the broken KDF stay as they
    // are.
    std::ofstream(ruta, std::ios::binary) << bytes;
    return ruta;
  }

  QTemporaryDir carpeta;
};

struct Respuesta {
  // -1 means no answer: the default when the program did not finish, and the value used when it
  // did not exit normally.
  int estado = -1;
  std::string salida, errores;
};

Respuesta Tabla(const std::string& circuito) {
  std::ostringstream s, e;
  // Output and errors go to separate streams, so a test can require that a failure writes nothing
  // to output.
  const int estado = EscribeTablaDeVerdad(circuito, s, e);
  return {estado, s.str(), e.str()};
}

Respuesta Comprueba(const std::string& circuito, const std::string& kdf) {
  std::ostringstream s, e;
  const int estado = CompruebaConFuncion(circuito, kdf, s, e);
  return {estado, s.str(), e.str()};
}

// The program itself, with no display at all.
Respuesta Programa(const QStringList& argumentos) {
  QProcess p;
  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  // All three are removed, so the environment names no windowing platform for the child process.
  entorno.remove(QStringLiteral("DISPLAY"));
  entorno.remove(QStringLiteral("WAYLAND_DISPLAY"));
  entorno.remove(QStringLiteral("QT_QPA_PLATFORM"));
  p.setProcessEnvironment(entorno);
  p.start(QStringLiteral(PROGRAMA_BRENVOLA), argumentos);
  // A run longer than a minute returns the default Respuesta, whose -1 status fails every
  // expectation.
  if (!p.waitForFinished(60000)) return {};
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput().toStdString(),
          p.readAllStandardError().toStdString()};
}

// Counts newline characters, so a last line without one is not counted.
int Lineas(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

TEST_F(Ordenes, TablaDelSumador) {
  const Respuesta r = Tabla(Ejemplo("sumador.txt"));
  EXPECT_EQ(r.estado, kSalidaCorrecta);
  // Eight inputs give 2^8 = 256 rows, plus the header line: 257.
  EXPECT_EQ(Lineas(r.salida), 257);
  // The header: the eight input names, a bar, then the five LED names.
  EXPECT_EQ(r.salida.substr(0, r.salida.find('\n')), " a b c d e f g h | L1 L2 L3 L4 L5");
  // 1111 + 1111 = 11110: every sum LED but the first, and the carry.
  EXPECT_NE(r.salida.find(" 1 1 1 1 1 1 1 1 |  0  1  1  1  1\n"), std::string::npos);
}

TEST_F(Ordenes, TablaDeUnCircuitoConMemoria) {
  const Respuesta r = Tabla(Ejemplo("biestable.txt"));
  // A circuit with memory has no single table, so the status says it differs and the output starts
  // with the memory text.
  EXPECT_EQ(r.estado, kSalidaDifiere);
  EXPECT_EQ(r.salida.rfind(kTextoMemoria, 0), 0u);
}

TEST_F(Ordenes, ComprobacionDeLaAnd) {
  const Respuesta ab = Comprueba(Ejemplo("compuerta_and.txt"), Kdf("ab.kdf", U"00000011"));
  EXPECT_EQ(ab.estado, kSalidaCorrecta);
  EXPECT_EQ(ab.salida, "Correcto: las 8 combinaciones definidas coinciden\n");
  const Respuesta o = Comprueba(Ejemplo("compuerta_and.txt"), Kdf("o.kdf", U"00111111"));
  EXPECT_EQ(o.estado, kSalidaDifiere);
  // Each differing row gives a b c, then the expected and obtained values right-aligned under
  // their headers, in minterm order.
  EXPECT_EQ(o.salida,
            "La mesa difiere de la función en 4 combinaciones:\n"
            " a b c | esperado obtenido\n"
            " 0 1 0 |        1        0\n"
            " 0 1 1 |        1        0\n"
            " 1 0 0 |        1        0\n"
            " 1 0 1 |        1        0\n");
}

TEST_F(Ordenes, ArchivosQueNoSirvenDanEstadoDos) {
  const std::string ab = Kdf("ab.kdf", U"00000011");
  // Each pair below has one file that cannot be used; every pair must give the no-answer status,
  // nothing on output and a message on errors.
  const std::string danado = Escribe("danado.txt", "Version 0.9.7\n3\n 4 10 175");
  const std::string version = Escribe("version.txt", "Version 0.9.6\n0\n");
  const std::string kdfDanado = Escribe("danado.kdf", "NumVar:3\r\nTabla:0,0\r\n");
  const std::string falta = carpeta.filePath(QStringLiteral("no_existe.txt")).toStdString();
  const std::string sinTableros = Escribe("vacio.txt", "Version 0.9.7\n2\n 4 10 175 77 128 0 1\n 5 80 400 206 81 2 2\n 0\n0\n0\n");
  for (const auto& [circuito, kdf] : std::vector<std::pair<std::string, std::string>>{
           {danado, ab}, {version, ab}, {falta, ab}, {Ejemplo("compuerta_and.txt"), kdfDanado},
           {Ejemplo("compuerta_and.txt"), falta}, {sinTableros, ab}}) {
    // Names the pair in the failure report when an expectation inside the loop fails.
    SCOPED_TRACE(circuito + " " + kdf);
    const Respuesta r = Comprueba(circuito, kdf);
    EXPECT_EQ(r.estado, kSalidaSinRespuesta);
    EXPECT_TRUE(r.salida.empty());
    EXPECT_FALSE(r.errores.empty());
  }
  // The same circuit files through the table command.
  for (const std::string& circuito : {danado, version, falta, sinTableros}) {
    const Respuesta r = Tabla(circuito);
    EXPECT_EQ(r.estado, kSalidaSinRespuesta) << circuito;
    EXPECT_FALSE(r.errores.empty());
  }
}

TEST_F(Ordenes, ElProgramaDaLasMismasRespuestasSinPantalla) {
  const QString and_ = QString::fromStdString(Ejemplo("compuerta_and.txt"));
  const QString ab = QString::fromStdString(Kdf("ab.kdf", U"00000011"));
  const QString o = QString::fromStdString(Kdf("o.kdf", U"00111111"));
  const QString danado = QString::fromStdString(Escribe("danado.txt", "Version 0.9.7\n1\n"));
  // Expected output comes from the in-process functions, so the program must write exactly what
  // they write; both --comprobar-con FILE and --comprobar-con=FILE are used.
  struct Caso {
    QStringList argumentos;
    int estado;
    std::string salida;  // what the function in the program writes, when known
  } casos[] = {
      {{"--comprobar-con", ab, and_}, 0, Comprueba(and_.toStdString(), ab.toStdString()).salida},
      {{"--comprobar-con", o, and_}, 1, Comprueba(and_.toStdString(), o.toStdString()).salida},
      {{"--comprobar-con=" + ab, danado}, 2, ""},
      {{"--tabla", QString::fromStdString(Ejemplo("sumador.txt"))}, 0, Tabla(Ejemplo("sumador.txt")).salida},
      {{"--tabla", QString::fromStdString(Ejemplo("biestable.txt"))}, 1, Tabla(Ejemplo("biestable.txt")).salida},
      {{"--tabla", danado}, 2, ""},
      // A command line that asks for a check but names no circuit.
      {{"--comprobar-con", ab}, 2, ""},
      {{"--tabla", and_, and_}, 2, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.argumentos.join(' ').toStdString());
    const Respuesta r = Programa(c.argumentos);
    EXPECT_EQ(r.estado, c.estado) << r.errores;
    EXPECT_EQ(r.salida, c.salida);
    // Status 2 cases must explain themselves on the error stream.
    if (c.estado == 2) {
      EXPECT_FALSE(r.errores.empty());
    }
  }
}

}  // namespace
