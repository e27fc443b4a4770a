#include "study/trinomial_facts.h"

#include <utility>

#include "study/numbers/square_free.h"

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

// p + k·√Δ for √Δ = s√r: the roots α ± √Δ/(2|a|), and the imaginary parts.
Real PlusRootTimes(const Rational& p, const Real& root, const Rational& k) {
  if (root.IsRational()) return Real(p + k * root.rational);
  return Real(p, k * root.sqrtFactor, root.sqrtOf);
}

}  // namespace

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
    s.realRoots = {PlusRootTimes(s.vertexX, root, -halfInverse),
                   PlusRootTimes(s.vertexX, root, halfInverse)};
    s.signs = {{Bound::MinusInfinity(), Bound::At(s.realRoots[0]), sa},
               {Bound::At(s.realRoots[0]), Bound::At(s.realRoots[1]), Opposite(sa)},
               {Bound::At(s.realRoots[1]), Bound::PlusInfinity(), sa}};
  } else {
    s.rootsKind = RootsKind::kComplexPair;
    const Real& root = s.rootOfDelta = SquareRoot(s.delta);
    s.complexRoots = {Complex{Real(s.vertexX), PlusRootTimes(0, root, -halfInverse)},
                      Complex{Real(s.vertexX), PlusRootTimes(0, root, halfInverse)}};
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

}  // namespace solveur::study
