/*
 * Lays a value out the first time it is asked for and hands back copies of the stored formula
 * afterwards; finite bounds share that list, while infinite ones bypass it.
 */
#include "study/lesson/value_formulas.h"

#include <algorithm>

namespace solveur::study::outline {

Formula ValueFormulas::Of(const Real& x) const {
  const auto found = std::find_if(laidOut_.begin(), laidOut_.end(),
                                  [&](const auto& entry) { return entry.first == x; });
  if (found != laidOut_.end()) return found->second;
  return laidOut_.emplace_back(x, ValueFormula(x, writing_)).second;
}

Formula ValueFormulas::Of(const Bound& bound) const {
  if (bound.kind != Bound::Kind::kFinite) return BoundFormula(bound);
  return Of(bound.value);
}

}  // namespace solveur::study::outline
