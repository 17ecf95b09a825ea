#include "mapelio/nomvar.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "mapelio/dibujos.h"
#include "mapelio/mensajes.h"

namespace {
QString Nombre(char32_t c) {
  if (c == 0) return {};
  return QString::fromUcs4(&c, 1);
}
}  // namespace

TNomVars::TNomVars(QWidget* padre) : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("NomVars"));
  setWindowTitle(QStringLiteral("Nombre Variables"));
  setFixedSize(130, 250);
  setModal(true);
  setFont(dibujos::FuenteArial(11));

  auto* titulo = new QLabel(QStringLiteral("Nombre Variables"), this);
  titulo->setFont(dibujos::FuenteAgency(17, true));
  titulo->setStyleSheet(QStringLiteral("color: #008000;"));
  titulo->setGeometry(4, 4, 122, 26);
  titulo->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

  static const char* const kNombresEtiquetas[8] = {"lblVa", "lblVb", "lblVc", "lblVd",
                                                   "lblVe", "lblVf", "lblVg", "lblVh"};
  for (int i = 0; i < 8; ++i) {
    const int y = 36 + 22 * i;
    auto* etiqueta = new QLabel(this);
    etiqueta->setObjectName(QString::fromLatin1(kNombresEtiquetas[i]));
    etiqueta->setFont(dibujos::FuenteArial(21, true));
    etiqueta->setGeometry(28, y - 2, 22, 24);
    auto* flecha = new QLabel(QStringLiteral("-->"), this);
    flecha->setGeometry(52, y + 3, 22, 16);
    auto* edicion = new QLineEdit(this);
    edicion->setObjectName(QStringLiteral("edNom%1").arg(i + 1));
    edicion->setMaxLength(1);
    edicion->setGeometry(76, y, 25, 21);
    etiquetas_[static_cast<size_t>(i)] = etiqueta;
    ediciones_[static_cast<size_t>(i)] = edicion;
  }

  bbNomOk = new QPushButton(QIcon(dibujos::GlifoOk()), QStringLiteral("Ok"), this);
  bbNomOk->setObjectName(QStringLiteral("bbNomOk"));
  bbNomOk->setGeometry(28, 216, 75, 29);
  bbNomOk->setDefault(true);
  connect(bbNomOk, &QPushButton::clicked, this, &TNomVars::bbNomOkClick);
}

void TNomVars::showEvent(QShowEvent* e) {
  aceptado_ = false;
  FormShow();
  QDialog::showEvent(e);
}

void TNomVars::FormShow() {
  for (int i = 0; i < 8; ++i) {
    const QString n = Nombre(nombres_[static_cast<size_t>(i)]);
    etiquetas_[static_cast<size_t>(i)]->setText(n);
    ediciones_[static_cast<size_t>(i)]->setText(n);
  }
}

bool TNomVars::NombreValido(const QString& texto) {
  const QChar c = texto.isEmpty() ? QChar() : texto.at(0);
  if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) return true;
  Mensaje(QStringLiteral("Nombre de variable no permitido: ") + texto);
  return false;
}

void TNomVars::bbNomOkClick() {
  bool aceptable = true;
  for (int i = 0; i < 8; ++i) {
    const QString texto = ediciones_[static_cast<size_t>(i)]->text();
    if (texto.isEmpty()) {
      Mensaje(QStringLiteral("Variable ") + QChar(u'a' + i) + QStringLiteral(" sin asignar"));
      aceptable = false;
    } else if (!NombreValido(texto)) {
      aceptable = false;
    }
  }
  for (int i = 0; i < 7; ++i) {
    for (int j = i + 1; j < 8; ++j) {
      if (ediciones_[static_cast<size_t>(i)]->text() == ediciones_[static_cast<size_t>(j)]->text()) {
        Mensaje(QStringLiteral("Hay nombre repetidos... corríjalo."));
        aceptable = false;
      }
    }
  }
  if (!aceptable) return;
  for (int i = 0; i < 8; ++i) {
    const QList<uint> ucs = ediciones_[static_cast<size_t>(i)]->text().toUcs4();
    nombres_[static_cast<size_t>(i)] = ucs.isEmpty() ? 0 : static_cast<char32_t>(ucs.first());
  }
  aceptado_ = true;
  accept();
}

void TNomVars::reject() {
  // Only "Ok" with a valid set closes the dialog.
}

void TNomVars::closeEvent(QCloseEvent* e) {
  if (aceptado_) {
    QDialog::closeEvent(e);
  } else {
    e->ignore();
  }
}
