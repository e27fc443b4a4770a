// The reference solve action on seven texts.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "outcome.h"

namespace solveur::reference {

// Afficheur1 … Afficheur4.
using ResultTexts = std::array<std::string, 4>;

struct SolveOutcome {
  ResultTexts results;  // as the fields show them when the action has ended
  ErrorKind error;      // the error that stopped it, or kNone
  std::string message;  // that error's message
};

// Solves a·x² + b·x + c = 0 from the three coefficient texts, starting from
// the result fields' texts `before`.
SolveOutcome SolveEquation(std::string_view a, std::string_view b, std::string_view c,
                           ResultTexts before, std::string_view mark);

}  // namespace solveur::reference
