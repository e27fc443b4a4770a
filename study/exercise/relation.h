// How the two sides of an exercise are compared.
#pragma once

#include <string_view>

namespace solveur::study::exercise {

enum class Relation : unsigned char { kEqual, kLess, kGreater, kLessEqual, kGreaterEqual };

// "=", "<", ">", "<=", ">=": the relation as the JSON names it.
std::string_view RelationName(Relation relation);

// The relation after both sides are multiplied by a negative number.
Relation Turned(Relation relation);

}  // namespace solveur::study::exercise
