// The values of one lesson laid out once each: a study writes its roots and
// its vertex in many places (the steps, the tables, the four inequalities),
// and laying out p + q√r costs several times as much as copying its tree.
#pragma once

#include <utility>
#include <vector>

#include "study/lesson/formula.h"
#include "study/numbers/exact_number.h"

namespace solveur::study::outline {

class ValueFormulas {
 public:
  explicit ValueFormulas(ValueWriting writing) : writing_(writing) {}

  const ValueWriting& writing() const { return writing_; }
  // ValueFormula(x, writing()), laid out at its first use only.
  Formula Of(const Real& x) const;
  // BoundFormula(bound, writing()).
  Formula Of(const Bound& bound) const;

 private:
  ValueWriting writing_;
  // A lesson writes a handful of values: a list searched in order is enough.
  mutable std::vector<std::pair<Real, Formula>> laidOut_;
};

}  // namespace solveur::study::outline
