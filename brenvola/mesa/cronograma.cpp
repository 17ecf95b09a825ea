/*
 * Keeps the timing diagram's signals and samples and writes them out as CSV or value change dump
 * text. A signal is stored as a board identifier and a port index, so each sample finds its board
 * again through TableroConIdentificador and reads the net through NivelDePuerto; a board that is
 * gone reads as SinExcitar. Each sample packs one 4-bit Nivel per signal into a 64-bit word, so
 * removing or swapping a signal must also shift or swap that field in every sample kept. Samples
 * fill a vector up to kMaximoDeMuestras and then wrap as a ring whose oldest entry is at inicio_.
 * Registra records nothing until Empieza has run.
 */
#include "brenvola/mesa/cronograma.h"

#include <algorithm>

#include "brenvola/boards/geometrias.h"
#include "brenvola/boards/tablero_de_controles.h"
#include "brenvola/mesa/asentamiento.h"
#include "brenvola/mesa/clases_de_tablero.h"
#include "brenvola/mesa/mesa.h"
#include "brenvola/mesa/operaciones.h"
#include "brenvola/mesa/redes_en_mesa.h"

namespace {

// A linear search by identifier; nullptr when no board has it, which NivelDePuerto reads as
// SinExcitar.
Tablero* TableroConIdentificador(const Mesa& mesa, int id) {
  for (const auto& t : mesa.tablero)
    if (t->Identificador() == id) return t.get();
  return nullptr;
}

// Only space, tab, CR and LF are trimmed, and only at the ends; an all-blank string becomes empty.
std::string Recorta(std::string_view s) {
  const auto blanco = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blanco(s.front())) s.remove_prefix(1);
  while (!s.empty() && blanco(s.back())) s.remove_suffix(1);
  return std::string(s);
}

}  // namespace

// ---- Signals ----

Alta Cronograma::Anade(const Mesa& mesa, PuertoDeTablero p) { return Anade(mesa, p, NombrePorDefecto(mesa, p)); }

// The checks run in this order, so a port that is already a signal reports YaEsta even when the
// diagram is full. Sixteen 4-bit fields fill the 64-bit sample word exactly. A blank name becomes
// "Señal N" with N one more than the current count: with 3 signals it is "Señal 4".
Alta Cronograma::Anade(const Mesa&, PuertoDeTablero p, std::string nombre) {
  if (p.tablero == nullptr || p.puerto < 0 || p.puerto >= p.tablero->NumeroDePuertos()) return Alta::SinPuerto;
  for (const Senal& s : senales_)
    if (s.tablero == p.tablero->Identificador() && s.puerto == p.puerto) return Alta::YaEsta;
  if (CuantasSenales() >= kMaximoDeSenales) return Alta::Completo;
  nombre = Recorta(nombre);
  if (nombre.empty()) nombre = "Señal " + std::to_string(CuantasSenales() + 1);
  // The new signal's field is zero (no data) in every sample already taken.
  senales_.push_back({std::move(nombre), p.tablero->Identificador(), p.puerto});
  return Alta::Anadida;
}

bool Cronograma::Quita(int k) {
  if (k < 0 || k >= CuantasSenales()) return false;
  senales_.erase(senales_.begin() + k);
  // Each sample loses field k; the fields above it move down one place.
  const int d = 4 * k;
  const std::uint64_t abajo = d == 0 ? 0 : (std::uint64_t{1} << d) - 1;
  for (Muestra& m : muestras_) {
    // For k = 15, d + 4 is 64, and a shift by 64 is undefined for a 64-bit value, so nothing is
    // kept from above.
    const std::uint64_t arriba = d + 4 >= 64 ? 0 : m.niveles >> (d + 4);
    m.niveles = (m.niveles & abajo) | (arriba << d);
  }
  // Group entries above k move down one and k itself is dropped; a group left with fewer than
  // kMinimoDelGrupo members ends, so {0, 1} without signal 0 becomes empty.
  std::vector<int> grupo;
  for (int g : grupo_)
    if (g != k) grupo.push_back(g > k ? g - 1 : g);
  grupo_ = grupo.size() >= static_cast<size_t>(kMinimoDelGrupo) ? std::move(grupo) : std::vector<int>{};
  return true;
}

// No range check here: Sube and Baja check first. The group entries are swapped too, so the group
// keeps reading the same signals in the same order of significance.
void Cronograma::Intercambia(int a, int b) {
  std::swap(senales_[static_cast<size_t>(a)], senales_[static_cast<size_t>(b)]);
  for (Muestra& m : muestras_) {
    const Nivel na = m.De(a);
    m.Pon(a, m.De(b));
    m.Pon(b, na);
  }
  for (int& g : grupo_) g = g == a ? b : g == b ? a : g;
}

bool Cronograma::Sube(int k) {
  if (k <= 0 || k >= CuantasSenales()) return false;
  Intercambia(k - 1, k);
  return true;
}

bool Cronograma::Baja(int k) {
  if (k < 0 || k + 1 >= CuantasSenales()) return false;
  Intercambia(k, k + 1);
  return true;
}

bool Cronograma::Renombra(int k, std::string_view nombre) {
  std::string limpio = Recorta(nombre);
  if (k < 0 || k >= CuantasSenales() || limpio.empty()) return false;
  senales_[static_cast<size_t>(k)].nombre = std::move(limpio);
  return true;
}

// ---- Grouping ----

bool Cronograma::Agrupa(std::vector<int> senales) {
  if (senales.empty()) {
    grupo_.clear();
    return true;
  }
  const int n = static_cast<int>(senales.size());
  if (n < kMinimoDelGrupo || n > kMaximoDelGrupo) return false;
  // The sorted copy only checks for duplicates and the index range. The stored list keeps the
  // caller's order, because that order sets the bits' significance: {2, 0} makes signal 2 the high
  // bit.
  std::vector<int> ordenadas = senales;
  std::sort(ordenadas.begin(), ordenadas.end());
  if (std::adjacent_find(ordenadas.begin(), ordenadas.end()) != ordenadas.end()) return false;
  if (ordenadas.front() < 0 || ordenadas.back() >= CuantasSenales()) return false;
  grupo_ = std::move(senales);
  return true;
}

std::optional<unsigned> Cronograma::ValorDelGrupo(int i) const {
  if (grupo_.empty() || i < 0 || i >= Muestras()) return std::nullopt;
  const Muestra& m = (*this)[i];
  unsigned valor = 0;
  // The first entry ends up as the most significant bit: group {3, 1} with signal 3 Alto and
  // signal 1 Bajo gives binary 10, which is 2. Any SinDato, SinExcitar or Oscila level gives no
  // value, and 8 members give at most 255.
  for (int g : grupo_) {
    const Nivel n = m.De(g);
    if (n != Nivel::Bajo && n != Nivel::Alto) return std::nullopt;
    valor = (valor << 1) | (n == Nivel::Alto ? 1u : 0u);
  }
  return valor;
}

// ---- Recording ----

void Cronograma::Empieza(const Mesa& mesa) {
  muestras_.clear();
  inicio_ = 0;
  total_ = 0;
  tic_ = 0;
  // Set before Registra, which ignores every call while grabando_ is false.
  grabando_ = true;
  Registra(mesa, Causa::Encendido);
}

void Cronograma::Registra(const Mesa& mesa, Causa causa) {
  if (!grabando_) return;
  // The tick is counted before its sample, so the first tick's sample carries tic 1 and the
  // Encendido sample carries 0.
  if (causa == Causa::Reloj) ++tic_;
  Muestra m;
  m.tic = tic_;
  m.causa = causa;
  for (int k = 0; k < CuantasSenales(); ++k) {
    const Senal& s = senales_[static_cast<size_t>(k)];
    m.Pon(k, NivelDePuerto(mesa, {TableroConIdentificador(mesa, s.tablero), s.puerto}));
  }
  if (muestras_.size() < static_cast<size_t>(kMaximoDeMuestras)) {
    // The full capacity is reserved once, on the first sample of an emptied vector.
    if (muestras_.capacity() == 0) muestras_.reserve(static_cast<size_t>(kMaximoDeMuestras));
    muestras_.push_back(m);
  } else {
    // Once full, the oldest sample is overwritten and inicio_ moves on to the next oldest, so the
    // size stays at kMaximoDeMuestras. total_ still grows, which makes Primera() the number of the
    // oldest sample kept: after 10 005 samples it is 5.
    muestras_[inicio_] = m;
    inicio_ = (inicio_ + 1) % muestras_.size();
  }
  ++total_;
}

// Assigning a default object also clears the group and stops a recording.
void Cronograma::Vacia() {
  *this = Cronograma();
}

// ---- Ports ----

Nivel NivelDePuerto(const Mesa& mesa, PuertoDeTablero p) {
  if (p.tablero == nullptr) return Nivel::SinExcitar;
  // Reading the port goes through the board the table owns, never through a
  // port address kept from before.
  const Puerto* puerto = p.tablero->DireccionDePuerto(p.puerto);
  if (puerto == nullptr) return Nivel::SinExcitar;
  // Oscillation is checked before the probe, so an oscillating net reads as Oscila whatever the
  // probe's character is; any character other than '1' or '0' reads as SinExcitar.
  if (RedOscila(mesa, puerto)) return Nivel::Oscila;
  switch (NivelDeSonda(puerto)) {
    case '1': return Nivel::Alto;
    case '0': return Nivel::Bajo;
    default: return Nivel::SinExcitar;
  }
}

std::optional<PuertoDeTablero> PuertoSenalado(Mesa& mesa, Punto punto) {
  const PuertoEnMesa bajo = BuscaPuerto(mesa, punto);
  // A hole or terminal under the point wins. Otherwise the boards are tried in list order with the
  // point made relative to each one's corner, and only switch, push-button and LED boards are
  // tried.
  if (bajo.puerto != nullptr && bajo.tablero != nullptr) return PuertoDeTablero{bajo.tablero, bajo.puerto->Indice()};
  for (const auto& t : mesa.tablero) {
    const int x = punto.x - t->EsquinaX(), y = punto.y - t->EsquinaY();
    int i = -1;
    switch (t->Tipo()) {
      // A lever or button drives the first terminal of its column.
      case kInterruptores:
      case kPulsadores:
        // With the column's terminals three ports apart, lever 2 maps to port 6.
        if ((i = geometria::DeOchoControles::kControles.En(x, y)) >= 0) return PuertoDeTablero{t.get(), 3 * i};
        break;
      case kLeds:
        if ((i = geometria::Leds::kLamparas.En(x, y)) >= 0) return PuertoDeTablero{t.get(), i};
        break;
      default: break;
    }
  }
  return std::nullopt;
}

std::string NombrePorDefecto(const Mesa& mesa, PuertoDeTablero p) {
  if (p.tablero == nullptr) return {};
  const int i = p.puerto;
  // A hole with a chip pin in it is named after the pin.
  if (const std::optional<PatillaEnMesa> patilla = PatillaBajo(mesa, p.tablero->DireccionDePuerto(i))) {
    std::string texto = patilla->parte + " patilla " + std::to_string(patilla->numero);
    // The pin's name goes in parentheses only when it has one.
    if (!patilla->nombre.empty()) texto.append(" (").append(patilla->nombre).append(")");
    return texto;
  }
  const ClaseDeTablero* clase = ClaseDe(p.tablero->Tipo());
  if (clase != nullptr && clase->nombreDePuerto != nullptr) return clase->nombreDePuerto(i);
  return "Tablero " + std::to_string(p.tablero->Identificador()) + " punto " + std::to_string(i + 1);
}

std::vector<PuertoDeTablero> PuertosLlamados(const Mesa& mesa, std::string_view nombre) {
  std::vector<PuertoDeTablero> puertos;
  for (const auto& t : mesa.tablero)
    for (int i = 0; i < t->NumeroDePuertos(); ++i)
      if (NombrePorDefecto(mesa, {t.get(), i}) == nombre) puertos.push_back({t.get(), i});
  return puertos;
}

// ---- Exports ----

std::string TextoDeCausa(const Muestra& m) {
  switch (m.causa) {
    case Causa::Reloj: return std::to_string(m.tic);
    case Causa::Interruptor: return "interruptor";
    case Causa::Pulsador: return "pulsador";
    case Causa::Encendido: break;
  }
  // Reached by Encendido and by any value outside the enumeration.
  return "encendido";
}

std::string_view TextoDeNivel(Nivel n) {
  switch (n) {
    case Nivel::Bajo: return "0";
    case Nivel::Alto: return "1";
    case Nivel::SinExcitar: return "Z";
    case Nivel::Oscila: return "X";
    case Nivel::SinDato: break;
  }
  // SinDato writes an empty field, so its CSV cell stays empty.
  return "";
}

namespace {

std::string CampoCsv(std::string_view s) {
  // Quoting only happens for a comma, a quote, CR or LF; each quote inside is doubled, so a"b
  // becomes "a""b".
  if (s.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(s);
  std::string q = "\"";
  for (char c : s) {
    if (c == '"') q += '"';
    q += c;
  }
  return q + '"';
}

// A level as a VCD value character.
char ValorVcd(Nivel n) {
  switch (n) {
    case Nivel::Bajo: return '0';
    case Nivel::Alto: return '1';
    case Nivel::SinExcitar: return 'z';
    case Nivel::Oscila:
    case Nivel::SinDato: break;
  }
  // VCD has no value of its own for oscillation or missing data, so both become 'x'.
  return 'x';
}

}  // namespace

std::string EscribeCsv(const Cronograma& c) {
  std::string texto = "muestra,causa";
  for (const Senal& s : c.Senales()) texto += "," + CampoCsv(s.nombre);
  const bool grupo = !c.Grupo().empty();
  if (grupo) texto += ",grupo";
  texto += "\r\n";
  for (int i = 0; i < c.Muestras(); ++i) {
    const Muestra& m = c[i];
    // Numbering starts at Primera(), so a full ring keeps the numbers of its recording.
    texto += std::to_string(c.Primera() + i) + "," + TextoDeCausa(m);
    for (int k = 0; k < c.CuantasSenales(); ++k) texto.append(",").append(TextoDeNivel(m.De(k)));
    if (grupo) {
      texto += ",";
      // The group cell stays empty when ValorDelGrupo gives no value.
      if (const std::optional<unsigned> v = c.ValorDelGrupo(i)) texto += std::to_string(*v);
    }
    texto += "\r\n";
  }
  return texto;
}

std::string NombreVcd(std::string_view nombre) {
  // The accented letters of Spanish, in UTF-8, and what they lose their accent to.
  static constexpr std::pair<std::string_view, char> kAcentos[] = {
      {"á", 'a'}, {"é", 'e'}, {"í", 'i'}, {"ó", 'o'}, {"ú", 'u'}, {"ü", 'u'}, {"ñ", 'n'},
      {"Á", 'A'}, {"É", 'E'}, {"Í", 'I'}, {"Ó", 'O'}, {"Ú", 'U'}, {"Ü", 'U'}, {"Ñ", 'N'}};
  std::string s;
  // Traced on "Señal 1": S, e, a, l and 1 are kept, ñ becomes n and the space becomes "_", giving
  // "Senal_1". A "_" in the name also maps to "_".
  for (size_t i = 0; i < nombre.size();) {
    const unsigned char c = static_cast<unsigned char>(nombre[i]);
    char fuera = '_';
    size_t largo = 1;
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
      fuera = static_cast<char>(c);
    } else if (c >= 0x80) {
      for (const auto& [acento, letra] : kAcentos)
        if (nombre.substr(i, acento.size()) == acento) {
          fuera = letra;
          largo = acento.size();
        }
      if (fuera == '_')  // any other character: its whole UTF-8 sequence
        while (i + largo < nombre.size() && (static_cast<unsigned char>(nombre[i + largo]) & 0xC0) == 0x80) ++largo;
    }
    i += largo;
    // A leading "_" or a run of them is skipped, and the trailing ones are popped after the loop;
    // nothing left gives "senal".
    if (fuera == '_' && (s.empty() || s.back() == '_')) continue;
    s += fuera;
  }
  while (!s.empty() && s.back() == '_') s.pop_back();
  return s.empty() ? "senal" : s;
}

std::string EscribeVcd(const Cronograma& c, std::string_view version) {
  const int n = c.CuantasSenales();
  const bool grupo = !c.Grupo().empty();
  // Identifier codes: one printable character each.
  auto codigo = [](int k) { return std::string(1, static_cast<char>('!' + k)); };
  const std::string codigoGrupo = codigo(n);

  std::string t;
  t += "$comment Cronograma de Brenvola. Cada unidad de tiempo es una muestra: un tic del reloj o un cambio "
       "causado por el usuario. $end\n";
  t += "$version Brenvola " + std::string(version) + " $end\n";
  t += "$timescale 1 s $end\n";
  t += "$scope module brenvola $end\n";
  std::vector<std::string> usados;
  // A repeated name gets "_2", "_3" and so on: two signals called "Led_1" give "Led_1" and
  // "Led_1_2". "grupo" goes through the same check, so a signal already called grupo pushes the
  // group to "grupo_2".
  auto unico = [&](std::string nombre) {
    std::string base = nombre;
    for (int k = 2; std::find(usados.begin(), usados.end(), nombre) != usados.end(); ++k)
      nombre = base + "_" + std::to_string(k);
    usados.push_back(nombre);
    return nombre;
  };
  for (int k = 0; k < n; ++k)
    t += "$var wire 1 " + codigo(k) + " " + unico(NombreVcd(c.Senales()[static_cast<size_t>(k)].nombre)) + " $end\n";
  if (grupo)
    t += "$var wire " + std::to_string(c.Grupo().size()) + " " + codigoGrupo + " " + unico("grupo") + " $end\n";
  t += "$upscope $end\n$enddefinitions $end\n";

  auto vector = [&](const Muestra& m) {
    std::string b = "b";
    // Bits are written in group order, most significant first, as in ValorDelGrupo.
    for (int g : c.Grupo()) b += ValorVcd(m.De(g));
    return b + " " + codigoGrupo + "\n";
  };
  for (int i = 0; i < c.Muestras(); ++i) {
    const Muestra& m = c[i];
    std::string cambios;
    for (int k = 0; k < n; ++k) {
      const char v = ValorVcd(m.De(k));
      // The first sample writes every value; later samples write a signal only when its value
      // character differs from the previous sample.
      if (i == 0 || v != ValorVcd(c[i - 1].De(k))) cambios += std::string(1, v) + codigo(k) + "\n";
    }
    if (grupo) {
      const std::string b = vector(m);
      if (i == 0 || b != vector(c[i - 1])) cambios += b;
    }
    if (i == 0) {
      // The first time is Primera(), with every value under $dumpvars; after that, a time is
      // written only when something changed.
      t += "#" + std::to_string(c.Primera()) + "\n$dumpvars\n" + cambios + "$end\n";
    } else if (!cambios.empty()) {
      t += "#" + std::to_string(c.Primera() + i) + "\n" + cambios;
    }
  }
  // The end of the last sample, so that a viewer shows its values too.
  if (c.Muestras() > 0) t += "#" + std::to_string(c.Primera() + c.Muestras()) + "\n";
  return t;
}
