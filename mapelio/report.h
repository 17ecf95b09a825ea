#pragma once
// The solutions report: the function's output column, its canonical sum of
// products and product of sums, the minimised sum of products and its NAND form,
// drawn on A4 portrait and shown in Qt's print preview; then the minimum sum of
// products, the minimum product of sums and the prime implicants, and the map
// with the loops of the chosen root. A memo that does not fit its box goes on over
// further pages; every page carries the footer and its number.
#include <QFont>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "mapelio/nucleo/funcion.h"
#include "mapelio/nucleo/lazos.h"

class QPainter;
class QPrinter;

// A multi-line text field of fixed size on the first page. A line wider than the
// box wraps at its edge; the lines the box cannot hold follow on further pages
// under the memo's heading and "(continúa)".
struct MemoInforme {
  QRect caja;  // report pixels, within the detail band
  QStringList Lines;
  QString titulo;  // heading of the memo's part of the page
  QString resumen;  // counts printed under the heading of a section of further pages
};

// A line of text placed on a page of the report, in report pixels from the
// corner of the printable area.
struct RenglonInforme {
  int pagina = 0;
  QPoint posicion;  // top-left corner of the text
  QString texto;
  const MemoInforme* memo = nullptr;
  bool encabezado = false;  // a continuation heading rather than a memo line
  bool titulo = false;      // the heading of a section that starts on a further page
  bool resumen = false;     // the counts under that heading
};

class TfrmReport : public QWidget {
  Q_OBJECT
 public:
  explicit TfrmReport(QWidget* padre = nullptr);

  // Fills the heading and the five memos from the function and the children of
  // the tree node "Karnaugh".
  void Rellena(const Funcion& f, const std::vector<std::string>& hijosKarnaugh);

  // The sections "Mínima S.O.P.", "Mínima P.O.S." and "Implicantes primos" from the
  // branches of that name of the solution, each with its counts; a branch the solution does
  // not have gives no section. Rellena drops them, so fill them after Rellena.
  void RellenaSecciones(const Solucion& s);

  // The Karnaugh map with the loops of the root `raiz`, drawn on the first page when it fits
  // the room left free there, otherwise on a page of its own after the others. Rellena drops
  // it, so fill it after Rellena.
  void RellenaMapa(const Funcion& f, const std::vector<Lazo>& lazos, const QString& raiz = QStringLiteral("Karnaugh"));
  // Where the map stands on the first page, in report pixels from the printable area's
  // corner, and the scale it is drawn at; none without a map or when it would not fit the
  // free room at a size that still reads well.
  struct CajaMapa {
    QRectF caja;
    double escala = 1.0;
  };
  std::optional<CajaMapa> CajaDelMapa() const;
  // The room on the first page that no other part takes: right of the notation note, below
  // the last memo, above the footer.
  QRect HuecoDelMapa() const;
  // The map on a page of its own, when there is a map and it does not fit the first page:
  // the page (from 0), and the box and scale on it, filling the page under its heading.
  struct PaginaMapa {
    int pagina = 0;
    CajaMapa caja;
  };
  std::optional<PaginaMapa> PaginaDelMapa() const;
  // Heading of the map's own page: "Mapa de Karnaugh: " and the root.
  QString TituloDelMapa() const;

  // Opens the print preview, from which the user prints or saves a PDF.
  void Previsualiza(QWidget* padre);
  // Draws every page to a PDF file; false when it cannot be written.
  bool ImprimePdf(const QString& ruta);
  // Draws every page on a printer already set up for A4 with 10 mm margins.
  void Dibuja(QPrinter* impresora);
  // Draws page `pagina` (from 0) in report pixels (1/96 inch) from the printable area's corner.
  void DibujaPagina(QPainter& p, int pagina = 0);
  static void PreparaImpresora(QPrinter& impresora);

  // Every memo line and continuation heading, placed on its page.
  QList<RenglonInforme> Maqueta() const;
  int NumeroDePaginas() const;
  // Height of the printable area of a page in report pixels.
  static int AltoPagina();

  // Lines of a memo, wrapped at its box's width, that its box on the first page holds.
  static QStringList LineasImpresas(const MemoInforme& memo);
  // A memo's lines wrapped at its box's width, after a "," "+" or "·" when one fits.
  static QStringList LineasAjustadas(const MemoInforme& memo);
  static QFont FuenteMemo();
  static QFont FuenteEncabezado();  // headings of the parts

  QString qrlFuncion = QStringLiteral("f(a,b,c,d)");
  MemoInforme qrmVerdad{QRect(44, 52, 649, 93), {}, QStringLiteral("Tabla verdad"), {}};
  MemoInforme qrmSOP{QRect(52, 220, 649, 93), {}, QStringLiteral("Suma de productos (S.O.P.) - Minterms"), {}};
  MemoInforme qrmPOS{QRect(56, 372, 645, 93), {}, QStringLiteral("Producto de sumas (P.O.S.) - Maxterms"), {}};
  MemoInforme qrmKarnaugh{QRect(56, 512, 645, 93), {}, QStringLiteral("Karnaugh"), {}};
  MemoInforme qrmNAND{QRect(52, 656, 645, 93), {}, QStringLiteral("Solución Karnaugh usando NAND"), {}};
  MemoInforme qrmMinimaSOP{QRect(56, 0, 645, 0), {}, QStringLiteral("Mínima S.O.P."), {}};
  MemoInforme qrmMinimaPOS{QRect(56, 0, 645, 0), {}, QStringLiteral("Mínima P.O.S."), {}};
  MemoInforme qrmPrimos{QRect(56, 0, 645, 0), {}, QStringLiteral("Implicantes primos"), {}};
  QString lineaContacto;
  // "Página 2 de 3".
  static QString TextoPagina(int pagina, int paginas);

 private:
  // The sections of further pages that were filled, in order.
  std::vector<const MemoInforme*> Secciones() const;
  // Pages the text takes: the first page and the continued memos and sections.
  int PaginasDeTexto() const;
  void DibujaMapaEn(QPainter& p, const CajaMapa& caja) const;

  // What one printing works out once for all its pages, while it lasts.
  struct Impresion {
    QList<RenglonInforme> maqueta;
    int paginas = 1;
    QString fecha;
  };
  void EmpiezaImpresion();
  std::optional<Impresion> impresion_;

  std::optional<Funcion> mapa_;
  std::vector<Lazo> lazosMapa_;
  QString raizMapa_;
};
