// The study's graph as a TikZ picture, for a LaTeX document.
#pragma once

#include <string>

#include "study/picture/parabola_frame.h"
#include "study/study.h"

namespace solveur::study {

// The frame of parabola_frame.h drawn as a `tikzpicture` in plain TikZ (the
// document needs the packages tikz and amsmath), 10 cm by 7.5 cm: the same
// curve, axes, ticks, marks and labels as ParabolaSvg, the labels in math
// mode as the LaTeX study writes its formulas (print/latex_printer.h).
// Empty when a value is too long to study.
std::string ParabolaTikz(const Study& study);
// The same of a frame already built for the study.
std::string ParabolaTikz(const Study& study, const ParabolaFrame& frame);

}  // namespace solveur::study
