/*
 * Computes exactly with reals p + q√r, then with polynomials that have them as coefficients. Sums,
 * products and quotients end in RealOf, which takes the squares out of the root, so that a value
 * is written in one way and roots can be matched by comparing r. A result that would need two
 * square roots comes back as nullopt, and the polynomial functions stop at the first one. Compare
 * has no such limit: it reaches the sign through squares in rational arithmetic, without a decimal
 * approximation.
 */
#include "study/check/real_arithmetic.h"

#include <algorithm>

#include "study/numbers/square_free.h"

namespace solveur::study::check {
namespace {

using boost::multiprecision::denominator;
using boost::multiprecision::msb;
using boost::multiprecision::numerator;

// The cast holds only while Sign's enumerators have the values −1, 0 and 1 that sign() returns.
Sign SignOf(const Rational& q) { return static_cast<Sign>(q.sign()); }

// The sign of a + b√r for r ≥ 0, r not necessarily free of squares.
Sign SignOfSurd(const Rational& a, const Rational& b, const Integer& r) {
  // With r = 0 the root term vanishes, whatever the sign of b.
  const Sign sb = r == 0 ? Sign::kZero : SignOf(b);
  if (sb == Sign::kZero) return SignOf(a);
  if (a.sign() == 0 || SignOf(a) == sb) return sb;
  // The two terms now have opposite signs, so the larger one in absolute value wins, and squares
  // show which. For 3 − 2√2, 9 > 8 gives positive; for 2 − √4 the squares are equal and the result
  // is zero, possible because r may be a perfect square.
  const Rational square = b * b * Rational(r);
  const Rational aa = a * a;
  if (aa == square) return Sign::kZero;
  return aa > square ? SignOf(a) : sb;
}

// msb is not defined for 0, hence the separate case. It counts from 0, so 5 (binary 101) gives 2 +
// 1 = 3 bits.
std::size_t BitsOf(const Integer& n) { return n == 0 ? 0 : msb(abs(n)) + 1; }
std::size_t BitsOf(const Rational& q) {
  return std::max(BitsOf(numerator(q)), BitsOf(denominator(q)));
}

}  // namespace

Real RealOf(const Rational& p, const Rational& q, const Integer& r) {
  if (q == 0 || r == 0) return Real(p);
  const SquareSplit split = SplitSquare(r);
  // The root of the square part moves into the factor: for r = 88 the split is 2 and 22, so q√88
  // becomes 2q√22.
  const Rational factor = q * Rational(split.square);
  // A perfect square leaves no root, and the value must become rational to keep its one form: 1 +
  // 2√9 is 7.
  if (split.free == 1) return Real(p + factor);
  return Real(p, factor, split.free);
}

Real SquareRoot(const Rational& q) {
  // √(n/d) = √(n·d)/d
  const Integer& d = denominator(q);
  return RealOf(0, Rational(1, d), numerator(q) * d);
}

Real Negated(const Real& x) {
  if (x.IsRational()) return Real(-x.rational);
  return Real(-x.rational, -x.sqrtFactor, x.sqrtOf);
}

std::optional<Real> Sum(const Real& x, const Real& y) {
  if (y.IsRational()) return RealOf(x.rational + y.rational, x.sqrtFactor, x.sqrtOf);
  if (x.IsRational()) return RealOf(x.rational + y.rational, y.sqrtFactor, y.sqrtOf);
  // Both roots are free of squares, so different ones can never be merged. √2 + √8 does not end
  // here, as √8 is already held as 2√2.
  if (x.sqrtOf != y.sqrtOf) return std::nullopt;
  // Opposite factors cancel to 0, and RealOf then drops the root: √2 + (−√2) is the rational 0.
  return RealOf(x.rational + y.rational, x.sqrtFactor + y.sqrtFactor, x.sqrtOf);
}

std::optional<Real> Product(const Real& x, const Real& y) {
  if (y.IsRational()) return RealOf(x.rational * y.rational, x.sqrtFactor * y.rational, x.sqrtOf);
  if (x.IsRational()) return RealOf(x.rational * y.rational, x.rational * y.sqrtFactor, y.sqrtOf);
  // (1 + √2)(1 − √2): the rational part is 1 − 2 = −1 and the factor is −1 + 1 = 0, so the result
  // is rational.
  if (x.sqrtOf == y.sqrtOf)
    return RealOf(x.rational * y.rational + x.sqrtFactor * y.sqrtFactor * Rational(x.sqrtOf),
                  x.rational * y.sqrtFactor + x.sqrtFactor * y.rational, x.sqrtOf);
  // √2 × √3 = √6; (1 + √2)(1 + √3) has no one square root.
  if (x.rational != 0 || y.rational != 0) return std::nullopt;
  // The product of two square-free numbers may contain a square, which RealOf takes out: √6 × √10
  // = √60 = 2√15.
  return RealOf(0, x.sqrtFactor * y.sqrtFactor, x.sqrtOf * y.sqrtOf);
}

std::optional<Real> Quotient(const Real& x, const Real& y) {
  if (y.IsRational()) return RealOf(x.rational / y.rational, x.sqrtFactor / y.rational, x.sqrtOf);
  // 1/(p + q√r) = (p − q√r)/(p² − q²r), never 0 below for r free of squares.
  const Rational norm = y.rational * y.rational - y.sqrtFactor * y.sqrtFactor * Rational(y.sqrtOf);
  const std::optional<Real> top =
      Product(x, Real(y.rational / norm, -y.sqrtFactor / norm, y.sqrtOf));
  return top;
}

// The difference is p + q√r + s√t, with s already negated. One root or none goes straight to
// SignOfSurd; two different roots need the squaring below.
Sign Compare(const Real& x, const Real& y) {
  const Rational p = x.rational - y.rational;
  const Rational& q = x.sqrtFactor;
  const Rational s = -y.sqrtFactor;
  const Integer& r = x.sqrtOf;
  const Integer& t = y.sqrtOf;
  if (x.IsRational()) return SignOfSurd(p, s, t);
  if (y.IsRational() || r == t) return SignOfSurd(p, q + (y.IsRational() ? Rational(0) : s), r);
  // p + q√r + s√t: the sign of u = q√r + s√t, then p against u by their squares.
  const Rational qr = q * q * Rational(r), st = s * s * Rational(t);
  // With opposite signs the larger square wins. The squares cannot be equal here, as r and t are
  // different and free of squares.
  const Sign su = SignOf(q) == SignOf(s) ? SignOf(q) : (qr > st ? SignOf(q) : SignOf(s));
  if (p == 0) return su;
  if (SignOf(p) == su) return su;
  // p² − u² = (p² − q²r − s²t) − 2qs√(rt)
  const Sign sd = SignOfSurd(p * p - qr - st, -2 * q * s, r * t);
  if (sd == Sign::kZero) return Sign::kZero;
  return sd == Sign::kPositive ? SignOf(p) : su;
}

std::size_t Bits(const Real& x) {
  return std::max({BitsOf(x.rational), BitsOf(x.sqrtFactor), BitsOf(x.sqrtOf)});
}

namespace {
// Leading terms can cancel: x² + 1 plus −x² must leave {1}, not {1, 0, 0}, for the size to tell
// the degree.
void Trimmed(RealPolynomial& p) {
  while (!p.empty() && p.back() == Real()) p.pop_back();
}
}  // namespace

std::optional<RealPolynomial> PolynomialSum(const RealPolynomial& p, const RealPolynomial& q) {
  RealPolynomial sum(std::max(p.size(), q.size()));
  for (std::size_t i = 0; i < sum.size(); ++i) {
    const std::optional<Real> s = Sum(i < p.size() ? p[i] : Real(), i < q.size() ? q[i] : Real());
    if (!s) return std::nullopt;
    sum[i] = *s;
  }
  Trimmed(sum);
  return sum;
}

std::optional<RealPolynomial> PolynomialProduct(const RealPolynomial& p, const RealPolynomial& q) {
  // Has to come before the size is computed: the sizes are unsigned, and 0 + 0 − 1 would wrap to a
  // huge number.
  if (p.empty() || q.empty()) return RealPolynomial{};
  RealPolynomial product(p.size() + q.size() - 1);
  for (std::size_t i = 0; i < p.size(); ++i)
    for (std::size_t j = 0; j < q.size(); ++j) {
      const std::optional<Real> term = Product(p[i], q[j]);
      if (!term) return std::nullopt;
      // Terms of the same degree are added one at a time, so a partial sum with two different
      // roots gives none even if a later term would have cancelled one of them.
      const std::optional<Real> s = Sum(product[i + j], *term);
      if (!s) return std::nullopt;
      product[i + j] = *s;
    }
  Trimmed(product);
  return product;
}

// Horner's scheme from the highest coefficient: 2x² − 4x + 5 at 1 goes 2, −2, 3. The empty
// polynomial gives 0.
std::optional<Real> ValueAt(const RealPolynomial& p, const Real& x) {
  Real value;
  for (auto c = p.rbegin(); c != p.rend(); ++c) {
    const std::optional<Real> times = Product(value, x);
    if (!times) return std::nullopt;
    const std::optional<Real> s = Sum(*times, *c);
    if (!s) return std::nullopt;
    value = *s;
  }
  return value;
}

}  // namespace solveur::study::check
