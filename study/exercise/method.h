// The direct way a lesson first takes to solve an exercise, read from the form
// it was typed in and from its reduced coefficients.
#pragma once

#include <string_view>
#include <vector>

#include "study/exercise/exercise.h"
#include "study/numbers/exact_number.h"

namespace solveur::study::exercise {

enum class Method : unsigned char {
  kConstant,             // a = b = 0: c ⋈ 0 is true or false for every x
  kFirstDegree,          // a = 0 ≠ b
  kZeroProduct,          // typed as a product of two first-degree factors compared with 0
  kSquareRoot,           // typed as A² = k, or b = 0: x² = −c/a
  kDifferenceOfSquares,  // typed as A² − B² compared with 0: (A − B)(A + B)
  kCommonFactor,         // c = 0: x(ax + b)
  kObviousRoot,          // a + b + c = 0 (the root 1) or a − b + c = 0 (the root −1)
  kDiscriminant,         // none of the above
};

// The method as the JSON names it: "common_factor", "square_root", …
std::string_view MethodName(Method method);

// m·x + p: a typed factor, a square's base, or a number (m = 0).
struct Affine {
  Rational slope, intercept;
};

// The method and what it read of the typed form, for writing its steps.
struct MethodChoice {
  Method method = Method::kDiscriminant;
  // kZeroProduct: the left side is constant × factors[0] × factors[1].
  // kSquareRoot as typed: constant × factors[0]² = number, the right side.
  // kDifferenceOfSquares: factors[0]² − factors[1]², the second maybe a number.
  // Empty where the method reads the reduced coefficients alone.
  std::vector<Affine> factors;
  Rational constant = 1;
  Rational number;
  // kObviousRoot: 1 or −1.
  Rational obviousRoot;
};

// Typed forms first, as they hold the factors or the square the lesson uses
// without expanding; then, on the reduced a·x² + b·x + c, b = 0 before c = 0
// (a·x² ⋈ 0 is a square), then the obvious roots, then Δ. The first and the
// zero degree come before all: a typed 3(x + 1) = 0 is first-degree.
MethodChoice ChooseMethod(const Exercise& exercise);

}  // namespace solveur::study::exercise
