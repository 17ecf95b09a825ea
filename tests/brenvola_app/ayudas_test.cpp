// What the bench tells a student: the oscillation of a feedback circuit under
// the clock without a trap of message boxes, wires that start where they are
// pressed, and why a wire or a chip was refused.
#include <QLabel>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTextDocument>

#include <algorithm>

#include "banco.h"
#include "brenvola/mesa/operaciones.h"
#include "brenvola/recursos/patillaje.h"

namespace banco {
namespace {

using AyudasTest = BancoTest;

TEST_F(AyudasTest, FeedbackUnderTheClockShowsOneBoxThenTheOscillationMark) {
  MontaInversorRealimentado();
  if (HasFatalFailure()) return;
  // The switch-on's own settle reaches the limit: that is the one box.
  Clic(InterruptorDeFuente());
  ASSERT_TRUE(mesa.bON);
  const size_t alEncender = dialogos.Mensajes().size();
  ASSERT_EQ(alEncender, 1u);
  EXPECT_EQ(dialogos.Mensajes().back().texto, kTextoDeRealimentacion);
  EXPECT_EQ(ventana->TextoDeEstado(1), VentanaPrincipal::TextoDeOscilacion());

  for (int i = 0; i < 50; ++i) ventana->Tic();
  EXPECT_EQ(dialogos.Mensajes().size(), alEncender);
  EXPECT_EQ(ventana->TextoDeEstado(1), VentanaPrincipal::TextoDeOscilacion());

  // The supply switch is still there to be clicked, and it ends the oscillation.
  Clic(InterruptorDeFuente());
  EXPECT_FALSE(mesa.bON);
  EXPECT_TRUE(ventana->TextoDeEstado(1).isEmpty());
  EXPECT_EQ(dialogos.Mensajes().size(), alEncender);
}

// A wire along row A from column 3 to column 40 passes over the free holes
// between them.
class BandaTest : public BancoTest {
 protected:
  void SetUp() override {
    BancoTest::SetUp();
    p = &Coloca(kOrdenProtoboard);
    ASSERT_TRUE(Cablea(Hueco(*p, Arriba(3, 0)), Hueco(*p, Arriba(40, 0))));
    antes = mesa.cables.lista[0];
  }
  Tablero* p = nullptr;
  Cable antes;
};

TEST_F(BandaTest, APressOnAFreeHoleUnderABandStartsANewWire) {
  const Punto bajoLaBanda = Hueco(*p, Arriba(20, 0));
  ASSERT_TRUE(mesa.cables.ParaModificar(bajoLaBanda.x, bajoLaBanda.y));
  mesa.cables.BotonArriba(bajoLaBanda.x, bajoLaBanda.y);
  ASSERT_TRUE(Cablea(bajoLaBanda, Hueco(*p, Abajo(20, 2))));
  ASSERT_EQ(mesa.cables.lista.size(), 2u);
  EXPECT_EQ(mesa.cables.lista[0].P(0), antes.P(0));
  for (int i = 1; i < 5; ++i) EXPECT_EQ(mesa.cables.lista[0].P(i), antes.P(i)) << i;
  EXPECT_EQ(mesa.cables.lista[1].P(0), bajoLaBanda);
}

TEST_F(BandaTest, ThePressBetweenTwoHolesStillReshapesTheWire) {
  const Punto a = Hueco(*p, Arriba(20, 0)), b = Hueco(*p, Arriba(21, 0));
  const Punto entre{(a.x + b.x) / 2, a.y};
  ASSERT_EQ(BuscaPuerto(mesa, entre).puerto, nullptr);
  Presiona(entre);
  EXPECT_TRUE(mesa.cables.HaCambiado());
  EXPECT_FALSE(mesa.cables.EstaCreando());
  Mueve({entre.x, entre.y - 30});
  Suelta({entre.x, entre.y - 30});
  ASSERT_EQ(mesa.cables.lista.size(), 1u);
  bool movido = false;
  for (int i = 1; i < 5; ++i) movido = movido || mesa.cables.lista[0].P(i).y == entre.y - 30;
  EXPECT_TRUE(movido);
}

// Every refused wire and chip says why in the first part of the status bar.
TEST_F(AyudasTest, RefusedWiresAndChipsSayWhy) {
  Tablero& p = Coloca(kOrdenProtoboard);
  Tablero& llaves = Coloca(kOrdenInterruptores);
  LlevaTablero(llaves, {200, 450});
  Orden(7004);
  LlevaChip(0, Hueco(p, Arriba(20, 4)));
  ASSERT_TRUE(mesa.componentes[0].EstaInsertado());
  ASSERT_TRUE(Cablea(Terminal(*mesa.fuentedc, 0), Hueco(p, RielSuperior(0, 3))));
  ASSERT_TRUE(Cablea(Hueco(p, Abajo(42, 0)), Hueco(p, RielSuperior(0, 50))));

  struct CasoDeCable {
    const char* nombre;
    Punto desde, hasta;
    Rechazo motivo;
  };
  const CasoDeCable cables[] = {
      {"same column", Hueco(p, Arriba(1, 0)), Hueco(p, Arriba(1, 2)), Rechazo::MismaRed},
      {"onto a chip pin", Hueco(p, Arriba(12, 0)), Hueco(p, Arriba(21, 4)), Rechazo::PuertoOcupado},
      {"onto nothing", Hueco(p, Arriba(6, 0)), {600, 700}, Rechazo::SinPuerto},
      {"onto a used port", Hueco(p, Arriba(7, 0)), Terminal(*mesa.fuentedc, 0), Rechazo::PuertoOcupado},
      {"two driving nets", Terminal(*mesa.fuentedc, 4), Hueco(p, RielSuperior(0, 30)), Rechazo::DosSalidas},
      {"from a chip pin", Hueco(p, Arriba(22, 4)), Hueco(p, Arriba(8, 0)), Rechazo::PuertoOcupado},
  };
  for (const CasoDeCable& c : cables) {
    SCOPED_TRACE(c.nombre);
    ventana->statusBar()->findChildren<QLabel*>()[0]->clear();
    EXPECT_FALSE(Cablea(c.desde, c.hasta));
    EXPECT_EQ(ventana->TextoDeEstado(0), QString::fromUtf8(TextoDeRechazo(c.motivo)));
  }

  struct CasoDeChip {
    const char* nombre;
    Punto destino;
    Rechazo motivo;
  };
  const CasoDeChip chips[] = {
      {"switch terminal", Terminal(llaves, 0), Rechazo::FueraDeProtoboard},
      {"empty table", {700, 700}, Rechazo::FueraDeProtoboard},
      {"row D", Hueco(p, Arriba(10, 3)), Rechazo::NoCruzaCanal},
      {"past column 64", Hueco(p, Arriba(59, 4)), Rechazo::PasaDelBorde},
      {"onto a wire end", Hueco(p, Arriba(40, 4)), Rechazo::HuecosOcupados},
  };
  for (const CasoDeChip& c : chips) {
    SCOPED_TRACE(c.nombre);
    ventana->statusBar()->findChildren<QLabel*>()[0]->clear();
    Orden(7000);
    const int k = mesa.componentes.Cuantos() - 1;
    LlevaChip(k, c.destino);
    EXPECT_FALSE(mesa.componentes[k].EstaInsertado());
    EXPECT_EQ(ventana->TextoDeEstado(0), QString::fromUtf8(TextoDeRechazo(c.motivo)));
    EliminaComponente(mesa, k);
  }

  // With the module on, neither a wire nor a chip moves, and the bench says so.
  Clic(InterruptorDeFuente());
  ASSERT_TRUE(mesa.bON);
  const Componente& c = mesa.componentes[0];
  const Punto enElChip{c.Ubicacion().x + c.Ancho() / 2, c.Ubicacion().y + c.Alto() / 2};
  for (Punto punto : {Hueco(p, Arriba(2, 0)), enElChip}) {
    SCOPED_TRACE(punto.x);
    ventana->statusBar()->findChildren<QLabel*>()[0]->clear();
    Clic(punto);
    EXPECT_EQ(ventana->TextoDeEstado(0), QString::fromUtf8(TextoDeRechazo(Rechazo::ModuloEncendido)));
  }
  EXPECT_TRUE(mesa.componentes[0].EstaInsertado());
}

// A click on a free hole without a drag lays nothing and refuses nothing.
TEST_F(AyudasTest, AClickOnAFreeHoleIsNoRefusal) {
  Tablero& p = Coloca(kOrdenProtoboard);
  Clic(Hueco(p, Arriba(5, 0)));
  EXPECT_TRUE(mesa.cables.lista.empty());
  EXPECT_TRUE(ventana->TextoDeEstado(0).isEmpty());
}

// Each status-bar part holds its longest text whole.
TEST_F(AyudasTest, StatusBarPartsFitTheirLongestTexts) {
  const auto partes = ventana->statusBar()->findChildren<QLabel*>();
  ASSERT_EQ(partes.size(), 4);
  struct Caso {
    int parte;
    QString texto;
  };
  const Caso casos[] = {
      {1, VentanaPrincipal::TextoDeOscilacion()},
      {2, QStringLiteral("sin conexión")},
      {3, QStringLiteral("(1999, 1499)")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.parte);
    QLabel* parte = partes[c.parte];
    EXPECT_GE(parte->contentsRect().width(), parte->fontMetrics().horizontalAdvance(c.texto));
  }
}

// A table point in view with no board under it.
constexpr Punto kLejos{950, 560};

bool Contiene(const std::vector<Punto>& puntos, Punto p) {
  return std::find(puntos.begin(), puntos.end(), p) != puntos.end();
}

// The pointer over a hole outlines its net: its strip and what wires join.
TEST_F(AyudasTest, HoverOutlinesTheWholeNet) {
  Tablero& p = Coloca(kOrdenProtoboard);
  ASSERT_TRUE(Cablea(Hueco(p, Arriba(3, 0)), Hueco(p, RielSuperior(0, 10))));
  ASSERT_TRUE(Cablea(Terminal(*mesa.fuentedc, 0), Hueco(p, Abajo(30, 4))));
  Mueve(Hueco(p, Arriba(3, 2)));
  const std::vector<Punto> red = Mesa().Contornos();
  for (int fila = 0; fila < 5; ++fila) EXPECT_TRUE(Contiene(red, Hueco(p, Arriba(3, fila)))) << fila;
  EXPECT_TRUE(Contiene(red, Hueco(p, RielSuperior(0, 10))));
  EXPECT_TRUE(Contiene(red, Hueco(p, RielSuperior(0, 0))));
  for (Punto fuera :
       {Hueco(p, Arriba(4, 0)), Hueco(p, Abajo(3, 0)), Hueco(p, RielSuperior(1, 10)), Terminal(*mesa.fuentedc, 0)})
    EXPECT_FALSE(Contiene(red, fuera));
  // Over a supply terminal: the terminal, its wire's column, not the rail.
  Mueve(Terminal(*mesa.fuentedc, 0));
  const std::vector<Punto> fuente = Mesa().Contornos();
  EXPECT_TRUE(Contiene(fuente, Terminal(*mesa.fuentedc, 0)));
  for (int fila = 0; fila < 5; ++fila) EXPECT_TRUE(Contiene(fuente, Hueco(p, Abajo(30, fila)))) << fila;
  EXPECT_FALSE(Contiene(fuente, Hueco(p, RielSuperior(0, 10))));
  // Away from every hole nothing is outlined.
  ASSERT_EQ(BuscaPuerto(mesa, kLejos).puerto, nullptr);
  Mueve(kLejos);
  EXPECT_TRUE(Mesa().Contornos().empty());
}

// A 7404 fed from the rails with its first input grounded: the probe reads
// the net under the pointer, and "Ver niveles" marks the driven nets.
class SondaTest : public BancoTest {
 protected:
  void SetUp() override {
    BancoTest::SetUp();
    p = &Coloca(kOrdenProtoboard);
    Orden(7004);
    LlevaChip(0, Hueco(*p, Arriba(20, 4)));
    ASSERT_TRUE(mesa.componentes[0].EstaInsertado());
    ASSERT_TRUE(Cablea(Terminal(*mesa.fuentedc, 0), Hueco(*p, RielSuperior(0, 0))));
    ASSERT_TRUE(Cablea(Terminal(*mesa.fuentedc, 4), Hueco(*p, RielSuperior(1, 0))));
    ASSERT_TRUE(Cablea(Hueco(*p, Arriba(20, 0)), Hueco(*p, RielSuperior(0, 17))));
    ASSERT_TRUE(Cablea(Hueco(*p, Abajo(26, 4)), Hueco(*p, RielSuperior(1, 23))));
    ASSERT_TRUE(Cablea(Hueco(*p, Abajo(20, 4)), Hueco(*p, RielSuperior(1, 30))));  // pin 1 to ground
  }
  Tablero* p = nullptr;
};

TEST_F(SondaTest, TheProbeReadsTheNetUnderThePointer) {
  Mueve(Hueco(*p, Abajo(21, 1)));
  EXPECT_TRUE(ventana->TextoDeEstado(2).isEmpty());  // the supply is off
  Clic(InterruptorDeFuente());
  ASSERT_TRUE(mesa.bON);
  struct Caso {
    const char* nombre;
    Punto donde;
    QString texto;
  };
  const Caso casos[] = {
      {"output 1Y", Hueco(*p, Abajo(21, 2)), QStringLiteral("Nivel: 1")},
      {"grounded input 1A", Hueco(*p, Abajo(20, 2)), QStringLiteral("Nivel: 0")},
      {"supply rail", Hueco(*p, RielSuperior(0, 40)), QStringLiteral("Nivel: 1")},
      {"free column", Hueco(*p, Arriba(5, 1)), QStringLiteral("sin conexión")},
      {"no hole", kLejos, QString()},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Mueve(c.donde);
    EXPECT_EQ(ventana->TextoDeEstado(2), c.texto);
  }
  Mueve(Hueco(*p, Abajo(21, 2)));
  Clic(InterruptorDeFuente());
  EXPECT_TRUE(ventana->TextoDeEstado(2).isEmpty());
}

// Over a plugged pin the tooltip names the part, the pin, its datasheet name
// and its role.
TEST_F(SondaTest, PinTooltipNamesPartPinAndRole) {
  struct Caso {
    Punto donde;
    QString texto;
  };
  const Caso casos[] = {
      {Hueco(*p, Abajo(20, 0)), QStringLiteral("7404 · patilla 1 · 1A · entrada")},
      {Hueco(*p, Abajo(21, 0)), QStringLiteral("7404 · patilla 2 · 1Y · salida")},
      {Hueco(*p, Abajo(26, 0)), QStringLiteral("7404 · patilla 7 · GND · tierra (GND)")},
      {Hueco(*p, Arriba(20, 4)), QStringLiteral("7404 · patilla 14 · VCC · alimentación (VCC)")},
      {Hueco(*p, Abajo(21, 2)), QString()},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto.toStdString());
    Mueve(c.donde);
    EXPECT_EQ(Vista()->toolTip(), c.texto);
  }
}

// An active-low pin shows its name with a bar drawn over it, never the "/"
// of the pin table; the body of a chip shows its whole pinout as a drawing.
TEST_F(SondaTest, ActiveLowPinsAreBarredAndTheBodyShowsThePinout) {
  Orden(7047);
  LlevaChip(1, Hueco(*p, Arriba(35, 4)));
  ASSERT_TRUE(mesa.componentes[1].EstaInsertado());
  const QString barra = QStringLiteral("<span style=\"text-decoration: overline\">%1</span>");
  struct Caso {
    Punto donde;
    QString nombre;  // as rich text
  };
  const Caso casos[] = {
      {Hueco(*p, Abajo(38, 0)), barra.arg("BI") + "/" + barra.arg("RBO")},  // pin 4
      {Hueco(*p, Abajo(37, 0)), barra.arg("LT")},                           // pin 3
      {Hueco(*p, Arriba(38, 4)), barra.arg("a")},                           // pin 13
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre.toStdString());
    Mueve(c.donde);
    const QString ayuda = Vista()->toolTip();
    EXPECT_TRUE(ayuda.contains(c.nombre)) << ayuda.toStdString();
    EXPECT_FALSE(ayuda.contains(QLatin1Char('/') + QString(c.nombre).remove(QRegularExpression("<[^>]*>"))))
        << ayuda.toStdString();
    QTextDocument documento;
    documento.setHtml(ayuda);
    EXPECT_TRUE(documento.toPlainText().startsWith(QStringLiteral("7447 · patilla "))) << ayuda.toStdString();
  }

  // Over the body of each chip, its pinout: a picture as large as the drawing.
  for (int k : {0, 1}) {
    const Componente& chip = mesa.componentes[k];
    SCOPED_TRACE(chip.Codigo());
    Mueve({chip.Ubicacion().x + chip.Ancho() / 2, chip.Ubicacion().y + chip.Alto() / 2});
    const QString ayuda = Vista()->toolTip();
    EXPECT_TRUE(ayuda.startsWith(QStringLiteral("<img src=\"data:image/png;base64,"))) << ayuda.left(60).toStdString();
    const Imagen dibujo = DibujaPatillaje(chip.Codigo());
    QTextDocument documento;
    documento.setHtml(ayuda);
    EXPECT_GE(documento.size().width(), dibujo.Ancho());
    EXPECT_GE(documento.size().height(), dibujo.Alto());
  }
  Mueve(kLejos);
  EXPECT_TRUE(Vista()->toolTip().isEmpty());
}

TEST_F(SondaTest, VerNivelesMarksDrivenNetsAfterEachSettle) {
  QAction* niveles = ventana->Accion(kOrdenVerNiveles);
  ASSERT_NE(niveles, nullptr);
  EXPECT_TRUE(niveles->isCheckable());
  EXPECT_FALSE(niveles->isChecked());
  Clic(InterruptorDeFuente());
  ASSERT_TRUE(mesa.bON);
  Mueve(kLejos);
  auto pixel = [this](Punto punto) {
    Vista()->repaint();
    const QPoint v = EnVentana(punto);
    return QColor(Vista()->grab().toImage().pixel(v));
  };
  const Punto salida = Hueco(*p, Abajo(21, 3)), entrada = Hueco(*p, Abajo(20, 3)), libre = Hueco(*p, Arriba(5, 1));
  const QColor antes = pixel(libre);
  EXPECT_NE(pixel(salida), QColor(230, 0, 0));
  niveles->trigger();
  EXPECT_TRUE(Mesa().VeNiveles());
  EXPECT_EQ(pixel(salida), QColor(230, 0, 0));
  EXPECT_EQ(pixel(entrada), QColor(40, 40, 40));
  EXPECT_EQ(pixel(libre), antes);
  // Switched off, no net is driven and nothing is marked.
  Clic(InterruptorDeFuente());
  EXPECT_NE(pixel(salida), QColor(230, 0, 0));
  niveles->trigger();
  EXPECT_FALSE(Mesa().VeNiveles());
}

}  // namespace
}  // namespace banco
