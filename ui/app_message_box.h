// The application's modal message box, for error reports and the about box.
#pragma once

#include <QMessageBox>
#include <QString>

namespace solveur {

// Shows `text` under `caption` with `icon` and a single OK button, and
// returns the button that closed it. While it is up no window of the program
// takes input; it appears on the monitor of the active window, and afterwards
// that window is active again with the focus, and any selection, where it was.
QMessageBox::StandardButton AppMessageBox(const QString& text, const QString& caption,
                                          QMessageBox::Icon icon);

}  // namespace solveur
