/*
 * Draws how a solve found its primes and its cover, as one picture: the tabulation columns side by
 * side, then the prime implicant chart. That picture appears in a scrolled dialog, on printed
 * pages and in a PNG file. Mide works out every position from the same fonts and pixel constants
 * that dibujo_pasos::Dibuja uses, so Tamano, ArribaDeLaTabla and the drawing always agree. Each
 * caller (the canvas, the image, each printed page) passes a visible rectangle, which lets Dibuja
 * skip the tabulation rows and chart rows and columns that miss it. TfrmPasos keeps its own copy
 * of the steps and the function, and builds the canvas, the picture and the pages from that copy.
 */
#include "mapelio/pasos.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "mapelio/dibujos.h"
#include "mapelio/mensajes.h"
#include "mapelio/nucleo/textos.h"
#include "plataforma/archivos.h"
#include "plataforma/dialogos.h"

namespace dibujo_pasos {

namespace {

constexpr int kMargen = 16;
constexpr int kFila = 15;
constexpr int kCelda = 14;
constexpr int kMarca = 16;
constexpr int kHuecoColumnas = 28;
// Minterms listed beside a term; a larger group says how many it has.
constexpr std::size_t kMintermsListados = 4;

// Fills for prime rows of the tabulation, for essential chart columns over their full height, and
// for the label and cells of chosen primes.
const QColor kFondoPrimo(0xFF, 0xF4, 0xB0);
const QColor kFondoEsencial(0xFF, 0xC8, 0x80);
const QColor kFondoElegido(0xC8, 0xF0, 0xC8);
const QColor kTintaSuave(0x70, 0x70, 0x70);

QFont Titulo() { return dibujos::FuenteArial(18, true); }
QFont Seccion() { return dibujos::FuenteArial(15, true); }
QFont Texto(bool negrita = false) { return dibujos::FuenteArial(13, negrita); }
QFont Pequena() { return dibujos::FuenteArial(11); }
// Monospaced, so that widths measured on a string of NumVar zeros also fit patterns of 0, 1 and -.
QFont Fija(bool negrita = false) {
  QFont f(QStringLiteral("DejaVu Sans Mono"));
  f.setStyleHint(QFont::Monospace);
  f.setPixelSize(13);
  f.setBold(negrita);
  return f;
}

int Ancho(const QFont& f, const QString& s) { return QFontMetrics(f).horizontalAdvance(s); }

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Heading of a tabulation column by its count of dashes: 0 gives "Sin guiones", 1 gives the
// singular, 3 gives "3 guiones".
QString Columna(int guiones) {
  if (guiones == 0) return QStringLiteral("Sin guiones");
  if (guiones == 1) return QStringLiteral("1 guion");
  return QString::number(guiones) + QStringLiteral(" guiones");
}

QString Grupo(int unos) {
  return unos == 1 ? QStringLiteral("1 uno") : QString::number(unos) + QStringLiteral(" unos");
}

// With kMintermsListados at 4, {0,1,4,5} gives "(0,1,4,5)", while a term covering eight minterms
// gives "(8 mintérminos)".
QString Minterms(const PasoTabulado& t) {
  if (t.minterms.size() > kMintermsListados)
    return QStringLiteral("(") + QString::number(t.minterms.size()) + QStringLiteral(" mintérminos)");
  QStringList l;
  for (int m : t.minterms) l << QString::number(m);
  return QStringLiteral("(") + l.join(u',') + QStringLiteral(")");
}

QString Producto(const std::string& termino, const Funcion& f) { return Q(TextoTermino(termino, f)); }

// The rows of a column: a heading per group of the same count of ones, then its terms.
struct FilaColumna {
  // Points into the column's terms, so rows are only valid while that column is alive and
  // unchanged.
  const PasoTabulado* termino = nullptr;  // none for a group's heading
  int unos = 0;
};

// A heading row is pushed whenever a term's count of ones differs from the term before it. Counts
// 1,1,2 give heading 1, term, term, heading 2, term.
std::vector<FilaColumna> Filas(const ColumnaTabulado& c) {
  std::vector<FilaColumna> filas;
  int grupo = -1;
  for (const PasoTabulado& t : c.terminos) {
    if (t.unos != grupo) {
      grupo = t.unos;
      filas.push_back({nullptr, grupo});
    }
    filas.push_back({&t, t.unos});
  }
  return filas;
}

// The widest of: the bold heading, the group label for NumVar ones, and each term row (mark,
// pattern, 8-pixel gap, minterm text).
int AnchoColumna(const ColumnaTabulado& c, const Funcion& f) {
  int ancho = std::max(Ancho(Texto(true), Columna(c.guiones)), Ancho(Pequena(), Grupo(f.NumVar())));
  const int patron = Ancho(Fija(true), QString(f.NumVar(), u'0'));
  for (const PasoTabulado& t : c.terminos) ancho = std::max(ancho, kMarca + patron + 8 + Ancho(Pequena(), Minterms(t)));
  return ancho;
}

struct Medidas {
  int arribaTabulado = 0;
  int altoTabulado = 0;
  int anchoTabulado = 0;
  int arribaTabla = 0;  // heading of the chart
  int arribaRejilla = 0;
  int anchoEtiquetas = 0;
  int altoCabecera = 0;
  QSize total;
};

// Label of a chart row: the product text, plus " (esencial)" for an essential prime.
QString EtiquetaPrimo(const PasosQuine& pasos, std::size_t fila, const Funcion& f) {
  QString s = Producto(pasos.tabla.primos[fila], f);
  if (pasos.tabla.esencial[fila]) s += QStringLiteral(" (esencial)");
  return s;
}

Medidas Mide(const PasosQuine& pasos, const Funcion& f) {
  Medidas m;
  m.arribaTabulado = kMargen + 26 + 24 + 22 + 24;
  int x = 0;
  int filas = 0;
  for (const ColumnaTabulado& c : pasos.columnas) {
    x += AnchoColumna(c, f) + kHuecoColumnas;
    // One extra row for the column's heading. A tallest column of 5 rows gives 6 × 15 + 8 + 15 =
    // 113 pixels of tabulation.
    filas = std::max(filas, static_cast<int>(Filas(c).size()) + 1);
  }
  m.anchoTabulado = x;
  m.altoTabulado = filas * kFila + 8 + kFila;  // and the line counting the primes
  m.arribaTabla = m.arribaTabulado + m.altoTabulado + 24;
  const int patron = Ancho(Fija(), QString(f.NumVar(), u'0'));
  int etiquetas = 0;
  for (std::size_t i = 0; i < pasos.tabla.primos.size(); ++i)
    etiquetas = std::max(etiquetas, patron + 10 + Ancho(Texto(), EtiquetaPrimo(pasos, i, f)));
  m.anchoEtiquetas = etiquetas + 12;
  // Column labels are drawn rotated, so the width of "255" in the small font sets the height of
  // the heading strip.
  m.altoCabecera = Ancho(Pequena(), QStringLiteral("255")) + 10;
  m.arribaRejilla = m.arribaTabla + 22 + 24;
  const int anchoTabla = m.anchoEtiquetas + static_cast<int>(pasos.tabla.unos.size()) * kCelda;
  const int altoTabla = m.altoCabecera + static_cast<int>(pasos.tabla.primos.size()) * kCelda;
  const int anchoTitulo = std::max(Ancho(Titulo(), QStringLiteral("Pasos de la simplificación (Quine-McCluskey)")),
                                   Ancho(Pequena(), QStringLiteral("× el primo cubre ese uno     columna naranja: "
                                                                   "esencial (un solo primo la cubre)     fondo "
                                                                   "verde: cobertura elegida")));
  m.total = QSize(2 * kMargen + std::max({m.anchoTabulado, anchoTabla, anchoTitulo}),
                  m.arribaRejilla + altoTabla + kMargen);
  return m;
}

// The text goes in a box 4000 wide and kFila high, left-aligned, vertically centred and unclipped;
// y is the top of that row.
void Escribe(QPainter& p, int x, int y, const QString& texto, const QFont& f, const QColor& tinta = Qt::black) {
  p.setFont(f);
  p.setPen(tinta);
  p.drawText(QRect(x, y, 4000, kFila), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, texto);
}

}  // namespace

// Each of these calls runs the whole measurement again.
QSize Tamano(const PasosQuine& pasos, const Funcion& f) { return Mide(pasos, f).total; }

int ArribaDeLaTabla(const PasosQuine& pasos, const Funcion& f) { return Mide(pasos, f).arribaTabla; }

// The painter state is saved and restored around all drawing. Titles, legends and grid lines are
// drawn whatever `visible` is.
void Dibuja(QPainter& p, const PasosQuine& pasos, const Funcion& f, const QRect& visible) {
  const Medidas m = Mide(pasos, f);
  p.save();
  p.setRenderHint(QPainter::TextAntialiasing);
  int y = kMargen;
  p.setFont(Titulo());
  p.setPen(Qt::black);
  p.drawText(QRect(kMargen, y, 4000, 26), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
             QStringLiteral("Pasos de la simplificación (Quine-McCluskey)"));
  y += 26;
  // Primes are the terms of every column that were never combined; the count is written under the
  // tabulation.
  int primos = 0;
  for (const ColumnaTabulado& c : pasos.columnas)
    primos += static_cast<int>(std::count_if(c.terminos.begin(), c.terminos.end(), [](const PasoTabulado& t) { return !t.usado; }));
  // The count of ones shown is the number of chart columns.
  Escribe(p, kMargen, y + 2, Q(EncabezadoFuncion(f)) + QStringLiteral(": ") + QString::number(pasos.tabla.unos.size()) +
                               QStringLiteral(" unos"), Texto());
  y += 24;
  p.setFont(Seccion());
  p.drawText(QRect(kMargen, y, 4000, 22), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
             QStringLiteral("1. Tabulación: términos agrupados por su número de unos"));
  y += 22;
  Escribe(p, kMargen, y + 2,
          QStringLiteral("✓ se combinó con otro término del grupo vecino     * implicante primo (no se combinó)"),
          Pequena(), kTintaSuave);

  // The columns of the tabulation, side by side.
  int x = kMargen;
  const int patron = Ancho(Fija(true), QString(f.NumVar(), u'0'));
  for (const ColumnaTabulado& c : pasos.columnas) {
    const int ancho = AnchoColumna(c, f);
    // Every column starts at the same top, below the legend.
    int fy = m.arribaTabulado;
    Escribe(p, x, fy, Columna(c.guiones), Texto(true));
    fy += kFila;
    p.setPen(kTintaSuave);
    p.drawLine(x, fy - 1, x + ancho, fy - 1);
    for (const FilaColumna& fila : Filas(c)) {
      const QRect caja(x, fy, ancho, kFila);
      fy += kFila;
      // fy advances before the visibility test, so the rows that are drawn keep their places even
      // when earlier ones are skipped.
      if (!caja.intersects(visible)) continue;
      if (fila.termino == nullptr) {
        Escribe(p, x, caja.top(), Grupo(fila.unos), Pequena(), kTintaSuave);
        p.setPen(QColor(0xD0, 0xD0, 0xD0));
        p.drawLine(x, caja.top(), x + ancho, caja.top());
        continue;
      }
      const PasoTabulado& t = *fila.termino;
      // Inset by one pixel at top and bottom so the grey group lines stay visible.
      if (!t.usado) p.fillRect(caja.adjusted(0, 1, 0, -1), kFondoPrimo);
      Escribe(p, x + 2, caja.top(), t.usado ? QStringLiteral("✓") : QStringLiteral("*"), Texto(true),
              t.usado ? QColor(0x00, 0x80, 0x00) : QColor(0xA0, 0x00, 0x00));
      Escribe(p, x + kMarca, caja.top(), Q(t.termino), Fija(!t.usado));
      Escribe(p, x + kMarca + patron + 8, caja.top(), Minterms(t), Pequena(), kTintaSuave);
    }
    x += ancho + kHuecoColumnas;
  }
  Escribe(p, kMargen, m.arribaTabulado + m.altoTabulado - kFila,
          QStringLiteral("Implicantes primos: ") + QString::number(primos) + QStringLiteral(" (marcados con *)"),
          Texto(true));

  // The prime implicant chart.
  const TablaDePrimos& tabla = pasos.tabla;
  y = m.arribaTabla;
  p.setFont(Seccion());
  p.setPen(Qt::black);
  p.drawText(QRect(kMargen, y, 4000, 22), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
             QStringLiteral("2. Tabla de implicantes primos"));
  y += 22;
  Escribe(p, kMargen, y + 2,
          QStringLiteral("× el primo cubre ese uno     columna naranja: esencial (un solo primo la cubre)     fondo "
                         "verde: cobertura elegida"),
          Pequena(), kTintaSuave);
  const int x0 = kMargen + m.anchoEtiquetas;
  const int y0 = m.arribaRejilla + m.altoCabecera;
  const int columnas = static_cast<int>(tabla.unos.size());
  const int filas = static_cast<int>(tabla.primos.size());
  // Column headings: the ones, written upwards; essential ones on orange.
  for (int c = 0; c < columnas; ++c) {
    const QRect cabecera(x0 + c * kCelda, m.arribaRejilla, kCelda, m.altoCabecera);
    // The test covers the column's whole strip, heading and cells together, so an essential column
    // is filled whenever any part of it shows.
    if (!QRect(cabecera.left(), cabecera.top(), kCelda, m.altoCabecera + filas * kCelda).intersects(visible)) continue;
    if (tabla.columnaEsencial[static_cast<std::size_t>(c)])
      p.fillRect(QRect(cabecera.left(), cabecera.top(), kCelda, m.altoCabecera + filas * kCelda), kFondoEsencial);
    p.save();
    // Move to the bottom of the heading cell, then turn -90 degrees so the number reads upwards
    // from there.
    p.translate(cabecera.left() + kCelda / 2 + 4, cabecera.bottom() - 4);
    p.rotate(-90);
    p.setFont(Pequena());
    p.setPen(Qt::black);
    p.drawText(0, 0, QString::number(tabla.unos[static_cast<std::size_t>(c)]));
    p.restore();
  }
  for (int f0 = 0; f0 < filas; ++f0) {
    const auto fila = static_cast<std::size_t>(f0);
    const QRect renglon(kMargen, y0 + f0 * kCelda, m.anchoEtiquetas + columnas * kCelda, kCelda);
    if (!renglon.intersects(visible)) continue;
    // Chosen rows: green label and green cells, except in essential columns, which keep their
    // orange.
    if (tabla.elegido[fila]) {
      p.fillRect(QRect(kMargen, renglon.top(), m.anchoEtiquetas, kCelda), kFondoElegido);
      for (int c = 0; c < columnas; ++c)
        if (!tabla.columnaEsencial[static_cast<std::size_t>(c)])
          p.fillRect(QRect(x0 + c * kCelda, renglon.top(), kCelda, kCelda), kFondoElegido);
    }
    Escribe(p, kMargen + 2, renglon.top(), Q(tabla.primos[fila]), Fija(tabla.elegido[fila]));
    // Same offset (pattern width + 10) as in Mide, so the label fits inside anchoEtiquetas.
    Escribe(p, kMargen + 2 + Ancho(Fija(), QString(f.NumVar(), u'0')) + 10, renglon.top(), EtiquetaPrimo(pasos, fila, f),
            Texto(tabla.esencial[fila]));
    p.setFont(Texto(true));
    p.setPen(Qt::black);
    for (int c = 0; c < columnas; ++c)
      if (tabla.cubre[fila][static_cast<std::size_t>(c)])
        p.drawText(QRect(x0 + c * kCelda, renglon.top(), kCelda, kCelda), Qt::AlignCenter, QStringLiteral("×"));
  }
  // Grid lines.
  p.setPen(QColor(0xB0, 0xB0, 0xB0));
  // Grid lines go over the fills. The <= bounds give columnas + 1 vertical and filas + 1
  // horizontal lines.
  for (int c = 0; c <= columnas; ++c)
    p.drawLine(x0 + c * kCelda, m.arribaRejilla, x0 + c * kCelda, y0 + filas * kCelda);
  for (int f0 = 0; f0 <= filas; ++f0) p.drawLine(kMargen, y0 + f0 * kCelda, x0 + columnas * kCelda, y0 + f0 * kCelda);
  p.restore();
}

}  // namespace dibujo_pasos

// ---------------------------------------------------------------------------

LienzoPasos::LienzoPasos(QWidget* padre) : QWidget(padre) {
  // White background through the palette with autofill, so the parts Dibuja leaves unpainted stay
  // white.
  setObjectName(QStringLiteral("lienzoPasos"));
  setAutoFillBackground(true);
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, Qt::white);
  setPalette(paleta);
}

// Resizing to the whole drawing gives the scroll area its extent; update() repaints with the new
// copy.
void LienzoPasos::Muestra(const PasosQuine& pasos, const Funcion& f) {
  pasos_ = pasos;
  funcion_ = f;
  resize(dibujo_pasos::Tamano(pasos_, funcion_));
  update();
}

// The widget's origin is the drawing's top-left, so the exposed rectangle can serve as `visible`
// as it is.
void LienzoPasos::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  dibujo_pasos::Dibuja(p, pasos_, funcion_, e->rect());
}

// The canvas is created without a parent; setWidget gives the scroll area ownership of it.
TfrmPasos::TfrmPasos(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmPasos"));
  setWindowTitle(QStringLiteral("Pasos"));
  setSizeGripEnabled(true);
  vista = new QScrollArea(this);
  vista->setObjectName(QStringLiteral("vistaPasos"));
  vista->setBackgroundRole(QPalette::Base);
  lienzo = new LienzoPasos;
  vista->setWidget(lienzo);
  btnImprimir = new QPushButton(QStringLiteral("Imprimir..."), this);
  btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
  btnExportar = new QPushButton(QStringLiteral("Exportar PNG..."), this);
  btnExportar->setObjectName(QStringLiteral("btnExportar"));
  btnCerrar = new QPushButton(QStringLiteral("Cerrar"), this);
  btnCerrar->setObjectName(QStringLiteral("btnCerrar"));
  connect(btnImprimir, &QPushButton::clicked, this, &TfrmPasos::btnImprimirClick);
  connect(btnExportar, &QPushButton::clicked, this, &TfrmPasos::btnExportarClick);
  connect(btnCerrar, &QPushButton::clicked, this, &QDialog::accept);
  auto* botones = new QHBoxLayout;
  botones->addWidget(btnImprimir);
  botones->addWidget(btnExportar);
  botones->addStretch();
  botones->addWidget(btnCerrar);
  auto* capas = new QVBoxLayout(this);
  capas->addWidget(vista);
  capas->addLayout(botones);
  resize(900, 640);
}

// Keeps the dialog's own copy and hands it to the canvas.
void TfrmPasos::Muestra(const PasosQuine& pasos, const Funcion& f) {
  pasos_ = pasos;
  funcion_ = f;
  lienzo->Muestra(pasos_, funcion_);
}

// A null image, from an empty size or a failed allocation, is returned without painting.
QImage TfrmPasos::Imagen() const {
  const QSize tamano = dibujo_pasos::Tamano(pasos_, funcion_);
  QImage imagen(tamano, QImage::Format_RGB32);
  if (imagen.isNull()) return imagen;
  imagen.fill(Qt::white);
  QPainter p(&imagen);
  dibujo_pasos::Dibuja(p, pasos_, funcion_, imagen.rect());
  p.end();
  return imagen;
}

// The PNG is encoded into memory first; the file is only written when encoding succeeded.
bool TfrmPasos::GuardaPng(const std::string& ruta) const {
  QByteArray datos;
  QBuffer buffer(&datos);
  const QImage imagen = Imagen();
  if (imagen.isNull() || !buffer.open(QIODevice::WriteOnly) || !imagen.save(&buffer, "PNG")) return false;
  return EscribeArchivo(ruta, std::string_view(datos.constData(), static_cast<std::size_t>(datos.size())));
}

// A4 with 10 mm margins leaves 190 × 277 mm, about 718 × 1047 drawing pixels. A drawing 1500 wide
// gives 0.479, clamped to 0.6, so each page holds 718 / 0.6 ≈ 1197 pixels and the drawing spans 2
// pages across. The 1.0 cap keeps small drawings from being enlarged.
TfrmPasos::Paginado TfrmPasos::Pagina(QPrinter& impresora) const {
  Paginado r;
  // The printable area in drawing pixels (96 per inch); the drawing shrinks to the page's
  // width while it stays readable (down to 60 %), and is cut across pages beyond that.
  const QRectF area = impresora.pageLayout().paintRect(QPageLayout::Inch);
  const QSizeF pagina(area.width() * 96, area.height() * 96);
  const QSize tamano = dibujo_pasos::Tamano(pasos_, funcion_);
  r.escala = std::clamp(pagina.width() / tamano.width(), 0.6, 1.0);
  r.pagina = QSizeF(pagina.width() / r.escala, pagina.height() / r.escala);
  r.columnas = std::max(1, static_cast<int>(std::ceil(tamano.width() / r.pagina.width())));
  r.filas = std::max(1, static_cast<int>(std::ceil(tamano.height() / r.pagina.height())));
  return r;
}

// Same pagination as Dibuja uses, so this count matches the pages it prints.
int TfrmPasos::NumeroDePaginas(QPrinter& impresora) const {
  const Paginado p = Pagina(impresora);
  return p.columnas * p.filas;
}

// The scale turns 96-dpi drawing pixels into printer pixels, times the page scale. Pages go row by
// row, then across; newPage comes before every page but the first.
void TfrmPasos::Dibuja(QPrinter* impresora) const {
  QPainter p;
  if (!p.begin(impresora)) return;
  const Paginado pag = Pagina(*impresora);
  const double escala = impresora->resolution() / 96.0 * pag.escala;
  bool primera = true;
  for (int fila = 0; fila < pag.filas; ++fila) {
    for (int columna = 0; columna < pag.columnas; ++columna) {
      if (!primera) impresora->newPage();
      primera = false;
      const QRectF trozo(columna * pag.pagina.width(), fila * pag.pagina.height(), pag.pagina.width(),
                         pag.pagina.height());
      p.save();
      p.scale(escala, escala);
      // The clip is set before the translation, in page coordinates, so it cuts exactly one
      // page-sized piece of the drawing.
      p.setClipRect(QRectF(QPointF(0, 0), trozo.size()));
      p.translate(-trozo.topLeft());
      // The piece is passed as `visible`, so only its rows are drawn on this page.
      dibujo_pasos::Dibuja(p, pasos_, funcion_, trozo.toAlignedRect());
      p.restore();
    }
  }
  p.end();
}

// Dibuja reports no failure, so success is judged by a non-empty file afterwards.
bool TfrmPasos::ImprimePdf(const QString& ruta) const {
  QPrinter impresora(QPrinter::HighResolution);
  impresora.setOutputFormat(QPrinter::PdfFormat);
  impresora.setOutputFileName(ruta);
  impresora.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                      QPageLayout::Millimeter));
  Dibuja(&impresora);
  return QFileInfo(ruta).size() > 0;
}

// The preview emits paintRequested whenever it needs to render, and each time every page is drawn
// again through Dibuja.
void TfrmPasos::btnImprimirClick() {
  QPrinter impresora(QPrinter::HighResolution);
  impresora.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                      QPageLayout::Millimeter));
  impresora.setDocName(QStringLiteral("Mapelio - Pasos"));
  QPrintPreviewDialog previa(&impresora, this);
  previa.setObjectName(QStringLiteral("previaPasos"));
  previa.setWindowTitle(QStringLiteral("Mapelio - Pasos"));
  previa.resize(900, 700);
  connect(&previa, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { Dibuja(p); });
  previa.exec();
}

// The PNG suffix is added when the name lacks it, in any case: "pasos" becomes "pasos.png", while
// "pasos.PNG" stays as it is.
void TfrmPasos::btnExportarClick() {
  PeticionDeArchivo peticion;
  peticion.titulo = "Exportar pasos...";
  peticion.filtros = {{"Imagen PNG (*.png)", "*.png"}};
  peticion.extensionPorDefecto = "png";
  peticion.nombreInicial = "pasos.png";
  peticion.confirmarReemplazo = true;
  const std::optional<std::string> elegido = DialogoGuardar(peticion);
  if (!elegido) return;
  // The chosen name is decoded to a QString to check its suffix, then encoded back to the local
  // file-name form for writing.
  QString ruta = QFile::decodeName(elegido->c_str());
  if (QFileInfo(ruta).suffix().compare(QStringLiteral("png"), Qt::CaseInsensitive) != 0) ruta += QStringLiteral(".png");
  if (!GuardaPng(QFile::encodeName(ruta).toStdString()))
    Mensaje(QStringLiteral("No se ha podido guardar la imagen ") + ruta +
            QStringLiteral("; el fichero anterior, si existía, no se ha modificado."));
}
