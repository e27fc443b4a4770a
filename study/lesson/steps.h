// The steps of the lesson's working: chains of equal members, and the
// formulas that several sections write in them (a letter's opposite over 2a,
// a ratio of the coefficients' values, x − a root, a value's decimal).
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "study/lesson/formula.h"
#include "study/lesson/outline.h"

namespace solveur::study::outline {

// ---- Chains ----

// Appends a member after its relation, unless it reads as the one before.
void Continue(Chain& chain, Relation relation, Formula member);
// The members given, each equal to the one before.
template <class... F>
Chain ChainOf(F&&... members) {
  Chain chain;
  (Continue(chain, Relation::kEquals, std::forward<F>(members)), ...);
  return chain;
}
// The chain as one inline formula, for a sentence.
Formula Inline(const Chain& chain);

// ---- Formulas ----

// name = value and left op right, as one formula.
Formula Equals(Formula name, Formula value);
Formula Relates(Formula left, std::string_view op, Formula right);
// ℝ and ℂ.
Formula NumberSet(std::string_view name);
// A value in a product: in brackets when negative or a fraction, 4 × (1/3).
Formula Factor(const Rational& q, std::string_view mark);
// A power's base: in brackets unless a plain number.
Formula Base(const Rational& q, std::string_view mark);
// x as the window writes it, with three places where it is rounded.
Formula DecimalFormula(const Real& x, std::string_view mark);
// A decimal's text as the outline holds it: "-0,5" as a minus and 0,5.
Formula SignedDecimal(std::string text);
// |imaginary part|·i as a lesson writes it: i, 2i, 3i/2, i√3, 2i√3/3.
Formula Imaginary(const Real& magnitude);
Real Magnitude(const Real& x);
// x − root as the lesson writes it: x − 3/2, x + 3 + √22, x − (1 − √5)/2,
// x + (3 + √5)/2, x − 1,5 for decimal data, or x alone for the root 0.
Formula XMinus(const Real& root, const ValueWriting& writing);
// a·(factors) with the factor 1 left out and −1 written as a minus sign:
// 2(x − 1)(x + 3), −x(x − 4).
Formula TimesCoefficient(const Rational& a, std::vector<Formula> factors, std::string_view mark);
// −b/(2a), −Δ/(4a): a letter's opposite over `bottom`.
Formula MinusOver(std::string_view top, Formula bottom);
// top/bottom with the coefficients' values: a negative top's sign before
// the fraction, −49/8, but inside it over a negative bottom, (−3,6)/(−1,2)
// (so that no minus stands before a fraction whose bottom is negative), and
// the top alone over 1.
Formula Ratio(const Rational& top, const Rational& bottom, std::string_view mark);
Formula TwoA();  // 2a

}  // namespace solveur::study::outline
