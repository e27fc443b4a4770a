// A coefficient text to its exact value, by the window's grammar.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "study/numbers/exact_number.h"

namespace solveur::study {

// The longest coefficient studied exactly: written M × 10^e with M its
// significant digits, one whose digits of M and |e| together number more than
// this is "too long", which keeps every exact value of the study within a few
// thousand digits (a pasted megabyte of digits stays a few microseconds of
// scanning).
inline constexpr long kMaxCoefficientDigits = 1000;

struct ExactCoefficient {
  bool accepted = false;  // by the grammar (the window may still reject the value)
  bool zero = false;      // every digit is 0: known even when too long
  bool negative = false;  // the text's sign (as typed, also for zero)
  bool tooLong = false;
  Rational value;  // when accepted and not too long
};

ExactCoefficient ReadExactCoefficient(std::string_view text, std::string_view mark);

// A finite decimal q as a text that reads as q under any mark, here and in
// the window alike: its digits and a power of ten, "-25e-2", where "-0,25"
// written with a mark that is a digit would read as -0125. None for a q that
// is not a finite decimal, or one too long to be read exactly.
std::optional<std::string> ExactCoefficientText(const Rational& q, std::string_view mark);

}  // namespace solveur::study
