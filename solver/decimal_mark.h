// The one decimal separator of the process, shared by reading and writing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace solveur {

// The separator as UTF-8: one character, possibly outside ASCII.
const std::string& DecimalMark();

// Takes the user's separator setting (UTF-8), or nullopt when it could not be
// read. A setting of exactly one character becomes the separator; anything
// else (none, empty, longer) gives ".".
void ReadDecimalMark(std::optional<std::string_view> setting);

}  // namespace solveur
