// StepFocus: the one way the keyboard focus moves from control to control.
#pragma once

#include <QList>

class QWidget;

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

}  // namespace solveur
