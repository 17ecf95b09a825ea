// The main form: start-up state, variable count, editing lock, Borrar and the information box.
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

#include "forma.h"
#include "mapelio/about.h"
#include "mapelio/nomvar.h"

TEST_F(FormaMapelio, EstadoDeArranque) {
  EXPECT_EQ(forma->windowTitle(), "Mapelio");
  EXPECT_EQ(forma->size(), QSize(937, 656));
  EXPECT_EQ(forma->palette().color(QPalette::Window), QColor(0xFD, 0xFE, 0xCF));
  // The form's SetUp panel is 5 pixels narrower than the 937-pixel window.
  EXPECT_EQ(forma->SetUp->width(), 937 - 5);
  EXPECT_EQ(forma->funcion().NumVar(), 4);
  EXPECT_EQ(forma->lblNumVar->text(), "4");
  EXPECT_EQ(forma->lblVersion->text(), "v.0.9");
  // The form starts with its changed flag set and unlocked.
  EXPECT_TRUE(forma->modelo.DatosCambiados());
  EXPECT_FALSE(forma->Bloqueado());
  EXPECT_TRUE(forma->Unlock->isVisible());
  EXPECT_TRUE(forma->sbBorrar->isVisible());
  EXPECT_TRUE(forma->rbPon1->isChecked());
  EXPECT_EQ(forma->pBar->maximum(), 100);
  EXPECT_EQ(forma->pBar->value(), 0);
  EXPECT_EQ(forma->tvSolu->topLevelItemCount(), 0);
  EXPECT_EQ(forma->sgVerdad->Cells(1, 0), " a");
  EXPECT_EQ(forma->sgVerdad->Cells(5, 0), " =");
  // Row 6 is minterm 5, which is 0101 in binary. Its index is padded to "  5", and column 2
  // (variable b) reads " 1".
  EXPECT_EQ(forma->sgVerdad->Cells(0, 6), "  5");
  EXPECT_EQ(forma->sgVerdad->Cells(2, 6), " 1");
  // The status bar's panels alternate a caption with an empty value panel.
  const std::vector<QString> paneles = {"Número de 1's:",        "", "Número de X's:", "",
                                        "Nº Términos solución:", "", "Cálculos %",     ""};
  ASSERT_EQ(forma->sBarBaja->Paneles(), 8);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Panel(i), paneles[static_cast<size_t>(i)]) << i;
  // The progress bar lives in panel 7, 15 pixels narrower than the panel.
  const QRect panel7 = forma->sBarBaja->RectPanel(7);
  EXPECT_EQ(forma->pBar->parentWidget(), forma->sBarBaja);
  EXPECT_TRUE(panel7.contains(forma->pBar->geometry()));
}

TEST_F(FormaMapelio, CuentaDeVariablesSeQuedaEntre3Y8YVaciaLaTabla) {
  struct Paso {
    bool arriba;
    int veces;
    int esperado;
  };
  // Six up-clicks take the count from 4 to 8. Nine down-clicks reach 3 after five and stay there
  // for the other four. One up-click then gives 4.
  for (const Paso& p : {Paso{true, 6, 8}, Paso{false, 9, 3}, Paso{true, 1, 4}}) {
    for (int i = 0; i < p.veces; ++i) {
      // Setting minterm 1 and clearing the flag before each click lets the checks below see that
      // every click, even one at a bound, empties the table and marks the data as changed.
      ClickMinterm(1);
      forma->modelo.DatosCambiados(false);
      (p.arriba ? forma->udUno->Arriba() : forma->udUno->Abajo())->click();
      EXPECT_TRUE(forma->modelo.DatosCambiados());
      EXPECT_EQ(Mapa(1), "");
    }
    EXPECT_EQ(forma->funcion().NumVar(), p.esperado);
    EXPECT_EQ(forma->udUno->Position(), p.esperado);
    // The progress bar's maximum is 8 << n: 128 for four variables and 2048 for eight.
    EXPECT_EQ(forma->pBar->maximum(), 8 << p.esperado);
  }
}

TEST_F(FormaMapelio, CambioDeCuentaConservaElArbol) {
  EntraEjemploEnMapa();
  forma->sbHazlo->click();
  ASSERT_EQ(Hijos("Karnaugh").size(), 3u);
  // The form must be unlocked before the count control responds. The tree built by Resolver must
  // still have its three children afterwards.
  forma->LockClick();
  forma->udUno->Arriba()->click();
  EXPECT_EQ(Hijos("Karnaugh").size(), 3u);
  EXPECT_EQ(forma->funcion().NumVar(), 5);
  EXPECT_TRUE(forma->modelo.DatosCambiados());
}

TEST_F(FormaMapelio, CandadoBloqueaYDesbloquea) {
  EntraEjemploEnMapa();
  forma->sbHazlo->click();
  ASSERT_TRUE(forma->Bloqueado());
  EXPECT_TRUE(forma->Lock->isVisible());
  EXPECT_FALSE(forma->Unlock->isVisible());
  EXPECT_FALSE(forma->sbBorrar->isVisible());
  EXPECT_FALSE(forma->lblBorrar->isVisible());
  for (QWidget* w : std::initializer_list<QWidget*>{forma->udUno, forma->rbPon0, forma->rbPon1, forma->rbPonX})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

  // Names refused while locked.
  dialogos.llamadas.clear();
  forma->SpeedButton1->click();
  EXPECT_EQ(Mensajes(), std::vector<std::string>{"No se pueden cambiar nombres con sistema bloqueado"});

  // The closed padlock unlocks; panels 1, 3 and 5 keep the counts of the solution the tree
  // still shows (greyed once the data changes).
  const QStringList cuentas = {Panel(1), Panel(3), Panel(5)};
  QTest::mouseClick(forma->Lock, Qt::LeftButton);
  EXPECT_FALSE(forma->Bloqueado());
  EXPECT_TRUE(forma->sbBorrar->isVisible());
  EXPECT_TRUE(forma->rbPon1->isEnabled());
  EXPECT_EQ((QStringList{Panel(1), Panel(3), Panel(5)}), cuentas);
  // Unlocking alone changes no data, so panels 1, 3 and 5 are not greyed.
  for (int i : {1, 3, 5}) EXPECT_FALSE(forma->sBarBaja->Apagado(i)) << i;
  EXPECT_EQ(Hijos("Karnaugh").size(), 3u);

  // The open padlock locks again without solving.
  QTest::mouseClick(forma->Unlock, Qt::LeftButton);
  EXPECT_TRUE(forma->Bloqueado());
  EXPECT_FALSE(forma->udUno->isEnabled());

  // The mouse picture unlocks like the closed padlock.
  QTest::mouseClick(forma->Image1, Qt::LeftButton);
  EXPECT_FALSE(forma->Bloqueado());
}

TEST_F(FormaMapelio, BorrarVaciaTablaMapaPanelesYArbol) {
  EntraEjemploEnMapa();
  forma->sbHazlo->click();
  // Selecting and clicking a node highlights its term, so the test can check that Borrar also
  // clears the highlight.
  forma->tvSolu->setCurrentItem(forma->BuscaNodo(QStringLiteral("c·|d"), true));
  forma->tvSoluClick();
  ASSERT_FALSE(forma->Resaltado().empty());
  // Unlocks the form so that Borrar is shown and can be clicked.
  forma->LockClick();
  forma->sbBorrar->click();
  EXPECT_TRUE(forma->modelo.DatosCambiados());
  for (int m = 0; m < 16; ++m) {
    EXPECT_EQ(Salida(m), "") << m;
    EXPECT_EQ(Mapa(m), "") << m;
  }
  for (int i : {1, 3, 5}) EXPECT_EQ(Panel(i), "") << i;
  EXPECT_EQ(forma->tvSolu->topLevelItemCount(), 0);
  EXPECT_TRUE(forma->Resaltado().empty());
}

TEST_F(FormaMapelio, InformacionSeMuestraModal) {
  QString titulo;
  // The about box runs modally from the click below. This queued lambda reads its title and
  // accepts it. If no TAboutBox comes up, titulo stays empty and the check fails.
  QTimer::singleShot(0, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (auto* d = qobject_cast<TAboutBox*>(w)) {
      titulo = d->windowTitle();
      d->accept();
    }
  });
  QTest::mouseClick(forma->Image4, Qt::LeftButton);
  EXPECT_EQ(titulo, "Acerca de programa...");
}

// Where every control of the form stands, and the captions above the commands.
TEST_F(FormaMapelio, ControlesEnSuSitio) {
  struct Sitio {
    QWidget* control;
    // Entries that take one coordinate from the control itself check only the other coordinate.
    QRect esperado;  // an empty size checks the position only
  };
  const Sitio sitios[] = {
      {forma->Image2, {4, 4, 269, 77}},
      {forma->lblVersion, {240, forma->lblVersion->y(), 0, 0}},
      {forma->Image4, {272, 56, 21, 21}},
      {forma->sbAbrir, {304, 24, 53, 53}},
      {forma->sbSalvar, {368, 24, 53, 53}},
      {forma->sbHazlo, {432, 24, 53, 53}},
      {forma->SpeedButton1, {496, 24, 53, 53}},
      {forma->udUno, {600, 24, 0, 0}},
      {forma->Image1, {636, forma->Image1->y(), 37, 37}},
      {forma->rbPon0, {672, 24, 0, 0}},
      {forma->rbPon1, {672, 40, 0, 0}},
      {forma->rbPonX, {672, 56, 0, 0}},
      {forma->sbBorrar, {716, 24, 53, 53}},
      {forma->sbPrint, {784, 24, 53, 53}},
      {forma->Lock, {860, forma->Lock->y(), 49, 49}},
      {forma->Unlock, {860, forma->Unlock->y(), 57, 53}},
      {forma->bVerdad, {8, 116, 0, 0}},
      {forma->sgVerdad, {12, 120, 0, 0}},
      {forma->lblKarna, {forma->lblKarna->x(), 92, 0, 0}},
      {forma->sgKarna, {284, 116, 0, 0}},
      {forma->lblSoluciones, {816, 92, 0, 0}},
      {forma->tvSolu, {764, 116, 165, 513}},
  };
  for (const Sitio& s : sitios) {
    const std::string nombre = s.control->objectName().toStdString();
    EXPECT_EQ(s.control->pos(), s.esperado.topLeft()) << nombre;
    if (!s.esperado.isEmpty()) {
      EXPECT_EQ(s.control->size(), s.esperado.size()) << nombre;
    }
  }

  const QStringList leyendas = {"Abrir",          "Guardar", "Resolver", "Nom. Vars.", "Nº Variables",
                                "Click-Insertar", "Borrar",  "Imprimir", "Bloqueo"};
  for (const QString& texto : leyendas) {
    const QLabel* encontrada = nullptr;
    // If several labels carry the same text, the last one found is the one checked.
    for (const QLabel* l : forma->SetUp->findChildren<QLabel*>())
      if (l->text() == texto) encontrada = l;
    ASSERT_NE(encontrada, nullptr) << texto.toStdString();
    EXPECT_EQ(encontrada->font().pixelSize(), 16) << texto.toStdString();
    // The caption fits its label.
    EXPECT_LE(QFontMetrics(encontrada->font()).horizontalAdvance(texto), encontrada->width()) << texto.toStdString();
  }
}
