// Saving and opening KDF files through the hooked file dialogs.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "forma.h"

namespace {

// Returns an empty array when the file cannot be opened, so a missing file fails the content
// checks that follow instead of stopping the test.
QByteArray Lee(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// An ASSERT inside a void helper returns only from the helper, so the calling test keeps running
// but is marked failed when the file cannot be opened.
void Escribe(const QString& ruta, const QByteArray& bytes) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

}  // namespace

class ArchivosKDF : public FormaMapelio {
 protected:
  // The base SetUp must run first so that the form and the dialog hooks exist; the temporary
  // folder is checked because every path in these tests is built inside it.
  void SetUp() override {
    FormaMapelio::SetUp();
    ASSERT_TRUE(carpeta.isValid());
  }
  QString Ruta(const char* nombre) const { return carpeta.filePath(QString::fromLatin1(nombre)); }

  // Ones at 5 and 10, a don't care at 3, the rest undefined.
  void EntraFuncionDeEjemplo() {
    // Minterms 5 and 10 are clicked before rbPonX is checked; rbPon1 is checked again at the end
    // so that later clicks in a test do not write don't cares.
    ClickMinterm(5);
    ClickMinterm(10);
    forma->rbPonX->setChecked(true);
    ClickMinterm(3);
    forma->rbPon1->setChecked(true);
  }

  QTemporaryDir carpeta;
};

TEST_F(ArchivosKDF, GuardaConElDialogoQueConfirmaElReemplazo) {
  EntraFuncionDeEjemplo();
  // The changed flag is cleared beforehand, and the check after saving expects it still to be
  // false.
  forma->modelo.DatosCambiados(false);
  // Each queued path answers one file dialog, in order; with the queue empty, a click behaves as a
  // cancelled dialog.
  dialogos.archivos.push_back(Ruta("uno.kdf").toStdString());
  forma->sbSalvar->click();

  ASSERT_EQ(dialogos.llamadas.size(), 1u);
  const auto& peticion = dialogos.llamadas[0].peticion;
  EXPECT_EQ(dialogos.llamadas[0].tipo, DialogosDePrueba::Tipo::Guardar);
  EXPECT_EQ(peticion.titulo, "Salvar como...");
  ASSERT_EQ(peticion.filtros.size(), 1u);
  EXPECT_EQ(peticion.filtros[0].descripcion, "Fichero kdf (*.kdf)");
  EXPECT_EQ(peticion.filtros[0].patron, "*.kdf");
  EXPECT_EQ(peticion.extensionPorDefecto, "kdf");
  EXPECT_TRUE(peticion.confirmarReemplazo);

  const QByteArray texto = Lee(Ruta("uno.kdf"));
  EXPECT_TRUE(texto.startsWith("[Mapelio - KDF file]\r\n"));
  // The table lists the 16 entries in minterm order: X at index 3, 1 at 5 and 10, and _ for
  // undefined. Every line ends in CRLF.
  EXPECT_TRUE(
      texto.contains("\r\nNumVar:4\r\nNomVar:abcdefgh\r\nTabla:_,_,_,X,_,1,_,_,_,_,1,_,_,_,_,_\r\nCRC:122S\r\n"));
  EXPECT_FALSE(forma->modelo.DatosCambiados());
  EXPECT_TRUE(Mensajes().empty());
  // No temporary file is left beside it.
  EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files), QStringList{"uno.kdf"});
}

TEST_F(ArchivosKDF, CancelarNoEscribeNada) {
  // No answer is queued, so both dialogs act as cancelled and the four-variable function is left
  // as it was.
  forma->sbSalvar->click();
  forma->sbAbrir->click();
  EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files).size(), 0);
  EXPECT_TRUE(Mensajes().empty());
  EXPECT_EQ(forma->funcion().NumVar(), 4);
}

TEST_F(ArchivosKDF, FalloAlGuardarSeAvisaYElFicheroAnteriorSigue) {
  // A folder in the way of the final name makes the replacing step fail.
  ASSERT_TRUE(QDir(carpeta.path()).mkdir(QStringLiteral("ocupado.kdf")));
  dialogos.archivos.push_back(Ruta("ocupado.kdf").toStdString());
  // The second answer names a file inside folders that do not exist, so this save fails too, and a
  // message is expected for each failure.
  dialogos.archivos.push_back(Ruta("no/existe/x.kdf").toStdString());
  forma->sbSalvar->click();
  forma->sbSalvar->click();
  const auto m = Mensajes();
  ASSERT_EQ(m.size(), 2u);
  // A result of 0 from rfind with position 0 is a starts-with test.
  EXPECT_EQ(m[0].rfind("No se ha podido guardar el fichero ", 0), 0u) << m[0];
  EXPECT_EQ(m[1].rfind("No se ha podido guardar el fichero ", 0), 0u) << m[1];
  EXPECT_TRUE(QFileInfo(Ruta("ocupado.kdf")).isDir());
  EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files).size(), 0);
}

TEST_F(ArchivosKDF, AbreLoGuardadoConIndefinidosComoCeros) {
  EntraFuncionDeEjemplo();
  dialogos.archivos.push_back(Ruta("f.kdf").toStdString());
  forma->sbSalvar->click();
  // The count goes from four to six, so the later checks can show that opening the file sets it
  // back to the file's four.
  forma->udUno->Arriba()->click();
  forma->udUno->Arriba()->click();  // six variables
  ASSERT_EQ(forma->funcion().NumVar(), 6);
  forma->modelo.DatosCambiados(false);

  dialogos.archivos.push_back(Ruta("f.kdf").toStdString());
  forma->sbAbrir->click();

  ASSERT_GE(dialogos.llamadas.size(), 2u);
  // The open request is expected second to last, because one more call is recorded after it.
  const auto& abrir = dialogos.llamadas[dialogos.llamadas.size() - 2];
  EXPECT_EQ(abrir.tipo, DialogosDePrueba::Tipo::Abrir);
  EXPECT_EQ(abrir.peticion.titulo, "Abrir datos...");
  ASSERT_EQ(abrir.peticion.filtros.size(), 1u);
  EXPECT_EQ(abrir.peticion.filtros[0].descripcion, "Fichero KDF (*.kdf)");
  const auto m = Mensajes();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].rfind("Fichero salvado el dia y hora siguiente: ", 0), 0u) << m[0];
  // The message must carry the saved date and time after its fixed prefix.
  EXPECT_GT(m[0].size(), std::string("Fichero salvado el dia y hora siguiente: ").size());

  EXPECT_EQ(forma->funcion().NumVar(), 4);
  EXPECT_EQ(forma->lblNumVar->text(), "4");
  EXPECT_EQ(forma->udUno->Position(), 4);
  EXPECT_EQ(forma->pBar->maximum(), 128);
  // The table has 16 minterm rows plus one more row.
  EXPECT_EQ(forma->sgVerdad->RowCount(), 17);
  // Loading sets the changed flag, which was cleared just before opening.
  EXPECT_TRUE(forma->modelo.DatosCambiados());
  for (int m2 = 0; m2 < 16; ++m2) {
    // Entries left undefined in the file (_) come back as 0, and the output column prefixes two
    // spaces.
    const QString esperado = m2 == 5 || m2 == 10 ? "1" : m2 == 3 ? "X" : "0";
    EXPECT_EQ(Mapa(m2), esperado) << m2;
    EXPECT_EQ(Salida(m2), "  " + esperado) << m2;
  }
}

TEST_F(ArchivosKDF, FicheroAlteradoSeRechazaSinCambiarNada) {
  const QByteArray bueno =
      "[Mapelio - KDF file]\r\nNO alterar\r\nFecha/Hora:1/1/2020 10:00:00\r\nNumVar:3\r\nNomVar:xyzdefgh\r\n"
      "Tabla:1,1,1,1,0,1,0,0\r\nCRC:33S\r\n";
  struct Caso {
    const char* nombre;
    QByteArray bytes;
    bool valido;
  };
  // Each altered case changes one field of the valid file; removing "CRC:33S" leaves an empty last
  // line.
  const Caso casos[] = {
      {"bueno", bueno, true},
      {"una entrada cambiada", QByteArray(bueno).replace("Tabla:1,1,1,1,0,1,0,0", "Tabla:1,1,1,1,1,1,0,0"), false},
      {"nueve variables", QByteArray(bueno).replace("NumVar:3", "NumVar:9"), false},
      {"siete nombres", QByteArray(bueno).replace("xyzdefgh", "xyzdefg"), false},
      {"sin CRC", QByteArray(bueno).replace("CRC:33S", ""), false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Minterm 15 is set before each case so that a rejected file can be seen to leave the map
    // untouched.
    ClickMinterm(15);
    // Earlier dialog calls are cleared so that each case checks exactly one message of its own.
    dialogos.llamadas.clear();
    forma->modelo.DatosCambiados(false);
    Escribe(Ruta("c.kdf"), c.bytes);
    dialogos.archivos.push_back(Ruta("c.kdf").toStdString());
    forma->sbAbrir->click();
    const auto m = Mensajes();
    ASSERT_EQ(m.size(), 1u);
    if (c.valido) {
      EXPECT_EQ(m[0], "Fichero salvado el dia y hora siguiente: 1/1/2020 10:00:00");
      EXPECT_EQ(forma->funcion().NumVar(), 3);
      EXPECT_EQ(forma->lblTag1->text(), "x");
      EXPECT_EQ(forma->sgVerdad->Cells(3, 0), " z");
      EXPECT_EQ(Mapa(5), "1");
      EXPECT_EQ(Mapa(4), "0");
      EXPECT_TRUE(forma->modelo.DatosCambiados());
      // The valid case leaves three variables, and the invalid cases expect four.
      forma->udUno->Arriba()->click();  // back to four variables for the next case
    } else {
      EXPECT_EQ(m[0], "Error, fichero alterado o no del tipo KDF");
      EXPECT_EQ(forma->funcion().NumVar(), 4);
      EXPECT_EQ(Mapa(15), "1");
      EXPECT_FALSE(forma->modelo.DatosCambiados());
    }
  }
}

TEST_F(ArchivosKDF, AbrirNoTocaElCerrojoNiElArbol) {
  EntraFuncionDeEjemplo();
  dialogos.archivos.push_back(Ruta("g.kdf").toStdString());
  forma->sbSalvar->click();
  forma->sbHazlo->click();
  ASSERT_TRUE(forma->Bloqueado());
  // The solution tree's Karnaugh children are captured while locked, to be compared after opening.
  const auto antes = Hijos("Karnaugh");
  dialogos.archivos.push_back(Ruta("g.kdf").toStdString());
  forma->sbAbrir->click();
  EXPECT_TRUE(forma->Bloqueado());
  EXPECT_EQ(Hijos("Karnaugh"), antes);
  // Opening still marks the data as changed, even though the lock and the tree stay as they were.
  EXPECT_TRUE(forma->modelo.DatosCambiados());
}
