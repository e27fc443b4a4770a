/*
 * Lays out solution sets, as one formula or as the pieces of an inequality's answer. UnionTerms
 * does the classifying: it reduces a set to the terms to be joined by ∪, and SolutionSetFormula
 * joins them. InequalityPieces first picks out the sets that a short phrase can express, and turns
 * to the terms only for what remains. The code relies on the intervals of a set being in
 * increasing order and already merged where they touch.
 */
#include "study/lesson/solution_set_layout.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "study/lesson/formula.h"

namespace solveur::study::outline {
namespace {

// A single solution is stored as an interval whose two bounds are equal.
bool IsPoint(const Interval& i) { return i.from == i.to; }

bool IsWholeLine(const Interval& i) {
  return i.from.kind == Bound::Kind::kMinusInfinity && i.to.kind == Bound::Kind::kPlusInfinity;
}

Formula Reals() { return Leaf(Formula::Kind::kNumberSet, "ℝ"); }

Formula Points(std::vector<Formula> points) { return Node(Formula::Kind::kSet, std::move(points)); }

Formula IntervalFormula(const Interval& i, const ValueFormulas& values) {
  Formula f = Node(Formula::Kind::kInterval, Items(values.Of(i.from), values.Of(i.to)));
  f.fromClosed = i.fromClosed;
  f.toClosed = i.toClosed;
  return f;
}

// The sets whose union `set` is, in order: one for ∅, ℝ, the points of an
// equation's set and ℝ ∖ {x₀}.
bool IsAllButOne(const SolutionSet& set) {
  // Closed ends are not looked at: two rays in a merged set that share a bound can only be missing
  // that bound. For x² − 6x + 9 > 0 both inner bounds are 3.
  return set.size() == 2 && set[0].from.kind == Bound::Kind::kMinusInfinity &&
         set[1].to.kind == Bound::Kind::kPlusInfinity && set[0].to == set[1].from;
}

std::vector<Formula> UnionTerms(const SolutionSet& set, const ValueFormulas& values) {
  // Must come before the all_of test, which holds for an empty set and would give empty braces
  // instead of ∅.
  if (set.empty()) return Items(Leaf(Formula::Kind::kEmptySet, ""));
  if (set.size() == 1 && IsWholeLine(set[0])) return Items(Reals());
  // Points share one pair of braces and so count as one term, with no ∪ between them.
  if (std::all_of(set.begin(), set.end(), IsPoint)) {
    std::vector<Formula> points;
    for (const Interval& i : set) points.push_back(values.Of(i.from));
    return Items(Points(std::move(points)));
  }
  // ]−∞ ; x₀[ ∪ ]x₀ ; +∞[: all but one point.
  if (IsAllButOne(set)) return Items(Row(Reals(), Op("∖"), Points(Items(values.Of(set[0].to)))));
  // A point among intervals gets braces of its own here and is joined to them like any other term.
  std::vector<Formula> terms;
  for (const Interval& i : set)
    terms.push_back(IsPoint(i) ? Points(Items(values.Of(i.from))) : IntervalFormula(i, values));
  return terms;
}

}  // namespace

Formula SolutionSetFormula(const SolutionSet& set, const IntervalNotation& notation,
                           const ValueFormulas& values) {
  std::vector<Formula> terms = UnionTerms(set, values);
  // The move is needed: front() is an element, not a local variable, so a plain return would copy
  // the formula.
  if (terms.size() == 1) return std::move(terms.front());
  Formula row = Row({});
  for (Formula& term : terms) {
    if (!row.children.empty()) row.children.push_back(Op(notation.unionSign));
    row.children.push_back(std::move(term));
  }
  return row;
}

Formula EquationSetFormula(const SolutionSet& set, const IntervalNotation& notation,
                           const ValueFormulas& values) {
  return Row(Sym("𝒮"), Op("="), SolutionSetFormula(set, notation, values));
}

InequalityLayout InequalityPieces(const Formula& name, Comparison comparison,
                                  const SolutionSet& set, const IntervalNotation& notation,
                                  const ValueFormulas& values) {
  const char* sign = comparison == Comparison::kGreater          ? ">"
                     : comparison == Comparison::kGreaterOrEqual ? "≥"
                     : comparison == Comparison::kLess           ? "<"
                                                                 : "≤";
  InequalityLayout layout;
  layout.inequality = Row(name, Op(sign), Num(0));
  using Shape = InequalityLayout::Shape;
  // These two shapes leave `solutions` and `condition` empty; the set formula carries the answer.
  if (set.empty() || (set.size() == 1 && IsWholeLine(set[0]))) {
    layout.shape = set.empty() ? Shape::kNone : Shape::kEveryReal;
    layout.set = EquationSetFormula(set, notation, values);
    return layout;
  }
  // For x² − 6x + 9 ≤ 0 the set is the single point 3, giving "x = 3".
  if (set.size() == 1 && IsPoint(set[0])) {
    layout.shape = Shape::kCondition;
    layout.condition = Row(Sym("x"), Op("="), values.Of(set[0].from));
    layout.set = EquationSetFormula(set, notation, values);
    return layout;
  }
  // Tested before the terms are built, since UnionTerms would return ℝ ∖ {x₀} as one term and the
  // answer would lose its "x ≠" form.
  if (IsAllButOne(set)) {
    layout.shape = Shape::kCondition;
    layout.condition = Row(Sym("x"), Op("≠"), values.Of(set[0].to));
    layout.set = EquationSetFormula(set, notation, values);
    return layout;
  }
  std::vector<Formula> terms = UnionTerms(set, values);
  // The empty set has returned above, so there is a first term. "x ∈" stays in the same piece as
  // it, so a line cannot break between them; two intervals thus give three pieces.
  layout.solutions.push_back(Row(Sym("x"), Op("∈"), std::move(terms.front())));
  // ∪ as a formula of its own, set as the formulas around it are.
  for (std::size_t i = 1; i < terms.size(); ++i) {
    layout.solutions.push_back(Op(notation.unionSign));
    layout.solutions.push_back(std::move(terms[i]));
  }
  return layout;
}

}  // namespace solveur::study::outline
