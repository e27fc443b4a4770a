/*
 * Maps a relation to its written sign, and to the relation that holds once both sides change sign,
 * each by a switch over the enumerators.
 */
#include "study/exercise/relation.h"

namespace solveur::study::exercise {

std::string_view RelationName(Relation relation) {
  switch (relation) {
    case Relation::kEqual:
      return "=";
    case Relation::kLess:
      return "<";
    case Relation::kGreater:
      return ">";
    case Relation::kLessEqual:
      return "<=";
    case Relation::kGreaterEqual:
      return ">=";
  }
  return "=";
}

Relation Turned(Relation relation) {
  switch (relation) {
    case Relation::kLess:
      return Relation::kGreater;
    case Relation::kGreater:
      return Relation::kLess;
    case Relation::kLessEqual:
      return Relation::kGreaterEqual;
    case Relation::kGreaterEqual:
      return Relation::kLessEqual;
    // Equality holds whatever the sign of the multiplier, so it leaves the switch and is returned
    // unchanged.
    case Relation::kEqual:
      break;
  }
  return relation;
}

}  // namespace solveur::study::exercise
