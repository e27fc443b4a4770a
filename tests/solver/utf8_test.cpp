/*
 * Checks how many leading bytes of a text are well-formed UTF-8, and whether a text is exactly one
 * character.
 */
#include "solver/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using solveur::IsOneCharacter;
using solveur::ValidUtf8Prefix;

struct Utf8Case {
  const char* what;
  std::string text;
  // Counted in bytes, not characters: "é٫€𝄞" gives 2 + 2 + 3 + 4 = 11.
  std::size_t validPrefix;
};

// GoogleTest finds this function by argument-dependent lookup and prints the case's name instead
// of a dump of the struct.
void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.what; }

class Utf8Prefix : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Prefix, StopsAtTheFirstMalformedByte) {
  EXPECT_EQ(ValidUtf8Prefix(GetParam().text), GetParam().validPrefix) << GetParam().what;
}

// A broken sequence counts for none of its bytes: "\xE2\x82x" gives 0, although its first two
// bytes could begin a character. The NUL case passes its length because a C string would end at
// the NUL; \000 uses up the three octal digits an escape may have, so the 2 is a character of its
// own.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Prefix,
    testing::Values(Utf8Case{"empty", "", 0}, Utf8Case{"ascii", "1,5\t-3\t2", 8},
                    Utf8Case{"two, three and four bytes", "é٫€𝄞", 11},
                    Utf8Case{"last code point", "\xF4\x8F\xBF\xBF", 4},
                    Utf8Case{"bad byte after a long ASCII run", "0123456789abcdef\xFF", 16},
                    Utf8Case{"lone continuation byte", "ab\x80", 2},
                    Utf8Case{"truncated sequence at the end", "1\xC3", 1},
                    Utf8Case{"truncated sequence before ASCII", "\xE2\x82x", 0},
                    Utf8Case{"overlong slash", "\xC0\xAF", 0},
                    Utf8Case{"overlong three bytes", "\xE0\x80\xAF", 0},
                    Utf8Case{"overlong four bytes", "\xF0\x80\x80\xAF", 0},
                    Utf8Case{"surrogate", "a\xED\xA0\x80", 1},
                    Utf8Case{"above U+10FFFF", "\xF4\x90\x80\x80", 0},
                    Utf8Case{"Latin-1 e acute", "caf\xE9", 3},
                    Utf8Case{"NUL is a character", std::string("1\0002", 3), 3}));

// A malformed sequence is no character at all, and "é." is refused because it holds two.
TEST(Utf8OneCharacter, AcceptsExactlyOneCharacter) {
  for (const char* one : {".", ",", "\t", "٫", "€", "𝄞"}) EXPECT_TRUE(IsOneCharacter(one)) << one;
  for (const char* other : {"", "ab", ",,", "é.", "\xE9", "\xC3", "\xED\xA0\x80"})
    EXPECT_FALSE(IsOneCharacter(other)) << other;
}

}  // namespace
