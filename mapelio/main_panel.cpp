#include <QFrame>
#include <QRadioButton>
#include <QToolButton>

#include "mapelio/dibujos.h"
#include "mapelio/main.h"
#include "mapelio/main_estilo.h"

// The top panel: logo, command buttons, variable count, value chooser and the lock.

using namespace estilo;

void TForm1::CreaPanel() {
  // Top panel.
  SetUp = new QFrame(this);
  SetUp->setObjectName(QStringLiteral("SetUp"));
  SetUp->setFrameStyle(QFrame::Panel | QFrame::Raised);
  SetUp->setLineWidth(2);
  SetUp->setGeometry(0, 0, kAnchoForma - 5, 85);

  Image2 = new ImagenPulsable(SetUp);
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->DibujaAlPintar(dibujos::Logo);
  Image2->setGeometry(4, 4, 269, 77);

  lblVersion = new QLabel(SetUp);
  lblVersion->setObjectName(QStringLiteral("lblVersion"));
  lblVersion->setFont(dibujos::FuenteHaettenschweiler(12));
  ColorDeTexto(lblVersion, QColor(0x00, 0x00, 0x80));
  lblVersion->setGeometry(240, 60, 30, 16);

  Image4 = new ImagenPulsable(SetUp);
  Image4->setObjectName(QStringLiteral("Image4"));
  Image4->DibujaAlPintar(dibujos::Informacion);
  Image4->setGeometry(272, 56, 21, 21);
  Image4->setCursor(Qt::PointingHandCursor);
  Image4->setToolTip(QStringLiteral("Acerca de programa..."));
  connect(Image4, &ImagenPulsable::Click, this, &TForm1::Image4Click);

  sbAbrir = BotonRapido("sbAbrir", 304, dibujos::GlifoAbrir, QStringLiteral("Abrir"));
  sbSalvar = BotonRapido("sbSalvar", 368, dibujos::GlifoGuardar, QStringLiteral("Guardar"));
  sbHazlo = BotonRapido("sbHazlo", 432, dibujos::GlifoResolver, QStringLiteral("Resolver"));
  SpeedButton1 = BotonRapido("SpeedButton1", 496, dibujos::GlifoNombres, QStringLiteral("Nom. Vars."));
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
  ColorDeTexto(lblNumVar, QColor(0x00, 0x80, 0x00));
  lblNumVar->setAlignment(Qt::AlignCenter);
  lblNumVar->setGeometry(2, 2, 32, 49);
  udUno = new ArribaAbajo(SetUp);
  udUno->setObjectName(QStringLiteral("udUno"));
  udUno->setGeometry(600, 24, 17, 53);
  connect(udUno, &ArribaAbajo::Click, this, &TForm1::udUnoClick);

  Leyenda(QStringLiteral("Click-Insertar"), 634, 82);
  Image1 = new ImagenPulsable(SetUp);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->DibujaAlPintar(dibujos::Raton);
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

  sbBorrar = BotonRapido("sbBorrar", 716, dibujos::GlifoBorrar, QStringLiteral("Borrar"), &lblBorrar);
  lblBorrar->setObjectName(QStringLiteral("lblBorrar"));
  sbPrint = BotonRapido("sbPrint", 784, dibujos::GlifoImprimir, QStringLiteral("Imprimir"));
  connect(sbBorrar, &QToolButton::clicked, this, &TForm1::sbBorrarClick);
  connect(sbPrint, &QToolButton::clicked, this, &TForm1::sbPrintClick);

  Leyenda(QStringLiteral("Bloqueo"), 856, 60);
  Lock = new ImagenPulsable(SetUp);
  Lock->setObjectName(QStringLiteral("Lock"));
  Lock->DibujaAlPintar(dibujos::CandadoCerrado);
  Lock->setGeometry(860, 26, 49, 49);
  Lock->setToolTip(QStringLiteral("Desbloquear"));
  Unlock = new ImagenPulsable(SetUp);
  Unlock->setObjectName(QStringLiteral("Unlock"));
  Unlock->DibujaAlPintar(dibujos::CandadoAbierto);
  Unlock->setGeometry(860, 24, 57, 53);
  Unlock->setToolTip(QStringLiteral("Bloquear"));
  connect(Lock, &ImagenPulsable::Click, this, &TForm1::LockClick);
  connect(Unlock, &ImagenPulsable::Click, this, &TForm1::UnlockClick);
}

QToolButton* TForm1::BotonRapido(const char* nombre, int x, QPixmap (*glifo)(), const QString& leyenda,
                                 QLabel** etiqueta) {
  QLabel* l = Leyenda(leyenda, x - 8, 69);
  if (etiqueta != nullptr) *etiqueta = l;
  auto* b = new QToolButton(SetUp);
  b->setObjectName(QString::fromLatin1(nombre));
  b->setGeometry(x, 24, 53, 53);
  b->setIconSize(QSize(32, 32));
  b->setIcon(dibujos::IconoAlPintar(glifo, b->iconSize()));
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
