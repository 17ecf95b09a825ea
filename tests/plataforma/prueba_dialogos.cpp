/*
 * Tests the dialog layer in three parts. First, the hook that sends MuestraMensaje, DialogoAbrir,
 * DialogoGuardar and DialogoColor to the installed Dialogos object, checked with the recording
 * fake DialogosDePrueba and the scoped InstaladorDeDialogos. Second, the Qt message boxes and file
 * and colour dialogs, reached by installing nullptr in the DialogosPorDefecto fixture. A Usuario
 * polls on a timer and acts on whichever modal widget is active, while the call under test blocks.
 * Third, the pure helpers behind the dialogs: default extensions, Qt filter strings, the file
 * dialog's setup and font substitutes.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "plataforma/aplicacion.h"
#include "plataforma/dialogos.h"
#include "plataforma/dialogos_prueba.h"
#include "plataforma/dialogos_qt.h"
#include "plataforma/qt_puente.h"

namespace {

// --- the hook and the recording fake ---

TEST(Gancho, RegistraYContestaEnOrdenYLuegoPorDefecto) {
  DialogosDePrueba d;
  InstaladorDeDialogos instalado(d);
  // Scripted answers are used one per message, in order. Once the queue is empty, the fake answers
  // respuestaPorDefecto, which the third call shows is Aceptar until it is changed.
  d.respuestas = {Respuesta::No, Respuesta::Cancelar};
  EXPECT_EQ(MuestraMensaje("Brenvola", "¿Guardar?", Icono::Pregunta, Botones::SiNoCancelar), Respuesta::No);
  EXPECT_EQ(MuestraMensaje("Error de archivos", "x", Icono::Error), Respuesta::Cancelar);
  EXPECT_EQ(MuestraMensaje("t", "sin guion"), Respuesta::Aceptar);
  d.respuestaPorDefecto = Respuesta::Si;
  EXPECT_EQ(MuestraMensaje("t", "otra", Icono::Aviso, Botones::SiNo), Respuesta::Si);

  // Each call is recorded, including the arguments it was given by default.
  const auto m = d.Mensajes();
  ASSERT_EQ(m.size(), 4u);
  EXPECT_EQ(m[0].titulo, "Brenvola");
  EXPECT_EQ(m[0].texto, "¿Guardar?");
  EXPECT_EQ(m[0].icono, Icono::Pregunta);
  EXPECT_EQ(m[0].botones, Botones::SiNoCancelar);
  // Omitted arguments are recorded as their defaults: Botones::Aceptar for the second call and
  // Icono::Ninguno for the third.
  EXPECT_EQ(m[1].icono, Icono::Error);
  EXPECT_EQ(m[1].botones, Botones::Aceptar);
  EXPECT_EQ(m[2].icono, Icono::Ninguno);
  EXPECT_EQ(m[3].botones, Botones::SiNo);
}

TEST(Gancho, ArchivosYColoresGuionados) {
  DialogosDePrueba d;
  InstaladorDeDialogos instalado(d);
  // One queue serves both opening and saving. a.txt goes to DialogoAbrir, the nullopt (a scripted
  // cancel) to the first DialogoGuardar, and b.txt to the second.
  d.archivos = {std::string("/tmp/a.txt"), std::nullopt, std::string("/tmp/b.txt")};
  d.colores = {Rgb(1, 2, 3)};
  std::array<Color, 16> propios{};
  propios.fill(Rgb(255, 255, 255));
  std::array<Color, 16> nuevos{};
  nuevos.fill(Rgb(9, 8, 7));
  // On an accepted colour the fake overwrites the caller's sixteen custom colours with these,
  // which the check of propios[15] shows.
  d.personalizadosNuevos = nuevos;

  PeticionDeArchivo p;
  p.titulo = "Abrir circuito";
  p.filtros = {{"Circuitos (*.txt)", "*.txt"}};
  p.extensionPorDefecto = "txt";
  EXPECT_EQ(DialogoAbrir(p), std::optional<std::string>("/tmp/a.txt"));
  EXPECT_EQ(DialogoGuardar(p), std::nullopt);
  EXPECT_EQ(DialogoGuardar(p), std::optional<std::string>("/tmp/b.txt"));
  EXPECT_EQ(DialogoAbrir(p), std::nullopt);  // queue empty: cancelled
  EXPECT_EQ(DialogoColor(Rgb(4, 5, 6), propios), std::optional<Color>(Rgb(1, 2, 3)));
  EXPECT_EQ(propios[15], Rgb(9, 8, 7));
  EXPECT_EQ(DialogoColor(Rgb(4, 5, 6), propios), std::nullopt);

  // Six calls: four file dialogs at indices 0 to 3, then two colour dialogs at 4 and 5. The test
  // expects none of them among Mensajes().
  ASSERT_EQ(d.llamadas.size(), 6u);
  EXPECT_EQ(d.llamadas[0].tipo, DialogosDePrueba::Tipo::Abrir);
  EXPECT_EQ(d.llamadas[0].titulo, "Abrir circuito");
  EXPECT_EQ(d.llamadas[0].peticion.filtros.at(0).patron, "*.txt");
  EXPECT_EQ(d.llamadas[1].tipo, DialogosDePrueba::Tipo::Guardar);
  EXPECT_EQ(d.llamadas[4].tipo, DialogosDePrueba::Tipo::Color);
  EXPECT_EQ(d.llamadas[4].colorInicial, Rgb(4, 5, 6));
  EXPECT_TRUE(d.Mensajes().empty());
}

TEST(Gancho, ElInstaladorDevuelveElAnteriorAlSalir) {
  DialogosDePrueba fuera, dentro;
  InstaladorDeDialogos a(fuera);
  {
    // The inner installer puts back the outer fake when its scope ends, so the second message
    // reaches fuera.
    InstaladorDeDialogos b(dentro);
    MuestraMensaje("t", "dentro");
    EXPECT_EQ(&DialogosActuales(), &dentro);
  }
  MuestraMensaje("t", "fuera");
  EXPECT_EQ(dentro.llamadas.size(), 1u);
  ASSERT_EQ(fuera.llamadas.size(), 1u);
  EXPECT_EQ(fuera.llamadas[0].texto, "fuera");
  // This also leaves fuera installed, and a's destructor later restores whatever preceded it.
  EXPECT_EQ(InstalaDialogos(&fuera), &fuera);  // reports the one it replaces
}

// --- the Qt boxes ---

std::string SinAmpersand(const QString& s) { return QString(s).remove(QLatin1Char('&')).toStdString(); }

TEST(CajaQt, BotonesEnEspanol) {
  // Without the Spanish translation, Qt would label the buttons in English and the texts below
  // would not match. Qt puts '&' mnemonic markers in button texts, which SinAmpersand strips.
  ASSERT_TRUE(CargaTraduccionEspanola());
  struct Caso {
    Botones botones;
    std::vector<std::pair<QMessageBox::StandardButton, std::string>> esperados;
  };
  const Caso casos[] = {
      {Botones::SiNoCancelar, {{QMessageBox::Yes, "Sí"}, {QMessageBox::No, "No"}, {QMessageBox::Cancel, "Cancelar"}}},
      {Botones::SiNo, {{QMessageBox::Yes, "Sí"}, {QMessageBox::No, "No"}}},
      {Botones::Aceptar, {{QMessageBox::Ok, "Aceptar"}}},
  };
  for (const auto& caso : casos) {
    auto caja = ConstruyeCajaDeMensaje("Brenvola", "¿Desea guardar los cambios?", Icono::Pregunta, caso.botones);
    // Counting all buttons also catches an extra button added beyond the expected ones.
    EXPECT_EQ(caja->buttons().size(), static_cast<qsizetype>(caso.esperados.size()));
    for (const auto& [boton, texto] : caso.esperados) {
      ASSERT_NE(caja->button(boton), nullptr) << texto;
      EXPECT_EQ(SinAmpersand(caja->button(boton)->text()), texto);
    }
  }
}

TEST(CajaQt, TituloTextoEIcono) {
  const std::pair<Icono, QMessageBox::Icon> casos[] = {
      {Icono::Ninguno, QMessageBox::NoIcon},    {Icono::Informacion, QMessageBox::Information},
      {Icono::Pregunta, QMessageBox::Question}, {Icono::Aviso, QMessageBox::Warning},
      {Icono::Error, QMessageBox::Critical},
  };
  for (const auto& [nuestro, deQt] : casos) {
    // The text mixes markup with an accented letter, so one check covers both UTF-8 round-tripping
    // and plain-text display.
    auto caja = ConstruyeCajaDeMensaje("Versión de programa", "<b>texto</b> á", nuestro, Botones::Aceptar);
    EXPECT_EQ(caja->icon(), deQt);
    EXPECT_EQ(caja->windowTitle().toStdString(), "Versión de programa");
    EXPECT_EQ(caja->text().toStdString(), "<b>texto</b> á");
    EXPECT_EQ(caja->textFormat(), Qt::PlainText);  // shown as typed, never as markup
  }
}

TEST(CajaQt, RespuestaDeCadaBoton) {
  const std::pair<int, Respuesta> casos[] = {{QMessageBox::Yes, Respuesta::Si},
                                             {QMessageBox::No, Respuesta::No},
                                             {QMessageBox::Cancel, Respuesta::Cancelar},
                                             {QMessageBox::Ok, Respuesta::Aceptar},
                                             {QMessageBox::NoButton, Respuesta::Cancelar}};
  for (const auto& [boton, respuesta] : casos) EXPECT_EQ(RespuestaDeBoton(boton), respuesta) << boton;
}

// Runs the steps one after the other on the modal widgets that open, as a
// user would, while the code under test sits in exec().
class Usuario {
 public:
  using Paso = std::function<bool(QWidget*)>;  // true when done with this widget
  // Construct the Usuario before the blocking call. The modal dialog's event loop fires the 20 ms
  // timer, which drives each step.
  explicit Usuario(std::vector<Paso> pasos) : pasos_(std::move(pasos)) {
    QObject::connect(&reloj_, &QTimer::timeout, [this] { Mira(); });
    reloj_.start(20);
  }
  // Tests check this after the call returns, to prove every expected dialog appeared and was
  // handled.
  bool Termino() const { return siguiente_ == pasos_.size(); }

 private:
  // A step that returns false leaves siguiente_ unchanged and is tried again on the next tick.
  // ultimo_ keeps one widget from taking two steps. After No is pressed on the replace box, the
  // file dialog becomes active again; it differs from ultimo_ (the box), so the next step acts on
  // it.
  void Mira() {
    if (Termino()) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == ultimo_) return;
    if (pasos_[siguiente_](modal)) {
      ultimo_ = modal;
      ++siguiente_;
    }
  }
  std::vector<Paso> pasos_;
  std::size_t siguiente_ = 0;
  QWidget* ultimo_ = nullptr;
  QTimer reloj_;
};

// Returns false, so the step is retried, while the active modal is not a message box or lacks the
// wanted button. textoVisto, when given, receives the box text before the click.
Usuario::Paso PulsaEnCaja(QMessageBox::StandardButton boton, std::string* textoVisto = nullptr) {
  return [boton, textoVisto](QWidget* w) {
    auto* caja = qobject_cast<QMessageBox*>(w);
    if (caja == nullptr || caja->button(boton) == nullptr) return false;
    if (textoVisto) *textoVisto = caja->text().toStdString();
    caja->button(boton)->click();
    return true;
  };
}

class DialogosPorDefecto : public ::testing::Test {
 protected:
  // Installing nullptr sends the calls to the Qt dialogs; the previous hook is kept so TearDown
  // can restore it.
  void SetUp() override { anterior_ = InstalaDialogos(nullptr); }
  void TearDown() override { InstalaDialogos(anterior_); }
  Dialogos* anterior_ = nullptr;
};

TEST_F(DialogosPorDefecto, LaCajaDevuelveElBotonPulsado) {
  for (auto [boton, respuesta] : {std::pair{QMessageBox::No, Respuesta::No},
                                  {QMessageBox::Yes, Respuesta::Si},
                                  {QMessageBox::Cancel, Respuesta::Cancelar}}) {
    Usuario u({PulsaEnCaja(boton)});
    EXPECT_EQ(MuestraMensaje("Brenvola", "¿Salir?", Icono::Pregunta, Botones::SiNoCancelar), respuesta);
    EXPECT_TRUE(u.Termino());
  }
}

Usuario::Paso EscribeYAcepta(const QString& nombre) {
  return [nombre](QWidget* w) {
    // The field is found by the object name "fileNameEdit" used in Qt's own file dialog widget.
    auto* dialogo = qobject_cast<QFileDialog*>(w);
    if (dialogo == nullptr) return false;
    auto* campo = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (campo == nullptr) return false;
    campo->setText(nombre);
    // Queued, so the step returns and Usuario records it before accept runs. accept may open a
    // modal replace box, which then becomes the next widget for the next step.
    QMetaObject::invokeMethod(dialogo, "accept", Qt::QueuedConnection);
    return true;
  };
}

struct CasoGuardar {
  const char* nombre;
  QString tecleado;
  bool confirmar;
  // A plain function pointer: the table's lambdas capture nothing, and the unary + converts them.
  std::vector<Usuario::Paso> (*pasos)(const QString&);
  std::optional<std::string> esperado;  // relative to the folder
};

// "nuevo" gets the default ".txt" and "nuevo.cir" keeps its own extension. "viejo" becomes the
// existing viejo.txt, so a replace box appears and Yes accepts it. Pressing No returns to the file
// dialog, which the third step rejects, giving nullopt. With confirmarReemplazo off, a single step
// suffices.
TEST_F(DialogosPorDefecto, GuardarAnadeLaExtensionYPreguntaAntesDeReemplazar) {
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  {
    // An empty viejo.txt, closed when the block ends, is the existing file the replace cases type.
    QFile existente(carpeta.filePath(QStringLiteral("viejo.txt")));
    ASSERT_TRUE(existente.open(QIODevice::WriteOnly));
  }
  auto soloEscribe = [](const QString& t) { return std::vector<Usuario::Paso>{EscribeYAcepta(t)}; };
  auto confirmaSi = [](const QString& t) {
    return std::vector<Usuario::Paso>{EscribeYAcepta(t), PulsaEnCaja(QMessageBox::Yes)};
  };
  auto niegaYCancela = [](const QString& t) {
    return std::vector<Usuario::Paso>{EscribeYAcepta(t), PulsaEnCaja(QMessageBox::No), [](QWidget* w) {
                                        auto* d = qobject_cast<QFileDialog*>(w);
                                        if (d == nullptr) return false;
                                        QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
                                        return true;
                                      }};
  };
  const CasoGuardar casos[] = {
      {"nuevo_sin_extension", QStringLiteral("nuevo"), true, +soloEscribe, "nuevo.txt"},
      {"nuevo_con_otra_extension", QStringLiteral("nuevo.cir"), true, +soloEscribe, "nuevo.cir"},
      {"existente_confirmado", QStringLiteral("viejo"), true, +confirmaSi, "viejo.txt"},
      {"existente_rechazado", QStringLiteral("viejo.txt"), true, +niegaYCancela, std::nullopt},
      {"existente_sin_confirmacion", QStringLiteral("viejo"), false, +soloEscribe, "viejo.txt"},
  };
  for (const auto& caso : casos) {
    PeticionDeArchivo p;
    p.titulo = "Guardar circuito";
    p.filtros = {{"Circuitos (*.txt)", "*.txt"}, {"Todos los archivos", "*.*"}};
    p.extensionPorDefecto = "txt";
    // A name inside the temporary folder makes the dialog start there, so the typed names resolve
    // relative to it.
    p.nombreInicial = QFile::encodeName(carpeta.filePath(QStringLiteral("x"))).toStdString();
    p.confirmarReemplazo = caso.confirmar;
    Usuario u(caso.pasos(caso.tecleado));
    const auto nombre = DialogoGuardar(p);
    EXPECT_TRUE(u.Termino()) << caso.nombre;
    if (caso.esperado) {
      ASSERT_TRUE(nombre.has_value()) << caso.nombre;
      // cleanPath on both sides removes differences such as doubled separators before the
      // comparison.
      EXPECT_EQ(QDir::cleanPath(QFile::decodeName(nombre->c_str())),
                QDir::cleanPath(carpeta.filePath(QString::fromUtf8(*caso.esperado))))
          << caso.nombre;
    } else {
      EXPECT_FALSE(nombre.has_value()) << caso.nombre;
    }
  }
}

TEST_F(DialogosPorDefecto, ColorConSusDieciseisPersonalizados) {
  std::array<Color, 16> propios{};
  // Slot i holds (i*10, 255-i, 3), so slot 5 is (50, 250, 3) and slot 7 is (70, 248, 3).
  for (int i = 0; i < 16; ++i) propios[static_cast<std::size_t>(i)] = Rgb(i * 10, 255 - i, 3);
  Color visto = 0;
  Usuario u({[&visto](QWidget* w) {
    auto* d = qobject_cast<QColorDialog*>(w);
    if (d == nullptr) return false;
    // Reading slot 5 through Qt while the dialog is open shows that all sixteen were handed to
    // QColorDialog.
    visto = DeQColor(QColorDialog::customColor(5));
    QColorDialog::setCustomColor(2, QColor(1, 2, 3));  // the user edits one custom colour
    d->setCurrentColor(QColor(250, 0, 10));
    QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
    return true;
  }});
  const auto elegido = DialogoColor(Rgb(0, 0, 255), propios);
  EXPECT_TRUE(u.Termino());
  EXPECT_EQ(visto, Rgb(50, 250, 3));
  EXPECT_EQ(elegido, std::optional<Color>(Rgb(250, 0, 10)));
  // After accepting, the edit made in slot 2 comes back to the caller, while the untouched slot 7
  // keeps its value.
  EXPECT_EQ(propios[2], Rgb(1, 2, 3));
  EXPECT_EQ(propios[7], Rgb(70, 248, 3));
}

// --- pure helpers behind the dialogs ---

TEST(ExtensionPorDefecto, SoloCuandoElNombreNoTieneNinguna) {
  // A dot in a folder name is not an extension, and a leading dot on the extension is not doubled.
  // An empty extension, a path ending in '/' and the empty name stay unchanged.
  const struct {
    const char* nombre;
    const char* ext;
    const char* esperado;
  } casos[] = {
      {"/home/u/circuito", "txt", "/home/u/circuito.txt"},
      {"/home/u/circuito.txt", "txt", "/home/u/circuito.txt"},
      {"/home/u/circuito.cir", "txt", "/home/u/circuito.cir"},
      {"/home/u/mis.cosas/circuito", "kdf", "/home/u/mis.cosas/circuito.kdf"},
      {"circuito", ".kdf", "circuito.kdf"},
      {"circuito", "", "circuito"},
      {"/home/u/", "txt", "/home/u/"},
      {"", "txt", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(ConExtensionPorDefecto(c.nombre, c.ext), c.esperado) << c.nombre;
}

TEST(FiltrosQt, DescripcionYPatrones) {
  // Semicolons between patterns become spaces, and filters are joined by ";;". A description is
  // kept as is only when its parentheses already hold the same patterns; "Texto (*.txt)" with
  // "*.kdf" gets the patterns appended. No filters give "".
  const struct {
    std::vector<FiltroDeArchivo> filtros;
    const char* esperado;
  } casos[] = {
      {{{"Circuitos (*.txt)", "*.txt"}}, "Circuitos (*.txt)"},
      {{{"Circuitos", "*.txt"}, {"Todos", "*.*"}}, "Circuitos (*.txt);;Todos (*.*)"},
      {{{"Texto", "*.txt;*.doc"}}, "Texto (*.txt *.doc)"},
      {{{"Texto (*.txt)", "*.kdf"}}, "Texto (*.txt) (*.kdf)"},
      {{}, ""},
  };
  for (const auto& c : casos) EXPECT_EQ(FiltrosQt(c.filtros).toStdString(), c.esperado) << c.esperado;
}

TEST(DialogoDeArchivoQt, ModoSufijoYConfirmacion) {
  PeticionDeArchivo p;
  p.titulo = "Abrir";
  p.filtros = {{"Mapas (*.kdf)", "*.kdf"}};
  p.extensionPorDefecto = "kdf";
  // The second argument chooses saving over opening; opening requires an existing file.
  auto abrir = ConstruyeDialogoDeArchivo(p, false);
  EXPECT_EQ(abrir->acceptMode(), QFileDialog::AcceptOpen);
  EXPECT_EQ(abrir->fileMode(), QFileDialog::ExistingFile);
  EXPECT_EQ(abrir->defaultSuffix(), QStringLiteral("kdf"));
  EXPECT_EQ(abrir->windowTitle(), QStringLiteral("Abrir"));
  EXPECT_EQ(abrir->nameFilters(), QStringList{QStringLiteral("Mapas (*.kdf)")});
  auto guardar = ConstruyeDialogoDeArchivo(p, true);
  EXPECT_EQ(guardar->acceptMode(), QFileDialog::AcceptSave);
  // With confirmarReemplazo left at its default, DontConfirmOverwrite is off; it is set only when
  // confirmation is turned off.
  EXPECT_FALSE(guardar->testOption(QFileDialog::DontConfirmOverwrite));
  p.confirmarReemplazo = false;
  EXPECT_TRUE(ConstruyeDialogoDeArchivo(p, true)->testOption(QFileDialog::DontConfirmOverwrite));
}

TEST(Fuentes, SustitutosInstalados) {
  // Requested names match regardless of case ("arial narrow"), and "Arial Narrow" maps to its own
  // substitute rather than to that of "Arial".
  const std::pair<const char*, const char*> casos[] = {
      {"Arial", "Liberation Sans"},
      {"MS Sans Serif", "Liberation Sans"},
      {"Arial Narrow", "Liberation Sans Narrow"},
      {"arial narrow", "Liberation Sans Narrow"},
      {"Courier New", "DejaVu Sans Mono"},
      {"Times New Roman", "DejaVu Serif"},
      {"Wingdings", "DejaVu Sans"},
  };
  for (const auto& [pedida, sustituta] : casos) {
    EXPECT_EQ(FamiliaQt(pedida).toStdString(), sustituta) << pedida;
    const QFont f = FuenteQt(pedida, 14, true);
    // QFontInfo reports the family actually resolved, so this fails on a machine without the
    // substitute font installed.
    EXPECT_EQ(QFontInfo(f).family().toStdString(), sustituta) << pedida << ": font not installed?";
    EXPECT_EQ(f.pixelSize(), 14);
    EXPECT_TRUE(f.bold());
    // FuenteQt is expected to use pixel size 14, bold and no antialiasing for every requested
    // family.
    EXPECT_EQ(f.styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);
  }
}

}  // namespace
