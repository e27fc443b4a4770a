// The window of the graph: the x and y ranges that the picture shows,
// exactly, and where each is drawn. Chosen from the study's facts so that
// the roots, the vertex and the y-axis when near are all in view.
#pragma once

#include <cmath>

#include "study/numbers/exact_number.h"
#include "study/study.h"

namespace solveur::study {

// q as a double, whatever the lengths of its numerator and denominator, for
// the picture's ratios; near enough to the nearest double for any drawing.
double ToDouble(const Rational& q);
// A finite double exactly.
Rational ExactOf(double v);
// 10^e exactly.
Rational PowerOfTen(long e);
// ⌊log10 q⌋ for q > 0, give or take one.
long DecimalExponent(const Rational& q);

// One direction of the picture: the window's ends exactly, and where they
// are drawn (for y the low end is at the bottom).
struct AxisRange {
  Rational low, high;
  double from = 0, to = 0;

  double At(const Rational& v) const {
    return from + ToDouble((v - low) / (high - low)) * (to - from);
  }
  double At(const Real& v) const;
  bool Holds(const Rational& v) const { return low <= v && v <= high; }
  // A length of the window in the picture's units.
  double Pixels(const Rational& length) const {
    return ToDouble(length / (high - low)) * std::abs(to - from);
  }
};

struct PlotWindow {
  AxisRange x, y;
};

// The ranges for y = ax² + bx + c (a parabola when degree 2, else the
// straight line); where they are drawn is left to the frame. The study
// must have its coefficients, and its quadratic part for degree 2.
PlotWindow WindowOf(const Study& study);

}  // namespace solveur::study
