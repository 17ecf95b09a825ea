#include "mapelio/fecha.h"

#include <QLocale>
#include <QRegularExpression>

std::string FechaHoraEspanola(const QDateTime& momento) {
  const QLocale espanol(QLocale::Spanish, QLocale::Spain);
  // The long time format ends with the time zone ("H:mm:ss (t)"); the zone is left out.
  QString formatoHora = espanol.timeFormat(QLocale::LongFormat);
  formatoHora.remove(QRegularExpression(QStringLiteral("\\s*\\(?\\bt+\\b\\)?")));
  const QString texto = espanol.toString(momento.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                        espanol.toString(momento.time(), formatoHora.trimmed());
  return texto.toStdString();
}

std::string FechaHoraEspanola() { return FechaHoraEspanola(QDateTime::currentDateTime()); }
