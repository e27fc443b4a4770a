// The study's graph as a TikZ picture, for a LaTeX document.
#pragma once

#include <string>

#include "study/study.h"

namespace solveur::study {

// The frame of parabola_frame.h drawn as a `tikzpicture` in plain TikZ (the
// document needs the packages tikz and amsmath), 10 cm by 7.5 cm: the same
// curve, axes, ticks, marks and labels as ParabolaSvg, the labels in math
// mode with the run's decimal mark ("0{,}6") as latex_math.h writes it.
// Empty when a value is too long to study.
std::string ParabolaTikz(const Study& study);

}  // namespace solveur::study
