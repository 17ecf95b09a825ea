#pragma once
// A shown main form with recorded message boxes, and mouse gestures on its grids.
#include <QProgressBar>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "mapelio/barra_estado.h"
#include "mapelio/main.h"
#include "mapelio/rejilla.h"
#include "plataforma/dialogos_prueba.h"

class FormaMapelio : public ::testing::Test {
 protected:
  void SetUp() override {
    forma = std::make_unique<TForm1>();
    forma->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(forma.get()));
  }

  QPoint Centro(Rejilla* g, int col, int fila) {
    if (fila >= g->FixedRows()) {
      // Scroll the row into view first.
      if (g->RectCelda(col, fila).isEmpty()) g->TopRow(fila);
    }
    const QRect r = g->RectCelda(col, fila);
    EXPECT_FALSE(r.isEmpty()) << "cell " << col << "," << fila << " not visible";
    return r.center();
  }

  void Click(Rejilla* g, int col, int fila, Qt::MouseButton boton = Qt::LeftButton) {
    const QPoint p = Centro(g, col, fila);
    QTest::mousePress(g->viewport(), boton, {}, p);
    QTest::mouseRelease(g->viewport(), boton, {}, p);
  }

  void Arrastra(Rejilla* g, int col1, int fila1, int col2, int fila2) {
    const QPoint a = Centro(g, col1, fila1);
    QTest::mousePress(g->viewport(), Qt::LeftButton, {}, a);
    const QPoint b = Centro(g, col2, fila2);
    QTest::mouseMove(g->viewport(), b);
    QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, b);
  }

  // Clicks the map cell that shows minterm m.
  void ClickMinterm(int m) {
    const Celda c = forma->funcion().CeldaDeMinterm(m);
    Click(forma->sgKarna, c.columna, c.fila);
  }

  QString Salida(int m) const { return forma->sgVerdad->Cells(forma->funcion().NumVar() + 1, m + 1); }
  QString Mapa(int m) const {
    const Celda c = forma->funcion().CeldaDeMinterm(m);
    return forma->sgKarna->Cells(c.columna, c.fila);
  }
  QString Panel(int i) const { return forma->sBarBaja->Texto(i); }

  // Texts of the children of the root `raiz`, found by its own text (a note the tree shows
  // after it, such as "Karnaugh (mínima)", is not part of it).
  std::vector<std::string> Hijos(const QString& raiz) const {
    std::vector<std::string> v;
    const QTreeWidgetItem* r = forma->BuscaNodo(raiz, false);
    if (r == nullptr || r->parent() != nullptr) return v;
    for (int j = 0; j < r->childCount(); ++j) v.push_back(r->child(j)->text(0).toStdString());
    return v;
  }

  std::vector<std::string> Mensajes() const {
    std::vector<std::string> v;
    for (const auto& l : dialogos.Mensajes()) v.push_back(l.texto);
    return v;
  }

  // The four-variable example: ones at 0, 1, 2, 5, 6, 7, 8, 9, 10, 14, entered on the map.
  void EntraEjemploEnMapa() {
    for (int m : {0, 1, 2, 5, 6, 7, 8, 9, 10, 14}) ClickMinterm(m);
  }

  DialogosDePrueba dialogos;
  InstaladorDeDialogos instalado{dialogos};
  std::unique_ptr<TForm1> forma;
};

// A 4 x 4 grid alone in an active window, one fixed row and column, with the focus; records
// the state every cell was last drawn with.
class RejillaSuelta : public ::testing::Test {
 protected:
  void SetUp() override {
    g = new Rejilla(&ventana);
    g->FijasArriba(1);
    g->FijasIzquierda(1);
    g->Dimensiones(4, 4);
    g->setGeometry(0, 0, 4 * 21 + 3, 4 * 21 + 3);
    g->AlDibujarCelda([this](QPainter&, int c, int f, const QRect&, int e) { estados[{c, f}] = e; });
    ventana.show();
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    g->setFocus();
    ASSERT_TRUE(g->hasFocus());
  }

  QWidget ventana;
  Rejilla* g = nullptr;  // owned by the window
  std::map<std::pair<int, int>, int> estados;
};
