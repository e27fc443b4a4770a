/*
 * Remembers the window's focused control and moves the focus on from it. Focus changes in the
 * application and successful steps both update control_, which gets the focus back when the window
 * is activated or focused.
 */
#include "ui/platform/active_control.h"

#include <QApplication>

namespace solveur {

ActiveControl::ActiveControl(QWidget& window) : window_(window) {
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    // Null or a widget outside the window leaves control_ as it was, so the last control survives
    // the window's inactive spells.
    if (now != nullptr && window_.isAncestorOf(now)) control_ = now;
  });
}

bool ActiveControl::Step(bool forward, FocusStepRules rules) {
  QWidget* container = &window_;
  if (rules.sameContainerRequired && control_ && control_->parentWidget() != nullptr)
    container = control_->parentWidget();
  // Set here too: a window that is not active gives no focus events.
  if (QWidget* found = StepFocus(*container, control_, forward, rules)) {
    control_ = found;
    return true;
  }
  return false;
}

void ActiveControl::WindowActivated() {
  if (control_)
    control_->setFocus(Qt::ActiveWindowFocusReason);
  else
    Step(true, kTabStep);
}

void ActiveControl::WindowFocused(Qt::FocusReason reason) {
  if (control_) control_->setFocus(reason);
}

}  // namespace solveur
