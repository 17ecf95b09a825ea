/*
 * Implements a scroll-area grid that keeps one string per cell in a row-major vector and lays
 * cells out on a pitch of the cell size plus one pixel of grid line. Fixed rows stay at the top
 * and fixed columns at the left. Scrolling moves only the movable rows: filaSuperior_ is the first
 * movable row shown, and TopRow, AjustaBarra and scrollContentsBy keep it in step with the scroll
 * bar value. Mouse presses and the navigation keys set the current cell and the drag anchor
 * through CeldaActual, and a drag extends the selection from that anchor. Painting walks the fixed
 * rows and then the visible movable rows, handing each cell and its state flags to the owner's
 * callback. Dimensiones reads the fixed counts to place the current cell and the top row, so they
 * take effect there only if set before it.
 */
#include "mapelio/rejilla.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace {
// Grid line colours: the darker one borders fixed cells and the lighter one the rest; ColorLinea
// hands out the same pair.
const QColor kLineaFija(0x80, 0x80, 0x80);
const QColor kLineaNormal(0xC0, 0xC0, 0xC0);
}  // namespace

// Both scroll bars start off and BarraVertical turns the vertical one on. The bar's value counts
// rows, not pixels, so a single step of 1 is one row.
Rejilla::Rejilla(QWidget* padre) : QAbstractScrollArea(padre) {
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  verticalScrollBar()->setSingleStep(1);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setMouseTracking(false);
}

// Counts below 1 become 1, so at least one cell always exists. All texts are cleared. The current
// cell goes to the first non-fixed cell, clamped to the last index when the fixed counts reach the
// size: 1 column with 1 fixed column gives col_ 0.
void Rejilla::Dimensiones(int columnas, int filas) {
  columnas_ = std::max(columnas, 1);
  filas_ = std::max(filas, 1);
  textos_.assign(static_cast<size_t>(columnas_ * filas_), QString());
  col_ = std::min(fijasIzquierda_, columnas_ - 1);
  fila_ = std::min(fijasArriba_, filas_ - 1);
  seleccion_ = {col_, fila_, col_, fila_};
  filaSuperior_ = fijasArriba_;
  AjustaBarra();
  viewport()->update();
}

// The sizes are not checked. The bar range and page step depend on them through
// FilasVisiblesMoviles, so they are recomputed here.
void Rejilla::TamanoCelda(int ancho, int alto) {
  anchoCelda_ = ancho;
  altoCelda_ = alto;
  AjustaBarra();
  viewport()->update();
}

// Hiding the bar first scrolls back to the first movable row, and AjustaBarra then collapses the
// bar range to 0.
void Rejilla::BarraVertical(bool visible) {
  barraVertical_ = visible;
  setVerticalScrollBarPolicy(visible ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  if (!visible) TopRow(fijasArriba_);
  AjustaBarra();
}

// A cell outside the grid reads as an empty string.
QString Rejilla::Cells(int col, int fila) const {
  if (col < 0 || fila < 0 || col >= columnas_ || fila >= filas_) return {};
  return textos_[static_cast<size_t>(Indice(col, fila))];
}

// Writes outside the grid are ignored. Inside it, only that cell's rectangle is repainted.
void Rejilla::Cells(int col, int fila, const QString& texto) {
  if (col < 0 || fila < 0 || col >= columnas_ || fila >= filas_) return;
  textos_[static_cast<size_t>(Indice(col, fila))] = texto;
  InvalidaCelda(col, fila);
}

// The range is taken as given, without checks or reordering. Its top-left corner becomes the
// current cell, and the drag anchor keeps its old value.
void Rejilla::Selection(const RangoCeldas& r) {
  seleccion_ = r;
  col_ = r.izquierda;
  fila_ = r.arriba;
  viewport()->update();
}

// Also sets the anchor that a following drag extends from. The cell is not range-checked.
void Rejilla::CeldaActual(int col, int fila) {
  col_ = col;
  fila_ = fila;
  anclaCol_ = col;
  anclaFila_ = fila;
  seleccion_ = {col, fila, col, fila};
  viewport()->update();
}

// The clamp runs from the first movable row to the last top row that still fills the view: 50
// rows, 1 fixed and 10 visible movable rows give a maximum of 40. The blocker stops setValue from
// reaching scrollContentsBy through the bar's valueChanged signal.
void Rejilla::TopRow(int fila) {
  const int maximo = std::max(fijasArriba_, filas_ - FilasVisiblesMoviles());
  filaSuperior_ = std::clamp(fila, fijasArriba_, maximo);
  if (barraVertical_) {
    QSignalBlocker b(verticalScrollBar());
    verticalScrollBar()->setValue(filaSuperior_ - fijasArriba_);
  }
  viewport()->update();
}

// Fixed rows are always in view, and rows past the end do not exist, so both are ignored. A row
// above the view becomes the top row, and a row below it becomes the last one shown: with top row
// 5 and 10 visible rows, row 17 sets the top to 8.
void Rejilla::HazVisible(int fila) {
  if (fila < fijasArriba_ || fila >= filas_) return;
  if (fila < filaSuperior_)
    TopRow(fila);
  else if (fila >= filaSuperior_ + FilasVisiblesMoviles())
    TopRow(fila - FilasVisiblesMoviles() + 1);
}

int Rejilla::FilasVisiblesMoviles() const {
  // A row is in view when its cell is: the grid line under the last one may fall outside.
  // Counting that line too would take a table that shows every row for one that does not,
  // and Page Down would then scroll it by a row.
  const int paso = altoCelda_ + 1;
  // This is the height left under the fixed rows; every row takes its cell height plus one line
  // pixel.
  const int libre = viewport()->height() - fijasArriba_ * paso;
  // The +1 counts the last row even when only its bottom line is cut off. With 20-pixel cells, 1
  // fixed row and a 230-pixel viewport, libre is 209 and (209+1)/21 gives 10. The result is at
  // least 1 even when no row fits.
  return std::max(1, (libre + 1) / paso);
}

// The bar's value is the number of movable rows scrolled past, so 0 means filaSuperior_ equals
// fijasArriba_. Its maximum is the number of movable rows that do not fit, and its page step the
// number that do. Any clamped value change reaches scrollContentsBy, which derives filaSuperior_
// again.
void Rejilla::AjustaBarra() {
  QScrollBar* b = verticalScrollBar();
  if (!barraVertical_) {
    b->setRange(0, 0);
    return;
  }
  const int moviles = filas_ - fijasArriba_;
  const int visibles = FilasVisiblesMoviles();
  b->setRange(0, std::max(0, moviles - visibles));
  b->setPageStep(visibles);
  b->setValue(filaSuperior_ - fijasArriba_);
}

// Fixed rows sit at their own index from the top. Movable rows follow them, offset by
// filaSuperior_. Rows scrolled above the view, or starting at or below the viewport's bottom, get
// an empty rectangle, while a row cut at its bottom keeps its full height. The rectangle leaves
// out the line pixels to its right and below: column 2 with 20-pixel cells starts at x 42.
QRect Rejilla::RectCelda(int col, int fila) const {
  if (col < 0 || fila < 0 || col >= columnas_ || fila >= filas_) return {};
  const int pasoX = anchoCelda_ + 1;
  const int pasoY = altoCelda_ + 1;
  int y;
  if (fila < fijasArriba_) {
    y = fila * pasoY;
  } else {
    if (fila < filaSuperior_) return {};
    y = fijasArriba_ * pasoY + (fila - filaSuperior_) * pasoY;
    if (y >= viewport()->height()) return {};
  }
  return QRect(col * pasoX, y, anchoCelda_, altoCelda_);
}

// Inverts RectCelda by integer division on the pitch, so a point on a grid line maps to the cell
// left of it or above it. With 20-pixel cells, 1 fixed row and top row 5, y 50 is slot 2, which
// maps to row 2-1+5 = 6.
bool Rejilla::CeldaEn(QPoint p, int& col, int& fila) const {
  if (p.x() < 0 || p.y() < 0) return false;
  const int pasoX = anchoCelda_ + 1;
  const int pasoY = altoCelda_ + 1;
  const int c = p.x() / pasoX;
  if (c >= columnas_) return false;
  int f = p.y() / pasoY;
  if (f >= fijasArriba_) f = f - fijasArriba_ + filaSuperior_;
  if (f >= filas_) return false;
  col = c;
  fila = f;
  return true;
}

// The rectangle is grown by one pixel right and down so that the cell's own grid lines repaint
// too. A cell out of view repaints nothing.
void Rejilla::InvalidaCelda(int col, int fila) {
  const QRect r = RectCelda(col, fila);
  if (!r.isEmpty()) viewport()->update(r.adjusted(0, 0, 1, 1));
}

QColor Rejilla::ColorLinea(bool fija) { return fija ? kLineaFija : kLineaNormal; }

void Rejilla::DibujaRelieve(QPainter& p, const QRect& r) {
  p.setPen(QColor(0x80, 0x80, 0x80));
  p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
  p.drawLine(r.right(), r.top(), r.right(), r.bottom());
  p.setPen(Qt::white);
  p.drawLine(r.left(), r.top(), r.right(), r.top());
  p.drawLine(r.left(), r.top(), r.left(), r.bottom());
}

// Only the damaged area is cleared to the window colour. Each cell outside that area is skipped.
void Rejilla::paintEvent(QPaintEvent* e) {
  QPainter p(viewport());
  p.fillRect(e->rect(), palette().color(QPalette::Window));
  const bool conFoco = hasFocus();
  auto dibujaFila = [&](int fila) {
    for (int c = 0; c < columnas_; ++c) {
      const QRect r = RectCelda(c, fila);
      // The test takes in the line pixels, so a damaged area that covers only a grid line still
      // redraws its cell.
      if (r.isEmpty() || !r.adjusted(0, 0, 1, 1).intersects(e->rect())) continue;
      const bool fija = fila < fijasArriba_ || c < fijasIzquierda_;
      // Each cell draws the lines on the pixel column to its right and the pixel row below it. The
      // outer top and left edges get no line from here.
      p.setPen(fija ? kLineaFija : kLineaNormal);
      p.drawLine(r.right() + 1, r.top(), r.right() + 1, r.bottom() + 1);
      p.drawLine(r.left(), r.bottom() + 1, r.right() + 1, r.bottom() + 1);
      int estado = 0;
      // Fixed cells never get the selected or focused flags, even inside the selection range.
      if (fija) {
        estado |= ceFija;
      } else {
        // The current cell belongs to the selection: it is drawn as selected, and with
        // the focus rectangle on top while the grid has the focus.
        if (conFoco && c == col_ && fila == fila_) estado |= ceEnfocada;
        if (seleccion_.Contiene(c, fila)) estado |= ceSeleccionada;
      }
      if (dibujante_) {
        // The clip keeps the owner's drawing off the grid lines, and save/restore undoes any pen,
        // font or clip the callback leaves behind.
        p.save();
        p.setClipRect(r);
        dibujante_(p, c, fila, r, estado);
        p.restore();
      } else {
        // Without a callback a cell is plain white, with its text inset by 2 pixels.
        p.fillRect(r, Qt::white);
        p.drawText(r.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, Cells(c, fila));
      }
    }
  };
  for (int f = 0; f < fijasArriba_ && f < filas_; ++f) dibujaFila(f);
  // Movable rows are drawn from the top row on, stopping at the first one that starts below the
  // viewport.
  for (int f = filaSuperior_; f < filas_; ++f) {
    if (RectCelda(0, f).isEmpty()) break;
    dibujaFila(f);
  }
  // The overlay runs last, with no cell clip, so it can draw across cell boundaries.
  if (encima_) encima_(p);
}

// The signal fires for every button and point, even off the grid. Only a left press on a movable
// cell starts a drag.
void Rejilla::mousePressEvent(QMouseEvent* e) {
  const QPoint punto = e->position().toPoint();
  emit RatonPulsado(e->button(), punto);
  if (e->button() != Qt::LeftButton) return;
  int c, f;
  if (!CeldaEn(punto, c, f)) return;
  if (c < fijasIzquierda_ || f < fijasArriba_) return;
  CeldaActual(c, f);
  arrastrando_ = true;
}

void Rejilla::mouseMoveEvent(QMouseEvent* e) {
  // arrastrando_ becomes true only after a left press on a movable cell, so other presses start no
  // selection.
  if (!arrastrando_ || !(e->buttons() & Qt::LeftButton)) return;
  QPoint punto = e->position().toPoint();
  // Dragging past the last visible row scrolls one row on.
  if (barraVertical_ && punto.y() >= viewport()->height()) {
    TopRow(filaSuperior_ + 1);
    // The point is pulled back onto the last pixel row so that CeldaEn finds a cell. Each further
    // move event past the edge scrolls one more row.
    punto.setY(viewport()->height() - 1);
  }
  int c, f;
  if (!CeldaEn(punto, c, f)) return;
  // Dragging onto fixed cells clamps the end to the first movable column or row.
  c = std::max(c, fijasIzquierda_);
  f = std::max(f, fijasArriba_);
  // The selection is the box between the anchor and the pointer's cell, on whichever side of the
  // anchor the pointer is.
  seleccion_ = {std::min(c, anclaCol_), std::min(f, anclaFila_), std::max(c, anclaCol_), std::max(f, anclaFila_)};
  col_ = c;
  fila_ = f;
  viewport()->update();
}

void Rejilla::mouseReleaseEvent(QMouseEvent* e) {
  arrastrando_ = false;
  emit RatonSoltado(e->button(), e->position().toPoint());
}

void Rejilla::keyPressEvent(QKeyEvent* e) {
  // Shift and keypad flags are masked off, so Shift with an arrow moves like a plain arrow. Any
  // other modifier, except Ctrl alone, is passed to the base class.
  const Qt::KeyboardModifiers modificadores = e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  const bool control = modificadores == Qt::ControlModifier;
  if (modificadores != Qt::NoModifier && !control) {
    QAbstractScrollArea::keyPressEvent(e);
    return;
  }
  // These are the first non-fixed column and row, clamped for a grid that is fixed throughout.
  const int primeraCol = std::min(fijasIzquierda_, columnas_ - 1);
  const int primeraFila = std::min(fijasArriba_, filas_ - 1);
  int c = col_;
  int f = fila_;
  switch (e->key()) {
    case Qt::Key_Left: --c; break;
    case Qt::Key_Right: ++c; break;
    case Qt::Key_Up: --f; break;
    case Qt::Key_Down: ++f; break;
    // A page is the number of movable rows in view. The clamp at the end stops the move at either
    // end of the grid.
    case Qt::Key_PageUp: f -= FilasVisiblesMoviles(); break;
    case Qt::Key_PageDown: f += FilasVisiblesMoviles(); break;
    // Home and End go to the ends of the row; with Ctrl, to the first and the last cell.
    case Qt::Key_Home:
      c = primeraCol;
      if (control) f = primeraFila;
      break;
    case Qt::Key_End:
      c = columnas_ - 1;
      if (control) f = filas_ - 1;
      break;
    default:
      if (control) {
        // Ctrl with another key is a shortcut of the window, not the grid's.
        QAbstractScrollArea::keyPressEvent(e);
      } else {
        // Plain keys that do not move the cell are reported with the current cell and consumed.
        emit TeclaEnCelda(e->key(), col_, fila_);
        e->accept();
      }
      return;
  }
  // CeldaActual collapses the selection to the new cell and resets the anchor, then HazVisible
  // scrolls to it. At row 3 of 12 rows, Page Down by 10 gives 13, clamped to 11.
  CeldaActual(std::clamp(c, primeraCol, columnas_ - 1), std::clamp(f, primeraFila, filas_ - 1));
  HazVisible(fila_);
  e->accept();
}

void Rejilla::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  // The viewport height decides how many rows fit, so the bar range and page step are worked out
  // again.
  AjustaBarra();
}

void Rejilla::scrollContentsBy(int, int) {
  // The pixel deltas are ignored, because the top row follows from the bar's value alone.
  filaSuperior_ = fijasArriba_ + verticalScrollBar()->value();
  viewport()->update();
}

// A change of focus only repaints, because paintEvent reads hasFocus to set the focused flag on
// the current cell.
void Rejilla::focusInEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusInEvent(e);
  viewport()->update();
}

void Rejilla::focusOutEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusOutEvent(e);
  viewport()->update();
}
