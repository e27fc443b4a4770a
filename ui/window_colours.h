// The window's own colours, which no desktop theme changes.
#pragma once

#include <QPalette>

namespace solveur {

// Every role of every colour group: the light grey button face of the
// window and its buttons, white fields with black text, the blue highlight,
// the pale yellow hints. These are the colours Qt draws the window in on a
// desktop with no theme. The window, its menu, the message boxes and the
// hints are given them, so that a dark theme or a colour scheme of the
// desktop leaves the window as it was designed: its coloured texts were
// chosen to stand on that light grey.
QPalette WindowColours();

}  // namespace solveur
