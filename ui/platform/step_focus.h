// StepFocus, the one way the keyboard focus moves from control to control,
// and the window's active control that every step starts from.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace solveur {

struct FocusStepRules {
  bool tabStopRequired;
  bool sameContainerRequired;  // the candidate must sit directly in the container
};

// Tab and Shift+Tab, the next-control request, the first activation.
inline constexpr FocusStepRules kTabStep{.tabStopRequired = true, .sameContainerRequired = false};
// An arrow key that the focused control does not take for itself.
inline constexpr FocusStepRules kArrowStep{.tabStopRequired = false, .sameContainerRequired = true};

// The controls of `container` that can ever hold the focus (text fields and
// buttons, never labels), in tab order; a control that holds others is
// followed by them in their own order.
QList<QWidget*> FocusableControls(QWidget& container);

// Moves the focus one position from `start` through FocusableControls(container),
// forward or backward, wrapping around, to the first control that qualifies:
// it and everything between it and its window visible and enabled, plus the
// `rules`. Without a `start` in the list the first candidate is the first
// control (forward) or the last (backward). The starting control is the last
// candidate tried. Returns the control that received the focus, or nullptr
// when none qualified and the focus stayed where it was.
QWidget* StepFocus(QWidget& container, QWidget* start, bool forward, FocusStepRules rules);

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
