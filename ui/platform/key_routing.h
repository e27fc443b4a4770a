// The path of a key pressed in a window, on one of its controls or on the
// window itself.
#pragma once

#include <QHash>
#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

namespace solveur {

class ActiveControl;

// Each key press takes these steps; a step that consumes the key ends it.
// 1. Dialog keys, unless the focused control takes the key for itself (text
//    fields take the arrows; buttons and the window take none), and never
//    while Alt is held: Tab without Ctrl steps the focus in tab order
//    (backward with Shift); an arrow steps it among the active control's
//    neighbours, if there is an active control; Enter without Shift, Ctrl or
//    Alt clicks the focused button. Escape has no cancel button to click.
// 2. The key-down event of the control, if it has one, with the key's
//    virtual-key code and the held modifiers; a handler that sets the code to
//    0 withholds the key from step 3.
// 3. The menu key and Shift+F10 ask the window for its context menu; any
//    other key goes to StandardKeyHandling.
// The key then goes no further: the window never sees its controls' keys.
class KeyRouting final : public QObject {
 public:
  using KeyDown = std::function<void(QObject* sender, int& key, Qt::KeyboardModifiers shift)>;

  KeyRouting(QWidget& window, ActiveControl& activeControl);

  // Routes the keys pressed on `control`, one of the window's controls or the
  // window itself; `keyDown`, if set, is its key-down event.
  void Route(QWidget& control, KeyDown keyDown = {});

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool DialogKey(QWidget& control, const QKeyEvent& key);
  bool KeyDownWithholds(QWidget& control, const QKeyEvent& key);

  QWidget& window_;
  ActiveControl& activeControl_;
  QHash<const QObject*, KeyDown> keyDown_;
};

}  // namespace solveur
