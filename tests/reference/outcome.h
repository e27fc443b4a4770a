// How a reference operation ended: the reference reports failures as values,
// so that they can be compared with the errors the production code throws.
#pragma once

#include <string>
#include <string_view>

namespace solveur::reference {

enum class ErrorKind {
  kNone,
  kConvertError,  // EConvertError: the text is not a number
  kOverflow,      // EOverflow
  kInvalidOp,     // EInvalidOp
};

// "EConvertError", ..., or "none".
const char* KindName(ErrorKind kind);

// The message of an error of `kind`; `text` is the coefficient text a
// conversion error names.
std::string ErrorMessage(ErrorKind kind, std::string_view text = {});

}  // namespace solveur::reference
