/*
 * Holds what the verdicts on the different questions share: the test for a rounded value, the
 * verdict for a right one, and the writing of a solution set. The typed answer is first reduced to
 * its constant and its count of decimals, then compared exactly with the bounds one decimal place
 * to either side of the true value.
 */
#include "study/check/verdicts.h"

#include <algorithm>
#include <optional>

#include "study/check/real_arithmetic.h"
#include "study/print/exact_text.h"

namespace solveur::study::check {

bool Approximates(const AnswerValue& typed, const Real& exact) {
  if (typed.imaginary || typed.Degree() > 0) return false;
  return Approximates(typed.Constant(), typed.decimals, exact);
}

bool Approximates(const Real& value, int decimals, const Real& exact) {
  // No decimals means nothing was rounded, and the exact value is not an approximation of itself.
  // This also keeps the exponent below positive.
  if (decimals <= 0 || !value.IsRational() || value == exact) return false;
  const Rational place =
      Rational(1, boost::multiprecision::pow(Integer(10), static_cast<unsigned>(decimals)));
  // For 1,41 against √2 the place is 1/100, and the value must lie between √2 − 0,01 and √2 +
  // 0,01, ends included. Both 1,41 and 1,42 pass, so truncating is accepted as well as rounding.
  const std::optional<Real> above = Sum(exact, Real(place));
  const std::optional<Real> below = Sum(exact, Real(-place));
  return above && below && Compare(value, *above) != Sign::kPositive &&
         Compare(value, *below) != Sign::kNegative;
}

Verdict Right(const AnswerValue& typed, const std::string& simplest) {
  // The simplest writing is stored as the expected text in both cases; callers that expect more
  // than one value replace it.
  if (typed.simplest) return {VerdictKind::kCorrect, "Juste.", simplest};
  return {VerdictKind::kNotSimplified,
          "Juste, mais " + typed.writing + " se simplifie : " + simplest + ".", simplest};
}

std::string SetText(const SolutionSet& set) {
  if (set.empty()) return "∅";
  // Only a set made entirely of points is written as one list, {1 ; 3}. A point among intervals
  // gets its own braces in the loop below and is joined by ∪.
  const bool points =
      std::all_of(set.begin(), set.end(), [](const Interval& i) { return i.from == i.to; });
  std::string text;
  if (points) {
    for (const Interval& point : set)
      text += (text.empty() ? "{" : " ; ") + RealText(point.from.value);
    return text + "}";
  }
  for (const Interval& i : set) {
    if (!text.empty()) text += " ∪ ";
    // Without this case a point would be written as an interval with equal ends, [3 ; 3].
    if (i.from == i.to) {
      text += "{" + RealText(i.from.value) + "}";
      continue;
    }
    text += (i.fromClosed ? "[" : "]") + BoundText(i.from) + " ; " + BoundText(i.to) +
            (i.toClosed ? "]" : "[");
  }
  return text;
}

}  // namespace solveur::study::check
