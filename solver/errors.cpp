/*
 * Turns an error kind into its exception class, so that handlers can catch by type.
 */
#include "solver/errors.h"

namespace solveur {

#if defined(__cpp_exceptions)
void Raise(ErrorKind kind, std::string message) {
  switch (kind) {
    case ErrorKind::kConvertError:
      throw EConvertError(std::move(message));
    case ErrorKind::kInvalidOp:
      throw EInvalidOp(std::move(message));
    case ErrorKind::kZeroDivide:
      throw EZeroDivide(std::move(message));
    case ErrorKind::kOverflow:
      throw EOverflow(std::move(message));
    case ErrorKind::kNone:
      break;
  }
  // Even kNone ends in a throw, because a [[noreturn]] function must not return.
  throw Exception(std::move(message));
}
#endif

}  // namespace solveur
