#include "study/picture/plot_window.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace solveur::study {
namespace {

using boost::multiprecision::denominator;
using boost::multiprecision::msb;
using boost::multiprecision::numerator;

// y from its lowest to its highest over the values given, and an eighth of
// that more above and below.
void Span(AxisRange& y, std::initializer_list<Rational> values) {
  y.low = std::min(values);
  y.high = std::max(values);
  const Rational pad = (y.high - y.low) / 8;
  y.low -= pad;
  y.high += pad;
}

// The window about the vertex: its distance h to the real roots (or,
// without them, where the curve is as far again from the vertex's height) on
// both sides and three quarters of that more; widened to take in the y-axis
// when it is near. y takes in the curve over the whole width, and the x-axis.
PlotWindow WindowOfParabola(const Rational& a, const QuadraticStudy& q) {
  const Rational& alpha = q.vertexX;
  const Rational& beta = q.vertexY;
  const Rational depth = beta != 0 ? Rational(abs(beta)) : Rational(1);
  const Rational h2 = depth / abs(a);
  // h in a unit near its size, so that the double keeps its precision.
  const long e = DecimalExponent(h2);
  const Rational unit = PowerOfTen(e >= 0 ? e / 2 : -((1 - e) / 2));
  const Rational h = ExactOf(std::sqrt(ToDouble(h2 / (unit * unit)))) * unit;

  PlotWindow w;
  w.x.low = alpha - h * 7 / 4;
  w.x.high = alpha + h * 7 / 4;
  if (w.x.low > 0 && w.x.low <= h * 3 / 2) w.x.low = -h / 4;
  if (w.x.high < 0 && w.x.high >= -h * 3 / 2) w.x.high = h / 4;

  const auto f = [&](const Rational& v) { return Rational(a * (v - alpha) * (v - alpha) + beta); };
  Span(w.y, {Rational(0), beta, f(w.x.low), f(w.x.high)});
  return w;
}

// The window of y = bx + c: its root and the y-axis with three quarters of
// their distance more on either side (of 1 when they meet), the line over
// that width and the x-axis. A horizontal line y = c is shown over
// −7/4 ≤ x ≤ 7/4, with the x-axis, and half its height again above and
// below.
PlotWindow WindowOfLine(const Rational& b, const Rational& c) {
  PlotWindow w;
  if (b == 0) {
    w.x.low = Rational(-7, 4);
    w.x.high = Rational(7, 4);
    const Rational pad = c != 0 ? Rational(abs(c) / 2) : Rational(1);
    w.y.low = std::min(Rational(0), c) - pad;
    w.y.high = std::max(Rational(0), c) + pad;
    return w;
  }
  const Rational root = -c / b;
  const Rational d = root != 0 ? Rational(abs(root)) : Rational(1);
  w.x.low = std::min(Rational(0), root) - d * 3 / 4;
  w.x.high = std::max(Rational(0), root) + d * 3 / 4;
  Span(w.y, {Rational(0), b * w.x.low + c, b * w.x.high + c});
  return w;
}

}  // namespace

double ToDouble(const Rational& q) {
  const Integer& n = numerator(q);
  if (n == 0) return 0;
  const Integer& d = denominator(q);
  const Integer m = abs(n);
  // 63 or 64 significant bits of m / d, then the binary exponent.
  const long shift = static_cast<long>(msb(d)) - static_cast<long>(msb(m)) + 63;
  const Integer t =
      shift >= 0 ? Integer(Integer(m << shift) / d) : Integer(m / Integer(d << -shift));
  const double v = std::ldexp(static_cast<double>(t.convert_to<std::uint64_t>()),
                              static_cast<int>(std::clamp(-shift, -100000L, 100000L)));
  return n < 0 ? -v : v;
}

Rational ExactOf(double v) {
  int exponent = 0;
  const double mantissa = std::frexp(v, &exponent);
  const Integer whole(static_cast<std::int64_t>(std::ldexp(mantissa, 53)));
  exponent -= 53;
  if (exponent >= 0) return Rational(Integer(whole << exponent));
  return Rational(whole, Integer(Integer(1) << -exponent));
}

Rational PowerOfTen(long e) {
  const Integer p = boost::multiprecision::pow(Integer(10), static_cast<unsigned>(e < 0 ? -e : e));
  return e < 0 ? Rational(Integer(1), p) : Rational(p);
}

long DecimalExponent(const Rational& q) {
  const long bits = static_cast<long>(msb(numerator(q))) - static_cast<long>(msb(denominator(q)));
  return static_cast<long>(std::floor(static_cast<double>(bits) * 0.30102999566398120));
}

double AxisRange::At(const Real& v) const {
  if (v.IsRational()) return At(v.rational);
  // q√r on its own, so that the rounding is that of the distance drawn.
  const Rational span = high - low;
  const double offset =
      std::sqrt(ToDouble(v.sqrtFactor * v.sqrtFactor * Rational(v.sqrtOf) / (span * span)));
  return At(v.rational) + (v.sqrtFactor < 0 ? -offset : offset) * (to - from);
}

PlotWindow WindowOf(const Study& study) {
  const auto& [a, b, c] = *study.coefficients;
  return study.degree == 2 ? WindowOfParabola(a, *study.quadratic) : WindowOfLine(b, c);
}

}  // namespace solveur::study
