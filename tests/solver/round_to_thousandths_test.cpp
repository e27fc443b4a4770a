#include <gtest/gtest.h>

#include <cmath>

#include "errors.h"
#include "number_text.h"

using solveur::RoundToThousandths;

namespace {

TEST(RoundToThousandths, TiesAreDecidedOnTheBinaryQuotient) {
  const struct {
    double x, rounded;
  } cases[] = {
      {0.0005, 0},     {0.0015, 0.002}, {0.0025, 0.002}, {0.0035, 0.004}, {0.0045, 0.004},
      {2.0005, 2.001}, {1.0005, 1},     {-0.0015, -0.002}, {1.0 / 3, 0.333}, {0.0996, 0.1},
      {9223372036854774, 9223372036854774}, {-9223372036854776, -9223372036854776},
  };
  for (const auto& [x, rounded] : cases) EXPECT_EQ(RoundToThousandths(x), rounded) << std::hexfloat << x;
}

TEST(RoundToThousandths, ZeroIsAlwaysPositive) {
  for (double x : {0.0, -0.0, -0.0004, -0.0005, 0.0004}) {
    const double r = RoundToThousandths(x);
    EXPECT_EQ(r, 0);
    EXPECT_FALSE(std::signbit(r)) << x;
  }
}

TEST(RoundToThousandths, TheProductIsNotAlwaysTheNearestDouble) {
  EXPECT_EQ(RoundToThousandths(0.009), 0.009000000000000001);
  EXPECT_NE(0.009000000000000001, 0.009);
}

TEST(RoundToThousandths, QuotientsOutsideTheSigned64BitRangeAreInvalid) {
  for (double x : {9223372036854776.0, 1e16, -1e16, 1e300, -1.7976931348623157e308}) {
    try {
      RoundToThousandths(x);
      ADD_FAILURE() << "accepted " << x;
    } catch (const solveur::EInvalidOp& e) {
      EXPECT_EQ(e.Message(), "Opération en virgule flottante incorrecte");
    }
  }
}

}  // namespace
