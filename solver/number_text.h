// How numbers cross between text and arithmetic. Texts are UTF-8; `mark` is
// the decimal separator, one UTF-8 character. The rules are exact, including
// where they are deliberately not the correctly rounded result. Failures are
// returned, never thrown.
#pragma once

#include <string>
#include <string_view>

#include "solver/arithmetic.h"
#include "solver/failure.h"

namespace solveur {

// The text of a coefficient field to a double. Fails with kConvertError when
// the text is not a number (or its value leaves the extended range while it is
// computed), kOverflow when the value is beyond the double range.
Result<double> ParseCoefficient(std::string_view text, std::string_view mark);

// The parts of a text that ParseCoefficient accepts, views into the text: its
// value is ±(integerDigits fractionDigits) × 10^(±exponent − fraction digits).
// The exponent is as read (below 5000).
struct CoefficientParts {
  bool negative = false;
  std::string_view integerDigits;
  std::string_view fractionDigits;
  bool exponentNegative = false;
  int exponent = 0;
};

// Whether ParseCoefficient's grammar accepts `text`, and its parts. Whether
// the window accepts its value too is ParseCoefficient's to say.
bool ScanCoefficient(std::string_view text, std::string_view mark, CoefficientParts& parts);

// x to the nearest multiple of 0.001 as this program computes it. Fails with
// kInvalidOp when x / 0.001 does not round to a signed 64-bit integer.
Result<double> RoundToThousandths(double x);

// A result of RoundToThousandths, widened exactly, as the text shown for it.
std::string FormatResult(Extended v, std::string_view mark);

// FormatResult(RoundToThousandths(x)): every number the solver shows.
Result<std::string> Show(double x, std::string_view mark);

}  // namespace solveur
