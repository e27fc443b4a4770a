/*
 * Builds a sign table from factors whose roots and slopes are known, without evaluating the
 * product anywhere. The distinct roots, sorted, become the bounds between the two infinities; each
 * factor then gets one sign per interval, and the product's line is multiplied up from these.
 * Merging, sorting and placing the roots all rest on SignOfDifference, which compares exactly, so
 * equal roots are recognised without rounding.
 */
#include "study/lesson/factor_sign_table.h"

#include <algorithm>
#include <utility>

namespace solveur::study::outline {
namespace {

Sign SignOf(const Rational& q) {
  return q.sign() > 0 ? Sign::kPositive : q.sign() < 0 ? Sign::kNegative : Sign::kZero;
}
// This is the rule of signs only as long as the enumerators have the values −1, 0 and 1.
Sign Times(Sign s, Sign t) { return static_cast<Sign>(static_cast<int>(s) * static_cast<int>(t)); }

}  // namespace

Sign SignOfDifference(const Real& x, const Real& y) {
  const Rational p = x.rational - y.rational;
  // The root is read from whichever side has one; if both do, it must be the same.
  const Integer& r = x.IsRational() ? y.sqrtOf : x.sqrtOf;
  const Rational q = x.sqrtFactor - y.sqrtFactor;
  // p + q√r: the sign of the larger of p² and q²r in magnitude.
  if (q.sign() == 0) return SignOf(p);
  // When p and q agree in sign, or p is 0, nothing has to be compared.
  if (p.sign() == 0 || p.sign() == q.sign()) return SignOf(q);
  // Here p and q√r pull opposite ways and the larger square wins. For 3 − √5, p = 3, q = −1 and r
  // = 5: 9 > 5, so the sign is p's, positive.
  return SignOf(p * p > q * q * Rational(r) ? p : q);
}

SignTable FactorSignTable(Formula productName, const std::vector<SignFactor>& factors) {
  std::vector<Real> roots;
  // Two factors with the same root must share one bound, or the table would get an interval of no
  // width.
  for (const SignFactor& factor : factors)
    if (factor.root && std::none_of(roots.begin(), roots.end(), [&](const Real& r) {
          return SignOfDifference(r, *factor.root) == Sign::kZero;
        }))
      roots.push_back(*factor.root);
  std::sort(roots.begin(), roots.end(),
            [](const Real& x, const Real& y) { return SignOfDifference(x, y) == Sign::kNegative; });

  SignTable table;
  table.name = std::move(productName);
  table.bounds.push_back(BoundFormula(Bound::MinusInfinity()));
  for (const Real& root : roots) table.bounds.push_back(RealFormula(root));
  table.bounds.push_back(BoundFormula(Bound::PlusInfinity()));
  const std::size_t intervals = roots.size() + 1;
  // Positive is the neutral start for the products below.
  table.signs.assign(intervals, Sign::kPositive);
  // One flag per bound: root i is at i + 1, and the two infinities at the ends stay false.
  table.zeroAt.assign(intervals + 1, false);
  for (std::size_t i = 0; i < roots.size(); ++i) table.zeroAt[i + 1] = true;

  for (const SignFactor& factor : factors) {
    SignTable::Line line{factor.name, {}, std::vector<bool>(intervals + 1, false)};
    for (std::size_t i = 0; i < intervals; ++i) {
      Sign sign = factor.sign;
      // Interval i lies right of the root when the root is one of its
      // lower bounds (bounds 1 to i).
      if (factor.root) {
        // For −2x + 6 with roots 1 and 3, only interval 2 has a lower bound at or past 3, so the
        // slope's sign, negative, holds there and is reversed in intervals 0 and 1.
        const bool right = i > 0 && SignOfDifference(roots[i - 1], *factor.root) != Sign::kNegative;
        if (!right) sign = Times(sign, Sign::kNegative);
        // A square overrides the side and the slope alike; its zero is still marked below.
        if (factor.squared) sign = Sign::kPositive;
      }
      line.signs.push_back(sign);
      table.signs[i] = Times(table.signs[i], sign);
    }
    if (factor.root)
      for (std::size_t i = 0; i < roots.size(); ++i)
        if (SignOfDifference(roots[i], *factor.root) == Sign::kZero) line.zeroAt[i + 1] = true;
    table.factors.push_back(std::move(line));
  }
  // One factor is the product itself: its line alone.
  if (table.factors.size() == 1) table.factors.clear();
  return table;
}

}  // namespace solveur::study::outline
