#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

// The platform tests need the application object: fonts, widgets and dialogs.
// They always run off screen, also when CTest lists them (its listing run does
// not get the tests' environment) or when started by hand.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt's file dialogs keep their last folder and view in the user's settings:
  // here those go to a folder of the tests' own, removed at the end.
  QTemporaryDir configuracion;
  if (configuracion.isValid()) qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuracion.path()));
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
