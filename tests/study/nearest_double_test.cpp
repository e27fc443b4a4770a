#include "study/numbers/nearest_double.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace solveur::study {
namespace {

Rational PowerOfTwo(int e) {
  return e >= 0 ? Rational(Integer(1) << static_cast<unsigned>(e))
                : Rational(Integer(1), Integer(1) << static_cast<unsigned>(-e));
}

struct NearestCase {
  const char* what;
  Real x;
  std::optional<double> nearest;  // nullopt: beyond the largest double
};

// The cases where a rounding goes wrong: halfway between two doubles, the
// ends of the range, and a difference of nearly equal terms whose double
// computation would lose every digit.
TEST(NearestDouble, RoundsCorrectlyOverTheWholeRange) {
  const Rational ulpOfMax = PowerOfTwo(971);
  const Rational max(std::numeric_limits<double>::max());
  const NearestCase cases[] = {
      {"1/3", Rational(1, 3), 1.0 / 3},
      {"-1/10", Rational(-1, 10), -0.1},
      {"0.9375, exact", Rational(15, 16), 0.9375},
      {"2^53 + 1, halfway: to even", Rational(Integer(1) << 53) + 1, 0x1p53},
      {"2^53 + 3, halfway: to even", Rational(Integer(1) << 53) + 3, 0x1p53 + 4},
      {"2^53 + 1 + 2^-60, just above halfway", Rational(Integer(1) << 53) + 1 + PowerOfTwo(-60),
       0x1p53 + 2},
      {"1687.2025", Rational(674881, 400), 1687.2025},
      {"√2", Real(0, 1, 2), 0x1.6a09e667f3bcdp0},
      {"−3 − √22", Real(-3, -1, 22), -3 - std::sqrt(22.0)},
      // 1772 − √3134357 lies below a halfway point by less than 2^-72: the
      // floor of its scaled value decides.
      {"just below halfway", Real(1772, -1, 3134357), 0x1.96a5b3dd746d2p0},
      {"(3 − √5)/2", Real(Rational(3, 2), Rational(-1, 2), 5), 0x1.8722191a02d61p-2},
      // 10^8 + 1 − √(10^16 + 2·10^8) = 1/(10^8 + 1 + √…) ≈ 5·10^-9, where the
      // double difference is 0.
      {"cancellation", Real(100'000'001, -1, 10'000'000'200'000'000), 0x1.5798ede9635e8p-28},
      {"−cancellation", Real(-100'000'001, 1, 10'000'000'200'000'000), -0x1.5798ede9635e8p-28},
      {"largest double", max, std::numeric_limits<double>::max()},
      {"below halfway past the largest", max + ulpOfMax / 2 - PowerOfTwo(-10),
       std::numeric_limits<double>::max()},
      {"halfway past the largest: overflow", max + ulpOfMax / 2, std::nullopt},
      {"10^400", Rational(boost::multiprecision::pow(Integer(10), 400)), std::nullopt},
      {"−10^400", -Rational(boost::multiprecision::pow(Integer(10), 400)), std::nullopt},
      {"√(10^700)·√2 ≈ 1.4·10^350",
       Real(0, Rational(boost::multiprecision::pow(Integer(10), 350)), 2), std::nullopt},
      {"smallest normal", PowerOfTwo(-1022), 0x1p-1022},
      {"a subnormal keeps fewer bits", PowerOfTwo(-1070) + PowerOfTwo(-1076), 0x1p-1070},
      {"a subnormal's halfway: to even", PowerOfTwo(-1074) * 3 / 2, 0x1p-1073},
      {"smallest subnormal", PowerOfTwo(-1074), 0x1p-1074},
      {"half the smallest: to even, 0", PowerOfTwo(-1075), 0.0},
      {"just above half the smallest", PowerOfTwo(-1075) + PowerOfTwo(-1200), 0x1p-1074},
      {"√2·2^-1075", Real(0, PowerOfTwo(-1075), 2), 0x1p-1074},
      {"10^-400", Rational(Integer(1), boost::multiprecision::pow(Integer(10), 400)), 0.0},
      {"0", Rational(0), 0.0},
  };
  for (const NearestCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<double> got = NearestDouble(c.x);
    ASSERT_EQ(got.has_value(), c.nearest.has_value());
    if (got) {
      EXPECT_EQ(*got, *c.nearest) << std::hexfloat << *got;
    }
  }
  // A negative value too small for any double keeps its sign.
  EXPECT_TRUE(std::signbit(
      *NearestDouble(-Rational(Integer(1), boost::multiprecision::pow(Integer(10), 400)))));
}

}  // namespace
}  // namespace solveur::study
