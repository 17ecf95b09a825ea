#include "mapelio/main.h"

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>

#include "mapelio/about.h"
#include "mapelio/barra_estado.h"
#include "mapelio/dibujos.h"
#include "mapelio/mensajes.h"
#include "mapelio/nomvar.h"
#include "mapelio/rejilla.h"
#include "mapelio/report.h"
#include "mapelio/nucleo/kdf.h"
#include "mapelio/nucleo/minimizador.h"
#include "mapelio/nucleo/textos.h"
#include "plataforma/dialogos.h"

namespace {

const QColor kFondoForma(0xFD, 0xFE, 0xCF);
const QColor kVerdeClaro(0xAA, 0xFF, 0xAA);
const QColor kGrisClaro(0xEE, 0xEE, 0xEE);
const QColor kRojo(0xFF, 0x00, 0x00);
const QColor kGris(0x80, 0x80, 0x80);

constexpr int kAnchoForma = 937;
constexpr int kAltoForma = 656;
// Trials between two chances for the window to repaint during a search.
constexpr int kPruebasEntreRepintados = 16;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Colour of an entry's text, chosen from the text without its blanks.
QColor ColorEntrada(const QString& texto) {
  const QString t = texto.trimmed();
  if (t == QStringLiteral("0")) return kRojo;
  if (t == QStringLiteral("X")) return kGris;
  return Qt::black;
}

}  // namespace

void ImagenPulsable::mouseReleaseEvent(QMouseEvent* e) {
  QLabel::mouseReleaseEvent(e);
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit Click();
}

ArribaAbajo::ArribaAbajo(QWidget* padre) : QWidget(padre) {
  arriba_ = new QToolButton(this);
  arriba_->setArrowType(Qt::UpArrow);
  abajo_ = new QToolButton(this);
  abajo_->setArrowType(Qt::DownArrow);
  connect(arriba_, &QToolButton::clicked, this, [this] {
    ++posicion_;
    emit Click(true);
  });
  connect(abajo_, &QToolButton::clicked, this, [this] {
    --posicion_;
    emit Click(false);
  });
}

void ArribaAbajo::resizeEvent(QResizeEvent*) {
  const int mitad = height() / 2;
  arriba_->setGeometry(0, 0, width(), mitad);
  abajo_->setGeometry(0, mitad, width(), height() - mitad);
}

// ---------------------------------------------------------------------------

TForm1::TForm1(QWidget* padre)
    : QWidget(padre, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Mapelio"));
  setWindowIcon(dibujos::IconoVentana());
  setFixedSize(kAnchoForma, kAltoForma);
  setFont(dibujos::FuenteArial(11));
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, kFondoForma);
  setPalette(paleta);
  setAutoFillBackground(true);

  // Top panel.
  SetUp = new QFrame(this);
  SetUp->setObjectName(QStringLiteral("SetUp"));
  SetUp->setFrameStyle(QFrame::Panel | QFrame::Raised);
  SetUp->setLineWidth(2);
  SetUp->setGeometry(0, 0, kAnchoForma - 5, 85);

  Image2 = new ImagenPulsable(SetUp);
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setPixmap(dibujos::Logo());
  Image2->setGeometry(4, 4, 269, 77);

  lblVersion = new QLabel(SetUp);
  lblVersion->setObjectName(QStringLiteral("lblVersion"));
  lblVersion->setFont(dibujos::FuenteHaettenschweiler(12));
  lblVersion->setStyleSheet(QStringLiteral("color: #000080;"));
  lblVersion->setGeometry(240, 60, 30, 16);

  Image4 = new ImagenPulsable(SetUp);
  Image4->setObjectName(QStringLiteral("Image4"));
  Image4->setPixmap(dibujos::Informacion());
  Image4->setGeometry(272, 56, 21, 21);
  Image4->setCursor(Qt::PointingHandCursor);
  Image4->setToolTip(QStringLiteral("Acerca de programa..."));
  connect(Image4, &ImagenPulsable::Click, this, &TForm1::Image4Click);

  sbAbrir = BotonRapido("sbAbrir", 304, dibujos::GlifoAbrir(), QStringLiteral("Abrir"));
  sbSalvar = BotonRapido("sbSalvar", 368, dibujos::GlifoGuardar(), QStringLiteral("Guardar"));
  sbHazlo = BotonRapido("sbHazlo", 432, dibujos::GlifoResolver(), QStringLiteral("Resolver"));
  SpeedButton1 = BotonRapido("SpeedButton1", 496, dibujos::GlifoNombres(), QStringLiteral("Nom. Vars."));
  connect(sbAbrir, &QToolButton::clicked, this, &TForm1::sbAbrirClick);
  connect(sbSalvar, &QToolButton::clicked, this, &TForm1::sbSalvarClick);
  connect(sbHazlo, &QToolButton::clicked, this, &TForm1::sbHazloClick);
  connect(SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);

  // Variable count: a label in a bevel with the up-down beside it.
  Leyenda(QStringLiteral("Nº Variables"), 556, 78);
  auto* biselCuenta = new QFrame(SetUp);
  biselCuenta->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  biselCuenta->setGeometry(564, 24, 36, 53);
  lblNumVar = new QLabel(biselCuenta);
  lblNumVar->setObjectName(QStringLiteral("lblNumVar"));
  lblNumVar->setFont(dibujos::FuenteDenmark(32, true));
  lblNumVar->setStyleSheet(QStringLiteral("color: #008000;"));
  lblNumVar->setAlignment(Qt::AlignCenter);
  lblNumVar->setGeometry(2, 2, 32, 49);
  udUno = new ArribaAbajo(SetUp);
  udUno->setObjectName(QStringLiteral("udUno"));
  udUno->setGeometry(600, 24, 17, 53);
  connect(udUno, &ArribaAbajo::Click, this, &TForm1::udUnoClick);

  Leyenda(QStringLiteral("Click-Insertar"), 634, 82);
  Image1 = new ImagenPulsable(SetUp);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setPixmap(dibujos::Raton());
  Image1->setGeometry(636, 32, 37, 37);
  Image1->setToolTip(QStringLiteral("Click-Insertar"));
  connect(Image1, &ImagenPulsable::Click, this, &TForm1::LockClick);

  auto radio = [this](const char* nombre, const QString& leyenda, int y) {
    auto* r = new QRadioButton(leyenda, SetUp);
    r->setObjectName(QString::fromLatin1(nombre));
    r->setFont(dibujos::FuenteDenmark(13, true));
    r->setGeometry(672, y, 40, 16);
    return r;
  };
  rbPon0 = radio("rbPon0", QStringLiteral("0"), 24);
  rbPon1 = radio("rbPon1", QStringLiteral(" 1"), 40);
  rbPonX = radio("rbPonX", QStringLiteral("X"), 56);
  rbPon1->setChecked(true);

  sbBorrar = BotonRapido("sbBorrar", 716, dibujos::GlifoBorrar(), QStringLiteral("Borrar"), &lblBorrar);
  lblBorrar->setObjectName(QStringLiteral("lblBorrar"));
  sbPrint = BotonRapido("sbPrint", 784, dibujos::GlifoImprimir(), QStringLiteral("Imprimir"));
  connect(sbBorrar, &QToolButton::clicked, this, &TForm1::sbBorrarClick);
  connect(sbPrint, &QToolButton::clicked, this, &TForm1::sbPrintClick);

  Leyenda(QStringLiteral("Bloqueo"), 856, 60);
  Lock = new ImagenPulsable(SetUp);
  Lock->setObjectName(QStringLiteral("Lock"));
  Lock->setPixmap(dibujos::CandadoCerrado());
  Lock->setGeometry(860, 26, 49, 49);
  Lock->setToolTip(QStringLiteral("Desbloquear"));
  Unlock = new ImagenPulsable(SetUp);
  Unlock->setObjectName(QStringLiteral("Unlock"));
  Unlock->setPixmap(dibujos::CandadoAbierto());
  Unlock->setGeometry(860, 24, 57, 53);
  Unlock->setToolTip(QStringLiteral("Bloquear"));
  connect(Lock, &ImagenPulsable::Click, this, &TForm1::LockClick);
  connect(Unlock, &ImagenPulsable::Click, this, &TForm1::UnlockClick);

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

  // Truth table in its bevel.
  bVerdad = new QFrame(this);
  bVerdad->setObjectName(QStringLiteral("bVerdad"));
  bVerdad->setFrameStyle(QFrame::Box | QFrame::Sunken);
  bVerdad->move(8, 116);
  sgVerdad = new Rejilla(this);
  sgVerdad->setObjectName(QStringLiteral("sgVerdad"));
  sgVerdad->FijasArriba(1);
  sgVerdad->FijasIzquierda(0);
  sgVerdad->TamanoCelda(20, 20);
  sgVerdad->setFont(dibujos::FuenteAgency(13, true));
  sgVerdad->move(12, 120);
  sgVerdad->AlDibujarCelda(
      [this](QPainter& p, int c, int f, const QRect& r, int e) { sgVerdadDrawCell(p, c, f, r, e); });
  connect(sgVerdad, &Rejilla::RatonPulsado, this, &TForm1::sgVerdadMouseDown);
  connect(sgVerdad, &Rejilla::RatonSoltado, this, &TForm1::sgVerdadMouseUp);

  // Karnaugh map with its variable labels.
  auto etiqueta = [this](const char* nombre, Qt::Alignment alineacion) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setFont(dibujos::FuenteAgency(16, true));
    l->setStyleSheet(QStringLiteral("color: #000080;"));
    l->setAlignment(alineacion);
    return l;
  };
  lblTag1 = etiqueta("lblTag1", Qt::AlignRight | Qt::AlignVCenter);
  lblTag1->setGeometry(248, 119, 34, 22);
  lblTag2 = etiqueta("lblTag2", Qt::AlignLeft | Qt::AlignBottom);
  sgKarna = new Rejilla(this);
  sgKarna->setObjectName(QStringLiteral("sgKarna"));
  sgKarna->FijasArriba(1);
  sgKarna->FijasIzquierda(1);
  sgKarna->TamanoCelda(26, 26);
  sgKarna->move(284, 116);
  sgKarna->AlDibujarCelda([this](QPainter& p, int c, int f, const QRect& r, int e) { sgKarnaDrawCell(p, c, f, r, e); });
  connect(sgKarna, &Rejilla::RatonSoltado, this, &TForm1::sgKarnaMouseUp);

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

  NomVars = new TNomVars(this);
  AboutBox = new TAboutBox(this);
  frmReport = new TfrmReport(this);

  FormCreate();
  FormShow();
}

TForm1::~TForm1() = default;

QToolButton* TForm1::BotonRapido(const char* nombre, int x, const QPixmap& glifo, const QString& leyenda,
                                 QLabel** etiqueta) {
  QLabel* l = Leyenda(leyenda, x - 8, 69);
  if (etiqueta != nullptr) *etiqueta = l;
  auto* b = new QToolButton(SetUp);
  b->setObjectName(QString::fromLatin1(nombre));
  b->setGeometry(x, 24, 53, 53);
  b->setIcon(QIcon(glifo));
  b->setIconSize(QSize(32, 32));
  b->setAutoRaise(false);
  b->setToolTip(leyenda);
  return b;
}

QLabel* TForm1::Leyenda(const QString& texto, int x, int ancho) {
  auto* l = new QLabel(texto, SetUp);
  l->setFont(dibujos::FuenteAgency(16));
  l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  l->setGeometry(x, 4, ancho, 19);
  return l;
}

void TForm1::FormCreate() {
  // Panel 7 is drawn by the form: it holds the progress bar, flat, without an outer edge.
  sBarBaja->PorElPrograma(7, true);
  pBar->setParent(sBarBaja);
  pBar->setStyleSheet(
      QStringLiteral("QProgressBar { border: none; background: transparent; }"
                     "QProgressBar::chunk { background: #000080; }"));
  const QRect r = sBarBaja->RectPanel(7).adjusted(1, 1, -1, -1);
  pBar->setGeometry(r.left(), r.top(), r.width() - 15, r.height());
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
  funcion.NumVar(lblNumVar->text().toInt());
  Resaltado.clear();
  lblVersion->setText(QStringLiteral("v.0.9"));
  Cerrojo(false);
  DisponeRejillas();
  DatosCambiados = true;
}

void TForm1::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  SetUp->resize(width() - 5, SetUp->height());
}

bool TForm1::Bloqueado() const { return !Lock->isHidden(); }

void TForm1::Cerrojo(bool cerrado) {
  udUno->setEnabled(!cerrado);
  rbPon0->setEnabled(!cerrado);
  rbPon1->setEnabled(!cerrado);
  rbPonX->setEnabled(!cerrado);
  Lock->setVisible(cerrado);
  Unlock->setVisible(!cerrado);
  sbBorrar->setVisible(!cerrado);
  lblBorrar->setVisible(!cerrado);
}

// ---------------------------------------------------------------------------
// Layout of both grids.

void TForm1::DisponeRejillas() {
  const int n = funcion.NumVar();
  sgVerdad->Dimensiones(funcion.ColumnasVerdad(), funcion.FilasVerdad());
  int ancho = 21 * n + 62;
  int alto = 500;
  if (n < 5) {
    alto = funcion.FilasVerdad() * 21 + 1;
    ancho -= 17;
  }
  sgVerdad->BarraVertical(n >= 5);
  sgVerdad->resize(ancho, alto);
  for (int f = 0; f < funcion.FilasVerdad(); ++f)
    for (int c = 0; c < funcion.ColumnasVerdad(); ++c) sgVerdad->Cells(c, f, Q(funcion.TextoVerdad(c, f)));

  const int columnas = funcion.ColumnasMapa() + 1;
  const int filas = funcion.FilasMapa() + 1;
  sgKarna->Dimensiones(columnas, filas);
  sgKarna->resize(columnas * 27 + 3, filas * 27 + 3);
  for (int f = 0; f < filas; ++f)
    for (int c = 0; c < columnas; ++c) sgKarna->Cells(c, f, Q(funcion.TextoMapa(c, f)));
  sgKarna->viewport()->update();

  RenombraCabeceras();

  lblVerdad->move(10 * n, lblVerdad->y());
  lblKarna->move(75 * ((n - 3) / 2) + 330, lblKarna->y());
  bVerdad->setGeometry(8, 116, sgVerdad->width() + 8, sgVerdad->height() + 8);
  bVerdad->lower();
  SetUp->resize(width() - 5, SetUp->height());
}

void TForm1::RenombraCabeceras() {
  lblTag1->setText(Q(funcion.EtiquetaFilas()));
  lblTag2->setText(Q(funcion.EtiquetaColumnas()));
  lblTag2->setGeometry(sgKarna->x() + 30, 92, std::max(20, lblKarna->x() - sgKarna->x() - 34), 22);
  for (int c = 0; c < funcion.ColumnasVerdad(); ++c) sgVerdad->Cells(c, 0, Q(funcion.TextoVerdad(c, 0)));
}

// ---------------------------------------------------------------------------
// Drawing the cells.

void TForm1::sgVerdadDrawCell(QPainter& p, int col, int fila, const QRect& r, int estado) {
  const int salida = funcion.NumVar() + 1;
  const QString texto = sgVerdad->Cells(col, fila);
  QColor fondo;
  QColor tinta;
  bool negrita = true;
  if (estado & ceFija) {
    fondo = palette().color(QPalette::Button);
    tinta = col == salida ? kRojo : palette().color(QPalette::WindowText);
  } else if (estado & ceSeleccionada) {
    fondo = palette().color(QPalette::Highlight);
    tinta = palette().color(QPalette::HighlightedText);
  } else if (col == 0) {
    fondo = QColor(0xEE, 0xFF, 0xDD);
    tinta = kGris;
    negrita = false;
  } else if (col == salida) {
    fondo = QColor(0xEE, 0xFF, 0xDD);
    tinta = ColorEntrada(texto);
  } else if ((fila - 1) % 2 == 0) {
    fondo = QColor(0xFF, 0xEE, 0xDD);
    tinta = QColor(0x00, 0x00, 0xFF);
  } else {
    fondo = QColor(0xFF, 0xFF, 0xDD);
    tinta = QColor(0x00, 0x80, 0x00);
  }
  p.fillRect(r, fondo);
  QFont f = sgVerdad->font();
  f.setBold(negrita);
  p.setFont(f);
  p.setPen(tinta);
  p.drawText(r.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, texto);
  if (estado & ceEnfocada) {
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(r.adjusted(0, 0, -1, -1));
  } else if (estado & ceFija) {
    Rejilla::DibujaRelieve(p, r);
  }
}

void TForm1::sgKarnaDrawCell(QPainter& p, int col, int fila, const QRect& r, int estado) {
  const QString texto = sgKarna->Cells(col, fila);
  if (estado & ceFija) {
    QFont f = dibujos::FuenteNarrow(11, !(col == 0 && fila == 0));
    p.setFont(f);
    p.fillRect(r, palette().color(QPalette::Button));
    p.setPen(col == 0 && fila == 0 ? QColor(0x00, 0x80, 0x00) : palette().color(QPalette::WindowText));
    p.drawText(QRect(r.left() + 12 - 2 * static_cast<int>(texto.size()), r.top() + 6, r.width(), r.height()),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, texto);
    Rejilla::DibujaRelieve(p, r);
    return;
  }
  p.setFont(dibujos::FuenteNarrow(15, true));
  QColor fondo;
  QColor tinta;
  if (estado & ceSeleccionada) {
    fondo = palette().color(QPalette::Highlight);
    tinta = palette().color(QPalette::HighlightedText);
  } else {
    fondo = Resaltado.count({col, fila}) ? kVerdeClaro : kGrisClaro;
    tinta = ColorEntrada(texto);
  }
  p.fillRect(r, fondo);
  p.setPen(tinta);
  p.drawText(QRect(r.left() + 8, r.top() + 3, r.width(), r.height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
             texto);
  if (estado & ceEnfocada) {
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(r.adjusted(0, 0, -1, -1));
  }
}

// ---------------------------------------------------------------------------
// Editing with the mouse.

Entrada TForm1::ValorElegido() const {
  if (rbPon0->isChecked()) return ENTRADA_CERO;
  if (rbPonX->isChecked()) return ENTRADA_X;
  return ENTRADA_UNO;
}

void TForm1::PonEntrada(int m, Entrada e) {
  funcion.Tabla(m, e);
  sgVerdad->Cells(funcion.NumVar() + 1, m + 1, Q(TextoEntradaVerdad(e)));
  const Celda c = funcion.CeldaDeMinterm(m);
  sgKarna->Cells(c.columna, c.fila, Q(TextoEntradaMapa(e)));
}

void TForm1::LimpiaResaltado() {
  Resaltado.clear();
  sgKarna->viewport()->update();
}

void TForm1::sgVerdadMouseDown(Qt::MouseButton boton, QPoint punto) {
  if (boton != Qt::RightButton) return;
  int c, f;
  if (sgVerdad->CeldaEn(punto, c, f)) sgVerdad->CeldaActual(c, f);
}

void TForm1::sgVerdadMouseUp(Qt::MouseButton, QPoint punto) {
  int c, f;
  if (!sgVerdad->CeldaEn(punto, c, f)) return;
  if (!rbPon1->isEnabled() || f == 0) return;
  DatosCambiados = true;
  const Entrada valor = ValorElegido();
  const RangoCeldas s = sgVerdad->Selection();
  if (s.derecha != funcion.NumVar() + 1) return;
  for (int fila = std::max(s.arriba, 1); fila <= s.abajo; ++fila) {
    const int m = sgVerdad->Cells(0, fila).trimmed().toInt();
    PonEntrada(m, valor);
  }
}

void TForm1::sgKarnaMouseUp(Qt::MouseButton, QPoint punto) {
  int c, f;
  const bool dentro = sgKarna->CeldaEn(punto, c, f);
  LimpiaResaltado();
  if (!rbPon1->isEnabled() || !dentro || f == 0) return;
  DatosCambiados = true;
  const Entrada valor = ValorElegido();
  const RangoCeldas s = sgKarna->Selection();
  // Only data cells take a value: a selection left on the header corner writes nothing.
  for (int fila = std::max(s.arriba, 1); fila <= s.abajo; ++fila) {
    for (int col = std::max(s.izquierda, 1); col <= s.derecha; ++col) {
      const int m =
          Funcion::MintermDeCelda(sgKarna->Cells(0, fila).toStdString(), sgKarna->Cells(col, 0).toStdString());
      PonEntrada(m, valor);
    }
  }
}

// ---------------------------------------------------------------------------
// Commands of the top panel.

void TForm1::udUnoClick(bool) {
  udUno->Position(std::clamp(udUno->Position(), NUMVAR_MINIMO, NUMVAR_MAXIMO));
  lblNumVar->setText(QString::number(udUno->Position()));
  funcion.NumVar(lblNumVar->text().toInt());
  pBar->setValue(0);
  pBar->setMaximum(8 * (1 << funcion.NumVar()));
  DatosCambiados = true;
  DisponeRejillas();
}

void TForm1::LockClick() {
  udUno->setEnabled(true);
  rbPon0->setEnabled(true);
  rbPon1->setEnabled(true);
  rbPonX->setEnabled(true);
  pBar->setValue(0);
  sBarBaja->Texto(1, {});
  sBarBaja->Texto(3, {});
  sBarBaja->Texto(5, {});
  Unlock->show();
  sbBorrar->show();
  lblBorrar->show();
  Lock->hide();
}

void TForm1::UnlockClick() {
  Cerrojo(true);
  pBar->setValue(0);
  sBarBaja->Texto(1, {});
  sBarBaja->Texto(3, {});
  sBarBaja->Texto(5, {});
}

void TForm1::SpeedButton1Click() {
  if (Bloqueado()) {
    Mensaje(QStringLiteral("No se pueden cambiar nombres con sistema bloqueado"));
    return;
  }
  NomVars->Nombres(funcion.Nombres());
  NomVars->exec();
  for (int i = 0; i < 8; ++i) funcion.NomVar(i + 1, NomVars->Nombres()[static_cast<size_t>(i)]);
  RenombraCabeceras();
  DatosCambiados = true;
  tvSolu->clear();
}

void TForm1::sbBorrarClick() {
  DatosCambiados = true;
  LimpiaResaltado();
  for (int m = 0; m < funcion.Minterms(); ++m) PonEntrada(m, ENTRADA_INDEFINIDA);
  sBarBaja->Texto(1, {});
  sBarBaja->Texto(3, {});
  sBarBaja->Texto(5, {});
  tvSolu->clear();
}

void TForm1::Image4Click() { AboutBox->exec(); }

// ---------------------------------------------------------------------------
// Resolver.

void TForm1::sbHazloClick() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  DatosCambiados = false;
  Cerrojo(true);
  LimpiaResaltado();

  const Recuento cuenta = Minimizador::RellenaIndefinidos(funcion);
  for (int m = 0; m < funcion.Minterms(); ++m) PonEntrada(m, funcion.Tabla(m));

  if (cuenta.unos == 0) {
    QApplication::restoreOverrideCursor();
    Mensaje(QStringLiteral("No hay ningún 1 y la solución sería 0."));
    // The tree still holds the solution of earlier data; printing it beside this table
    // would show a solution that is not this function's, so printing stays refused.
    if (tvSolu->topLevelItemCount() > 0) DatosCambiados = true;
    return;
  }
  sBarBaja->Texto(1, QString::number(cuenta.unos));
  sBarBaja->Texto(3, QString::number(cuenta.indiferentes));
  sBarBaja->Texto(5, QStringLiteral("0"));
  sBarBaja->repaint();

  if (cuenta.indefinidos > 0) {
    // The box is modal: the busy cursor would only hide its OK button.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    Mensaje(QStringLiteral("Hay ") + QString::number(cuenta.indefinidos) +
            QStringLiteral(" punto/s sin definir, se considerarán como 0'"));
    QApplication::restoreOverrideCursor();
  }
  sgVerdad->viewport()->repaint();
  sgKarna->viewport()->repaint();

  Minimizador minimizador;
  minimizador.alTerminarPrueba = [this](int prueba) {
    pBar->setValue(prueba);
    // The search runs on this thread; let the window repaint now and then, without
    // taking any user input while the form is locked.
    if (prueba % kPruebasEntreRepintados == 0) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
  minimizador.alMejorar = [this](int mejor) {
    sBarBaja->Texto(5, QString::number(mejor));
    sBarBaja->repaint();
  };
  const std::vector<std::string> solucion = minimizador.Resuelve(funcion.NumVar(), funcion.Tabla());

  QApplication::restoreOverrideCursor();
  sBarBaja->Texto(5, QString::number(static_cast<int>(solucion.size())));
  ReconstruyeArbol(solucion);
  pBar->setValue(0);
}

// ---------------------------------------------------------------------------
// Solutions tree.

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

// ---------------------------------------------------------------------------
// KDF files.

void TForm1::sbSalvarClick() {
  PeticionDeArchivo peticion;
  peticion.titulo = "Salvar como...";
  peticion.filtros = {{"Fichero kdf (*.kdf)", "*.kdf"}};
  peticion.extensionPorDefecto = "kdf";
  // Replacing a student's file without a word would lose it: the dialog asks first.
  peticion.confirmarReemplazo = true;
  const std::optional<std::string> elegido = DialogoGuardar(peticion);
  if (!elegido) return;
  QString ruta = QString::fromStdString(*elegido);
  if (QFileInfo(ruta).suffix().isEmpty()) ruta += QStringLiteral(".kdf");
  // The file is written in full beside the old one and only then takes its place, so a
  // failed write leaves the old file as it was.
  if (!GuardaArchivoKDF(ruta.toStdString(), funcion, FechaHoraSistema())) {
    Mensaje(QStringLiteral("No se ha podido guardar el fichero ") + ruta +
            QStringLiteral("; el fichero anterior, si existía, no se ha modificado."));
  }
}

void TForm1::sbAbrirClick() {
  PeticionDeArchivo peticion;
  peticion.titulo = "Abrir datos...";
  peticion.filtros = {{"Fichero KDF (*.kdf)", "*.kdf"}};
  peticion.extensionPorDefecto = "kdf";
  peticion.confirmarReemplazo = false;
  const std::optional<std::string> elegido = DialogoAbrir(peticion);
  if (!elegido) return;
  CamposKDF campos;
  if (!LeeArchivoKDF(*elegido, campos)) {
    Mensaje(QStringLiteral("No se ha podido leer el fichero ") + QString::fromStdString(*elegido));
    return;
  }
  if (!CompruebaKDF(campos.numVar, campos.nomVar, campos.tabla, campos.crc)) {
    Mensaje(QStringLiteral("Error, fichero alterado o no del tipo KDF"));
    return;
  }
  Mensaje(QStringLiteral("Fichero salvado el dia y hora siguiente: ") + Q(campos.fechaHora));
  Funcion leida = funcion;
  if (!AplicaKDF(campos, leida)) {
    Mensaje(QStringLiteral("Error, fichero alterado o no del tipo KDF"));
    return;
  }
  // Laid out as a change of the variable count, then the file's names and entries.
  udUno->Position(leida.NumVar());
  lblNumVar->setText(QString::number(leida.NumVar()));
  pBar->setValue(0);
  pBar->setMaximum(8 * (1 << leida.NumVar()));
  funcion = leida;
  LimpiaResaltado();
  DisponeRejillas();
  DatosCambiados = true;
}

// ---------------------------------------------------------------------------
// Report.

void TForm1::sbPrintClick() {
  if (DatosCambiados) {
    Mensaje(QStringLiteral("Pueden haberse realizado cambios en datos, pulse Resolver antes de imprimir"));
    return;
  }
  frmReport->Rellena(funcion, HijosKarnaugh(TextosDelArbol()));
  frmReport->Previsualiza(this);
}
