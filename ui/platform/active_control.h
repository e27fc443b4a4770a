// The window's active control, the start of every focus step.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "ui/platform/step_focus.h"

namespace solveur {

// The control of a window that holds the keyboard focus, or that held it last
// while the window was inactive; none until the window is first activated.
class ActiveControl final : public QObject {
 public:
  explicit ActiveControl(QWidget& window);

  QWidget* Get() const { return control_; }

  // StepFocus from the active control through the window, or with
  // same-container rules through the active control's own container; the
  // control found becomes the active one. False when the focus stayed.
  bool Step(bool forward, FocusStepRules rules);

  // The window has become active: the focus goes back to the active control,
  // or, the first time, to the first control in tab order.
  void WindowActivated();

  // The window itself received the focus: it passes it on at once.
  void WindowFocused(Qt::FocusReason reason);

 private:
  QWidget& window_;
  QPointer<QWidget> control_;
};

}  // namespace solveur
