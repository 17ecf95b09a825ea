/*
 * Builds the tree's and the report's texts from a Funcion at the string level. It writes canonical
 * minterm and maxterm texts, terms from minimiser patterns, and the three basic branches as text.
 * Renglones wraps memo lines at LARGO_LINEA_INFORME characters. PatronDeTexto reads a child's text
 * back into a pattern to light map cells, and Mayusculas lets node lookups ignore case. Characters
 * are split with DecodificaPrimero, so a multibyte name or separator counts as one character.
 */
#include "mapelio/nucleo/textos.h"

#include "mapelio/nucleo/minimizador.h"
#include "mapelio/nucleo/utf8.h"

namespace {

// Splits UTF-8 text into its characters (each a UTF-8 sequence); a stray byte is one character.
std::vector<std::string_view> Caracteres(std::string_view s) {
  std::vector<std::string_view> r;
  while (!s.empty()) {
    const std::size_t n = DecodificaPrimero(s).largo;
    r.push_back(s.substr(0, n));
    s.remove_prefix(n);
  }
  return r;
}

std::size_t LargoEnCaracteres(std::string_view s) {
  std::size_t n = 0;
  // Lengths count characters, not bytes, so a line's limit does not depend on its encoding.
  for (; !s.empty(); ++n) s.remove_prefix(DecodificaPrimero(s).largo);
  return n;
}

// Removes the last character (a whole UTF-8 sequence); an empty line stays empty.
void QuitaUltimo(std::string& s) {
  if (s.empty()) return;
  // The whole last sequence is erased, so a multibyte separator goes entirely.
  s.erase(s.size() - Caracteres(s).back().size());
}

// Builds memo lines: each piece is appended, and a line that grew longer than the limit is
// emitted as it stands; the closing step is applied to the end of the whole text.
class Renglones {
 public:
  explicit Renglones(std::string inicio) : linea_(std::move(inicio)) {}
  void Agrega(std::string_view pieza) {
    linea_ += pieza;
    Comprueba();
  }
  void Comprueba() {
    // The check runs after the append, so an emitted line may pass the limit by up to one piece.
    if (LargoEnCaracteres(linea_) > static_cast<std::size_t>(LARGO_LINEA_INFORME)) {
      lineas_.push_back(linea_);
      linea_.clear();
    }
  }
  std::vector<std::string> Cierra(bool quitaUltimo, std::string_view cola) {
    // When the last piece filled a line, the line being built is still empty: the text ends
    // on the line emitted before it, so the closing step (dropping the final separator,
    // adding the closing parenthesis) belongs there, not on a line of its own.
    if (linea_.empty() && !lineas_.empty()) {
      linea_ = std::move(lineas_.back());
      lineas_.pop_back();
    }
    if (quitaUltimo) QuitaUltimo(linea_);
    linea_ += cola;
    lineas_.push_back(linea_);
    // The lines are moved out, so each Renglones is meant for one Cierra.
    return std::move(lineas_);
  }

 private:
  std::string linea_;
  std::vector<std::string> lineas_;
};

std::vector<std::string> LineasDeMinterms(const Funcion& f, Entrada buscada) {
  // With ones at 1 and 3 the result is the single line "( 1,3 )".
  Renglones r("( ");
  for (int m = 0; m < f.Minterms(); ++m) {
    if (f.Tabla(m) == buscada)
      r.Agrega(std::to_string(m) + ",");
    else
      r.Comprueba();
  }
  // With no match, QuitaUltimo drops the space of "( ", which yields "( )".
  return r.Cierra(true, " )");
}

std::string TextoCanonico(int m, const Funcion& f, bool suma) {
  std::string s;
  const int n = f.NumVar();
  for (int i = 1; i <= n; ++i) {
    const bool bit = (m >> (n - i)) & 1;
    // A minterm negates its 0 bits and a maxterm its 1 bits. For m=2 with names a and b, the
    // minterm reads "a·|b" and the maxterm "|a+b".
    if (suma ? bit : !bit) s += "|";
    s += f.NombreUtf8(i);
    s += suma ? "+" : std::string(PUNTO_MEDIO);
  }
  // This drops the trailing separator left by the loop.
  QuitaUltimo(s);
  return s;
}

}  // namespace

std::string TextoMinterm(int m, const Funcion& f) { return TextoCanonico(m, f, false); }
std::string TextoMaxterm(int m, const Funcion& f) { return TextoCanonico(m, f, true); }

std::string TextoTermino(std::string_view termino, const Funcion& f) {
  // A full-length all-dash pattern reads "1". A shorter one falls through and comes out as "".
  if (termino.find_first_not_of('-') == std::string_view::npos &&
      termino.size() == static_cast<std::size_t>(f.NumVar()))
    return "1";
  std::string s;
  for (std::size_t i = 0; i < termino.size(); ++i) {
    if (termino[i] == '-') continue;
    // Only '0' negates. Any other non-dash character is written plain.
    if (termino[i] == '0') s += "|";
    s += f.NombreUtf8(static_cast<int>(i) + 1);
    s += PUNTO_MEDIO;
  }
  QuitaUltimo(s);
  return s;
}

// Splits the table the same way ConstruyeSolucion does, but into texts.
RamasSoluciones ConstruyeRamas(const Funcion& f, const std::vector<std::string>& solucion) {
  RamasSoluciones r;
  for (int m = 0; m < f.Minterms(); ++m) {
    if (f.Tabla(m) == ENTRADA_UNO)
      r.sop.push_back(TextoMinterm(m, f));
    else if (f.Tabla(m) == ENTRADA_CERO)
      r.pos.push_back(TextoMaxterm(m, f));
  }
  for (const auto& t : solucion) r.karnaugh.push_back(TextoTermino(t, f));
  return r;
}

std::string Mayusculas(std::string_view texto) {
  std::string r;
  for (std::string_view c : Caracteres(texto)) {
    if (c.size() == 1) {
      char ch = c[0];
      // ASCII letters shift to upper case. Other single bytes pass through unchanged.
      if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
      r += ch;
    } else if (c.size() == 2 && static_cast<unsigned char>(c[0]) == 0xC3) {
      // U+00E0..U+00FE (except the division sign U+00F7) map 0x20 lower.
      const auto b = static_cast<unsigned char>(c[1]);
      // Lead byte 0xC3 covers U+00C0..U+00FF, and upper case sits 0x20 lower. For example á
      // (second byte 0xA1, U+00E1) becomes U+00C1.
      if (b >= 0xA0 && b <= 0xBE && b != 0xB7)
        r += CaracterUtf8(0xC0 + (b - 0xA0));
      else if (b == 0xBF)
        r += CaracterUtf8(0x178);  // ÿ
      else
        r += c;
    } else if (c.size() == 2 && static_cast<unsigned char>(c[0]) == 0xC5) {
      const auto b = static_cast<unsigned char>(c[1]);
      // Here the upper case is one code point lower. Second byte 0xA1 is U+0161, and 0x140+0x21-1
      // gives U+0160.
      if (b == 0xA1 || b == 0x93 || b == 0xBE)
        r += CaracterUtf8(0x140 + (b - 0x80) - 1);  // š œ ž
      else
        r += c;
    } else {
      r += c;
    }
  }
  return r;
}

// Both sides go through Mayusculas, so the match ignores case for the letters it maps.
bool CoincideNodo(std::string_view textoNodo, std::string_view buscado) {
  return Mayusculas(textoNodo) == Mayusculas(buscado);
}

int BuscaNodo(const std::vector<std::string>& textosEnOrden, std::string_view buscado) {
  const std::string b = Mayusculas(buscado);
  // The first match wins. -1 means no match.
  for (std::size_t i = 0; i < textosEnOrden.size(); ++i)
    if (Mayusculas(textosEnOrden[i]) == b) return static_cast<int>(i);
  return -1;
}

std::string PatronDeTexto(std::string_view textoHijo, const Funcion& f) {
  const int n = f.NumVar();
  std::string patron(static_cast<std::size_t>(n), '-');
  // A '+' anywhere makes the text a sum. Otherwise the pieces are split at the middle dot.
  const bool suma = textoHijo.find('+') != std::string_view::npos;
  const std::string_view separador = suma ? std::string_view("+") : PUNTO_MEDIO;
  std::size_t inicio = 0;
  // The condition is <= so that a trailing empty piece is also visited. The step past the last
  // separator then ends the loop.
  while (inicio <= textoHijo.size()) {
    std::size_t fin = textoHijo.find(separador, inicio);
    if (fin == std::string_view::npos) fin = textoHijo.size();
    const std::string_view pieza = textoHijo.substr(inicio, fin - inicio);
    if (!pieza.empty()) {
      const bool negada = pieza.front() == '|';
      // A sum reverses the levels. With names a and b, "a+|b" gives the pattern "01".
      const char valor = suma ? (negada ? '1' : '0') : (negada ? '0' : '1');
      const auto letras = Caracteres(pieza);
      // The last character is taken as the name, which skips a leading bar.
      const std::string_view nombre = letras.back();
      // A piece that matches no name leaves every position a dash.
      for (int i = 1; i <= n; ++i)
        if (f.NombreUtf8(i) == nombre) patron[static_cast<std::size_t>(i - 1)] = valor;
    }
    inicio = fin + separador.size();
  }
  return patron;
}

std::vector<Celda> CeldasResaltadas(std::string_view textoNodo, const Funcion& f) {
  // The three basic roots light nothing. Any other text that names no variable, such as "1", gives
  // an all-dash pattern and lights every cell.
  if (textoNodo == RAIZ_SOP || textoNodo == RAIZ_KARNAUGH || textoNodo == RAIZ_POS) return {};
  const std::string patron = PatronDeTexto(textoNodo, f);
  std::vector<Celda> celdas;
  for (int m = 0; m < f.Minterms(); ++m)
    if (Cubre(m, patron, f.NumVar())) celdas.push_back(f.CeldaDeMinterm(m));
  return celdas;
}

std::string EncabezadoFuncion(const Funcion& f) {
  // Names a, b and c give "f( a,b,c )".
  std::string s = "f( ";
  for (int i = 1; i <= f.NumVar(); ++i) {
    if (i > 1) s += ",";
    s += f.NombreUtf8(i);
  }
  return s + " )";
}

std::vector<std::string> LineasVerdad(const Funcion& f) {
  Renglones r("f=( ");
  // One map symbol per minterm, in minterm order.
  for (int m = 0; m < f.Minterms(); ++m) r.Agrega(TextoEntradaMapa(f.Tabla(m)) + ",");
  return r.Cierra(true, " )");
}

std::vector<std::string> LineasSOP(const Funcion& f) { return LineasDeMinterms(f, ENTRADA_UNO); }
std::vector<std::string> LineasPOS(const Funcion& f) { return LineasDeMinterms(f, ENTRADA_CERO); }

std::vector<std::string> LineasKarnaugh(const std::vector<std::string>& hijosKarnaugh) {
  Renglones r("");
  // The final "+" is dropped, so two children x and y give "(x)+(y)".
  for (const auto& h : hijosKarnaugh) r.Agrega("(" + h + ")+");
  return r.Cierra(true, "");
}

std::vector<std::string> LineasNAND(const std::vector<std::string>& hijosKarnaugh) {
  Renglones r("|( ");
  // This writes the cover as the negation of a product of negated products, closed by " )".
  for (const auto& h : hijosKarnaugh) r.Agrega("|(" + h + ")" + std::string(PUNTO_MEDIO));
  return r.Cierra(true, " )");
}

std::vector<std::string> LineasProductoDeSumas(const std::vector<std::string>& sumas) {
  Renglones r("");
  for (const auto& h : sumas) r.Agrega("(" + h + ")" + std::string(PUNTO_MEDIO));
  return r.Cierra(true, "");
}

std::vector<std::string> LineasLista(const std::vector<std::string>& elementos) {
  Renglones r("");
  // Separators go only between items, so Cierra has nothing to drop.
  for (std::size_t i = 0; i < elementos.size(); ++i) r.Agrega(elementos[i] + (i + 1 < elementos.size() ? ", " : ""));
  return r.Cierra(false, "");
}

std::vector<std::string> HijosKarnaugh(const std::vector<std::string>& textosEnOrden) {
  // Everything after the "Karnaugh" root, up to the end of the list, is returned. Without that
  // root the result is empty.
  const int i = BuscaNodo(textosEnOrden, RAIZ_KARNAUGH);
  if (i < 0) return {};
  return {textosEnOrden.begin() + i + 1, textosEnOrden.end()};
}
