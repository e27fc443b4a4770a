// The exact facts of a·x² + b·x + c for each degree, from its exact
// coefficients: Δ, the roots, S and P, the vertex and the sign table when
// a ≠ 0; the root and the sign of b·x + c when a = 0.
#pragma once

#include <array>
#include <vector>

#include "study/numbers/exact_number.h"

namespace solveur::study {

// How the exact roots fall, for a ≠ 0.
enum class RootsKind : unsigned char {
  kTwoReal,     // Δ > 0: realRoots, ascending; the lesson's names by RootByName
  kDouble,      // Δ = 0: realRoots = {x₀}
  kComplexPair  // Δ < 0: complexRoots = {p − i·q√r, p + i·q√r}, q√r > 0
};

// The sign table: intervals in order from −∞ to +∞, the trinomial's sign
// inside each; it is zero at each finite end.
struct SignInterval {
  Bound from, to;
  Sign sign = Sign::kPositive;
};

// The second-degree study, a ≠ 0: the canonical form a(x − α)² + β, and f
// decreasing then increasing (a > 0, β the minimum) or the reverse, turning
// at x = α.
struct QuadraticStudy {
  Rational delta;    // b² − 4ac
  Real rootOfDelta;  // √|Δ|, its squares taken out: √88 = 2√22
  RootsKind rootsKind = RootsKind::kTwoReal;
  std::vector<Real> realRoots;               // ascending
  std::array<Complex, 2> complexRoots = {};  // when kComplexPair
  Rational sum, product;                     // S = −b/a, P = c/a
  Rational vertexX, vertexY;                 // α = −b/(2a), β = −Δ/(4a)
  std::vector<SignInterval> signs;
};

// The root the lesson names x₁ = (−b − √Δ)/(2a) (`first`) or
// x₂ = (−b + √Δ)/(2a), for two real roots: x₁ is the smaller when a > 0 and
// the larger when a < 0. The text, the tables and the picture all name them so.
inline const Real& RootByName(const QuadraticStudy& q, bool aPositive, bool first) {
  return q.realRoots[first == aPositive ? 0 : 1];
}

// a = 0: b·x + c = 0.
struct LinearStudy {
  enum class Solutions : unsigned char { kOne, kAll, kNone };
  Solutions solutions = Solutions::kOne;
  Rational root;                    // −c/b, when kOne
  std::vector<SignInterval> signs;  // when kOne: the sign of b·x + c on each side
};

// a ≠ 0.
QuadraticStudy StudyQuadratic(const Rational& a, const Rational& b, const Rational& c);

// b·x + c, whether b is 0 or not.
LinearStudy StudyLinear(const Rational& b, const Rational& c);

}  // namespace solveur::study
