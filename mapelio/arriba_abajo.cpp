#include "mapelio/arriba_abajo.h"

#include <QToolButton>

ArribaAbajo::ArribaAbajo(QWidget* padre) : QWidget(padre) {
  arriba_ = new QToolButton(this);
  arriba_->setArrowType(Qt::UpArrow);
  abajo_ = new QToolButton(this);
  abajo_->setArrowType(Qt::DownArrow);
  connect(arriba_, &QToolButton::clicked, this, [this] {
    ++posicion_;
    emit Click(true);
  });
  connect(abajo_, &QToolButton::clicked, this, [this] {
    --posicion_;
    emit Click(false);
  });
}

void ArribaAbajo::resizeEvent(QResizeEvent*) {
  const int mitad = height() / 2;
  arriba_->setGeometry(0, 0, width(), mitad);
  abajo_->setGeometry(0, mitad, width(), height() - mitad);
}
