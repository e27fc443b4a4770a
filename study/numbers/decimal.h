// Exact values as decimals: as the window writes its numbers (correctly
// rounded to three places, ties to even), and as a lesson writes a value
// after "=" or "≈".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "study/numbers/exact_number.h"

namespace solveur::study {

// The most places of a decimal that a lesson writes in full: beyond them, or
// where the expansion does not end, the value is rounded.
inline constexpr int kExactPlaces = 10;

// x rounded to the nearest multiple of 0.001, ties to even, as a count of
// thousandths.
Integer Thousandths(const Real& x);

// Thousandths(x) written as the window writes a shown number: "-0,5", "2",
// "0,333"; a magnitude of 10^15 or more in fifteen significant digits,
// "1,23456789012346E17"; zero as "0".
std::string Decimal(const Real& x, std::string_view mark);

// Whether x is a whole number (a rational with denominator 1).
bool IsWhole(const Real& x);

// q in full, "-" before a negative value, where its expansion ends within
// kExactPlaces places: "0,25", "-1687,2025", "3"; nothing for 1/3 or 2^-11.
std::optional<std::string> ExactDecimal(const Rational& q, std::string_view mark);

// x as a lesson writes it after "=" or "≈": in full where that is x itself
// ("0,0005", "1687,2025", "1E20"), rounded to the thousandth with its three
// places kept ("-7,690", "0,500" for 0,4996), or, where the thousandth would
// read 0 for a value that is not, to three significant digits: "0,000333",
// "-1,23E-7" below 0,0001. A magnitude of 10^15 or more in fifteen
// significant digits, as Decimal writes it.
struct LessonDecimal {
  std::string text;
  bool exact = false;        // the text is x itself, after "="
  bool significant = false;  // rounded to three significant digits, not to the thousandth
};
LessonDecimal LessonDecimalOf(const Real& x, std::string_view mark);

// LessonDecimalOf(x).exact: "=" before it, not "≈".
bool IsExactDecimal(const Real& x);

// LessonDecimalOf(x).text.
std::string ThreePlaces(const Real& x, std::string_view mark);

// units × 10^exponent exactly, laid out as the window lays out its numbers:
// fixed from 10^-4 up to below 10^15 ("-2,5", "0,0002", "300"), otherwise
// "2,5E-7", "1E20"; zero as "0".
std::string ScaledDecimal(Integer units, long exponent, std::string_view mark);

}  // namespace solveur::study
