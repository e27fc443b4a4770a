// The reference solve action on seven texts.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "tests/reference/outcome.h"

namespace solveur::reference {

// Afficheur1 … Afficheur4.
using ResultTexts = std::array<std::string, 4>;

// A working value as it was stored: "a", "b", "c", "BSquared", "AC", "Delta",
// "RootDelta", then "X1" and "X2", "Re" and "Im", or "X0".
struct StoredValue {
  std::string name;
  double value;
  bool operator==(const StoredValue&) const = default;
};

struct SolveOutcome {
  ResultTexts results;              // as the fields show them when the action has ended
  ErrorKind error;                  // the error that stopped it, or kNone
  std::string message;              // that error's message
  std::vector<StoredValue> stored;  // in the order of the stores; a failed one is left out
};

// Solves a·x² + b·x + c = 0 from the three coefficient texts, starting from
// the result fields' texts `before`.
SolveOutcome SolveEquation(std::string_view a, std::string_view b, std::string_view c,
                           ResultTexts before, std::string_view mark);

}  // namespace solveur::reference
