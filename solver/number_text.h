// How numbers cross between text and arithmetic. Texts are UTF-8 and use
// DecimalMark(); the rules are exact, including where they are deliberately
// not the correctly rounded result.
#pragma once

#include <string>
#include <string_view>

#include "x87.h"

namespace solveur {

// The text of a coefficient field to a double. Throws EConvertError when the
// text is not a number (or its value leaves the extended range while it is
// computed), EOverflow when the value is beyond the double range.
double ParseCoefficient(std::string_view text);

// x to the nearest multiple of 0.001 as this program computes it. Throws
// EInvalidOp when x / 0.001 does not round to a signed 64-bit integer.
double RoundToThousandths(double x);

// A result of RoundToThousandths, widened exactly, as the text shown for it.
std::string FormatResult(Extended v);

// FormatResult(RoundToThousandths(x)): every number the solver shows.
std::string Show(double x);

}  // namespace solveur
