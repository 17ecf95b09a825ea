#include <QEvent>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "mapelio/dibujos.h"
#include "mapelio/main.h"
#include "mapelio/main_estilo.h"
#include "mapelio/rejilla.h"
#include "mapelio/nucleo/textos.h"

// The solutions tree: built from a solution, searched by text, and the map highlight of its selected node.

using namespace estilo;

namespace {

// Where a tree item keeps the solution node it shows.
constexpr int kRolRama = Qt::UserRole;
constexpr int kRolHijo = Qt::UserRole + 1;

}  // namespace

void TForm1::CreaArbol() {
  // Solutions tree.
  tvSolu = new QTreeWidget(this);
  tvSolu->setObjectName(QStringLiteral("tvSolu"));
  tvSolu->setGeometry(764, 116, 165, 513);
  tvSolu->setHeaderHidden(true);
  tvSolu->setColumnCount(1);
  tvSolu->setIndentation(19);
  tvSolu->setIconSize(QSize(16, 16));
  tvSolu->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tvSolu->setSelectionMode(QAbstractItemView::SingleSelection);
  tvSolu->setToolTip(QStringLiteral("Soluciones"));
  tvSolu->setFont(dibujos::FuenteAgency(15));
  tvSolu->setStyleSheet(QStringLiteral("QTreeWidget { background: #C0DCC0; color: #0000FF; }"));
  // Whole terms, however long: the column is as wide as its widest text and the tree scrolls
  // sideways when that is wider than the view.
  tvSolu->setTextElideMode(Qt::ElideNone);
  tvSolu->header()->setStretchLastSection(false);
  tvSolu->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  tvSolu->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  tvSolu->viewport()->installEventFilter(this);
  // A click on a node, or the arrow keys moving the selection, light its cells on the map.
  connect(tvSolu, &QTreeWidget::itemSelectionChanged, this, &TForm1::tvSoluClick);
}

void TForm1::ReconstruyeArbol() {
  const Solucion& solucion = modelo.SolucionActual();
  // Rebuilding drops the selection; the model already holds the highlight it should show.
  const QSignalBlocker bloqueo(tvSolu);
  tvSolu->setUpdatesEnabled(false);
  tvSolu->clear();
  const QIcon imagenes[3] = {QIcon(dibujos::ImagenArbol(0)), QIcon(dibujos::ImagenArbol(1)),
                             QIcon(dibujos::ImagenArbol(2))};
  for (int i = 0; i < static_cast<int>(solucion.ramas.size()); ++i) {
    const RamaSolucion& rama = solucion.ramas[static_cast<std::size_t>(i)];
    auto* raiz = new QTreeWidgetItem(tvSolu, QStringList(Q(rama.raiz)));
    raiz->setIcon(0, imagenes[1]);
    raiz->setData(0, kRolRama, i);
    raiz->setData(0, kRolHijo, -1);
    const QIcon& imagenHijos = imagenes[rama.forma == FormaTermino::Suma ? 2 : 0];
    for (int j = 0; j < static_cast<int>(rama.terminos.size()); ++j) {
      auto* hijo = new QTreeWidgetItem(raiz, QStringList(Q(solucion.TextoHijo(i, j))));
      hijo->setIcon(0, imagenHijos);
      hijo->setData(0, kRolRama, i);
      hijo->setData(0, kRolHijo, j);
    }
  }
  tvSolu->setUpdatesEnabled(true);
  tvSolu->expandAll();
}

std::optional<NodoSolucion> TForm1::NodoDeItem(const QTreeWidgetItem* item) {
  if (item == nullptr) return std::nullopt;
  const QVariant rama = item->data(0, kRolRama);
  const QVariant hijo = item->data(0, kRolHijo);
  if (!rama.isValid() || !hijo.isValid()) return std::nullopt;
  return NodoSolucion{rama.toInt(), hijo.toInt()};
}

QTreeWidgetItem* TForm1::BuscaNodo(const QString& texto, bool hazloVisible) {
  // The tree shows the model's solution node for node, so the index found among the
  // model's texts is the item's place in tree order.
  int indice = ::BuscaNodo(modelo.SolucionActual().TextosEnOrden(), texto.toStdString());
  if (indice < 0) return nullptr;
  for (int i = 0; i < tvSolu->topLevelItemCount(); ++i) {
    QTreeWidgetItem* raiz = tvSolu->topLevelItem(i);
    QTreeWidgetItem* hallado = nullptr;
    if (indice == 0) {
      hallado = raiz;
    } else if (indice <= raiz->childCount()) {
      hallado = raiz->child(indice - 1);
    }
    if (hallado != nullptr) {
      if (hazloVisible) {
        if (hallado->parent() != nullptr) hallado->parent()->setExpanded(true);
        tvSolu->scrollToItem(hallado);
      }
      return hallado;
    }
    indice -= 1 + raiz->childCount();
  }
  return nullptr;
}

bool TForm1::eventFilter(QObject* objeto, QEvent* e) {
  if (objeto == tvSolu->viewport() && e->type() == QEvent::MouseButtonRelease) {
    // Let the tree update its selection first.
    QMetaObject::invokeMethod(this, &TForm1::tvSoluClick, Qt::QueuedConnection);
  }
  return QWidget::eventFilter(objeto, e);
}

void TForm1::tvSoluClick() {
  if (tvSolu->topLevelItemCount() == 0) return;
  // No data cell stays in the selection colour over the highlight.
  sgKarna->Selection(RangoCeldas{0, 0, 0, 0});
  const QList<QTreeWidgetItem*> elegidos = tvSolu->selectedItems();
  modelo.Selecciona(elegidos.isEmpty() ? std::nullopt : NodoDeItem(elegidos.first()));
  sgKarna->viewport()->update();
}
