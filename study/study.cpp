#include "study/study.h"

#include <utility>

#include "solver/number_text.h"
#include "study/numbers/decimal.h"
#include "study/numbers/exact_coefficient.h"
#include "study/numbers/square_free.h"
#include "study/window_check.h"

namespace solveur::study {
namespace {

using boost::multiprecision::denominator;
using boost::multiprecision::numerator;

Sign SignOf(const Rational& q) {
  return q > 0 ? Sign::kPositive : q < 0 ? Sign::kNegative : Sign::kZero;
}
Sign Opposite(Sign s) { return static_cast<Sign>(-static_cast<int>(s)); }

// √|q| = s·√r with r square-free (r = 1: rational), q ≠ 0.
Real SquareRoot(const Rational& q) {
  const Integer n = abs(numerator(q));
  const Integer& d = denominator(q);
  // √(n/d) = (sn √rn) / (sd √rd) = sn √(rn·rd) / (sd·rd); rn, rd coprime.
  const SquareSplit top = SplitSquare(n);
  const SquareSplit bottom = d == 1 ? SquareSplit{1, 1} : SplitSquare(d);
  Integer r = top.free * bottom.free;
  Rational factor(top.square, bottom.square * bottom.free);
  if (r == 1) return Real(std::move(factor));
  return Real(0, std::move(factor), std::move(r));
}

// α + t·√Δ/(2a)-like values: p + k·root for a root √Δ = s√r.
Real Shifted(const Rational& p, const Real& root, const Rational& k) {
  if (root.IsRational()) return Real(p + k * root.rational);
  return Real(p, k * root.sqrtFactor, root.sqrtOf);
}

QuadraticStudy StudyQuadratic(const Rational& a, const Rational& b, const Rational& c) {
  QuadraticStudy s;
  s.delta = b * b - 4 * a * c;
  s.sum = -b / a;
  s.product = c / a;
  s.vertexX = -b / (2 * a);
  s.vertexY = -s.delta / (4 * a);
  const Sign sa = SignOf(a);
  const Rational halfInverse = 1 / (2 * abs(a));

  if (s.delta == 0) {
    s.rootsKind = RootsKind::kDouble;
    s.realRoots = {Real(s.vertexX)};
    s.signs = {{Bound::MinusInfinity(), Bound::At(s.realRoots[0]), sa},
               {Bound::At(s.realRoots[0]), Bound::PlusInfinity(), sa}};
  } else if (s.delta > 0) {
    s.rootsKind = RootsKind::kTwoReal;
    const Real& root = s.rootOfDelta = SquareRoot(s.delta);
    s.realRoots = {Shifted(s.vertexX, root, -halfInverse), Shifted(s.vertexX, root, halfInverse)};
    s.signs = {{Bound::MinusInfinity(), Bound::At(s.realRoots[0]), sa},
               {Bound::At(s.realRoots[0]), Bound::At(s.realRoots[1]), Opposite(sa)},
               {Bound::At(s.realRoots[1]), Bound::PlusInfinity(), sa}};
  } else {
    s.rootsKind = RootsKind::kComplexPair;
    const Real& root = s.rootOfDelta = SquareRoot(s.delta);
    s.complexRoots = {Complex{Real(s.vertexX), Shifted(0, root, -halfInverse)},
                      Complex{Real(s.vertexX), Shifted(0, root, halfInverse)}};
    s.signs = {{Bound::MinusInfinity(), Bound::PlusInfinity(), sa}};
  }
  return s;
}

LinearStudy StudyLinear(const Rational& b, const Rational& c) {
  LinearStudy s;
  if (b == 0) {
    s.solutions = c == 0 ? LinearStudy::Solutions::kAll : LinearStudy::Solutions::kNone;
    s.signs = {{Bound::MinusInfinity(), Bound::PlusInfinity(), SignOf(c)}};
    return s;
  }
  s.root = -c / b;
  const Sign sb = SignOf(b);
  s.signs = {{Bound::MinusInfinity(), Bound::At(Real(s.root)), Opposite(sb)},
             {Bound::At(Real(s.root)), Bound::PlusInfinity(), sb}};
  return s;
}

}  // namespace

StudyOutcome StudyTrinomial(std::string_view a, std::string_view b, std::string_view c,
                            std::string_view mark) {
  StudyOutcome outcome;
  const std::array<std::string_view, 3> texts = {a, b, c};
  // What the window rejects is rejected here, with the window's own error.
  for (std::string_view text : texts) {
    const Result<double> parsed = ParseCoefficient(text, mark);
    if (parsed.Failed()) {
      outcome.error = parsed.error;
      outcome.message = ErrorMessage(parsed.error, text);
      return outcome;
    }
  }

  Study& study = outcome.study;
  study.mark = mark;
  std::array<ExactCoefficient, 3> exact;
  for (std::size_t i = 0; i < 3; ++i) {
    study.texts[i] = texts[i];
    exact[i] = ReadExactCoefficient(texts[i], mark);
    if (exact[i].tooLong) study.tooLong.values.push_back(std::string(1, "abc"[i]));
  }
  study.degree = !exact[0].zero ? 2 : !exact[1].zero ? 1 : 0;
  study.aPositive = !exact[0].negative;
  study.window = AskWindow(a, b, c, mark);

  if (study.tooLong.Any()) {
    TooLong& partial = study.tooLong;
    for (std::size_t i = 0; i < 3; ++i)
      if (!exact[i].tooLong) partial.known[i] = exact[i].value;
    if (study.degree == 2 && partial.known[0] && partial.known[1]) {
      partial.sum = -*partial.known[1] / *partial.known[0];
      partial.axis = *partial.sum / 2;
    }
  } else {
    study.coefficients = {exact[0].value, exact[1].value, exact[2].value};
    const auto& [ea, eb, ec] = *study.coefficients;
    if (study.degree == 2) {
      study.quadratic = StudyQuadratic(ea, eb, ec);
    } else {
      study.linear = StudyLinear(eb, ec);
    }
  }
  study.windowAgrees = WindowAgrees(study);
  return outcome;
}

}  // namespace solveur::study
