// The application's modal message box, for error reports and the about box.
#pragma once

#include <QMessageBox>
#include <QString>

#include "solver/failure.h"

namespace solveur {

// What a box shows of `text`: the solver's rule for every box, the page's too
// (solver/failure.h), on the QString's own UTF-16.
QString ShownText(const QString& text);

// Shows ShownText(text) under `caption` with `icon` and a single OK button, and
// returns the button that closed it. While it is up no window of the program
// takes input; it appears on the monitor of the active window, and afterwards
// that window is active again with the focus, and any selection, where it was.
QMessageBox::StandardButton AppMessageBox(const QString& text, const QString& caption,
                                          QMessageBox::Icon icon);

}  // namespace solveur
