#pragma once
// Qt side of the platform layer, for the programs' windows and the platform's
// own sources: conversions between our pictures and colours and Qt's, the
// font names the forms use, and a Ventana over a QWidget.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QTransform>
#include <string>

#include "plataforma/color.h"
#include "plataforma/imagen.h"
#include "plataforma/ventana.h"

class QPainter;
class QWidget;

// The Qt picture behind an Imagen: always Format_RGB32 (0xffRRGGBB per pixel).
struct Imagen::Datos {
  QImage imagen;
};

// Colours: ours keep red in the low byte, QRgb keeps blue there.
inline QRgb AQRgb(Color c) { return qRgb(Rojo(c), Verde(c), Azul(c)); }
inline Color DeQRgb(QRgb p) { return Rgb(qRed(p), qGreen(p), qBlue(p)); }
inline QColor AQColor(Color c) { return QColor(Rojo(c), Verde(c), Azul(c)); }
inline Color DeQColor(const QColor& c) { return Rgb(c.red(), c.green(), c.blue()); }

// The QImage inside a picture, shared: drawing on it changes the Imagen.
QImage& QImagenDe(Imagen& imagen);
const QImage& QImagenDe(const Imagen& imagen);
// A copy of any QImage as a picture (converted to RGB32).
Imagen ImagenDesde(const QImage& imagen);

// The installed family that stands in for a font name the forms use:
// Arial and MS Sans Serif -> Liberation Sans, Arial Narrow -> Liberation Sans
// Narrow, anything else -> a DejaVu family.
QString FamiliaQt(const std::string& familia);
// A font of that family with the given pixel height, never antialiased.
QFont FuenteQt(const std::string& familia, int alturaEnPixeles, bool negrita = false);

// A Ventana over a QWidget.
//
// Qt lets a widget be painted only inside its paintEvent, so direct drawing
// goes into an overlay picture owned by this adapter and the widget is asked
// to repaint that area; the widget's paintEvent draws its own content and then
// calls PintaSuperposicion, which lays the directly drawn pixels on top. As on
// a real screen, a repaint request of an area wipes what was drawn directly
// there: Repinta clears the overlay in that area before asking for the paint.
class VentanaQt : public Ventana {
 public:
  explicit VentanaQt(QWidget* widget);
  ~VentanaQt() override;
  VentanaQt(const VentanaQt&) = delete;
  VentanaQt& operator=(const VentanaQt&) = delete;

  void DibujaDirecto(int x, int y, const Imagen& imagen, int sx = 0, int sy = 0, int ancho = -1,
                     int alto = -1) override;
  void Repinta() override;
  void Repinta(int izquierda, int arriba, int derecha, int abajo) override;
  void MuevePuntero(int x, int y) override;
  // The caption of the top-level window the widget belongs to.
  void Titulo(const std::string& titulo) override;

  // Call at the end of the widget's paintEvent with its painter and the area being painted.
  void PintaSuperposicion(QPainter& painter, const QRect& area) const;
  // True while some directly drawn pixels are still shown.
  bool HaySuperposicion() const { return !sucio_.isEmpty(); }
  QWidget* Widget() const { return widget_; }
  // How the window's own coordinates (those given to DibujaDirecto, Repinta
  // and MuevePuntero) land on the widget: a zoomed widget shows them scaled.
  // The painter handed to PintaSuperposicion must carry the same transform.
  void Transformacion(const QTransform& t);

 private:
  void AjustaTamano();
  QRect EnWidget(const QRect& area) const;
  QWidget* widget_;
  QImage superposicion_;  // ARGB32 premultiplied, transparent where nothing was drawn
  QRect sucio_;           // bounding box of what is drawn in the overlay
  QTransform transformacion_;
};
