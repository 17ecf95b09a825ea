#pragma once
// The date and time as Mapelio shows and saves them: Spanish, day first, whatever locales the
// system has installed ("17/12/26 1:45:18").
#include <QDateTime>
#include <string>

// Short Spanish date, a blank and the time with seconds, from Qt's own Spanish locale data.
std::string FechaHoraEspanola(const QDateTime& momento);
// The same for the present moment.
std::string FechaHoraEspanola();
