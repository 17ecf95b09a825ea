#pragma once
// The window "Pasos": how the last Resolver found its primes and its cover, drawn from the
// steps the minimiser recorded: the Quine-McCluskey tabulation, then the prime implicant
// chart. It scrolls, prints through Qt's preview and saves as a PNG picture.
#include <QDialog>
#include <QImage>
#include <QSize>
#include <QWidget>

#include "mapelio/nucleo/funcion.h"
#include "mapelio/nucleo/pasos.h"

class QPainter;
class QPrinter;
class QPushButton;
class QScrollArea;

namespace dibujo_pasos {

// Size of the whole drawing in pixels.
QSize Tamano(const PasosQuine& pasos, const Funcion& f);
// Draws it with its top-left corner at the painter's origin; only what meets `visible` (in
// the drawing's own pixels) is drawn, the rest is skipped.
void Dibuja(QPainter& p, const PasosQuine& pasos, const Funcion& f, const QRect& visible);
// Where the prime implicant chart starts, from the drawing's top.
int ArribaDeLaTabla(const PasosQuine& pasos, const Funcion& f);

}  // namespace dibujo_pasos

// The drawing inside the scrolled view.
class LienzoPasos : public QWidget {
  Q_OBJECT
 public:
  explicit LienzoPasos(QWidget* padre = nullptr);
  void Muestra(const PasosQuine& pasos, const Funcion& f);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  PasosQuine pasos_;
  Funcion funcion_;
};

class TfrmPasos : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmPasos(QWidget* padre = nullptr);

  // The steps of a solve and the function it solved (count and names).
  void Muestra(const PasosQuine& pasos, const Funcion& f);
  const PasosQuine& Pasos() const { return pasos_; }

  // The whole drawing as a picture on white.
  QImage Imagen() const;
  // Writes the picture to `ruta` through a temporary file; false when it could not.
  bool GuardaPng(const std::string& ruta) const;
  // Draws every page on a printer (A4 portrait, 10 mm margins): the drawing at a scale that
  // reads, cut into pages down and across.
  void Dibuja(QPrinter* impresora) const;
  bool ImprimePdf(const QString& ruta) const;
  int NumeroDePaginas(QPrinter& impresora) const;

  QScrollArea* vista = nullptr;
  LienzoPasos* lienzo = nullptr;
  QPushButton* btnImprimir = nullptr;   // "Imprimir..."
  QPushButton* btnExportar = nullptr;   // "Exportar PNG..."
  QPushButton* btnCerrar = nullptr;     // "Cerrar"

 public slots:
  void btnImprimirClick();
  void btnExportarClick();

 private:
  // Scale of the drawing on paper, and the page's printable size in drawing pixels.
  struct Paginado {
    double escala = 1.0;
    QSizeF pagina;
    int columnas = 1;
    int filas = 1;
  };
  Paginado Pagina(QPrinter& impresora) const;

  PasosQuine pasos_;
  Funcion funcion_;
};
