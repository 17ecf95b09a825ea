/*
 * Builds the timing-diagram dock: a signal list with edit buttons on the left and a scrolling,
 * zoomable plot on the right, both reading and changing one Cronograma held by reference. The plot
 * keeps its view state in vista_: the horizontal bar's value is the first shown sample, and vista_
 * also holds the scale and the hovered-sample cursor that the drawing functions read. Each list
 * button calls a Cronograma editing method and then Actualiza, which refills the list and re-fits
 * the plot; Refresca is the lighter path for when only samples were added. Exports ask for a file
 * name and write the whole contents in one call.
 */
#include "brenvola/app/panel_cronograma.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "brenvola/mesa/cronograma.h"
#include "plataforma/archivos.h"
#include "plataforma/dialogos.h"

using namespace dibujo_cronograma;

namespace {

// Shown in place of the plot while the diagram has no signals.
constexpr const char* kSinSenales =
    "Añada señales con «Añadir al cronograma»: botón derecho sobre un agujero, un terminal, un interruptor o un "
    "led, o Ctrl+T con el puntero encima. Cada encendido del módulo empieza un registro nuevo.";

}  // namespace

// ---- The diagram ----

VistaCronograma::VistaCronograma(const Cronograma& cronograma, QWidget* padre)
    : QAbstractScrollArea(padre), cronograma_(cronograma) {
  setObjectName(QStringLiteral("VistaCronograma"));
  // Tracking on both the widget and its viewport makes move events arrive with no button held,
  // which the hover cursor needs.
  setMouseTracking(true);
  viewport()->setMouseTracking(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setMinimumHeight(120);
}

bool VistaCronograma::AlFinal() const {
  // Also true when the range is 0 and everything fits, so a short record keeps following new
  // samples.
  return horizontalScrollBar()->value() >= horizontalScrollBar()->maximum();
}

void VistaCronograma::AjustaBarra() {
  // Whole samples only; a partly shown sample at the right edge does not count.
  const int visibles = static_cast<int>(std::floor(MuestrasVisibles(cronograma_, vista_, viewport()->width())));
  QScrollBar* barra = horizontalScrollBar();
  // The last start that still fills the view, for example 500 samples with 100 visible gives 401;
  // one sample more than fits always gives a range of at least 0.
  const int maximo = std::max(0, cronograma_.Muestras() - std::max(1, visibles) + 1);
  barra->setRange(0, maximo);
  barra->setPageStep(std::max(1, visibles));
  barra->setSingleStep(std::max(1, visibles / 10));
  // A shrunken record or a wider view can leave the first sample past the new maximum.
  vista_.primera = std::clamp(vista_.primera, 0, maximo);
  // scrollContentsBy copies the bar's value back into vista_.primera.
  if (barra->value() != vista_.primera) barra->setValue(vista_.primera);
  QScrollBar* vertical = verticalScrollBar();
  // The vertical range is whatever part of the full signal stack does not fit the viewport, 0 when
  // all of it fits.
  vertical->setRange(0, std::max(0, AltoDeCronograma(cronograma_) - viewport()->height()));
  vertical->setPageStep(viewport()->height());
}

void VistaCronograma::Actualiza() {
  // Jump to the newest samples when already at the end, when the record's first sample moved (a
  // new record), or when the sample count fell; the stored counts must be read before they are
  // overwritten.
  const bool seguir = AlFinal() || cronograma_.Primera() != primera_ || cronograma_.Muestras() < muestras_;
  muestras_ = cronograma_.Muestras();
  primera_ = cronograma_.Primera();
  // The hovered sample may no longer exist after the record shrank.
  if (vista_.cursor && *vista_.cursor >= muestras_) vista_.cursor.reset();
  AjustaBarra();
  // Only after AjustaBarra, because the maximum to scroll to is the freshly computed one.
  if (seguir) Muestra(horizontalScrollBar()->maximum());
  viewport()->update();
}

void VistaCronograma::Muestra(int i) {
  vista_.primera = std::clamp(i, 0, horizontalScrollBar()->maximum());
  horizontalScrollBar()->setValue(vista_.primera);
  viewport()->update();
}

void VistaCronograma::Zoom(double pixelesPorMuestra, int x) {
  pixelesPorMuestra = std::clamp(pixelesPorMuestra, kZoomMinimo, kZoomMaximo);
  // The sample under x at the old scale: first 100, 200 pixels right of the names column, 4 pixels
  // per sample gives 150.
  const double bajo = vista_.primera + std::max(0, x - kAnchoDeNombres) / vista_.pixelesPorMuestra;
  vista_.pixelesPorMuestra = pixelesPorMuestra;
  AjustaBarra();
  // Places that same sample under x at the new scale: at 8 pixels per sample the first becomes 150
  // - 25 = 125.
  Muestra(static_cast<int>(std::lround(bajo - std::max(0, x - kAnchoDeNombres) / pixelesPorMuestra)));
}

void VistaCronograma::Amplia(int pasos) {
  // Each step doubles or halves the scale, anchored at the middle of the area right of the names
  // column.
  Zoom(vista_.pixelesPorMuestra * std::pow(2.0, pasos), kAnchoDeNombres + (viewport()->width() - kAnchoDeNombres) / 2);
}

QImage VistaCronograma::Imagen() const {
  // As wide as the viewport but tall enough for every signal, so the image holds all rows of the
  // visible time span.
  return ImagenDeCronograma(cronograma_, vista_, QSize(viewport()->width(), std::max(viewport()->height(),
                                                                                      AltoDeCronograma(cronograma_))));
}

void VistaCronograma::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  if (cronograma_.CuantasSenales() == 0) {
    p.fillRect(viewport()->rect(), palette().base());
    p.setPen(palette().color(QPalette::PlaceholderText));
    p.drawText(viewport()->rect().adjusted(12, 8, -12, -8), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QString::fromUtf8(kSinSenales));
    return;
  }
  // The vertical bar scrolls by shifting the painter; the drawing size grows by the same offset so
  // the lower rows are still drawn.
  p.translate(0, -verticalScrollBar()->value());
  PintaCronograma(p, cronograma_, vista_,
                  QSize(viewport()->width(), std::max(viewport()->height() + verticalScrollBar()->value(),
                                                      AltoDeCronograma(cronograma_))));
}

void VistaCronograma::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  const bool seguir = AlFinal();
  AjustaBarra();
  if (seguir) Muestra(horizontalScrollBar()->maximum());
}

void VistaCronograma::mouseMoveEvent(QMouseEvent* e) {
  const std::optional<int> i = MuestraEn(cronograma_, vista_, e->position().toPoint().x());
  // Repaints only when the pointer crosses into a different sample (or off the samples).
  if (i != vista_.cursor) {
    vista_.cursor = i;
    viewport()->update();
  }
}

void VistaCronograma::leaveEvent(QEvent* e) {
  QAbstractScrollArea::leaveEvent(e);
  // No cursor line is left behind once the pointer is outside the plot.
  vista_.cursor.reset();
  viewport()->update();
}

void VistaCronograma::wheelEvent(QWheelEvent* e) {
  // The vertical turn is preferred; a purely sideways wheel or touchpad still scrolls or zooms.
  const int paso = e->angleDelta().y() != 0 ? e->angleDelta().y() : e->angleDelta().x();
  if (paso == 0) return;
  if (e->modifiers() & Qt::ControlModifier) {
    // One doubling or halving per event, whatever the size of the turn, anchored at the pointer.
    Zoom(vista_.pixelesPorMuestra * (paso > 0 ? 2.0 : 0.5), e->position().toPoint().x());
  } else {
    // Turning away from the user moves to earlier samples, a tenth of a page per event.
    Muestra(vista_.primera - (paso > 0 ? 1 : -1) * horizontalScrollBar()->singleStep());
  }
  e->accept();
}

void VistaCronograma::scrollContentsBy(int, int) {
  vista_.primera = horizontalScrollBar()->value();
  viewport()->update();
}

// ---- The panel ----

PanelDeCronograma::PanelDeCronograma(Cronograma& cronograma, QWidget* padre)
    : QDockWidget(QStringLiteral("Cronograma"), padre), cronograma_(cronograma) {
  setObjectName(QStringLiteral("PanelDeCronograma"));
  setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);
  auto* cuerpo = new QSplitter(Qt::Horizontal, this);

  auto* izquierda = new QWidget(cuerpo);
  auto* columna = new QVBoxLayout(izquierda);
  columna->setContentsMargins(4, 4, 4, 4);
  columna->addWidget(new QLabel(QStringLiteral("Señales (doble clic para renombrar)"), izquierda));
  lista_ = new QListWidget(izquierda);
  lista_->setObjectName(QStringLiteral("SenalesDelCronograma"));
  lista_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lista_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  columna->addWidget(lista_, 1);
  // Renaming by editing a row; the guard ignores changes LlenaLista makes itself.
  connect(lista_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (llenando_) return;
    const int k = lista_->row(item);
    // An empty name is refused; Actualiza then puts the stored name back in the row.
    if (!cronograma_.Renombra(k, item->text().toStdString())) Avisa(QStringLiteral("Un nombre no puede quedar vacío."));
    Actualiza();
  });

  // Makes a button in the left column that calls `accion`; setAutoDefault(false) keeps it from
  // becoming a default button.
  auto boton = [&](QLayout* fila, const QString& texto, const QString& ayuda, void (PanelDeCronograma::*accion)()) {
    auto* b = new QPushButton(texto, izquierda);
    b->setToolTip(ayuda);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, accion);
    fila->addWidget(b);
    return b;
  };
  auto* fila1 = new QHBoxLayout;
  boton(fila1, QStringLiteral("Subir"), QStringLiteral("Sube la señal elegida un puesto"), &PanelDeCronograma::Sube);
  boton(fila1, QStringLiteral("Bajar"), QStringLiteral("Baja la señal elegida un puesto"), &PanelDeCronograma::Baja);
  boton(fila1, QStringLiteral("Quitar"), QStringLiteral("Quita las señales elegidas del cronograma"),
        &PanelDeCronograma::Quita);
  columna->addLayout(fila1);
  auto* fila2 = new QHBoxLayout;
  agrupar_ = boton(fila2, QStringLiteral("Agrupar"),
                   QStringLiteral("Lee de 2 a 8 señales elegidas como un número binario en decimal; la primera de "
                                  "la lista es la más significativa"),
                   &PanelDeCronograma::Agrupa);
  boton(fila2, QStringLiteral("Desagrupar"), QStringLiteral("Deja de leer el grupo como un número"),
        &PanelDeCronograma::Desagrupa);
  columna->addLayout(fila2);
  auto* fila3 = new QHBoxLayout;
  boton(fila3, QStringLiteral("PNG..."), QStringLiteral("Guarda la parte visible del cronograma como imagen PNG"),
        &PanelDeCronograma::ExportaPng);
  boton(fila3, QStringLiteral("CSV..."), QStringLiteral("Guarda las muestras como tabla CSV, una fila por muestra"),
        &PanelDeCronograma::ExportaCsv);
  boton(fila3, QStringLiteral("VCD..."),
        QStringLiteral("Guarda el registro como volcado VCD (IEEE 1364) para un visor de formas de onda"),
        &PanelDeCronograma::ExportaVcd);
  columna->addLayout(fila3);

  auto* derecha = new QWidget(cuerpo);
  auto* columnaDerecha = new QVBoxLayout(derecha);
  columnaDerecha->setContentsMargins(0, 0, 0, 0);
  auto* zoom = new QHBoxLayout;
  zoom->setContentsMargins(4, 2, 4, 0);
  vista_ = new VistaCronograma(cronograma_, derecha);
  for (const auto& [texto, ayuda, pasos] :
       {std::tuple{"−", "Reduce la escala de tiempo (Ctrl y la rueda también)", -1},
        std::tuple{"+", "Amplía la escala de tiempo (Ctrl y la rueda también)", 1}}) {
    auto* b = new QToolButton(derecha);
    b->setText(QString::fromUtf8(texto));
    b->setToolTip(QString::fromUtf8(ayuda));
    // Structured bindings cannot be captured by a lambda before C++20, so the step is copied
    // first.
    const int n = pasos;
    connect(b, &QToolButton::clicked, this, [this, n] { vista_->Amplia(n); });
    zoom->addWidget(b);
  }
  zoom->addWidget(new QLabel(QStringLiteral("Tiempo en muestras: un tic del reloj, o un cambio de un interruptor o "
                                            "pulsador"),
                             derecha));
  zoom->addStretch(1);
  columnaDerecha->addLayout(zoom);
  columnaDerecha->addWidget(vista_, 1);

  cuerpo->addWidget(izquierda);
  cuerpo->addWidget(derecha);
  cuerpo->setStretchFactor(1, 1);
  // Initial widths; the stretch factor gives later extra width to the plot.
  cuerpo->setSizes({250, 750});
  setWidget(cuerpo);
  Actualiza();
}

void PanelDeCronograma::Avisa(const QString& texto) {
  if (alAvisar_) alAvisar_(texto);
}

void PanelDeCronograma::LlenaLista() {
  // Set while filling so the itemChanged handler does not treat the fill as renames.
  llenando_ = true;
  const int filas = cronograma_.CuantasSenales();
  while (lista_->count() > filas) delete lista_->takeItem(lista_->count() - 1);
  for (int k = 0; k < filas; ++k) {
    const QString nombre = QString::fromStdString(cronograma_.Senales()[static_cast<size_t>(k)].nombre);
    if (k >= lista_->count()) {
      auto* item = new QListWidgetItem(nombre, lista_);
      item->setFlags(item->flags() | Qt::ItemIsEditable);
    } else if (lista_->item(k)->text() != nombre) {
      lista_->item(k)->setText(nombre);
    }
  }
  llenando_ = false;
}

void PanelDeCronograma::Actualiza() {
  LlenaLista();
  vista_->Actualiza();
}

void PanelDeCronograma::Refresca() {
  // Skips the list refill: only the plot is redrawn, and only when the sample count or the first
  // sample changed.
  if (cronograma_.Muestras() != vista_->MuestrasVistas() || cronograma_.Primera() != vista_->PrimeraVista())
    vista_->Actualiza();
}

int PanelDeCronograma::Seleccionada() const {
  const QList<QListWidgetItem*> elegidas = lista_->selectedItems();
  // With no selection or several rows, falls back to the current row, which is -1 when there is
  // none.
  if (elegidas.size() != 1) return lista_->currentRow();
  return lista_->row(elegidas.front());
}

void PanelDeCronograma::Selecciona(int k) {
  lista_->clearSelection();
  if (k >= 0 && k < lista_->count()) {
    lista_->setCurrentRow(k);
    lista_->item(k)->setSelected(true);
  }
}

void PanelDeCronograma::Sube() {
  const int k = Seleccionada();
  if (!cronograma_.Sube(k)) return;
  Actualiza();
  // The selection follows the moved signal to its new row.
  Selecciona(k - 1);
}

void PanelDeCronograma::Baja() {
  const int k = Seleccionada();
  if (!cronograma_.Baja(k)) return;
  Actualiza();
  Selecciona(k + 1);
}

void PanelDeCronograma::Quita() {
  std::vector<int> filas;
  for (QListWidgetItem* item : lista_->selectedItems()) filas.push_back(lista_->row(item));
  // With nothing selected, the current row is removed instead.
  if (filas.empty() && lista_->currentRow() >= 0) filas.push_back(lista_->currentRow());
  // From the last, so that the rows still to remove keep their numbers.
  std::sort(filas.rbegin(), filas.rend());
  for (int k : filas) cronograma_.Quita(k);
  Actualiza();
}

void PanelDeCronograma::Agrupa() {
  std::vector<int> filas;
  for (QListWidgetItem* item : lista_->selectedItems()) filas.push_back(lista_->row(item));
  // Ascending order makes the first row in the list the most significant bit.
  std::sort(filas.begin(), filas.end());
  // The message also shows when no row is selected.
  if (!cronograma_.Agrupa(filas) || filas.empty()) {
    Avisa(QStringLiteral("Elija de 2 a 8 señales de la lista para leerlas como un número."));
    return;
  }
  Actualiza();
}

void PanelDeCronograma::Desagrupa() {
  // An empty list is what ends the grouping.
  cronograma_.Agrupa({});
  Actualiza();
}

bool PanelDeCronograma::Exporta(const char* filtro, const char* patron, const char* extension,
                                const std::string& contenido) {
  PeticionDeArchivo peticion;
  peticion.filtros = {{filtro, patron}};
  peticion.extensionPorDefecto = extension;
  peticion.confirmarReemplazo = true;
  // Cancelling the dialog returns false without any message.
  const std::optional<std::string> ruta = DialogoGuardar(peticion);
  if (!ruta) return false;
  // A write failure gets a modal message; success is only reported through the panel's notice
  // callback.
  if (!EscribeArchivo(*ruta, contenido)) {
    MuestraMensaje("Error de archivos", "El cronograma no pudo ser almacenado.", Icono::Aviso, Botones::Aceptar);
    return false;
  }
  // The path is decoded from the file-system encoding and shown with the platform's separators.
  Avisa(QStringLiteral("Cronograma almacenado en %1.").arg(QDir::toNativeSeparators(QFile::decodeName(ruta->c_str()))));
  return true;
}

// Only the visible time span, through VistaCronograma::Imagen.
void PanelDeCronograma::ExportaPng() { Exporta("Imágenes PNG (*.png)", "*.png", "png", BytesPng(vista_->Imagen())); }

void PanelDeCronograma::ExportaCsv() {
  Exporta("Tablas CSV (*.csv)", "*.csv", "csv", EscribeCsv(cronograma_));
}

void PanelDeCronograma::ExportaVcd() {
  // The VCD writer is given a fixed version string.
  Exporta("Volcados de cambios de valor (*.vcd)", "*.vcd", "vcd", EscribeVcd(cronograma_, "0.9.7"));
}

std::string BytesPng(const QImage& imagen) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Encoded into an in-memory buffer; the returned std::string carries binary bytes, zeros
  // included.
  imagen.save(&buffer, "PNG");
  return bytes.toStdString();
}
