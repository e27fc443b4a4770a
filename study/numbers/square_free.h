// n = s² · r with r free of square factors: exactly for n below 10^12; above,
// r has no square of a prime below 10^6 (nor is r itself a square).
#pragma once

#include "study/numbers/exact_number.h"

namespace solveur::study {

struct SquareSplit {
  Integer square;  // s
  Integer free;    // r
};

// n > 0.
SquareSplit SplitSquare(const Integer& n);

}  // namespace solveur::study
