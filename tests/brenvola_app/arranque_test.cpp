// Start-up: the main window, its menus, toolbar and status bar, the table it
// starts with, the timer, and the information dialog.
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QRegularExpression>
#include <functional>

#include "banco.h"
#include "brenvola/app/dialogo_ayuda.h"
#include "brenvola/app/iconos.h"
#include "brenvola/chips/componentes.h"

namespace banco {
namespace {

using ArranqueTest = BancoTest;

// Titles and command numbers of a menu's entries, "-" for a separator and
// "title>" for a submenu.
std::vector<std::pair<QString, int>> Entradas(const QMenu* menu) {
  // Checks the main window as it first appears: its title, size and initial bench, its menus and
  // their command numbers, the chip menu against the catalogue, the toolbar and its button images,
  // the status bar parts and the information dialog. ventana, doc, mesa, Mesa() and Orden come
  // from banco.h. Entradas and Menu flatten a menu into title and number pairs so a whole menu
  // compares in one expectation. The dialog tests queue their checks with a zero-delay timer so
  // they run while the modal dialog is showing.
  std::vector<std::pair<QString, int>> e;
  for (QAction* a : menu->actions()) {
    // An entry's data holds its command number; separators and submenus are recorded as 0.
    if (a->isSeparator())
      e.emplace_back(QStringLiteral("-"), 0);
    else if (a->menu() != nullptr)
      e.emplace_back(a->text() + QStringLiteral(">"), 0);
    else
      e.emplace_back(a->text(), a->data().toInt());
  }
  return e;
}

QMenu* Menu(QMenuBar* barra, const QString& titulo) {
  // Matches the exact title, ampersand included; a title with no match gives null.
  for (QAction* a : barra->actions())
    if (a->text() == titulo) return a->menu();
  return nullptr;
}

TEST_F(ArranqueTest, MainWindowStartsWithANewCircuit) {
  EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Brenvola 0.9.7"));
  // The frame's top-left corner is at the origin.
  EXPECT_EQ(ventana->frameGeometry().topLeft(), QPoint(0, 0));
  EXPECT_EQ(ventana->size(), QSize(1024, 740));
  EXPECT_FALSE(ventana->windowIcon().isNull());
  EXPECT_TRUE(doc.bEsNuevo);
  EXPECT_FALSE(doc.bModificado);
  EXPECT_FALSE(mesa.bON);
  ASSERT_NE(mesa.pin, nullptr);
  EXPECT_EQ(mesa.pin->NumeroDeSiguientes(), 0);
  EXPECT_EQ(mesa.pin->NumeroDeAnteriores(), 0);
  // A new circuit holds two boards: the DC source, then the timers board, which is hidden while
  // the timer runs.
  ASSERT_EQ(mesa.tablero.size(), 2u);
  EXPECT_EQ(mesa.tablero[0]->Tipo(), kFuenteDC);
  EXPECT_EQ(mesa.tablero[1]->Tipo(), kTemporizadores);
  EXPECT_FALSE(static_cast<TableroDeTemporizadores*>(mesa.reloj)->EstaVisible());
  EXPECT_TRUE(ventana->Reloj().Activo());
  EXPECT_EQ(Mesa().AnchoDeMesa(), 2000);
  EXPECT_EQ(Mesa().AltoDeMesa(), 1500);
  // The work table fills the width below the toolbar, down to the status bar.
  EXPECT_EQ(ventana->centralWidget(), &Mesa());
  EXPECT_EQ(Mesa().width(), ventana->width());
  // The top is not above the toolbar's bottom and the bottom is not below the status bar's top.
  EXPECT_GE(Mesa().geometry().top(), ventana->BarraDeHerramientas()->geometry().bottom());
  EXPECT_LE(Mesa().geometry().bottom(), ventana->statusBar()->geometry().top());
}

TEST_F(ArranqueTest, MenuBarHoldsEveryMenuAndCommand) {
  QMenuBar* barra = ventana->menuBar();
  std::vector<QString> titulos;
  for (QAction* a : barra->actions()) titulos.push_back(a->text());
  EXPECT_EQ(titulos,
            (std::vector<QString>{QStringLiteral("&Circuitos"), QStringLiteral("&Edición"), QStringLiteral("Tableros"),
                                  QStringLiteral("Circuitos TTL"), QStringLiteral("Ver"), QStringLiteral("Tutoriales"),
                                  QStringLiteral("Ayuda")}));
  using E = std::vector<std::pair<QString, int>>;
  // Each entry is checked with the number that Accion and Orden use to find it.
  EXPECT_EQ(Entradas(Menu(barra, QStringLiteral("&Circuitos"))), (E{{"Nuevo", 101},
                                                                    {"Recuperar...", 102},
                                                                    {"Almacenar", 103},
                                                                    {"Almacenar en...", 104},
                                                                    {"-", 0},
                                                                    {"Exportar imagen...", 105},
                                                                    {"Imprimir...", 106},
                                                                    {"-", 0},
                                                                    {"Tabla de verdad...", 107},
                                                                    {"Comprobar con función...", 108},
                                                                    {"-", 0},
                                                                    {"Salir", 905}}));
  EXPECT_EQ(Entradas(Menu(barra, QStringLiteral("&Edición"))),
            (E{{"Deshacer", 130}, {"Rehacer", 131}, {"-", 0}, {"Eliminar", 132}}));
  EXPECT_EQ(Entradas(Menu(barra, QStringLiteral("Tableros"))), (E{{"Protoboard (breadboard)", 4999},
                                                                  {"Interruptores", 4998},
                                                                  {"Pulsadores", 4997},
                                                                  {"Leds", 4996},
                                                                  {"Leds de siete segmentos", 4995},
                                                                  {"Temporizador", 4994}}));
  // Entries whose data holds no number compare as 0, as separators do; each zoom step carries its
  // percentage as its number.
  EXPECT_EQ(Entradas(Menu(barra, QStringLiteral("Ver"))), (E{{"Ver niveles", 140},
                                                             {"Cronograma", 0},
                                                             {"Añadir al cronograma", 0},
                                                             {"-", 0},
                                                             {"Ampliar", 0},
                                                             {"Reducir", 0},
                                                             {"Tamaño real", 0},
                                                             {"-", 0},
                                                             {"50 %", 50},
                                                             {"75 %", 75},
                                                             {"100 %", 100},
                                                             {"150 %", 150},
                                                             {"200 %", 200}}));
  EXPECT_EQ(Entradas(Menu(barra, QStringLiteral("Tutoriales"))), (E{{"PLA de 4 x 8 x 4", 4992}}));
  EXPECT_EQ(Entradas(Menu(barra, QStringLiteral("Ayuda"))),
            (E{{"Guía rápida", 301}, {"Ejemplos>", 0}, {"-", 0}, {"Contacto..", 300}}));
}

// Every chip item sits under its catalogue path, in catalogue order, and its
// command number is 7000 plus the digits after "74".
TEST_F(ArranqueTest, ChipMenuFollowsTheCatalogue) {
  QMenu* ttl = Menu(ventana->menuBar(), QStringLiteral("Circuitos TTL"));
  ASSERT_NE(ttl, nullptr);
  emit ttl->aboutToShow();  // the menu fills as it opens
  std::vector<std::pair<QString, int>> hojas;  // "path|text", number
  // Walks submenus depth first, writing each leaf as "path/...|text" with its number, so order and
  // nesting are compared together.
  std::function<void(QMenu*, QString)> recorre = [&](QMenu* m, QString ruta) {
    for (QAction* a : m->actions()) {
      if (a->menu() != nullptr)
        recorre(a->menu(), ruta + a->text() + QStringLiteral("/"));
      else
        hojas.emplace_back(ruta + QStringLiteral("|") + a->text(), a->data().toInt());
    }
  };
  recorre(ttl, QString());
  std::vector<std::pair<QString, int>> esperadas;
  for (const EntradaDeCatalogo& e : Catalogo()) {
    QString ruta;
    // Every catalogue path must start at the TTL menu; that part is left out because the walk
    // starts inside it.
    ASSERT_STREQ(e.ruta[0], "Circuitos TTL");
    for (const char* p : e.ruta)
      if (p != nullptr && p != e.ruta[0]) ruta += QString::fromUtf8(p) + QStringLiteral("/");
    esperadas.emplace_back(ruta + QStringLiteral("|") + QString::fromUtf8(e.texto), e.codigo);
  }
  // 88 leaves, and the equality below makes that one per catalogue entry.
  EXPECT_EQ(hojas.size(), 88u);
  EXPECT_EQ(hojas, esperadas);
  std::vector<QString> arriba;
  for (QAction* a : ttl->actions()) arriba.push_back(a->text());
  EXPECT_EQ(arriba, (std::vector<QString>{QStringLiteral("Puertas básicas"), QStringLiteral("Combinacionales"),
                                          QStringLiteral("Memoria"), QStringLiteral("Secuenciales")}));
  for (const auto& [texto, numero] : hojas) {
    const QString etiqueta = texto.section(QLatin1Char('|'), 1);
    // Takes the label's first word, drops its first two characters and one trailing capital
    // letter; a word 7485A would give 85, so the number must be 7085.
    const QString digitos = etiqueta.section(QLatin1Char(' '), 0, 0).mid(2).remove(QRegularExpression("[A-Z]$"));
    EXPECT_EQ(numero, 7000 + digitos.toInt()) << etiqueta.toStdString();
  }
}

TEST_F(ArranqueTest, ToolbarHasSixEntriesWithSpanishTips) {
  QToolBar* barra = ventana->BarraDeHerramientas();
  const QList<QAction*> acciones = barra->actions();
  // The bench's six entries, then a separator and the Edición menu's undo and redo.
  ASSERT_EQ(acciones.size(), NUMBUTTS + 3);
  EXPECT_TRUE(acciones[NUMBUTTS]->isSeparator());
  EXPECT_EQ(acciones[NUMBUTTS + 1], ventana->Accion(130));
  EXPECT_EQ(acciones[NUMBUTTS + 2], ventana->Accion(131));
  // 0 marks a separator slot, so slots 2 and 4 are separators; the others hold the command numbers
  // the buttons run.
  const int numeros[] = {101, 102, 0, 103, 0, 120};
  for (int i = 0; i < NUMBUTTS; ++i) {
    SCOPED_TRACE(i);
    // A slot must be a separator exactly where 0 is listed.
    EXPECT_EQ(acciones[i]->isSeparator(), numeros[i] == 0);
    if (numeros[i] == 0) continue;
    EXPECT_EQ(acciones[i]->data().toInt(), numeros[i]);
    EXPECT_TRUE(acciones[i]->isEnabled());
    EXPECT_FALSE(acciones[i]->toolTip().isEmpty());
    EXPECT_FALSE(acciones[i]->icon().isNull());
  }
  EXPECT_EQ(barra->iconSize(), QSize(16, 16));
  EXPECT_EQ(acciones[0]->toolTip(), QStringLiteral("Nuevo circuito"));
  EXPECT_EQ(acciones[5]->toolTip(), QStringLiteral("Color de los cables nuevos"));
  // Four distinct 16 x 16 images in the strip.
  const QImage tira = TiraDeBotones();
  // Four 16 × 16 images side by side make 64 × 16; every pair is compared, so no two are alike.
  EXPECT_EQ(tira.size(), QSize(64, 16));
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j) EXPECT_NE(tira.copy(16 * i, 0, 16, 16), tira.copy(16 * j, 0, 16, 16));
}

TEST_F(ArranqueTest, StatusBarPartsEndAtTheirEdges) {
  // With a width of 1000 the four parts end at 790, 860, 900 and 1000; the test then uses the
  // window's own width and part widths.
  EXPECT_EQ(VentanaPrincipal::BordesDeEstado(1000), (std::array<int, 4>{790, 860, 900, 1000}));
  auto partes = ventana->statusBar()->findChildren<QLabel*>();
  ASSERT_EQ(partes.size(), 4);
  const auto bordes = VentanaPrincipal::BordesDeEstado(ventana->width(), ventana->AnchosDeEstado());
  // Each of the first three labels' right edge, mapped into window coordinates, must equal its
  // computed edge.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(partes[i]->mapTo(ventana.get(), QPoint(partes[i]->width(), 0)).x(), bordes[static_cast<size_t>(i)]) << i;
  // All four status texts start empty.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(ventana->TextoDeEstado(i).isEmpty());
}

// The dialog stays open on Escape and on its close box; its button closes it.
TEST_F(ArranqueTest, InformationDialogClosesOnlyThroughItsButton) {
  std::vector<bool> abiertoTrasIntento;
  bool cerrado = false;
  // The checks run from the event loop once the modal dialog opened by Orden is showing; the
  // expectations after Orden read what they recorded.
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<DialogoAyuda*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Información"));
    EXPECT_EQ(DialogoAyuda::Lineas().size(), 9);
    EXPECT_EQ(DialogoAyuda::Lineas()[2], QStringLiteral("Versión 0.9.7 (2541180) - Mayo de 2011"));
    EXPECT_TRUE(d->Boton()->isDefault());
    // Escape, then the close box: the dialog must still be visible after each.
    QTest::keyClick(d, Qt::Key_Escape);
    abiertoTrasIntento.push_back(d->isVisible());
    d->close();
    abiertoTrasIntento.push_back(d->isVisible());
    // Only the button closes it; cerrado records that.
    d->Boton()->click();
    cerrado = !d->isVisible();
  });
  Orden(kOrdenContacto);
  EXPECT_EQ(abiertoTrasIntento, (std::vector<bool>{true, true}));
  EXPECT_TRUE(cerrado);
}

TEST_F(ArranqueTest, EnterClosesTheInformationDialog) {
  DialogoAyuda d(ventana.get());
  // Return presses the default button, so exec returns Accepted.
  QTimer::singleShot(0, [&] { QTest::keyClick(&d, Qt::Key_Return); });
  EXPECT_EQ(d.exec(), QDialog::Accepted);
}

}  // namespace
}  // namespace banco
