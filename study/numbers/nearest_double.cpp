#include "study/numbers/nearest_double.h"

#include <cmath>
#include <cstdint>

namespace solveur::study {
namespace {

using boost::multiprecision::denominator;
using boost::multiprecision::msb;
using boost::multiprecision::numerator;

// |x| = (A + B√r) / D with D > 0, A + B√r > 0 (r = 0 for a rational).
struct Magnitude {
  Integer a, b, r, d;
  bool negative = false;
};

Magnitude MagnitudeOf(const Real& x) {
  const Integer &pn = numerator(x.rational), &pd = denominator(x.rational);
  const Integer &qn = numerator(x.sqrtFactor), &qd = denominator(x.sqrtFactor);
  Magnitude m{pn * qd, qn * pd, x.sqrtOf, pd * qd};
  if (x.IsRational()) {
    m.negative = m.a < 0;
  } else if (m.a == 0 || (m.a < 0) == (m.b < 0)) {
    m.negative = m.b < 0;
  } else {
    // √r is irrational, so A² ≠ B²r.
    m.negative = (m.a * m.a > m.b * m.b * m.r) == (m.a < 0);
  }
  if (m.negative) {
    m.a = -m.a;
    m.b = -m.b;
  }
  return m;
}

long BitLength(const Integer& n) { return n == 0 ? 0 : static_cast<long>(msb(abs(n))) + 1; }

// log2 |x| within a few units, for choosing the scale.
long RoughExponent(const Magnitude& m) {
  if (m.b == 0) return BitLength(m.a) - BitLength(m.d);
  const Integer b2r = m.b * m.b * m.r;
  const long larger = std::max(BitLength(m.a), (BitLength(b2r) + 1) / 2);
  if (m.a == 0 || (m.a < 0) == (m.b < 0)) return larger - BitLength(m.d);
  // |A + B√r| = |A² − B²r| / |A − B√r|, without the cancellation.
  return BitLength(m.a * m.a - b2r) - larger - BitLength(m.d);
}

// ⌊|x|·2^s⌋, and whether |x|·2^s is not a whole number.
struct Scaled {
  Integer floor;
  bool inexact = false;
};

Scaled Scale(const Magnitude& m, long s) {
  const auto up = static_cast<unsigned>(s > 0 ? s : 0);
  const Integer d = m.d << static_cast<unsigned>(s < 0 ? -s : 0);
  const Integer a = m.a << up;
  if (m.b == 0) {
    Integer q, rem;
    divide_qr(a, d, q, rem);
    return {q, rem != 0};
  }
  // t = ⌊|B'|√r⌋, and |B'|√r lies strictly between t and t + 1, so the
  // numerator lies strictly between M and M + 1 and ⌊numerator / D⌋ = ⌊M / D⌋.
  const Integer b = m.b << up;
  const Integer t = boost::multiprecision::sqrt(b * b * m.r);
  return {FloorDiv(b > 0 ? a + t : a - t - 1, d), true};
}

// Bits kept beyond the 53 of a double, so that rounding sees past them.
constexpr long kWorkingBits = 66;

}  // namespace

std::optional<double> NearestDouble(const Real& x) {
  if (x.IsRational() && x.rational == 0) return 0.0;
  const Magnitude m = MagnitudeOf(x);
  const double zero = m.negative ? -0.0 : 0.0;
  const long rough = RoughExponent(m);
  // Far beyond the range either way, whatever the estimate's error.
  if (rough > 1100) return std::nullopt;
  if (rough < -1150) return zero;

  long s = kWorkingBits - rough;
  Scaled scaled = Scale(m, s);
  for (long length = BitLength(scaled.floor); length < kWorkingBits - 6;
       length = BitLength(scaled.floor)) {
    s += length == 0 ? kWorkingBits : kWorkingBits - length;
    scaled = Scale(m, s);
  }
  const long length = BitLength(scaled.floor);
  // |x| lies in [2^e, 2^(e+1)); a normal double keeps 53 bits, a subnormal
  // those above 2^-1074.
  const long e = length - 1 - s;
  const long kept = e >= -1022 ? 53 : e + 1075;
  if (kept < 0) return zero;
  const auto drop = static_cast<unsigned>(length - kept);
  Integer significand = scaled.floor >> drop;
  const bool half = bit_test(scaled.floor, drop - 1);
  const Integer below = scaled.floor & ((Integer(1) << (drop - 1)) - 1);
  if (half && (below != 0 || scaled.inexact || bit_test(significand, 0))) ++significand;
  const long exponent = static_cast<long>(drop) - s;
  if (BitLength(significand) + exponent > 1024) return std::nullopt;
  const double value = std::ldexp(static_cast<double>(static_cast<std::uint64_t>(significand)),
                                  static_cast<int>(exponent));
  return m.negative ? -value : value;
}

}  // namespace solveur::study
