#include "mapelio/barra_estado.h"

#include <QPainter>

BarraEstado::BarraEstado(QWidget* padre) : QWidget(padre) { setAutoFillBackground(true); }

void BarraEstado::AgregaPanel(int ancho, const QString& texto, bool centrado) {
  paneles_.push_back(Panel{ancho, texto, centrado, false});
  update();
}

QString BarraEstado::Texto(int i) const {
  if (i < 0 || i >= Paneles()) return {};
  return paneles_[static_cast<size_t>(i)].texto;
}

void BarraEstado::Texto(int i, const QString& texto) {
  if (i < 0 || i >= Paneles()) return;
  paneles_[static_cast<size_t>(i)].texto = texto;
  update(RectPanel(i));
}

void BarraEstado::PorElPrograma(int i, bool si) {
  if (i < 0 || i >= Paneles()) return;
  paneles_[static_cast<size_t>(i)].porElPrograma = si;
  update();
}

void BarraEstado::Apagado(int i, bool si) {
  if (i < 0 || i >= Paneles() || paneles_[static_cast<size_t>(i)].apagado == si) return;
  paneles_[static_cast<size_t>(i)].apagado = si;
  update(RectPanel(i));
}

bool BarraEstado::Apagado(int i) const { return i >= 0 && i < Paneles() && paneles_[static_cast<size_t>(i)].apagado; }

QRect BarraEstado::RectPanel(int i) const {
  int x = 0;
  for (int k = 0; k < i && k < Paneles(); ++k) x += paneles_[static_cast<size_t>(k)].ancho + 2;
  if (i < 0 || i >= Paneles()) return {};
  const bool ultimo = i == Paneles() - 1;
  const int ancho =
      ultimo ? std::max(paneles_[static_cast<size_t>(i)].ancho, width() - x) : paneles_[static_cast<size_t>(i)].ancho;
  return QRect(x, 2, ancho, height() - 2);
}

void BarraEstado::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(font());
  for (int i = 0; i < Paneles(); ++i) {
    const Panel& panel = paneles_[static_cast<size_t>(i)];
    const QRect r = RectPanel(i);
    // Sunken frame.
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    const QRect dentro = r.adjusted(1, 1, -1, -1);
    if (panel.porElPrograma) {
      if (dibujaPanel_) dibujaPanel_(p, i, dentro);
      continue;
    }
    p.setPen(panel.apagado ? QColor(0x90, 0x90, 0x90) : palette().color(QPalette::WindowText));
    p.drawText(dentro.adjusted(2, 0, -2, 0), (panel.centrado ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter,
               panel.texto);
  }
}
