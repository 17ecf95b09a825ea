// The bench's recovery copy inside a running window: it follows the edits, waits for a drag
// to end, goes with a save or an undo back to the saved circuit, and a copy left behind is
// recovered as modified work or, damaged, set aside with the table untouched.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>
#include <string>

#include "brenvola/app/historial.h"
#include "plataforma/recuperacion.h"
#include "tests/brenvola_app/banco.h"

namespace banco {
namespace {

std::string Local(const QString& ruta) { return QFile::encodeName(ruta).toStdString(); }

class RecuperacionBanco : public BancoTest {
 protected:
  void SetUp() override {
    BancoTest::SetUp();
    ASSERT_TRUE(carpeta.isValid());
    ventana->ActivaRecuperacion(Local(carpeta.path()));
  }

  QStringList Copias() const { return QDir(carpeta.path()).entryList({QStringLiteral("*.copia")}, QDir::Files); }
  // The one copy of the folder, read back.
  std::optional<CopiaDeTrabajo> LaCopia() const {
    const QStringList copias = Copias();
    if (copias.size() != 1) return std::nullopt;
    QFile f(carpeta.filePath(copias.first()));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return DesempaquetaCopia(f.readAll().toStdString());
  }
  // A copy as a killed instance leaves it: no lock held.
  void DejaCopia(const std::string& nombre, const std::string& contenido) {
    QFile f(carpeta.filePath(QStringLiteral("1-1.copia")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const std::string bytes = EmpaquetaCopia(nombre, contenido);
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }

  QTemporaryDir carpeta;
};

TEST_F(RecuperacionBanco, LaCopiaEsperaAQueTermineElArrastreYGuardaLaMesa) {
  Tablero& p = Coloca(kOrdenProtoboard);
  // The board held by its handle, half way: the copy waits while the drag lasts.
  const Punto asa = Asa(p);
  Presiona(asa);
  Mueve({asa.x + 40, asa.y + 30});
  ASSERT_TRUE(Mesa().EnGesto());
  QTest::qWait(CopiaDeRecuperacion::kRetardoMs + 700);
  EXPECT_TRUE(Copias().isEmpty()) << "escrita en mitad de un arrastre";
  Mueve({asa.x + 80, asa.y + 60});
  Suelta({asa.x + 80, asa.y + 60});
  QTRY_COMPARE_WITH_TIMEOUT(Copias().size(), 1, 5000);
  const std::optional<CopiaDeTrabajo> copia = LaCopia();
  ASSERT_TRUE(copia);
  EXPECT_EQ(copia->nombre, "");
  EXPECT_EQ(copia->contenido, TextoDeMesa(mesa));  // the board where the drag left it
}

TEST_F(RecuperacionBanco, LaCopiaSeVaAlGuardarYAlDeshacerHastaLoGuardado) {
  const QString fichero = carpeta.filePath(QStringLiteral("c.txt"));
  Orden(kOrdenLeds);
  QTRY_COMPARE_WITH_TIMEOUT(Copias().size(), 1, 5000);
  dialogos.archivos.push_back(Local(fichero));
  Orden(kOrdenAlmacenarEn);
  ASSERT_FALSE(doc.bModificado);
  EXPECT_TRUE(Copias().isEmpty());

  Orden(kOrdenInterruptores);
  QTRY_COMPARE_WITH_TIMEOUT(Copias().size(), 1, 5000);
  const std::optional<CopiaDeTrabajo> copia = LaCopia();
  ASSERT_TRUE(copia);
  EXPECT_EQ(copia->nombre, Local(fichero));
  Orden(kOrdenDeshacer);
  ASSERT_FALSE(doc.bModificado);
  EXPECT_TRUE(Copias().isEmpty());
}

TEST_F(RecuperacionBanco, ElTrabajoRecuperadoQuedaModificadoConSuNombre) {
  // The work left behind: a breadboard and a 7404, made here and thrown away again.
  Orden(kOrdenProtoboard);
  Orden(7004);
  const std::string trabajo = TextoDeMesa(mesa);
  Orden(kOrdenNuevo);  // "¿Guardar los cambios?": No
  ASSERT_NE(TextoDeMesa(mesa), trabajo);
  struct Caso {
    std::string nombre;
    bool esNuevo;
    QString titulo;
  };
  const std::string fichero = Local(carpeta.filePath(QStringLiteral("práctica.txt")));
  for (const Caso& c : {Caso{fichero, false, QStringLiteral("práctica.txt")},
                        Caso{"", true, QStringLiteral("Nuevo circuito")}}) {
    SCOPED_TRACE(c.nombre);
    DejaCopia(c.nombre, trabajo);
    dialogos.llamadas.clear();
    dialogos.respuestas = {Respuesta::Si};
    ASSERT_TRUE(ventana->OfreceRecuperacion());
    ASSERT_EQ(dialogos.llamadas.size(), 1u);
    EXPECT_EQ(dialogos.llamadas[0].titulo, "Recuperar el trabajo no guardado");
    EXPECT_NE(dialogos.llamadas[0].texto.find(c.esNuevo ? "«sin nombre»" : "«práctica.txt»"), std::string::npos)
        << dialogos.llamadas[0].texto;
    EXPECT_EQ(TextoDeMesa(mesa), trabajo);
    EXPECT_TRUE(doc.bModificado);
    EXPECT_EQ(doc.bEsNuevo, c.esNuevo);
    EXPECT_EQ(doc.szFile, c.nombre);
    EXPECT_TRUE(ventana->windowTitle().contains(c.titulo)) << ventana->windowTitle().toStdString();
    // The dead instance's copy became this window's own, written at once.
    const std::optional<CopiaDeTrabajo> propia = LaCopia();
    ASSERT_TRUE(propia);
    EXPECT_EQ(propia->nombre, c.nombre);
    EXPECT_EQ(propia->contenido, trabajo);
    // Undo has nothing to go back to: the recovered circuit is where the history starts.
    EXPECT_FALSE(ventana->Pasos().Pila().canUndo());
    Orden(kOrdenNuevo);  // "¿Guardar los cambios?": No
    EXPECT_TRUE(Copias().isEmpty());
  }
}

TEST_F(RecuperacionBanco, UnaCopiaDanadaSeApartaYLaMesaNoCambia) {
  Orden(kOrdenProtoboard);
  const std::string antes = TextoDeMesa(mesa);
  DejaCopia("/tmp/c.txt", "no es un circuito\n");
  dialogos.llamadas.clear();
  dialogos.respuestas = {Respuesta::Si};
  EXPECT_FALSE(ventana->OfreceRecuperacion());
  ASSERT_EQ(dialogos.llamadas.size(), 2u);
  EXPECT_EQ(dialogos.llamadas[1].icono, Icono::Aviso);
  EXPECT_NE(dialogos.llamadas[1].texto.find("dañada"), std::string::npos) << dialogos.llamadas[1].texto;
  EXPECT_EQ(TextoDeMesa(mesa), antes);
  EXPECT_TRUE(QFileInfo::exists(carpeta.filePath(QStringLiteral("1-1.danada"))));
}

}  // namespace
}  // namespace banco
