// Solution sets as a lesson writes them, laid out for the outline's printers:
// ∅, ℝ, {x₁ ; x₂}, ℝ ∖ {x₀}, or intervals joined by ∪.
#pragma once

#include <vector>

#include "study/lesson/formula.h"
#include "study/lesson/language.h"
#include "study/lesson/value_formulas.h"
#include "study/solution_set.h"

namespace solveur::study::outline {

// Its values laid out by `values`, its unions as `notation` does.
Formula SolutionSetFormula(const SolutionSet& set, const IntervalNotation& notation,
                           const ValueFormulas& values);

// "𝒮 = {−3 − √22 ; −3 + √22}": the set of the equation f(x) = 0, or of an
// inequality.
Formula EquationSetFormula(const SolutionSet& set, const IntervalNotation& notation,
                           const ValueFormulas& values);

// One of kInequalities, `name` being what is compared with 0 (f(x), or
// 2x − 3 for the first degree), and its solutions: "f(x) < 0" and
// "x ∈ ]−3 − √22 ; −3 + √22[". The solutions come in pieces to be written one
// space apart, that end where a line too short for them may break: "x ∈ ]−∞ ;
// 1[", "∪", "]2 ; +∞[".
// What the set is decides how the lesson says it: none, every real, one
// point or all reals but one ("x = 3", "x ≠ 3", in `condition`), or
// intervals.
struct InequalityLayout {
  enum class Shape : unsigned char { kNone, kEveryReal, kCondition, kIntervals };
  Shape shape = Shape::kIntervals;
  Formula inequality;
  std::vector<Formula> solutions;
  Formula condition;  // kCondition
  Formula set;        // 𝒮 = …, but for kIntervals, whose solutions say it
};
InequalityLayout InequalityPieces(const Formula& name, Comparison comparison,
                                  const SolutionSet& set, const IntervalNotation& notation,
                                  const ValueFormulas& values);

}  // namespace solveur::study::outline
