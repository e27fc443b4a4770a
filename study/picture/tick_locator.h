// Where an axis's ticks go: at the multiples of a step of 1, 2 or 5 times a
// power of ten, about ten across the window, the step widened until their
// labels have room. How a tick is written is tick_formatter.h's.
#pragma once

#include <functional>

#include "study/numbers/exact_number.h"
#include "study/picture/plot_window.h"

namespace solveur::study {

// The space between two ticks: mantissa × 10^exponent, mantissa 1, 2 or 5.
struct TickStep {
  int mantissa = 1;
  long exponent = 0;
  Rational Value() const;
  TickStep Next() const;  // the next wider: 1 → 2 → 5 → 10
};

// The ticks of one axis: the multiples first × step to last × step.
struct AxisTicks {
  TickStep step;
  Integer first, last;
  Rational At(const Integer& k) const { return Rational(k) * step.Value(); }
};

// The ticks inside `axis`, their step widened (a bounded number of times)
// until two neighbours stand at least `room(ticks)` apart in the picture.
AxisTicks LocateTicks(const AxisRange& axis, const std::function<double(const AxisTicks&)>& room);

}  // namespace solveur::study
