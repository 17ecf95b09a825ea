#include "mapelio/report.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "mapelio/dibujos.h"
#include "mapelio/fecha.h"
#include "mapelio/nucleo/textos.h"

namespace {

constexpr double kPixelesPorPulgada = 96.0;
constexpr int kAltoCabecera = 40;
constexpr int kAltoDetalle = 887;
constexpr int kAltoPie = 39;

// Points of the report's fonts at 96 pixels per inch.
int Pixeles(double puntos) { return static_cast<int>(puntos * kPixelesPorPulgada / 72.0 + 0.5); }

QStringList Lista(const std::vector<std::string>& lineas) {
  QStringList l;
  for (const std::string& s : lineas) l << QString::fromStdString(s);
  return l;
}

void Etiqueta(QPainter& p, int x, int y, const QString& texto, const QFont& f) {
  p.setFont(f);
  const QFontMetrics fm(f);
  p.drawText(x, y + fm.ascent(), texto);
}

// A large Greek capital as the Symbol font shows the Latin letter.
void Signo(QPainter& p, int x, int y, const QString& letra) {
  QFont f(QStringLiteral("DejaVu Serif"));
  f.setPixelSize(Pixeles(20));
  Etiqueta(p, x, y, letra, f);
}

}  // namespace

TfrmReport::TfrmReport(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("frmReport"));
  setWindowFlags(Qt::Window);
  hide();
  lineaContacto = QStringLiteral("Mapelio v 0.9 - Programa de enseñanza de lógica digital");
}

QFont TfrmReport::FuenteMemo() { return dibujos::FuenteArial(Pixeles(12)); }

void TfrmReport::Rellena(const Funcion& f, const std::vector<std::string>& hijosKarnaugh) {
  qrlFuncion = QString::fromStdString(EncabezadoFuncion(f));
  qrmVerdad.Lines = Lista(LineasVerdad(f));
  qrmSOP.Lines = Lista(LineasSOP(f));
  qrmPOS.Lines = Lista(LineasPOS(f));
  qrmKarnaugh.Lines = Lista(LineasKarnaugh(hijosKarnaugh));
  qrmNAND.Lines = Lista(LineasNAND(hijosKarnaugh));
}

QStringList TfrmReport::LineasImpresas(const MemoInforme& memo) {
  const int alto = QFontMetrics(FuenteMemo()).height();
  const int caben = alto > 0 ? memo.caja.height() / alto : 0;
  return memo.Lines.mid(0, caben);
}

void TfrmReport::PreparaImpresora(QPrinter& impresora) {
  impresora.setPageSize(QPageSize(QPageSize::A4));
  impresora.setPageOrientation(QPageLayout::Portrait);
  impresora.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
  impresora.setFullPage(false);
  impresora.setCopyCount(1);
  impresora.setDocName(QStringLiteral("Mapelio - Soluciones"));
}

void TfrmReport::Dibuja(QPrinter* impresora) {
  QPainter p;
  if (!p.begin(impresora)) return;
  const double escala = impresora->resolution() / kPixelesPorPulgada;
  p.scale(escala, escala);
  DibujaPagina(p);
  p.end();
}

void TfrmReport::DibujaPagina(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(Qt::black);
  const QFont negrita14 = dibujos::FuenteArial(Pixeles(14), true);

  // Page header.
  Etiqueta(p, 172, 4, QStringLiteral("Mapelio - Soluciones"), dibujos::FuenteArial(Pixeles(20)));

  // Detail band.
  p.save();
  p.translate(0, kAltoCabecera);
  Etiqueta(p, 16, 12, QStringLiteral("Tabla verdad"), negrita14);
  Etiqueta(p, 156, 16, qrlFuncion, dibujos::FuenteArial(Pixeles(12), true));
  Etiqueta(p, 16, 176, QStringLiteral("Suma de productos (S.O.P.) - Minterms"), negrita14);
  Signo(p, 32, 212, QStringLiteral("Σ"));
  Etiqueta(p, 16, 328, QStringLiteral("Producto de sumas (P.O.S.) - Maxterms"), negrita14);
  Signo(p, 28, 364, QStringLiteral("Π"));
  Etiqueta(p, 16, 480, QStringLiteral("Karnaugh"), negrita14);
  Signo(p, 28, 504, QStringLiteral("Κ"));
  Etiqueta(p, 20, 620, QStringLiteral("Solución Karnaugh usando NAND"), negrita14);
  Etiqueta(p, 24, 650, QStringLiteral("f="), dibujos::FuenteArial(Pixeles(20)));
  const QFont fuenteMemo = FuenteMemo();
  const QFontMetrics fm(fuenteMemo);
  for (const MemoInforme* memo : {&qrmVerdad, &qrmSOP, &qrmPOS, &qrmKarnaugh, &qrmNAND}) {
    p.save();
    p.setClipRect(memo->caja);
    p.setFont(fuenteMemo);
    int y = memo->caja.top();
    for (const QString& linea : LineasImpresas(*memo)) {
      p.drawText(memo->caja.left(), y + fm.ascent(), linea);
      y += fm.height();
    }
    p.restore();
  }
  dibujos::DibujaNota(p, QRect(188, 764, 317, 89));
  p.restore();

  // Page footer at the bottom of the printable area.
  const int alto = static_cast<int>(p.device()->height() / p.transform().m22());
  const int yPie = std::max(kAltoCabecera + kAltoDetalle, alto - kAltoPie);
  const QFont pie = dibujos::FuenteArial(13);
  p.setPen(QColor(0x80, 0x80, 0x80));
  p.drawLine(0, yPie, 718, yPie);
  p.setPen(Qt::black);
  Etiqueta(p, 0, yPie + 8, lineaContacto, pie);
  Etiqueta(p, 584, yPie + 8, QString::fromStdString(FechaHoraEspanola()), pie);
}

bool TfrmReport::ImprimePdf(const QString& ruta) {
  QPrinter impresora(QPrinter::HighResolution);
  impresora.setOutputFormat(QPrinter::PdfFormat);
  impresora.setOutputFileName(ruta);
  PreparaImpresora(impresora);
  QPainter p;
  if (!p.begin(&impresora)) return false;
  const double escala = impresora.resolution() / kPixelesPorPulgada;
  p.scale(escala, escala);
  DibujaPagina(p);
  return p.end();
}

void TfrmReport::Previsualiza(QWidget* padre) {
  QPrinter impresora(QPrinter::HighResolution);
  PreparaImpresora(impresora);
  QPrintPreviewDialog vista(&impresora, padre);
  vista.setObjectName(QStringLiteral("qrSoluciones"));
  vista.setWindowTitle(QStringLiteral("Mapelio - Soluciones"));
  vista.resize(900, 700);
  connect(&vista, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { Dibuja(p); });
  vista.exec();
}
