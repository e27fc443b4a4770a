// What a control does with a key by itself, once the window has had it.
#pragma once

class QKeyEvent;
class QWidget;

namespace solveur {

// Gives `key` to `control`'s own handling, Qt's, where Qt's agrees with the
// controls that the window was designed on:
// - a single-line text field moves its caret with Up and Down as with Left
//   and Right (Qt's ignores them), and does nothing with Page Up and Page
//   Down;
// - a button moves no focus with the arrows (Qt's does): the arrows are the
//   window's to handle, and with Alt held nobody's.
// Whatever the control leaves goes no further: not to the window, which does
// not see its controls' keys.
void StandardKeyHandling(QWidget& control, QKeyEvent& key);

}  // namespace solveur
