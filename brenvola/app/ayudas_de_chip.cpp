#include "brenvola/app/ayudas_de_chip.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <map>
#include <string>

#include "brenvola/mesa/redes_en_mesa.h"
#include "brenvola/chips/familias/patillaje.h"
#include "brenvola/recursos/patillaje.h"
#include "plataforma/qt_puente.h"

namespace {

QString Texto(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

bool TieneBarra(std::string_view nombre) {
  for (const TramoDeNombre& t : TramosDeNombre(nombre))
    if (t.negado) return true;
  return false;
}

}  // namespace

QString NombreConBarras(std::string_view nombre) {
  QString html;
  bool primero = true;
  for (const TramoDeNombre& t : TramosDeNombre(nombre)) {
    if (!primero) html += QLatin1Char('/');
    const QString texto = Texto(t.texto).toHtmlEscaped();
    html += t.negado ? QStringLiteral("<span style=\"text-decoration: overline\">%1</span>").arg(texto) : texto;
    primero = false;
  }
  return html;
}

QString AyudaDePatilla(const Mesa& mesa, const Puerto* puerto) {
  const std::optional<PatillaEnMesa> p = PatillaBajo(mesa, puerto);
  if (!p) return {};
  if (!TieneBarra(p->nombre)) return QString::fromStdString(TextoDePatilla(mesa, puerto));
  const QString antes = QStringLiteral("%1 · patilla %2 · ").arg(Texto(p->parte)).arg(p->numero).toHtmlEscaped();
  const QString despues = (QStringLiteral(" · ") + QString::fromUtf8(p->papel)).toHtmlEscaped();
  return QStringLiteral("<p style=\"white-space: pre\">%1%2%3</p>").arg(antes, NombreConBarras(p->nombre), despues);
}

QString AyudaDeChip(int codigo) {
  static std::map<int, QString> hechas;
  auto it = hechas.find(codigo);
  if (it != hechas.end()) return it->second;
  QString html;
  const Imagen dibujo = DibujaPatillaje(codigo);
  if (!dibujo.EsNula()) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImagenDe(dibujo).save(&buffer, "PNG");
    html = QStringLiteral("<img src=\"data:image/png;base64,%1\">").arg(QString::fromLatin1(png.toBase64()));
  }
  return hechas.emplace(codigo, html).first->second;
}
