/*
 * Selects a field's whole text when the focus enters it, through an event filter that watches
 * FocusIn and judges the focus reason.
 */
#include "ui/platform/select_on_entry.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>

namespace solveur {
namespace {

bool EntersTheField(Qt::FocusReason reason) {
  switch (reason) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
      return false;
    case Qt::MouseFocusReason:
      // The press that gives the focus is still held while it arrives.
      return !QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
    default:
      return true;
  }
}

class SelectOnEntryFilter final : public QObject {
 public:
  explicit SelectOnEntryFilter(QLineEdit& field) : QObject(&field), field_(field) {}

  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::FocusIn &&
        EntersTheField(static_cast<QFocusEvent*>(event)->reason()))
      field_.selectAll();
    // The event still goes on to the field, which needs it for its own focus handling.
    return false;
  }

 private:
  QLineEdit& field_;
};

}  // namespace

// The filter is a child of the field, so it is destroyed with it.
void SelectOnEntry(QLineEdit& field) { field.installEventFilter(new SelectOnEntryFilter(field)); }

}  // namespace solveur
