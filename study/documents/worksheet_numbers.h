// The numbers of a worksheet's equations: a, b and c of each kind a lesson
// asks for (whole roots, a square root, no real root …), drawn from a seed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "study/documents/worksheet_draw.h"
#include "study/numbers/exact_number.h"

namespace solveur::study {

enum class ExerciseKind : unsigned char {
  kWholeRoots,     // two distinct whole roots
  kRationalRoots,  // two distinct rational roots, one at least not whole
  kSurdRoots,      // Δ > 0 not a square: roots with a square root
  kDoubleRoot,     // Δ = 0
  kNoRealRoot,     // Δ < 0
  kDecimals,       // whole roots again, with decimal coefficients
  kFirstDegree,    // a = 0 ≠ b
};

struct Exercise {
  ExerciseKind kind = ExerciseKind::kWholeRoots;
  std::array<Rational, 3> coefficients;  // each a whole number or a decimal with one place
};

// The most exercises a sheet holds.
inline constexpr int kMaxExercises = 100;

// `count` (1 to kMaxExercises) distinct equations: each kind in turn, in an
// order the seed shuffles, the first degree at most once and only on sheets of
// seven or more.
std::vector<Exercise> PickExercises(int count, std::uint64_t seed);

// The coefficient as one types it: "-3", "0,5" in `mark`.
std::string CoefficientText(const Rational& q, std::string_view mark);

using Coefficients = std::array<Rational, 3>;

// a, b, c of an equation of `kind`, small enough to type at a glance.
Coefficients PickCoefficients(ExerciseKind kind, Draw& draw);

}  // namespace solveur::study
