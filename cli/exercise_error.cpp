#include "cli/exercise_error.h"

#include "solver/failure.h"
#include "solver/utf8.h"

namespace solveur::cli {
namespace {

// The longest text written again under its error: a line of a terminal.
constexpr std::size_t kLongestEchoed = 72;

// Whether `text` can be written back as it is: valid UTF-8 without control
// characters (C0, DEL, C1), which could move the terminal's cursor.
bool Printable(std::string_view text) {
  if (!IsValidUtf8(text)) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F) return false;
    // C1 controls are U+0080 to U+009F: 0xC2 0x80 to 0xC2 0x9F.
    if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0)
      return false;
  }
  return true;
}

}  // namespace

std::string ExerciseErrorSentence(const study::exercise::ReadError& error) {
  if (error.column == 0) return ErrorBoxText(error.message);
  return error.message + " (colonne " + std::to_string(error.column) + ").";
}

std::string ExerciseErrorText(const study::exercise::ReadError& error, std::string_view text) {
  std::string out = ExerciseErrorSentence(error) + '\n';
  if (error.column == 0 || !Printable(text) || CodePoints(text) > kLongestEchoed) return out;
  out += "  ";
  out += text;
  out += "\n  " + std::string(error.column - 1, ' ') + "^\n";
  return out;
}

}  // namespace solveur::cli
