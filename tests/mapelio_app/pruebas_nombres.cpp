// The names dialog: its checks and messages in order, and what the form does afterwards.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "forma.h"
#include "mapelio/nomvar.h"

namespace {

// One case of the names dialog: edits as row and new text, the message texts expected in the order
// they are shown after OK, and whether OK should accept and hide the dialog.
struct CasoNombres {
  const char* nombre;
  std::vector<std::pair<int, QString>> ediciones;  // row, new text
  std::vector<std::string> mensajes;
  bool cierra;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CasoNombres& c, std::ostream* os) { *os << c.nombre; }

// Shared by several cases: with two equal rows the suite expects it once, with three rows holding
// the same name it expects it three times.
const std::string kRepetido = "Hay nombre repetidos... corríjalo.";

class NombresDelDialogo : public ::testing::TestWithParam<CasoNombres> {
 protected:
  // Records the message calls the dialog makes, read back through Mensajes().
  DialogosDePrueba dialogos;
  // Declared after dialogos, so it is built after the recorder it is given and destroyed before
  // it.
  InstaladorDeDialogos instalado{dialogos};
};

}  // namespace

TEST_P(NombresDelDialogo, MensajesEnOrdenYCierre) {
  const CasoNombres& caso = GetParam();
  TNomVars d;
  // Eight starting names a to h; row 0 starts as 'a', which the refused branch checks to prove
  // nothing was stored.
  d.Nombres({U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h'});
  d.show();
  for (const auto& [fila, texto] : caso.ediciones) d.Edicion(fila)->setText(texto);
  // A real mouse click on OK, so the check runs through the button's own signal path.
  QTest::mouseClick(d.bbNomOk, Qt::LeftButton);

  std::vector<std::string> mensajes;
  for (const auto& l : dialogos.Mensajes()) mensajes.push_back(l.texto);
  EXPECT_EQ(mensajes, caso.mensajes);
  // Accepting is seen as the dialog no longer being visible.
  EXPECT_EQ(!d.isVisible(), caso.cierra);
  if (caso.cierra) {
    // Each stored name is the first code point of the text typed in that row.
    for (const auto& [fila, texto] : caso.ediciones)
      EXPECT_EQ(d.Nombres()[static_cast<size_t>(fila)], static_cast<char32_t>(texto.toUcs4().first()));
  } else {
    // Even cases that edited row 0 must still read 'a' here: a refused OK writes no name at all.
    EXPECT_EQ(d.Nombres()[0], U'a');                                                             // nothing stored
    for (const auto& [fila, texto] : caso.ediciones) EXPECT_EQ(d.Edicion(fila)->text(), texto);  // texts kept
  }
}

// Test names use only the index, since gtest accepts only letters, digits and underscores and
// these case names have spaces and accents.
INSTANTIATE_TEST_SUITE_P(
    Casos, NombresDelDialogo,
    ::testing::Values(CasoNombres{"sin cambios", {}, {}, true},
                      CasoNombres{"tercera vacía", {{2, ""}}, {"Variable c sin asignar"}, false},
                      CasoNombres{"un dígito", {{0, "1"}}, {"Nombre de variable no permitido: 1"}, false},
                      CasoNombres{"repetida una vez", {{1, "a"}}, {kRepetido}, false},
                      CasoNombres{"tres iguales", {{1, "a"}, {2, "a"}}, {kRepetido, kRepetido, kRepetido}, false},
                      CasoNombres{"dos vacías",
                                  {{3, ""}, {6, ""}},
                                  {"Variable d sin asignar", "Variable g sin asignar", kRepetido},
                                  false},
                      CasoNombres{"mayúscula y minúscula", {{0, "x"}, {1, "X"}}, {}, true},
                      CasoNombres{"nombres más allá de la cuenta también se comprueban",
                                  {{7, "#"}},
                                  {"Nombre de variable no permitido: #"},
                                  false},
                      CasoNombres{"orden: vacía, no permitida, repetida",
                                  {{0, "9"}, {1, ""}, {2, "d"}},
                                  {"Nombre de variable no permitido: 9", "Variable b sin asignar", kRepetido},
                                  false}),
    [](const ::testing::TestParamInfo<CasoNombres>& i) { return "caso" + std::to_string(i.index); });

// Neither Escape nor close() hides the dialog; each edit takes a single character.
TEST(NombresDelDialogoSinBotones, EscapeYCerrarNoLoCierran) {
  TNomVars d;
  d.show();
  QTest::keyClick(&d, Qt::Key_Escape);
  EXPECT_TRUE(d.isVisible());
  d.close();
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.Edicion(0)->maxLength(), 1);
}

TEST_F(FormaMapelio, NombresNuevosLleganACabecerasYBorranElArbol) {
  EntraEjemploEnMapa();
  forma->sbHazlo->click();
  forma->LockClick();
  ASSERT_GT(forma->tvSolu->topLevelItemCount(), 0);
  dialogos.llamadas.clear();

  bool abierto = false;
  // SpeedButton1's click blocks inside the modal dialog, so this zero-delay timer runs inside that
  // loop; if no TNomVars is active it returns, and the test fails on abierto instead.
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<TNomVars*>(QApplication::activeModalWidget());
    if (d == nullptr) return;
    abierto = true;
    d->Edicion(0)->setText(QStringLiteral("x"));
    d->Edicion(1)->setText(QStringLiteral("x"));
    // Rows 0 and 1 both hold x, so this OK is refused with one duplicate message.
    d->bbNomOkClick();  // refused: stays open
    d->Edicion(1)->setText(QStringLiteral("y"));
    d->bbNomOkClick();
    // Ends the dialog if it is still open so that the click below can return.
    if (d->isVisible()) d->done(QDialog::Rejected);
  });
  forma->SpeedButton1->click();

  ASSERT_TRUE(abierto);
  // Only the first, refused attempt produced a message.
  EXPECT_EQ(Mensajes(), std::vector<std::string>{kRepetido});
  EXPECT_EQ(forma->sgVerdad->Cells(1, 0), " x");
  EXPECT_EQ(forma->sgVerdad->Cells(2, 0), " y");
  EXPECT_EQ(forma->lblTag1->text(), "xy");
  // Renaming empties the solution tree and marks the data as changed, so a new Resolver is needed.
  EXPECT_EQ(forma->tvSolu->topLevelItemCount(), 0);
  EXPECT_TRUE(forma->modelo.DatosCambiados());

  // The next solution uses the new names, and highlighting follows them.
  forma->sbHazlo->click();
  const auto sop = Hijos("S.O.P. MinTerm");
  ASSERT_FALSE(sop.empty());
  EXPECT_EQ(sop[0], "|x·|y·|c·|d");
  forma->tvSolu->setCurrentItem(forma->BuscaNodo(QStringLiteral("|x·|y·|c·|d"), true));
  forma->tvSoluClick();
  EXPECT_EQ(forma->Resaltado(), (std::set<std::pair<int, int>>{{1, 1}}));
}
