// The reference rounding to thousandths and the text of a shown number.
#pragma once

#include <string>
#include <string_view>

#include "tests/reference/outcome.h"

namespace solveur::reference {

// The double nearest to 0.001.
inline constexpr double kThousandth = 0x1.0624dd2f1a9fcp-10;

struct RoundOutcome {
  ErrorKind error;  // kNone or kInvalidOp
  double value;     // when error is kNone
};

RoundOutcome RoundToThousandths(double x);

// The text for `v`, a result of RoundToThousandths widened to extended.
// Throws std::domain_error for a value whose 18 digits do not come out as the
// rules promise for those results.
std::string FormatResult(long double v, std::string_view mark);

struct ShowOutcome {
  ErrorKind error;  // kNone or kInvalidOp
  std::string text;
};

// FormatResult(RoundToThousandths(x)).
ShowOutcome Show(double x, std::string_view mark);

}  // namespace solveur::reference
