// The application's modal message box, for error reports and the about box.
#pragma once

#include <QMessageBox>
#include <QString>

namespace solveur {

// A message quotes whatever was typed, a megabyte included, and a box cannot
// lay out or show that much: beyond kLongestShownText characters the middle
// gives way to " […] ", keeping the start of the quote and the explanation at
// the end. The field that was quoted keeps its whole text.
inline constexpr qsizetype kLongestShownText = 600;
QString ShownText(const QString& text);

// Shows ShownText(text) under `caption` with `icon` and a single OK button, and
// returns the button that closed it. While it is up no window of the program
// takes input; it appears on the monitor of the active window, and afterwards
// that window is active again with the focus, and any selection, where it was.
QMessageBox::StandardButton AppMessageBox(const QString& text, const QString& caption,
                                          QMessageBox::Icon icon);

}  // namespace solveur
