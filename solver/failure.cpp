/*
 * Supplies the texts for failures returned as values. ErrorMessage gives a sentence without its
 * full stop, which ErrorBoxText adds, while ShownText shortens a text too long for a box. The
 * functions share no state.
 */
#include "solver/failure.h"

namespace solveur {

std::string_view KindName(ErrorKind kind) {
  switch (kind) {
    case ErrorKind::kNone:
      return "";
    case ErrorKind::kConvertError:
      return "EConvertError";
    case ErrorKind::kInvalidOp:
      return "EInvalidOp";
    case ErrorKind::kZeroDivide:
      return "EZeroDivide";
    case ErrorKind::kOverflow:
      return "EOverflow";
  }
  return "";
}

std::string ErrorMessage(ErrorKind kind, std::string_view text) {
  switch (kind) {
    case ErrorKind::kNone:
      return "";
    case ErrorKind::kConvertError: {
      std::string message;
      // The fixed part takes 53 bytes, so one allocation is enough.
      message.reserve(text.size() + 56);
      message += '\'';
      message += text;
      message += "' n'est pas une valeur en virgule flottante correcte";
      return message;
    }
    case ErrorKind::kInvalidOp:
      return "Opération en virgule flottante incorrecte";
    case ErrorKind::kZeroDivide:
      return "Division par zéro en virgule flottante";
    case ErrorKind::kOverflow:
      return "Débordement en virgule flottante";
  }
  return "";
}

std::u16string ShownText(std::u16string_view text) {
  if (text.size() <= kLongestShownText) return std::u16string(text);
  const auto high = [](char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; };
  const auto low = [](char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; };
  // With a limit of 600 and a gap of 5 units, head is 297 and tail 298.
  std::size_t head = (kLongestShownText - kShownTextGap.size()) / 2;
  std::size_t tail = kLongestShownText - kShownTextGap.size() - head;
  // A cut inside a surrogate pair drops the orphaned half, leaving the result a unit or two
  // shorter.
  if (high(text[head - 1])) --head;
  if (low(text[text.size() - tail])) --tail;
  std::u16string shown(text.substr(0, head));
  shown += kShownTextGap;
  shown += text.substr(text.size() - tail);
  return shown;
}

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  // Without the cast, UTF-8 bytes above 0x7F would compare as negative where char is signed.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

}  // namespace solveur
