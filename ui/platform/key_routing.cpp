#include "ui/platform/key_routing.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "ui/platform/step_focus.h"

namespace solveur {
namespace {

bool IsArrow(int key) {
  return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

bool IsContextMenuKey(const QKeyEvent& key) {
  const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
  return key.key() == Qt::Key_Menu || (key.key() == Qt::Key_F10 && held == Qt::ShiftModifier);
}

// As from the keyboard, wherever the focus is. Qt does it for the menu key on
// X11 only, and for Shift+F10 nowhere.
void RequestContextMenuFromKeyboard(QWidget& window) {
  const QPoint corner(0, 0);
  QContextMenuEvent request(QContextMenuEvent::Keyboard, corner, window.mapToGlobal(corner));
  QCoreApplication::sendEvent(&window, &request);
}

// Straight to the control, past the event filters, as Qt delivers an event
// once the filters are through; and without Qt's passing an ignored key on to
// the parent.
void Deliver(QWidget& control, QKeyEvent& key) { static_cast<QObject&>(control).event(&key); }

// Qt's handling, where Qt's agrees with the controls that the window was
// designed on:
// - a single-line text field moves its caret with Up and Down as with Left
//   and Right (Qt's ignores them), and does nothing with Page Up and Page
//   Down;
// - a button moves no focus with the arrows (Qt's does): the arrows are the
//   window's to handle, and with Alt held nobody's.
void StandardKeyHandling(QWidget& control, QKeyEvent& key) {
  if (auto* field = qobject_cast<QLineEdit*>(&control)) {
    switch (key.key()) {
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
        return;
      case Qt::Key_Up:
      case Qt::Key_Down: {
        QKeyEvent along(key.type(), key.key() == Qt::Key_Up ? Qt::Key_Left : Qt::Key_Right,
                        key.modifiers(), key.text(), key.isAutoRepeat(), key.count());
        Deliver(*field, along);
        return;
      }
      default:
        Deliver(*field, key);
        return;
    }
  }
  if (qobject_cast<QAbstractButton*>(&control) != nullptr && IsArrow(key.key())) return;
  Deliver(control, key);
}

}  // namespace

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
  // A key that Qt cannot name has code 0, which would read as withheld.
  if (found == keyDown_.constEnd() || key.key() == 0) return false;
  int code = key.key();
  (*found)(&control, code, key.modifiers());
  return code == 0;
}

}  // namespace solveur
