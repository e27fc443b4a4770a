// UTF-8 checks for the texts taken from outside: typed, set or read.
#pragma once

#include <cstddef>
#include <string_view>

namespace solveur {

// Length of the longest prefix of `text` that is well-formed UTF-8 (no
// overlong forms, no surrogates, nothing above U+10FFFF). Equals text.size()
// when the whole text is valid.
std::size_t ValidUtf8Prefix(std::string_view text);

inline bool IsValidUtf8(std::string_view text) { return ValidUtf8Prefix(text) == text.size(); }

// True when `text` is exactly one well-formed UTF-8 character.
bool IsOneCharacter(std::string_view text);

// The characters of well-formed UTF-8 `text`: its bytes that start one.
std::size_t CodePoints(std::string_view text);

}  // namespace solveur
