#include "decimal_mark.h"

namespace solveur {
namespace {

std::string& Mark() {
  static std::string mark = ".";
  return mark;
}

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
  for (std::size_t i = 1; i < length; ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return false;
  return true;
}

}  // namespace

const std::string& DecimalMark() { return Mark(); }

void ReadDecimalMark(std::optional<std::string_view> setting) {
  Mark() = setting && IsOneCharacter(*setting) ? std::string(*setting) : std::string(".");
}

}  // namespace solveur
