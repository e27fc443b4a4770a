// Our keyboard and focus layer on Qt Widgets. The window was designed on a
// toolkit whose forms offer a key to the form before the focused control,
// give each control a key-down event that may withhold the key from the
// control's own handling, and never pass a control's key on to its parent.
// Qt does the opposite on each point (the focused widget sees a key first, an
// ignored key climbs to the parent, there is no key-down event to withhold
// it), and its buttons and single-line fields treat the arrows, Enter and
// Page Up/Down differently. So the window's keys take our path, in this
// order; a step that consumes the key ends it:
// 1. Dialog keys, unless the focused control takes the key for itself (text
//    fields take the arrows; buttons and the window take none), and never
//    while Alt is held: Tab without Ctrl steps the focus in tab order
//    (backward with Shift); an arrow steps it among the active control's
//    neighbours, if there is an active control; Enter without Shift, Ctrl or
//    Alt clicks the focused button. Escape has no cancel button to click.
// 2. The key-down event of the control, if it has one, with the key's Qt
//    code (Qt::Key) and the held modifiers; a handler that sets the code to 0
//    withholds the key from step 3.
// 3. The menu key and Shift+F10 ask the window for its context menu; any
//    other key gets the control's standard handling (Qt's, made to agree with
//    the designed controls).
// The key then goes no further: the window never sees its controls' keys.
//
// Every move of the focus is a StepFocus from the window's active control
// (step_focus.h). Around the keys: a text field that the focus enters selects
// its text (select_on_entry.h), a button takes the focus on a left press only
// (left_press_focus.h), and every right click opens the window's own menu
// (context_menu.h).
#pragma once

#include <QHash>
#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

namespace solveur {

class ActiveControl;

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
