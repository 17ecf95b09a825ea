// Main of the test programs that open windows: the application object, with Qt's own texts
// (dialog buttons and the like) in Spanish as the programs show them. Qt's offscreen platform
// is already chosen before main runs.
#include <QApplication>
#include <gtest/gtest.h>

#include "plataforma/aplicacion.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  CargaTraduccionEspanola();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
