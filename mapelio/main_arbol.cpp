#include <QEvent>
#include <QTreeWidget>

#include "mapelio/dibujos.h"
#include "mapelio/main.h"
#include "mapelio/main_estilo.h"
#include "mapelio/rejilla.h"
#include "mapelio/nucleo/textos.h"

// The solutions tree: built from a solution, searched by text, and the map highlight of its selected node.

using namespace estilo;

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
  tvSolu->viewport()->installEventFilter(this);
}

void TForm1::ReconstruyeArbol(const std::vector<std::string>& solucion) {
  const RamasSoluciones ramas = ConstruyeRamas(funcion, solucion);
  tvSolu->setUpdatesEnabled(false);
  tvSolu->clear();
  const QIcon imagenes[3] = {QIcon(dibujos::ImagenArbol(0)), QIcon(dibujos::ImagenArbol(1)),
                             QIcon(dibujos::ImagenArbol(2))};
  auto rama = [&](std::string_view raiz, const std::vector<std::string>& hijos, int imagenHijos) {
    auto* nodo = new QTreeWidgetItem(tvSolu, QStringList(Q(std::string(raiz))));
    nodo->setIcon(0, imagenes[1]);
    for (const std::string& h : hijos) {
      auto* hijo = new QTreeWidgetItem(nodo, QStringList(Q(h)));
      hijo->setIcon(0, imagenes[imagenHijos]);
    }
  };
  rama(RAIZ_SOP, ramas.sop, 0);
  rama(RAIZ_POS, ramas.pos, 2);
  rama(RAIZ_KARNAUGH, ramas.karnaugh, 0);
  tvSolu->setUpdatesEnabled(true);
  tvSolu->expandAll();
}

std::vector<std::string> TForm1::TextosDelArbol() const {
  std::vector<std::string> textos;
  for (int i = 0; i < tvSolu->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* raiz = tvSolu->topLevelItem(i);
    textos.push_back(raiz->text(0).toStdString());
    for (int j = 0; j < raiz->childCount(); ++j) textos.push_back(raiz->child(j)->text(0).toStdString());
  }
  return textos;
}

QTreeWidgetItem* TForm1::BuscaNodo(const QString& texto, bool hazloVisible) {
  int indice = ::BuscaNodo(TextosDelArbol(), texto.toStdString());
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
  sgKarna->Selection(RangoCeldas{0, 0, 0, 0});
  LimpiaResaltado();
  const QList<QTreeWidgetItem*> elegidos = tvSolu->selectedItems();
  if (elegidos.isEmpty()) return;
  const std::string texto = elegidos.first()->text(0).toStdString();
  for (const Celda& c : CeldasResaltadas(texto, funcion)) Resaltado.insert({c.columna, c.fila});
  sgKarna->viewport()->update();
}
