#include "study/picture/tick_locator.h"

namespace solveur::study {
namespace {

using boost::multiprecision::denominator;
using boost::multiprecision::numerator;

Integer Floor(const Rational& q) { return FloorDiv(numerator(q), denominator(q)); }

// The smallest step at least span / intervals, span > 0.
TickStep StepFor(const Rational& span, int intervals) {
  const Rational raw = span / intervals;
  long e = DecimalExponent(raw);
  // raw / 10^e lies in [1, 100) give or take a factor of ten: two turns at
  // most of each loop bring it into [1, 10].
  double m = ToDouble(raw / PowerOfTen(e));
  for (int turn = 0; turn < 4 && m > 10; ++turn) m /= 10, ++e;
  for (int turn = 0; turn < 4 && m < 1; ++turn) m *= 10, --e;
  if (m <= 1) return {1, e};
  if (m <= 2) return {2, e};
  if (m <= 5) return {5, e};
  return {1, e + 1};
}

// The first step is at least the window's span / 10; by 1, 2, 5, 10 × …,
// four widenings make it wider than the whole window, which then holds one
// tick at most, whose label has room whatever its width. Two more for the
// rounding of the first step.
constexpr int kMaxWidenings = 6;
constexpr int kIntervals = 10;

}  // namespace

Rational TickStep::Value() const { return mantissa * PowerOfTen(exponent); }

TickStep TickStep::Next() const {
  if (mantissa == 5) return {1, exponent + 1};
  return {mantissa == 1 ? 2 : 5, exponent};
}

AxisTicks LocateTicks(const AxisRange& axis, const std::function<double(const AxisTicks&)>& room) {
  AxisTicks ticks{StepFor(axis.high - axis.low, kIntervals), 0, 0};
  for (int widening = 0;; ++widening) {
    const Rational step = ticks.step.Value();
    ticks.first = -Floor(-axis.low / step);
    ticks.last = Floor(axis.high / step);
    if (widening == kMaxWidenings || ticks.first >= ticks.last || axis.Pixels(step) >= room(ticks))
      return ticks;
    ticks.step = ticks.step.Next();
  }
}

}  // namespace solveur::study
