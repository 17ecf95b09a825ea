#include "brenvola/app/dialogos_de_barrido.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "brenvola/boards/tablero_de_controles.h"
#include "brenvola/boards/tablero_de_leds.h"
#include "brenvola/mesa/clases_de_tablero.h"
#include "brenvola/mesa/mesa.h"
#include "mapelio/nucleo/kdf.h"
#include "plataforma/archivos.h"
#include "plataforma/dialogos.h"

namespace {

constexpr const char* kTituloTabla = "Tabla de verdad";
constexpr const char* kTituloComprobacion = "Comprobar con función";

void Avisa(const char* titulo, const QString& texto) {
  MuestraMensaje(titulo, texto.toStdString(), Icono::Aviso, Botones::Aceptar);
}

QString Utf8(const std::string& s) { return QString::fromStdString(s); }

QString NombreDeTipo(int tipo) {
  const ClaseDeTablero* c = ClaseDe(tipo);
  return c != nullptr ? QString::fromUtf8(c->nombre) : QStringLiteral("Tablero");
}

// A board chooser listing `tableros`, showing the one whose identifier is `id`.
QComboBox* Selector(const std::vector<const Tablero*>& tableros, int id) {
  auto* c = new QComboBox;
  for (const Tablero* t : tableros) {
    c->addItem(DescripcionDeTablero(*t), t->Identificador());
    if (t->Identificador() == id) c->setCurrentIndex(c->count() - 1);
  }
  return c;
}

QSpinBox* Numero(int valor) {
  auto* s = new QSpinBox;
  s->setRange(1, 8);
  s->setValue(valor + 1);
  return s;
}

QTableWidget* NuevaRejilla(const QStringList& columnas) {
  auto* r = new QTableWidget(0, static_cast<int>(columnas.size()));
  r->setHorizontalHeaderLabels(columnas);
  r->verticalHeader()->setVisible(false);
  r->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  r->horizontalHeader()->setStretchLastSection(true);
  r->setSelectionBehavior(QAbstractItemView::SelectRows);
  r->setSelectionMode(QAbstractItemView::SingleSelection);
  return r;
}

QTableWidgetItem* Fija(const QString& texto) {
  auto* i = new QTableWidgetItem(texto);
  i->setFlags(i->flags() & ~Qt::ItemIsEditable);
  i->setTextAlignment(Qt::AlignCenter);
  return i;
}

// A result table: the inputs, then the outputs, one row per combination.
void LlenaTabla(QTableWidget* t, const TablaDeVerdad& tabla, const std::vector<std::string>& entradas,
                const std::vector<std::string>& salidas) {
  t->clear();
  t->clearSpans();
  QStringList cabecera;
  for (const std::string& n : entradas) cabecera << Utf8(n);
  for (const std::string& n : salidas) cabecera << Utf8(n);
  t->setColumnCount(static_cast<int>(cabecera.size()));
  t->setHorizontalHeaderLabels(cabecera);
  t->setRowCount(tabla.Combinaciones());
  for (int c = 0; c < tabla.Combinaciones(); ++c) {
    for (int i = 0; i < tabla.entradas; ++i) t->setItem(c, i, Fija(tabla.Entrada(c, i) ? "1" : "0"));
    const FilaDeVerdad& f = tabla.filas[static_cast<std::size_t>(c)];
    if (f.oscila) {
      t->setItem(c, tabla.entradas, Fija(QString::fromUtf8(kTextoOscila)));
      if (tabla.salidas > 1) t->setSpan(c, tabla.entradas, 1, tabla.salidas);
      continue;
    }
    for (int k = 0; k < tabla.salidas; ++k) t->setItem(c, tabla.entradas + k, Fija(f.Salida(k) ? "1" : "0"));
  }
}

}  // namespace

// ---- Shared pieces ----

Asignacion AsignacionPorDefecto(const Mesa& mesa) {
  Asignacion a;
  a.entradas = EntradasPorDefecto(mesa);
  a.nombres = NombresPorDefecto(static_cast<int>(a.entradas.size()));
  a.salidas = SalidasPorDefecto(mesa);
  return a;
}

QString DescripcionDeTablero(const Tablero& t) {
  return QStringLiteral("%1 en (%2, %3)").arg(NombreDeTipo(t.Tipo())).arg(t.EsquinaX()).arg(t.EsquinaY());
}

Lanzador& LanzadorDeProgramas() {
  static Lanzador lanzador = [](const QString& programa, const QStringList& argumentos) {
    return QProcess::startDetached(programa, argumentos);
  };
  return lanzador;
}

QString RutaDeMapelio() { return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("mapelio")); }

// ---- Inputs ----

TablaDeEntradas::TablaDeEntradas(const Mesa& mesa, bool nombresFijos, QWidget* padre)
    : QWidget(padre), mesa_(mesa), nombresFijos_(nombresFijos) {
  rejilla_ = NuevaRejilla({QStringLiteral("Variable"), QStringLiteral("Tablero"), QStringLiteral("Interruptor")});
  auto* caja = new QVBoxLayout(this);
  caja->setContentsMargins(0, 0, 0, 0);
  caja->addWidget(rejilla_);
  if (!nombresFijos_) {
    auto* botones = new QHBoxLayout;
    auto* agrega = new QPushButton(QStringLiteral("Añadir entrada"));
    auto* quita = new QPushButton(QStringLiteral("Quitar entrada"));
    connect(agrega, &QPushButton::clicked, this, &TablaDeEntradas::Agrega);
    connect(quita, &QPushButton::clicked, this, &TablaDeEntradas::Quita);
    botones->addWidget(agrega);
    botones->addWidget(quita);
    botones->addStretch();
    caja->addLayout(botones);
  }
}

void TablaDeEntradas::AgregaFila(const EntradaDeBarrido& e, char32_t nombre) {
  const int fila = rejilla_->rowCount();
  rejilla_->insertRow(fila);
  auto* n = new QTableWidgetItem(QString::fromUcs4(&nombre, 1));
  if (nombresFijos_) n->setFlags(n->flags() & ~Qt::ItemIsEditable);
  n->setTextAlignment(Qt::AlignCenter);
  rejilla_->setItem(fila, 0, n);
  rejilla_->setCellWidget(fila, 1, Selector(TablerosDeEntradas(mesa_), e.tablero));
  rejilla_->setCellWidget(fila, 2, Numero(e.control));
}

void TablaDeEntradas::Muestra(const std::vector<EntradaDeBarrido>& entradas, std::u32string_view nombres) {
  rejilla_->setRowCount(0);
  for (std::size_t i = 0; i < entradas.size(); ++i)
    AgregaFila(entradas[i], i < nombres.size() ? nombres[i] : U'?');
}

std::vector<EntradaDeBarrido> TablaDeEntradas::Entradas() const {
  std::vector<EntradaDeBarrido> r;
  for (int f = 0; f < rejilla_->rowCount(); ++f) {
    const auto* t = static_cast<QComboBox*>(rejilla_->cellWidget(f, 1));
    const auto* c = static_cast<QSpinBox*>(rejilla_->cellWidget(f, 2));
    r.push_back({t->currentData().isValid() ? t->currentData().toInt() : -1, c->value() - 1});
  }
  return r;
}

std::u32string TablaDeEntradas::Nombres() const {
  std::u32string r;
  for (int f = 0; f < rejilla_->rowCount(); ++f) {
    const QList<uint> ucs = rejilla_->item(f, 0)->text().trimmed().toUcs4();
    r += ucs.size() == 1 ? static_cast<char32_t>(ucs.first()) : U'?';
  }
  return r;
}

void TablaDeEntradas::Agrega() {
  const int n = rejilla_->rowCount();
  if (n >= kMaximoDeEntradas) return;
  // The next switch of the last row's board, and the next free letter.
  const std::vector<const Tablero*> tableros = TablerosDeEntradas(mesa_);
  EntradaDeBarrido e{tableros.empty() ? -1 : tableros.front()->Identificador(), 0};
  if (n > 0) {
    e = Entradas().back();
    e.control = std::min(e.control + 1, TableroDeControles::kColumnas - 1);
  }
  const std::u32string usados = Nombres();
  char32_t nombre = U'a';
  while (usados.find(nombre) != std::u32string::npos && nombre < U'z') ++nombre;
  AgregaFila(e, nombre);
}

void TablaDeEntradas::Quita() {
  const int f = rejilla_->currentRow() >= 0 ? rejilla_->currentRow() : rejilla_->rowCount() - 1;
  if (f >= 0) rejilla_->removeRow(f);
}

// ---- Outputs ----

TablaDeSalidas::TablaDeSalidas(const Mesa& mesa, bool una, Eleccion elige, QWidget* padre)
    : QWidget(padre), mesa_(mesa), una_(una), elige_(std::move(elige)) {
  rejilla_ = NuevaRejilla({QStringLiteral("Salida"), QStringLiteral("Tablero"), QStringLiteral("Led o punto")});
  auto* caja = new QVBoxLayout(this);
  caja->setContentsMargins(0, 0, 0, 0);
  caja->addWidget(rejilla_);
  auto* botones = new QHBoxLayout;
  if (!una_) {
    auto* agrega = new QPushButton(QStringLiteral("Añadir led"));
    connect(agrega, &QPushButton::clicked, this, &TablaDeSalidas::AgregaLed);
    botones->addWidget(agrega);
  }
  auto* elige2 = new QPushButton(QStringLiteral("Elegir en la mesa..."));
  elige2->setToolTip(QStringLiteral("Pulse después sobre un agujero o un terminal de la mesa."));
  connect(elige2, &QPushButton::clicked, this, &TablaDeSalidas::EligeEnLaMesa);
  botones->addWidget(elige2);
  if (!una_) {
    auto* quita = new QPushButton(QStringLiteral("Quitar salida"));
    connect(quita, &QPushButton::clicked, this, &TablaDeSalidas::Quita);
    botones->addWidget(quita);
  }
  botones->addStretch();
  caja->addLayout(botones);
  if (una_) rejilla_->setMaximumHeight(rejilla_->horizontalHeader()->sizeHint().height() * 3);
}

void TablaDeSalidas::AgregaFila(const SalidaDeBarrido& s) {
  const int fila = rejilla_->rowCount();
  rejilla_->insertRow(fila);
  auto* nombre = Fija(Utf8(NombreDeSalida(s, fila)));
  nombre->setData(Qt::UserRole, QVariantList{static_cast<int>(s.clase), s.tablero, s.indice});
  rejilla_->setItem(fila, 0, nombre);
  if (s.clase == SalidaDeBarrido::Clase::Led) {
    auto* selector = Selector(TablerosDeLeds(mesa_), s.tablero);
    auto* numero = Numero(s.indice);
    rejilla_->setCellWidget(fila, 1, selector);
    rejilla_->setCellWidget(fila, 2, numero);
    // The name follows the LED chosen.
    connect(numero, &QSpinBox::valueChanged, rejilla_, [nombre](int v) { nombre->setText(QStringLiteral("L%1").arg(v)); });
  } else {
    const Tablero* t = TableroConIdentificador(mesa_, s.tablero);
    rejilla_->setItem(fila, 1, Fija(t != nullptr ? DescripcionDeTablero(*t) : QString()));
    rejilla_->setItem(fila, 2, Fija(QStringLiteral("punto %1").arg(s.indice)));
  }
}

void TablaDeSalidas::Muestra(const std::vector<SalidaDeBarrido>& salidas) {
  rejilla_->setRowCount(0);
  for (const SalidaDeBarrido& s : salidas) AgregaFila(s);
}

std::vector<SalidaDeBarrido> TablaDeSalidas::Salidas() const {
  std::vector<SalidaDeBarrido> r;
  for (int f = 0; f < rejilla_->rowCount(); ++f) {
    const QVariantList d = rejilla_->item(f, 0)->data(Qt::UserRole).toList();
    SalidaDeBarrido s{static_cast<SalidaDeBarrido::Clase>(d.value(0).toInt()), d.value(1).toInt(), d.value(2).toInt()};
    if (s.clase == SalidaDeBarrido::Clase::Led) {
      const auto* t = static_cast<QComboBox*>(rejilla_->cellWidget(f, 1));
      s.tablero = t->currentData().isValid() ? t->currentData().toInt() : -1;
      s.indice = static_cast<QSpinBox*>(rejilla_->cellWidget(f, 2))->value() - 1;
    }
    r.push_back(s);
  }
  return r;
}

std::vector<std::string> TablaDeSalidas::Nombres() const {
  std::vector<std::string> r;
  for (int f = 0; f < rejilla_->rowCount(); ++f) r.push_back(rejilla_->item(f, 0)->text().toStdString());
  return r;
}

void TablaDeSalidas::AgregaLed() {
  if (rejilla_->rowCount() >= kMaximoDeSalidas) return;
  const std::vector<const Tablero*> leds = TablerosDeLeds(mesa_);
  SalidaDeBarrido s{SalidaDeBarrido::Clase::Led, leds.empty() ? -1 : leds.front()->Identificador(), 0};
  const std::vector<SalidaDeBarrido> ya = Salidas();
  for (auto it = ya.rbegin(); it != ya.rend(); ++it)
    if (it->clase == SalidaDeBarrido::Clase::Led) {
      s = *it;
      s.indice = std::min(s.indice + 1, TableroDeLeds::kLeds - 1);
      break;
    }
  AgregaFila(s);
}

void TablaDeSalidas::EligeEnLaMesa() {
  if (!elige_) return;
  QWidget* dialogo = window();
  dialogo->hide();
  elige_([this, dialogo](const Tablero* t, int puerto) {
    if (t != nullptr) AgregaPunto(t, puerto);
    dialogo->show();
    dialogo->raise();
    dialogo->activateWindow();
  });
}

void TablaDeSalidas::AgregaPunto(const Tablero* t, int puerto) {
  if (t == nullptr) return;
  // A terminal of an LED board is that LED.
  SalidaDeBarrido s{SalidaDeBarrido::Clase::Punto, t->Identificador(), puerto};
  if (t->Tipo() == kLeds && puerto >= 0 && puerto < TableroDeLeds::kLeds) s.clase = SalidaDeBarrido::Clase::Led;
  if (una_) rejilla_->setRowCount(0);
  if (rejilla_->rowCount() >= kMaximoDeSalidas) return;
  AgregaFila(s);
}

void TablaDeSalidas::Quita() {
  const int f = rejilla_->currentRow() >= 0 ? rejilla_->currentRow() : rejilla_->rowCount() - 1;
  if (f >= 0) rejilla_->removeRow(f);
}

// ---- "Tabla de verdad" ----

DialogoTablaDeVerdad::DialogoTablaDeVerdad(const Mesa& mesa, Asignacion asignacion, Eleccion elige, QWidget* padre)
    : QDialog(padre), mesa_(mesa) {
  setWindowTitle(QString::fromUtf8(kTituloTabla));
  entradas_ = new TablaDeEntradas(mesa, false);
  entradas_->Muestra(asignacion.entradas, asignacion.nombres);
  salidas_ = new TablaDeSalidas(mesa, false, std::move(elige));
  salidas_->Muestra(asignacion.salidas);

  auto* grupoEntradas = new QGroupBox(QStringLiteral("Entradas (la primera es la más significativa)"));
  (new QVBoxLayout(grupoEntradas))->addWidget(entradas_);
  auto* grupoSalidas = new QGroupBox(QStringLiteral("Salidas (1 cuando el led se enciende)"));
  (new QVBoxLayout(grupoSalidas))->addWidget(salidas_);
  auto* eleccion = new QHBoxLayout;
  eleccion->addWidget(grupoEntradas);
  eleccion->addWidget(grupoSalidas);

  auto* calcular = new QPushButton(QStringLiteral("Calcular"));
  calcular->setDefault(true);
  connect(calcular, &QPushButton::clicked, this, &DialogoTablaDeVerdad::Calcula);
  aviso_ = new QLabel;
  aviso_->setWordWrap(true);
  tabla_ = new QTableWidget;
  tabla_->verticalHeader()->setVisible(false);
  tabla_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  tabla_->setEditTriggers(QAbstractItemView::NoEditTriggers);

  salidaKDF_ = new QComboBox;
  guardar_ = new QPushButton(QStringLiteral("Guardar como KDF..."));
  mapelio_ = new QPushButton(QStringLiteral("Abrir en Mapelio"));
  guardar_->setEnabled(false);
  mapelio_->setEnabled(false);
  connect(guardar_, &QPushButton::clicked, this, [this] { GuardaKDF(); });
  connect(mapelio_, &QPushButton::clicked, this, [this] { AbreEnMapelio(); });
  auto* cerrar = new QPushButton(QStringLiteral("Cerrar"));
  connect(cerrar, &QPushButton::clicked, this, &QDialog::accept);
  auto* pie = new QHBoxLayout;
  pie->addWidget(new QLabel(QStringLiteral("Salida:")));
  pie->addWidget(salidaKDF_);
  pie->addWidget(guardar_);
  pie->addWidget(mapelio_);
  pie->addStretch();
  pie->addWidget(cerrar);

  auto* caja = new QVBoxLayout(this);
  caja->addLayout(eleccion);
  auto* fila = new QHBoxLayout;
  fila->addWidget(calcular);
  fila->addWidget(aviso_, 1);
  caja->addLayout(fila);
  caja->addWidget(tabla_, 1);
  caja->addLayout(pie);
  resize(880, 620);
}

std::optional<Asignacion> DialogoTablaDeVerdad::AsignacionElegida(QString* problema) const {
  Asignacion a{entradas_->Entradas(), entradas_->Nombres(), salidas_->Salidas()};
  const std::string p = ProblemaConNombres(a.nombres, static_cast<int>(a.entradas.size()));
  if (!p.empty() && !a.entradas.empty()) {
    if (problema != nullptr) *problema = Utf8(p);
    return std::nullopt;
  }
  return a;
}

void DialogoTablaDeVerdad::Calcula() {
  QString problema;
  const std::optional<Asignacion> a = AsignacionElegida(&problema);
  if (!a) {
    Avisa(kTituloTabla, problema);
    return;
  }
  ResultadoDeBarrido r = Barre(mesa_, a->entradas, a->salidas);
  if (r.problema != ProblemaDeBarrido::Ninguno) {
    Avisa(kTituloTabla, Utf8(TextoDeProblema(r.problema)));
    return;
  }
  resultado_ = std::move(r);
  calculada_ = *a;
  MuestraResultado(*a);
}

void DialogoTablaDeVerdad::MuestraResultado(const Asignacion& a) {
  const std::vector<std::string> entradas = NombresUtf8(a.nombres);
  const std::vector<std::string> salidas = salidas_->Nombres();
  salidaKDF_->clear();
  if (resultado_.TieneMemoria()) {
    // The table depends on the order: only the rows that do, under each order.
    aviso_->setText(QString::fromUtf8(kTextoMemoria));
    aviso_->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    QStringList cabecera;
    for (const std::string& n : entradas) cabecera << Utf8(n);
    for (const char* orden : {"binario", "Gray", "tras reiniciar"})
      for (const std::string& n : salidas) cabecera << QStringLiteral("%1 (%2)").arg(Utf8(n), QString::fromUtf8(orden));
    tabla_->clear();
    tabla_->clearSpans();
    tabla_->setColumnCount(static_cast<int>(cabecera.size()));
    tabla_->setHorizontalHeaderLabels(cabecera);
    tabla_->setRowCount(static_cast<int>(resultado_.memoria.size()));
    const int ne = resultado_.tabla.entradas, ns = resultado_.tabla.salidas;
    for (int f = 0; f < static_cast<int>(resultado_.memoria.size()); ++f) {
      const DependenciaDelOrden& d = resultado_.memoria[static_cast<std::size_t>(f)];
      for (int i = 0; i < ne; ++i) tabla_->setItem(f, i, Fija(resultado_.tabla.Entrada(d.combinacion, i) ? "1" : "0"));
      int col = ne;
      for (std::uint8_t v : {d.binario, d.gray, d.reiniciado})
        for (int k = 0; k < ns; ++k) tabla_->setItem(f, col++, Fija(((v >> k) & 1u) != 0 ? "1" : "0"));
    }
    guardar_->setEnabled(false);
    mapelio_->setEnabled(false);
    return;
  }
  int oscilan = 0;
  for (const FilaDeVerdad& f : resultado_.tabla.filas) oscilan += f.oscila ? 1 : 0;
  aviso_->setStyleSheet(QString());
  aviso_->setText(oscilan == 0 ? QStringLiteral("%1 combinaciones.").arg(resultado_.tabla.Combinaciones())
                               : QStringLiteral("%1 combinaciones; en %2 el circuito oscila.")
                                     .arg(resultado_.tabla.Combinaciones())
                                     .arg(oscilan));
  LlenaTabla(tabla_, resultado_.tabla, entradas, salidas);
  for (std::size_t k = 0; k < salidas.size(); ++k) salidaKDF_->addItem(Utf8(salidas[k]), static_cast<int>(k));
  guardar_->setEnabled(true);
  mapelio_->setEnabled(true);
}

bool DialogoTablaDeVerdad::GuardaKDF() {
  if (resultado_.tabla.filas.empty() || resultado_.TieneMemoria() || salidaKDF_->count() == 0) return false;
  const int salida = salidaKDF_->currentData().toInt();
  PeticionDeArchivo peticion;
  peticion.titulo = "Guardar como KDF";
  peticion.filtros = {{"Ficheros KDF (*.kdf)", "*.kdf"}, {"Todos los archivos (*.*)", "*.*"}};
  peticion.extensionPorDefecto = "kdf";
  peticion.nombreInicial = salidaKDF_->currentText().toStdString() + ".kdf";
  const std::optional<std::string> ruta = DialogoGuardar(peticion);
  if (!ruta) return false;
  const Funcion f = FuncionDeSalida(resultado_.tabla, salida, calculada_.nombres);
  if (!EscribeArchivo(*ruta, TextoKDF(f, FechaHoraSistema()))) {
    Avisa(kTituloTabla, QStringLiteral("No se pudo guardar el fichero KDF."));
    return false;
  }
  archivoKDF_ = *ruta;
  salidaGuardada_ = salidaKDF_->currentIndex();
  return true;
}

bool DialogoTablaDeVerdad::AbreEnMapelio() {
  // The file must hold the output chosen now.
  if ((archivoKDF_.empty() || salidaGuardada_ != salidaKDF_->currentIndex()) && !GuardaKDF()) return false;
  const QString programa = RutaDeMapelio();
  if (!LanzadorDeProgramas()(programa, {QFile::decodeName(archivoKDF_.c_str())})) {
    Avisa(kTituloTabla, QStringLiteral("No se pudo iniciar Mapelio (%1).").arg(programa));
    return false;
  }
  return true;
}

// ---- "Comprobar con función" ----

DialogoComprobacion::DialogoComprobacion(const Mesa& mesa, std::optional<Asignacion> recordada, Eleccion elige,
                                         std::function<void(const Asignacion&)> alCambiar,
                                         std::function<void(const Asignacion&, int)> verEnMesa, QWidget* padre)
    : QDialog(padre),
      mesa_(mesa),
      recordada_(std::move(recordada)),
      alCambiar_(std::move(alCambiar)),
      verEnMesaFn_(std::move(verEnMesa)) {
  setWindowTitle(QString::fromUtf8(kTituloComprobacion));
  archivo_ = new QLineEdit;
  archivo_->setReadOnly(true);
  archivo_->setPlaceholderText(QStringLiteral("Elija un fichero KDF de Mapelio"));
  auto* examinar = new QPushButton(QStringLiteral("Examinar..."));
  connect(examinar, &QPushButton::clicked, this, [this] { EligeFuncion(); });
  auto* filaArchivo = new QHBoxLayout;
  filaArchivo->addWidget(new QLabel(QStringLiteral("Función:")));
  filaArchivo->addWidget(archivo_, 1);
  filaArchivo->addWidget(examinar);

  entradas_ = new TablaDeEntradas(mesa, true);
  salidas_ = new TablaDeSalidas(mesa, true, std::move(elige));
  auto* grupoEntradas = new QGroupBox(QStringLiteral("Variables"));
  (new QVBoxLayout(grupoEntradas))->addWidget(entradas_);
  auto* grupoSalida = new QGroupBox(QStringLiteral("Salida de la función"));
  (new QVBoxLayout(grupoSalida))->addWidget(salidas_);
  auto* eleccion = new QHBoxLayout;
  eleccion->addWidget(grupoEntradas);
  eleccion->addWidget(grupoSalida, 0, Qt::AlignTop);

  comprobar_ = new QPushButton(QStringLiteral("Comprobar"));
  comprobar_->setDefault(true);
  comprobar_->setEnabled(false);
  connect(comprobar_, &QPushButton::clicked, this, &DialogoComprobacion::Comprueba);
  respuesta_ = new QLabel;
  respuesta_->setWordWrap(true);
  diferencias_ = new QTableWidget;
  diferencias_->verticalHeader()->setVisible(false);
  diferencias_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  diferencias_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  diferencias_->setSelectionBehavior(QAbstractItemView::SelectRows);
  verEnMesa_ = new QPushButton(QStringLiteral("Ver en la mesa"));
  verEnMesa_->setToolTip(QStringLiteral("Pone los interruptores de la mesa en la combinación señalada."));
  verEnMesa_->setEnabled(false);
  connect(verEnMesa_, &QPushButton::clicked, this, &DialogoComprobacion::VerEnLaMesa);
  auto* cerrar = new QPushButton(QStringLiteral("Cerrar"));
  connect(cerrar, &QPushButton::clicked, this, &QDialog::accept);

  auto* caja = new QVBoxLayout(this);
  caja->addLayout(filaArchivo);
  caja->addLayout(eleccion);
  auto* fila = new QHBoxLayout;
  fila->addWidget(comprobar_);
  fila->addWidget(respuesta_, 1);
  caja->addLayout(fila);
  caja->addWidget(diferencias_, 1);
  auto* pie = new QHBoxLayout;
  pie->addWidget(verEnMesa_);
  pie->addStretch();
  pie->addWidget(cerrar);
  caja->addLayout(pie);
  resize(800, 560);
}

bool DialogoComprobacion::EligeFuncion() {
  PeticionDeArchivo peticion;
  peticion.titulo = "Función de Mapelio";
  peticion.filtros = {{"Ficheros KDF (*.kdf)", "*.kdf"}, {"Todos los archivos (*.*)", "*.*"}};
  peticion.extensionPorDefecto = "kdf";
  const std::optional<std::string> ruta = DialogoAbrir(peticion);
  return ruta && CargaFuncion(*ruta);
}

bool DialogoComprobacion::CargaFuncion(const std::string& ruta) {
  const ArchivoLeido a = LeeArchivo(ruta, kTamanoMaximoKDF);
  std::optional<Funcion> f = a.resultado == Lectura::Leido ? FuncionDeKDF(a.bytes) : std::nullopt;
  if (!f) {
    Avisa(kTituloComprobacion, QStringLiteral("El fichero no es un fichero KDF válido."));
    return false;
  }
  funcion_ = std::move(f);
  archivo_->setText(QFile::decodeName(ruta.c_str()));
  const int n = funcion_->NumVar();
  // The mapping used last on this circuit when it fits, else the defaults.
  std::vector<EntradaDeBarrido> entradas = EntradasPorDefecto(mesa_, n);
  std::vector<SalidaDeBarrido> salidas = SalidasPorDefecto(mesa_);
  salidas.resize(std::min<std::size_t>(salidas.size(), 1));
  if (recordada_ && static_cast<int>(recordada_->entradas.size()) == n) entradas = recordada_->entradas;
  if (recordada_ && recordada_->salidas.size() == 1) salidas = recordada_->salidas;
  entradas_->Muestra(entradas, std::u32string(funcion_->Nombres().begin(), funcion_->Nombres().begin() + n));
  salidas_->Muestra(salidas);
  comprobar_->setEnabled(true);
  respuesta_->clear();
  diferencias_->setRowCount(0);
  verEnMesa_->setEnabled(false);
  return true;
}

std::optional<Asignacion> DialogoComprobacion::AsignacionElegida(QString* problema) const {
  if (!funcion_) {
    if (problema != nullptr) *problema = QStringLiteral("Elija antes un fichero KDF.");
    return std::nullopt;
  }
  Asignacion a{entradas_->Entradas(), entradas_->Nombres(), salidas_->Salidas()};
  if (a.salidas.size() != 1) {
    if (problema != nullptr) *problema = QStringLiteral("Elija el led o el punto donde sale la función.");
    return std::nullopt;
  }
  return a;
}

void DialogoComprobacion::Comprueba() {
  QString problema;
  const std::optional<Asignacion> a = AsignacionElegida(&problema);
  if (!a) {
    Avisa(kTituloComprobacion, problema);
    return;
  }
  const ResultadoDeBarrido r = Barre(mesa_, a->entradas, a->salidas);
  if (r.problema != ProblemaDeBarrido::Ninguno) {
    Avisa(kTituloComprobacion, Utf8(TextoDeProblema(r.problema)));
    return;
  }
  recordada_ = *a;
  if (alCambiar_) alCambiar_(*a);
  comprobada_ = *a;
  diferencias_->clear();
  diferencias_->setRowCount(0);
  const std::vector<std::string> nombres = NombresUtf8(a->nombres);
  if (r.TieneMemoria()) {
    comparacion_.reset();
    respuesta_->setText(QString::fromUtf8(kTextoMemoria));
    respuesta_->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    LlenaTabla(diferencias_, TablaDeVerdad{r.tabla.entradas, 0, {}}, nombres, {});
    QStringList cabecera;
    for (const std::string& n : nombres) cabecera << Utf8(n);
    cabecera << QStringLiteral("binario") << QStringLiteral("Gray") << QStringLiteral("tras reiniciar");
    diferencias_->setColumnCount(static_cast<int>(cabecera.size()));
    diferencias_->setHorizontalHeaderLabels(cabecera);
    diferencias_->setRowCount(static_cast<int>(r.memoria.size()));
    for (int f = 0; f < static_cast<int>(r.memoria.size()); ++f) {
      const DependenciaDelOrden& d = r.memoria[static_cast<std::size_t>(f)];
      for (int i = 0; i < r.tabla.entradas; ++i) diferencias_->setItem(f, i, Fija(r.tabla.Entrada(d.combinacion, i) ? "1" : "0"));
      int col = r.tabla.entradas;
      for (std::uint8_t v : {d.binario, d.gray, d.reiniciado}) diferencias_->setItem(f, col++, Fija((v & 1u) != 0 ? "1" : "0"));
    }
    verEnMesa_->setEnabled(false);
    return;
  }
  comparacion_ = ComparaConFuncion(r.tabla, 0, *funcion_);
  if (!comparacion_) return;
  if (comparacion_->Coincide()) {
    respuesta_->setText(Utf8(TextoDeCoincidencia(comparacion_->definidas)));
    respuesta_->setStyleSheet(QStringLiteral("color: #006000; font-weight: bold"));
    verEnMesa_->setEnabled(false);
    return;
  }
  respuesta_->setText(Utf8(TextoDeDiferencias(comparacion_->discrepancias.size())));
  respuesta_->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
  QStringList cabecera;
  for (const std::string& n : nombres) cabecera << Utf8(n);
  cabecera << QStringLiteral("esperado") << QStringLiteral("obtenido");
  diferencias_->setColumnCount(static_cast<int>(cabecera.size()));
  diferencias_->setHorizontalHeaderLabels(cabecera);
  diferencias_->setRowCount(static_cast<int>(comparacion_->discrepancias.size()));
  for (int f = 0; f < static_cast<int>(comparacion_->discrepancias.size()); ++f) {
    const Discrepancia& d = comparacion_->discrepancias[static_cast<std::size_t>(f)];
    for (int i = 0; i < r.tabla.entradas; ++i) diferencias_->setItem(f, i, Fija(r.tabla.Entrada(d.combinacion, i) ? "1" : "0"));
    diferencias_->setItem(f, r.tabla.entradas, Fija(d.esperado ? "1" : "0"));
    diferencias_->setItem(f, r.tabla.entradas + 1,
                          Fija(d.oscila ? QString::fromUtf8(kTextoOscila) : QString(d.obtenido ? "1" : "0")));
  }
  diferencias_->selectRow(0);
  verEnMesa_->setEnabled(true);
}

void DialogoComprobacion::VerEnLaMesa() {
  if (!comparacion_ || comparacion_->Coincide() || !verEnMesaFn_) return;
  const int fila = std::max(0, diferencias_->currentRow());
  const int n = static_cast<int>(comparacion_->discrepancias.size());
  verEnMesaFn_(comprobada_, comparacion_->discrepancias[static_cast<std::size_t>(std::min(fila, n - 1))].combinacion);
}
