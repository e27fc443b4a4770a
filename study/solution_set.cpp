/*
 * Turns a sign table into the set of x that satisfy a comparison with 0, in one walk from left to
 * right that tests each open interval, then its finite right end. Neighbouring pieces that both
 * hold are merged, which keeps the result ascending with no two intervals touching. An exercise
 * takes the same path once its relation is mapped to a comparison.
 */
#include "study/solution_set.h"

#include <cassert>

namespace solveur::study {
namespace {

bool Holds(Sign sign, Comparison comparison) {
  switch (comparison) {
    case Comparison::kEqual:
      return sign == Sign::kZero;
    case Comparison::kGreater:
      return sign == Sign::kPositive;
    case Comparison::kGreaterOrEqual:
      return sign != Sign::kNegative;
    case Comparison::kLess:
      return sign == Sign::kNegative;
    case Comparison::kLessOrEqual:
      return sign != Sign::kPositive;
  }
  return false;
}

}  // namespace

SolutionSet SolutionSetOf(const std::vector<SignInterval>& signs, Comparison comparison) {
  assert(!signs.empty() && signs.front().from.kind == Bound::Kind::kMinusInfinity &&
         signs.back().to.kind == Bound::Kind::kPlusInfinity);
  SolutionSet set;
  // Whether the last interval of `set` reaches the piece taken next, which
  // then extends it rather than starting one of its own.
  bool reaching = false;
  // For x² − 3x + 2 ≥ 0, the first piece gives ]−∞ ; 1[, which its end closes at 1; the negative
  // piece clears `reaching`; the end 2 starts [2 ; 2], which the last piece extends to +∞.
  for (const SignInterval& piece : signs) {
    // The open interval between the ends, where f has the piece's sign.
    if (Holds(piece.sign, comparison)) {
      if (reaching) {
        set.back().to = piece.to;
        set.back().toClosed = false;
      } else {
        set.push_back({piece.from, piece.to, false, false});
      }
      reaching = true;
    } else {
      reaching = false;
    }
    if (piece.to.kind != Bound::Kind::kFinite) break;
    // The end itself, where f is zero.
    if (Holds(Sign::kZero, comparison)) {
      if (reaching) {
        set.back().toClosed = true;
      } else {
        set.push_back({piece.to, piece.to, true, true});
      }
      reaching = true;
    } else {
      // An excluded zero separates its neighbours even when both hold: x² > 0 gives two intervals.
      reaching = false;
    }
  }
  return set;
}

Comparison ComparisonOf(exercise::Relation relation) {
  switch (relation) {
    case exercise::Relation::kEqual:
      return Comparison::kEqual;
    case exercise::Relation::kLess:
      return Comparison::kLess;
    case exercise::Relation::kGreater:
      return Comparison::kGreater;
    case exercise::Relation::kLessEqual:
      return Comparison::kLessOrEqual;
    case exercise::Relation::kGreaterEqual:
      return Comparison::kGreaterOrEqual;
  }
  return Comparison::kEqual;
}

SolutionSet ExerciseSolutions(const Study& study) {
  // StudyExercise fills one of the two, since StudyCoefficients keeps a window study only if its
  // exact coefficients are set.
  assert(study.exercise && (study.quadratic || study.linear));
  const std::vector<SignInterval>& signs =
      study.quadratic ? study.quadratic->signs : study.linear->signs;
  return SolutionSetOf(signs, ComparisonOf(study.exercise->reducedRelation));
}

}  // namespace solveur::study
