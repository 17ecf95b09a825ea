#include "brenvola/app/cronograma_en_linea.h"

#include <QCommandLineParser>
#include <QFile>
#include <algorithm>
#include <iostream>
#include <ostream>

#include "brenvola/app/archivos_de_circuito.h"
#include "brenvola/app/dibujo_cronograma.h"
#include "brenvola/app/documento.h"
#include "brenvola/app/linea_de_ordenes.h"
#include "brenvola/app/panel_cronograma.h"
#include "brenvola/boards/tablero_de_temporizadores.h"
#include "plataforma/archivos.h"
#include "plataforma/dialogos.h"
#include "plataforma/dialogos_consola.h"

namespace {

// Every LED whose input is wired, board by board.
std::vector<PuertoDeTablero> LedsConectados(const Mesa& mesa) {
  std::vector<PuertoDeTablero> leds;
  for (const auto& t : mesa.tablero)
    if (t->Tipo() == TipoDeTablero::kLeds)
      for (int i = 0; i < 8; ++i)
        if (!t->DireccionDePuerto(i)->EstaLibre()) leds.push_back({t.get(), i});
  return leds;
}

// The whole recording in one picture, as wide as a screen allows.
QImage ImagenCompleta(const Cronograma& c) {
  constexpr int kAnchoMaximo = 4000;
  VistaDeCronograma vista;
  const int muestras = std::max(1, c.Muestras());
  vista.pixelesPorMuestra = std::clamp((kAnchoMaximo - dibujo_cronograma::kAnchoDeNombres) / double(muestras),
                                       dibujo_cronograma::kZoomMinimo, 16.0);
  const int ancho = dibujo_cronograma::kAnchoDeNombres + static_cast<int>(muestras * vista.pixelesPorMuestra) + 8;
  return ImagenDeCronograma(c, vista, QSize(ancho, AltoDeCronograma(c)));
}

}  // namespace

int EjecutaCronograma(const OrdenDeCronograma& orden, std::ostream& errores) {
  if (orden.vcd.empty() && orden.csv.empty() && orden.png.empty()) {
    errores << "Indique dónde escribir el cronograma con --vcd, --csv o --png.\n";
    return 1;
  }
  // Nobody is at the screen: the boxes of the file reader go to the standard error.
  DialogosEnConsola consola;
  Dialogos* anteriores = InstalaDialogos(&consola);
  struct Restaura {
    Dialogos* d;
    ~Restaura() { InstalaDialogos(d); }
  } restaura{anteriores};

  Documento documento;
  ReiniciaMesa(documento.mesa);
  InicializaMesa(documento.mesa);
  if (!AbreCircuito(documento, orden.circuito, nullptr)) return 1;
  Mesa& mesa = documento.mesa;
  Cronograma& c = documento.cronograma;

  std::vector<PuertoDeTablero> puertos;
  for (const std::string& nombre : orden.senales) {
    const std::vector<PuertoDeTablero> llamados = PuertosLlamados(mesa, nombre);
    if (llamados.empty()) {
      errores << "El circuito no tiene ningún punto llamado «" << nombre << "».\n";
      return 1;
    }
    puertos.push_back(llamados.front());
  }
  if (orden.senales.empty()) puertos = LedsConectados(mesa);
  if (puertos.empty()) {
    errores << "El circuito no tiene leds conectados: elija las señales con --senal.\n";
    return 1;
  }
  if (static_cast<int>(puertos.size()) > Cronograma::kMaximoDeSenales) {
    errores << "El cronograma admite " << Cronograma::kMaximoDeSenales << " señales como mucho.\n";
    return 1;
  }
  for (const PuertoDeTablero& p : puertos) c.Anade(mesa, p);
  if (orden.agrupa) {
    std::vector<int> grupo(static_cast<size_t>(c.CuantasSenales()));
    for (size_t k = 0; k < grupo.size(); ++k) grupo[k] = static_cast<int>(k);
    if (!c.Agrupa(grupo)) {
      errores << "Para agrupar elija de " << Cronograma::kMinimoDelGrupo << " a " << Cronograma::kMaximoDelGrupo
              << " señales distintas.\n";
      return 1;
    }
  }

  if (ConmutaEncendido(mesa).rechazo != Rechazo::Ninguno || !mesa.bON) {
    errores << "El circuito no tiene fuente de alimentación que encender.\n";
    return 1;
  }
  c.Empieza(mesa);
  const auto* reloj = dynamic_cast<const TableroDeTemporizadores*>(mesa.reloj);
  if (orden.tics > 0 && (reloj == nullptr || !reloj->EstaVisible()))
    errores << "Aviso: el temporizador no está en la mesa; solo se registra el encendido.\n";
  for (int k = 0; k < orden.tics; ++k)
    if (Tic(mesa).asentamientos > 0) c.Registra(mesa, Causa::Reloj);
  ConmutaEncendido(mesa);
  c.Termina();

  bool bien = true;
  auto escribe = [&](const std::string& ruta, const std::string& contenido) {
    if (ruta.empty()) return;
    if (!EscribeArchivo(ruta, contenido)) {
      errores << "El cronograma no pudo ser almacenado en " << ruta << ".\n";
      bien = false;
    }
  };
  escribe(orden.vcd, EscribeVcd(c, "0.9.7"));
  escribe(orden.csv, EscribeCsv(c));
  if (!orden.png.empty()) escribe(orden.png, BytesPng(ImagenCompleta(c)));
  return bien ? 0 : 1;
}

namespace {

std::string Ruta(const QCommandLineParser& ordenes, const QCommandLineOption& opcion) {
  return ordenes.isSet(opcion) ? QFile::encodeName(ordenes.value(opcion)).toStdString() : std::string();
}

}  // namespace

int GrabaCronograma(const QCommandLineParser& ordenes, const OpcionesDeBrenvola& o,
                    const std::optional<std::string>& archivo) {
  bool numero = false;
  OrdenDeCronograma orden;
  orden.tics = ordenes.value(o.cronograma).toInt(&numero);
  if (!numero || orden.tics < 0 || orden.tics > 1000000) {
    std::cerr << "--cronograma espera un número de tics entre 0 y 1000000.\n";
    return 1;
  }
  if (!archivo) {
    std::cerr << "--cronograma necesita el archivo del circuito.\n";
    return 1;
  }
  orden.circuito = *archivo;
  for (const QString& s : ordenes.values(o.senal)) orden.senales.push_back(s.toStdString());
  orden.agrupa = ordenes.isSet(o.agrupa);
  orden.vcd = Ruta(ordenes, o.vcd);
  orden.csv = Ruta(ordenes, o.csv);
  orden.png = Ruta(ordenes, o.png);
  return EjecutaCronograma(orden, std::cerr);
}
