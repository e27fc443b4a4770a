// The study as the French text of a lycée lesson, one line per entry, with
// Unicode (√, ², −, ₁, ₂, ∞): what `solveur-cli --study` prints.
#pragma once

#include <string>
#include <vector>

#include "study/study.h"

namespace solveur::study {

std::vector<std::string> StudyLines(const Study& study);

// The sentence that says how the window's answer differs from the exact one;
// empty when it agrees.
std::string WindowDiffers(const Study& study);

}  // namespace solveur::study
