#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "solver/number_text.h"
#include "tests/support/decimal_mark_scope.h"

using solveur::ErrorKind;

namespace {

// The value of `text` with `mark`; a failure fails the test.
double Parse(std::string_view text, std::string_view mark = ",") {
  const solveur::Result<double> parsed = solveur::ParseCoefficient(text, mark);
  EXPECT_FALSE(parsed.Failed()) << "'" << text << "' failed with "
                                << solveur::KindName(parsed.error);
  return parsed.value;
}

ErrorKind Failure(std::string_view text, std::string_view mark = ",") {
  return solveur::ParseCoefficient(text, mark).error;
}

struct Accepted {
  std::string text;
  double value;
};

class ParseWithComma : public testing::Test {};

void ExpectSameBits(double expected, double actual, const std::string& text) {
  EXPECT_EQ(std::signbit(expected), std::signbit(actual)) << text;
  EXPECT_EQ(expected, actual) << text << ": got " << std::hexfloat << actual << ", want "
                              << expected;
}

TEST_F(ParseWithComma, AcceptsTheGrammar) {
  // clang-format off
  const Accepted cases[] = {
      {"1,5", 1.5},       {"   1,5   ", 1.5}, {"+1,5", 1.5},   {"-1,5", -1.5},
      {"007", 7},         {",5", 0.5},        {"5,", 5},       {",", 0},
      {"-,", -0.0},       {"1e3", 1000},      {"1E3", 1000},   {"1e+3", 1000},
      {"1e0003", 1000},   {"1e00000000003", 1000},             {"1e-3", 0.001},
      {"1,5e2", 150},     {"1e", 1},          {"1e+", 1},      {"1e-", 1},
      {",e5", 0},         {"1e308", 1e308},   {"1e-400", 0},   {"-1e-400", -0.0},
      {"1e-500", 0},      {"1e-4999", 0},     {"0,5", 0.5},    {"0,1", 0.1},
      {"123,456", 123.456},
      // The double rounding (first to extended, then to double) lands one
      // unit above the nearest double here.
      {"0,002877", 0x1.791819d2391d6p-9}, {"0,9999556", 0x1.fffa2e2ee7742p-1},
      // Eighteen digits and more: the whole number and the long texts' path,
      // where leading zeros count as digits.
      {"123456789012345678", 123456789012345678.0}, {"1234567890123456789", 1234567890123456789.0},
      {"0000000000000000000001,5", 1.5},            {",0000000000000000000015e21", 1.5},
      // Exact powers of two that the solver's failure cases rely on.
      {"6,95335580783500432215697724166376270068504993894478697047915e-310", 0x1p-1027},
      {"8,98846567431157953864652595394512366808988489471153286367150e307", 0x1p1023},
  };
  // clang-format on
  for (const auto& [text, value] : cases) ExpectSameBits(value, Parse(text), text);
}

TEST_F(ParseWithComma, ValuesAtTheEdgesOfTheRanges) {
  const double subnormal = Parse("1e-320");
  EXPECT_EQ(std::fpclassify(subnormal), FP_SUBNORMAL);
  EXPECT_NEAR(subnormal, 1e-320, 1e-323);

  const double forty = Parse("1234567890123456789012345678901234567890");
  EXPECT_NEAR(forty, 1.2345678901234568e39, 1e24);
}

TEST_F(ParseWithComma, RejectsWhatIsNotANumberAndQuotesItExactly) {
  // clang-format off
  const std::string cases[] = {
      "",        "   ",     "+",      "-",      "e5",     "1 000",  "- 5",     "1 e5",
      "\t1",     "1\t",     "0x10",   "INF",    "NAN",    "1,5,5",  "5e5e5",   "1e+-5",
      "++5",     "1.5",     "1e5000", "1e49999", "1e-5000", "1,2e4932", "1e4999", "1,5 x",
      "1" + std::string(5000, '0'), std::string("1\0", 2), "١", "1٫5",
  };
  // clang-format on
  for (const auto& text : cases) {
    EXPECT_EQ(Failure(text), ErrorKind::kConvertError) << "accepted: '" << text << "'";
    EXPECT_EQ(solveur::ErrorMessage(ErrorKind::kConvertError, text),
              "'" + text + "' n'est pas une valeur en virgule flottante correcte");
  }
}

TEST_F(ParseWithComma, ValuesBeyondTheDoubleRangeOverflow) {
  const std::string cases[] = {"2e308",  "1e400",  "1e999",
                               "1e4931", "-1e400", "1" + std::string(400, '0')};
  for (const auto& text : cases) {
    EXPECT_EQ(Failure(text), ErrorKind::kOverflow) << text;
  }
}

TEST(ParseDecimalMark, OnlyTheGivenMarkSeparates) {
  EXPECT_EQ(Parse("1.5", "."), 1.5);
  EXPECT_EQ(Failure("1,5", "."), ErrorKind::kConvertError);
  const std::string_view arabic = "٫";  // U+066B, two bytes in UTF-8
  EXPECT_EQ(Parse("1٫5", arabic), 1.5);
  EXPECT_EQ(Parse("-٫25e1", arabic), -2.5);
  EXPECT_EQ(Failure("1.5", arabic), ErrorKind::kConvertError);
  EXPECT_EQ(Failure("1,5", arabic), ErrorKind::kConvertError);
  EXPECT_EQ(Failure("1\xD9", arabic), ErrorKind::kConvertError);  // the mark's first byte alone
}

TEST(ParseDecimalMark, ASettingOfOtherThanOneCharacterGivesAPoint) {
  DecimalMarkScope keep(",");
  // Malformed UTF-8 is no character: a lone lead byte, one too many, a
  // surrogate, an overlong ".".
  for (const char* setting :
       {"", ",,", "ab", "\xD9", "\xD9\xAB\xAB", "\xED\xA0\x80", "\xE0\x80\xAE"}) {
    solveur::ReadDecimalMark(setting);
    EXPECT_EQ(solveur::DecimalMark(), ".") << setting;
  }
  solveur::ReadDecimalMark(std::nullopt);
  EXPECT_EQ(solveur::DecimalMark(), ".");
  solveur::ReadDecimalMark("٫");
  EXPECT_EQ(solveur::DecimalMark(), "٫");
}

TEST_F(ParseWithComma, AMegabyteOfDigitsIsReadToTheEnd) {
  const std::string zeros(1 << 20, '0');
  EXPECT_EQ(Parse(zeros), 0);
  EXPECT_EQ(Parse("," + zeros + "1e4999"), 0);  // every fraction digit lowers the exponent
  EXPECT_EQ(Failure("1" + zeros), ErrorKind::kConvertError);
  EXPECT_EQ(Failure(zeros + "x"), ErrorKind::kConvertError);
}

}  // namespace
