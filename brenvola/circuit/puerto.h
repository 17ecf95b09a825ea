#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "brenvola/circuit/rechazo.h"

// One connection point of the bench: a breadboard hole or a board terminal.
//
// Ports of one board live in one array. A board joins consecutive ports into a
// strip (a breadboard column, a rail row) by giving each member the number of
// strip members before and after it. A port carries at most one connection to
// another port: the far end of a wire, or the shared chip-pin port.
//
// Every port keeps its own copy of its net's node number, type letter and
// level. The writes below keep those copies equal across the net:
//  - a spreading write (Nodo(n), Tipo(t), Estado(e)) sets this port and every
//    member of its strip, and from every member other than this one crosses
//    that member's connection into the next strip, and so on; it never crosses
//    this port's own connection;
//  - a pass-through write (...DelSiguiente, ...DelAnterior) sets this port and
//    makes a spreading write on the port at the other end of its connection.
// A spreading write followed by a pass-through write on the same port covers
// the whole net. Both run with a work list, so a long chain of wires costs no
// stack, and each strip is visited at most once per write.
class Puerto {
 public:
  Puerto();
  ~Puerto();

  // Connection, on this side only.
  void Conecta(Puerto* p) { otroPuerto = p; }
  void Desconecta() { otroPuerto = nullptr; }
  bool EstaLibre() const { return otroPuerto == nullptr; }
  Puerto* OtroPuerto() const { return otroPuerto; }

  int Nodo() const { return nodo; }
  void Nodo(int n);
  void NodoDelSiguiente(int n);
  void NodoDelAnterior(int n);

  char Tipo() const { return tipo; }
  void Tipo(char t);
  void TipoDelSiguiente(char t);
  void TipoDelAnterior(char t);

  // Sets this port's own type and its net type, on this port only.
  char TipoOriginal() const { return tipoOriginal; }
  void TipoOriginal(char t) {
    tipoOriginal = t;
    tipo = t;
  }

  char Estado() const { return estado; }
  void Estado(char e);
  // Sets the level of each listed port, and of no other. For writing a net
  // again through the list PuertosAlcanzados gave, without walking it.
  static void Estado(std::span<Puerto* const> puertos, char e) {
    for (Puerto* p : puertos) p->estado = e;
  }
  void EstadoDelSiguiente(char e);
  void EstadoDelAnterior(char e);

  int Indice() const { return indice; }
  void Indice(int i) { indice = i; }
  int NumeroDeSiguientes() const { return numeroDeSiguientes; }
  void NumeroDeSiguientes(int n) { numeroDeSiguientes = n; }
  int NumeroDeAnteriores() const { return numeroDeAnteriores; }
  void NumeroDeAnteriores(int n) { numeroDeAnteriores = n; }

  // Sets the strip counts of member k (from 0) of an n-member strip.
  void MiembroDeTira(int k, int n) {
    numeroDeAnteriores = k;
    numeroDeSiguientes = n - 1 - k;
  }

 private:
  int nodo;
  int numeroDeSiguientes;  // set by the owning board right after creating its array
  int numeroDeAnteriores;
  int indice;
  Puerto* otroPuerto;
  char estado;
  char tipoOriginal;
  char tipo;
  // Marks the write that last reached this port. It keeps every strip to one
  // visit per write, and ends a write even if a malformed circuit closed a loop.
  std::uint64_t visita = 0;

  template <class Asigna>
  friend void EscrituraEsparcida(Puerto* inicio, Asigna asigna);
  template <class Asigna>
  friend void EscrituraDePaso(Puerto* inicio, Asigna asigna);
  template <class Asigna>
  friend void EscribeTira(Puerto* p, std::uint64_t marca, Asigna& asigna, std::vector<Puerto*>& pendientes);
};

// Appends to `alcanzados` every port a spreading write from `inicio` would
// reach, each once, in the order the write reaches them. Nothing is written.
void PuertosAlcanzados(Puerto* inicio, std::vector<Puerto*>& alcanzados);

// Letters of a net's type.
inline bool EsTipoQueExcita(char t) { return t == 'S' || t == 'G' || t == 'V'; }

// Net operations on two ports, the ends of a wire (either may be null: no port).
// Why a and b may not be joined by a wire: SinPuerto, MismaRed or DosSalidas
// (two driving nets); Ninguno when both are present, on different nets and
// not both driven.
Rechazo RechazoDeConexion(const Puerto* a, const Puerto* b);
// The same as a yes or no.
bool PuedeConectarPuertos(const Puerto* a, const Puerto* b);
// Joins a and b: the joined net keeps the smaller node number and the driving
// (or input-marked) type of either side. Levels are left to the next settle.
// It does not check PuedeConectarPuertos itself; does nothing when either is null.
void ConectaPuertos(Puerto* a, Puerto* b);
