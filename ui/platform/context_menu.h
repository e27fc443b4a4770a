// The window's context menu is the only one, and where it opens.
#pragma once

#include <QPoint>

class QContextMenuEvent;
class QKeyEvent;
class QWidget;

namespace solveur {

// Every control of `window` hands a right click or the menu key on to the
// window, so that its menu shows there too and no text field offers its own
// edit menu.
void LeaveContextMenusToWindow(QWidget& window);

// The menu key and Shift+F10.
bool IsContextMenuKey(const QKeyEvent& key);

// Asks `window` for its context menu as from the keyboard, wherever the focus
// is. Qt does it for the menu key on X11 only, and for Shift+F10 nowhere.
void RequestContextMenuFromKeyboard(QWidget& window);

// At the mouse pointer for a click, at the top-left corner of the window's
// client area from the keyboard; in global coordinates.
QPoint ContextMenuPlace(const QContextMenuEvent& event, const QWidget& window);

}  // namespace solveur
