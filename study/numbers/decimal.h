// Exact values as decimals: correctly rounded to three places (ties to even)
// and laid out as the window writes its numbers.
#pragma once

#include <string>
#include <string_view>

#include "study/numbers/exact_number.h"

namespace solveur::study {

// x rounded to the nearest multiple of 0.001, ties to even, as a count of
// thousandths.
Integer Thousandths(const Real& x);

// Thousandths(x) written as the window writes a shown number: "-0,5", "2",
// "0,333"; a magnitude of 10^15 or more in fifteen significant digits,
// "1,23456789012346E17"; zero as "0".
std::string Decimal(const Real& x, std::string_view mark);

// Whether x is a whole number (a rational with denominator 1).
bool IsWhole(const Real& x);

// Whether Decimal(x) is x itself rather than x rounded: "0,25", "1E20", not
// "0,333" nor "1,23456789012346E17".
bool IsExactDecimal(const Real& x);

// Decimal(x) as a lesson writes a value rounded to the thousandth, its three
// places kept: "-7,690", "0,500" for 0,4996; x itself where it is exact,
// "0,25"; a value in fifteen significant digits as Decimal writes it.
std::string ThreePlaces(const Real& x, std::string_view mark);

}  // namespace solveur::study
