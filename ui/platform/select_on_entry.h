// Entering a text field selects its whole text.
#pragma once

class QLineEdit;

namespace solveur {

// From another control by any means but a press of the left mouse button
// (there the caret goes where the user pressed), so that what the user types
// next replaces the text. Coming back to the field because its window is
// active again, or because a menu has closed, keeps its selection. Qt selects
// only on Tab and Shift+Tab, and not even then over an earlier selection.
void SelectOnEntry(QLineEdit& field);

}  // namespace solveur
