// The error kinds of the program. Every failure is one of these, raised where
// it happens; the window and the command-line tool report them.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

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

#define SOLVEUR_ERROR_KIND(Kind, Base)                            \
  class Kind : public Base {                                      \
   public:                                                        \
    using Base::Base;                                             \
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
SOLVEUR_ERROR_KIND(EUnderflow, EMathError)

#undef SOLVEUR_ERROR_KIND

// The faults of the floating-point unit.
enum class Fault : std::uint8_t {
  InvalidOperation,
  Inexact,
  StackFault,
  ZeroDivide,
  Overflow,
  Underflow,
  DenormalOperand,
};

// A new error for `fault`, of its own kind (EInvalidOp, EOverflow, ...) so
// that it can be rethrown and caught by type.
std::exception_ptr MapFault(Fault fault);

// "'<text>' n'est pas une valeur en virgule flottante correcte"
EConvertError NotAFloatingPointValue(std::string_view text);

// The text of an error box: the message, with "." appended when it is not
// empty and its last character's code is above that of "." (a UTF-8 sequence
// always ends in a byte above it).
std::string ErrorBoxText(std::string_view message);

}  // namespace solveur
