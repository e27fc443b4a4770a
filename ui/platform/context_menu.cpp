#include "ui/platform/context_menu.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace solveur {

void LeaveContextMenusToWindow(QWidget& window) {
  // NoContextMenu passes the request on to the parent; PreventContextMenu
  // would swallow it.
  for (QWidget* control : window.findChildren<QWidget*>())
    if (!control->isWindow()) control->setContextMenuPolicy(Qt::NoContextMenu);
}

bool IsContextMenuKey(const QKeyEvent& key) {
  const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
  return key.key() == Qt::Key_Menu || (key.key() == Qt::Key_F10 && held == Qt::ShiftModifier);
}

void RequestContextMenuFromKeyboard(QWidget& window) {
  const QPoint corner(0, 0);
  QContextMenuEvent request(QContextMenuEvent::Keyboard, corner, window.mapToGlobal(corner));
  QCoreApplication::sendEvent(&window, &request);
}

QPoint ContextMenuPlace(const QContextMenuEvent& event, const QWidget& window) {
  if (event.reason() == QContextMenuEvent::Mouse) return event.globalPos();
  return window.mapToGlobal(QPoint(0, 0));
}

}  // namespace solveur
