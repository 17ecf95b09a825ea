#include <QFrame>
#include <QPainter>
#include <QRadioButton>
#include <algorithm>
#include <optional>

#include "mapelio/dibujo_mapa.h"
#include "mapelio/dibujos.h"
#include "mapelio/main.h"
#include "mapelio/main_estilo.h"
#include "mapelio/rejilla.h"
#include "mapelio/nucleo/textos.h"

// The truth table and the Karnaugh map: their layout, their drawing and editing with the mouse
// and the keyboard.

using namespace estilo;

namespace {

// What the keyboard writes: 0, 1 and X (either case) their value; Supr and Retroceso empty the
// entry. Other keys write nothing.
std::optional<Entrada> EntradaDeTecla(int tecla) {
  switch (tecla) {
    case Qt::Key_0: return ENTRADA_CERO;
    case Qt::Key_1: return ENTRADA_UNO;
    case Qt::Key_X: return ENTRADA_X;
    case Qt::Key_Delete:
    case Qt::Key_Backspace: return ENTRADA_INDEFINIDA;
    default: return std::nullopt;
  }
}

const QString kAyudaTeclado = QStringLiteral(
    "Flechas, Inicio, Fin, RePág y AvPág: mover la celda\n"
    "0, 1, X: escribir    Supr: vaciar\n"
    "Ctrl+Z: deshacer    Ctrl+Y: rehacer");

}  // namespace

void TForm1::CreaRejillas() {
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
  connect(sgVerdad, &Rejilla::TeclaEnCelda, this, &TForm1::sgVerdadKeyPress);

  // Karnaugh map with its variable labels.
  auto etiqueta = [this](const char* nombre, Qt::Alignment alineacion) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setFont(dibujos::FuenteAgency(16, true));
    ColorDeTexto(l, QColor(0x00, 0x00, 0x80));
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
  connect(sgKarna, &Rejilla::TeclaEnCelda, this, &TForm1::sgKarnaKeyPress);
  // The keys are told on the grids' titles: a tip over the cells would cover the map.
  lblVerdad->setToolTip(kAyudaTeclado);
  lblKarna->setToolTip(kAyudaTeclado);
}

// Layout of both grids.

void TForm1::DisponeRejillas() {
  const Funcion& funcion = modelo.FuncionActual();
  const int n = funcion.NumVar();
  sgVerdad->Dimensiones(funcion.ColumnasVerdad(), funcion.FilasVerdad());
  int ancho = 21 * n + 62;
  // From five variables on the table scrolls and takes the height the window gives it.
  int alto = height() - 156;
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
  for (int f = 0; f < filas; ++f)
    for (int c = 0; c < columnas; ++c) sgKarna->Cells(c, f, Q(funcion.TextoMapa(c, f)));
  sgKarna->viewport()->update();

  lblVerdad->move(10 * n, lblVerdad->y());
  lblKarna->move(75 * ((n - 3) / 2) + 330, lblKarna->y());
  RenombraCabeceras();
  ColocaPartes();
  bVerdad->lower();
}

void TForm1::RenombraCabeceras() {
  const Funcion& funcion = modelo.FuncionActual();
  lblTag1->setText(Q(funcion.EtiquetaFilas()));
  lblTag2->setText(Q(funcion.EtiquetaColumnas()));
  ColocaEtiquetas();
  for (int c = 0; c < funcion.ColumnasVerdad(); ++c) sgVerdad->Cells(c, 0, Q(funcion.TextoVerdad(c, 0)));
}

void TForm1::ColocaEtiquetas() {
  // Each label is as wide as its text. The row names end just left of the map; the column
  // names stand over the map's first columns and end before the title.
  constexpr int kHueco = 6;
  const int ancho1 = lblTag1->fontMetrics().horizontalAdvance(lblTag1->text()) + 4;
  lblTag1->setGeometry(sgKarna->x() - 2 - ancho1, 119, ancho1, 22);
  const int ancho2 = lblTag2->fontMetrics().horizontalAdvance(lblTag2->text()) + 4;
  const int x2 = std::max(sgKarna->x(), std::min(sgKarna->x() + 30, lblKarna->x() - kHueco - ancho2));
  lblTag2->setGeometry(x2, 92, ancho2, 22);
  if (lblTag2->geometry().right() + kHueco >= lblKarna->x())
    lblKarna->move(lblTag2->geometry().right() + kHueco + 1, lblKarna->y());
}

// ---------------------------------------------------------------------------
// Drawing the cells.

void TForm1::sgVerdadDrawCell(QPainter& p, int col, int fila, const QRect& r, int estado) {
  const int salida = modelo.NumVar() + 1;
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
  // The rows of the term selected in the tree light as its cells on the map.
  if (!(estado & (ceFija | ceSeleccionada)) && modelo.ResaltadoMinterm(fila - 1)) fondo = kVerdeClaro;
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
    dibujo_mapa::DibujaCabecera(p, texto, r, col == 0 && fila == 0, palette());
    return;
  }
  if (estado & ceSeleccionada) {
    dibujo_mapa::DibujaDato(p, texto, r, palette().color(QPalette::Highlight),
                            palette().color(QPalette::HighlightedText));
  } else {
    dibujo_mapa::DibujaDato(p, texto, r, modelo.Resaltada(col, fila) ? kVerdeClaro : kGrisClaro, ColorEntrada(texto));
  }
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
  if (modelo.PonEntrada(m, e)) MuestraEntrada(m);
}

void TForm1::MuestraEntrada(int m) {
  const Funcion& funcion = modelo.FuncionActual();
  const Entrada e = funcion.Tabla(m);
  sgVerdad->Cells(funcion.NumVar() + 1, m + 1, Q(TextoEntradaVerdad(e)));
  const Celda c = funcion.CeldaDeMinterm(m);
  sgKarna->Cells(c.columna, c.fila, Q(TextoEntradaMapa(e)));
}

void TForm1::LimpiaResaltado() {
  modelo.Selecciona(std::nullopt);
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
  if (modelo.Bloqueado() || f == 0) return;
  modelo.DatosCambiados(true);
  const Entrada valor = ValorElegido();
  const RangoCeldas s = sgVerdad->Selection();
  if (s.derecha != modelo.NumVar() + 1) return;
  // Row r of the table shows minterm r - 1. The whole range is one step of the history.
  const Funcion antes = modelo.FuncionActual();
  for (int fila = std::max(s.arriba, 1); fila <= s.abajo; ++fila) PonEntrada(fila - 1, valor);
  RegistraPaso(QStringLiteral("Escribir"), antes);
}

void TForm1::sgKarnaMouseUp(Qt::MouseButton, QPoint punto) {
  int c, f;
  const bool dentro = sgKarna->CeldaEn(punto, c, f);
  LimpiaResaltado();
  if (modelo.Bloqueado() || !dentro || f == 0) return;
  modelo.DatosCambiados(true);
  const Entrada valor = ValorElegido();
  const RangoCeldas s = sgKarna->Selection();
  // Only data cells take a value: a selection left on the header corner writes nothing.
  const Funcion antes = modelo.FuncionActual();
  for (int fila = std::max(s.arriba, 1); fila <= s.abajo; ++fila)
    for (int col = std::max(s.izquierda, 1); col <= s.derecha; ++col)
      PonEntrada(modelo.FuncionActual().MintermDeCeldaMapa(col, fila), valor);
  RegistraPaso(QStringLiteral("Escribir"), antes);
}

// ---------------------------------------------------------------------------
// Editing with the keyboard: the grid moves its current cell itself and hands every other key
// here with that cell. An entry key makes the cell the whole selection, so what is written is
// what is marked.

void TForm1::sgVerdadKeyPress(int tecla, int col, int fila) {
  const std::optional<Entrada> valor = EntradaDeTecla(tecla);
  if (!valor || fila < 1) return;
  sgVerdad->CeldaActual(col, fila);
  // Every cell of a row stands for the row's minterm, so a key writes it from any column.
  EscribeConTeclado(fila - 1, *valor);
}

void TForm1::sgKarnaKeyPress(int tecla, int col, int fila) {
  const std::optional<Entrada> valor = EntradaDeTecla(tecla);
  if (!valor) return;
  const int m = modelo.FuncionActual().MintermDeCeldaMapa(col, fila);
  if (m < 0) return;
  sgKarna->CeldaActual(col, fila);
  // As a click on the map, a key there puts the highlight out whether or not it may write.
  LimpiaResaltado();
  EscribeConTeclado(m, *valor);
}

void TForm1::EscribeConTeclado(int m, Entrada e) {
  if (modelo.Bloqueado()) return;
  const Funcion antes = modelo.FuncionActual();
  PonEntrada(m, e);
  RegistraPaso(QStringLiteral("Escribir"), antes);
}
