// The study's graph as a TikZ picture, for a LaTeX document.
#pragma once

#include <string>

#include "study/picture/parabola_frame.h"
#include "study/print/settings.h"

namespace solveur::study {

// The frame of parabola_frame.h drawn as a `tikzpicture` in plain TikZ (the
// document needs the packages tikz and amsmath), 10 cm by 7.5 cm: the same
// curve, axes, ticks, marks and labels as ParabolaSvg, the labels in math
// mode as the LaTeX study writes its formulas (print/latex_printer.h), in the
// run's decimal mark.
std::string ParabolaTikz(const ParabolaFrame& frame, const PrintSettings& settings);

}  // namespace solveur::study
