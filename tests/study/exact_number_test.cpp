/*
 * Holds the comparison operators of Rational to the sign of an exact subtraction, first over every
 * ordered pair from OrderCases, then against built-in integers standing on either side of the
 * operator. Each pair also meets itself, so equality is tried as well as order. A last test pins
 * down IsZero of Real, for which a zero rational part is not enough.
 */
#include "study/numbers/exact_number.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace solveur::study {
namespace {

// Values on both sides of a machine word, of either sign, with equal and
// different denominators, so that every path of the comparisons is taken.
std::vector<Rational> OrderCases() {
  const Integer big("123456789012345678901234567890123");
  std::vector<Rational> values = {Rational(0),        Rational(1),           Rational(-1),
                                  Rational(1, 3),     Rational(-1, 3),       Rational(2, 3),
                                  Rational(3, 2),     Rational(-3, 2),       Rational(7, 21000),
                                  Rational(1, 3) + 1, Rational(big),         Rational(-big),
                                  Rational(big, 7),   Rational(big + 1, 7),  Rational(1, big),
                                  Rational(-1, big),  Rational(big, big + 1)};
  return values;
}

// The comparisons against the sign of the difference, which no comparison
// computes.
TEST(RationalOrder, AgreesWithTheSignOfTheDifference) {
  const std::vector<Rational> values = OrderCases();
  for (const Rational& a : values) {
    for (const Rational& b : values) {
      const int sign = Rational(a - b).sign();
      SCOPED_TRACE(a.str() + " against " + b.str());
      EXPECT_EQ(a == b, sign == 0);
      EXPECT_EQ(a != b, sign != 0);
      EXPECT_EQ(a < b, sign < 0);
      EXPECT_EQ(a > b, sign > 0);
      EXPECT_EQ(a <= b, sign <= 0);
      EXPECT_EQ(a >= b, sign >= 0);
    }
  }
}

TEST(RationalOrder, AgreesWithWholeNumbersOnEitherSide) {
  // Both ends of long long are here; the lowest is written as a subtraction because its magnitude
  // does not fit the type as a literal.
  const long long wholes[] = {
      0, 1, -1, 2, -2, 9'223'372'036'854'775'807LL, -9'223'372'036'854'775'807LL - 1};
  for (const Rational& a : OrderCases()) {
    for (const long long n : wholes) {
      const int sign = Rational(a - Rational(n)).sign();
      SCOPED_TRACE(a.str() + " against " + std::to_string(n));
      EXPECT_EQ(a == n, sign == 0);
      EXPECT_EQ(n == a, sign == 0);
      EXPECT_EQ(a < n, sign < 0);
      EXPECT_EQ(n > a, sign < 0);
      EXPECT_EQ(a > n, sign > 0);
      // The comma separates the macro's two arguments, n < a and sign > 0.
      EXPECT_EQ(n<a, sign> 0);
      EXPECT_EQ(a <= n, sign <= 0);
      EXPECT_EQ(a >= n, sign >= 0);
      // The remainder lies between −2 and 2, so it fits an int and tries that narrower type on the
      // left.
      EXPECT_EQ(static_cast<int>(n % 3) < a, Rational(a - (n % 3)).sign() > 0);
    }
  }
}

TEST(RealZero, OnlyTheRationalZero) {
  EXPECT_TRUE(Real(0).IsZero());
  EXPECT_FALSE(Real(Rational(1, 1000)).IsZero());
  EXPECT_FALSE(Real(0, 1, 2).IsZero());
  EXPECT_FALSE(Real(0, -1, 5).IsZero());
}

}  // namespace
}  // namespace solveur::study
