// The yardstick of bench/arranque.sh: an empty Qt main window, started and
// shown the way both programs start, with nothing in it.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow ventana;
  ventana.resize(1024, 740);
  ventana.show();
  return app.exec();
}
