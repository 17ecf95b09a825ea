#pragma once
#include <QAbstractScrollArea>
#include <QTransform>
#include <functional>
#include <memory>
#include <vector>

#include "brenvola/circuit/rechazo.h"
#include "brenvola/mesa/cronograma.h"
#include "plataforma/imagen.h"
#include "plataforma/punto.h"
#include "plataforma/qt_puente.h"

struct Documento;
struct Efecto;
struct Mesa;
class Puerto;
class Tablero;

// Draws the whole work table `mesa` onto `lienzo` (the 2000 x 1500 canvas): white,
// then every board in list order, the chips, and the wires with the one being
// laid. `auxiliar` is the scratch picture boards may draw through.
void DibujaMesa(Mesa& mesa, Imagen& lienzo, Imagen& auxiliar);
// The same, `escala` times finer with the table point `origen` at the
// picture's top-left corner (see Lienzo).
void DibujaMesa(Mesa& mesa, Imagen& lienzo, Imagen& auxiliar, int escala, Punto origen);

// The window "MesaDeTrabajo": the 2000 x 1500 work table seen through a
// scrolling viewport. Every repaint draws the whole table off-screen and
// copies the visible part. Mouse gestures become table operations: dragging
// boards, flipping switches and pressing buttons, the power switch, laying,
// reshaping and removing wires, dragging, plugging in and deleting chips, and
// removing boards.
class MesaDeTrabajo : public QAbstractScrollArea {
  Q_OBJECT
 public:
  // Drops any gesture under way (a board held by its handle, a wire being
  // drawn, a held push-button): the table it worked on has been replaced by a
  // command run from the keyboard during the gesture.
  void OlvidaGestos();

  // Shows and edits the table of `documento`, which outlives the window.
  explicit MesaDeTrabajo(Documento& documento, QWidget* padre = nullptr);
  ~MesaDeTrabajo() override;

  // Called with "(x, y)" whenever the mouse moves over the table.
  void AlMoverRaton(std::function<void(const QString&)> f) { alMoverRaton_ = std::move(f); }
  // Called once each gesture that changed the circuit is complete.
  void AlEditar(std::function<void()> f) { alEditar_ = std::move(f); }

  // Removes what a right click at the pointer's last point would (the
  // keyboard's Supr).
  void EliminaBajoElPuntero();
  // True in the middle of a drag: a board held by its handle, a wire being
  // laid or reshaped, a chip being carried.
  bool EnGesto() const;

  // Called with a plain Spanish sentence whenever the table refuses a gesture
  // (a wire, a chip drop, a chip pick-up) and says why.
  void AlRechazar(std::function<void(const QString&)> f) { alRechazar_ = std::move(f); }
  // Called after every gesture on the table, once the core has acted on it.
  void AlActuar(std::function<void()> f) { alActuar_ = std::move(f); }
  // Called with the table point and the screen point of a right click that
  // removed nothing, for the window's context menu.
  void AlPedirMenu(std::function<void(Punto, QPoint)> f) { alMenu_ = std::move(f); }
  // The table point of the mouse's last event.
  Punto Raton() const { return raton; }

  // Marks every hole and terminal of a driven net with its level while the
  // supply is on (red for 1, dark for 0).
  void VerNiveles(bool ver);
  bool VeNiveles() const { return verNiveles_; }
  // The holes and terminals outlined now: the net under the pointer.
  const std::vector<Punto>& Contornos() const { return contornos_; }
  // The logic probe's reading of the net under the pointer: "Nivel: 1",
  // "Nivel: 0" or "sin conexión" while the supply is on, empty otherwise.
  QString TextoDeSonda() const;

  // The zoom, as a percentage of the table's own size: one of kZooms. A new
  // zoom keeps the table point under `ancla` (a viewport point) where it is;
  // without one, the centre of the view stays.
  static constexpr int kZooms[] = {50, 75, 100, 150, 200};
  int Zoom() const { return zoom_; }
  void CambiaZoom(int porcentaje);
  void CambiaZoom(int porcentaje, QPoint ancla);
  // Moves `pasos` zoom levels up (positive) or down, stopping at the ends.
  void PasaZoom(int pasos);
  void PasaZoom(int pasos, QPoint ancla);
  // The viewport pixel that shows a table point at the present zoom.
  QPoint EnVista(Punto p) const;
  // Called with the new percentage whenever the zoom changes.
  void AlCambiarZoom(std::function<void(int)> f) { alCambiarZoom_ = std::move(f); }

  // The next press on the table picks the hole or terminal under it instead
  // of acting: `f` gets its board and port index (nullptr and -1 when there
  // is none there, or when the press was not the left button). Asking again
  // before the press gives the earlier request nullptr and -1.
  void EligePunto(std::function<void(const Tablero*, int puerto)> f);
  bool Eligiendo() const { return static_cast<bool>(eligePunto_); }

  // Asks for a full repaint (also clears anything drawn directly).
  void Repinta();
  // Shows the feedback message once for each settle of `efecto` that asks
  // for it. While a message is open, Avisando() is true: the ticks that
  // arrive then are ignored, so no settle and no message stacks up.
  void Avisa(const Efecto& efecto);
  bool Avisando() const { return avisando_; }
  // The window as the bench's code sees it (direct drawing, pointer moves).
  VentanaQt& Ventana() { return ventana_; }
  Punto Desplazamiento() const { return offset; }
  int AnchoDeMesa() const { return wPantalla; }
  int AltoDeMesa() const { return hPantalla; }
  // The canvas as last painted.
  const Imagen& Lienzo() const { return lienzo_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  double Factor() const { return zoom_ / 100.0; }
  int AnchoZoom() const { return (wPantalla * zoom_ + 99) / 100; }
  int AltoZoom() const { return (hPantalla * zoom_ + 99) / 100; }
  // Window points (table points less `offset`) to viewport pixels.
  QTransform Transformacion() const;
  // The scroll position moved: the table's top-left point follows it.
  void ColocaVista();
  void Desplazamiento(Qt::Orientation orientacion, int accion);
  void AjustaBarras();
  void PuntoDeMesa(const QMouseEvent* e);
  void PunteroA(Punto p);
  void BotonIzquierdoAbajo();
  void BotonIzquierdoArriba();
  // Removes the wire, chip or board under the pointer; false when the click
  // found nothing to remove.
  bool BotonDerechoAbajo();
  // A switch, push-button or the supply's switch ran `efecto`: the timing
  // diagram takes its sample.
  void Registra(const Efecto& efecto, Causa causa);
  // A gesture changed the circuit: mark it modified and tell the window.
  void Editado();
  void FinDeGesto();
  // Starts a wire at a free port under the press; false when there is none.
  bool EmpiezaCable();
  // Tells the window why the table refused a gesture (nothing for Ninguno).
  void Rechazado(Rechazo r);
  // The pointer rests at `raton`: outlines the net of the port under it,
  // repainting only the outlines that change.
  void Sobrevuela();
  // The tooltip at the pointer: the plugged pin over `puerto`, or the pinout
  // of the chip whose body is under the pointer.
  void ActualizaAyuda(const Puerto* puerto);
  // Draws the net outlines and the level marks over the copied canvas.
  void PintaAyudas(QPainter& p, const QRect& area) const;

  Documento& documento_;
  Mesa& mesa;  // the document's table
  VentanaQt ventana_;
  bool avisando_ = false;
  Imagen lienzo_;
  Imagen auxiliar_;
  std::function<void(const QString&)> alMoverRaton_;
  std::function<void()> alEditar_;
  bool editado_ = false;  // the gesture under way changed the circuit
  std::function<void(const QString&)> alRechazar_;
  std::function<void()> alActuar_;
  std::function<void(Punto, QPoint)> alMenu_;

  std::vector<Punto> contornos_;  // centres of the outlined net's points
  const Puerto* puertoSobrevolado_ = nullptr;
  bool verNiveles_ = false;
  QRect soloAyudas_;  // a pending repaint that only the outlines need
  int zoom_ = 100;
  QPoint pixeles_;      // scroll position, in zoomed pixels
  int restoRueda_ = 0;  // wheel turn not yet spent on a zoom step
  std::function<void(int)> alCambiarZoom_;
  std::function<void(const Tablero*, int)> eligePunto_;  // a point is being picked
  bool soltarElegido_ = false;  // the release of the press that picked a point is ignored

  Punto offset;                            // table point of the window's top-left pixel
  Punto raton;                             // table point of the mouse's last event
  Tablero* tableroEnMovimiento = nullptr;  // board being dragged
  Puerto* inicioDeCable = nullptr;         // port the wire being laid starts from
  Punto delta;                             // grab point relative to the dragged board's corner
  bool bConmutado = false;                 // the current press toggled a switch or the supply
  bool bPulsado = false;                   // a push-button is held down
  int iTablero = 0;                        // held push-button's list position
  int wPantalla = 2000, hPantalla = 1500;  // canvas size
};
