#pragma once
// A Dialogos for tests: records every box and dialog that would be shown and
// answers from scripted queues instead of waiting for a user.
//
//   DialogosDePrueba dialogos;
//   InstaladorDeDialogos instalado(dialogos);       // restored on scope exit
//   dialogos.respuestas.push_back(Respuesta::No);   // the next box answers No
//   ... code under test ...
//   ASSERT_EQ(dialogos.llamadas.size(), 1u);
//   EXPECT_EQ(dialogos.llamadas[0].texto, "...");
#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "plataforma/dialogos.h"

class DialogosDePrueba : public Dialogos {
 public:
  enum class Tipo { Mensaje, Abrir, Guardar, Color };

  struct Llamada {
    Tipo tipo = Tipo::Mensaje;
    std::string titulo;  // caption of a box, or title of a file dialog
    std::string texto;   // text of a box
    Icono icono = Icono::Ninguno;
    Botones botones = Botones::Aceptar;
    PeticionDeArchivo peticion;  // file dialogs
    ::Color colorInicial = 0;    // colour chooser
    std::array<::Color, 16> personalizados{};  // the custom colours it was given
  };

  std::vector<Llamada> llamadas;

  // Scripted answers, taken from the front; when a queue is empty the box
  // answers respuestaPorDefecto, a file dialog is cancelled and so is the
  // colour chooser.
  std::deque<Respuesta> respuestas;
  std::deque<std::optional<std::string>> archivos;  // for Abrir and Guardar alike
  std::deque<std::optional<::Color>> colores;
  Respuesta respuestaPorDefecto = Respuesta::Aceptar;
  // When set, the colour chooser leaves these as the custom colours.
  std::optional<std::array<::Color, 16>> personalizadosNuevos;

  Respuesta Mensaje(const std::string& titulo, const std::string& texto, Icono icono, Botones botones) override {
    Llamada l;
    l.tipo = Tipo::Mensaje;
    l.titulo = titulo;
    l.texto = texto;
    l.icono = icono;
    l.botones = botones;
    llamadas.push_back(std::move(l));
    if (respuestas.empty()) return respuestaPorDefecto;
    const Respuesta r = respuestas.front();
    respuestas.pop_front();
    return r;
  }

  std::optional<std::string> Abrir(const PeticionDeArchivo& peticion) override {
    return Archivo(Tipo::Abrir, peticion);
  }
  std::optional<std::string> Guardar(const PeticionDeArchivo& peticion) override {
    return Archivo(Tipo::Guardar, peticion);
  }

  std::optional<::Color> ElegirColor(::Color inicial, std::array<::Color, 16>& personalizados) override {
    Llamada l;
    l.tipo = Tipo::Color;
    l.colorInicial = inicial;
    l.personalizados = personalizados;
    llamadas.push_back(std::move(l));
    if (personalizadosNuevos) personalizados = *personalizadosNuevos;
    if (colores.empty()) return std::nullopt;
    const auto c = colores.front();
    colores.pop_front();
    return c;
  }

  // Only the message boxes, in order.
  std::vector<Llamada> Mensajes() const {
    std::vector<Llamada> m;
    for (const auto& l : llamadas)
      if (l.tipo == Tipo::Mensaje) m.push_back(l);
    return m;
  }

 private:
  std::optional<std::string> Archivo(Tipo tipo, const PeticionDeArchivo& peticion) {
    Llamada l;
    l.tipo = tipo;
    l.titulo = peticion.titulo;
    l.peticion = peticion;
    llamadas.push_back(std::move(l));
    if (archivos.empty()) return std::nullopt;
    auto a = archivos.front();
    archivos.pop_front();
    return a;
  }
};

// Installs a Dialogos for the lifetime of this object and puts back whatever
// was installed before.
class InstaladorDeDialogos {
 public:
  explicit InstaladorDeDialogos(Dialogos& d) : anterior_(InstalaDialogos(&d)) {}
  ~InstaladorDeDialogos() { InstalaDialogos(anterior_); }
  InstaladorDeDialogos(const InstaladorDeDialogos&) = delete;
  InstaladorDeDialogos& operator=(const InstaladorDeDialogos&) = delete;

 private:
  Dialogos* anterior_;
};
