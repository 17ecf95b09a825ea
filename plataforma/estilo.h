#pragma once
#include <QProxyStyle>

// The application's style: the desktop's own, except for the few standard
// icons a window needs before it is first shown. Those the base style reads
// from image files, which makes Qt look for image-format plugins at start-up;
// here they are drawn instead. Set it with QApplication::setStyle before the
// first widget is made.
class EstiloDeLaAplicacion : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  QIcon standardIcon(StandardPixmap icono, const QStyleOption* opcion = nullptr,
                     const QWidget* widget = nullptr) const override;
};
