// The lesson's formulas, as small trees in no format, and their constructors:
// the outline's sentences hold them, and every printer writes them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "study/numbers/exact_number.h"

namespace solveur::study::outline {

// A formula. Exact numbers are laid out once, by the builder: −3/2 is a row
// of the operator "−" and a fraction of two numbers; −3 + √22 a row of "−",
// 3, "+" and a root. Brackets that the lesson writes are kBrackets; those
// that only a one-line layout needs ("(3 − √5)/2", "(1/10)x²") are the text
// printer's.
struct Formula {
  enum class Kind : unsigned char {
    kRow,         // the children in a row: terms and operators
    kProduct,     // the children multiplied, side by side: 4ac, 2√22, 2(x − 1)(x + 3)
    kSymbol,      // text: a letter, "x", "a", "Δ", "α", "β", "f", "i", "S"
    kNumber,      // text: a whole number's digits, never signed
    kDecimal,     // text: a decimal as the window writes it, in the run's mark
                  // ("0,25", "1,23456789012346E17"), never signed
    kOperator,    // text: "=", "≈", "+", "−" (also a leading minus), "×", "±",
                  // "<", ">", "≤", "≥", "≠", ";", "∈", "∪", "∖", "⇔"
    kFraction,    // children: numerator, denominator
    kSquareRoot,  // children: what is under the root
    kPower,       // children: base, exponent
    kSubscript,   // children: base, index: x₁
    kBrackets,    // children: what is inside the round brackets
    kApply,       // children: the function's name, its argument: f(x), f(α)
    kInfinity,    // ∞, signed by a leading operator in a row
    kInterval,    // children: the two ends; fromClosed, toClosed
    kSet,         // children: the elements, {x₁ ; x₂}
    kNumberSet,   // text: "ℝ" or "ℂ"
    kEmptySet,    // ∅
  };
  Kind kind = Kind::kRow;
  std::string text;
  std::vector<Formula> children;
  bool fromClosed = false, toClosed = false;  // kInterval
  friend bool operator==(const Formula&, const Formula&) = default;
};

// The items moved into a vector, where a braced list would copy each subtree.
template <class... F>
std::vector<Formula> Items(F&&... items) {
  std::vector<Formula> out;
  out.reserve(sizeof...(items));
  (out.push_back(std::forward<F>(items)), ...);
  return out;
}

Formula Leaf(Formula::Kind kind, std::string_view text);
Formula Node(Formula::Kind kind, std::vector<Formula> children);
Formula Sym(std::string_view name);
Formula Op(std::string_view op);
Formula Num(const Integer& n);  // |n|
Formula Row(std::vector<Formula> children);
Formula Product(std::vector<Formula> factors);
// The same of the formulas given, moved in: Row(x, Op("−"), Num(3)).
template <class... F>
Formula Row(F&&... children) {
  return Row(Items(std::forward<F>(children)...));
}
template <class... F>
Formula Product(F&&... factors) {
  return Product(Items(std::forward<F>(factors)...));
}
Formula Over(Formula top, Formula bottom);
Formula Root(Formula inside);
Formula Power(Formula base, int exponent);
Formula Squared(Formula base);
Formula Sub(std::string_view base, std::string_view index);
Formula Brackets(Formula inside);
Formula Apply(std::string_view name, Formula argument);
Formula Fx();  // f(x)
Formula Negated(Formula f);
// Appends f to a row; a row's items are appended one by one.
void Append(Formula& row, Formula f);
bool LeadsWithMinus(const Formula& f);

// q's decimal in `mark` when it has at most kExactPlaces places (decimal.h)
// and at least one: "0,1", "12,75"; unsigned.
std::optional<std::string> ShortDecimal(const Rational& q, std::string_view mark);
// q as a short decimal where it has one, otherwise as a fraction.
Formula CoefficientFormula(const Rational& q, std::string_view mark);

// ---- Exact values laid out ----------------------------------------------------

// An exact number laid out: "−3/2", "(3 − √5)/2" (as a fraction), "−√5/2".
Formula RationalFormula(const Rational& q);
Formula RealFormula(const Real& x);
// An end of an interval: −∞, +∞ or the value.
Formula BoundFormula(const Bound& bound);
// How the lesson writes the values it finds: as fractions, or for decimal
// data (every coefficient whole or a short decimal, one at least not whole:
// 0,5x² − x − 4) as decimals where they are exact, 4,5 rather than 9/2.
// Integer and fractional data keep fractions.
struct ValueWriting {
  std::string_view mark;  // the run's decimal mark; empty for fractions only
  bool decimals = false;
};
ValueWriting ValueWritingFor(const Rational& a, const Rational& b, const Rational& c,
                             std::string_view mark);
// x as `writing` asks: 0,15 for 3/20 in decimal data, else RealFormula(x).
Formula ValueFormula(const Real& x, const ValueWriting& writing);
Formula BoundFormula(const Bound& bound, const ValueWriting& writing);

// Whether two formulas read alike, whatever rows group their items:
// (−13 − 3√109)/14 built from a signed −13 or from "−" and 13.
bool SameWriting(const Formula& a, const Formula& b);

// a·x² + b·x + c with the terms of coefficient 0 left out and signs folded:
// "x² − 3x + 2", "−x", "(1/10)x² + 3"; "0" when every coefficient is 0.
// With a mark, a coefficient whose decimal expansion is finite and short is
// written as a decimal in that mark, as a student types it: "0,1x² + 0,3x − 0,4".
Formula TrinomialFormula(const Rational& a, const Rational& b, const Rational& c,
                         std::string_view mark = {});

}  // namespace solveur::study::outline
