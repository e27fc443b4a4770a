// What the graph of the study shows, said by the lesson: the names of the
// points it marks (the same on the picture as in the text) and the sentences
// that describe the picture for whoever cannot see it. Written from the
// study's facts alone, never read back from where the picture put its labels.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "study/lesson/formula.h"
#include "study/lesson/language.h"
#include "study/lesson/outline.h"
#include "study/study.h"

namespace solveur::study::outline {

// A point where the graph meets the x-axis, as the lesson names it.
struct NamedRoot {
  Real value;
  Formula label;  // "x₁ ≈ −7,690", "x₀ = −0,1", "x = 2,5" for a line's
};

// The roots in the lesson's order: x₁ = (−b − √Δ)/(2a) then
// x₂ = (−b + √Δ)/(2a), whatever the sign of a (x₁ is the larger root when
// a < 0); x₀ for a double root; x alone for the root of a line. The study
// must have its coefficients.
std::vector<NamedRoot> GraphRoots(const Study& study);

// Degree 2: the vertex and the axis of symmetry's equation, exactly where
// that is short: "S(−3 ; −22)", "S(1/3 ; −1/3)", "x = −5/6"; rounded
// otherwise, "S ≈ (0,143 ; −1089,000)".
Formula VertexLabel(const QuadraticStudy& q, std::string_view mark);
Formula AxisOfSymmetryLabel(const QuadraticStudy& q, std::string_view mark);

// The name of the graph of f, as the lesson writes it: 𝒞_f.
Formula CurveName();

// The point (0 ; c) where the graph meets the y-axis: "(0 ; −13)".
Formula InterceptLabel(const Rational& c, std::string_view mark);

// Whether (0 ; c) is a point of its own, neither the vertex (b = 0) nor a
// root (c = 0).
bool InterceptApart(const Study& study);

// Where the y-axis stands when the window leaves it out, words for the
// picture: "axe des ordonnées à gauche".
std::string_view YAxisAwayWords(bool left, const Language& language = French());

// What the picture's frame adds to the facts: whether the y-axis is in
// view (or else on which side), and the values written first and last on
// each axis.
struct PictureView {
  bool yAxisShown = true;
  std::optional<Formula> xFirst, xLast, yFirst, yLast;
  bool yAxisLeft = true;  // where it stands when not shown
};

// The description of the graph: its shape, vertex and axis of symmetry, where
// it meets the axes, and the axes' graduations.
Paragraph PictureDescription(const Study& study, const PictureView& view, const Language& language);

}  // namespace solveur::study::outline
