#pragma once
// A status bar of panels with fixed widths; a panel can be drawn by its owner.
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class BarraEstado : public QWidget {
  Q_OBJECT
 public:
  struct Panel {
    int ancho = 50;
    QString texto;
    bool centrado = false;
    bool porElPrograma = false;  // drawn by the owner's callback
    bool apagado = false;        // text drawn greyed: it tells of something out of date
  };

  explicit BarraEstado(QWidget* padre = nullptr);

  void AgregaPanel(int ancho, const QString& texto = {}, bool centrado = false);
  int Paneles() const { return static_cast<int>(paneles_.size()); }
  QString Texto(int i) const;
  void Texto(int i, const QString& texto);
  void PorElPrograma(int i, bool si);
  void Apagado(int i, bool si);
  bool Apagado(int i) const;
  QRect RectPanel(int i) const;

  using DibujaPanel = std::function<void(QPainter&, int panel, const QRect& rect)>;
  void AlDibujarPanel(DibujaPanel d) { dibujaPanel_ = std::move(d); }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  std::vector<Panel> paneles_;
  DibujaPanel dibujaPanel_;
};
