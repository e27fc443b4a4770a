// The study's exact numbers: rationals, reals of the form p + q·√r and
// complex numbers built from them, on Boost.Multiprecision. Each value has one
// canonical form, so that equal values compare and print alike.
#pragma once

#include <type_traits>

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

}  // namespace solveur::study

// Boost's rational comparisons go through boost::rational's operator<, which
// expands both sides as continued fractions, dividing at every step, and ==
// makes two of them: a twentieth of the study's instructions went there.
// Reduced fractions with positive denominators compare by their signs, then
// by their numerators and denominators, or by one cross product. Found by
// argument-dependent lookup, as a backend's own comparisons are.
namespace boost::multiprecision::backends {

inline int CompareReduced(const rational_adaptor<cpp_int_backend<>>& a,
                          const rational_adaptor<cpp_int_backend<>>& b) {
  const auto& x = a.data();
  const auto& y = b.data();
  const int xSign = x.numerator().sign(), ySign = y.numerator().sign();
  if (xSign != ySign) return xSign < ySign ? -1 : 1;
  if (x.denominator() == y.denominator()) return x.numerator().compare(y.numerator());
  using Whole = std::decay_t<decltype(x.numerator())>;
  const Whole left = x.numerator() * y.denominator(), right = y.numerator() * x.denominator();
  return left.compare(right);
}
inline int CompareReduced(const rational_adaptor<cpp_int_backend<>>& a, long long b) {
  const auto& x = a.data();
  if (x.denominator() == 1) return x.numerator().compare(b);
  using Whole = std::decay_t<decltype(x.numerator())>;
  Whole right = x.denominator();
  right *= b;
  return x.numerator().compare(right);
}
inline bool eval_eq(const rational_adaptor<cpp_int_backend<>>& a,
                    const rational_adaptor<cpp_int_backend<>>& b) {
  return a.data().numerator() == b.data().numerator() &&
         a.data().denominator() == b.data().denominator();
}
inline bool eval_lt(const rational_adaptor<cpp_int_backend<>>& a,
                    const rational_adaptor<cpp_int_backend<>>& b) {
  return CompareReduced(a, b) < 0;
}
inline bool eval_gt(const rational_adaptor<cpp_int_backend<>>& a,
                    const rational_adaptor<cpp_int_backend<>>& b) {
  return CompareReduced(a, b) > 0;
}
inline bool eval_eq(const rational_adaptor<cpp_int_backend<>>& a, long long b) {
  return a.data().denominator() == 1 && a.data().numerator() == b;
}
inline bool eval_lt(const rational_adaptor<cpp_int_backend<>>& a, long long b) {
  return CompareReduced(a, b) < 0;
}
inline bool eval_gt(const rational_adaptor<cpp_int_backend<>>& a, long long b) {
  return CompareReduced(a, b) > 0;
}

}  // namespace boost::multiprecision::backends

namespace solveur::study {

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

  bool IsRational() const { return sqrtFactor.is_zero(); }
  // A rational part 0 and no root: an irrational real is never 0.
  bool IsZero() const { return rational.is_zero() && sqrtFactor.is_zero(); }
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
