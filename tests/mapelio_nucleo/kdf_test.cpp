/*
 * Checks the KDF text format of a Funcion. TextoKDF and EscribeKDF write seven CR LF lines byte
 * for byte. LeeCamposKDF pulls the raw fields out of any byte string, CompruebaKDF judges those
 * fields, and AplicaKDF loads them into a Funcion. On every bad input tested here, AplicaKDF
 * returns false and leaves the Funcion as it was. A fixture writes real files through
 * EscribeArchivo and LeeArchivo in a fresh temporary folder, and the Windows-1252 conversions used
 * for names and dates are checked on their own.
 */
#include "mapelio/nucleo/kdf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "plataforma/archivos.h"

namespace {

// Every line of the format ends in CR LF, the last one included.
std::string Linea(const std::string& s) { return s + "\r\n"; }

// A file as bytes; `tabla` is the text after "Tabla:".
std::string Archivo(const std::string& numVar, const std::string& nomVar, const std::string& tabla,
                    const std::string& crc) {
  // The header lines are copied as they stand, and numVar, nomVar, tabla and crc are not checked
  // here, so callers can build invalid files on purpose.
  return Linea("[Mapelio - KDF file]") + Linea("NO alterar este fichero, se perder\xE1n los datos") +
         Linea("Fecha/Hora:16/12/2026 10:11:12") + Linea("NumVar:" + numVar) + Linea("NomVar:" + nomVar) +
         Linea("Tabla:" + tabla) + Linea("CRC:" + crc);
}

// Differs from a default Funcion in count, one name and two entries, so a failed load that touched
// anything would show up in Iguales.
Funcion FuncionConOtrasCosas() {
  Funcion f;
  f.NumVar(5);
  f.NomVar(1, U'Z');
  f.Tabla(3, ENTRADA_UNO);
  f.Tabla(4, ENTRADA_X);
  return f;
}

// Compares only the three parts a KDF file carries: count, names and table.
bool Iguales(const Funcion& a, const Funcion& b) {
  return a.NumVar() == b.NumVar() && a.Nombres() == b.Nombres() && a.Tabla() == b.Tabla();
}

// The date is passed in so the output is reproducible; names are left at their defaults, which are
// written as abcdefgh.
TEST(KdfEscritura, ThreeVariableExampleByteForByte) {
  Funcion f;
  f.NumVar(3);
  // Every entry is set to zero first, because entries left undefined would be written as
  // underscores, as the next test shows.
  for (int m = 0; m < 8; ++m) f.Tabla(m, ENTRADA_CERO);
  for (int m : {0, 1, 2, 3, 5}) f.Tabla(m, ENTRADA_UNO);
  // Every checksum in these tests equals the sum, over the entries, of the index plus the digit
  // value, with non-digits counting zero: here 0+1+...+7 = 28 plus five ones gives 33, written
  // with a trailing S.
  const std::string esperado =
      "[Mapelio - KDF file]\r\n"
      "NO alterar este fichero, se perder\xE1n los datos\r\n"
      "Fecha/Hora:16/12/2026 10:11:12\r\n"
      "NumVar:3\r\n"
      "NomVar:abcdefgh\r\n"
      "Tabla:1,1,1,1,0,1,0,0\r\n"
      "CRC:33S\r\n";
  // The string writer and the stream writer must produce identical bytes.
  EXPECT_EQ(TextoKDF(f, "16/12/2026 10:11:12"), esperado);
  std::ostringstream os;
  EXPECT_TRUE(EscribeKDF(os, f, "16/12/2026 10:11:12"));
  EXPECT_EQ(os.str(), esperado);
}

// A default Funcion has four variables and sixteen undefined entries, and only three of them are
// set here.
TEST(KdfEscritura, UndefinedEntriesAreWrittenAsUnderscores) {
  Funcion f;
  f.Tabla(5, ENTRADA_UNO);
  f.Tabla(10, ENTRADA_UNO);
  f.Tabla(3, ENTRADA_X);
  const std::string texto = TextoKDF(f, "x");
  EXPECT_NE(texto.find("\r\nTabla:_,_,_,X,_,1,_,_,_,_,1,_,_,_,_,_\r\n"), std::string::npos);
  // 122 = 120 from the indices 0 to 15 plus the two ones; the X and the underscores add nothing.
  EXPECT_NE(texto.find("\r\nCRC:122S\r\n"), std::string::npos);

  // Reading it back: undefined entries come back as zeros, the don't care stays.
  Funcion g;
  // The preset count shows that the file's count replaces whatever the target held.
  g.NumVar(7);
  ASSERT_TRUE(AplicaKDF(LeeCamposKDF(texto), g));
  ASSERT_EQ(g.NumVar(), 4);
  for (int m = 0; m < 16; ++m) {
    const Entrada esperada = m == 5 || m == 10 ? ENTRADA_UNO : m == 3 ? ENTRADA_X : ENTRADA_CERO;
    EXPECT_EQ(g.Tabla(m), esperada) << m;
  }

  // A recovery copy keeps them undefined: the same function comes back.
  Funcion h;
  // With Indefinidas::SeConservan the underscores stay undefined, so the whole Funcion compares
  // equal to the one written.
  ASSERT_TRUE(AplicaKDF(LeeCamposKDF(texto), h, Indefinidas::SeConservan));
  EXPECT_EQ(h, f);
}

TEST(KdfEscritura, RoundTripKeepsCountNamesAndEntriesForEveryCount) {
  std::mt19937 gen(3);
  // Covers every count from three to eight. The names include a repeated digit, a dash and letters
  // outside ASCII, which come back in nomVar as UTF-8.
  for (int n = 3; n <= 8; ++n) {
    Funcion f;
    f.NumVar(n);
    const char32_t nombres[] = {U'x', U'\u00F1', U'Z', U'1', U'1', U'\u20AC', U'q', U'-'};
    for (int i = 1; i <= 8; ++i) f.NomVar(i, nombres[i - 1]);
    // U'7' is neither one, zero nor don't care, and it must survive the round trip as it stands.
    const Entrada tipos[] = {ENTRADA_UNO, ENTRADA_CERO, ENTRADA_X, U'7'};
    for (int m = 0; m < f.Minterms(); ++m) f.Tabla(m, tipos[gen() % 4]);
    const std::string texto = TextoKDF(f, "fecha");
    const CamposKDF c = LeeCamposKDF(texto);
    EXPECT_EQ(c.fechaHora, "fecha");
    EXPECT_EQ(c.nomVar, "x\xC3\xB1Z11\xE2\x82\xACq-");
    // Each entry is one character followed by a comma, the reader supplying the comma the writer
    // leaves off the last entry, hence twice the minterm count.
    EXPECT_EQ(c.tabla.size(), static_cast<std::size_t>(2 * f.Minterms())) << n;
    Funcion g;
    ASSERT_TRUE(AplicaKDF(c, g)) << n;
    EXPECT_TRUE(Iguales(f, g)) << n;
    // Writing the loaded function again must give the same bytes.
    EXPECT_EQ(TextoKDF(g, "fecha"), texto);
  }
}

// Keys are found anywhere in a line. Line ends may be CR LF, LF or CR alone, blank lines are
// skipped, the S on the checksum is optional, and the last line with a key wins.
TEST(KdfLectura, FieldsFromAnyOrderPositionAndLineEnd) {
  struct Caso {
    const char* nombre;
    std::string bytes;
  };
  const std::string tabla = "Tabla:1,1,1,1,0,1,0,0";
  const Caso casos[] = {
      {"crlf", "NumVar:3\r\nNomVar:abcdefgh\r\n" + tabla + "\r\nCRC:33S\r\n"},
      {"reordered", "CRC:33S\r\n" + tabla + "\r\nNomVar:abcdefgh\r\nNumVar:3"},
      {"text before keys", "xx NumVar:3\nzzNomVar:abcdefgh\nhello " + tabla + "\nsum CRC:33S\n"},
      {"cr only", "NumVar:3\rNomVar:abcdefgh\r" + tabla + "\rCRC:33S\r"},
      {"no S", "NumVar:3\nNomVar:abcdefgh\n" + tabla + "\nCRC:33\n"},
      {"later line wins", "NumVar:4\nNumVar:3\nNomVar:abcdefgh\n" + tabla + "\nCRC:1S\nCRC:33S\n"},
      {"blank lines", "\r\n\r\nNumVar:3\r\n\r\nNomVar:abcdefgh\r\n\n" + tabla + "\r\nCRC:33S"},
  };
  for (const auto& c : casos) {
    const CamposKDF campos = LeeCamposKDF(c.bytes);
    EXPECT_EQ(campos.numVar, "3") << c.nombre;
    EXPECT_EQ(campos.nomVar, "abcdefgh") << c.nombre;
    // The reader appends a comma after the last entry.
    EXPECT_EQ(campos.tabla, "1,1,1,1,0,1,0,0,") << c.nombre;
    EXPECT_EQ(campos.crc, "33") << c.nombre;
    Funcion f;
    EXPECT_TRUE(AplicaKDF(campos, f)) << c.nombre;
    EXPECT_EQ(f.NumVar(), 3) << c.nombre;
  }
}

// Values longer than their limit are cut: one character for NumVar (so 38 reads as 3), sixteen for
// names, fifteen for the checksum, fifty for the date, and 600 for the table before its added
// comma.
TEST(KdfLectura, LengthLimitsOfTheFields) {
  const std::string largo(1000, 'k');
  const CamposKDF c = LeeCamposKDF("NumVar:38\nNomVar:" + largo + "\nTabla:" + largo + "\nCRC:" + largo +
                                   "S\nFecha/Hora:" + largo + "\n");
  EXPECT_EQ(c.numVar, "3");
  EXPECT_EQ(c.nomVar.size(), 16u);
  EXPECT_EQ(c.tabla.size(), 601u);
  EXPECT_EQ(c.tabla.back(), ',');
  EXPECT_EQ(c.crc.size(), 15u);
  EXPECT_EQ(c.fechaHora.size(), 50u);
  // A fifteenth character "S" is removed.
  EXPECT_EQ(LeeCamposKDF("CRC:12345678901234S").crc, "12345678901234");
  // Missing keys give empty fields; the date keeps Windows-1252 letters as UTF-8.
  const CamposKDF vacio = LeeCamposKDF("Fecha/Hora:mi\xE9rcoles");
  // A missing key leaves its field empty rather than failing; rejecting it is left to the
  // validation step.
  EXPECT_EQ(vacio.numVar, "");
  EXPECT_EQ(vacio.tabla, "");
  EXPECT_EQ(vacio.fechaHora, "mi\xC3\xA9rcoles");
}

// CompruebaKDF takes the fields as LeeCamposKDF returns them: the table with its trailing comma,
// the checksum without the S. Validity needs NumVar from 3 to 8, exactly eight names counted as
// UTF-8 characters, exactly 2^n entries at every other character, and a numeric checksum equal to
// the recomputed sum.
TEST(KdfComprobacion, CompruebaKDF) {
  struct Caso {
    const char* nombre;
    const char *numVar, *nomVar, *tabla, *crc;
    bool valido;
  };
  const Caso casos[] = {
      {"valid", "3", "abcdefgh", "1,1,1,1,0,1,0,0,", "33", true},
      {"0 to X keeps the sum", "3", "abcdefgh", "1,1,1,1,X,1,0,0,", "33", true},
      {"0 to 1 breaks it", "3", "abcdefgh", "1,1,1,1,1,1,0,0,", "33", false},
      {"digit counts its value", "3", "abcdefgh", "1,1,1,1,0,1,0,9,", "42", true},
      {"separators not examined", "3", "abcdefgh", "1;1;1;1;0;1;0;0;", "33", true},
      {"NumVar 9", "9", "abcdefgh", "1,1,1,1,0,1,0,0,", "33", false},
      {"NumVar 2", "2", "abcdefgh", "1,1,1,1,", "10", false},
      {"NumVar not a number", "x", "abcdefgh", "1,1,1,1,0,1,0,0,", "33", false},
      {"NumVar empty", "", "abcdefgh", "1,1,1,1,0,1,0,0,", "33", false},
      {"seven names", "3", "abcdefg", "1,1,1,1,0,1,0,0,", "33", false},
      {"nine names", "3", "abcdefghi", "1,1,1,1,0,1,0,0,", "33", false},
      {"accented names are one character each", "3",
       "\xC3\xA1\xC3\xA9"
       "cdefgh",
       "1,1,1,1,0,1,0,0,", "33", true},
      {"entry too many", "3", "abcdefgh", "1,1,1,1,0,1,0,0,0,", "33", false},
      {"entry too few", "3", "abcdefgh", "1,1,1,1,0,1,0,", "33", false},
      {"checksum mismatch", "3", "abcdefgh", "1,1,1,1,0,1,0,0,", "34", false},
      {"checksum empty", "3", "abcdefgh", "1,1,1,1,0,1,0,0,", "", false},
      {"checksum not a number", "3", "abcdefgh", "1,1,1,1,0,1,0,0,", "3x3", false},
      {"checksum sign only", "3", "abcdefgh", "1,1,1,1,0,1,0,0,", "-", false},
      {"checksum huge", "3", "abcdefgh", "1,1,1,1,0,1,0,0,", "999999999999999", false},
  };
  // For instance, a 9 in place of the 0 at index 7 raises the sum from 33 to 42, while an X counts
  // as zero, like the 0 it replaces.
  for (const auto& c : casos) EXPECT_EQ(CompruebaKDF(c.numVar, c.nomVar, c.tabla, c.crc), c.valido) << c.nombre;
}

// Every malformed input must make AplicaKDF return false and leave the Funcion exactly as it was.
TEST(KdfComprobacion, BadFilesChangeNothing) {
  std::mt19937 gen(11);
  std::string basura(4096, '\0');
  for (auto& b : basura) b = static_cast<char>(gen());
  // 256 zeros; two of them joined make the 512 entries a nine-variable table would have.
  const std::string tabla8 = [] {
    std::string t;
    for (int m = 0; m < 256; ++m) t += m ? ",0" : "0";
    return t;
  }();
  struct Caso {
    const char* nombre;
    std::string bytes;
  };
  // In NumVar 9 the checksum 130816 is the sum of indices 0 to 511, so only the count rule rejects
  // it; the huge lines reach far past every field limit.
  const Caso casos[] = {
      {"empty", ""},
      {"binary garbage", basura},
      {"garbage with keys", basura + "NumVar:" + basura + "Tabla:\0\0\0" + basura + "CRC:" + basura},
      {"huge lines",
       std::string(2'000'000, 'x') + "\r\nNumVar:" + std::string(1'000'000, '3') + "\n" + std::string(1'000'000, '\r')},
      {"missing checksum",
       [] {
         const std::string a = Archivo("3", "abcdefgh", "1,1,1,1,0,1,0,0", "33S");
         // Cutting at CRC: drops only the checksum line and leaves everything else valid.
         return a.substr(0, a.find("CRC:"));
       }()},
      {"NumVar 9", Archivo("9", "abcdefgh", tabla8 + "," + tabla8, "130816S")},
      {"wrong names", Archivo("3", "abcdefg", "1,1,1,1,0,1,0,0", "33S")},
      {"wrong table length", Archivo("3", "abcdefgh", "1,1,1,1,0,1,0,0,1", "34S")},
      {"keys without values", "NumVar:\nNomVar:\nTabla:\nCRC:\nFecha/Hora:"},
      {"only keys names", "NumVarNomVarTablaCRC"},
  };
  for (const auto& c : casos) {
    // Built afresh for each case, so damage from one case cannot hide behind another.
    Funcion f = FuncionConOtrasCosas();
    const Funcion antes = f;
    EXPECT_FALSE(AplicaKDF(LeeCamposKDF(c.bytes), f)) << c.nombre;
    EXPECT_TRUE(Iguales(f, antes)) << c.nombre;
  }
}

TEST(KdfComprobacion, EightVariablesFitTheTableLimit) {
  Funcion f;
  f.NumVar(8);
  // Sets minterms 0, 3, 6, ..., 255.
  for (int m = 0; m < 256; m += 3) f.Tabla(m, ENTRADA_UNO);
  const std::string texto = TextoKDF(f, "");
  const auto p = texto.find("Tabla:");
  const auto fin = texto.find("\r\n", p);
  // Six characters skip Tabla:, and 256 entries plus 255 commas give 511, within the 600 the
  // reader keeps.
  EXPECT_EQ(fin - p - 6, 511u);
  Funcion g;
  ASSERT_TRUE(AplicaKDF(LeeCamposKDF(texto), g));
  EXPECT_EQ(g.NumVar(), 8);
  // 255 = 3 x 85 was set; 254 was not.
  EXPECT_EQ(g.Tabla(255), ENTRADA_UNO);
  EXPECT_EQ(g.Tabla(254), ENTRADA_CERO);
}

// Each of the eight bytes of the name field becomes one name through the Windows-1252 reading, and
// a space, a digit and a repeated letter are all accepted.
TEST(KdfComprobacion, NamesThatTheDialogWouldRefuseAreTakenAsTheyStand) {
  Funcion f;
  ASSERT_TRUE(AplicaKDF(LeeCamposKDF(Archivo("3",
                                             "aa3 \xF1\x80"
                                             "bc",
                                             "1,1,1,1,0,1,0,0", "33S")),
                        f));
  const char32_t esperados[] = {U'a', U'a', U'3', U' ', U'\u00F1', U'\u20AC', U'b', U'c'};
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(f.NomVar(i), esperados[i - 1]) << i;
}

TEST(KdfComprobacion, BlankEntryReadsAsUndefined) {
  Funcion f;
  // A blank entry counts zero in the checksum: 28 plus four ones gives 32.
  ASSERT_TRUE(AplicaKDF(LeeCamposKDF(Archivo("3", "abcdefgh", "1,1, ,1,0,1,0,0", "32S")), f));
  EXPECT_EQ(f.Tabla(2), ENTRADA_INDEFINIDA);
  EXPECT_EQ(f.Tabla(3), ENTRADA_UNO);
}

// Checks both directions on the same three characters followed by ASCII.
TEST(KdfCodificacion, Windows1252Conversions) {
  EXPECT_EQ(Cp1252AUtf8("\x80\xE1\xB7"
                        "a"),
            "\xE2\x82\xAC\xC3\xA1\xC2\xB7"
            "a");
  EXPECT_EQ(Utf8ACp1252("\xE2\x82\xAC\xC3\xA1\xC2\xB7"
                        "a"),
            "\x80\xE1\xB7"
            "a");
  EXPECT_EQ(Utf8ACp1252("\xE2\x88\x9E"), "?");  // no code in Windows-1252
  EXPECT_EQ(Utf8ACp1252("\xC3"), "\xC3");       // a stray byte stays itself
  // Every single byte must survive the trip to UTF-8 and back.
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    EXPECT_EQ(Utf8ACp1252(Cp1252AUtf8(byte)), byte) << b;
  }
}

// Each test gets its own folder under the system temporary directory, named from the run's random
// seed and the fixture's address, and removed with all its contents afterwards.
class KdfArchivo : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("kdf_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_F(KdfArchivo, SaveReplacesAndReadsBack) {
  // The file name carries non-ASCII bytes, and saving and reading must work with such a path.
  const std::string ruta = (dir_ / "f\xC3\xB3rmula.kdf").string();
  {
    // An existing file with other content must be replaced, not appended to.
    std::ofstream viejo(ruta);
    viejo << "old";
  }
  Funcion f = FuncionConOtrasCosas();
  // A plain load turns undefined entries into zeros, so they are zeroed first for Iguales to hold.
  for (int m = 0; m < f.Minterms(); ++m)
    if (f.Tabla(m) == ENTRADA_INDEFINIDA) f.Tabla(m, ENTRADA_CERO);
  ASSERT_TRUE(EscribeArchivo(ruta, TextoKDF(f, "ayer")));
  const ArchivoLeido leido = LeeArchivo(ruta, kTamanoMaximoKDF);
  ASSERT_EQ(leido.resultado, Lectura::Leido);
  const CamposKDF c = LeeCamposKDF(leido.bytes);
  EXPECT_EQ(c.fechaHora, "ayer");
  Funcion g;
  ASSERT_TRUE(AplicaKDF(c, g));
  EXPECT_TRUE(Iguales(f, g));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);  // no temporary left
}

TEST_F(KdfArchivo, FailuresAreReported) {
  // A missing file is reported as NoLegible.
  EXPECT_EQ(LeeArchivo((dir_ / "missing.kdf").string(), kTamanoMaximoKDF).resultado, Lectura::NoLegible);
  EXPECT_FALSE(EscribeArchivo((dir_ / "no" / "such" / "folder.kdf").string(), TextoKDF(Funcion(), "x")));
  EXPECT_FALSE(EscribeArchivo(dir_.string(), TextoKDF(Funcion(), "x")));  // a folder is in the way
  // The failed write must not have removed or replaced the folder.
  EXPECT_TRUE(std::filesystem::is_directory(dir_));
}

// Only the shape is checked, since the value depends on the clock.
TEST(KdfFecha, SystemDateTimeHasDateAndTime) {
  const std::string s = FechaHoraSistema();
  EXPECT_NE(s.find(' '), std::string::npos) << s;
  EXPECT_NE(s.find(':'), std::string::npos) << s;
}

}  // namespace
