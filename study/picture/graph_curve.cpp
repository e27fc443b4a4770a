#include "study/picture/graph_curve.h"

#include <algorithm>

namespace solveur::study {

PicturePoint GraphCurve::At(double t) const {
  t = std::clamp(t, 0.0, 1.0);
  const double u = 1 - t;
  return {u * u * from.x + 2 * t * u * control.x + t * t * to.x,
          u * u * from.y + 2 * t * u * control.y + t * t * to.y};
}

GraphCurve CurveOf(const std::array<Rational, 3>& coefficients, const PlotWindow& window) {
  // Named references rather than a structured binding, which Clang 14's
  // lambdas cannot capture.
  const Rational &a = coefficients[0], &b = coefficients[1], &c = coefficients[2];
  const AxisRange &x = window.x, &y = window.y;
  const auto f = [&](const Rational& v) { return Rational((a * v + b) * v + c); };
  GraphCurve curve;
  curve.straight = a == 0;
  curve.from = {x.At(x.low), y.At(f(x.low))};
  curve.to = {x.At(x.high), y.At(f(x.high))};
  if (curve.straight) {
    curve.control = {(curve.from.x + curve.to.x) / 2, (curve.from.y + curve.to.y) / 2};
  } else {
    // The control point where the end tangents meet.
    const Rational slope = 2 * a * x.low + b;
    curve.control = {x.At(Rational((x.low + x.high) / 2)),
                     y.At(Rational(f(x.low) + slope * (x.high - x.low) / 2))};
  }
  return curve;
}

}  // namespace solveur::study
