// What a message box can show of a text of any length.
#pragma once

#include <QString>

namespace solveur {

// A message quotes whatever was typed, a megabyte included, and a box cannot
// lay out or show that much: beyond kLongestShownText characters the middle
// gives way to " […] ", keeping the start of the quote and the explanation at
// the end. The field that was quoted keeps its whole text.
inline constexpr qsizetype kLongestShownText = 600;
QString ShownText(const QString& text);

}  // namespace solveur
