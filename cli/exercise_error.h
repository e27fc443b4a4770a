// An exercise that cannot be read, as the tool says it in text.
#pragma once

#include <string>
#include <string_view>

#include "study/exercise/read_error.h"

namespace solveur::cli {

// The sentence with its column: « Il manque un terme avant « = » (colonne 9). »
std::string ExerciseErrorSentence(const study::exercise::ReadError& error);

// The sentence, then, for a short text that prints as it is, the text and a
// mark under the column, each line ended:
//   Il manque une expression avant « ) » (colonne 7).
//     (2x + )² = 9
//           ^
std::string ExerciseErrorText(const study::exercise::ReadError& error, std::string_view text);

}  // namespace solveur::cli
