// Exact numbers on one line, as the study's French text writes them (the
// outline's formulas through the text printer), and as the JSON writes them.
#pragma once

#include <string>
#include <string_view>

#include "study/numbers/exact_number.h"

namespace solveur::study {

inline constexpr std::string_view kMinus = "−";  // U+2212

// "3", "−3/2".
std::string RationalText(const Rational& q);

// A value on its own: "−3 − √22", "(3 − √5)/2", "√2/2", "2√3", "−1/10".
std::string RealText(const Real& x);

// An end of an interval of the tables: "−∞", "+∞" or the value.
std::string BoundText(const Bound& bound);

// "q" in ASCII as the JSON form has it: "n" or "n/d", the sign on n.
std::string JsonRational(const Rational& q);

}  // namespace solveur::study
