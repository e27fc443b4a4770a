// The window's context menu is the only one, and where it opens.
#pragma once

#include <QPoint>

class QContextMenuEvent;
class QWidget;

namespace solveur {

// Every control of `window` hands a right click or the menu key on to the
// window, so that its menu shows there too and no text field offers its own
// edit menu. The keyboard's requests come from the key routing.
void LeaveContextMenusToWindow(QWidget& window);

// At the mouse pointer for a click, at the top-left corner of the window's
// client area from the keyboard; in global coordinates.
QPoint ContextMenuPlace(const QContextMenuEvent& event, const QWidget& window);

}  // namespace solveur
