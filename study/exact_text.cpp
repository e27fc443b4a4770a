/*
 * Turns exact rationals, values P + Q√r, interval ends and terms of a sum into display text. Most
 * of the functions split a number into sign and magnitude: TermMagnitude and Radical write the
 * magnitude without a sign, then Signed puts the sign in front, spaced between terms and tight at
 * the start. JsonRational bypasses that path and leaves the sign to the numerator's own digits.
 */
#include "study/exact_text.h"

namespace solveur::study {
namespace {

using boost::multiprecision::denominator;
using boost::multiprecision::numerator;

// |n|√r with the factor 1 left out: "√5", "3√5"; r = 0 or 1 writes |n| alone.
std::string Radical(Integer n, const Integer& r) {
  if (n < 0) n = -n;
  // Callers with a plain rational pass r = 0 to get the number without a root.
  if (r < 2) return n.str();
  return (n == 1 ? std::string() : n.str()) + "√" + r.str();
}

// A term "± body" after others, or alone at the start.
std::string Signed(bool negative, const std::string& body, bool first) {
  if (first) return negative ? std::string(kMinus) + body : body;
  return std::string(negative ? " − " : " + ") + body;
}

// |q|√r as one term: "√5", "√5/2", "3√5/2", "3/2".
std::string TermMagnitude(const Rational& q, const Integer& r) {
  const Integer& d = denominator(q);
  std::string text = Radical(numerator(q), r);
  if (d != 1) text += "/" + d.str();
  return text;
}

}  // namespace

std::string RationalText(const Rational& q) { return Signed(q < 0, TermMagnitude(q, 0), true); }

std::string RealText(const Real& x) {
  if (x.IsRational()) return RationalText(x.rational);
  // (P ± Q√r)/D over the common denominator.
  const Integer d = lcm(denominator(x.rational), denominator(x.sqrtFactor));
  // Both parts are scaled to d so that one fraction bar serves the whole sum: 1/2 + √2/3 has d =
  // 6, p = 3 and q = 2, written (3 + 2√2)/6.
  const Integer p = numerator(x.rational) * (d / denominator(x.rational));
  const Integer q = numerator(x.sqrtFactor) * (d / denominator(x.sqrtFactor));
  std::string top;
  if (p != 0) top = Signed(p < 0, abs(p).str(), true);
  top += Signed(q < 0, Radical(q, x.sqrtOf), p == 0);
  if (d == 1) return top;
  if (p == 0 && q > 0) return top + "/" + d.str();
  if (p == 0) return std::string(kMinus) + Radical(q, x.sqrtOf) + "/" + d.str();
  return "(" + top + ")/" + d.str();
}

std::string BoundText(const Bound& bound) {
  switch (bound.kind) {
    case Bound::Kind::kMinusInfinity:
      return std::string(kMinus) + "∞";
    case Bound::Kind::kPlusInfinity:
      return "+∞";
    case Bound::Kind::kFinite:
      return RealText(bound.value);
  }
  return "";
}

std::string XMinus(const Real& value) {
  std::string text = "x";
  // Signs are turned because the value is subtracted: −3 − √22 has both parts below 0, so both are
  // added, giving x + 3 + √22.
  if (value.rational != 0)
    text += Signed(value.rational > 0, TermMagnitude(value.rational, 0), false);
  if (!value.IsRational())
    text += Signed(value.sqrtFactor > 0, TermMagnitude(value.sqrtFactor, value.sqrtOf), false);
  return text;
}

std::string Term(const Rational& coefficient, std::string_view unknown, bool first) {
  if (coefficient == 0) return "";
  std::string body;
  // A coefficient of ±1 is dropped before an unknown but kept when it stands alone: −1 gives "−x"
  // or "−1".
  if (unknown.empty() || abs(coefficient) != 1) {
    body = TermMagnitude(coefficient, 0);
    // "1/2x" would read as 1/(2x).
    if (!unknown.empty() && denominator(coefficient) != 1) body = "(" + body + ")";
  }
  body += unknown;
  return Signed(coefficient < 0, body, first);
}

std::string JsonRational(const Rational& q) {
  std::string text = numerator(q).str();
  if (denominator(q) != 1) text += "/" + denominator(q).str();
  return text;
}

}  // namespace solveur::study
