// What the reports show of an error, whatever was thrown.
#pragma once

#include <exception>
#include <string>

namespace solveur {

struct ErrorDescription {
  std::string kindName;  // "EConvertError", "EOverflow", ...
  std::string message;   // French, UTF-8, without a closing full stop
  bool silent = false;   // EAbort and its kinds: nothing is shown
};

// Our own error kinds describe themselves; anything else that a handler lets
// escape (std::bad_alloc, ...) gets a French message too.
ErrorDescription DescribeError(std::exception_ptr error);

}  // namespace solveur
