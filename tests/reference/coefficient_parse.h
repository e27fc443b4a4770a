// The reference reading of a coefficient text.
#pragma once

#include <string_view>

#include "tests/reference/outcome.h"

namespace solveur::reference {

struct ParseOutcome {
  ErrorKind error;  // kNone, kConvertError or kOverflow
  double value;     // when error is kNone
};

// `text` and `mark` (the decimal separator, one character) are UTF-8.
ParseOutcome ParseCoefficient(std::string_view text, std::string_view mark);

}  // namespace solveur::reference
