#pragma once
// Colours, sizes and small helpers shared by the source files of the main form.
#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <string>

namespace estilo {

inline const QColor kFondoForma(0xFD, 0xFE, 0xCF);
inline const QColor kVerdeClaro(0xAA, 0xFF, 0xAA);
inline const QColor kGrisClaro(0xEE, 0xEE, 0xEE);
inline const QColor kRojo(0xFF, 0x00, 0x00);
inline const QColor kGris(0x80, 0x80, 0x80);

inline constexpr int kAnchoForma = 937;
inline constexpr int kAltoForma = 656;
// Trials between two chances for the window to repaint during a search.
inline constexpr int kPruebasEntreRepintados = 16;

// Colours a widget's text through its palette. (A style sheet would do the same, but the
// first one of the program costs its start a good part of what the window takes to appear.)
inline void ColorDeTexto(QWidget* w, const QColor& color) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, color);
  p.setColor(QPalette::Text, color);
  w->setPalette(p);
}

inline QString Q(const std::string& s) { return QString::fromStdString(s); }

// Colour of an entry's text, chosen from the text without its blanks.
inline QColor ColorEntrada(const QString& texto) {
  const QString t = texto.trimmed();
  if (t == QStringLiteral("0")) return kRojo;
  if (t == QStringLiteral("X")) return kGris;
  return Qt::black;
}

}  // namespace estilo
