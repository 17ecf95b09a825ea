/*
 * Builds and prints a paged solutions report on an A4 portrait page, in a coordinate space of 96
 * pixels per inch that is scaled to the printer's resolution when drawn. Rellena, RellenaSecciones
 * and RellenaMapa fill the memos and the map from a function and its solution. Maqueta lays the
 * memo lines out as positioned lines, each tagged with a page. The first page holds what each
 * memo's fixed box can, and the overflow and the extra sections follow on further pages. The map
 * goes beside the notation note on the first page when it fits at a readable scale, and otherwise
 * onto a page of its own after the text. EmpiezaImpresion freezes the layout, page count and date
 * for one print run, and Dibuja and ImprimePdf clear them again when they return.
 */
#include "mapelio/report.h"

#include <QFontMetrics>
#include <algorithm>
#include <memory>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "mapelio/dibujo_mapa.h"
#include "mapelio/dibujos.h"
#include "mapelio/fecha.h"
#include "mapelio/nucleo/expresiones.h"
#include "mapelio/nucleo/ramas_minimas.h"
#include "mapelio/nucleo/textos.h"

namespace {

// Report coordinates are pixels at this density. Inch sizes are multiplied by it, and printing
// scales by the resolution divided by it.
constexpr double kPixelesPorPulgada = 96.0;
// Heights in report pixels of the first page's header, detail band and footer. Memo boxes are
// measured from below the header.
constexpr int kAltoCabecera = 40;
constexpr int kAltoDetalle = 887;
constexpr int kAltoPie = 39;
// Room under a continuation heading and between two memos on further pages.
constexpr int kSeparacionEncabezado = 8;
constexpr int kSeparacionMemos = 16;
// The notation note of the detail band, and the room kept between the map and its neighbours.
const QRect kNota(188, 764, 317, 89);
constexpr int kSeparacionMapa = 12;
// Below this size of a map cell (26 on screen) its entries no longer read well on paper.
constexpr double kEscalaMinimaMapa = 16.0 / dibujo_mapa::kCeldaBase;

// The printable area of an A4 portrait page with 10 mm margins.
QRectF AreaImprimible() {
  // The margins are the same as in PreparaImpresora, so report coordinates line up with the
  // printer's painted area.
  const QPageLayout pagina(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                           QPageLayout::Millimeter);
  return pagina.paintRect(QPageLayout::Inch);
}

// Width of the printable area in report pixels: 190 mm is about 7.48 inches, or 718 pixels.
int AnchoPagina() { return static_cast<int>(AreaImprimible().width() * kPixelesPorPulgada); }

// Points of the report's fonts at 96 pixels per inch.
int Pixeles(double puntos) { return static_cast<int>(puntos * kPixelesPorPulgada / 72.0 + 0.5); }

QStringList Lista(const std::vector<std::string>& lineas) {
  QStringList l;
  for (const std::string& s : lineas) l << QString::fromStdString(s);
  return l;
}

// The y given is the top of the text; adding the ascent moves it to the baseline that drawText
// expects.
void Etiqueta(QPainter& p, int x, int y, const QString& texto, const QFont& f) {
  p.setFont(f);
  const QFontMetrics fm(f);
  p.drawText(x, y + fm.ascent(), texto);
}

// A large Greek capital as the Symbol font shows the Latin letter.
void Signo(QPainter& p, int x, int y, const QString& letra) {
  QFont f(QStringLiteral("DejaVu Serif"));
  // 20 points at 96 pixels per inch round to 27 pixels.
  f.setPixelSize(Pixeles(20));
  Etiqueta(p, x, y, letra, f);
}

}  // namespace

// Created hidden, as a window of its own. lineaContacto is the footer text of every page.
TfrmReport::TfrmReport(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("frmReport"));
  setWindowFlags(Qt::Window);
  hide();
  lineaContacto = QStringLiteral("Mapelio v 0.9 - Programa de enseñanza de lógica digital");
}

// Memo text is 12 points, or 16 pixels; headings are bold 14 points, or 19 pixels.
QFont TfrmReport::FuenteMemo() { return dibujos::FuenteArial(Pixeles(12)); }

QFont TfrmReport::FuenteEncabezado() { return dibujos::FuenteArial(Pixeles(14), true); }

// Fills the first-page memos from the function and the Karnaugh children. It clears the three
// solution sections and the map, so results for an earlier function are not printed.
void TfrmReport::Rellena(const Funcion& f, const std::vector<std::string>& hijosKarnaugh) {
  qrlFuncion = QString::fromStdString(EncabezadoFuncion(f));
  qrmVerdad.Lines = Lista(LineasVerdad(f));
  qrmSOP.Lines = Lista(LineasSOP(f));
  qrmPOS.Lines = Lista(LineasPOS(f));
  qrmKarnaugh.Lines = Lista(LineasKarnaugh(hijosKarnaugh));
  qrmNAND.Lines = Lista(LineasNAND(hijosKarnaugh));
  for (MemoInforme* m : {&qrmMinimaSOP, &qrmMinimaPOS, &qrmPrimos}) {
    m->Lines.clear();
    m->resumen.clear();
  }
  mapa_.reset();
  lazosMapa_.clear();
}

void TfrmReport::RellenaSecciones(const Solucion& s) {
  // Each section takes the first solution branch whose root matches its tag. A section with no
  // such branch stays empty, and Secciones leaves it out.
  const std::pair<MemoInforme*, std::string_view> secciones[] = {
      {&qrmMinimaSOP, RAIZ_MINIMA_SOP}, {&qrmMinimaPOS, RAIZ_MINIMA_POS}, {&qrmPrimos, RAIZ_PRIMOS}};
  for (const auto& [memo, raiz] : secciones) {
    memo->Lines.clear();
    memo->resumen.clear();
    for (int i = 0; i < static_cast<int>(s.ramas.size()); ++i) {
      const RamaSolucion& rama = s.ramas[static_cast<std::size_t>(i)];
      if (rama.raiz != raiz) continue;
      std::vector<std::string> hijos;
      for (int j = 0; j < static_cast<int>(rama.terminos.size()); ++j) hijos.push_back(s.TextoHijo(i, j));
      memo->titulo = QString::fromStdString(s.TextoRaiz(i));
      memo->resumen = QString::fromStdString(ResumenDeRama(rama));
      // The branch's shape picks the line layout: a branch with no expression gives a plain list,
      // a sum-form term gives a product of sums, and any other gives the same lines as the
      // Karnaugh memo.
      memo->Lines = Lista(!rama.expresion                         ? LineasLista(hijos)
                          : rama.forma == FormaTermino::Suma ? LineasProductoDeSumas(hijos)
                                                             : LineasKarnaugh(hijos));
      break;
    }
  }
}

// With a map set, CajaDelMapa and PaginaDelMapa place it; Rellena clears it again.
void TfrmReport::RellenaMapa(const Funcion& f, const std::vector<Lazo>& lazos, const QString& raiz) {
  mapa_ = f;
  lazosMapa_ = lazos;
  raizMapa_ = raiz;
}

// Only filled sections count, in the order qrmMinimaSOP, qrmMinimaPOS, qrmPrimos.
std::vector<const MemoInforme*> TfrmReport::Secciones() const {
  std::vector<const MemoInforme*> r;
  for (const MemoInforme* m : {&qrmMinimaSOP, &qrmMinimaPOS, &qrmPrimos})
    if (!m->Lines.isEmpty()) r.push_back(m);
  return r;
}

QString TfrmReport::TextoPagina(int pagina, int paginas) {
  return QStringLiteral("Página %1 de %2").arg(pagina).arg(paginas);
}

QString TfrmReport::TituloDelMapa() const { return QStringLiteral("Mapa de Karnaugh: ") + raizMapa_; }

std::optional<TfrmReport::PaginaMapa> TfrmReport::PaginaDelMapa() const {
  // A map gets its own page only when it does not fit beside the note. That page is the one right
  // after the last text page. There the map is scaled up or down to fill the room, centred across
  // the page and set at the top, under its title.
  if (!mapa_ || CajaDelMapa()) return std::nullopt;
  // Under the heading, above the footer, the whole width of the page.
  const int arriba = QFontMetrics(FuenteEncabezado()).height() + 2 * kSeparacionMapa;
  const QRect hueco(0, arriba, AnchoPagina(), AltoPagina() - kAltoPie - kSeparacionMapa - arriba);
  const QSize tamano = dibujo_mapa::TamanoMapa(*mapa_);
  const double escala = std::min(static_cast<double>(hueco.width()) / tamano.width(),
                                 static_cast<double>(hueco.height()) / tamano.height());
  const QSizeF medida(tamano.width() * escala, tamano.height() * escala);
  const QPointF esquina(hueco.left() + (hueco.width() - medida.width()) / 2, hueco.top());
  return PaginaMapa{PaginasDeTexto(), CajaMapa{QRectF(esquina, medida), escala}};
}

// The map is drawn at its natural size through a translated and scaled painter, so the box's
// corner and scale alone place it. The pen goes back to black for the text drawn after it.
void TfrmReport::DibujaMapaEn(QPainter& p, const CajaMapa& caja) const {
  p.save();
  p.translate(caja.caja.topLeft());
  p.scale(caja.escala, caja.escala);
  dibujo_mapa::ContenidoMapa contenido{lazosMapa_, {}, {}};
  // On paper the loops keep a width that reads whatever the scale.
  contenido.estilo.escala = caja.escala;
  dibujo_mapa::DibujaMapa(p, QPoint(0, 0), *mapa_, contenido, palette());
  p.restore();
  p.setPen(Qt::black);
}

// The room lies right of the note and below the NAND memo's box, down to the footer, with
// kSeparacionMapa kept on every side but the right. The left edge is 504+1+12 = 517. The max keeps
// the bottom from rising above the end of the detail band.
QRect TfrmReport::HuecoDelMapa() const {
  const int izquierda = kNota.right() + 1 + kSeparacionMapa;
  const int arriba = kAltoCabecera + qrmNAND.caja.bottom() + 1 + kSeparacionMapa;
  const int derecha = AnchoPagina();
  const int abajo = std::max(kAltoCabecera + kAltoDetalle, AltoPagina() - kAltoPie) - kSeparacionMapa;
  return QRect(QPoint(izquierda, arriba), QPoint(derecha - 1, abajo - 1));
}

std::optional<TfrmReport::CajaMapa> TfrmReport::CajaDelMapa() const {
  if (!mapa_) return std::nullopt;
  const QRect hueco = HuecoDelMapa();
  const QSize tamano = dibujo_mapa::TamanoMapa(*mapa_);
  // The map is never enlarged past its natural size: a 300-pixel-wide map in the 201-pixel-wide
  // room gets a scale of 0.67. Below kEscalaMinimaMapa no box is returned, and PaginaDelMapa gives
  // the map a page of its own.
  const double escala = std::min({1.0, static_cast<double>(hueco.width()) / tamano.width(),
                                  static_cast<double>(hueco.height()) / tamano.height()});
  if (escala < kEscalaMinimaMapa) return std::nullopt;
  const QSizeF medida(tamano.width() * escala, tamano.height() * escala);
  // In the middle of the room's width, at its top.
  const QPointF esquina(hueco.left() + (hueco.width() - medida.width()) / 2, hueco.top());
  return CajaMapa{QRectF(esquina, medida), escala};
}

QStringList TfrmReport::LineasAjustadas(const MemoInforme& memo) {
  const QFontMetrics fm(FuenteMemo());
  const int ancho = memo.caja.width();
  const bool caben = std::all_of(memo.Lines.begin(), memo.Lines.end(),
                                 [&](const QString& l) { return fm.horizontalAdvance(l) <= ancho; });
  // When every line already fits the box width, the memo's lines are returned unchanged.
  if (caben) return memo.Lines;
  // The memo's lines are one text broken by length; when some are wider than the box the
  // text is broken again at the box's edge, after the last separator of list items or terms
  // that fits, so that no number or term is split. A text without one is cut where it must.
  QString resto = memo.Lines.join(QString());
  QStringList ajustadas;
  while (resto.size() > 1 && fm.horizontalAdvance(resto) > ancho) {
    // cabe grows one character at a time while the prefix still fits. Starting at 1 makes each
    // pass consume at least one character, even when a single character is too wide.
    qsizetype cabe = 1;
    while (cabe < resto.size() && fm.horizontalAdvance(resto.left(cabe + 1)) <= ancho) ++cabe;
    qsizetype corte = cabe;
    for (qsizetype i = cabe; i > 1; --i) {
      const QChar c = resto[i - 1];
      if (c == u',' || c == u'+' || (c == u'·' && resto[i - 2] == u')')) {
        corte = i;
        break;
      }
    }
    // With no separator found, corte stays at the widest prefix that fits.
    ajustadas << resto.left(corte);
    resto = resto.mid(corte);
  }
  ajustadas << resto;
  return ajustadas;
}

QStringList TfrmReport::LineasImpresas(const MemoInforme& memo) {
  const int alto = QFontMetrics(FuenteMemo()).height();
  // The box holds this many whole lines: a 100-pixel box with 16-pixel lines holds 6.
  const int caben = alto > 0 ? memo.caja.height() / alto : 0;
  return LineasAjustadas(memo).mid(0, caben);
}

int TfrmReport::AltoPagina() { return static_cast<int>(AreaImprimible().height() * kPixelesPorPulgada); }

QList<RenglonInforme> TfrmReport::Maqueta() const {
  // During a print run the frozen layout is returned, so every page draws from the same one.
  if (impresion_) return impresion_->maqueta;
  const QFontMetrics fm(FuenteMemo());
  // The max with 1 keeps the divisions below from dividing by zero.
  const int alto = std::max(1, fm.height());
  const int altoEncabezado = QFontMetrics(FuenteEncabezado()).height() + kSeparacionEncabezado;
  QList<RenglonInforme> renglones;

  // The first page: each memo's box holds what it can.
  struct Resto {
    const MemoInforme* memo;
    QStringList lineas;
  };
  std::vector<Resto> restos;
  for (const MemoInforme* memo : {&qrmVerdad, &qrmSOP, &qrmPOS, &qrmKarnaugh, &qrmNAND}) {
    const QStringList lineas = LineasAjustadas(*memo);
    const qsizetype caben = memo->caja.height() / alto;
    for (qsizetype i = 0; i < std::min(caben, lineas.size()); ++i)
      renglones.append(
          RenglonInforme{0, QPoint(memo->caja.left(), kAltoCabecera + memo->caja.top() + static_cast<int>(i) * alto),
                         lineas[i], memo, false, false, false});
    // Lines past the box are kept for the continuation pages.
    if (lineas.size() > caben) restos.push_back({memo, lineas.mid(caben)});
  }

  // Further pages: what did not fit, memo after memo, each under its heading, above the
  // room the footer takes.
  const int limite = AltoPagina() - kAltoPie;
  int pagina = 0;
  // y starts at the limit, so the first continuation always opens a new page, page 1.
  int y = limite;
  auto encabezado = [&](const MemoInforme* memo) {
    renglones.append(
        RenglonInforme{pagina, QPoint(16, y), memo->titulo + QStringLiteral(" (continúa)"), memo, true, false, false});
    y += altoEncabezado;
  };
  for (const Resto& resto : restos) {
    // A heading is started only where it and one line fit below it; otherwise the memo moves to
    // the next page.
    if (y + altoEncabezado + alto > limite) {
      ++pagina;
      y = 0;
    }
    encabezado(resto.memo);
    for (const QString& linea : resto.lineas) {
      if (y + alto > limite) {
        ++pagina;
        y = 0;
        // Every page a memo runs onto repeats its continuation heading.
        encabezado(resto.memo);
      }
      renglones.append(RenglonInforme{pagina, QPoint(resto.memo->caja.left(), y), linea, resto.memo, false, false, false});
      y += alto;
    }
    y += kSeparacionMemos;
  }

  // Then the sections that only further pages hold, each under its own heading and counts.
  for (const MemoInforme* memo : Secciones()) {
    if (y + altoEncabezado + alto > limite) {
      ++pagina;
      y = 0;
    }
    renglones.append(RenglonInforme{pagina, QPoint(16, y), memo->titulo, memo, false, true, false});
    y += altoEncabezado;
    if (!memo->resumen.isEmpty()) {
      renglones.append(RenglonInforme{pagina, QPoint(memo->caja.left(), y), memo->resumen, memo, false, false, true});
      // The summary line is followed by the same extra gap that is kept under a heading.
      y += alto + kSeparacionEncabezado;
    }
    for (const QString& linea : LineasAjustadas(*memo)) {
      if (y + alto > limite) {
        ++pagina;
        y = 0;
        encabezado(memo);
      }
      renglones.append(RenglonInforme{pagina, QPoint(memo->caja.left(), y), linea, memo, false, false, false});
      y += alto;
    }
    y += kSeparacionMemos;
  }
  return renglones;
}

int TfrmReport::PaginasDeTexto() const {
  int paginas = 1;
  // The highest page index plus one, and at least 1 even when there are no lines.
  for (const RenglonInforme& r : Maqueta()) paginas = std::max(paginas, r.pagina + 1);
  return paginas;
}

int TfrmReport::NumeroDePaginas() const {
  if (impresion_) return impresion_->paginas;
  // The map's own page adds one to the count when the map does not fit on the first page.
  return PaginasDeTexto() + (PaginaDelMapa() ? 1 : 0);
}

void TfrmReport::EmpiezaImpresion() {
  // Clearing first makes Maqueta and NumeroDePaginas compute fresh values rather than return those
  // of the previous run.
  impresion_.reset();
  // Every page of one printing carries the same date and time, that of its start; the layout
  // is worked out once for all of them.
  Impresion i;
  i.maqueta = Maqueta();
  i.paginas = NumeroDePaginas();
  i.fecha = QString::fromStdString(FechaHoraEspanola());
  impresion_ = std::move(i);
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
  EmpiezaImpresion();
  // A shared_ptr holding null with a deleter acts as a scope guard. The deleter clears the frozen
  // layout on every return, including the early one when begin fails.
  const std::shared_ptr<void> termina(nullptr, [this](void*) { impresion_.reset(); });
  QPainter p;
  if (!p.begin(impresora)) return;
  // This scale lets all drawing use report pixels: at 1200 dpi the factor is 12.5.
  const double escala = impresora->resolution() / kPixelesPorPulgada;
  p.scale(escala, escala);
  const int paginas = NumeroDePaginas();
  for (int i = 0; i < paginas; ++i) {
    if (i > 0) impresora->newPage();
    DibujaPagina(p, i);
  }
  p.end();
}

// Draws one page from the layout: the fixed labels of the first page, the map wherever it was
// placed, the lines tagged with this page, and the footer.
void TfrmReport::DibujaPagina(QPainter& p, int pagina) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(Qt::black);
  const QFont negrita14 = FuenteEncabezado();
  const QList<RenglonInforme> renglones = Maqueta();

  if (pagina == 0) {
    // Page header.
    Etiqueta(p, 172, 4, QStringLiteral("Mapelio - Soluciones"), dibujos::FuenteArial(Pixeles(20)));

    // Detail band.
    p.save();
    // The labels of the detail band are placed relative to its top, below the header.
    p.translate(0, kAltoCabecera);
    Etiqueta(p, 16, 12, qrmVerdad.titulo, negrita14);
    Etiqueta(p, 156, 16, qrlFuncion, dibujos::FuenteArial(Pixeles(12), true));
    Etiqueta(p, 16, 176, qrmSOP.titulo, negrita14);
    Signo(p, 32, 212, QStringLiteral("Σ"));
    Etiqueta(p, 16, 328, qrmPOS.titulo, negrita14);
    Signo(p, 28, 364, QStringLiteral("Π"));
    Etiqueta(p, 16, 480, qrmKarnaugh.titulo, negrita14);
    Signo(p, 28, 504, QStringLiteral("Κ"));
    Etiqueta(p, 20, 620, qrmNAND.titulo, negrita14);
    Etiqueta(p, 24, 650, QStringLiteral("f="), dibujos::FuenteArial(Pixeles(20)));
    dibujos::DibujaNota(p, kNota);
    p.restore();

    // The map goes beside the note only when CajaDelMapa gives it a box.
    if (const std::optional<CajaMapa> mapa = CajaDelMapa()) DibujaMapaEn(p, *mapa);
  }
  // The map's own page gets the map's title and the map.
  if (const std::optional<PaginaMapa> aparte = PaginaDelMapa(); aparte && aparte->pagina == pagina) {
    Etiqueta(p, 16, kSeparacionMapa, TituloDelMapa(), negrita14);
    DibujaMapaEn(p, aparte->caja);
  }

  const QFont fuenteMemo = FuenteMemo();
  const QFontMetrics fm(fuenteMemo);
  for (const RenglonInforme& r : renglones) {
    if (r.pagina != pagina) continue;
    if (r.encabezado || r.titulo) {
      Etiqueta(p, r.posicion.x(), r.posicion.y(), r.texto, negrita14);
      continue;
    }
    p.save();
    // On the first page a memo never draws outside its box.
    if (pagina == 0) p.setClipRect(r.memo->caja.translated(0, kAltoCabecera));
    p.setFont(fuenteMemo);
    p.drawText(r.posicion.x(), r.posicion.y() + fm.ascent(), r.texto);
    p.restore();
  }

  // Page footer at the bottom of the printable area of every page, with the page's number.
  const int alto = static_cast<int>(p.device()->height() / p.transform().m22());
  const int yPie = std::max(kAltoCabecera + kAltoDetalle, alto - kAltoPie);
  const QFont pie = dibujos::FuenteArial(13);
  p.setPen(QColor(0x80, 0x80, 0x80));
  p.drawLine(0, yPie, 718, yPie);
  p.setPen(Qt::black);
  Etiqueta(p, 0, yPie + 8, lineaContacto, pie);
  // The total counts the map's own page, if there is one.
  const QString numero = TextoPagina(pagina + 1, NumeroDePaginas());
  Etiqueta(p, 574 - QFontMetrics(pie).horizontalAdvance(numero) - 16, yPie + 8, numero, pie);
  // Outside a print run the current date and time are read instead.
  Etiqueta(p, 584, yPie + 8, impresion_ ? impresion_->fecha : QString::fromStdString(FechaHoraEspanola()), pie);
}

// Runs the same page loop as Dibuja, on a PDF printer. It returns false when the file cannot be
// opened, a page cannot be started, or the painter cannot finish.
bool TfrmReport::ImprimePdf(const QString& ruta) {
  QPrinter impresora(QPrinter::HighResolution);
  impresora.setOutputFormat(QPrinter::PdfFormat);
  impresora.setOutputFileName(ruta);
  PreparaImpresora(impresora);
  EmpiezaImpresion();
  const std::shared_ptr<void> termina(nullptr, [this](void*) { impresion_.reset(); });
  QPainter p;
  if (!p.begin(&impresora)) return false;
  const double escala = impresora.resolution() / kPixelesPorPulgada;
  p.scale(escala, escala);
  const int paginas = NumeroDePaginas();
  for (int i = 0; i < paginas; ++i) {
    if (i > 0 && !impresora.newPage()) return false;
    DibujaPagina(p, i);
  }
  return p.end();
}
void TfrmReport::Previsualiza(QWidget* padre) {
  QPrinter impresora(QPrinter::HighResolution);
  PreparaImpresora(impresora);
  QPrintPreviewDialog vista(&impresora, padre);
  vista.setObjectName(QStringLiteral("qrSoluciones"));
  vista.setWindowTitle(QStringLiteral("Mapelio - Soluciones"));
  vista.resize(900, 700);
  // The preview calls Dibuja whenever it needs the pages, so each redraw is a new print run with
  // its own date.
  connect(&vista, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { Dibuja(p); });
  vista.exec();
}
