/*
 * Moves the keyboard focus along the window's focus ring and remembers the control that the next
 * step starts from. StepFocus takes its candidates from FocusableControls and focuses the first
 * one that Qualifies accepts. ActiveControl supplies the start and keeps the result.
 */
#include "ui/platform/step_focus.h"

#include <QApplication>

namespace solveur {
namespace {

bool Qualifies(const QWidget& candidate, const QWidget& container, FocusStepRules rules) {
  const QWidget* window = candidate.window();
  // Both tests stop at the window, so a window that is itself still hidden or disabled does not
  // rule out its controls.
  if (!candidate.isVisibleTo(window) || !candidate.isEnabledTo(window)) return false;
  if (rules.tabStopRequired && (candidate.focusPolicy() & Qt::TabFocus) != Qt::TabFocus)
    return false;
  return !rules.sameContainerRequired || candidate.parentWidget() == &container;
}

}  // namespace

QList<QWidget*> FocusableControls(QWidget& container) {
  // Qt keeps one ring of every widget of a window in tab order, nested
  // controls after the one that holds them.
  QList<QWidget*> controls;
  // The ring closes on the container, which ends the loop and is never listed itself.
  for (QWidget* widget = container.nextInFocusChain(); widget != &container;
       widget = widget->nextInFocusChain()) {
    if (container.isAncestorOf(widget) && !widget->isWindow() &&
        widget->focusPolicy() != Qt::NoFocus)
      controls.append(widget);
  }
  return controls;
}

QWidget* StepFocus(QWidget& container, QWidget* start, bool forward, FocusStepRules rules) {
  const QList<QWidget*> controls = FocusableControls(container);
  if (controls.isEmpty()) return nullptr;
  const qsizetype count = controls.size();
  qsizetype startAt = start != nullptr ? controls.indexOf(start) : -1;
  // Chosen so that the first move lands on an end: with 4 controls, forward goes from 3 to (3 + 1)
  // % 4 = 0, backward from 0 to (0 + 3) % 4 = 3.
  if (startAt < 0) startAt = forward ? count - 1 : 0;
  qsizetype at = startAt;
  do {
    at = forward ? (at + 1) % count : (at + count - 1) % count;
    QWidget* candidate = controls[at];
    if (Qualifies(*candidate, container, rules)) {
      candidate->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return candidate;
    }
  } while (at != startAt);
  return nullptr;
}

ActiveControl::ActiveControl(QWidget& window) : window_(window) {
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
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
  // A QPointer reads as null once its control is destroyed, so the step from the start of the tab
  // order covers that case too.
  if (control_)
    control_->setFocus(Qt::ActiveWindowFocusReason);
  else
    Step(true, kTabStep);
}

void ActiveControl::WindowFocused(Qt::FocusReason reason) {
  if (control_) control_->setFocus(reason);
}

}  // namespace solveur
