// Seeded random inputs for the differential tests, drawn from the shapes
// where a misreading of the rules shows: long mantissas, halfway cases, the
// edges of the double and extended ranges, subnormals, ties at a thousandth,
// the 64-bit limit of the rounding, texts that are almost numbers.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "tests/reference/equation.h"

namespace solveur::reference {

class RandomInputs {
 public:
  explicit RandomInputs(std::uint64_t seed) : random_(seed) {}

  // ",", "." or U+066B (the Arabic decimal separator, two bytes in UTF-8).
  std::string Mark();

  // A coefficient text, accepted or not, for the decimal mark `mark`.
  std::string CoefficientText(std::string_view mark);

  // An argument x of show(x).
  double ShowArgument();

  struct Equation {
    std::string a, b, c;
    ResultTexts before;  // never empty, so that every write shows
  };
  Equation EquationTexts(std::string_view mark);

  // A non-negative extended value and an exponent (-5200 … 5119) to scale it by.
  long double ScaleValue();
  int ScaleExponent();

 private:
  int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
  std::uint64_t Bits() { return random_(); }

  std::string Digits(int count);
  std::string LeadingDigits(int count);  // no leading zero
  std::string ExponentPart();
  std::string Decorated(std::string number);

  std::string ShortDecimal(std::string_view mark);
  std::string LongMantissa(std::string_view mark);
  std::string WithExponent(std::string_view mark);
  std::string NearRoundingLimit(std::string_view mark);
  std::string NearThousandthTie(std::string_view mark);
  std::string NearOverflow(std::string_view mark);
  std::string Subnormal(std::string_view mark);
  std::string DoubleMidpoint(std::string_view mark);
  std::string Garbage(std::string_view mark);
  std::string Mutated(std::string_view mark);
  std::string Zero(std::string_view mark);
  std::string ManyDigits(std::string_view mark);

  // Coefficients of an equation.
  std::string SmallInteger();
  std::string SmallDecimal(std::string_view mark);
  std::string Scientific(std::string_view mark, int lowExponent, int highExponent);
  std::string FullMantissa(std::string_view mark, int lowExponent, int highExponent);

  double Nudged(double x, int maxUlps);

  std::mt19937_64 random_;
};

}  // namespace solveur::reference
