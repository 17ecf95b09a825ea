// "Montar en Brenvola": a root of the solution built on Brenvola's breadboard and saved as a
// circuit file.
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QUndoStack>

#include "mapelio/dibujos.h"
#include "mapelio/main.h"
#include "mapelio/main_estilo.h"
#include "mapelio/mensajes.h"
#include "mapelio/montaje/montaje.h"
#include "mapelio/montar.h"
#include "mapelio/nucleo/textos.h"
#include "plataforma/archivos.h"
#include "plataforma/dialogos.h"

// Needs historial already created, since the connect below uses it as the sender; the button and
// its menu are built once, and the menu's entries are filled in only when the button is clicked.
void TForm1::CreaMontaje() {
  sbMontar = new QPushButton(QStringLiteral("Montar en Brenvola"), this);
  sbMontar->setObjectName(QStringLiteral("sbMontar"));
  sbMontar->setFont(dibujos::FuenteArial(13));
  sbMontar->setToolTip(QStringLiteral("Monta la solución elegida en el árbol con chips 74 en la protoboard de Brenvola"));
  sbMontar->adjustSize();
  menuMontar = new QMenu(this);
  menuMontar->setObjectName(QStringLiteral("menuMontar"));
  connect(sbMontar, &QPushButton::clicked, this, &TForm1::sbMontarClick);
  // Every edit of the function is an undo step: the button follows them and Resolver.
  connect(historial, &QUndoStack::indexChanged, this, &TForm1::ActualizaMontaje);
  // Sets the button's starting state, before any solution exists.
  ActualizaMontaje();
}

// Enabled only with a non-empty solution whose data has not changed since it was solved;
// MontaEnBrenvola checks these same two conditions again before it builds anything.
void TForm1::ActualizaMontaje() {
  if (sbMontar != nullptr) sbMontar->setEnabled(!modelo.SolucionActual().Vacia() && !modelo.DatosCambiados());
}

// The root offered as the default: the selected tree node's root when montaje::RaizDeSolucion
// accepts it. With no selection, or a root it refuses, RAIZ_KARNAUGH is used.
std::string TForm1::RaizParaMontar() const {
  const Solucion& s = modelo.SolucionActual();
  if (const std::optional<NodoSolucion> nodo = modelo.Seleccionado()) {
    const std::string raiz = s.ramas[static_cast<std::size_t>(nodo->rama)].raiz;
    if (montaje::RaizDeSolucion(s, raiz)) return raiz;
  }
  return std::string(RAIZ_KARNAUGH);
}

// The menu is cleared and refilled on each click, so its entries follow the current solution and
// selection.
void TForm1::sbMontarClick() {
  // The roots that can be built, the one chosen in the tree as the menu's default.
  menuMontar->clear();
  const std::string elegida = RaizParaMontar();
  for (const std::string& raiz : montaje::RaicesMontables(modelo.SolucionActual())) {
    // montaje::RAIZ_NAND gets a descriptive label; every other root is shown as its own text.
    const QString texto = raiz == montaje::RAIZ_NAND ? QStringLiteral("NAND (Karnaugh con puertas NAND)") : estilo::Q(raiz);
    // The root is captured by value, so each entry keeps its own string after the loop moves on.
    QAction* a = menuMontar->addAction(texto, this, [this, raiz] { MontaEnBrenvola(raiz); });
    if (raiz == elegida) menuMontar->setDefaultAction(a);
  }
  // Opens at the button's bottom-left corner; popup returns at once, and the build runs later from
  // the chosen entry.
  menuMontar->popup(sbMontar->mapToGlobal(QPoint(0, sbMontar->height())));
}

// Returns true only once the circuit file is written; failing to launch Brenvola afterwards still
// returns true.
bool TForm1::MontaEnBrenvola(const std::string& raiz) {
  if (modelo.DatosCambiados() || modelo.SolucionActual().Vacia()) {
    Mensaje(QStringLiteral("Pueden haberse realizado cambios en datos, pulse Resolver antes de montar"));
    return false;
  }
  const Solucion& s = modelo.SolucionActual();
  const std::optional<montaje::Raiz> r = montaje::RaizDeSolucion(s, raiz);
  // A root that the solution does not accept builds nothing, and no message is shown.
  if (!r) return false;
  // The limits are checked before anything is asked or written.
  const montaje::Circuito c = montaje::MontaCircuito(s.numVar, *r);
  if (!c.correcto) {
    Mensaje(estilo::Q(c.mensaje));
    return false;
  }
  PeticionDeArchivo peticion;
  peticion.titulo = "Montar en Brenvola";
  peticion.filtros = {{"Circuitos de Brenvola (*.txt)", "*.txt"}};
  peticion.extensionPorDefecto = "txt";
  peticion.nombreInicial = "montaje.txt";
  peticion.confirmarReemplazo = true;
  const std::optional<std::string> elegido = DialogoGuardar(peticion);
  if (!elegido) return false;
  // The chosen name goes through ConExtensionPorDefecto with "txt" before it is written.
  const std::string ruta = ConExtensionPorDefecto(*elegido, "txt");
  if (!EscribeArchivo(ruta, c.texto)) {
    Mensaje(QStringLiteral("No se ha podido guardar el circuito ") + QFile::decodeName(ruta.c_str()) +
            QStringLiteral("; el fichero anterior, si existía, no se ha modificado."));
    return false;
  }
  // When BrenvolaJunto gives an empty path, the offer to open the circuit is not made.
  const std::string brenvola = BrenvolaJunto();
  if (!brenvola.empty() &&
      MuestraMensaje("Mapelio", "Circuito guardado. ¿Abrirlo en Brenvola?", Icono::Pregunta, Botones::SiNo) ==
          Respuesta::Si) {
    // The path goes as one argument: no shell reads it.
    if (!QProcess::startDetached(QFile::decodeName(brenvola.c_str()), {QFile::decodeName(ruta.c_str())}))
      Mensaje(QStringLiteral("No se ha podido abrir Brenvola"));
  }
  return true;
}
