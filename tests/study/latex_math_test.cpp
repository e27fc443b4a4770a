#include "study/latex_math.h"

#include <gtest/gtest.h>

#include <string>

namespace solveur::study {
namespace {

struct ValueCase {
  Real x;
  std::string display, table;
};

// Surds over a common denominator as the lesson writes them, the sign before
// a fraction, and a value too long for a fraction on one breakable line.
TEST(LatexMath, WritesExactValues) {
  const Integer big("1234567890123456789012345");  // 25 digits: long
  const ValueCase cases[] = {
      {Rational(3), "3", "3"},
      {Rational(-3, 2), "-\\dfrac{3}{2}", "-\\frac{3}{2}"},
      {Real(-3, -1, 22), "-3 - \\sqrt{22}", "-3 - \\sqrt{22}"},
      {Real(0, 2, 3), "2\\sqrt{3}", "2\\sqrt{3}"},
      {Real(Rational(1, 2), Rational(-1, 2), 5), "\\dfrac{1 - \\sqrt{5}}{2}",
       "\\frac{1 - \\sqrt{5}}{2}"},
      {Real(0, Rational(-1, 2), 3), "-\\dfrac{\\sqrt{3}}{2}", "-\\frac{\\sqrt{3}}{2}"},
      {Rational(-1, big),
       "-1/123\\allowbreak\\hspace{0pt plus 1pt}456\\allowbreak\\hspace{0pt plus "
       "1pt}789\\allowbreak\\hspace{0pt plus 1pt}012\\allowbreak\\hspace{0pt plus 1pt}"
       "345\\allowbreak\\hspace{0pt plus 1pt}678\\allowbreak\\hspace{0pt plus "
       "1pt}901\\allowbreak\\hspace{0pt plus 1pt}234\\allowbreak\\hspace{0pt plus 1pt}5",
       "-1/123\\allowbreak\\hspace{0pt plus 1pt}456\\allowbreak\\hspace{0pt plus "
       "1pt}789\\allowbreak\\hspace{0pt plus 1pt}012\\allowbreak\\hspace{0pt plus 1pt}"
       "345\\allowbreak\\hspace{0pt plus 1pt}678\\allowbreak\\hspace{0pt plus "
       "1pt}901\\allowbreak\\hspace{0pt plus 1pt}234\\allowbreak\\hspace{0pt plus 1pt}5"},
  };
  for (const ValueCase& c : cases) {
    EXPECT_EQ(LatexReal(c.x), c.display) << c.display;
    EXPECT_EQ(LatexReal(c.x, FractionStyle::kTable), c.table) << c.table;
  }
  // A long radicand: the radical sign before brackets, which may break.
  EXPECT_EQ(LatexReal(Real(1, 1, big)).substr(0, 17), "1 + \\surd(123\\all");
}

struct DecimalCase {
  std::string_view window, mark, latex;
};

// The window's decimals in math mode: no space after a comma, an exponent as
// a power of ten, and a mark with a meaning in LaTeX escaped.
TEST(LatexMath, WritesDecimalsInTheRunsMark) {
  const DecimalCase cases[] = {
      {"-7,69", ",", "-7{,}69"},
      {"0.5", ".", "0.5"},
      {"1,23456789012346E17", ",", "1{,}23456789012346 \\times 10^{17}"},
      {"-2E-5", ",", "-2 \\times 10^{-5}"},
      {"3#5", "#", "3\\text{\\#}5"},
      {"3%5", "%", "3\\text{\\%}5"},
      {"3\\5", "\\", "3\\text{\\textbackslash{}}5"},
      {"3·5", "·", "3{\\cdot}5"},
      {"12", ",", "12"},
  };
  for (const DecimalCase& c : cases)
    EXPECT_EQ(LatexDecimalText(c.window, c.mark), c.latex) << c.window;
}

TEST(LatexMath, WritesIntervalsAndTerms) {
  EXPECT_EQ(LatexInterval(Bound::MinusInfinity(), false, Bound::At(Real(-3, -1, 22)), true),
            "\\left]-\\infty \\mathbin{;} -3 - \\sqrt{22}\\right]");
  EXPECT_EQ(LatexInterval(Bound::At(Rational(3, 2)), true, Bound::PlusInfinity(), false),
            "\\left[\\dfrac{3}{2} \\mathbin{;} +\\infty\\right[");
  EXPECT_EQ(LatexPolynomial(1, 6, -13), "x^2 + 6x - 13");
  EXPECT_EQ(LatexPolynomial(Rational(-1, 10), 0, 1), "-\\dfrac{1}{10}x^2 + 1");
  EXPECT_EQ(LatexPolynomial(0, -1, 0), "-x");
  EXPECT_EQ(LatexXMinus(Real(-3, 1, 22)), "x + 3 - \\sqrt{22}");
  EXPECT_EQ(LatexComplex({Rational(-1, 2), Real(0, Rational(-1, 2), 3)}),
            "-\\dfrac{1}{2} - i\\dfrac{\\sqrt{3}}{2}");
  EXPECT_EQ(LatexComplex({Rational(0), Rational(-1)}), "-i");
  EXPECT_EQ(LatexComplex({Rational(1), Rational(3, 2)}), "1 + \\dfrac{3}{2}\\,i");
}

}  // namespace
}  // namespace solveur::study
