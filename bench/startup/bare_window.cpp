// The floor for solveur's start-up: Qt's application object and one empty
// window of the same size, with the same first-paint probe; built a second
// time with one label, in Qt's default font.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "bench/startup/first_paint_probe.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(654, 321);
#ifdef BARE_WINDOW_WITH_TEXT
  QLabel text(QStringLiteral("Résolution des équations d'ordre 2"), &window);
  text.move(8, 8);
#endif
  solveur::WatchFirstPaint(window);
  window.show();
  return application.exec();
}
