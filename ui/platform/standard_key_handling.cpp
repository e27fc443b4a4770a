#include "ui/platform/standard_key_handling.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>

namespace solveur {
namespace {

bool IsArrow(int key) {
  return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// Straight to the control, past the event filters, as Qt delivers an event
// once the filters are through; and without Qt's passing an ignored key on to
// the parent.
void Deliver(QWidget& control, QKeyEvent& key) { static_cast<QObject&>(control).event(&key); }

void SingleLineFieldKey(QLineEdit& field, QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return;
    case Qt::Key_Up:
    case Qt::Key_Down: {
      QKeyEvent along(key.type(), key.key() == Qt::Key_Up ? Qt::Key_Left : Qt::Key_Right,
                      key.modifiers(), key.text(), key.isAutoRepeat(), key.count());
      Deliver(field, along);
      return;
    }
    default:
      Deliver(field, key);
  }
}

}  // namespace

void StandardKeyHandling(QWidget& control, QKeyEvent& key) {
  if (auto* field = qobject_cast<QLineEdit*>(&control)) {
    SingleLineFieldKey(*field, key);
    return;
  }
  if (qobject_cast<QAbstractButton*>(&control) != nullptr && IsArrow(key.key())) return;
  Deliver(control, key);
}

}  // namespace solveur
