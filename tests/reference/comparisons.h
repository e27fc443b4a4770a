// Production against reference, one input at a time. Each function returns
// an empty string when both agree, else a report of the input and of both
// results, values in %a.
#pragma once

#include <string>
#include <string_view>

#include "tests/reference/coefficient_parse.h"
#include "tests/reference/production_calls.h"
#include "tests/reference/random_inputs.h"

namespace solveur::reference {

// Same bits of the double (the sign of zero included), or the same error with
// the same message.
std::string ParseDifference(std::string_view text, std::string_view mark,
                            const ProductionParse& production, const ParseOutcome& reference);

// The following run both sides, the production one with `mark` as its mark.
std::string CompareParse(std::string_view text, std::string_view mark);
std::string CompareShow(double x, std::string_view mark);
std::string CompareSolve(const RandomInputs::Equation& equation, std::string_view mark);
std::string CompareScale(long double v, int n);

}  // namespace solveur::reference
