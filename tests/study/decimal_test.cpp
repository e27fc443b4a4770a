#include "study/numbers/decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace solveur::study {
namespace {

struct DecimalCase {
  Real x;
  std::string text;
};

// Ties go to the even thousandth; an irrational value is never a tie, and
// its rounding must see past the digits a double would hold.
TEST(Decimal, RoundsToThreePlacesAsTheWindowWrites) {
  const DecimalCase cases[] = {
      {Rational(1, 3), "0,333"},
      {Rational(-2, 3), "-0,667"},
      {Rational(1, 2000), "0"},        // 0.0005: tie to 0
      {Rational(3, 2000), "0,002"},    // 0.0015: tie to 0.002
      {Rational(-5, 2000), "-0,002"},  // -0.0025: tie to -0.002
      {Rational(1, 4), "0,25"},
      {Rational(7), "7"},
      {Rational(-1, 10000), "0"},
      {Real(0, 1, 2), "1,414"},
      {Real(-3, 1, 22), "1,69"},  // −3 + √22 = 1.6904…
      {Real(-3, -1, 22), "-7,69"},
      {Real(Rational(3, 2), Rational(-1, 2), 5), "0,382"},
      // −√3/1000 = −0.00173…: a negative √ term, whose floor is one below
      // the floor of its magnitude.
      {Real(0, Rational(-1, 1000), 3), "-0,002"},
      {Real(0, Rational(1, 1000), 3), "0,002"},
      // 0.0015 + 10^-9·√2 and 0.0025 ∓ 10^-9·√2: within 2·10^-9 of a tie.
      {Real(Rational(3, 2000), Rational(1, 1000000000), 2), "0,002"},
      {Real(Rational(5, 2000), Rational(-1, 1000000000), 2), "0,002"},
      {Real(Rational(5, 2000), Rational(1, 1000000000), 2), "0,003"},
      {Rational(Integer("1234567890123456789"), 10), "1,23456789012346E17"},
      {Rational(Integer("999999999999999999"), 1), "1E18"},
      {Rational(Integer("-999999999999999"), 1), "-999999999999999"},
  };
  for (const DecimalCase& c : cases) EXPECT_EQ(Decimal(c.x, ","), c.text) << c.text;
  EXPECT_EQ(Decimal(Rational(1, 3), "."), "0.333");
}

// A rounded value keeps its three places; an exact one is written as it is,
// up to ten places, and however large while fifteen significant digits hold
// it; a value whose thousandth reads 0 keeps three significant digits and
// its sign, so that "≈ 0,000" never hides it.
TEST(Decimal, ThreePlacesWhereRounded) {
  const struct {
    Real x;
    bool exact;
    std::string text;
  } cases[] = {
      {Rational(1, 4), true, "0,25"},
      {Rational(-3), true, "-3"},
      {Real(-3, -1, 22), false, "-7,690"},
      {Rational(1, 3), false, "0,333"},
      {Rational(-1, 10000), true, "-0,0001"},
      {Rational(674881, 400), true, "1687,2025"},
      {Rational(-1, 2000), true, "-0,0005"},
      {Rational(1, 40000), true, "0,000025"},
      {Rational(1, 1024), true, "0,0009765625"},  // ten places
      {Rational(1, 2048), false, "0,000488"},     // eleven: rounded
      {Rational(1, 3000), false, "0,000333"},
      {Rational(-1, 6000), false, "-0,000167"},  // 0,0001666…: rounded up, at school
      {Rational(1, 3000000), false, "3,33E-7"},
      {Rational(-1, Integer("1000000000000")), true, "-1E-12"},
      {Rational(-1, Integer("2000000000000")), true, "-5E-13"},
      {Rational(1, 8000000000), true, "1,25E-10"},
      {Rational(-1, 7000000000), false, "-1,43E-10"},
      {Real(-Rational(1, 2000), Rational(1, 1000000), 3), false, "-0,000498"},
      // The smaller root of x² + 10^9 x + 1, about −10^-9: past a cancellation.
      {Real(-500000000, 1, Integer("249999999999999999")), false, "-1,00E-9"},
      {Rational(1499, 3000), false, "0,500"},  // 0,49966…
      {Rational(Integer("100000000000000000000")), true, "1E20"},
      {Rational(Integer("1234567890123456789"), 10), false, "1,23456789012346E17"},
      {Rational(Integer("999999999999999999"), 1), false, "1E18"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsExactDecimal(c.x), c.exact) << c.text;
    EXPECT_EQ(ThreePlaces(c.x, ","), c.text);
  }
}

}  // namespace
}  // namespace solveur::study

namespace solveur::study {
namespace {

// x·1000 to the nearest whole number, ties to even, by a route of its own:
// exact division for a rational, and for p + q√r a root of r to a hundred
// digits, far past where a random value would need them.
Integer ReferenceThousandths(const Real& x) {
  const Rational scaled = x.rational * 1000;
  if (x.IsRational()) {
    Integer q, r;
    divide_qr(boost::multiprecision::numerator(scaled), boost::multiprecision::denominator(scaled),
              q, r);
    if (r < 0) r += boost::multiprecision::denominator(scaled), --q;
    const Integer twice = 2 * r, d = boost::multiprecision::denominator(scaled);
    return twice > d || (twice == d && bit_test(q, 0)) ? q + 1 : q;
  }
  const Integer digits = boost::multiprecision::pow(Integer(10), 100);
  const Integer root = boost::multiprecision::sqrt(x.sqrtOf * digits * digits);
  const Rational value = scaled + x.sqrtFactor * 1000 * Rational(root, digits) + Rational(1, 2);
  Integer q, r;
  divide_qr(boost::multiprecision::numerator(value), boost::multiprecision::denominator(value), q,
            r);
  return r < 0 ? q - 1 : q;
}

// The fast paths of numbers that fit in a machine word, held to exact
// arithmetic on either side of the word's limit: numerators and denominators
// of up to 70 bits, signs and square roots drawn at random.
TEST(Decimal, WordSizedValuesRoundAsExactArithmeticDoes) {
  std::mt19937_64 random(20270103);
  const auto draw = [&](int bits) {
    const int width = static_cast<int>(random() % static_cast<std::uint64_t>(bits)) + 1;
    Integer n = Integer(random()) << 6 | Integer(random() % 64);
    return (n >> (70 - width)) + 1;
  };
  for (int i = 0; i < 20000; ++i) {
    const bool negative = random() % 2 == 0;
    const Rational p(negative ? Integer(-draw(70)) : draw(70), draw(70));
    Real x = p;
    if (i % 2 == 1) {
      const Integer r = Integer(random() % 997) * 2 + 3;  // odd, some not square-free: no matter
      const Rational q(random() % 2 == 0 ? Integer(-draw(40)) : draw(40), draw(40));
      if (boost::multiprecision::sqrt(r) * boost::multiprecision::sqrt(r) != r) x = Real(p, q, r);
    }
    SCOPED_TRACE(x.rational.str() + " + " + x.sqrtFactor.str() + "√" + x.sqrtOf.str());
    EXPECT_EQ(Thousandths(x), ReferenceThousandths(x));
  }
}

}  // namespace
}  // namespace solveur::study
