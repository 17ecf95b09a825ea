#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <cmath>

#include "mapelio/dibujo_mapa.h"
#include "mapelio/dibujos.h"
#include "mapelio/main.h"
#include "mapelio/main_estilo.h"
#include "mapelio/mensajes.h"
#include "mapelio/pasos.h"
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
  sbExportarMapa->setToolTip(QStringLiteral("Guarda el mapa, con sus agrupaciones, como imagen PNG o dibujo SVG"));
  sbExportarMapa->adjustSize();
  connect(sbExportarMapa, &QPushButton::clicked, this, &TForm1::sbExportarMapaClick);

  sbPasos = new QPushButton(QStringLiteral("Pasos..."), this);
  sbPasos->setObjectName(QStringLiteral("sbPasos"));
  sbPasos->setFont(dibujos::FuenteArial(13));
  sbPasos->setToolTip(QStringLiteral("Muestra cómo se hallaron los implicantes primos y la solución (Quine-McCluskey)"));
  sbPasos->adjustSize();
  sbPasos->setEnabled(false);
  connect(sbPasos, &QPushButton::clicked, this, &TForm1::sbPasosClick);
  accPasos = new QAction(QStringLiteral("&Pasos de la simplificación..."), tvSolu);
  accPasos->setEnabled(false);
  connect(accPasos, &QAction::triggered, this, &TForm1::sbPasosClick);
  mnuArbol->addSeparator();
  mnuArbol->addAction(accPasos);

  sgKarna->AlDibujarEncima([this](QPainter& p) {
    const Funcion& f = modelo.FuncionActual();
    dibujo_mapa::DibujaLazos(p, lazosVisibles_, f.ColumnasMapa(), f.FilasMapa(),
                             [this](int c, int r) { return sgKarna->RectCelda(c + 1, r + 1); },
                             dibujo_mapa::EstiloLazos{lazoDestacado_, 1.0});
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
  sbPasos->move((sbMontar != nullptr ? sbMontar : sbExportarMapa)->geometry().right() + 8, y);
}

void TForm1::GuardaPasos(const Minimizador& z, const std::vector<std::string>& cobertura) {
  pasos_ = ConstruyePasos(z, cobertura);
  funcionPasos_ = modelo.FuncionActual();
  sbPasos->setEnabled(!pasos_.Vacio());
  accPasos->setEnabled(!pasos_.Vacio());
  // An open window follows the new solve.
  if (frmPasos != nullptr && frmPasos->isVisible()) frmPasos->Muestra(pasos_, funcionPasos_);
}

void TForm1::sbPasosClick() {
  if (pasos_.Vacio()) return;
  if (frmPasos == nullptr) frmPasos = new TfrmPasos(this);
  frmPasos->Muestra(pasos_, funcionPasos_);
  frmPasos->show();
  frmPasos->raise();
  frmPasos->activateWindow();
}

void TForm1::cbAgrupacionesClick() { ActualizaAgrupaciones(); }

void TForm1::ActualizaAgrupaciones() {
  const bool conLazos = cbAgrupaciones != nullptr && cbAgrupaciones->isChecked();
  const std::optional<int> rama = conLazos ? RamaConLazos(modelo) : std::nullopt;
  lazosVisibles_ = rama ? LazosDeRama(modelo.SolucionActual(), *rama) : std::vector<Lazo>{};
  const std::optional<NodoSolucion> elegido = modelo.Seleccionado();
  lazoDestacado_ = rama && elegido && elegido->hijo >= 0 ? std::optional<int>(elegido->hijo) : std::nullopt;
  // An out-of-date tree shows its loop colours greyed with the rest of it.
  const bool anticuada = modelo.SolucionAnticuada();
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
        QColor color = dibujo_mapa::Color(ColorDeLazo(j));
        if (anticuada) color = dibujo_mapa::Apagado(color);
        hijo->setData(0, Qt::ForegroundRole, QBrush(color));
      } else if (const QVariant antes = hijo->data(0, kRolColorDeLazo); antes.isValid()) {
        hijo->setData(0, Qt::ForegroundRole, antes.toList().value(0));
        hijo->setData(0, kRolColorDeLazo, QVariant());
      }
    }
  }
  sgKarna->viewport()->update();
  // The truth table lights the rows of the selected term; the first of them comes into view.
  sgVerdad->viewport()->update();
  const Funcion& f = modelo.FuncionActual();
  for (int m = 0; m < f.Minterms(); ++m) {
    if (!modelo.ResaltadoMinterm(m)) continue;
    const QRect r = sgVerdad->RectCelda(0, m + 1);
    if (r.isEmpty() || !sgVerdad->viewport()->rect().contains(r)) sgVerdad->HazVisible(m + 1);
    break;
  }
}

int TForm1::EscalaDeExportacion() const {
  // Twice the screen's own pixels at least: sharp on paper and on a high-density screen.
  const qreal pantalla = std::max<qreal>(1, devicePixelRatioF());
  return std::max(2, static_cast<int>(std::ceil(2 * pantalla)));
}

dibujo_mapa::ContenidoMapa TForm1::ContenidoDelMapa() const {
  dibujo_mapa::ContenidoMapa contenido;
  contenido.lazos = LazosVisibles();
  contenido.estilo.destacado = lazoDestacado_;
  contenido.resaltada = [this](int c, int r) { return modelo.Resaltada(c, r); };
  return contenido;
}

QImage TForm1::ImagenDelMapa() const {
  return dibujo_mapa::ImagenMapa(modelo.FuncionActual(), ContenidoDelMapa(), palette(), sgKarna->AnchoCelda(),
                                 EscalaDeExportacion());
}

QByteArray TForm1::SvgDelMapa() const {
  return dibujo_mapa::SvgMapa(modelo.FuncionActual(), ContenidoDelMapa(), palette(), sgKarna->AnchoCelda());
}

void TForm1::sbExportarMapaClick() {
  PeticionDeArchivo peticion;
  peticion.titulo = "Exportar mapa...";
  peticion.filtros = {{"Imagen PNG (*.png)", "*.png"}, {"Dibujo SVG (*.svg)", "*.svg"}};
  peticion.extensionPorDefecto = "png";
  peticion.nombreInicial = NombreDelMapa(modelo.FuncionActual()).toStdString();
  peticion.confirmarReemplazo = true;
  const std::optional<std::string> elegido = DialogoGuardar(peticion);
  if (!elegido) return;
  std::string ruta = *elegido;
  // The name's extension says the format: ".svg" a drawing, anything else a PNG picture.
  const std::string_view e = Extension(ruta);
  const QByteArray extension = QByteArray(e.data(), static_cast<qsizetype>(e.size())).toLower();
  const bool svg = extension == "svg";
  if (!svg && extension != "png") ruta += ".png";

  QByteArray datos;
  if (svg) {
    datos = SvgDelMapa();
  } else {
    QBuffer buffer(&datos);
    if (!buffer.open(QIODevice::WriteOnly) || !ImagenDelMapa().save(&buffer, "PNG")) datos.clear();
  }
  // Written beside the old file and only then put in its place: a failure leaves it as it was.
  if (datos.isEmpty() || !EscribeArchivo(ruta, std::string_view(datos.constData(), datos.size()))) {
    Mensaje(QStringLiteral("No se ha podido guardar la imagen ") + QFile::decodeName(ruta.c_str()) +
            QStringLiteral("; el fichero anterior, si existía, no se ha modificado."));
  }
}
