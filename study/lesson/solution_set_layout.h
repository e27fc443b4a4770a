// Solution sets as a lesson writes them, laid out for the outline's printers:
// ∅, ℝ, {x₁ ; x₂}, ℝ ∖ {x₀}, or intervals joined by the language's ∪.
#pragma once

#include <vector>

#include "study/lesson/formula.h"
#include "study/lesson/language.h"
#include "study/solution_set.h"

namespace solveur::study::outline {

Formula SolutionSetFormula(const SolutionSet& set, const IntervalNotation& notation);

// "𝒮 = {−3 − √22 ; −3 + √22}": the set of the equation f(x) = 0.
Formula EquationSetFormula(const SolutionSet& set, const IntervalNotation& notation);

// One of kInequalities, `name` being what is compared with 0 (f(x), or
// 2x − 3 for the first degree), and its solutions: "f(x) < 0" and
// "x ∈ ]−3 − √22 ; −3 + √22[". The solutions come in pieces to be written one
// space apart, that end where a line too short for them may break: "x ∈ ]−∞ ;
// 1[", "∪", "]2 ; +∞[".
struct InequalityLayout {
  Formula inequality;
  std::vector<Formula> solutions;
};
InequalityLayout InequalityPieces(const Formula& name, Comparison comparison,
                                  const SolutionSet& set, const IntervalNotation& notation);

}  // namespace solveur::study::outline
