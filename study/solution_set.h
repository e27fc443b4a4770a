// Solution sets over ℝ: of f(x) = 0 and of the four inequalities f(x) > 0,
// f(x) ≥ 0, f(x) < 0, f(x) ≤ 0, read off the sign table of f.
#pragma once

#include <array>
#include <vector>

#include "study/numbers/exact_number.h"
#include "study/study.h"

namespace solveur::study {

// An interval with exact ends; {x₀} is [x₀ ; x₀]. An infinite end is open.
struct Interval {
  Bound from, to;
  bool fromClosed = false, toClosed = false;
  friend bool operator==(const Interval&, const Interval&) = default;
};

// Disjoint intervals in ascending order, none touching the next (ℝ \ {x₀} is
// two of them); ∅ is the empty list.
using SolutionSet = std::vector<Interval>;

// How f(x) is compared with 0.
enum class Comparison : unsigned char { kEqual, kGreater, kGreaterOrEqual, kLess, kLessOrEqual };

// The inequalities in the order that a lesson solves them.
inline constexpr std::array<Comparison, 4> kInequalities = {
    Comparison::kGreater, Comparison::kGreaterOrEqual, Comparison::kLess, Comparison::kLessOrEqual};

// How an exercise's relation compares its reduced form with 0.
Comparison ComparisonOf(exercise::Relation relation);

// The x where f(x) `comparison` 0, for f of sign table `signs`: its intervals
// from −∞ to +∞ one after the other, f zero at each finite end.
SolutionSet SolutionSetOf(const std::vector<SignInterval>& signs, Comparison comparison);

// The set that answers an exercise: where its reduced form a·x² + b·x + c
// compares with 0 as its reduced relation says; for a bare expression, where
// it is 0. `study` is that of the exercise (StudyExercise).
SolutionSet ExerciseSolutions(const Study& study);

}  // namespace solveur::study
