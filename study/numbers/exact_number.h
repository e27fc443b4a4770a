// The study's exact numbers: rationals, reals of the form p + q·√r and
// complex numbers built from them, on Boost.Multiprecision. Each value has one
// canonical form, so that equal values compare and print alike.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>

namespace solveur::study {

// Without expression templates: every expression is a plain value, which
// `auto` and the standard algorithms handle as expected.
using Integer = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>,
                                              boost::multiprecision::et_off>;
// Always reduced, the denominator positive.
using Rational = boost::multiprecision::number<
    boost::multiprecision::rational_adaptor<boost::multiprecision::cpp_int_backend<>>,
    boost::multiprecision::et_off>;

// ⌊n / d⌋ for d > 0.
inline Integer FloorDiv(const Integer& n, const Integer& d) {
  Integer q, r;
  divide_qr(n, d, q, r);
  if (r < 0) --q;
  return q;
}

// rational + sqrtFactor·√sqrtOf. A rational number has sqrtFactor = 0 and
// sqrtOf = 0; otherwise sqrtOf ≥ 2 has no square factor (see SplitSquare in
// square_free.h for how far that is checked) and sqrtFactor ≠ 0.
struct Real {
  Rational rational;
  Rational sqrtFactor;
  Integer sqrtOf;

  Real() = default;
  Real(Rational q) : rational(std::move(q)) {}  // NOLINT: a rational is a real
  Real(Rational p, Rational q, Integer r)
      : rational(std::move(p)), sqrtFactor(std::move(q)), sqrtOf(std::move(r)) {}

  // is_zero reads the numerator; "== 0" would compare two rationals by division.
  bool IsRational() const { return sqrtFactor.is_zero(); }
  friend bool operator==(const Real&, const Real&) = default;
};

// re + i·im.
struct Complex {
  Real re;
  Real im;
  friend bool operator==(const Complex&, const Complex&) = default;
};

// The sign of a·x² + b·x + c on an interval, or of a number.
enum class Sign : signed char { kNegative = -1, kZero = 0, kPositive = 1 };

// One end of an interval of the tables: −∞, a number, or +∞.
struct Bound {
  enum class Kind : unsigned char { kMinusInfinity, kFinite, kPlusInfinity };
  Kind kind = Kind::kFinite;
  Real value;  // when kFinite

  static Bound MinusInfinity() { return {Kind::kMinusInfinity, {}}; }
  static Bound PlusInfinity() { return {Kind::kPlusInfinity, {}}; }
  static Bound At(Real x) { return {Kind::kFinite, std::move(x)}; }
  friend bool operator==(const Bound&, const Bound&) = default;
};

}  // namespace solveur::study
