// A solution set as it is held, every interval with its brackets: a single
// point shows as [x₀ ; x₀], so that a test sees the data rather than a
// printer's forms.
#pragma once

#include <string>

#include "study/print/exact_text.h"
#include "study/solution_set.h"

namespace solveur::study {

inline std::string Held(const SolutionSet& set) {
  if (set.empty()) return "∅";
  std::string out;
  for (const Interval& i : set) {
    if (!out.empty()) out += " ∪ ";
    out += (i.fromClosed ? "[" : "]") + BoundText(i.from) + " ; " + BoundText(i.to) +
           (i.toClosed ? "]" : "[");
  }
  return out;
}

}  // namespace solveur::study
