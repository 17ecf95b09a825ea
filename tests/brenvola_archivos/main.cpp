/*
 * Runs the registered Google Tests inside a QApplication, using the offscreen platform unless one
 * is already set, after calling CargaTraduccionEspanola.
 */
#include <QApplication>
#include <gtest/gtest.h>

#include "plataforma/aplicacion.h"

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  CargaTraduccionEspanola();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
