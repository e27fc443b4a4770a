// The error kinds of the program as exceptions: how the window and the
// command-line tool raise the failures that the core returns as values
// (failure.h), so that one catch-all reports them all.
#pragma once

#include <exception>
#include <string>

#include "solver/failure.h"

namespace solveur {

// Root of all errors. `Message` is French, UTF-8, stored without a closing
// full stop (the report adds it, see ErrorBoxText).
class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const noexcept { return message_; }
  // The kind's name as the last-resort report shows it: "EConvertError", ...
  virtual const char* KindName() const noexcept { return "Exception"; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

#define SOLVEUR_ERROR_KIND(Kind, Base)                               \
  class Kind : public Base {                                         \
   public:                                                           \
    using Base::Base;                                                \
    const char* KindName() const noexcept override { return #Kind; } \
  };

// The silent kind: reports show nothing for it.
SOLVEUR_ERROR_KIND(EAbort, Exception)
// A text that is not a valid number.
SOLVEUR_ERROR_KIND(EConvertError, Exception)
// A fault signalled by the processor or the system.
SOLVEUR_ERROR_KIND(EExternal, Exception)
SOLVEUR_ERROR_KIND(EMathError, EExternal)
SOLVEUR_ERROR_KIND(EInvalidOp, EMathError)
SOLVEUR_ERROR_KIND(EZeroDivide, EMathError)
SOLVEUR_ERROR_KIND(EOverflow, EMathError)
// Underflow is silent in the program's environment: nothing raises this kind.
SOLVEUR_ERROR_KIND(EUnderflow, EMathError)

#undef SOLVEUR_ERROR_KIND

#if defined(__cpp_exceptions)
// Throws the error of `kind` with `message`; `kind` is not kNone.
[[noreturn]] void Raise(ErrorKind kind, std::string message);
#endif

}  // namespace solveur
