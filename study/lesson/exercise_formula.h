// An exercise's expressions as formulas: the statement written back from the
// typed tree (never from the typed characters), its sides expanded, and the
// first-degree factors that the direct methods write.
#pragma once

#include <string_view>

#include "study/exercise/expression.h"
#include "study/exercise/polynomial.h"
#include "study/exercise/relation.h"
#include "study/lesson/formula.h"
#include "study/numbers/exact_number.h"

namespace solveur::study::outline {

// The typed expression with the brackets its reading needs: (2x + 1)², 3(x + 1),
// (1/2)x, 2 × 3; a number typed as a decimal written so in `mark`.
Formula ExpressionFormula(const exercise::Expression& expression, std::string_view mark);

// Terms from the highest power down, signs folded: x³ + 3x² − 1; "0" for the
// zero polynomial. With a mark, short decimal coefficients as decimals.
Formula PolynomialFormula(const exercise::Polynomial& polynomial, std::string_view mark);

// m·x + p with p a real: 2x − 2, x − √5, x + 1 − √5 (m ≠ 0); p alone for m = 0.
Formula AffineFormula(const Rational& slope, const Real& intercept, std::string_view mark);

// "=", "<", ">", "≤", "≥".
std::string_view RelationSymbol(exercise::Relation relation);

// left ⋈ right as one formula.
Formula Compared(Formula left, exercise::Relation relation, Formula right);

}  // namespace solveur::study::outline
