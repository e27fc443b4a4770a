// The study's graph as an SVG picture.
#pragma once

#include <string>

#include "study/picture/parabola_frame.h"
#include "study/study.h"

namespace solveur::study {

// y = ax² + bx + c as a standalone SVG document, the frame of
// parabola_frame.h drawn: the parabola (or for a = 0 the straight line), the
// axes with ticks labelled in the study's decimal mark, the roots, the vertex
// and the point (0 ; c) marked and named, the axis of symmetry dashed, and a
// title and a description for whoever cannot see it. Empty when a value is
// too long to study.
std::string ParabolaSvg(const Study& study);
// The same of a frame already built for the study.
std::string ParabolaSvg(const Study& study, const ParabolaFrame& frame);

}  // namespace solveur::study
