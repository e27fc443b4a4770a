// The sign table of a product read off its factors' signs: one line per
// factor (a number, m·x + p, or the square of one), then the product's.
#pragma once

#include <optional>
#include <vector>

#include "study/lesson/outline.h"
#include "study/numbers/exact_number.h"

namespace solveur::study::outline {

struct SignFactor {
  Formula name;
  // A number's sign, or the slope's for a factor that is zero at `root`.
  Sign sign = Sign::kPositive;
  std::optional<Real> root;
  bool squared = false;  // (m·x + p)²: zero at its root, positive elsewhere
};

// The roots of the factors must be of one trinomial (rationals, or of the
// form p ± q√r with one r), as every direct method's are.
SignTable FactorSignTable(Formula productName, const std::vector<SignFactor>& factors);

// x − y's sign, for x and y rational or with the same square root.
Sign SignOfDifference(const Real& x, const Real& y);

}  // namespace solveur::study::outline
