// The one decimal separator of the process, shared by reading and writing.
#pragma once

#include <optional>
#include <string_view>

namespace solveur {

namespace detail {
// One UTF-8 character: up to four bytes.
struct DecimalMarkBytes {
  char bytes[4];
  unsigned char size;
};
extern constinit DecimalMarkBytes gDecimalMark;
}  // namespace detail

// The separator as UTF-8: one character, possibly outside ASCII.
inline std::string_view DecimalMark() {
  return {detail::gDecimalMark.bytes, detail::gDecimalMark.size};
}

// Takes the user's separator setting (UTF-8), or nullopt when it could not be
// read. A setting of exactly one character becomes the separator; anything
// else (none, empty, longer) gives ".".
void ReadDecimalMark(std::optional<std::string_view> setting);

}  // namespace solveur
