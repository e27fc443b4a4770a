// The picture of y = f(x) that the study draws, as geometry: its window,
// axes, ticks, curve, marks and labels, placed once so that the SVG and the
// TikZ printers draw the very same picture. Nothing here knows a format: the
// labels are formulas, measured in characters (label_layout.h).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "study/numbers/exact_number.h"
#include "study/picture/graph_curve.h"
#include "study/picture/label_layout.h"
#include "study/picture/picture_geometry.h"
#include "study/study.h"

namespace solveur::study {

struct FrameTick {
  double at = 0;                    // along its axis: x for the x-axis, y for the y scale
  Segment mark;                     // the tick's stroke across the axis
  std::optional<FrameLabel> label;  // left out where it had no room
};

enum class MarkKind : unsigned char { kRoot, kVertex, kIntercept };

struct FrameMark {
  MarkKind kind = MarkKind::kRoot;
  PicturePoint at;
};

// The radius of a mark's dot.
inline constexpr double kMarkRadius = 4.5;

// The picture's colours, as RGB in hexadecimal: the curve, the marks.
inline constexpr std::string_view kCurveColour = "1F5FBF", kRootColour = "C62828",
                                  kVertexColour = "2E7D32", kInterceptColour = "6A1B9A";

struct ParabolaFrame {
  int degree = 2;  // 2: a parabola; 1 or 0: the straight line y = bx + c
  bool opensUp = true;
  // The window of the graph, exactly: x from xLow to xHigh, y from yLow to
  // yHigh, drawn over `plot`.
  Rational xLow, xHigh, yLow, yHigh;
  PictureBox plot;
  Segment xAxis;
  // The y-axis where x = 0 is in the window; otherwise the y ticks stand on
  // the plot's left edge, their labels in the margin beside it.
  std::optional<Segment> yAxis;
  Segment yScale;
  std::vector<FrameTick> xTicks, yTicks;
  std::optional<Segment> axisOfSymmetry;  // dashed, degree 2
  GraphCurve curve;
  // Roots, then the vertex, then the point (0 ; c) where it is none of those.
  std::vector<FrameMark> marks;
  // The marks' names, the axis of symmetry's equation and the axes' names;
  // the ticks' labels (the origin's 0 among them) are with their ticks.
  std::vector<FrameLabel> labels;
};

// The frame of the study's graph, or nothing when a value is too long to
// study. The roots are named as the lesson names them
// (lesson/picture_description.h).
std::optional<ParabolaFrame> FrameOf(const Study& study);

}  // namespace solveur::study
