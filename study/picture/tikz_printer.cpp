/*
 * Writes the frame as a tikzpicture whose x and y vectors are one picture unit long, y turned
 * downwards, so that the frame's coordinates go in unchanged. Coordinates are bare numbers counted
 * in those vectors, while pen widths, dashes and separations are real dimensions and go through
 * Length. TikZ paints in the order of the commands, so grid, axes, curve, labels, ticks and marks
 * stack in that order.
 */
#include "study/picture/tikz_printer.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "study/print/latex_math.h"
#include "study/print/latex_printer.h"

namespace solveur::study {
namespace {

// The picture's units in centimetres: kPictureWidth of them make 10 cm.
constexpr double kUnit = 10.0 / kPictureWidth;

// A length of `units` of the picture, in centimetres to four places, ties to
// even, written from whole ten-thousandths: the C library's printf would
// bring the page's module the stdio that it does without, and a double's
// to_chars with a precision a hundred kilobytes of tables.
std::string Length(double units) {
  // One unit is 10 / 480 = 0.020833 cm, hence 208 ten-thousandths and "0.0208cm". A negative, NaN
  // or huge value fails the range test below and gives "0.0000cm".
  const double rounded = std::nearbyint(units * kUnit * 1e4);
  // The picture's own lengths are a few units: never negative nor huge.
  const long long tenThousandths =
      rounded >= 0 && rounded < 1e15 ? static_cast<long long>(rounded) : 0;
  char whole[24], places[8];
  char* const wholeEnd = std::to_chars(whole, whole + sizeof whole, tenThousandths / 10000).ptr;
  char* const placesEnd = std::to_chars(places, places + sizeof places, tenThousandths % 10000).ptr;
  const std::string_view fraction(places, placesEnd - places);
  // to_chars drops leading zeros, so they are put back to fill four places: without them 208 would
  // read as 0.208 cm, ten times too long.
  return std::string(whole, wholeEnd) + "." + std::string(4 - fraction.size(), '0') +
         std::string(fraction) + "cm";
}

std::string Point(PicturePoint p) {
  return "(" + PictureNumber(p.x) + "," + PictureNumber(p.y) + ")";
}

std::string Node(const FrameLabel& label, std::string_view mark) {
  const std::string_view anchor = label.anchor == Anchor::kStart    ? "base west"
                                  : label.anchor == Anchor::kMiddle ? "base"
                                                                    : "base east";
  // The base anchors hold the label's point at the height of the baseline, as y does in SVG.
  // Everything is set in math mode, so plain words need \text around them.
  return "\\node[anchor=" + std::string(anchor) + "] at " + Point(label.at) + " {" + "$" +
         (label.words.empty() ? OutlineFormulaLatex(label.formula, mark)
                              : "\\text{" + LatexText(label.words, mark) + "}") +
         "$" + "};\n";
}

std::string Draw(std::string_view looks, const Segment& s) {
  return "\\draw[" + std::string(looks) + "] " + Point(s.from) + " -- " + Point(s.to) + ";\n";
}

}  // namespace

std::string ParabolaTikz(const ParabolaFrame& frame, const PrintSettings& settings) {
  const PictureBox& plot = frame.plot;
  const std::string_view mark = settings.mark;
  // The minus is written outside Length, which would turn a negative length into zero. With the
  // unit rounded to 0.0208 cm, the 480 units of the width come to 9.984 cm.
  std::string out = "\\begin{tikzpicture}[x=" + Length(1) + ", y=-" + Length(1) +
                    ", line width=" + Length(1) + ", font=\\scriptsize, every node/.style={inner " +
                    "sep=" + Length(1) + ", fill=white}]\n";
  // The HTML colour model takes the six digits without a # sign, which is how the constants are
  // kept.
  out += "\\definecolor{parabolacurve}{HTML}{" + std::string(kCurveColour) + "}\n";
  out += "\\definecolor{parabolaroot}{HTML}{" + std::string(kRootColour) + "}\n";
  out += "\\definecolor{parabolavertex}{HTML}{" + std::string(kVertexColour) + "}\n";
  out += "\\definecolor{parabolaintercept}{HTML}{" + std::string(kInterceptColour) + "}\n";
  // Fixes the picture's size to the frame's: whatever is drawn later, labels included, no longer
  // enlarges it.
  out += "\\useasboundingbox (0,0) rectangle " + Point({kPictureWidth, kPictureHeight}) + ";\n";

  // The grid, the axes with their arrows, the axis of symmetry.
  for (const FrameTick& tick : frame.xTicks)
    out += Draw("black!12", {{tick.at, plot.top}, {tick.at, plot.bottom}});
  for (const FrameTick& tick : frame.yTicks)
    out += Draw("black!12", {{plot.left, tick.at}, {plot.right, tick.at}});
  out += Draw("black!80", frame.xAxis);
  // The relative steps use the same downward y: from a tip 8 units past the axis's end, back 9 and
  // up 4, then down 8, then closed.
  out += "\\fill[black!80] " + Point({frame.xAxis.to.x + 8, frame.xAxis.to.y}) +
         " -- ++(-9,-4) -- ++(0,8) -- cycle;\n";
  // Drawn whether or not there is a y-axis; only the arrow depends on that.
  out += Draw("black!80", frame.yScale);
  if (frame.yAxis) {
    out += "\\fill[black!80] " + Point({frame.yAxis->to.x, frame.yAxis->to.y - 8}) +
           " -- ++(-4,9) -- ++(8,0) -- cycle;\n";
  }
  if (frame.axisOfSymmetry) {
    out +=
        Draw("black!50, dash pattern=on " + Length(6) + " off " + Length(4), *frame.axisOfSymmetry);
  }

  // The curve: a parabola's quadratic Bézier segment as TikZ's cubic one.
  const std::string curve = "parabolacurve, line width=" + Length(2.5);
  // The cubic's control points lie two thirds of the way from each end to the quadratic's control
  // point, which gives the same curve. From (0, 0) to (90, 0) with control (45, 60) they are (30,
  // 40) and (60, 40), and both forms pass through (45, 30) halfway. Each step must start from the
  // end, not from the control point.
  if (!frame.curve.straight) {
    const auto twoThirds = [](PicturePoint from, PicturePoint to) {
      return PicturePoint{from.x + (to.x - from.x) * 2 / 3, from.y + (to.y - from.y) * 2 / 3};
    };
    out += "\\draw[" + curve + "] " + Point(frame.curve.from) + " .. controls " +
           Point(twoThirds(frame.curve.from, frame.curve.control)) + " and " +
           Point(twoThirds(frame.curve.to, frame.curve.control)) + " .. " + Point(frame.curve.to) +
           ";\n";
  } else {
    out += Draw(curve, {frame.curve.from, frame.curve.to});
  }

  // Nodes are filled white, so a label hides the grid and the curve behind it.
  for (const FrameLabel& label : frame.labels) out += Node(label, mark);
  for (const auto* ticks : {&frame.xTicks, &frame.yTicks}) {
    for (const FrameTick& tick : *ticks) {
      out += Draw("black!80", tick.mark);
      if (tick.label) out += Node(*tick.label, mark);
    }
  }
  // Drawn last, so that no label's white box covers a dot.
  for (const FrameMark& m : frame.marks) {
    const std::string_view colour = m.kind == MarkKind::kRoot     ? "parabolaroot"
                                    : m.kind == MarkKind::kVertex ? "parabolavertex"
                                                                  : "parabolaintercept";
    // The radius has no unit, so it is counted in the picture's vectors like a coordinate; the
    // line width needs a dimension.
    out += "\\filldraw[fill=" + std::string(colour) + ", draw=white, line width=" + Length(1.5) +
           "] " + Point(m.at) + " circle[radius=" + PictureNumber(kMarkRadius) + "];\n";
  }
  out += "\\end{tikzpicture}\n";
  return out;
}

}  // namespace solveur::study
