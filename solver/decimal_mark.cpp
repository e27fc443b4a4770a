#include "solver/decimal_mark.h"

#include <algorithm>

namespace solveur {

constinit detail::DecimalMarkBytes detail::gDecimalMark = {{'.'}, 1};

namespace {

// Length of the UTF-8 sequence that `lead` starts, 0 when it starts none.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool IsOneCharacter(std::string_view text) {
  if (text.empty()) return false;
  const std::size_t length = SequenceLength(static_cast<unsigned char>(text[0]));
  if (length == 0 || length != text.size()) return false;
  return std::all_of(text.begin() + 1, text.end(),
                     [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; });
}

}  // namespace

void ReadDecimalMark(std::optional<std::string_view> setting) {
  const std::string_view mark = setting && IsOneCharacter(*setting) ? *setting : ".";
  std::copy(mark.begin(), mark.end(), detail::gDecimalMark.bytes);
  detail::gDecimalMark.size = static_cast<unsigned char>(mark.size());
}

}  // namespace solveur
