#pragma once
// The one-page solutions report: the function's output column, its canonical
// sum of products and product of sums, the minimised sum of products and its
// NAND form, drawn on A4 portrait and shown in Qt's print preview.
#include <QFont>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

#include "mapelio/nucleo/funcion.h"

class QPainter;
class QPrinter;

// A multi-line text field of fixed size: no word wrap, lines that do not fit
// in the box are not printed.
struct MemoInforme {
  QRect caja;  // report pixels
  QStringList Lines;
};

class TfrmReport : public QWidget {
  Q_OBJECT
 public:
  explicit TfrmReport(QWidget* padre = nullptr);

  // Fills the heading and the five memos from the function and the children of
  // the tree node "Karnaugh".
  void Rellena(const Funcion& f, const std::vector<std::string>& hijosKarnaugh);

  // Opens the print preview, from which the user prints or saves a PDF.
  void Previsualiza(QWidget* padre);
  // Draws the page to a PDF file; false when it cannot be written.
  bool ImprimePdf(const QString& ruta);
  // Draws the page on a printer already set up for A4 with 10 mm margins.
  void Dibuja(QPrinter* impresora);
  // Draws the page in report pixels (1/96 inch) from the printable area's corner.
  void DibujaPagina(QPainter& p);
  static void PreparaImpresora(QPrinter& impresora);

  // Lines of a memo that fit its box and get printed.
  static QStringList LineasImpresas(const MemoInforme& memo);
  static QFont FuenteMemo();

  QString qrlFuncion = QStringLiteral("f(a,b,c,d)");
  MemoInforme qrmVerdad{QRect(44, 52, 649, 93), {}};
  MemoInforme qrmSOP{QRect(52, 220, 649, 93), {}};
  MemoInforme qrmPOS{QRect(56, 372, 645, 93), {}};
  MemoInforme qrmKarnaugh{QRect(56, 512, 645, 93), {}};
  MemoInforme qrmNAND{QRect(52, 656, 645, 93), {}};
  QString lineaContacto;
};
