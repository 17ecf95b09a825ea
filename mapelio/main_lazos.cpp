#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>

#include "mapelio/dibujo_mapa.h"
#include "mapelio/dibujos.h"
#include "mapelio/main.h"
#include "mapelio/main_estilo.h"
#include "mapelio/mensajes.h"
#include "mapelio/rejilla.h"
#include "plataforma/archivos.h"
#include "plataforma/dialogos.h"

// The groups of the selected solution root drawn as coloured loops on the map, the tree's
// texts in the same colours, and the map exported as a PNG picture.

using namespace estilo;

namespace {

// Held by a tree item whose text has its loop's colour: the colour it had before, so that only
// those items get theirs back.
constexpr int kRolColorDeLazo = Qt::UserRole + 16;

// A default file name for the picture from the function's variable names: "mapa_abcd.png".
// Names that are no letter or digit (a file may bring any character) become "_".
QString NombreDelMapa(const Funcion& f) {
  QString nombre = QStringLiteral("mapa_");
  for (int i = 1; i <= f.NumVar(); ++i) {
    const QString letra = QString::fromStdString(f.NombreUtf8(i));
    nombre += letra.size() == 1 && letra[0].isLetterOrNumber() ? letra : QStringLiteral("_");
  }
  return nombre + QStringLiteral(".png");
}

}  // namespace

void TForm1::CreaAgrupaciones() {
  cbAgrupaciones = new QCheckBox(QStringLiteral("Ver agrupaciones"), this);
  cbAgrupaciones->setObjectName(QStringLiteral("cbAgrupaciones"));
  cbAgrupaciones->setFont(dibujos::FuenteArial(13, true));
  cbAgrupaciones->setToolTip(QStringLiteral("Dibuja en el mapa cada término de la solución elegida en el árbol"));
  cbAgrupaciones->setChecked(false);
  cbAgrupaciones->adjustSize();
  connect(cbAgrupaciones, &QCheckBox::toggled, this, &TForm1::cbAgrupacionesClick);

  sbExportarMapa = new QPushButton(QStringLiteral("Exportar mapa..."), this);
  sbExportarMapa->setObjectName(QStringLiteral("sbExportarMapa"));
  sbExportarMapa->setFont(dibujos::FuenteArial(13));
  sbExportarMapa->setToolTip(QStringLiteral("Guarda el mapa, con sus agrupaciones, como imagen PNG"));
  sbExportarMapa->adjustSize();
  connect(sbExportarMapa, &QPushButton::clicked, this, &TForm1::sbExportarMapaClick);

  sgKarna->AlDibujarEncima([this](QPainter& p) {
    const Funcion& f = modelo.FuncionActual();
    dibujo_mapa::DibujaLazos(p, lazosVisibles_, f.ColumnasMapa(), f.FilasMapa(),
                             [this](int c, int r) { return sgKarna->RectCelda(c + 1, r + 1); });
  });
  // Every change of the selection goes through the model: a click on the tree, and an edit or
  // a new solution dropping it.
  modelo.alCambiarSeleccion = [this] { ActualizaAgrupaciones(); };
}

void TForm1::ColocaAgrupaciones() {
  if (cbAgrupaciones == nullptr) return;
  // Under the map, which grows with the window and with the variable count.
  const int y = sgKarna->geometry().bottom() + 10;
  cbAgrupaciones->move(sgKarna->x(), y + (sbExportarMapa->height() - cbAgrupaciones->height()) / 2);
  sbExportarMapa->move(cbAgrupaciones->geometry().right() + 16, y);
  if (sbMontar != nullptr) sbMontar->move(sbExportarMapa->geometry().right() + 8, y);
}

void TForm1::cbAgrupacionesClick() { ActualizaAgrupaciones(); }

void TForm1::ActualizaAgrupaciones() {
  const bool conLazos = cbAgrupaciones != nullptr && cbAgrupaciones->isChecked();
  const std::optional<int> rama = conLazos ? RamaConLazos(modelo) : std::nullopt;
  lazosVisibles_ = rama ? LazosDeRama(modelo.SolucionActual(), *rama) : std::vector<Lazo>{};
  for (int i = 0; i < tvSolu->topLevelItemCount(); ++i) {
    QTreeWidgetItem* raiz = tvSolu->topLevelItem(i);
    const std::optional<NodoSolucion> nodo = NodoDeItem(raiz);
    const bool coloreada = rama && nodo && nodo->rama == *rama;
    for (int j = 0; j < raiz->childCount(); ++j) {
      QTreeWidgetItem* hijo = raiz->child(j);
      if (coloreada) {
        // The colour the item had before is kept beside it, to be given back.
        if (!hijo->data(0, kRolColorDeLazo).isValid())
          hijo->setData(0, kRolColorDeLazo, QVariantList{hijo->data(0, Qt::ForegroundRole)});
        hijo->setData(0, Qt::ForegroundRole, QBrush(dibujo_mapa::Color(ColorDeLazo(j))));
      } else if (const QVariant antes = hijo->data(0, kRolColorDeLazo); antes.isValid()) {
        hijo->setData(0, Qt::ForegroundRole, antes.toList().value(0));
        hijo->setData(0, kRolColorDeLazo, QVariant());
      }
    }
  }
  sgKarna->viewport()->update();
}

QImage TForm1::ImagenDelMapa() const {
  dibujo_mapa::ContenidoMapa contenido;
  contenido.lazos = LazosVisibles();
  contenido.resaltada = [this](int c, int r) { return modelo.Resaltada(c, r); };
  return dibujo_mapa::ImagenMapa(modelo.FuncionActual(), contenido, palette(), sgKarna->AnchoCelda());
}

void TForm1::sbExportarMapaClick() {
  PeticionDeArchivo peticion;
  peticion.titulo = "Exportar mapa...";
  peticion.filtros = {{"Imagen PNG (*.png)", "*.png"}};
  peticion.extensionPorDefecto = "png";
  peticion.nombreInicial = NombreDelMapa(modelo.FuncionActual()).toStdString();
  peticion.confirmarReemplazo = true;
  const std::optional<std::string> elegido = DialogoGuardar(peticion);
  if (!elegido) return;
  std::string ruta = *elegido;
  const std::string_view extension = Extension(ruta);
  if (QByteArray(extension.data(), static_cast<qsizetype>(extension.size())).toLower() != "png") ruta += ".png";

  QByteArray datos;
  QBuffer buffer(&datos);
  const bool codificada = buffer.open(QIODevice::WriteOnly) && ImagenDelMapa().save(&buffer, "PNG");
  // Written beside the old file and only then put in its place: a failure leaves it as it was.
  if (!codificada ||
      !EscribeArchivo(ruta, std::string_view(datos.constData(), datos.size()))) {
    Mensaje(QStringLiteral("No se ha podido guardar la imagen ") + QFile::decodeName(ruta.c_str()) +
            QStringLiteral("; el fichero anterior, si existía, no se ha modificado."));
  }
}
