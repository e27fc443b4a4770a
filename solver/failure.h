// How the solver's core reports a failure: as a value, never by throwing, so
// that it also builds where exceptions are off. The window and the
// command-line tool raise these as errors (errors.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace solveur {

// The failures the solver can meet; each is one error kind of the program.
enum class ErrorKind : std::uint8_t {
  kNone,
  kConvertError,  // EConvertError: a coefficient text that is not a number
  kInvalidOp,     // EInvalidOp
  kZeroDivide,    // EZeroDivide
  kOverflow,      // EOverflow
};

// A value, or the failure that took its place.
template <class T>
struct Result {
  T value{};
  ErrorKind error = ErrorKind::kNone;
  bool Failed() const { return error != ErrorKind::kNone; }
};

// The kind's name as the last-resort report shows it: "EConvertError", ...;
// "" for kNone.
std::string_view KindName(ErrorKind kind);

// The French message of `kind`, without a closing full stop. A conversion
// error quotes `text`, the coefficient exactly as read; the other kinds
// ignore it.
std::string ErrorMessage(ErrorKind kind, std::string_view text = {});

// The text of an error box: the message, with "." appended when it is not
// empty and its last character's code is above that of "." (a UTF-8 sequence
// always ends in a byte above it). It differs on purpose from the last-resort
// report's rule (FatalErrorText): after "!" or "-", say, this adds nothing.
std::string ErrorBoxText(std::string_view message);

// A message quotes whatever was typed, a megabyte included, and a box cannot
// lay out or show that much: beyond kLongestShownText UTF-16 units (the
// window's and the page's strings are both UTF-16) the middle gives way to
// kShownTextGap, keeping the start of the quote and the explanation at the
// end, never half of a surrogate pair. The field that was quoted keeps its
// whole text. The rule of every box, in the window and on the page.
inline constexpr std::size_t kLongestShownText = 600;
inline constexpr std::u16string_view kShownTextGap = u" […] ";
std::u16string ShownText(std::u16string_view text);

}  // namespace solveur
