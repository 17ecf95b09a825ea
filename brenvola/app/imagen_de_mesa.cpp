#include "brenvola/app/imagen_de_mesa.h"

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QPrinter>
#include <string_view>

#include "brenvola/app/mesa_de_trabajo.h"
#include "brenvola/boards/tablero_de_temporizadores.h"
#include "brenvola/circuit/mesa.h"
#include "brenvola/recursos/recursos.h"
#include "plataforma/archivos.h"
#include "plataforma/imagen.h"
#include "plataforma/qt_puente.h"

namespace {

constexpr int kMargen = 10;

}  // namespace

QRect AreaUsada(const Mesa& mesa) {
  const Imagen& fondo = CargaImagen(1000);
  const QRect mesaEntera(0, 0, fondo.EsNula() ? 2000 : fondo.Ancho(), fondo.EsNula() ? 1500 : fondo.Alto());
  QRect area;
  for (const auto& t : mesa.tablero) {
    const auto* reloj = dynamic_cast<const TableroDeTemporizadores*>(t.get());
    if (reloj != nullptr && !reloj->EstaVisible()) continue;  // not drawn
    area |= QRect(t->EsquinaX(), t->EsquinaY(), t->Anchura(), t->Altura());
  }
  for (const Componente& c : mesa.componentes) area |= QRect(c.Ubicacion().x, c.Ubicacion().y, c.Ancho(), c.Alto());
  for (const Cable& c : mesa.cables.lista)
    for (int i = 0; i < 6; ++i) area |= QRect(c.P(i).x - 3, c.P(i).y - 3, 7, 7);
  if (area.isEmpty()) return mesaEntera;
  return area.adjusted(-kMargen, -kMargen, kMargen, kMargen).intersected(mesaEntera);
}

QImage ImagenDeMesa(Mesa& mesa, bool soloAreaUsada) {
  const Imagen& fondo = CargaImagen(1000);
  Imagen lienzo(fondo.EsNula() ? 2000 : fondo.Ancho(), fondo.EsNula() ? 1500 : fondo.Alto(), Rgb(255, 255, 255));
  Imagen auxiliar(1, 1);
  DibujaMesa(mesa, lienzo, auxiliar);
  const QImage entera = QImagenDe(lienzo).copy();
  return soloAreaUsada ? entera.copy(AreaUsada(mesa)) : entera;
}

bool ExportaImagen(Mesa& mesa, const std::string& ruta, bool soloAreaUsada) {
  // Encoded in memory, then written as every other file of the program is.
  QByteArray png;
  QBuffer memoria(&png);
  if (!memoria.open(QIODevice::WriteOnly) || !ImagenDeMesa(mesa, soloAreaUsada).save(&memoria, "PNG")) return false;
  return EscribeArchivo(ruta, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}

void ImprimeMesa(Mesa& mesa, QPrinter& impresora) {
  const QImage imagen = ImagenDeMesa(mesa, true);
  QPainter p(&impresora);
  if (!p.isActive()) return;
  const QRect pagina = p.viewport();
  QSize tamano = imagen.size();
  tamano.scale(pagina.size(), Qt::KeepAspectRatio);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRect(pagina.topLeft(), tamano), imagen);
}
