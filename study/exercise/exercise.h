// An exercise as it is typed: « (2x + 1)² = 9 », « x(x − 3) ≥ 4 », or a bare
// expression; read, expanded and reduced exactly to a·x² + b·x + c ⋈ 0.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "study/exercise/expression.h"
#include "study/exercise/polynomial.h"
#include "study/exercise/read_error.h"
#include "study/exercise/relation.h"
#include "study/numbers/exact_number.h"

namespace solveur::study::exercise {

struct Exercise {
  std::string text;                      // as typed, for the JSON's "text" only
  Expression left;                       // P
  std::optional<Expression> right;       // Q; none: a bare expression, studied as P = 0
  Relation relation = Relation::kEqual;  // as typed
  Polynomial leftExpanded, rightExpanded;
  // a, b, c of the reduced form a·x² + b·x + c ⋈ 0: P − Q itself, as a
  // lesson moves every term to the left side (so the relation stays as
  // typed); degree at most 2.
  std::array<Rational, 3> reduced;
  Rational multiple = 1;                        // reduced = multiple × (P − Q)
  Relation reducedRelation = Relation::kEqual;  // turned when multiple < 0
};

// The longest text read, in characters: far more than a page.
inline constexpr std::size_t kMaxExerciseLength = 100000;

// Reads `text` (UTF-8) with `mark` as the decimal mark; "." is read as one
// too, whatever the mark. Never throws for any text; its work is bounded by
// the text's length.
std::variant<Exercise, ReadError> ReadExercise(std::string_view text, std::string_view mark);

}  // namespace solveur::study::exercise
