// A student's answer as typed, read exactly: a number (88, 2√22,
// (−6 − 2√22)/2), an expression in x ((x + 3)² − 22, −2(x − 1)(x + 5)), a
// set (S = {a ; b}, ]−∞ ; −1] ∪ [2 ; +∞[, ℝ \ {2}, x ≤ −1 ou x ≥ 2) or a
// point (S(−3 ; −22)), with what the verdict needs to know of how it was
// written. The exercise's tokens and numbers, in the run's decimal mark.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "study/exercise/read_error.h"
#include "study/numbers/exact_number.h"
#include "study/solution_set.h"

namespace solveur::study::check {

// The longest answer read, in characters: a page and more.
inline constexpr std::size_t kMaxAnswerLength = 4000;

// How an expression in x is built, as a lesson names its forms.
enum class Shape : unsigned char {
  kConstant,   // no x
  kLinear,     // degree 1
  kSquare,     // k(x − α)²
  kCanonical,  // k(x − α)² + β
  kFactored,   // k times a product of factors of degree 1
  kDeveloped,  // a sum of terms k·xⁿ
  kOther,
};

// A number or an expression in x as typed.
struct AnswerValue {
  std::vector<Real> coefficients;  // ascending, no trailing zero: 0 is empty
  Shape shape = Shape::kConstant;
  bool simplest = true;    // no square factor under √, no fraction left to reduce...
  bool imaginary = false;  // i, or √ of a negative number
  int decimals = -1;       // the most decimal places typed; −1: none
  std::string writing;     // as typed, its signs as the lesson writes them: (−6 − 2√22)/2

  int Degree() const { return static_cast<int>(coefficients.size()) - 1; }
  Real Constant() const { return coefficients.empty() ? Real() : coefficients[0]; }
};

// A set of reals: the set itself, and its numbers as typed.
struct AnswerSet {
  SolutionSet set;                  // in the one form of solution_set.h
  std::vector<AnswerValue> values;  // each end and each point, in the order typed
  bool listed = false;              // written as its elements: {a ; b}, x = a ou x = b
  bool closedAtInfinity = false;    // [−∞ or +∞]: read as open, and said
};

struct AnswerPoint {
  AnswerValue x, y;
};

// Each reads the whole of `text`, or says what stops it and where.
std::variant<AnswerValue, exercise::ReadError> ReadNumberAnswer(std::string_view text,
                                                                std::string_view mark);
// After an optional « f(x) = ».
std::variant<AnswerValue, exercise::ReadError> ReadExpressionAnswer(std::string_view text,
                                                                    std::string_view mark);
// After an optional « S = », or as « x ∈ … », or as conditions on x.
std::variant<AnswerSet, exercise::ReadError> ReadSetAnswer(std::string_view text,
                                                           std::string_view mark);
// (α ; β), after an optional S.
std::variant<AnswerPoint, exercise::ReadError> ReadPointAnswer(std::string_view text,
                                                               std::string_view mark);

}  // namespace solveur::study::check
