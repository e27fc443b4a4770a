// A student's answer to one question of an exercise, judged exactly as a
// teacher judges it: equal sets as sets in any order, equal expressions as
// polynomials, with one sentence that says why.
#pragma once

#include <string_view>
#include <variant>

#include "study/check/verdict.h"
#include "study/exercise/read_error.h"

namespace solveur::study::check {

// The verdict on `answer` to `question` of the exercise `exercise` (as the
// study reads it), both read in `mark`; or why the exercise cannot be read,
// or has no such question (Δ of a first-degree equation). Never throws; its
// work is bounded by the texts' lengths.
std::variant<Verdict, exercise::ReadError> CheckAnswer(std::string_view exercise, Question question,
                                                       std::string_view answer,
                                                       std::string_view mark);

}  // namespace solveur::study::check
