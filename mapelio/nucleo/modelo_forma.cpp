/*
 * Converts terms between patterns, two-mask form and tree text, builds the solution tree from a
 * function, and keeps the form's editing state. Each ModeloForma edit goes through MarcaDatos,
 * which sets the data-changed flag and fires alCambiarVigencia. Edits that change the map or the
 * solution also go through Selecciona, which checks the node, rebuilds the resaltado_ cache in
 * ActualizaResaltado and fires alCambiarSeleccion. Resolver takes two calls: EmpiezaResolver, then
 * FijaSolucion with the minimiser's patterns. The highlight queries read the selected term only
 * while resaltado_ is non-empty.
 */
#include "mapelio/nucleo/modelo_forma.h"

#include <algorithm>

#include "mapelio/nucleo/expresiones.h"
#include "mapelio/nucleo/textos.h"

Termino TerminoDePatron(std::string_view patron) {
  Termino t;
  const int n = static_cast<int>(patron.size());
  for (int i = 0; i < n; ++i) {
    // The first character gets the highest bit, n-1. Tracing "1-0" with n=3: i=0 sets bit 4 in
    // both masks, i=1 is skipped, i=2 sets bit 1 in mascara only, giving mascara 0b101 and valor
    // 0b100.
    const auto bit = static_cast<std::uint8_t>(1u << (n - 1 - i));
    // A dash leaves both masks clear. Any character other than '-' and '1' sets only mascara, so
    // it reads as level 0.
    if (patron[static_cast<std::size_t>(i)] == '-') continue;
    t.mascara |= bit;
    if (patron[static_cast<std::size_t>(i)] == '1') t.valor |= bit;
  }
  return t;
}

std::string PatronDeTermino(const Termino& t, int numVar) {
  std::string s;
  // The loop walks down from bit numVar-1, so variable 1 comes first. Mascara 0b101 with valor
  // 0b100 and numVar 3 gives "1-0".
  for (int i = numVar - 1; i >= 0; --i) s += (t.mascara >> i) & 1 ? ((t.valor >> i) & 1 ? '1' : '0') : '-';
  return s;
}

Termino TerminoDeMinterm(int m, int numVar) {
  // For numVar 4, todas is 15. Every variable is in the mask, and m is cut to those bits.
  const auto todas = static_cast<std::uint8_t>((1u << numVar) - 1);
  return Termino{todas, static_cast<std::uint8_t>(m & todas)};
}

std::string TextoDeTermino(const Termino& t, FormaTermino forma, int numVar, const std::array<char32_t, 8>& nombres) {
  const bool suma = forma == FormaTermino::Suma;
  const std::string_view union_ = suma ? std::string_view("+") : PUNTO_MEDIO;
  std::string s;
  for (int i = 1; i <= numVar; ++i) {
    // Variable i sits at bit numVar-i, the same layout TerminoDePatron builds.
    const int bit = numVar - i;
    if (!((t.mascara >> bit) & 1)) continue;
    const bool uno = (t.valor >> bit) & 1;
    if (!s.empty()) s += union_;
    // A product negates a literal at level 0, and a sum negates it at level 1. With names a and b,
    // the sum with mascara 0b11 and valor 0b01 reads "a+|b".
    if (suma ? uno : !uno) s += "|";
    s += CaracterUtf8(nombres[static_cast<std::size_t>(i - 1)]);
  }
  // A product with no literal reads "1". An empty sum stays "".
  return s.empty() && !suma ? "1" : s;
}

RamaSolucion NuevaRama(std::string_view raiz, FormaTermino forma) {
  RamaSolucion r;
  r.raiz = std::string(raiz);
  r.forma = forma;
  return r;
}

std::string Solucion::TextoRaiz(int rama) const {
  // An index outside the branches gives "" instead of indexing out of range.
  if (rama < 0 || rama >= static_cast<int>(ramas.size())) return {};
  const RamaSolucion& r = ramas[static_cast<std::size_t>(rama)];
  // Raiz "Karnaugh" with nota "mínima" and detalle "al menos 3 términos" reads "Karnaugh (mínima),
  // al menos 3 términos".
  std::string texto = r.nota.empty() ? r.raiz : r.raiz + " (" + r.nota + ")";
  if (!r.detalle.empty()) texto += ", " + r.detalle;
  return texto;
}

std::string Solucion::TextoHijo(int rama, int hijo) const {
  if (rama < 0 || rama >= static_cast<int>(ramas.size())) return {};
  const RamaSolucion& r = ramas[static_cast<std::size_t>(rama)];
  if (hijo < 0 || hijo >= static_cast<int>(r.terminos.size())) return {};
  const auto j = static_cast<std::size_t>(hijo);
  std::string texto = TextoDeTermino(r.terminos[j], r.forma, numVar, nombres);
  // Esenciales may be shorter than terminos (it is empty on unmarked branches), so the index is
  // checked first.
  if (j < r.esenciales.size() && r.esenciales[j]) texto += MARCA_ESENCIAL;
  return texto;
}

std::vector<std::string> Solucion::TextosDeRama(std::string_view raiz) const {
  std::vector<std::string> textos;
  for (std::size_t i = 0; i < ramas.size(); ++i) {
    // The roots are compared exactly and case-sensitively. The break keeps only the first branch
    // that matches.
    if (ramas[i].raiz != raiz) continue;
    for (std::size_t j = 0; j < ramas[i].terminos.size(); ++j)
      textos.push_back(TextoHijo(static_cast<int>(i), static_cast<int>(j)));
    break;
  }
  return textos;
}

std::vector<std::string> Solucion::TextosEnOrden() const {
  std::vector<std::string> textos;
  for (std::size_t i = 0; i < ramas.size(); ++i) {
    // Only the bare raiz is pushed here, without nota or detalle, so searches by root text find
    // it.
    textos.push_back(ramas[i].raiz);
    for (std::size_t j = 0; j < ramas[i].terminos.size(); ++j)
      textos.push_back(TextoHijo(static_cast<int>(i), static_cast<int>(j)));
  }
  return textos;
}

Solucion ConstruyeSolucion(const Funcion& f, const std::vector<std::string>& terminos) {
  Solucion s;
  s.numVar = f.NumVar();
  s.nombres = f.Nombres();
  RamaSolucion sop = NuevaRama(RAIZ_SOP, FormaTermino::Producto);
  RamaSolucion pos = NuevaRama(RAIZ_POS, FormaTermino::Suma);
  RamaSolucion karnaugh = NuevaRama(RAIZ_KARNAUGH, FormaTermino::Producto);
  // Undefined entries go to neither branch.
  for (int m = 0; m < f.Minterms(); ++m) {
    // Each one gives a full-mask product in "S.O.P." and each zero a full-mask sum in "P.O.S.",
    // both in increasing minterm order.
    if (f.Tabla(m) == ENTRADA_UNO)
      sop.terminos.push_back(TerminoDeMinterm(m, f.NumVar()));
    else if (f.Tabla(m) == ENTRADA_CERO)
      pos.terminos.push_back(TerminoDeMinterm(m, f.NumVar()));
  }
  for (const std::string& t : terminos) karnaugh.terminos.push_back(TerminoDePatron(t));
  // This order fixes the branch indices: 0 is SOP, 1 is POS, 2 is Karnaugh.
  s.ramas = {std::move(sop), std::move(pos), std::move(karnaugh)};
  return s;
}

// ---------------------------------------------------------------------------

int ModeloForma::CambiaNumVar(int n) {
  // The clamp brings, for example, 10 down to NUMVAR_MAXIMO. The value returned is the one the
  // function now holds.
  funcion_.NumVar(std::clamp(n, NUMVAR_MINIMO, NUMVAR_MAXIMO));
  MarcaDatos(true);
  // The selection goes because its cells belong to the old map. The solution is left as it is.
  Selecciona(std::nullopt);
  return funcion_.NumVar();
}

bool ModeloForma::PonEntrada(int m, Entrada e) {
  // Refused edits leave both the flag and the table untouched.
  if (bloqueado_ || m < 0 || m >= funcion_.Minterms()) return false;
  funcion_.Tabla(m, e);
  MarcaDatos(true);
  return true;
}

void ModeloForma::Borra() {
  funcion_.Borra();
  MarcaDatos(true);
  // An empty Solucion also drops the selection, and alCambiarVigencia fires again.
  FijaSolucion(Solucion{});
}

void ModeloForma::CambiaNombres(const std::array<char32_t, 8>& nombres) {
  // NomVar counts variables from 1, while the array counts from 0.
  for (int i = 0; i < 8; ++i) funcion_.NomVar(i + 1, nombres[static_cast<std::size_t>(i)]);
  MarcaDatos(true);
  FijaSolucion(Solucion{});
}

void ModeloForma::AbreFuncion(const Funcion& f) {
  funcion_ = f;
  MarcaDatos(true);
  Selecciona(std::nullopt);
}

Recuento ModeloForma::EmpiezaResolver() {
  // The flag is cleared before RellenaIndefinidos. Turning undefined entries into zeros therefore
  // does not count as a change.
  MarcaDatos(false);
  bloqueado_ = true;
  Selecciona(std::nullopt);
  return Minimizador::RellenaIndefinidos(funcion_);
}

void ModeloForma::FijaSolucion(const std::vector<std::string>& terminos) {
  // The solution is built from funcion_ as it is now, so after EmpiezaResolver it carries no
  // undefined entries.
  FijaSolucion(ConstruyeSolucion(funcion_, terminos));
}

void ModeloForma::SinUnos() {
  // With no solution on show the flag is left as it is.
  if (!solucion_.Vacia()) MarcaDatos(true);
}

void ModeloForma::FijaSolucion(Solucion s) {
  solucion_ = std::move(s);
  Selecciona(std::nullopt);
  // An empty std::function is not called.
  if (alCambiarVigencia) alCambiarVigencia();
}

void ModeloForma::MarcaDatos(bool cambiados) {
  datosCambiados_ = cambiados;
  if (alCambiarVigencia) alCambiarVigencia();
}

bool ModeloForma::ResaltadoMinterm(int m) const {
  // A non-empty resaltado_ means ActualizaResaltado found a selected child with a matching
  // variable count. That makes seleccionado_ and both indices usable here.
  if (resaltado_.empty() || m < 0 || m >= funcion_.Minterms()) return false;
  return solucion_.ramas[static_cast<std::size_t>(seleccionado_->rama)]
      .terminos[static_cast<std::size_t>(seleccionado_->hijo)]
      .Cubre(m);
}

std::vector<std::string> ModeloForma::TerminosKarnaugh() const { return solucion_.TextosDeRama(RAIZ_KARNAUGH); }

void ModeloForma::Selecciona(std::optional<NodoSolucion> nodo) {
  if (nodo) {
    const int ramas = static_cast<int>(solucion_.ramas.size());
    // Child -1 is allowed because it stands for the root.
    const bool dentro =
        nodo->rama >= 0 && nodo->rama < ramas && nodo->hijo >= -1 &&
        nodo->hijo < static_cast<int>(solucion_.ramas[static_cast<std::size_t>(nodo->rama)].terminos.size());
    // An out-of-range node becomes none. The callbacks still fire.
    if (!dentro) nodo.reset();
  }
  seleccionado_ = nodo;
  // The cache is rebuilt before alCambiarSeleccion, so listeners read the current cells.
  ActualizaResaltado();
  if (alCambiarSeleccion) alCambiarSeleccion();
}

void ModeloForma::ActualizaResaltado() {
  resaltado_.clear();
  // A root lights nothing. So does a term solved with another variable count, because its masks
  // would not line up with this table's minterms.
  if (!seleccionado_ || seleccionado_->hijo < 0 || solucion_.numVar != funcion_.NumVar()) return;
  const Termino t = solucion_.ramas[static_cast<std::size_t>(seleccionado_->rama)]
                        .terminos[static_cast<std::size_t>(seleccionado_->hijo)];
  // Going through m in increasing order keeps the cells in minterm order.
  for (int m = 0; m < funcion_.Minterms(); ++m)
    if (t.Cubre(m)) resaltado_.push_back(funcion_.CeldaDeMinterm(m));
}

std::vector<Celda> ModeloForma::Resaltado() const { return resaltado_; }

bool ModeloForma::Resaltada(int columna, int fila) const {
  if (resaltado_.empty()) return false;
  const Termino t = solucion_.ramas[static_cast<std::size_t>(seleccionado_->rama)]
                        .terminos[static_cast<std::size_t>(seleccionado_->hijo)];
  // A cell that maps to no minterm gives a negative m and is not lit.
  const int m = funcion_.MintermDeCeldaMapa(columna, fila);
  return m >= 0 && t.Cubre(m);
}
