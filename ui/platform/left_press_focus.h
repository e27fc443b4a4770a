// A button takes the focus on a press of the left mouse button only.
#pragma once

class QAbstractButton;

namespace solveur {

// Qt gives a button the focus on a press of any mouse button; here a right
// click on a button opens the window's menu and leaves the focus where it is.
void TakeFocusOnLeftPressOnly(QAbstractButton& button);

}  // namespace solveur
