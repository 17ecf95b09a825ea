/*
 * Reads, writes and rebuilds the circuit file. LeeCircuito splits the text into
 * whitespace-separated tokens with Lector and checks every count and field into a separate
 * CircuitoLeido, so the table is not touched until the whole file has passed. EscribeCircuito
 * writes the same token layout through the three record writers. ConstruyeCircuito then empties
 * the Mesa and replays the boards, wires and chips through the ordinary table operations, so a
 * file is rebuilt the way hand edits would be.
 */
#include "brenvola/mesa/archivo_circuito.h"

#include <charconv>
#include <cstdint>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <string_view>

#include "brenvola/boards/tablero_de_temporizadores.h"
#include "brenvola/mesa/clases_de_tablero.h"
#include "brenvola/mesa/mesa.h"
#include "brenvola/mesa/operaciones.h"


namespace {

// The second header word must equal this exactly, and the writer emits the same string.
constexpr const char* kVersion = "0.9.7";

// Coordinates, sizes and identifiers far outside the 2000 x 1500 table are
// refused, so that no later sum can overflow.
constexpr long long kLimite = 1000000;

// Tokens per record, used by Cuenta. A wire has 18: colour, width, six points of two coordinates
// each, and two placeholder and board-identifier pairs.
constexpr int kCamposDeTablero = 7;
constexpr int kCamposDeCable = 18;
constexpr int kCamposDeChip = 10;

// Reads the tokens of a text one by one, as numbers.
class Lector {
 public:
  // `desde` is the byte offset just past the header.
  Lector(std::string_view texto, std::size_t desde) : texto_(texto), pos_(desde) {}

  // The next token as a whole number within [minimo, maximo].
  bool Numero(long long minimo, long long maximo, long long& valor) {
    std::string_view t;
    if (!Siguiente(t)) return false;
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    const char* fin = t.data() + t.size();
    auto [p, ec] = std::from_chars(t.data(), fin, valor);
    return ec == std::errc() && p == fin && valor >= minimo && valor <= maximo;
  }
  // The value is narrowed only after the range check, and each caller widens the range for fields
  // that need it.
  bool Entero(int& valor, long long minimo = -kLimite, long long maximo = kLimite) {
    long long v = 0;
    if (!Numero(minimo, maximo, v)) return false;
    valor = static_cast<int>(v);
    return true;
  }
  // A count of records of `campos` tokens each: never more than the tokens left.
  bool Cuenta(int campos, std::size_t& n) {
    long long v = 0;
    if (!Numero(0, kLimite, v)) return false;
    n = static_cast<std::size_t>(v);
    return n * static_cast<std::size_t>(campos) <= TokensRestantes();
  }

 private:
  // These are the same characters isspace treats as blank in the C locale.
  static bool Blanco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
  // Returns false at the end of the text, and every field reader then fails.
  bool Siguiente(std::string_view& t) {
    while (pos_ < texto_.size() && Blanco(texto_[pos_])) ++pos_;
    if (pos_ >= texto_.size()) return false;
    const std::size_t inicio = pos_;
    while (pos_ < texto_.size() && !Blanco(texto_[pos_])) ++pos_;
    t = texto_.substr(inicio, pos_ - inicio);
    return true;
  }
  // Counts the runs of non-blank characters from the current position. It rescans the rest of the
  // text, and a file calls it only three times.
  std::size_t TokensRestantes() const {
    std::size_t n = 0;
    bool dentro = false;
    for (std::size_t i = pos_; i < texto_.size(); ++i) {
      const bool b = Blanco(texto_[i]);
      if (!b && !dentro) ++n;
      dentro = !b;
    }
    return n;
  }

  std::string_view texto_;
  std::size_t pos_;
};

bool TipoConocido(int tipo) { return ClaseDe(tipo) != nullptr; }

// Stops at the first field that fails. The kind is checked right after it is read. Width, height
// and identifier may not be negative, and the base node takes any int because reading ignores it.
bool LeeTablero(Lector& l, RegistroDeTablero& r) {
  return l.Entero(r.tipo) && TipoConocido(r.tipo) && l.Entero(r.x) && l.Entero(r.y) && l.Entero(r.anchura, 0) &&
         l.Entero(r.altura, 0) && l.Entero(r.nodoBase, INT32_MIN, INT32_MAX) && l.Entero(r.identificador, 0);
}

// Colour and width are stored only after every field has parsed. The colour is read as long long
// so that the whole unsigned 32-bit range fits.
bool LeeCable(Lector& l, Cable& c) {
  long long color = 0;
  int anchura = 0, relleno = 0, a = 0, b = 0;
  if (!l.Numero(0, UINT32_MAX, color) || !l.Entero(anchura, 1, 100)) return false;
  for (int i = 0; i < 6; ++i)
    if (!l.Entero(c.P(i).x) || !l.Entero(c.P(i).y)) return false;
  // Each board identifier is preceded by a placeholder that is read and dropped.
  if (!l.Entero(relleno, INT32_MIN, INT32_MAX) || !l.Entero(a, INT32_MIN, INT32_MAX) ||
      !l.Entero(relleno, INT32_MIN, INT32_MAX) || !l.Entero(b, INT32_MIN, INT32_MAX))
    return false;
  c.Color(static_cast<Color>(color));
  c.Anchura(anchura);
  c.Tableros(a, b);
  return true;
}

// The label must be 0 or 1 and the pin count between 0 and 62. Nothing is stored in the chip until
// all ten fields have parsed.
bool LeeChip(Lector& l, Componente& c) {
  int codigo = 0, etiqueta = 0, pines = 0, protoboard = 0;
  Punto u, d, centro;
  if (!l.Entero(codigo, INT32_MIN, INT32_MAX) || !l.Entero(etiqueta, 0, 1) || !l.Entero(pines, 0, 62) ||
      !l.Entero(u.x) || !l.Entero(u.y) || !l.Entero(d.x) || !l.Entero(d.y) || !l.Entero(centro.x) ||
      !l.Entero(centro.y) || !l.Entero(protoboard, INT32_MIN, INT32_MAX))
    return false;
  c.Codigo(codigo);
  c.Etiqueta(etiqueta != 0);
  c.NumeroDePines(pines);
  c.UbicaEn(u);
  c.Desplazamiento(d);
  c.CentroDeCasilla(centro);
  c.NumeroDeProtoboard(protoboard);
  return true;
}

}  // namespace

// Each field is preceded by a space, in the order LeeTablero reads them.
std::ostream& operator<<(std::ostream& os, const Tablero& t) {
  // The board's own base node is not public on every kind; NodoBase() reads it.
  return os << ' ' << t.Tipo() << ' ' << t.EsquinaX() << ' ' << t.EsquinaY() << ' ' << t.Anchura() << ' ' << t.Altura()
            << ' ' << t.NodoBase() << ' ' << t.Identificador();
}

// The two zeros fill the placeholder slots that LeeCable reads and drops.
std::ostream& operator<<(std::ostream& os, const Cable& c) {
  os << ' ' << static_cast<std::uint32_t>(c.ColorDeCable()) << ' ' << c.AnchuraDeCable();
  for (int i = 0; i < 6; ++i) os << ' ' << c.P(i).x << ' ' << c.P(i).y;
  return os << " 0 " << c.TableroA() << " 0 " << c.TableroB();
}

// The fields follow the order LeeChip reads them in.
std::ostream& operator<<(std::ostream& os, const Componente& c) {
  return os << ' ' << c.Codigo() << ' ' << (c.Etiqueta() ? 1 : 0) << ' ' << c.NumeroDePines() << ' ' << c.Ubicacion().x
            << ' ' << c.Ubicacion().y << ' ' << c.Desplazamiento().x << ' ' << c.Desplazamiento().y << ' '
            << c.CentroDeCasilla().x << ' ' << c.CentroDeCasilla().y << ' ' << c.NumeroDeProtoboard();
}

// setw caps each header word at 63 characters. tellg gives the offset after the version word; it
// returns -1 when the stream can no longer report a position, and that case is treated as damage.
ResultadoDeLectura LeeCircuito(const std::string& texto, CircuitoLeido& circuito) {
  // The header: two words of at most 63 characters; only the second counts.
  std::istringstream cabecera(texto);
  std::string primera, version;
  cabecera >> std::setw(63) >> primera >> std::setw(63) >> version;
  if (version != kVersion) return ResultadoDeLectura::VersionIncorrecta;
  const std::streamoff desde = cabecera.tellg();
  if (desde < 0) return ResultadoDeLectura::Danado;

  // Reading goes into a local copy, so `circuito` is replaced only on success.
  CircuitoLeido leido;
  Lector l(texto, static_cast<std::size_t>(desde));
  std::size_t n = 0;
  if (!l.Cuenta(kCamposDeTablero, n)) return ResultadoDeLectura::Danado;
  int fuentes = 0, relojes = 0;
  leido.tableros.resize(n);
  for (RegistroDeTablero& r : leido.tableros) {
    if (!LeeTablero(l, r)) return ResultadoDeLectura::Danado;
    fuentes += r.tipo == kFuenteDC;
    relojes += r.tipo == kTemporizadores;
  }
  // A file with no supply board, or with two clock boards, is refused here.
  if (fuentes != 1 || relojes != 1) return ResultadoDeLectura::Danado;

  int reloj = 0;
  // Any nonzero value marks the clock board as visible.
  if (!l.Entero(reloj, INT32_MIN, INT32_MAX)) return ResultadoDeLectura::Danado;
  leido.relojVisible = reloj != 0;

  if (!l.Cuenta(kCamposDeCable, n)) return ResultadoDeLectura::Danado;
  leido.cables.resize(n);
  for (Cable& c : leido.cables)
    if (!LeeCable(l, c)) return ResultadoDeLectura::Danado;

  if (!l.Cuenta(kCamposDeChip, n)) return ResultadoDeLectura::Danado;
  leido.componentes.resize(n);
  for (Componente& c : leido.componentes)
    if (!LeeChip(l, c)) return ResultadoDeLectura::Danado;

  circuito = std::move(leido);
  return ResultadoDeLectura::Correcto;
}

// Writes the counts and the records in the order LeeCircuito expects. The clock line is 0 when
// mesa.reloj is not a timer board.
void EscribeCircuito(const Mesa& mesa, std::ostream& os) {
  os << "Version " << kVersion << std::endl;
  os << mesa.tablero.size() << std::endl;
  for (const auto& t : mesa.tablero) os << *t << '\n';
  const auto* reloj = dynamic_cast<const TableroDeTemporizadores*>(mesa.reloj);
  os << ' ' << (reloj != nullptr && reloj->EstaVisible() ? 1 : 0) << std::endl;
  os << mesa.cables.lista.size() << std::endl;
  for (const Cable& c : mesa.cables.lista) os << c << '\n';
  os << mesa.componentes.Cuantos() << std::endl;
  for (const Componente& c : mesa.componentes) os << c << '\n';
}

// Node numbering and the identifier counter start again. nIdentificador ends as the highest
// identifier read, so new boards get identifiers above it.
void ConstruyeCircuito(Mesa& mesa, const CircuitoLeido& circuito) {
  LimpiaMesa(mesa);
  mesa.nodoBase = 0;
  mesa.nIdentificador = 0;
  mesa.fuentedc = nullptr;
  mesa.reloj = nullptr;
  mesa.bON = false;

  for (const RegistroDeTablero& r : circuito.tableros) {
    if (r.identificador > mesa.nIdentificador) mesa.nIdentificador = r.identificador;
    std::unique_ptr<Tablero> t = CreaTablero(r.tipo);
    if (t == nullptr) continue;  // a kind this build lacks; LeeCircuito lets only known kinds through
    if (r.tipo == kFuenteDC) mesa.fuentedc = t.get();
    if (r.tipo == kTemporizadores) mesa.reloj = t.get();
    // Each board takes the running base node, which then advances by what its kind reserves. If
    // the first board reserves k nodes, the second starts at k.
    t->Define(r.x, r.y, r.anchura, r.altura, mesa.nodoBase, r.identificador);
    mesa.nodoBase += NodosReservados(r.tipo);
    AsignaImagenes(*t);
    mesa.tablero.push_back(std::move(t));
  }
  // dynamic_cast of a null pointer gives null, so a table without a clock board skips this.
  if (auto* reloj = dynamic_cast<TableroDeTemporizadores*>(mesa.reloj)) {
    if (circuito.relojVisible)
      reloj->Muestra();
    else
      reloj->Oculta();
  }

  // Only two free ports that may be joined are connected: a hand-edited file
  // must not close a loop or leave a one-sided connection. A wire refused so
  // is kept as drawn, joining nothing.
  for (const Cable& c : circuito.cables)
    if (TiendeCable(mesa, BuscaPuerto(mesa, c.P(0)).puerto, BuscaPuerto(mesa, c.P(5)).puerto, c) != Rechazo::Ninguno)
      mesa.cables.lista.push_back(c);

  // Every chip is added before any is plugged in. Recarga runs once, after all the chips are
  // added.
  for (const Componente& c : circuito.componentes) mesa.componentes.Agrega(c);
  mesa.componentes.Recarga();
  // A chip that does not fit stays loose where the file put it; its board
  // number stays as read.
  for (Componente& chip : mesa.componentes) {
    // The Encaje converts to true only when the chip fits. Its holes are taken with
    // OcupaComponente before the chip is marked as inserted.
    if (const Encaje e = PuedeInsertarComponente(mesa, chip)) {
      OcupaComponente(mesa, chip, e);
      chip.Inserta();
    }
  }
}
