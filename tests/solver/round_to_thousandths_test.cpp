/*
 * Checks rounding to three decimals: which way ties go, the sign of a zero result, the exact
 * double returned and the limits of the range.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "solver/number_text.h"

namespace {

// The rounded value; a failure fails the test.
double RoundToThousandths(double x) {
  const solveur::Result<double> rounded = solveur::RoundToThousandths(x);
  EXPECT_FALSE(rounded.Failed()) << std::hexfloat << x;
  return rounded.value;
}

}  // namespace

namespace {

// 0.0005 and 0.0025 go to the even thousandth, but 2.0005 goes to 2.001 and not to the even 2.000,
// because its quotient in binary is no exact tie.
TEST(RoundToThousandths, TiesAreDecidedOnTheBinaryQuotient) {
  const struct {
    double x, rounded;
  } cases[] = {
      {0.0005, 0},
      {0.0015, 0.002},
      {0.0025, 0.002},
      {0.0035, 0.004},
      {0.0045, 0.004},
      {2.0005, 2.001},
      {1.0005, 1},
      {-0.0015, -0.002},
      {1.0 / 3, 0.333},
      {0.0996, 0.1},
      {9223372036854774, 9223372036854774},
      {-9223372036854776, -9223372036854776},
  };
  for (const auto& [x, rounded] : cases)
    EXPECT_EQ(RoundToThousandths(x), rounded) << std::hexfloat << x;
}

TEST(RoundToThousandths, ZeroIsAlwaysPositive) {
  for (double x : {0.0, -0.0, -0.0004, -0.0005, 0.0004}) {
    const double r = RoundToThousandths(x);
    // -0.0 compares equal to 0, so the sign needs a check of its own.
    EXPECT_EQ(r, 0);
    EXPECT_FALSE(std::signbit(r)) << x;
  }
}

TEST(RoundToThousandths, TheProductIsNotAlwaysTheNearestDouble) {
  // The result is 9 * 0.001 as a double, one step away from the literal 0.009.
  EXPECT_EQ(RoundToThousandths(0.009), 0.009000000000000001);
  // Shows that the two literals are different doubles; otherwise the check above would prove
  // nothing.
  EXPECT_NE(0.009000000000000001, 0.009);
}

// A signed 64-bit integer holds -2^63 but not 2^63, so 9223372036854776 fails here while its
// negative passes among the ties.
TEST(RoundToThousandths, QuotientsOutsideTheSigned64BitRangeAreInvalid) {
  for (double x : {9223372036854776.0, 1e16, -1e16, 1e300, -1.7976931348623157e308}) {
    EXPECT_EQ(solveur::RoundToThousandths(x).error, solveur::ErrorKind::kInvalidOp) << x;
  }
}

}  // namespace
