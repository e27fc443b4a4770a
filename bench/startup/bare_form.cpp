// Solveur's form with none of its behaviour: the layout of Unit1.ui, in the
// fonts the program draws it with, shown by a bare main with the same
// first-paint probe. What solveur takes beyond this is the cost of its code.
#include <QApplication>
#include <QFont>
#include <QWidget>

#include "ui/first_paint_probe.h"
#include "ui/ui_Unit1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // As the program draws the form's font.
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  QWidget window;
  Ui::TForm1 form;
  form.setupUi(&window);
  solveur::WatchFirstPaint(window);
  window.show();
  return application.exec();
}
