#include "ui/platform/context_menu.h"

#include <QContextMenuEvent>
#include <QWidget>

namespace solveur {

void LeaveContextMenusToWindow(QWidget& window) {
  // NoContextMenu passes the request on to the parent; PreventContextMenu
  // would swallow it.
  for (QWidget* control : window.findChildren<QWidget*>())
    if (!control->isWindow()) control->setContextMenuPolicy(Qt::NoContextMenu);
}

QPoint ContextMenuPlace(const QContextMenuEvent& event, const QWidget& window) {
  if (event.reason() == QContextMenuEvent::Mouse) return event.globalPos();
  return window.mapToGlobal(QPoint(0, 0));
}

}  // namespace solveur
