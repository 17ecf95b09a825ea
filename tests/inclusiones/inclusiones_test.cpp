// The include graph of Brenvola's core, read from the #include lines of its
// sources: no Qt header in a core folder; no cycle among headers; no cycle of
// units (a header and its source count as one unit) between the circuit
// folder and the boards, chips or wires; and the ports, the board base and
// the breadboard reach nothing of the boards, chips or wires built on them;
// and the core folders form layers, each including only lower ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kRaiz = RAIZ_DEL_PROYECTO;
// The core folders, relative to the project root; every folder below them counts too.
const char* const kNucleo[] = {"brenvola/circuit", "brenvola/chips",    "brenvola/boards",
                               "brenvola/wires",   "brenvola/recursos", "brenvola/mesa"};

// The core's layers, lowest first: a folder may include its own files and
// those of lower layers only. The base pieces (ports and nets, geometry,
// refusal reasons, the board base class); the wires and the chips built on
// them; the boards; the pictures that draw boards and chips; the table that
// assembles all of them (operations, settling, the circuit file).
const std::map<std::string, int> kCapas = {
    {"brenvola/circuit", 0}, {"brenvola/wires", 1},    {"brenvola/chips", 1},
    {"brenvola/boards", 2},  {"brenvola/recursos", 3}, {"brenvola/mesa", 4},
};

struct Inclusion {
  std::string nombre;
  bool angular;  // <...> rather than "..."
  int linea;
};

std::vector<Inclusion> Inclusiones(const fs::path& archivo) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Inclusion> r;
  std::ifstream f(archivo);
  std::string linea;
  for (int n = 1; std::getline(f, linea); ++n) {
    std::smatch m;
    if (std::regex_search(linea, m, kInclude)) r.push_back({m[2], m[1] == "<", n});
  }
  return r;
}

// Sources of the core, relative to the root, with forward slashes.
std::vector<std::string> Fuentes() {
  std::vector<std::string> r;
  for (const char* carpeta : kNucleo)
    for (const auto& e : fs::recursive_directory_iterator(kRaiz / carpeta)) {
      const std::string ext = e.path().extension().string();
      if (e.is_regular_file() && (ext == ".h" || ext == ".cpp"))
        r.push_back(fs::relative(e.path(), kRaiz).generic_string());
    }
  std::sort(r.begin(), r.end());
  return r;
}

std::string Unidad(const std::string& archivo) { return archivo.substr(0, archivo.rfind('.')); }

bool EsCabeceraQt(const std::string& nombre) { return nombre.starts_with('Q') || nombre.starts_with("qt"); }

using Grafo = std::map<std::string, std::set<std::string>>;

// Header -> headers of the core it includes.
Grafo GrafoDeCabeceras() {
  const std::vector<std::string> fuentes = Fuentes();
  const std::set<std::string> archivos(fuentes.begin(), fuentes.end());
  Grafo g;
  for (const std::string& f : fuentes) {
    if (!f.ends_with(".h")) continue;
    auto& salida = g[f];
    for (const Inclusion& i : Inclusiones(kRaiz / f))
      if (!i.angular && archivos.count(i.nombre) != 0) salida.insert(i.nombre);
  }
  return g;
}

// Unit -> units it includes (not itself), among the core's own units.
Grafo GrafoDeUnidades() {
  const std::vector<std::string> fuentes = Fuentes();
  std::set<std::string> unidades;
  for (const std::string& f : fuentes) unidades.insert(Unidad(f));
  Grafo g;
  for (const std::string& f : fuentes) {
    auto& salida = g[Unidad(f)];
    for (const Inclusion& i : Inclusiones(kRaiz / f)) {
      if (i.angular) continue;
      const std::string destino = Unidad(i.nombre);
      if (destino != Unidad(f) && unidades.count(destino) != 0) salida.insert(destino);
    }
  }
  return g;
}

bool EnCircuito(const std::string& u) { return u.starts_with("brenvola/circuit/"); }
bool SobreElCircuito(const std::string& u) {
  return u.starts_with("brenvola/boards/") || u.starts_with("brenvola/chips/") || u.starts_with("brenvola/wires/");
}

// One cycle of the graph as the list of its units (first repeated at the end), if any.
std::optional<std::vector<std::string>> Ciclo(const Grafo& g) {
  enum class Color { Blanco, Gris, Negro };
  std::map<std::string, Color> color;
  std::vector<std::string> camino;
  std::optional<std::vector<std::string>> hallado;
  std::function<void(const std::string&)> visita = [&](const std::string& u) {
    color[u] = Color::Gris;
    camino.push_back(u);
    if (auto it = g.find(u); it != g.end())
      for (const std::string& v : it->second) {
        if (hallado) break;
        if (color[v] == Color::Gris) {
          std::vector<std::string> c(std::find(camino.begin(), camino.end(), v), camino.end());
          c.push_back(v);
          hallado = c;
        } else if (color[v] == Color::Blanco) {
          visita(v);
        }
      }
    camino.pop_back();
    color[u] = Color::Negro;
  };
  for (const auto& [u, _] : g)
    if (!hallado && color[u] == Color::Blanco) visita(u);
  return hallado;
}

// The core folder (one of kNucleo) a file or unit lies in.
std::string Carpeta(const std::string& archivo) {
  for (const char* c : kNucleo)
    if (archivo.starts_with(std::string(c) + '/')) return c;
  return {};
}

// Folder -> core folders its files include (not itself).
Grafo GrafoDeCarpetas(const Grafo& unidades) {
  Grafo g;
  for (const auto& [u, destinos] : unidades) {
    auto& salida = g[Carpeta(u)];
    for (const std::string& v : destinos)
      if (Carpeta(v) != Carpeta(u)) salida.insert(Carpeta(v));
  }
  return g;
}

// Every unit reachable from u.
std::set<std::string> Alcanzables(const Grafo& g, const std::string& u) {
  std::set<std::string> vistos;
  std::vector<std::string> pendientes{u};
  while (!pendientes.empty()) {
    const std::string v = pendientes.back();
    pendientes.pop_back();
    if (auto it = g.find(v); it != g.end())
      for (const std::string& w : it->second)
        if (vistos.insert(w).second) pendientes.push_back(w);
  }
  return vistos;
}

std::string Texto(const std::vector<std::string>& ciclo) {
  std::string t;
  for (const std::string& u : ciclo) t += (t.empty() ? "" : " -> ") + u;
  return t;
}

TEST(Inclusiones, ElDetectorEncuentraUnCicloYSoloSiLoHay) {
  EXPECT_FALSE(Ciclo({{"a", {"b", "c"}}, {"b", {"c"}}, {"c", {}}}));
  const auto ciclo = Ciclo({{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}, {"d", {"a"}}});
  ASSERT_TRUE(ciclo);
  EXPECT_EQ(ciclo->size(), 4u);
  EXPECT_EQ(ciclo->front(), ciclo->back());
  EXPECT_EQ(Alcanzables({{"a", {"b"}}, {"b", {"c"}}, {"c", {}}}, "b"), (std::set<std::string>{"c"}));
}

TEST(Inclusiones, ElNucleoNoIncluyeCabecerasDeQt) {
  const std::vector<std::string> fuentes = Fuentes();
  ASSERT_FALSE(fuentes.empty()) << kRaiz;
  for (const std::string& f : fuentes)
    for (const Inclusion& i : Inclusiones(kRaiz / f))
      EXPECT_FALSE(i.angular && EsCabeceraQt(i.nombre)) << f << ':' << i.linea << " includes <" << i.nombre << '>';
}

TEST(Inclusiones, NingunaCabeceraDelNucleoSeIncluyeASiMismaPorUnRodeo) {
  const Grafo g = GrafoDeCabeceras();
  ASSERT_TRUE(g.count("brenvola/mesa/mesa.h"));
  const auto ciclo = Ciclo(g);
  EXPECT_FALSE(ciclo) << Texto(*ciclo);
}

// A unit of the circuit folder that reaches a board, chip or wire unit is
// never reached back from it.
TEST(Inclusiones, ElCircuitoYLosTablerosChipsYCablesNoSeIncluyenMutuamente) {
  const Grafo g = GrafoDeUnidades();
  ASSERT_TRUE(g.count("brenvola/circuit/tablero"));
  for (const auto& [u, _] : g) {
    if (!EnCircuito(u)) continue;
    for (const std::string& v : Alcanzables(g, u)) {
      if (SobreElCircuito(v)) {
        EXPECT_EQ(Alcanzables(g, v).count(u), 0u) << u << " and " << v << " include each other";
      }
    }
  }
}

// Only the table and the file reader, which assemble everything, reach up to
// the boards, chips and wires; the pieces they are built from do not.
TEST(Inclusiones, PuertosTableroBaseYProtoboardNoDependenDeLoQueSeConstruyeSobreEllos) {
  const Grafo g = GrafoDeUnidades();
  for (const char* base : {"brenvola/circuit/puerto", "brenvola/circuit/tablero", "brenvola/circuit/protoboard",
                           "brenvola/circuit/rechazo"}) {
    ASSERT_TRUE(g.count(base)) << base;
    for (const std::string& u : Alcanzables(g, base))
      EXPECT_FALSE(SobreElCircuito(u) || u == "brenvola/mesa/mesa") << base << " reaches " << u;
  }
}

// The folders of the core form layers: no folder includes one of a higher
// layer or of its own layer, so the folder graph has no cycle either.
TEST(Inclusiones, CadaCarpetaIncluyeSoloCarpetasDeCapasInferiores) {
  const Grafo carpetas = GrafoDeCarpetas(GrafoDeUnidades());
  ASSERT_EQ(carpetas.size(), std::size(kNucleo));
  for (const auto& [origen, destinos] : carpetas) {
    ASSERT_TRUE(kCapas.count(origen)) << origen;
    for (const std::string& destino : destinos)
      EXPECT_LT(kCapas.at(destino), kCapas.at(origen)) << origen << " includes " << destino;
  }
  const auto ciclo = Ciclo(carpetas);
  EXPECT_FALSE(ciclo) << Texto(*ciclo);
}

TEST(Inclusiones, ElGrafoDeCarpetasReuneLasInclusionesDeSusUnidades) {
  const Grafo unidades = {{"brenvola/boards/a", {"brenvola/circuit/b", "brenvola/boards/c"}},
                          {"brenvola/circuit/b", {"brenvola/circuit/d"}},
                          {"brenvola/mesa/e", {"brenvola/boards/a", "brenvola/chips/f"}}};
  const Grafo carpetas = GrafoDeCarpetas(unidades);
  EXPECT_EQ(carpetas.at("brenvola/boards"), (std::set<std::string>{"brenvola/circuit"}));
  EXPECT_TRUE(carpetas.at("brenvola/circuit").empty());
  EXPECT_EQ(carpetas.at("brenvola/mesa"), (std::set<std::string>{"brenvola/boards", "brenvola/chips"}));
}

}  // namespace
