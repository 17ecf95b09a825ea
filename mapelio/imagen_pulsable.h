#pragma once
// A picture that answers a click.
#include <QLabel>
#include <QPixmap>

class ImagenPulsable : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
  // Shows the picture `dibujo` draws, drawn when the widget is first painted rather than
  // now: pictures with text would load their fonts before the window is up. The widget is
  // as big as the picture; it stands at the left, centred from top to bottom.
  void DibujaAlPintar(QPixmap (*dibujo)()) { dibujo_ = dibujo; }
 signals:
  void Click();

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  QPixmap (*dibujo_)() = nullptr;
  QPixmap dibujado_;
};
