// Solveur's form with none of its behaviour: the layout of Unit1.ui, with
// the fonts and colours the program gives it, shown by a bare main with the
// same first-paint probe. What solveur takes beyond this is the cost of its
// code.
#include <QApplication>
#include <QFont>
#include <QWidget>

#include "bench/startup/first_paint_probe.h"
#include "ui/Unit1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // As the program draws the form's font.
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  QWidget window;
  Ui::TForm1 form;
  form.setupUi(&window);
  solveur::GiveDesignedLooks(window, form);
  solveur::WatchFirstPaint(window);
  window.show();
  return application.exec();
}
