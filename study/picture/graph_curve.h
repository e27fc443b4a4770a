// The graph of y = ax² + bx + c over the window's width, in the picture's
// units: for a parabola one quadratic Bézier segment, exact at its ends and
// tangent there; for a line its segment.
#pragma once

#include <array>

#include "study/numbers/exact_number.h"
#include "study/picture/picture_geometry.h"
#include "study/picture/plot_window.h"

namespace solveur::study {

struct GraphCurve {
  bool straight = false;  // a line: `control` is the middle of from–to
  PicturePoint from, control, to;
  // The point at t in [0, 1] along the segment.
  PicturePoint At(double t) const;
};

// The window's axes must be placed in the picture.
GraphCurve CurveOf(const std::array<Rational, 3>& coefficients, const PlotWindow& window);

}  // namespace solveur::study
