// The circuit file: exact text of what is written, what a load rebuilds, and
// refusals that keep the current circuit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "brenvola/app/archivos_de_circuito.h"
#include "brenvola/app/documento.h"
#include "brenvola/boards/tablero_de_temporizadores.h"
#include "brenvola/mesa/archivo_circuito.h"
#include "brenvola/mesa/mesa.h"
#include "plataforma/archivos.h"
#include "plataforma/dialogos_prueba.h"
#include "tests/circuito/montaje.h"

using namespace montaje;
namespace fs = std::filesystem;

namespace {

std::string LeeTexto(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

void EscribeTexto(const fs::path& ruta, const std::string& texto) {
  std::ofstream f(ruta, std::ios::binary);
  f << texto;
}

std::string TextoDeLaMesa(const Mesa& mesa) {
  std::ostringstream os;
  EscribeCircuito(mesa, os);
  return os.str();
}

class Archivo : public ::testing::Test {
 protected:
  Documento documento;
  Mesa& mesa = documento.mesa;
  void SetUp() override {
    ReiniciaMesa(mesa);
    InicializaMesa(mesa);
    documento.szFile.clear();
    carpeta = fs::temp_directory_path() / ("brenvola_archivo_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
  }
  void TearDown() override {
    ReiniciaMesa(mesa);
    documento.szFile.clear();
    fs::remove_all(carpeta);
  }

  // Opens `texto` as a file through the open dialog.
  bool Abre(const std::string& texto) {
    const fs::path ruta = carpeta / "entrada.txt";
    EscribeTexto(ruta, texto);
    dialogos.archivos.push_back(ruta.string());
    return RecuperaCircuito(documento, nullptr);
  }

  // Lays a wire as the window does: from the port centre under a to the one
  // under b, recorded in the wire collection and joined on the table.
  bool Tiende(Tablero& ta, int puertoA, Tablero& tb, int puertoB, Punto intermedio) {
    Puerto* a = ta.DireccionDePuerto(puertoA);
    Puerto* b = tb.DireccionDePuerto(puertoB);
    const Punto ca = Centro(ta, puertoA), cb = Centro(tb, puertoB);
    mesa.cables.CreaCable(ta.Identificador(), ca.x, ca.y);
    mesa.cables.EnMovimiento(intermedio.x, intermedio.y);
    if (!a->EstaLibre() || !b->EstaLibre() || !PuedeConectarPuertos(a, b)) {
      mesa.cables.BotonArriba(cb.x, cb.y);
      return false;
    }
    mesa.cables.Concluye(tb.Identificador(), cb.x, cb.y);
    ConectaPuertos(a, b);
    return true;
  }

  // The centre of a port, found by scanning its board for the point that hits it.
  static Punto Centro(Tablero& t, int puerto) {
    for (int y = t.EsquinaY(); y < t.EsquinaY() + t.Altura(); ++y)
      for (int x = t.EsquinaX(); x < t.EsquinaX() + t.Anchura(); ++x)
        if (t.PuertoEn(x, y) == t.DireccionDePuerto(puerto)) return {t.CentroX(), t.CentroY()};
    ADD_FAILURE() << "port " << puerto << " has no sensitive square";
    return {};
  }

  DialogosDePrueba dialogos;
  InstaladorDeDialogos instalado{dialogos};
  fs::path carpeta;
};

TEST_F(Archivo, UnCircuitoNuevoSeGuardaEnSieteLineas) {
  EXPECT_EQ(TextoDeLaMesa(mesa), LeeTexto(fs::path(CARPETA_DATOS) / "circuito_nuevo.txt"));
}

TEST_F(Archivo, GuardarComoEscribeElArchivoYPoneElTitulo) {
  const fs::path ruta = carpeta / "c.txt";
  dialogos.archivos.push_back(ruta.string());
  ASSERT_TRUE(GuardaCircuitoComo(documento, nullptr));
  EXPECT_EQ(documento.szFile, ruta.string());
  EXPECT_EQ(LeeTexto(ruta), LeeTexto(fs::path(CARPETA_DATOS) / "circuito_nuevo.txt"));
  ASSERT_EQ(dialogos.llamadas.size(), 1u);
  const PeticionDeArchivo& p = dialogos.llamadas[0].peticion;
  ASSERT_EQ(p.filtros.size(), 2u);
  EXPECT_EQ(p.filtros[0].descripcion, "Archivos conocidos (*.txt)");
  EXPECT_EQ(p.filtros[1].descripcion, "Todos los archivos (*.*)");
  EXPECT_EQ(p.extensionPorDefecto, "txt");
  EXPECT_TRUE(p.confirmarReemplazo);
}

TEST_F(Archivo, MensajesDeLasOperacionesFallidas) {
  struct Caso {
    const char* nombre;
    std::function<bool()> operacion;
    const char* titulo;
    const char* texto;
  };
  const Caso casos[] = {
      {"guardar_como_cancelado", [this] { return GuardaCircuitoComo(documento, nullptr); }, "Error de archivos",
       "El nuevo circuito no fue almacenado."},
      {"carpeta_inexistente",
       [this] {
         documento.szFile = (carpeta / "no_existe" / "c.txt").string();
         return GuardaCircuito(documento, nullptr);
       },
       "Error de archivos", "El archivo no puede               ser almacenado."},
      {"archivo_inexistente",
       [this] {
         dialogos.archivos.push_back((carpeta / "no_existe.txt").string());
         return RecuperaCircuito(documento, nullptr);
       },
       "Error de archivos", "Error en la lectura del archivo."},
      {"otra_version", [this] { return Abre("Version 0.9.6\n2\n"); }, "Versión de programa",
       "El programa solo abre archivos de la versión 0.9.7"},
      {"archivo_vacio", [this] { return Abre(""); }, "Versión de programa",
       "El programa solo abre archivos de la versión 0.9.7"},
  };
  for (const Caso& c : casos) {
    dialogos.llamadas.clear();
    EXPECT_FALSE(c.operacion()) << c.nombre;
    ASSERT_FALSE(dialogos.llamadas.empty()) << c.nombre;
    const auto& m = dialogos.llamadas.back();
    EXPECT_EQ(m.tipo, DialogosDePrueba::Tipo::Mensaje) << c.nombre;
    EXPECT_EQ(m.titulo, c.titulo) << c.nombre;
    EXPECT_EQ(m.texto, c.texto) << c.nombre;
    EXPECT_EQ(m.icono, Icono::Aviso) << c.nombre;
    EXPECT_EQ(m.botones, Botones::Aceptar) << c.nombre;
  }
}

TEST_F(Archivo, AbrirCanceladoNoDiceNada) {
  EXPECT_FALSE(RecuperaCircuito(documento, nullptr));
  ASSERT_EQ(dialogos.llamadas.size(), 1u);
  EXPECT_EQ(dialogos.llamadas[0].tipo, DialogosDePrueba::Tipo::Abrir);
  EXPECT_EQ(dialogos.llamadas[0].peticion.filtros[0].descripcion, "Archivos de circuitos (*.txt)");
}

TEST_F(Archivo, LaPrimeraPalabraNoSeMiraYElRelojVisibleSeMuestra) {
  ASSERT_TRUE(Abre("Cualquiera 0.9.7\n2\n 4 10 175 77 128 0 1\n 5 300 500 206 81 2 2\n 1\n0\n0\n"));
  auto* reloj = dynamic_cast<TableroDeTemporizadores*>(mesa.reloj);
  ASSERT_NE(reloj, nullptr);
  EXPECT_TRUE(reloj->EstaVisible());
  EXPECT_EQ(reloj->EsquinaX(), 300);
  EXPECT_EQ(reloj->EsquinaY(), 500);
  EXPECT_EQ(mesa.fuentedc, mesa.tablero[0].get());
  EXPECT_EQ(documento.szFile, (carpeta / "entrada.txt").string());
}

TEST_F(Archivo, ElSiguienteTableroTomaElMayorIdentificadorMasUno) {
  ASSERT_TRUE(
      Abre("Version 0.9.7\n4\n 4 10 175 77 128 0 1\n 5 80 400 206 81 2 2\n"
           " 0 200 100 877 276 8 7\n 3 300 500 203 58 140 4\n 0\n0\n0\n"));
  ASSERT_EQ(mesa.tablero.size(), 4u);
  // Boards are numbered afresh in file order, whatever base node the file says.
  EXPECT_EQ(mesa.tablero[2]->NodoBase(), 8);
  EXPECT_EQ(mesa.tablero[3]->NodoBase(), 140);
  EXPECT_EQ(mesa.tablero[3]->Anchura(), 203);
  Tablero* nuevo = ColocaTablero(mesa, kProtoboard);
  ASSERT_NE(nuevo, nullptr);
  EXPECT_EQ(nuevo->Identificador(), 8);
}

// A file that is not sound is refused with a message, and the circuit on the
// table, the file name and everything else stay as they were.
TEST_F(Archivo, UnArchivoDanadoSeRechazaYSeConservaElCircuito) {
  const std::string cabecera = "Version 0.9.7\n";
  const std::string fijos = " 4 10 175 77 128 0 1\n 5 80 400 206 81 2 2\n";
  const struct {
    const char* nombre;
    std::string texto;
  } casos[] = {
      {"solo_cabecera", cabecera},
      {"truncado_en_un_tablero", cabecera + "2\n 4 10 175 77 128 0 1\n 5 80 400\n"},
      {"letras_en_un_numero", cabecera + "2\n 4 10 175 77 128 0 1\n 5 80 cuatro 206 81 2 2\n 0\n0\n0\n"},
      {"numero_con_letras", cabecera + "2\n 4 10 175 77 128 0 1\n 5 80 400x 206 81 2 2\n 0\n0\n0\n"},
      {"cuenta_negativa", cabecera + "-2\n" + fijos + " 0\n0\n0\n"},
      {"cuenta_enorme", cabecera + "2000000000\n" + fijos + " 0\n0\n0\n"},
      {"cuenta_mayor_que_el_archivo", cabecera + "3\n" + fijos + " 0\n0\n0\n"},
      {"cables_de_mas", cabecera + "2\n" + fijos + " 0\n5\n 255 5 1 2 3 4 5 6 7 8 9 10 11 12 0 1 0 2\n0\n"},
      {"tipo_desconocido", cabecera + "3\n" + fijos + " 7 0 0 10 10 0 3\n 0\n0\n0\n"},
      {"sin_fuente", cabecera + "1\n 5 80 400 206 81 2 2\n 0\n0\n0\n"},
      {"dos_relojes", cabecera + "3\n" + fijos + " 5 80 400 206 81 2 3\n 0\n0\n0\n"},
      {"coordenada_absurda", cabecera + "2\n 4 10 175 77 128 0 1\n 5 2147483647 400 206 81 2 2\n 0\n0\n0\n"},
      {"falta_la_cuenta_de_chips", cabecera + "2\n" + fijos + " 0\n0\n"},
      {"chip_incompleto", cabecera + "2\n" + fijos + " 0\n0\n1\n 7000 1 14 20 50\n"},
      {"basura_binaria", cabecera + std::string("\x01\xff\x00\x7f", 4) + "\n"},
  };
  // A circuit of the user's on the table: a breadboard and a new name.
  Tablero* p = ColocaTablero(mesa, kProtoboard);
  ASSERT_NE(p, nullptr);
  documento.szFile = "mio.txt";
  const std::string antes = TextoDeLaMesa(mesa);
  for (const auto& c : casos) {
    dialogos.llamadas.clear();
    EXPECT_FALSE(Abre(c.texto)) << c.nombre;
    ASSERT_FALSE(dialogos.llamadas.empty()) << c.nombre;
    EXPECT_EQ(dialogos.llamadas.back().titulo, "Error de archivos") << c.nombre;
    EXPECT_EQ(dialogos.llamadas.back().icono, Icono::Aviso) << c.nombre;
    EXPECT_EQ(TextoDeLaMesa(mesa), antes) << c.nombre;
    EXPECT_EQ(mesa.tablero[2].get(), p) << c.nombre;
    EXPECT_EQ(documento.szFile, "mio.txt") << c.nombre;
  }
}

TEST_F(Archivo, LosMarcadoresDelCableNoImportan) {
  const std::string base =
      "Version 0.9.7\n3\n 4 10 175 77 128 0 1\n 5 80 400 206 81 2 2\n 0 200 100 877 276 8 3\n 0\n1\n";
  // Supply positive terminal to the breadboard's upper rail, with odd placeholders.
  Tablero& fuente = *mesa.fuentedc;
  const Punto a = Centro(fuente, 0);
  std::ostringstream cable;
  cable << " 255 5 " << a.x << ' ' << a.y << ' ' << a.x << ' ' << a.y << " 253 114 253 114 253 114 253 114 ";
  ASSERT_TRUE(Abre(base + cable.str() + "0 1 0 3\n0\n"));
  const std::string conCeros = TextoDeLaMesa(mesa);
  const Puerto* riel = mesa.tablero[2]->DireccionDePuerto(RielSuperior(0, 0));
  EXPECT_EQ(riel->Tipo(), 'V');
  ASSERT_TRUE(Abre(base + cable.str() + "17 1 -4 3\n0\n"));
  EXPECT_EQ(TextoDeLaMesa(mesa), conCeros);
  EXPECT_EQ(mesa.tablero[2]->DireccionDePuerto(RielSuperior(0, 0))->Tipo(), 'V');
}

// A hand-edited file may repeat a wire (a loop) or end two wires in one hole
// (a one-sided connection): those wires are drawn but never connected.
TEST_F(Archivo, LosCablesQueCerrarianUnBucleNoSeConectan) {
  Protoboard& p = NuevaProtoboard(mesa, 200, 100);
  ASSERT_TRUE(Tiende(p, Arriba(0, 0), p, Arriba(5, 0), {0, 0}));
  ASSERT_TRUE(Tiende(p, Arriba(5, 1), p, Arriba(9, 0), {0, 0}));
  std::string texto = TextoDeLaMesa(mesa);
  // Duplicate both wire records: the first copy closes a loop, the second
  // ends in holes that are already taken.
  std::istringstream in(texto);
  std::vector<std::string> lineas;
  for (std::string l; std::getline(in, l);) lineas.push_back(l);
  const size_t iCuenta = 2 + 3 + 1;  // header, count, three boards, clock
  ASSERT_EQ(lineas[iCuenta], "2");
  lineas[iCuenta] = "5";
  // A fifth wire between two free holes of nets the first two already join.
  const Punto b1 = Centro(p, Arriba(0, 1)), b10 = Centro(p, Arriba(9, 1));
  std::ostringstream bucle;
  bucle << " 0 5 " << b1.x << ' ' << b1.y << ' ' << b1.x << ' ' << b1.y << ' ' << b1.x << ' ' << b1.y << ' ' << b10.x
        << ' ' << b10.y << ' ' << b10.x << ' ' << b10.y << ' ' << b10.x << ' ' << b10.y << " 0 3 0 3";
  lineas.insert(lineas.begin() + iCuenta + 3, {lineas[iCuenta + 1], lineas[iCuenta + 2], bucle.str()});
  std::string editado;
  for (const auto& l : lineas) editado += l + "\n";

  ASSERT_TRUE(Abre(editado));
  EXPECT_EQ(mesa.cables.lista.size(), 5u);
  Tablero& q = *mesa.tablero[2];
  EXPECT_TRUE(q.DireccionDePuerto(Arriba(0, 1))->EstaLibre());
  EXPECT_TRUE(q.DireccionDePuerto(Arriba(9, 1))->EstaLibre());
  // Columns 1, 6 and 10 form one net through the first two wires only.
  EXPECT_EQ(q.DireccionDePuerto(Arriba(0, 0))->Nodo(), q.DireccionDePuerto(Arriba(9, 3))->Nodo());
  EXPECT_EQ(q.DireccionDePuerto(Arriba(0, 0))->OtroPuerto(), q.DireccionDePuerto(Arriba(5, 0)));
  EXPECT_EQ(q.DireccionDePuerto(Arriba(5, 0))->OtroPuerto(), q.DireccionDePuerto(Arriba(0, 0)));
  EXPECT_EQ(q.DireccionDePuerto(Arriba(9, 0))->OtroPuerto(), q.DireccionDePuerto(Arriba(5, 1)));
  // Spreading a level still ends (no loop) and reaches the whole net.
  q.DireccionDePuerto(Arriba(0, 2))->Estado('1');
  EXPECT_EQ(q.DireccionDePuerto(Arriba(9, 4))->Estado(), '1');
}

// Save, load and save again: the same text, chips back in their holes and the
// circuit simulating as before.
TEST_F(Archivo, IdaYVueltaConCablesYChips) {
  Protoboard& p = NuevaProtoboard(mesa, 200, 100);
  Tablero& fuente = *mesa.fuentedc;
  ASSERT_TRUE(Tiende(fuente, 0, p, RielSuperior(0, 0), {150, 30}));  // L
  ASSERT_TRUE(Tiende(fuente, 4, p, RielSuperior(1, 59), {20, 40}));  // L the other way
  const int inversor = Enchufa(mesa, 7004, p, 3);
  ASSERT_GE(inversor, 0);
  Componente& chip = mesa.componentes[inversor];
  // Supply pins to the rails, and input 1 to the positive rail.
  ASSERT_TRUE(Tiende(p, JuntoAPin(chip, 14)->Indice(), p, RielSuperior(0, 10), {0, 0}));
  ASSERT_TRUE(Tiende(p, JuntoAPin(chip, 7)->Indice(), p, RielSuperior(1, 20), {0, 0}));
  ASSERT_TRUE(Tiende(p, JuntoAPin(chip, 1)->Indice(), p, RielSuperior(0, 30), {0, 0}));
  // A reshaped wire: drag its middle leg sideways.
  ASSERT_TRUE(Tiende(p, Arriba(40, 0), p, Abajo(50, 4), {400, 400}));
  const Cable& ultimo = mesa.cables.lista.back();
  const Punto medio{(ultimo.P(2).x + ultimo.P(3).x) / 2, (ultimo.P(2).y + ultimo.P(3).y) / 2};
  if (mesa.cables.ParaModificar(medio.x, medio.y)) {
    mesa.cables.EnMovimiento(medio.x + 30, medio.y + 30);
    mesa.cables.BotonArriba(0, 0);
  }
  // One board of every other kind, wired in straight and bent routes.
  Tablero* interruptores = ColocaTablero(mesa, kInterruptores);
  Tablero* pulsadores = ColocaTablero(mesa, kPulsadores);
  Tablero* leds = ColocaTablero(mesa, kLeds);
  Tablero* display = ColocaTablero(mesa, kSieteSegmentos);
  Tablero* pla = ColocaTablero(mesa, kPLA);
  ASSERT_NE(pla, nullptr);
  pla->UbicaEn(1300, 800);
  interruptores->UbicaEn(300, 500);
  pulsadores->UbicaEn(600, 500);
  leds->UbicaEn(900, 500);
  display->UbicaEn(1200, 500);
  ASSERT_TRUE(Tiende(*interruptores, 0, p, Arriba(20, 0), {300, 100}));
  ASSERT_TRUE(Tiende(*pulsadores, 3, p, Arriba(22, 0), {300, 100}));
  ASSERT_TRUE(Tiende(*leds, 0, p, Abajo(4, 4), {800, 600}));
  ASSERT_TRUE(Tiende(*display, 32, *interruptores, 1, {0, 0}));
  mesa.componentes.Nuevo(7008);  // a loose chip
  auto* reloj = dynamic_cast<TableroDeTemporizadores*>(mesa.reloj);
  reloj->Muestra();

  const std::string primero = TextoDeLaMesa(mesa);
  const fs::path ruta = carpeta / "circuito.txt";
  documento.szFile = ruta.string();
  ASSERT_TRUE(GuardaCircuito(documento, nullptr));
  ReiniciaMesa(mesa);
  InicializaMesa(mesa);
  dialogos.archivos.push_back(ruta.string());
  ASSERT_TRUE(RecuperaCircuito(documento, nullptr));
  EXPECT_EQ(TextoDeLaMesa(mesa), primero);

  ASSERT_EQ(mesa.componentes.Cuantos(), 2);
  ASSERT_EQ(mesa.tablero.size(), 8u);
  EXPECT_EQ(mesa.tablero[7]->Tipo(), kPLA);
  EXPECT_EQ(mesa.tablero[7]->EsquinaX(), 1300);
  EXPECT_EQ(mesa.tablero[6]->Tipo(), kSieteSegmentos);
  EXPECT_EQ(mesa.tablero[6]->Anchura(), 449);
  const Componente& vuelto = mesa.componentes[0];
  EXPECT_TRUE(vuelto.EstaInsertado());
  EXPECT_FALSE(mesa.componentes[1].EstaInsertado());
  Tablero& q = *mesa.tablero[2];
  EXPECT_EQ(vuelto.DireccionDeCasilla(14), q.DireccionDePuerto(Arriba(3, 4)));
  EXPECT_EQ(vuelto.DireccionDeCasilla(1), q.DireccionDePuerto(Abajo(3, 0)));
  // Output pin 2 (row F, column 5) marks its whole column "S".
  for (int fila = 0; fila < 5; ++fila) EXPECT_EQ(q.DireccionDePuerto(Abajo(4, fila))->TipoOriginal(), 'S');

  // It simulates: power on, the inverter's input is high, so output 2 is low
  // and output 4 (input 3 floating, read high) is low too.
  ConmutaEncendido(mesa);
  EXPECT_EQ(vuelto.Estado(2), '0');
  EXPECT_EQ(q.DireccionDePuerto(Abajo(4, 3))->Estado(), '0');
}

TEST(EscribeArchivo, ReemplazaSoloCuandoTodoSeEscribio) {
  const fs::path carpeta = fs::temp_directory_path() / ("brenvola_seguro_" + std::to_string(::getpid()));
  fs::create_directories(carpeta);
  const fs::path ruta = carpeta / "c.txt";
  ASSERT_TRUE(EscribeArchivo(ruta.string(), "uno\n"));
  ASSERT_TRUE(EscribeArchivo(ruta.string(), "dos\n"));
  EXPECT_EQ(LeeTexto(ruta), "dos\n");
  // The target is a folder that cannot be replaced: the write fails and no
  // temporary file is left behind.
  fs::create_directories(carpeta / "carpeta.txt" / "dentro");
  EXPECT_FALSE(EscribeArchivo((carpeta / "carpeta.txt").string(), "tres\n"));
  // A path through a file is not a folder.
  EXPECT_FALSE(EscribeArchivo((ruta / "x.txt").string(), "cuatro\n"));
  EXPECT_EQ(LeeTexto(ruta), "dos\n");
  size_t archivos = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(carpeta)) ++archivos;
  EXPECT_EQ(archivos, 2u);  // c.txt and the folder
  fs::remove_all(carpeta);
}

}  // namespace
