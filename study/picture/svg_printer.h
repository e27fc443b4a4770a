// The study's graph as an SVG picture.
#pragma once

#include <string>

#include "study/picture/parabola_frame.h"
#include "study/print/settings.h"
#include "study/study.h"

namespace solveur::study {

// y = ax² + bx + c as a standalone SVG document, the study's frame drawn: the
// parabola (or for a = 0 the straight line), the axes with ticks labelled in
// the run's decimal mark, the roots, the vertex and the point (0 ; c) marked
// and named, the parabola named 𝒞_f, the axis of symmetry dashed, the side of
// the y-axis where the window leaves it out, and a title and a description
// for whoever cannot see it.
std::string ParabolaSvg(const Study& study, const ParabolaFrame& frame,
                        const PrintSettings& settings);

}  // namespace solveur::study
