#include <QFrame>
#include <QTimer>
#include <QProgressBar>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QUndoStack>
#include <algorithm>

#include "mapelio/barra_estado.h"
#include "mapelio/dibujos.h"
#include "mapelio/main.h"
#include "mapelio/main_estilo.h"
#include "mapelio/rejilla.h"
#include "mapelio/report.h"

// The form's layout: the panel on top, the truth table, the map and the solutions tree
// below it, the status bar at the foot.

using namespace estilo;

TForm1::TForm1(QWidget* padre)
    : QWidget(padre, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Mapelio"));
  // Today's size is the smallest and the first; the window may grow from it.
  setMinimumSize(kAnchoForma, kAltoForma);
  resize(kAnchoForma, kAltoForma);
  setFont(dibujos::FuenteArial(11));
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, kFondoForma);
  setPalette(paleta);
  setAutoFillBackground(true);

  CreaPanel();

  // Titles below the panel.
  auto titulo = [this](const char* nombre, const QString& texto, int x) {
    auto* l = new QLabel(texto, this);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setFont(dibujos::FuenteAgency(19, true));
    l->adjustSize();
    l->move(x, 92);
    return l;
  };
  lblVerdad = titulo("lblVerdad", QStringLiteral("Tabla Verdad"), 40);
  lblKarna = titulo("lblKarna", QStringLiteral("Tabla Karnaugh"), 330);
  lblSoluciones = titulo("lblSoluciones", QStringLiteral("Soluciones"), 816);

  CreaRejillas();
  CreaArbol();
  CreaHistorial();
  CreaAgrupaciones();
  CreaMontaje();

  // Status bar with the progress bar over panel 7.
  sBarBaja = new BarraEstado(this);
  sBarBaja->setObjectName(QStringLiteral("sBarBaja"));
  sBarBaja->setGeometry(0, kAltoForma - 19, kAnchoForma, 19);
  sBarBaja->setFont(dibujos::FuenteArial(11));
  sBarBaja->AgregaPanel(85, QStringLiteral("Número de 1's:"));
  sBarBaja->AgregaPanel(30, {}, true);
  sBarBaja->AgregaPanel(85, QStringLiteral("Número de X's:"));
  sBarBaja->AgregaPanel(30, {}, true);
  sBarBaja->AgregaPanel(125, QStringLiteral("Nº Términos solución:"));
  sBarBaja->AgregaPanel(30, {}, true);
  sBarBaja->AgregaPanel(65, QStringLiteral("Cálculos %"));
  sBarBaja->AgregaPanel(50);
  sBarBaja->AlDibujarPanel([this](QPainter& p, int i, const QRect& r) { sBarBajaDrawPanel(p, i, r); });
  pBar = new QProgressBar(this);
  pBar->setObjectName(QStringLiteral("pBar"));
  pBar->setTextVisible(false);
  pBar->setRange(0, 100);
  pBar->setValue(0);

  modelo.alCambiarVigencia = [this] { MuestraVigencia(); };

  frmReport = new TfrmReport(this);

  FormCreate();
  FormShow();
}

TForm1::~TForm1() {
  // The undo stack empties itself when the window's children go, after this form's own part
  // is gone: nothing of the form may hear it then.
  if (historial != nullptr) historial->disconnect(this);
}

void TForm1::FormCreate() {
  // Panel 7 is drawn by the form: it holds the progress bar, flat, without an outer edge.
  sBarBaja->PorElPrograma(7, true);
  pBar->setParent(sBarBaja);
  const QRect r = sBarBaja->RectPanel(7).adjusted(1, 1, -1, -1);
  pBar->setGeometry(r.left(), r.top(), r.width() - 15, r.height());
  // Empty, the bar shows nothing: it is dressed and shown by the first Resolver.
  pBar->hide();
}

void TForm1::MuestraProgreso() {
  if (!pBar->isHidden()) return;
  pBar->setStyleSheet(
      QStringLiteral("QProgressBar { border: none; background: transparent; }"
                     "QProgressBar::chunk { background: #000080; }"));
  pBar->show();
}

void TForm1::sBarBajaDrawPanel(QPainter&, int panel, const QRect& r) {
  if (panel != 7) return;
  const QRect deseado(r.left(), r.top(), r.width() - 15, r.height());
  if (pBar->geometry() != deseado) pBar->setGeometry(deseado);
}

void TForm1::FormShow() {
  udUno->Position(std::clamp(udUno->Position(), NUMVAR_MINIMO, NUMVAR_MAXIMO));
  lblNumVar->setText(QString::number(udUno->Position()));
  modelo.CambiaNumVar(lblNumVar->text().toInt());
  modelo.Selecciona(std::nullopt);
  lblVersion->setText(QStringLiteral("v.0.9"));
  Cerrojo(false);
  DisponeRejillas();
  modelo.DatosCambiados(true);
}

void TForm1::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  ColocaPartes();
}

void TForm1::paintEvent(QPaintEvent* e) {
  QWidget::paintEvent(e);
  // The icon is for the desktop's task list, not for the window's first frame: drawing it
  // (with the first text, which wakes the font system) is left until that frame is out.
  if (!iconoPuesto_) {
    iconoPuesto_ = true;
    QTimer::singleShot(0, this, [this] { setWindowIcon(dibujos::IconoVentana()); });
  }
}

void TForm1::ColocaPartes() {
  // The default size is the smallest one; whatever the window grows by goes to the truth
  // table (more rows in view), to the map's cells (up to a size that still reads well) and
  // to the solutions tree, which takes the width the map leaves.
  constexpr int kCeldaMapa = 26;
  constexpr int kCeldaMapaMaxima = 44;
  SetUp->resize(width() - 5, SetUp->height());
  sBarBaja->setGeometry(0, height() - 19, width(), 19);
  if (modelo.NumVar() >= 5) sgVerdad->resize(sgVerdad->width(), height() - 156);
  bVerdad->setGeometry(8, 116, sgVerdad->width() + 8, sgVerdad->height() + 8);

  const Funcion& funcion = modelo.FuncionActual();
  const int columnas = funcion.ColumnasMapa() + 1;
  const int filas = funcion.FilasMapa() + 1;
  const int crece = std::min((width() - kAnchoForma) / 2 / columnas, (height() - kAltoForma) / filas);
  const int celda = std::clamp(kCeldaMapa + crece, kCeldaMapa, kCeldaMapaMaxima);
  sgKarna->TamanoCelda(celda, celda);
  sgKarna->resize(columnas * (celda + 1) + 3, filas * (celda + 1) + 3);

  const int xArbol = std::max(764, sgKarna->geometry().right() + 19);
  // The note of an out-of-date solution takes the tree's first lines of room.
  const int nota = lblAnticuada->isHidden() ? 0 : 20;
  tvSolu->setGeometry(xArbol, 116 + nota, width() - 8 - xArbol, height() - 143 - nota);
  lblAnticuada->setGeometry(xArbol, 116, width() - 8 - xArbol, nota);
  lblSoluciones->move(xArbol + 52, lblSoluciones->y());
  ColocaAgrupaciones();
}

std::set<std::pair<int, int>> TForm1::Resaltado() const {
  std::set<std::pair<int, int>> celdas;
  for (const Celda& c : modelo.Resaltado()) celdas.insert({c.columna, c.fila});
  return celdas;
}

void TForm1::Cerrojo(bool cerrado) {
  if (cerrado)
    modelo.Bloquea();
  else
    modelo.Desbloquea();
  MuestraCerrojo();
}

void TForm1::MuestraCerrojo() {
  const bool cerrado = modelo.Bloqueado();
  udUno->setEnabled(!cerrado);
  rbPon0->setEnabled(!cerrado);
  rbPon1->setEnabled(!cerrado);
  rbPonX->setEnabled(!cerrado);
  Lock->setVisible(cerrado);
  Unlock->setVisible(!cerrado);
  sbBorrar->setVisible(!cerrado);
  lblBorrar->setVisible(!cerrado);
}
