// A typed expression as a tree: what the lesson writes back as typed (as a
// formula: no typed character ever reaches a printer) and what the direct
// methods look for.
#pragma once

#include <cstddef>
#include <vector>

#include "study/numbers/exact_number.h"

namespace solveur::study::exercise {

struct Expression {
  enum class Kind : unsigned char {
    kNumber,
    kVariable,  // x
    kSum,       // operands: the terms, a subtraction's term as a kNegation
    kNegation,  // operands: {the negated term}
    kProduct,   // operands: the factors, in the order typed (2x: {2, x})
    kQuotient,  // operands: {numerator, denominator}; the denominator has no x
    kPower,     // operands: {base}; exponent: a whole number
  };
  Kind kind = Kind::kNumber;
  Rational value;               // kNumber, ≥ 0 (a sign is a kNegation)
  bool typedAsDecimal = false;  // kNumber: typed with a decimal mark, 0,5 rather than 1/2
  int exponent = 0;             // kPower
  std::vector<Expression> operands;
  std::size_t column = 0;  // where it starts in the text, in characters from 1
};

}  // namespace solveur::study::exercise
