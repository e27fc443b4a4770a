// The million texts 0,000000 … 0,999999: the two roundings (to extended, then
// to double) leave exactly 256 of them one unit away from the nearest double,
// and the reference lands on the same double as production for every one.
#include <cstdio>

#include <gtest/gtest.h>

#include "solver/decimal_mark.h"
#include "tests/reference/comparisons.h"
#include "tests/reference/float_formats.h"
#include "tests/reference/mismatch_log.h"

namespace solveur::reference {
namespace {

double NearestDouble(const char* decimal) {
  Real nearest(kDouble.precision);
  mpfr_set_str(nearest, decimal, 10, MPFR_RNDN);  // no subnormal in [0, 1) at six decimals
  return mpfr_get_d(nearest, MPFR_RNDN);
}

TEST(SixDecimals, ExactlyTwoHundredFiftySixAreNotTheNearestDouble) {
  ASSERT_TRUE(UseProductionMark(","));
  MismatchLog mismatches("ParseCoefficient of 0,dddddd");
  int offNearest = 0;
  for (int i = 0; i < 1000000; ++i) {
    char text[16];
    std::snprintf(text, sizeof text, "0,%06d", i);
    const ProductionParse production = ParseInProduction(text);
    const std::string difference =
        ParseDifference(text, ",", production, ParseCoefficient(text, ","));
    if (!difference.empty()) mismatches.Add(difference);

    text[1] = '.';
    if (production.value != NearestDouble(text)) ++offNearest;
  }
  ReadDecimalMark(".");
  mismatches.ExpectNone(1000000);
  EXPECT_EQ(offNearest, 256);
}

}  // namespace
}  // namespace solveur::reference
