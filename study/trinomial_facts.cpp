#include "study/trinomial_facts.h"

#include <utility>
#include <vector>

#include "study/numbers/square_free.h"

namespace solveur::study {
namespace {

using boost::multiprecision::denominator;
using boost::multiprecision::numerator;

Sign SignOf(const Rational& q) { return static_cast<Sign>(q.sign()); }
Sign Opposite(Sign s) { return static_cast<Sign>(-static_cast<int>(s)); }

// The sign table from −∞ to +∞ with the roots as its finite ends, ascending:
// `first` on the first interval, then flipping at each root where `flips`.
// Each end copied once into each of its two intervals.
std::vector<SignInterval> SignsBetween(const std::vector<Real>& roots, Sign first, bool flips) {
  std::vector<SignInterval> signs;
  signs.reserve(roots.size() + 1);
  Sign sign = first;
  Bound from = Bound::MinusInfinity();
  for (const Real& root : roots) {
    signs.push_back({std::move(from), Bound::At(root), sign});
    from = Bound::At(root);
    if (flips) sign = Opposite(sign);
  }
  signs.push_back({std::move(from), Bound::PlusInfinity(), sign});
  return signs;
}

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

  if (s.delta.sign() == 0) {
    s.rootsKind = RootsKind::kDouble;
    s.realRoots.emplace_back(s.vertexX);
    s.signs = SignsBetween(s.realRoots, sa, false);
  } else if (s.delta.sign() > 0) {
    s.rootsKind = RootsKind::kTwoReal;
    const Real& root = s.rootOfDelta = SquareRoot(s.delta);
    s.realRoots.push_back(PlusRootTimes(s.vertexX, root, -halfInverse));
    s.realRoots.push_back(PlusRootTimes(s.vertexX, root, halfInverse));
    s.signs = SignsBetween(s.realRoots, sa, true);
  } else {
    s.rootsKind = RootsKind::kComplexPair;
    const Real& root = s.rootOfDelta = SquareRoot(s.delta);
    s.complexRoots = {Complex{Real(s.vertexX), PlusRootTimes(0, root, -halfInverse)},
                      Complex{Real(s.vertexX), PlusRootTimes(0, root, halfInverse)}};
    s.signs = SignsBetween({}, sa, false);
  }
  return s;
}

LinearStudy StudyLinear(const Rational& b, const Rational& c) {
  LinearStudy s;
  if (b.sign() == 0) {
    s.solutions = c.sign() == 0 ? LinearStudy::Solutions::kAll : LinearStudy::Solutions::kNone;
    s.signs = SignsBetween({}, SignOf(c), false);
    return s;
  }
  s.root = -c / b;
  s.signs = SignsBetween({Real(s.root)}, Opposite(SignOf(b)), true);
  return s;
}

}  // namespace solveur::study
