// The study's parabola as an SVG picture.
#pragma once

#include <string>

#include "study/study.h"

namespace solveur::study {

// y = ax² + bx + c of a second-degree study as a standalone SVG document: a
// frame that holds both real roots and the vertex with a margin, the axes
// with ticks labelled in the study's decimal mark, the roots and the vertex
// marked and named, the axis of symmetry dashed, and a title and a
// description for whoever cannot see it. Empty when there is no parabola to
// draw (degree 1 or 0, or a value too long to study).
std::string ParabolaSvg(const Study& study);

}  // namespace solveur::study
