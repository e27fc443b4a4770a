// What the window shows for the same texts, and whether it is what the window
// itself would show had it computed exactly.
#pragma once

#include <optional>
#include <string_view>

#include "study/study.h"

namespace solveur::study {

// The window's solve of the three texts.
WindowAnswer AskWindow(std::string_view a, std::string_view b, std::string_view c,
                       std::string_view mark);

// What the window would show had every value it shows (Δ, its Racine 1 and
// Racine 2 or X0, the real and imaginary parts) been computed exactly: the
// double nearest to each exact value, through the window's own rounding and
// layout, its fields written in the window's order up to the error that would
// stop it (a value beyond the double range, or one too large to round to
// thousandths). Needs the exact study (not too long) and the solver's
// arithmetic environment.
WindowAnswer ExactAnswer(const Study& study);

// Whether the window's answer is ExactAnswer: its floating point changed
// nothing that it shows. Unknown (nullopt) when the study is too long to say.
std::optional<bool> WindowAgrees(const Study& study);

}  // namespace solveur::study
