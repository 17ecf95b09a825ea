#pragma once
// A picture that answers a click.
#include <QLabel>

class ImagenPulsable : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
 signals:
  void Click();

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
};
