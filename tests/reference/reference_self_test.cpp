// The reference checked on its own: the IEEE edges of its two formats, and the
// worked results of the rules that only a right model of the arithmetic gives.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "tests/reference/coefficient_parse.h"
#include "tests/reference/equation.h"
#include "tests/reference/float_formats.h"
#include "tests/reference/thousandths.h"

namespace solveur::reference {
namespace {

// ---- The formats --------------------------------------------------------

struct FitCase {
  const char* exact;     // hexadecimal, exact at 256 bits
  const char* expected;  // hexadecimal, or "inf" for an overflow
};

std::string Hex(mpfr_srcptr x) {
  if (mpfr_inf_p(x)) return "inf";
  char* text = nullptr;
  mpfr_asprintf(&text, "%Ra", x);
  std::string result(text);
  mpfr_free_str(text);
  return result;
}

void ExpectFits(const Format& format, const FitCase& c) {
  Real exact(256);
  ASSERT_EQ(mpfr_set_str(exact, c.exact, 0, MPFR_RNDN), 0) << c.exact;
  Real rounded(format.precision);
  const bool overflow = FitInto(rounded, mpfr_set(rounded, exact, MPFR_RNDN), format);
  Real expected(256);
  if (std::string(c.expected) == "inf") {
    EXPECT_TRUE(overflow) << c.exact;
    return;
  }
  ASSERT_EQ(mpfr_set_str(expected, c.expected, 0, MPFR_RNDN), 0) << c.expected;
  EXPECT_FALSE(overflow) << c.exact;
  EXPECT_TRUE(mpfr_equal_p(rounded, expected)) << c.exact << " gave " << Hex(rounded);
}

TEST(ReferenceFormats, DoubleRoundsSubnormalsAndOverflowsAsIeee) {
  const FitCase cases[] = {
      {"0x1p-1075", "0"},                              // half the least subnormal: tie to 0
      {"0x1.0000000000000000001p-1075", "0x1p-1074"},  // just above the tie
      {"0x3p-1076", "0x1p-1074"},                      // 0.75 of it
      {"0x3p-1075", "0x2p-1074"},                      // 1.5 ulp: tie to even
      {"0x5p-1075", "0x2p-1074"},                      // 2.5 ulp: tie to even
      {"0x1.fffffffffffffp-1023", "0x1p-1022"},  // the top subnormal tie goes to the least normal
      {"0x1.ffffffffffffefffp-1023", "0x1.ffffffffffffep-1023"},  // just below it
      {"0x1.fffffffffffffcp-1022", "0x1p-1021"},                  // normal, rounds up a binade
      {"0x1p-1022", "0x1p-1022"},
      {"-0x1p-1080", "-0"},
      {"0x1.fffffffffffff7ffffp1023", "0x1.fffffffffffffp1023"},  // below the overflow tie
      {"0x1.fffffffffffff8p1023", "inf"},                         // the tie goes to 2^1024
      {"-0x1p1024", "inf"},
  };
  for (const FitCase& c : cases) ExpectFits(kDouble, c);
}

TEST(ReferenceFormats, ExtendedKeepsItsOwnRangeAndSubnormals) {
  const FitCase cases[] = {
      {"0x1p-16445", "0x1p-16445"},  // least subnormal
      {"0x1p-16446", "0"},           // tie to 0
      {"0x1.00000000000000000001p-16446", "0x1p-16445"},
      {"0x3p-16446", "0x2p-16445"},                                     // tie to even
      {"0x1.fffffffffffffffep-16383", "0x1p-16382"},                    // the top subnormal tie
      {"0x1.fffffffffffffffdfp-16383", "0x1.fffffffffffffffcp-16383"},  // just below it
      {"0x1p-16382", "0x1p-16382"},                                     // least normal
      {"0x1.fffffffffffffffefp16383", "0x1.fffffffffffffffep16383"},    // below the overflow tie
      {"0x1.ffffffffffffffffp16383", "inf"},                            // the tie overflows
      {"0x1p-1074", "0x1p-1074"},  // a double subnormal is normal here
  };
  for (const FitCase& c : cases) ExpectFits(kExtended, c);
}

TEST(ReferenceFormats, LongDoubleCrossesExactly) {
  for (long double v : {0x1p-16445L, -0x1.234p-16400L, 0x1.fffffffffffffffep16383L,
                        0xc.ccccccccccccccdp-7L /* 0.1 */, -0.0L}) {
    Real x(kExtended.precision);
    SetExtended(x, v);
    const long double back = GetExtended(x);
    EXPECT_EQ(back, v);
    EXPECT_EQ(std::signbit(back), std::signbit(v));
  }
}

// ---- Worked results -----------------------------------------------------

TEST(ReferenceParse, DoubleRoundingLandsWhereTheRulesSay) {
  struct Case {
    const char* text;
    double expected;
  };
  const Case cases[] = {
      {"0,002877", 0x1.791819d2391d6p-9},  // the nearest double is ...d5
      {"0,9999556", 0x1.fffa2e2ee7742p-1},
      {"0,5", 0.5},
      {"123,456", 123.456},
  };
  for (const Case& c : cases) {
    const ParseOutcome parsed = ParseCoefficient(c.text, ",");
    ASSERT_EQ(parsed.error, ErrorKind::kNone) << c.text;
    EXPECT_EQ(parsed.value, c.expected) << c.text << ": " << parsed.value;
  }
}

TEST(ReferenceParse, NoFiveDecimalFractionIsOffTheNearestDouble) {
  for (int i = 0; i < 100000; ++i) {
    char text[16];
    std::snprintf(text, sizeof text, "0,%05d", i);
    const ParseOutcome parsed = ParseCoefficient(text, ",");
    char nearest[16];
    std::snprintf(nearest, sizeof nearest, "0.%05d", i);
    ASSERT_EQ(parsed.value, std::strtod(nearest, nullptr)) << text;
  }
}

TEST(ReferenceParse, RangeEdgesGiveTheirErrors) {
  struct Case {
    const char* text;
    ErrorKind error;
  };
  const Case cases[] = {
      {"1e4931", ErrorKind::kOverflow},        // fits extended, not double
      {"1,2e4932", ErrorKind::kConvertError},  // beyond extended
      {"1e4999", ErrorKind::kConvertError},
      {"1e5000", ErrorKind::kConvertError},  // an exponent digit is left over
      {"1e-5000", ErrorKind::kConvertError},
      {"1e308", ErrorKind::kNone},
      {"2e308", ErrorKind::kOverflow},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseCoefficient(c.text, ",").error, c.error) << c.text;

  const std::string hundredsOfZeros = "1" + std::string(400, '0');
  EXPECT_EQ(ParseCoefficient(hundredsOfZeros, ",").error, ErrorKind::kOverflow);
  EXPECT_EQ(ParseCoefficient("1" + std::string(5000, '0'), ",").error, ErrorKind::kConvertError);

  const ParseOutcome tinyNegative = ParseCoefficient("-1e-400", ",");
  EXPECT_EQ(tinyNegative.error, ErrorKind::kNone);
  EXPECT_EQ(tinyNegative.value, 0.0);
  EXPECT_TRUE(std::signbit(tinyNegative.value));
  EXPECT_EQ(ParseCoefficient("1e-320", ",").value, 1e-320);
}

TEST(ReferenceShow, WorkedResults) {
  EXPECT_EQ(RoundToThousandths(0.009).value, 0.009000000000000001);
  struct Case {
    double x;
    const char* text;
  };
  const Case cases[] = {
      {1234567890123.456, "1234567890123,46"},
      {2.0005, "2,001"},
      {1.0005, "1"},
      {-0.0004, "0"},
      {999999999999999.5, "1E15"},
      {9223372036854774.0, "9,22337203685477E15"},
      {-9223372036854776.0, "-9,22337203685478E15"},
  };
  for (const Case& c : cases) {
    const ShowOutcome shown = Show(c.x, ",");
    EXPECT_EQ(shown.error, ErrorKind::kNone) << c.x;
    EXPECT_EQ(shown.text, c.text) << c.x;
  }
  EXPECT_EQ(Show(9223372036854776.0, ",").error, ErrorKind::kInvalidOp);
  EXPECT_EQ(Show(0.0005, "\u066B").text, "0");
  EXPECT_EQ(Show(-0.25, "\u066B").text, "-0\u066B25");
}

// ---- The solve action: which fields a failing step leaves ---------------

TEST(ReferenceSolve, FieldsWrittenBeforeTheFailingStepKeepTheirTexts) {
  struct Case {
    const char* a;
    const char* b;
    const char* c;
    ResultTexts results;
    ErrorKind error;
  };
  const Case cases[] = {
      {"1",
       "1",
       "1",
       {"-3", "Il existe 2 racines complexes conjugées", "-0,5+i0,866", "-0,5-i0,866"},
       ErrorKind::kNone},
      {"-1",
       "0",
       "-1",
       {"-4", "Il existe 2 racines complexes conjugées", "0+i-1", "0-i-1"},
       ErrorKind::kNone},
      {"1",
       "2",
       "0,9999999999",
       {"0", "Il existe 2 racines réelles", "-1", "-1"},
       ErrorKind::kNone},
      {"1e-310", "1", "0", {"1", "p2", "p3", "p4"}, ErrorKind::kOverflow},
      {"1e-16", "1", "0", {"1", "Il existe 2 racines réelles", "0", "p4"}, ErrorKind::kInvalidOp},
      {"1", "1e8", "0", {"p1", "p2", "p3", "p4"}, ErrorKind::kInvalidOp},
      {"1", "x", "0", {"p1", "p2", "p3", "p4"}, ErrorKind::kConvertError},
  };
  for (const Case& c : cases) {
    const SolveOutcome outcome = SolveEquation(c.a, c.b, c.c, {"p1", "p2", "p3", "p4"}, ",");
    EXPECT_EQ(outcome.results, c.results) << c.a << " " << c.b << " " << c.c;
    EXPECT_EQ(outcome.error, c.error) << c.a << " " << c.b << " " << c.c;
  }
  EXPECT_EQ(SolveEquation("1", " 1 e5", "0", {}, ",").message,
            "' 1 e5' n'est pas une valeur en virgule flottante correcte");
}

TEST(ReferenceSolve, ComplexRootsKeepTheRealPartWhenTheImaginaryPartFails) {
  // Delta = −4·10^-8 shows as 0; Im = √(c ÷ a) = 10^16 is too large to round.
  const SolveOutcome outcome = SolveEquation("1e-20", "0", "1e12", {"p1", "p2", "p3", "p4"}, ".");
  EXPECT_EQ(outcome.error, ErrorKind::kInvalidOp);
  EXPECT_EQ(outcome.results[2], "0+i");
  EXPECT_EQ(outcome.results[3], "p4");
}

}  // namespace
}  // namespace solveur::reference
