// The outline's small constructors of formulas, for its builder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "study/lesson/outline.h"

namespace solveur::study::outline {

// A coefficient is written as a decimal when it has at most this many places.
inline constexpr int kShortDecimalPlaces = 10;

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

// q's decimal in `mark` when it has at most kShortDecimalPlaces places and
// at least one: "0,1", "12,75"; unsigned.
std::optional<std::string> ShortDecimal(const Rational& q, std::string_view mark);
// q as a short decimal where it has one, otherwise as a fraction.
Formula CoefficientFormula(const Rational& q, std::string_view mark);

}  // namespace solveur::study::outline
