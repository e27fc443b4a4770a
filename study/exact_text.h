// Exact numbers as the study's French text writes them: Unicode minus and
// square root, fractions with a slash, signs folded into sums.
#pragma once

#include <string>
#include <string_view>

#include "study/exact_number.h"

namespace solveur::study {

inline constexpr std::string_view kMinus = "−";  // U+2212

// "3", "−3/2".
std::string RationalText(const Rational& q);

// A value on its own: "−3 − √22", "(3 − √5)/2", "√2/2", "2√3", "−1/10".
std::string RealText(const Real& x);

// An end of an interval of the tables: "−∞", "+∞" or the value.
std::string BoundText(const Bound& bound);

// x − value, signs folded: "x + 3 + √22", "x − 3/2 + √5/2", "x".
std::string XMinus(const Real& value);

// The sum's next term with its sign folded in: " + 6x", " − 13", "" for 0.
// `first` writes a leading term: "6x", "−x", "−13".
std::string Term(const Rational& coefficient, std::string_view unknown, bool first);

// "q" in ASCII as the JSON form has it: "n" or "n/d", the sign on n.
std::string JsonRational(const Rational& q);

}  // namespace solveur::study
