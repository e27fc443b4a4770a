// The decimal mark that both fuzzers take first from their bytes, alike, so
// that one corpus of seeds serves both: the usual marks more often than any
// other character.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <string>

namespace solveur::fuzz {

// One character as UTF-8, from any code point outside the surrogates.
inline std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// The last byte chooses; 0 to 3 keep the meaning the seeds were written
// with. A third of the inputs take an ASCII character, where the marks that
// the window's grammar reads as part of a number (a digit, a sign, an "e")
// and the blanks and control characters lie: among every code point they
// would come up too rarely to be tried.
inline std::string Mark(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange(0, 5)) {
    case 0:
      return ",";
    case 1:
      return ".";
    case 2:
      return "\u066B";
    case 3: {
      const char32_t c = in.ConsumeIntegralInRange<char32_t>(1, 0x10FFFF - 0x800);
      return Utf8(c < 0xD800 ? c : c + 0x800);
    }
    default:
      return std::string(1, static_cast<char>(in.ConsumeIntegralInRange(1, 0x7F)));
  }
}

}  // namespace solveur::fuzz
