// The picture of y = f(x) that the study draws, as geometry: its window,
// axes, ticks, marks and labels, placed once so that the SVG and the TikZ
// printers draw the very same picture. Nothing here knows a format.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "study/study.h"

namespace solveur::study {

// The picture's own units: x to the right, y downwards, (0, 0) at its top
// left corner, kPictureWidth × kPictureHeight in all.
inline constexpr double kPictureWidth = 480, kPictureHeight = 360;
// The labels' font size in those units.
inline constexpr double kLabelSize = 12;

struct PicturePoint {
  double x = 0, y = 0;
};

struct PictureBox {
  double left = 0, top = 0, right = 0, bottom = 0;
  // Whether the two boxes share more than an edge.
  bool Meets(const PictureBox& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
};

struct Segment {
  PicturePoint from, to;
};

// A label's words, for each printer to write in its own way. `numbers` are
// as the window lays them out, with "-" and the run's decimal mark:
// - no number: the name alone, "x";
// - one number after a name: "x₁ ≈ -7,690" (`rounded`) or "x = -3";
// - one number without a name: "2,5";
// - two numbers: a point, "S(-3 ; -22)" or "(0 ; -13)"; when `rounded`,
//   "S ≈ (0,333 ; -1,667)" or "≈ (0 ; 0,333)".
struct LabelText {
  std::string name;   // "x", "y", "S", or ""
  std::string index;  // "1", "2", "0" for x₁, x₂, x₀, or "" (x = −c/b of a line)
  std::vector<std::string> numbers;
  bool rounded = false;
};

enum class Anchor : unsigned char { kStart, kMiddle, kEnd };

enum class LabelRole : unsigned char {
  kTick,            // a value on an axis
  kOrigin,          // the 0 where the axes cross
  kRoot,            // x₁, x₂, x₀
  kVertex,          // S
  kIntercept,       // (0 ; c)
  kAxisOfSymmetry,  // x = α
  kAxisName         // x, y
};

struct FrameLabel {
  LabelText text;
  LabelRole role = LabelRole::kTick;
  PicturePoint at;  // where its baseline starts, centres or ends
  Anchor anchor = Anchor::kStart;
  PictureBox box;  // what it covers, by a generous estimate of its width
};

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
  // The graph over the window's width: a quadratic Bézier segment (from,
  // control, to) for a parabola, the segment from `from` to `to` for a line.
  PicturePoint curveFrom, curveControl, curveTo;
  // Roots, then the vertex, then the point (0 ; c) where it is none of those.
  std::vector<FrameMark> marks;
  // The marks' names, the axis of symmetry's equation and the axes' names;
  // the ticks' labels (the origin's 0 among them) are with their ticks.
  std::vector<FrameLabel> labels;
};

// A coordinate of the picture to a tenth of a unit, as the printers write
// it: "12", "-3.5"; held to ±10⁶, far outside the picture.
std::string PictureNumber(double v);

// The frame of the study's graph, or nothing when a value is too long to
// study. The roots are named as the lesson defines them:
// x₁ = (−b − √Δ)/(2a), x₂ = (−b + √Δ)/(2a).
std::optional<ParabolaFrame> FrameOf(const Study& study);

}  // namespace solveur::study
