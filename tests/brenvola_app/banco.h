#pragma once
// A fixture that opens the bench's main window with the dialogs hooked, and
// helpers that act on the work table as a student would: mouse presses,
// moves and releases on the work-table window at table points.
#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "brenvola/app/estado.h"
#include "brenvola/app/mesa_de_trabajo.h"
#include "brenvola/app/ventana_principal.h"
#include "brenvola/boards/tablero_de_fuente_dc.h"
#include "brenvola/boards/tablero_de_interruptores.h"
#include "brenvola/boards/tablero_de_leds.h"
#include "brenvola/boards/tablero_de_pulsadores.h"
#include "brenvola/boards/tablero_de_temporizadores.h"
#include "brenvola/mesa/mesa.h"
#include "brenvola/circuit/protoboard.h"
#include "plataforma/dialogos_prueba.h"

namespace banco {

// Hole indices of a breadboard; columns and rows count from 0.
inline int Arriba(int columna, int fila) { return 5 * columna + fila; }       // rows A..E
inline int Abajo(int columna, int fila) { return 320 + 5 * columna + fila; }  // rows F..J
inline int RielSuperior(int fila, int columna) { return 640 + 60 * fila + columna; }

inline Punto Mas(const Tablero& t, Punto p) { return {t.EsquinaX() + p.x, t.EsquinaY() + p.y}; }

// Table points of things on boards.
inline Punto Hueco(const Tablero& p, int i) { return Mas(p, Protoboard::CentroDePuerto(i)); }
inline Punto Terminal(const Tablero& t, int i) {
  switch (t.Tipo()) {
    case kInterruptores: return Mas(t, TableroDeInterruptores::CentroDePuerto(i));
    case kPulsadores: return Mas(t, TableroDePulsadores::CentroDePuerto(i));
    case kLeds: return Mas(t, TableroDeLeds::CentroDePuerto(i));
    case kFuenteDC: return Mas(t, TableroDeFuenteDC::CentroDePuerto(i));
    case kTemporizadores: return Mas(t, TableroDeTemporizadores::CentroDePuerto(i));
    default: return Mas(t, Protoboard::CentroDePuerto(i));
  }
}
// A point on a board's (left) handle.
inline Punto Asa(const Tablero& t) {
  switch (t.Tipo()) {
    case kProtoboard: return Mas(t, {7, 137});
    case kLeds: return Mas(t, {104, 2});
    case kFuenteDC: return Mas(t, {5, 60});
    default: return Mas(t, {3, 40});
  }
}
// The middle of a wire's longest stretch.
inline Punto SobreElCable(const Cable& c) {
  Punto mejor = c.P(0);
  int largo = -1;
  for (int i = 0; i < 5; ++i) {
    const Punto a = c.P(i), b = c.P(i + 1);
    const int l = std::abs(b.x - a.x) + std::abs(b.y - a.y);
    if (l > largo) {
      largo = l;
      mejor = {(a.x + b.x) / 2, (a.y + b.y) / 2};
    }
  }
  return mejor;
}

// A switch's or push-button's lever, and the supply's switch.
inline Punto Palanca(const Tablero& t, int i) { return Mas(t, {55 + 19 * i, 60}); }
inline Punto InterruptorDeFuente(const ::Mesa& mesa) { return Mas(*mesa.fuentedc, {31, 75}); }

// The box a settle that reaches the limit of passes shows.
inline const std::string kTextoDeRealimentacion =
    "El circuito posee realimentaciones y el límite de\n"
    "iteraciones para hallar una solución fue alcanzado.\n"
    "La simulación continuará con el último estado obtenido.";

class BancoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ventana->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
  }

  void TearDown() override {
    if (mesa.bON) ConmutaEncendido(mesa);
    doc.bModificado = false;
    ventana->close();
    ventana.reset();
  }

  MesaDeTrabajo& Mesa() { return *ventana->Mesa(); }
  Punto InterruptorDeFuente() const { return banco::InterruptorDeFuente(mesa); }
  QWidget* Vista() { return ventana->Mesa()->viewport(); }
  QPoint EnVentana(Punto p) { return Mesa().EnVista(p); }

  void Orden(int numero) {
    QAction* a = ventana->Accion(numero);
    ASSERT_NE(a, nullptr) << numero;
    a->trigger();
  }
  // The board the last menu command placed.
  Tablero& Ultimo() { return *mesa.tablero.back(); }
  Tablero& Coloca(int orden) {
    Orden(orden);
    return Ultimo();
  }

  void Presiona(Punto p, Qt::MouseButton b = Qt::LeftButton) { QTest::mousePress(Vista(), b, {}, EnVentana(p)); }
  void Suelta(Punto p, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseRelease(Vista(), b, {}, EnVentana(p)); }
  void Mueve(Punto p) { QTest::mouseMove(Vista(), EnVentana(p)); }
  void Clic(Punto p, Qt::MouseButton b = Qt::LeftButton) {
    Presiona(p, b);
    Suelta(p, b);
  }
  // Press, move half way, move to the end, release.
  void Arrastra(Punto desde, Punto hasta) {
    Presiona(desde);
    Mueve({(desde.x + hasta.x) / 2, (desde.y + hasta.y) / 2});
    Mueve(hasta);
    Suelta(hasta);
  }
  // Drags a board by its handle so its corner lands at `esquina`.
  void LlevaTablero(Tablero& t, Punto esquina) {
    const Punto asa = Asa(t);
    Arrastra(asa, {asa.x + esquina.x - t.EsquinaX(), asa.y + esquina.y - t.EsquinaY()});
  }
  // Lays a wire between two table points; true when a wire was added.
  bool Cablea(Punto a, Punto b) {
    const size_t antes = mesa.cables.lista.size();
    Arrastra(a, b);
    return mesa.cables.lista.size() == antes + 1;
  }
  // The clock board shown and a 7404 on a fed breadboard with its output pin 2
  // wired back onto its input pin 1: an inverter that never comes to rest.
  void MontaInversorRealimentado() {
    Tablero& p = Coloca(kOrdenProtoboard);
    Orden(kOrdenTemporizador);
    Orden(7004);
    LlevaChip(0, Hueco(p, Arriba(20, 4)));
    ASSERT_TRUE(mesa.componentes[0].EstaInsertado());
    ASSERT_TRUE(Cablea(Terminal(*mesa.fuentedc, 0), Hueco(p, RielSuperior(0, 0))));
    ASSERT_TRUE(Cablea(Terminal(*mesa.fuentedc, 4), Hueco(p, RielSuperior(1, 0))));
    ASSERT_TRUE(Cablea(Hueco(p, Arriba(20, 0)), Hueco(p, RielSuperior(0, 17))));
    ASSERT_TRUE(Cablea(Hueco(p, Abajo(26, 4)), Hueco(p, RielSuperior(1, 23))));
    // Output pin 2 back onto input pin 1: the inverter never comes to rest.
    ASSERT_TRUE(Cablea(Hueco(p, Abajo(21, 4)), Hueco(p, Abajo(20, 4))));
  }
  // Drags chip k by its middle so that its reference point lands on `destino`.
  void LlevaChip(int k, Punto destino) {
    const Componente& c = mesa.componentes[k];
    const Punto agarre{c.Ancho() / 2, c.Alto() / 2};
    const Punto desde{c.Ubicacion().x + agarre.x, c.Ubicacion().y + agarre.y};
    const Punto d = c.Desplazamiento();
    Arrastra(desde, {destino.x - d.x + agarre.x, destino.y - d.y + agarre.y});
  }

  std::vector<std::string> TextosDeMensajes() const {
    std::vector<std::string> t;
    for (const auto& m : dialogos.Mensajes()) t.push_back(m.texto);
    return t;
  }

  DialogosDePrueba dialogos;
  InstaladorDeDialogos instalado{dialogos};
  std::unique_ptr<VentanaPrincipal> ventana = std::make_unique<VentanaPrincipal>();
  Documento& doc = ventana->DocumentoActual();  // the window's circuit: its table and file state
  ::Mesa& mesa = doc.mesa;
};

}  // namespace banco
