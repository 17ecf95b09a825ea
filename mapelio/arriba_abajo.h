#pragma once
// Two arrows that move a position up or down by one; the owner keeps it in range.
#include <QWidget>

class QToolButton;

class ArribaAbajo : public QWidget {
  Q_OBJECT
 public:
  explicit ArribaAbajo(QWidget* padre = nullptr);
  int Position() const { return posicion_; }
  void Position(int p) { posicion_ = p; }
  QToolButton* Arriba() const { return arriba_; }
  QToolButton* Abajo() const { return abajo_; }
 signals:
  void Click(bool haciaArriba);

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  int posicion_ = 4;
  QToolButton* arriba_ = nullptr;
  QToolButton* abajo_ = nullptr;
};
