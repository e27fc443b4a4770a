/*
 * Pins down the text of shown numbers. Most cases go through Show, which rounds to thousandths
 * before formatting; the others call FormatResult directly to reach values that such rounding
 * would change or refuse.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "solver/number_text.h"

using solveur::FormatResult;

namespace {

// The text shown for x, or the failure's kind name.
std::string Show(double x, std::string_view mark) {
  // Folding a failure into its kind name lets one string comparison cover both outcomes.
  const solveur::Result<std::string> shown = solveur::Show(x, mark);
  return shown.Failed() ? std::string(solveur::KindName(shown.error)) : shown.value;
}

struct Shown {
  double x;
  const char* withComma;
  const char* withPoint;
};

const Shown kWorkedExamples[] = {
    {0.5, "0,5", "0.5"},
    {-2, "-2", "-2"},
    {1234567.891, "1234567,891", "1234567.891"},
    {0.001, "0,001", "0.001"},
    {0.05, "0,05", "0.05"},
    {1.0 / 3, "0,333", "0.333"},
    {2.0 / 3, "0,667", "0.667"},
    {-1.0 / 3, "-0,333", "-0.333"},
    {0.0996, "0,1", "0.1"},
    {99.9999, "100", "100"},
    {-1234.5, "-1234,5", "-1234.5"},
    {-0.0004, "0", "0"},
    {12.3455, "12,345", "12.345"},
    {2.0005, "2,001", "2.001"},
    {0.009, "0,009", "0.009"},
    {123456789012.345, "123456789012,345", "123456789012.345"},
    {1234567890123.456, "1234567890123,46", "1234567890123.46"},
    {123456789012345.678, "123456789012346", "123456789012346"},
    {999999999999999, "999999999999999", "999999999999999"},
    {999999999999999.5, "1E15", "1E15"},
    {1e15, "1E15", "1E15"},
    {1.5e15, "1,5E15", "1.5E15"},
    {4e15, "4E15", "4E15"},
    {1234567890123456, "1,23456789012346E15", "1.23456789012346E15"},
    {9223372036854774, "9,22337203685477E15", "9.22337203685477E15"},
    {-9223372036854776, "-9,22337203685478E15", "-9.22337203685478E15"},
    {0, "0", "0"},
    {-0.0, "0", "0"},
};

TEST(Show, WorkedExamplesWithBothMarks) {
  for (const auto& [mark, pick] :
       {std::pair{",", &Shown::withComma}, std::pair{".", &Shown::withPoint}}) {
    for (const auto& example : kWorkedExamples)
      EXPECT_EQ(Show(example.x, mark), example.*pick)
          << std::hexfloat << example.x << " with " << mark;
  }
}

TEST(Show, BeyondTheRoundingRangeIsInvalid) {
  // In thousandths this is about 2^63, the first value a signed 64-bit integer cannot hold. The
  // same number with a minus sign is accepted in the table above, since -2^63 still fits.
  EXPECT_EQ(Show(9223372036854776, "."), "EInvalidOp");
}

TEST(FormatResult, NotationsOutsideTheSolversRange) {
  EXPECT_EQ(FormatResult(-0.0, ","), "0");
  // Plain notation reaches down to 0,0001 and the exponent form takes over at 0.00001. Show cannot
  // reach either, as its smallest non-zero result is 0.001.
  EXPECT_EQ(FormatResult(0.00001, ","), "1E-5");
  EXPECT_EQ(FormatResult(0.0001, ","), "0,0001");
  EXPECT_EQ(FormatResult(1.25e-7, ","), "1,25E-7");
  EXPECT_EQ(FormatResult(1e300, ","), "1E300");
}

TEST(FormatResult, RoundsToEighteenDigitsThenToFifteen) {
  // 0.12345678901234549999 rounded to extended, 0.1234567890123454999876…:
  // ...4549999 rounds to ...4550 at eighteen digits, then up at fifteen; the
  // exact value rounded once to fifteen digits would end in 5.
  const solveur::Extended v = solveur::ExtendedFromParts(0xFCD6E9BA37B291BF, -67);
  char once[32];
  // The single rounding is checked first, to prove that this value really tells one rounding from
  // two. It needs a long double with a 64-bit significand to hold the value exactly.
  std::snprintf(once, sizeof once, "%.15Lf",
                std::ldexp(static_cast<long double>(0xFCD6E9BA37B291BF), -67));
  EXPECT_STREQ(once, "0.123456789012345");
  EXPECT_EQ(FormatResult(v, ","), "0,123456789012346");
  // A carry through every kept digit leaves "1" and raises the exponent
  // (1 - 2^-51 is 0.99999999999999955…).
  EXPECT_EQ(FormatResult(0.99999999999999951, ","), "1");
}

TEST(FormatResult, ANonAsciiMarkIsWrittenWhole) {
  // This mark takes two bytes in UTF-8, so code that copied one char would break it. Both the
  // plain and the exponent form are covered.
  EXPECT_EQ(Show(-0.5, "٫"), "-0٫5");
  EXPECT_EQ(Show(1.5e15, "٫"), "1٫5E15");
}

}  // namespace
