#pragma once
#include <memory>
#include <span>
#include <vector>

#include "brenvola/circuit/geometria.h"
#include "brenvola/circuit/puerto.h"
#include "brenvola/circuit/imagen_diferida.h"
#include "plataforma/punto.h"

class Imagen;
class Lienzo;

// Board kind codes.
enum TipoDeTablero : int {
  kProtoboard = 0,
  kInterruptores = 1,
  kPulsadores = 2,
  kLeds = 3,
  kFuenteDC = 4,
  kTemporizadores = 5,
  kSieteSegmentos = 6,
  kPLA = 8,
};

// What a left press on a board's own controls hit: nothing, a control (by
// number) or a crosspoint of the PLA board, with the table rectangles whose
// picture changed (the control, and its lamps when they changed too) for the
// window to repaint. The board has already acted on it.
struct Pulsacion {
  enum class Que { Nada, Control, Cruce };
  Que que = Que::Nada;
  int indice = -1;
  Zona zona{0, 0, 0, 0};
  bool cambianLamparas = false;
  Zona lamparas{0, 0, 0, 0};
  explicit operator bool() const { return que != Que::Nada; }
};

// Base of every board on the work table: place and size, kind and identifier,
// the port array with its strips, the controls (entradas) and lamps (salidas)
// with their positions, sizes and states, and the three shared pictures.
//
// A concrete board's constructor sets numeroDePuertos, tipo and the counts,
// creates the arrays (CreaPuertos, CreaEntradas, CreaSalidas) and gives every
// port its strip counts and original type; CreaPuertos sets the indices.
//
// Note for derived boards: overriding NodoBase(int) hides the reader
// NodoBase(); add `using Tablero::NodoBase;` to keep it visible.
class Tablero {
 public:
  Tablero();
  virtual ~Tablero();
  Tablero(const Tablero&) = delete;
  Tablero& operator=(const Tablero&) = delete;

  // ---- Virtual operations, in slot order ----
  // Called on every tick for boards from list position 2 on; true when the
  // board's picture changed. No kind acts.
  virtual bool Avanza50ms();
  // Port whose sensitive square holds the table point; records its centre.
  virtual Puerto* PuertoEn(int x, int y);
  // Left button press in table pixels on the board's own controls.
  virtual Pulsacion ClickIzquierdo(int x, int y);
  // Draws the board on the table canvas; auxiliar is a scratch context.
  virtual void Dibuja(Lienzo& lienzo, Lienzo& auxiliar);
  // Writes the levels the board drives onto its nets.
  virtual void Transmite();
  // Toggles the control EntradaEn last found, or takes one clock step.
  virtual void Conmuta();
  // Is the point on the board's handle.
  virtual bool MarcadorEn(int x, int y);
  // Is the point on a control; remembers which one for Conmuta.
  virtual bool EntradaEn(int x, int y);
  // Is the point on a lamp.
  virtual bool SalidaEn(int x, int y);
  // Stores n and numbers the board's strips from n on.
  virtual void NodoBase(int n);
  // Diagnostic: writes port i's type letter (its level letter when nivel) beside it.
  virtual void TestDePuerto(Lienzo& lienzo, int i, bool nivel);
  // Takes what a board of the same kind holds now: its control and lamp
  // states, and every port as it is (level, type, node, strip counts, and its
  // connection, which still points into `otro`'s table: the copy of a table
  // maps it into its own). For a copy of the table a sweep runs on.
  virtual void CopiaEstadoDe(const Tablero& otro);

  // ---- Plain operations ----
  // UbicaEn(x, y), size, NodoBase(nodo) of the kind, then Identificador(id).
  void Define(int x, int y, int ancho, int alto, int nodo, int id);
  void UbicaEn(int x, int y) {
    esquinaX = x;
    esquinaY = y;
  }
  int EsquinaX() const { return esquinaX; }
  int EsquinaY() const { return esquinaY; }

  // The background also fixes the board's size. A bench picture given by
  // number is drawn when the board is first painted.
  void ImagenDeFondo(ImagenDiferida imagen, int ancho, int alto);
  void ImagenDeEntrada(ImagenDiferida imagen, int ancho, int alto);
  void ImagenDeSalida(ImagenDiferida imagen, int ancho, int alto);
  const Imagen* ImagenDeFondo() const { return imagenDeFondo; }
  const Imagen* ImagenDeEntrada() const { return imagenDeEntrada; }
  const Imagen* ImagenDeSalida() const { return imagenDeSalida; }

  int Anchura() const { return anchura; }
  int Altura() const { return altura; }
  int CentroX() const { return centroX; }
  int CentroY() const { return centroY; }
  int Tipo() const { return tipo; }
  int NodoBase() const { return nodoBase; }
  int NumeroDePuertos() const { return numeroDePuertos; }
  int NumeroDeEntradas() const { return numeroDeEntradas; }
  int NumeroDeSalidas() const { return numeroDeSalidas; }
  int Identificador() const { return identificador; }
  void Identificador(int id) { identificador = id; }

  // Address of port i, or nullptr outside the array.
  Puerto* DireccionDePuerto(int i);
  // State byte of control / lamp i; 0 at or beyond the count (or below 0).
  unsigned char EstadoDeEntrada(int i) const;
  unsigned char EstadoDeSalida(int i) const;
  // No wire end and no chip pin on any port.
  bool EstaLimpio() const;
  // Every port whose own type drives ("S", "G", "V") re-marks the net it is wired to.
  void EnviaTipos();

  // Boards are equal only when they are the same object.
  friend bool operator==(const Tablero& a, const Tablero& b) { return &a == &b; }

 protected:
  // Creates n ports with indices 0..n-1 and sets numeroDePuertos.
  void CreaPuertos(int n);
  // The port whose sensitive square, among the board's terminal grids, holds
  // the table point; records its centre. Null (centre unchanged) when none.
  Puerto* PuertoEnTerminales(std::span<const Terminales> rejillas, int x, int y);
  // Creates the control / lamp arrays (positions, sizes, states all zero).
  void CreaEntradas(int n);
  void CreaSalidas(int n);

  int identificador = 0;
  int numeroDePuertos = 0;
  int numeroDeSalidas = 0;
  int numeroDeEntradas = 0;
  int esquinaX = 0, esquinaY = 0;
  int centroX = 0, centroY = 0;
  int nodoBase = 0;
  int anchura = 0, altura = 0;
  int tipo = 0;
  std::vector<Punto> posicionesDeEntradas;
  std::vector<Dimension> dimensionesDeEntradas;
  std::vector<Punto> posicionesDeSalidas;
  std::vector<Dimension> dimensionesDeSalidas;
  std::vector<unsigned char> estadosDeEntradas;
  std::vector<unsigned char> estadosDeSalidas;
  std::unique_ptr<Puerto[]> puertos;
  // Shared pictures: the bench keeps them, the board only points to them.
  ImagenDiferida imagenDeFondo;
  ImagenDiferida imagenDeEntrada;
  ImagenDiferida imagenDeSalida;
  int anchoDeEntrada = 0, altoDeEntrada = 0;
  int anchoDeSalida = 0, altoDeSalida = 0;
};
