#pragma once
#include <QAbstractScrollArea>
#include <QDockWidget>
#include <functional>
#include <string>

#include "brenvola/app/dibujo_cronograma.h"

class QListWidget;
class QPushButton;
class Cronograma;

// The diagram itself: the traces of the recording seen through a window along
// the time axis. The wheel scrolls it, Ctrl with the wheel zooms about the
// pointer, and the cursor follows the pointer, showing every level at the
// sample under it. While the view shows the newest sample it keeps showing
// the newest as samples arrive.
class VistaCronograma : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit VistaCronograma(const Cronograma& cronograma, QWidget* padre = nullptr);

  const VistaDeCronograma& Vista() const { return vista_; }
  // Zoom along the time axis, in pixels per sample, kept between the limits;
  // the sample under viewport x stays where it is.
  void Zoom(double pixelesPorMuestra, int x);
  void Amplia(int pasos);
  // Shows sample i at the left edge.
  void Muestra(int i);
  // The recording changed: keeps the view on the newest sample if it was there.
  void Actualiza();
  // The visible diagram as a picture.
  QImage Imagen() const;
  // The recording as the view last took it in.
  int MuestrasVistas() const { return muestras_; }
  std::int64_t PrimeraVista() const { return primera_; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void AjustaBarra();
  bool AlFinal() const;

  const Cronograma& cronograma_;
  VistaDeCronograma vista_;
  int muestras_ = 0;
  std::int64_t primera_ = 0;
};

// "Cronograma": the dockable panel with the list of signals (renamed in place,
// moved up and down, removed, grouped), the diagram, its zoom and its exports
// to PNG, CSV and VCD. It works on the window's recording; signals are added
// from the table ("Añadir al cronograma").
class PanelDeCronograma : public QDockWidget {
  Q_OBJECT
 public:
  explicit PanelDeCronograma(Cronograma& cronograma, QWidget* padre = nullptr);

  // The signals changed: the list and the diagram are drawn again.
  void Actualiza();
  // Samples may have arrived: the diagram is drawn again only if they did.
  void Refresca();
  // Called with a short sentence for the status bar (a refusal, a file written).
  void AlAvisar(std::function<void(const QString&)> f) { alAvisar_ = std::move(f); }

  VistaCronograma* Vista() const { return vista_; }
  QListWidget* Lista() const { return lista_; }

  // The buttons' actions, on the selected signals.
  void Sube();
  void Baja();
  void Quita();
  void Agrupa();
  void Desagrupa();
  // Asks for a file and writes the visible diagram (PNG), the samples (CSV)
  // or the value change dump (VCD) through the safe file writer.
  void ExportaPng();
  void ExportaCsv();
  void ExportaVcd();

 private:
  void Avisa(const QString& texto);
  void LlenaLista();
  int Seleccionada() const;
  void Selecciona(int k);
  bool Exporta(const char* filtro, const char* patron, const char* extension, const std::string& contenido);

  Cronograma& cronograma_;
  QListWidget* lista_ = nullptr;
  VistaCronograma* vista_ = nullptr;
  QPushButton* agrupar_ = nullptr;
  std::function<void(const QString&)> alAvisar_;
  bool llenando_ = false;
};

// The whole visible part as PNG bytes, for the safe file writer.
std::string BytesPng(const QImage& imagen);
