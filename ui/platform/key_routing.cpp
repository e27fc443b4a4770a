#include "ui/platform/key_routing.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>

#include "ui/platform/active_control.h"
#include "ui/platform/context_menu.h"
#include "ui/platform/standard_key_handling.h"
#include "ui/platform/virtual_key.h"

namespace solveur {

KeyRouting::KeyRouting(QWidget& window, ActiveControl& activeControl)
    : window_(window), activeControl_(activeControl) {}

void KeyRouting::Route(QWidget& control, KeyDown keyDown) {
  if (keyDown)
    keyDown_.insert(&control, std::move(keyDown));
  else
    keyDown_.remove(&control);
  control.installEventFilter(this);
}

bool KeyRouting::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto& control = static_cast<QWidget&>(*watched);  // only widgets are routed
  auto& key = static_cast<QKeyEvent&>(*event);
  if (!DialogKey(control, key) && !KeyDownWithholds(control, key)) {
    if (IsContextMenuKey(key))
      RequestContextMenuFromKeyboard(window_);
    else
      StandardKeyHandling(control, key);
  }
  key.accept();
  return true;
}

bool KeyRouting::DialogKey(QWidget& control, const QKeyEvent& key) {
  const Qt::KeyboardModifiers held = key.modifiers();
  if (held.testFlag(Qt::AltModifier)) return false;
  switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      if (held.testFlag(Qt::ControlModifier)) return false;
      activeControl_.Step(key.key() == Qt::Key_Tab && !held.testFlag(Qt::ShiftModifier), kTabStep);
      return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (qobject_cast<QLineEdit*>(&control) != nullptr || activeControl_.Get() == nullptr)
        return false;
      activeControl_.Step(key.key() == Qt::Key_Right || key.key() == Qt::Key_Down, kArrowStep);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      // Only the focused button takes Enter: the window has no default
      // button, and Qt's push buttons are not "auto default" outside dialogs.
      auto* button = qobject_cast<QAbstractButton*>(&control);
      if (button == nullptr || (held & (Qt::ShiftModifier | Qt::ControlModifier))) return false;
      button->click();
      return true;
    }
    default:
      // Escape too: the window has no cancel button.
      return false;
  }
}

bool KeyRouting::KeyDownWithholds(QWidget& control, const QKeyEvent& key) {
  const auto found = keyDown_.constFind(&control);
  if (found == keyDown_.constEnd()) return false;
  const int code = VirtualKeyCode(key.key());
  if (code == 0) return false;  // nothing the handler could name
  int withheld = code;
  (*found)(&control, withheld, key.modifiers());
  return withheld == 0;
}

}  // namespace solveur
