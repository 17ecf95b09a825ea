#pragma once
// A string grid drawn by its owner: cells of a fixed default size with one
// pixel of grid line, fixed header rows and columns, a rectangular selection
// made with the mouse and an optional vertical scroll bar that moves by whole
// rows. Every cell is drawn through the owner's callback.
#include <QAbstractScrollArea>
#include <QColor>
#include <QString>
#include <functional>
#include <vector>

struct RangoCeldas {
  int izquierda = 0;
  int arriba = 0;
  int derecha = 0;
  int abajo = 0;
  bool Contiene(int col, int fila) const {
    return col >= izquierda && col <= derecha && fila >= arriba && fila <= abajo;
  }
};

// State of a cell while it is drawn.
enum EstadoCelda { ceFija = 1, ceSeleccionada = 2, ceEnfocada = 4 };

class Rejilla : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit Rejilla(QWidget* padre = nullptr);

  void Dimensiones(int columnas, int filas);  // keeps no text
  int ColCount() const { return columnas_; }
  int RowCount() const { return filas_; }
  void FijasArriba(int filas) { fijasArriba_ = filas; }
  void FijasIzquierda(int columnas) { fijasIzquierda_ = columnas; }
  int FixedRows() const { return fijasArriba_; }
  void TamanoCelda(int ancho, int alto);
  int AnchoCelda() const { return anchoCelda_; }
  void BarraVertical(bool visible);
  bool TieneBarraVertical() const { return barraVertical_; }

  QString Cells(int col, int fila) const;
  void Cells(int col, int fila, const QString& texto);  // repaints the cell

  RangoCeldas Selection() const { return seleccion_; }
  void Selection(const RangoCeldas& r);
  // Makes the cell current and the whole selection.
  void CeldaActual(int col, int fila);
  int TopRow() const { return filaSuperior_; }
  void TopRow(int fila);
  // The current cell, the one the keyboard moves and writes.
  int ColActual() const { return col_; }
  int FilaActual() const { return fila_; }
  // Scrolls by whole rows, as little as it takes, so that row `fila` is wholly in view.
  void HazVisible(int fila);

  // Grid cell under a point of the viewport; false outside every cell.
  bool CeldaEn(QPoint p, int& col, int& fila) const;
  // Rectangle of a cell in viewport coordinates; empty when scrolled away.
  QRect RectCelda(int col, int fila) const;
  void InvalidaCelda(int col, int fila);

  using Dibujante = std::function<void(QPainter&, int col, int fila, const QRect& rect, int estado)>;
  void AlDibujarCelda(Dibujante d) { dibujante_ = std::move(d); }
  // Drawn over the cells once every cell is drawn: marks that span several cells.
  using DibujanteEncima = std::function<void(QPainter&)>;
  void AlDibujarEncima(DibujanteEncima d) { encima_ = std::move(d); }

  // Colour of the grid lines right of and below a cell, fixed or not.
  static QColor ColorLinea(bool fija);

  // Raised one-pixel bevel of a fixed cell (bottom and right, then top and left).
  static void DibujaRelieve(QPainter& p, const QRect& r);

 signals:
  void RatonPulsado(Qt::MouseButton boton, QPoint punto);
  void RatonSoltado(Qt::MouseButton boton, QPoint punto);
  // A key that does not move the current cell, pressed without Ctrl, Alt or Meta: its Qt::Key
  // code and the current cell. The owner decides what the key does there.
  void TeclaEnCelda(int tecla, int col, int fila);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  // Arrows, Home, End, Page Up and Page Down move the current cell over the cells that are not
  // fixed; every other plain key goes to the owner through TeclaEnCelda.
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  int FilasVisiblesMoviles() const;
  void AjustaBarra();
  int Indice(int col, int fila) const { return fila * columnas_ + col; }

  int columnas_ = 0;
  int filas_ = 0;
  int fijasArriba_ = 1;
  int fijasIzquierda_ = 0;
  int anchoCelda_ = 20;
  int altoCelda_ = 20;
  bool barraVertical_ = false;
  std::vector<QString> textos_;
  RangoCeldas seleccion_;
  int col_ = 0;
  int fila_ = 0;
  int anclaCol_ = 0;
  int anclaFila_ = 0;
  bool arrastrando_ = false;
  int filaSuperior_ = 1;
  Dibujante dibujante_;
  DibujanteEncima encima_;
};
