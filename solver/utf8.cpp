/*
 * Checks and counts UTF-8 by walking its bytes. SequenceAt judges one character at a time; the
 * prefix scan steps from character to character with it, skipping runs of ASCII, and the
 * single-character test compares its length with the whole text.
 */
#include "solver/utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace solveur {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Length of the well-formed sequence starting at `at`, 0 when there is none.
std::size_t SequenceAt(const unsigned char* at, std::size_t left) {
  // Reads a byte without checking left, so callers must have at least one.
  const unsigned char lead = at[0];
  if (lead < 0x80) return 1;
  std::size_t length;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  // Leads C0 and C1 could only start overlong forms, so they fall through to the final else.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
  } else {
    return 0;
  }
  // The length test comes first, so a sequence cut off by the end of the text is never read past
  // it.
  if (left < length || at[1] < low || at[1] > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (!IsContinuation(at[i])) return 0;
  return length;
}

}  // namespace

std::size_t ValidUtf8Prefix(std::string_view text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t size = text.size();
  std::size_t i = 0;
  while (i < size) {
    // Coefficient texts are nearly always ASCII: take eight bytes at a time.
    while (i + 8 <= size) {
      std::uint64_t word;
      std::memcpy(&word, bytes + i, 8);
      // Tests the top bit of all eight bytes at once; i stays put, and the steps below walk up to
      // the non-ASCII byte.
      if (word & 0x8080808080808080u) break;
      i += 8;
    }
    if (i == size) break;
    if (bytes[i] < 0x80) {
      ++i;
      continue;
    }
    const std::size_t length = SequenceAt(bytes + i, size - i);
    if (length == 0) return i;
    i += length;
  }
  return size;
}

bool IsOneCharacter(std::string_view text) {
  // SequenceAt needs a first byte to read.
  if (text.empty()) return false;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  return SequenceAt(bytes, text.size()) == text.size();
}

std::size_t CodePoints(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return !IsContinuation(static_cast<unsigned char>(c));
  }));
}

}  // namespace solveur
