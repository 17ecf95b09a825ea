#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QMenu>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "mapelio/barra_estado.h"
#include "mapelio/dibujos.h"
#include "mapelio/main.h"
#include "mapelio/main_estilo.h"
#include "mapelio/rejilla.h"
#include "mapelio/nucleo/textos.h"

// The solutions tree: built from a solution, searched by text, the map highlight of its
// selected node, and copying the function a branch writes.

using namespace estilo;

namespace {

// Where a tree item keeps the solution node it shows.
constexpr int kRolRama = Qt::UserRole;
constexpr int kRolHijo = Qt::UserRole + 1;

// The tree's colours (background, text), and the same greyed while it shows a solution of
// other data.
void ColoreaArbol(QTreeWidget* arbol, bool anticuada) {
  QPalette p = arbol->palette();
  p.setColor(QPalette::Base, anticuada ? QColor(0xD8, 0xE0, 0xD8) : QColor(0xC0, 0xDC, 0xC0));
  p.setColor(QPalette::Text, anticuada ? QColor(0x88, 0x90, 0xA8) : QColor(0x00, 0x00, 0xFF));
  arbol->setPalette(p);
}

// Widest preview of the expression in the first entry of the context menu, in pixels.
constexpr int kAnchoVistaPrevia = 360;

}  // namespace

void TForm1::CreaArbol() {
  // Solutions tree.
  tvSolu = new QTreeWidget(this);
  tvSolu->setObjectName(QStringLiteral("tvSolu"));
  tvSolu->setGeometry(764, 116, 165, 513);
  tvSolu->setHeaderHidden(true);
  // The column's smallest width, which Qt would work out from the font's widest letter
  // (loading the font before the window is up) for this header nobody sees: none, the column
  // is as wide as its texts.
  tvSolu->header()->setMinimumSectionSize(0);
  tvSolu->setColumnCount(1);
  tvSolu->setIndentation(19);
  tvSolu->setIconSize(QSize(16, 16));
  tvSolu->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tvSolu->setSelectionMode(QAbstractItemView::SingleSelection);
  tvSolu->setToolTip(QStringLiteral("Soluciones"));
  tvSolu->setFont(dibujos::FuenteAgency(15));
  ColoreaArbol(tvSolu, false);
  // Whole terms, however long: the column is as wide as its widest text shown and the tree
  // scrolls sideways when that is wider than the view. It is sized whenever what it shows
  // changes rather than by the header's own sizing to contents, which would measure the
  // header's hidden label with the tree's font before the window is up.
  tvSolu->setTextElideMode(Qt::ElideNone);
  tvSolu->header()->setStretchLastSection(false);
  const auto ajustaColumna = [this] { tvSolu->resizeColumnToContents(0); };
  connect(tvSolu, &QTreeWidget::itemExpanded, this, ajustaColumna);
  connect(tvSolu, &QTreeWidget::itemCollapsed, this, ajustaColumna);
  tvSolu->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  tvSolu->viewport()->installEventFilter(this);
  // A click on a node, or the arrow keys moving the selection, light its cells on the map.
  connect(tvSolu, &QTreeWidget::itemSelectionChanged, this, &TForm1::tvSoluClick);

  // Copying the expression of the selected branch: Ctrl+C while the tree has the focus, or
  // the context menu of a node. The tree's own Ctrl+C (which copies the node's text) gives
  // way to it on every node, even where there is nothing to copy.
  auto* copia = new QShortcut(QKeySequence::Copy, tvSolu, nullptr, nullptr, Qt::WidgetShortcut);
  connect(copia, &QShortcut::activated, this, [this] { CopiaExpresion(Notacion::Programa); });
  accCopiar = new QAction(QStringLiteral("&Copiar expresión"), tvSolu);
  accCopiar->setShortcut(QKeySequence::Copy);  // shown in the menu, and active while it is open
  accCopiar->setShortcutContext(Qt::WidgetShortcut);
  accCopiarTexto = new QAction(QStringLiteral("Copiar como &texto"), tvSolu);
  accCopiarLaTeX = new QAction(QStringLiteral("Copiar como &LaTeX"), tvSolu);
  connect(accCopiar, &QAction::triggered, this, [this] { CopiaExpresion(Notacion::Programa); });
  connect(accCopiarTexto, &QAction::triggered, this, [this] { CopiaExpresion(Notacion::Texto); });
  connect(accCopiarLaTeX, &QAction::triggered, this, [this] { CopiaExpresion(Notacion::LaTeX); });
  mnuArbol = new QMenu(tvSolu);
  mnuArbol->setObjectName(QStringLiteral("mnuArbol"));
  mnuArbol->addAction(accCopiar);
  mnuArbol->addAction(accCopiarTexto);
  mnuArbol->addAction(accCopiarLaTeX);
  tvSolu->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(tvSolu, &QWidget::customContextMenuRequested, this, &TForm1::tvSoluMenu);
  ActualizaCopiar();

  lblAnticuada = new QLabel(QStringLiteral("Datos cambiados: pulse Resolver"), this);
  lblAnticuada->setObjectName(QStringLiteral("lblAnticuada"));
  lblAnticuada->setFont(dibujos::FuenteArial(12, true));
  ColorDeTexto(lblAnticuada, QColor(0xA0, 0x00, 0x00));
  lblAnticuada->setToolTip(
      QStringLiteral("Las soluciones son de los datos anteriores a los últimos cambios"));
  lblAnticuada->hide();
}

void TForm1::MuestraVigencia() {
  const bool anticuada = modelo.SolucionAnticuada();
  if (lblAnticuada->isHidden() == anticuada) {
    lblAnticuada->setVisible(anticuada);
    ColocaPartes();
  }
  ColoreaArbol(tvSolu, anticuada);
  for (int panel : {1, 3, 5}) sBarBaja->Apagado(panel, anticuada);
  // The steps belong to the solution: none once it is cleared.
  const bool hayPasos = !modelo.SolucionActual().Vacia() && !pasos_.Vacio();
  sbPasos->setEnabled(hayPasos);
  accPasos->setEnabled(hayPasos);
  ActualizaAgrupaciones();
}

std::optional<std::string> TForm1::ExpresionDeItem(const QTreeWidgetItem* item, Notacion n) const {
  const std::optional<NodoSolucion> nodo = NodoDeItem(item);
  if (!nodo) return std::nullopt;
  return ExpresionDeRama(modelo.SolucionActual(), nodo->rama, n);
}

bool TForm1::CopiaExpresion(Notacion n) {
  const QList<QTreeWidgetItem*> elegidos = tvSolu->selectedItems();
  const std::optional<std::string> expresion = ExpresionDeItem(elegidos.isEmpty() ? nullptr : elegidos.first(), n);
  if (!expresion) return false;
  QGuiApplication::clipboard()->setText(Q(*expresion));
  return true;
}

void TForm1::ActualizaCopiar() {
  const QList<QTreeWidgetItem*> elegidos = tvSolu->selectedItems();
  const std::optional<std::string> expresion =
      ExpresionDeItem(elegidos.isEmpty() ? nullptr : elegidos.first(), Notacion::Programa);
  // The first entry shows what it copies, cut short when it is long ("&" is doubled so that
  // it is not read as a mnemonic).
  QString texto = QStringLiteral("&Copiar expresión");
  if (expresion) {
    const QString vista = mnuArbol->fontMetrics().elidedText(Q(*expresion), Qt::ElideRight, kAnchoVistaPrevia);
    texto = QStringLiteral("&Copiar ") + QString(vista).replace(QLatin1Char('&'), QStringLiteral("&&"));
  }
  accCopiar->setText(texto);
  for (QAction* a : {accCopiar, accCopiarTexto, accCopiarLaTeX}) a->setEnabled(expresion.has_value());
}

void TForm1::tvSoluMenu(const QPoint& punto) {
  // Only a node has a menu; it becomes the selected one, so the highlight and the menu agree.
  QTreeWidgetItem* item = tvSolu->itemAt(punto);
  if (item == nullptr) return;
  tvSolu->setCurrentItem(item);
  ActualizaCopiar();
  mnuArbol->popup(tvSolu->viewport()->mapToGlobal(punto));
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
    auto* raiz = new QTreeWidgetItem(tvSolu, QStringList(Q(solucion.TextoRaiz(i))));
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
  tvSolu->resizeColumnToContents(0);
  ActualizaCopiar();
  ActualizaMontaje();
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
  ActualizaCopiar();
}
